// The boxing film: Sarno (red gloves) and Brock Almer (blue), who kneels to box with him, in a
// ring. A 7.5-s loop that starts and ends with both in their guard facing the camera; the three
// hits land at 1.30 s (Sarno leaps and catches Brock's chin), 3.00 s (Brock bops Sarno on the
// head) and 4.60 s (Sarno's uppercut, and Brock goes over backward, to get up again by the end).
import { createCanvas } from '@napi-rs/canvas';
import { person, paintPerson, outlineInPlace } from './person.mjs';
import { pose, sample } from './moves.mjs';
import { ringSet } from './ring.mjs';

export const LOOP = 7.5;
/** The hits: video time (s) and where the blow lands, as fractions of the frame. */
export const HITS = [
  { t: 1.3, at: [0.55, 0.3] },
  { t: 3.0, at: [0.31, 0.4] },
  { t: 4.6, at: [0.48, 0.42] },
];
/** Metres to frame heights: the ring's people at this scale. */
const PPH = 0.455;
const RED = '#d8332a';
const BLUE = '#2f6fd0';

const sarno = person('sarnoz');
const brock = person('brock');

// Guards low enough that both faces show: the loop starts (and the still is taken) here.
const GUARD = [
  [0.09, 0],
  [0.07, -0.04],
];
const SARNO_POSES = {
  guard: pose(sarno, { legs: 'wide', hands: GUARD, fore: 0.6 }),
  crouch: pose(sarno, { legs: 'crouch', hands: GUARD, lean: 0.02, fore: 0.6 }),
  leap: pose(sarno, {
    legs: 'tuck',
    hands: [
      [0.08, -0.06],
      [0.21, -0.33],
    ],
    lean: 0.03,
  }),
  land: pose(sarno, { legs: 'crouch', hands: GUARD, fore: 0.6 }),
  dizzy: pose(sarno, {
    legs: 'stand',
    hands: [
      [0.03, 0.12],
      [0.05, 0.12],
    ],
    head: [0.01, 0.01],
  }),
  wind: pose(sarno, {
    legs: 'crouch',
    hands: [
      [0.08, -0.05],
      [-0.02, 0.08],
    ],
    lean: 0.04,
  }),
  upper: pose(sarno, {
    legs: 'wide',
    hands: [
      [0.07, -0.03],
      [0.16, -0.29],
    ],
    lean: 0.05,
  }),
  cheer: pose(sarno, {
    legs: 'stand',
    hands: [
      [-0.05, -0.3],
      [0.05, -0.32],
    ],
  }),
};
const KNEEL_GUARD = [
  [0.1, -0.01],
  [0.09, -0.06],
];
const BROCK_POSES = {
  guard: pose(brock, { legs: 'kneel', hands: KNEEL_GUARD, fore: 0.55 }),
  rocked: pose(brock, {
    legs: 'kneel',
    hands: [
      [0.02, -0.03],
      [0.05, 0.02],
    ],
    lean: -0.03,
    head: [-0.02, -0.01],
  }),
  wind: pose(brock, {
    legs: 'kneel',
    hands: [
      [0.06, -0.08],
      [0.12, -0.24],
    ],
  }),
  bop: pose(brock, {
    legs: 'kneel',
    hands: [
      [0.06, -0.07],
      [0.29, -0.01],
    ],
    lean: 0.03,
  }),
  doubled: pose(brock, {
    legs: 'kneel',
    hands: [
      [0.05, 0.08],
      [0.08, 0.06],
    ],
    lean: -0.04,
    head: [-0.02, 0.01],
  }),
  flat: pose(brock, {
    legs: 'kneel',
    hands: [
      [-0.06, -0.18],
      [0.05, -0.2],
    ],
    lean: -0.02,
  }),
};

// [time, state]: x as a fraction of the frame's width, lift in the person's own heights, rot in
// radians on screen (positive: the top goes right), sy a squash.
const SARNO_KEYS = [
  [0, { x: 0.36, pose: 'guard' }],
  [0.6, { x: 0.38, pose: 'guard' }],
  [0.95, { x: 0.43, pose: 'crouch' }],
  [1.3, { x: 0.47, lift: 0.22, pose: 'leap' }],
  [1.55, { x: 0.45, lift: 0.13, pose: 'leap' }],
  [1.8, { x: 0.42, pose: 'land' }],
  [2.1, { x: 0.37, pose: 'guard' }],
  [2.6, { x: 0.31, pose: 'guard' }],
  [2.9, { x: 0.31, pose: 'guard' }],
  [3.05, { x: 0.31, pose: 'guard', sy: 0.86 }],
  [3.3, { x: 0.31, pose: 'dizzy', rot: -0.06 }],
  [3.7, { x: 0.31, pose: 'dizzy', rot: 0.06 }],
  [4.0, { x: 0.32, pose: 'wind' }],
  [4.35, { x: 0.37, pose: 'wind' }],
  [4.6, { x: 0.41, pose: 'upper', lift: 0.03 }],
  [4.95, { x: 0.42, pose: 'upper' }],
  [5.3, { x: 0.41, pose: 'cheer', lift: 0.08 }],
  [5.55, { x: 0.41, pose: 'cheer' }],
  [5.8, { x: 0.41, pose: 'cheer', lift: 0.08 }],
  [6.05, { x: 0.41, pose: 'cheer' }],
  [6.7, { x: 0.38, pose: 'guard' }],
  [7.5, { x: 0.36, pose: 'guard' }],
];
const BROCK_KEYS = [
  [0, { x: 0.64, pose: 'guard' }],
  [1.0, { x: 0.62, pose: 'guard' }],
  [1.3, { x: 0.6, pose: 'rocked', rot: 0.12 }],
  [1.75, { x: 0.6, pose: 'guard', rot: 0.02 }],
  [2.3, { x: 0.6, pose: 'guard' }],
  [2.75, { x: 0.55, pose: 'wind' }],
  [3.0, { x: 0.53, pose: 'bop' }],
  [3.35, { x: 0.54, pose: 'guard' }],
  [4.3, { x: 0.55, pose: 'guard' }],
  [4.6, { x: 0.55, pose: 'doubled', rot: 0.08 }],
  [4.85, { x: 0.57, pose: 'doubled', rot: 0.5 }],
  [5.25, { x: 0.57, pose: 'flat', rot: 1.2 }],
  [6.1, { x: 0.57, pose: 'flat', rot: 1.2 }],
  [6.8, { x: 0.64, pose: 'guard', rot: 0.08 }],
  [7.2, { x: 0.64, pose: 'guard' }],
  [7.5, { x: 0.64, pose: 'guard' }],
];

// A guard's bounce, a whole number of times per loop so the loop meets itself.
const bob = (t, ph) => Math.abs(Math.sin((2 * Math.PI * (t + ph)) / 0.5));

/** Paints one person onto frame g: standing on (x, floor − lift), turned, mirrored. */
function drawPerson(g, pr, st, { h, floor, W, mirror, gloves, bounce }) {
  // The person's own canvas: half a height either side of the middle, a little headroom.
  const cw = Math.ceil(h * 1.1);
  const top = Math.ceil(h * 0.06);
  const ch = Math.ceil(h) + top + 2;
  const c = createCanvas(cw, ch);
  const cg = c.getContext('2d');
  cg.translate(cw / 2, top);
  cg.scale(h, h);
  paintPerson(cg, pr, st.P, 1.3 / h + 0.004, gloves);
  const out = outlineInPlace(c, Math.max(1.5, h * 0.006));
  // A shadow on the canvas that shrinks as the person rises.
  const sx = st.x * W;
  const lift = st.lift * h + bounce;
  g.fillStyle = `rgba(20,15,30,${0.35 - Math.min(0.2, lift / h)})`;
  g.beginPath();
  g.ellipse(sx, floor + 2, h * 0.2 * (1 - Math.min(0.5, lift / h)), h * 0.03, 0, 0, Math.PI * 2);
  g.fill();
  g.save();
  g.translate(sx, floor - lift);
  g.rotate(st.rot);
  g.scale(mirror ? -1 : 1, st.sy);
  g.drawImage(out, -cw / 2, -h - top);
  g.restore();
}

/** The boxing loop at frame size W × H: a painter of the frame at time t (0 ≤ t < LOOP). */
export function fightFilm(W, H) {
  const set = ringSet(W, H);
  const hS = Math.round((H * PPH * sarno.look.m) / (1 - sarno.b.skull));
  const hB = Math.round((H * PPH * brock.look.m) / (1 - brock.b.skull));
  const frame = createCanvas(W, H);
  const g = frame.getContext('2d');
  return {
    canvas: frame,
    paint(t) {
      const u = t / LOOP;
      g.drawImage(set.back, 0, 0);
      set.flashes(g, u);
      const s = sample(SARNO_KEYS, SARNO_POSES, t);
      const b = sample(BROCK_KEYS, BROCK_POSES, t);
      const guardS = s.lift < 0.001 ? 1 : 0;
      drawPerson(g, brock, b, {
        h: hB,
        floor: set.floor,
        W,
        mirror: true,
        gloves: BLUE,
        bounce: Math.abs(b.rot) < 0.01 ? 1.5 * bob(t, 0.12) : 0,
      });
      drawPerson(g, sarno, s, {
        h: hS,
        floor: set.floor,
        W,
        mirror: false,
        gloves: RED,
        bounce: guardS * 3 * bob(t, 0),
      });
      set.front(g);
      return frame;
    },
  };
}
