// Haskon at his desk with his computer, in profile facing right: working, and looking up at the
// full wall, proud. Both are cut alike: the chair's back leg and the floor where the game stands
// them, and the middle of the computer's screen where his drawings fly from.
import { ellipse, lin, rad } from '../../lib/paint.mjs';
import { darken, lighten, limb, shape } from '../chars/paint.mjs';
import { LOOKS } from '../chars/looks.mjs';
import { cutout, paintPerson, rigOf } from '../cast/person.mjs';
import { GALLERY_DESK as DESK } from '../../../client/rooms/scene-art.js';

const DESK_H = 504;
const DESK_W = Math.round(DESK_H * DESK.aspect);

const LOOK = LOOKS.haskon;
const B = rigOf(LOOK);
const SEAT = B.kneeY - B.hipY;
const HP = 600; // pixels a unit: his eyes level with the middle of the screen
const CHAIR_X = -0.15;
const OX = DESK.leg * DESK_W - CHAIR_X * HP;
const OY = DESK.floor * DESK_H - HP;
const unit = ([fx, fy]) => [(fx * DESK_W - OX) / HP, (fy * DESK_H - OY) / HP];
const SCREEN = unit(DESK.screen);
const TOP = 0.62; // the desk's top
const RIGHT = (DESK_W - 6 - OX) / HP;
const WOOD = '#9a6a3a';

function chair(g, lw) {
  const seatY = B.hipY + SEAT + B.leg * 0.5;
  limb(
    g,
    [
      [CHAIR_X + 0.02, 1],
      [CHAIR_X, seatY],
      [CHAIR_X - 0.03, 0.46],
    ],
    0.026,
    '#3a3a44',
    lw,
  );
  shape(g, (gg) => gg.rect(CHAIR_X - 0.06, 0.44, 0.06, 0.2), '#2a2a34', [CHAIR_X, 0.4, 0, 0.7], lw);
  limb(
    g,
    [
      [0.08, seatY + 0.01],
      [0.1, 1],
    ],
    0.026,
    '#3a3a44',
    lw,
  );
  shape(
    g,
    (gg) => gg.rect(CHAIR_X - 0.01, seatY, 0.25, 0.03),
    '#2a2a34',
    [CHAIR_X, seatY, 0.1, seatY + 0.03],
    lw,
  );
}

// The desk over his knees, the keyboard, a mug of pencils, and the computer on its stand.
function desk(g, lw, proud) {
  const x0 = 0.12;
  for (const x of [x0 + 0.03, RIGHT - 0.03])
    limb(
      g,
      [
        [x, TOP + 0.02],
        [x, 1],
      ],
      0.03,
      darken(WOOD, 0.15),
      lw,
    );
  shape(g, (gg) => gg.rect(x0, TOP, RIGHT - x0, 0.03), WOOD, [x0, TOP, RIGHT, TOP + 0.03], lw);
  g.fillStyle = lighten(WOOD, 0.3);
  g.fillRect(x0 + 0.005, TOP + 0.003, RIGHT - x0 - 0.01, 0.005);
  shape(
    g,
    (gg) => gg.rect(0.15, TOP - 0.012, 0.09, 0.012),
    '#d8d8de',
    [0.15, TOP - 0.02, 0.24, TOP],
    lw * 0.8,
  );
  // The mug and its pencils.
  const mx = RIGHT - 0.035;
  for (const [dx, col] of [
    [-0.01, '#e8434a'],
    [0.004, '#3f8cff'],
    [0.014, '#ffd21f'],
  ])
    limb(
      g,
      [
        [mx + dx, TOP - 0.04],
        [mx + dx * 2.2, TOP - 0.1],
      ],
      0.008,
      col,
      lw * 0.7,
    );
  shape(
    g,
    (gg) => gg.rect(mx - 0.022, TOP - 0.05, 0.044, 0.05),
    '#4cc36a',
    [mx - 0.02, TOP - 0.05, mx + 0.02, TOP],
    lw,
  );
  // The stand and the screen, turned a little toward us.
  const [sx, sy] = SCREEN;
  const w = 0.13;
  const h = 0.095;
  limb(
    g,
    [
      [sx + 0.01, sy + h / 2],
      [sx + 0.015, TOP - 0.005],
    ],
    0.014,
    '#3a3a44',
    lw,
  );
  shape(
    g,
    (gg) => ellipse(gg, sx + 0.015, TOP - 0.004, 0.04, 0.008),
    '#3a3a44',
    [sx - 0.03, TOP - 0.01, sx + 0.06, TOP],
    lw,
  );
  const tr = (gg) => {
    gg.moveTo(sx - w / 2, sy - h / 2 + 0.008);
    gg.lineTo(sx + w / 2, sy - h / 2);
    gg.lineTo(sx + w / 2, sy + h / 2);
    gg.lineTo(sx - w / 2, sy + h / 2 - 0.008);
    gg.closePath();
  };
  shape(g, tr, '#22222a', [sx - w / 2, sy - h / 2, sx + w / 2, sy + h / 2], lw);
  // On the screen: a drawing being coloured in, glowing.
  const iw = w - 0.018;
  const ih = h - 0.02;
  g.fillStyle = rad(g, sx, sy, 0, iw, [
    [0, '#ffffff'],
    [1, '#d8ecff'],
  ]);
  g.fillRect(sx - iw / 2, sy - ih / 2, iw, ih);
  g.fillStyle = '#7ec8f2';
  g.fillRect(sx - iw / 2, sy - ih / 2, iw, ih * 0.35);
  g.fillStyle = '#5cc45a';
  g.fillRect(sx - iw / 2, sy + ih * 0.2, iw, ih * 0.3);
  g.fillStyle = '#e8434a';
  g.beginPath();
  g.moveTo(sx - 0.03, sy + ih * 0.2);
  g.lineTo(sx, sy - ih * 0.25);
  g.lineTo(sx + 0.03, sy + ih * 0.2);
  g.fill();
  g.fillStyle = '#ffcf2a';
  g.beginPath();
  ellipse(g, sx + iw * 0.32, sy - ih * 0.28, 0.012, 0.012);
  g.fill();
  if (proud) {
    g.fillStyle = lin(g, sx - iw / 2, 0, sx + iw / 2, 0, [
      [0, 'rgba(255,230,150,0.45)'],
      [1, 'rgba(255,230,150,0)'],
    ]);
    g.fillRect(sx - iw / 2, sy - ih / 2, iw, ih);
  }
}

function posture(proud) {
  const base = {
    view: 'side',
    drop: SEAT,
    legs: [
      { th: Math.PI / 2, sh: 0 },
      { th: Math.PI / 2 - 0.1, sh: 0.06 },
    ],
  };
  if (!proud)
    return {
      ...base,
      lean: 0.12,
      tilt: 0.06,
      arms: [
        { hand: [0.215, TOP - 0.02], bend: 1 },
        { hand: [0.19, TOP - 0.022], bend: 1 },
      ],
    };
  // Leaning back, looking up at the wall, one hand on the desk.
  return {
    ...base,
    lean: -0.16,
    tilt: -0.36,
    mouth: 'open',
    arms: [
      { hand: [0.16, TOP - 0.02], bend: 1 },
      { hand: [0.06, 0.66], bend: 1 },
    ],
  };
}

/** Haskon at the desk, working or proud, DESK_W × DESK_H. */
export function drawDesk(proud) {
  return cutout(DESK_W, DESK_H, HP, OX, OY, (g, lw) =>
    paintPerson(g, LOOK, posture(proud), lw, {
      behind: (gg) => chair(gg, lw),
      between: (gg) => desk(gg, lw, proud),
    }),
  );
}
