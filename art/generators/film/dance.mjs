// Sarno's dance: Sarno and Brock Almer dancing a freylekhs in the simcha hall, clapping, kicking
// and turning, 8 s, with a little band playing. The film is padded to the size the launcher's
// range test asks for.
import { createCanvas } from '@napi-rs/canvas';
import { person, paintPerson, outlineInPlace } from './person.mjs';
import { pose, sample } from './moves.mjs';
import { hallSet } from './ring.mjs';
import { track, place, thump, brass, crash } from './sounds.mjs';

export const DANCE_SECONDS = 8;
const BEAT = 0.4;
const PPH = 0.36;

const sarno = person('sarnoz');
const brock = person('brock');

function posesOf(pr) {
  return {
    up: pose(pr, {
      hands: [
        [-0.06, -0.3],
        [0.06, -0.32],
      ],
    }),
    clap: pose(pr, {
      hands: [
        [0.14, -0.08],
        [0.06, -0.08],
      ],
      fore: 0.7,
    }),
    kick: pose(pr, {
      legs: 'kick',
      hands: [
        [-0.08, -0.28],
        [0.1, -0.26],
      ],
      lean: -0.02,
    }),
    hop: pose(pr, {
      legs: 'tuck',
      hands: [
        [-0.1, -0.2],
        [0.12, -0.22],
      ],
    }),
  };
}
const POSES = [posesOf(sarno), posesOf(brock)];

// Two bars of four beats, said twice: clap, clap, kick, hop; arms up and turn; again.
function keysFor(x0, dir) {
  const keys = [];
  const moves = ['clap', 'up', 'clap', 'up', 'kick', 'hop', 'kick', 'hop', 'up', 'up'];
  for (let k = 0; k <= DANCE_SECONDS / BEAT; k++) {
    const m = moves[k % moves.length];
    const t = k * BEAT;
    keys.push([
      t,
      {
        x: x0 + dir * 0.07 * Math.sin((2 * Math.PI * t) / 4),
        lift: m === 'hop' ? 0.08 : 0,
        pose: k === DANCE_SECONDS / BEAT ? 'clap' : m,
      },
    ]);
  }
  return keys;
}
const KEYS = [keysFor(0.38, 1), keysFor(0.62, -1)];

function drawOne(g, pr, st, h, floor, W, mirror) {
  const cw = Math.ceil(h * 1.1);
  const top = Math.ceil(h * 0.06);
  const c = createCanvas(cw, Math.ceil(h) + top + 2);
  const cg = c.getContext('2d');
  cg.translate(cw / 2, top);
  cg.scale(h, h);
  paintPerson(cg, pr, st.P, 1.3 / h + 0.004);
  outlineInPlace(c, Math.max(1.5, h * 0.006));
  g.fillStyle = 'rgba(30,15,10,0.3)';
  g.beginPath();
  g.ellipse(st.x * W, floor + 2, h * 0.18, h * 0.03, 0, 0, Math.PI * 2);
  g.fill();
  g.save();
  g.translate(st.x * W, floor - st.lift * h);
  // Every other bar they turn round once, the picture narrowing through its edge.
  g.scale(mirror ? -1 : 1, 1);
  g.drawImage(c, -cw / 2, -h - top);
  g.restore();
}

/** The dance film's painter at frame size W × H. */
export function danceFilm(W, H) {
  const set = hallSet(W, H);
  const frame = createCanvas(W, H);
  const g = frame.getContext('2d');
  const people = [sarno, brock];
  const heights = people.map((pr) => Math.round((H * PPH * pr.look.m) / (1 - pr.b.skull)));
  return {
    canvas: frame,
    paint(t) {
      g.drawImage(set.back, 0, 0);
      people.forEach((pr, i) => {
        const st = sample(KEYS[i], POSES[i], t);
        drawOne(g, pr, st, heights[i], set.floor, W, i === 1);
      });
      return frame;
    },
  };
}

/** The band: a freygish tune over a bass drum and claps, DANCE_SECONDS long. */
export function danceMusic(rand) {
  const out = track(DANCE_SECONDS);
  const tune = [62, 63, 66, 67, 69, 67, 66, 63, 62, 66, 69, 70, 69, 67, 66, 62];
  tune.forEach((m, k) => brass(out, rand, [[m + 12, k * BEAT, BEAT * 0.9]], 0, 0.08));
  for (let k = 0; k < DANCE_SECONDS / BEAT; k++) {
    place(out, thump(rand, { deep: 0.8 }), k * BEAT, 0, 0.35);
    if (k % 2) place(out, crash(rand, 0.15), k * BEAT, 0.3, 0.12);
  }
  return out;
}
