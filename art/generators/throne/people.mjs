// King Yubi on his throne, with a crown and a red cape trimmed in ermine, seen from the front:
// waiting, and sipping his cola through a straw. And the footman in red-and-gold livery, in
// profile: carrying the glass high, and bowing. Yubi is the family's Yubi (his look, the rig,
// the body painters); the footman is drawn the same way.
import { ellipse } from '../../lib/paint.mjs';
import { LOOKS } from '../chars/looks.mjs';
import { lighten, shape } from '../chars/paint.mjs';
import { cutout, paintPerson, rigOf } from '../cast/person.mjs';
import { paintGlass } from './props.mjs';
import { THRONE_ART as ART } from '../../../client/rooms/scene-art.js';

const YUBI = LOOKS.yubi;
const YB = rigOf(YUBI);
const KING_H = 400;
const KING_W = Math.round(KING_H * ART.kingAspect);
const SEAT_PX = (1 - ART.below) * KING_H; // his seat line, from the picture's top
const CROWN = 0.075; // the crown's height above his head, in units
const HIP_DOWN = 0.035; // the seat line lies this far below the hip joints
// Units a pixel: from the top of his crown to the seat line.
const KING_HP = (SEAT_PX - 6) / (HIP_DOWN + YB.hipY - YB.crown + CROWN);
const KING_OY = SEAT_PX - (YB.hipY + HIP_DOWN) * KING_HP;
const kingUnit = (py) => (py - KING_OY) / KING_HP;
// The hands: 0.42 of his height above his feet (the picture's bottom).
const HANDS_Y = kingUnit((1 - ART.hands) * KING_H);
const FEET_Y = kingUnit(KING_H - 3);

const GOLD = '#f2c23c';
const CAPE = '#c0182a';

function legs() {
  // Thighs toward us, shins hanging over the throne's edge.
  const knee = YB.hipY + 0.07;
  const ankle = FEET_Y - (1 - YB.ankleY);
  return [
    { knee: [-0.045, knee], ankle: [-0.05, ankle] },
    { knee: [0.05, knee], ankle: [0.055, ankle] },
  ];
}

function cape(g, lw) {
  const top = YB.shY - 0.02;
  const bottom = YB.hipY + 0.1;
  const w = YB.shX * 2.6;
  shape(
    g,
    (gg) => {
      gg.moveTo(-YB.shX * 1.1, top);
      gg.quadraticCurveTo(-w, (top + bottom) / 2, -w * 1.1, bottom);
      gg.lineTo(w * 1.1, bottom);
      gg.quadraticCurveTo(w, (top + bottom) / 2, YB.shX * 1.1, top);
      gg.closePath();
    },
    CAPE,
    [-w, top, w, bottom],
    lw,
  );
  // The ermine trim along its hem, with its black tails.
  shape(
    g,
    (gg) => gg.rect(-w * 1.12, bottom - 0.035, w * 2.24, 0.04),
    '#fbf8f0',
    [-w, bottom, w, bottom + 0.04],
    lw,
  );
  g.fillStyle = '#1a1a1a';
  for (let x = -w; x <= w; x += 0.045) g.fillRect(x, bottom - 0.022, 0.008, 0.014);
}

function collar(g, lw) {
  // Ermine over the shoulders.
  shape(
    g,
    (gg) => ellipse(gg, 0.005, YB.shY + 0.005, YB.shX * 1.55, 0.04),
    '#fbf8f0',
    [-0.1, YB.shY - 0.04, 0.1, YB.shY + 0.04],
    lw,
  );
  g.fillStyle = '#1a1a1a';
  for (const x of [-0.07, -0.025, 0.02, 0.065]) g.fillRect(x, YB.shY, 0.008, 0.014);
}

function crown(g, H, lw) {
  const y0 = H.y - H.ry * 0.72;
  const w = H.rx * 0.95;
  const h = CROWN + 0.01;
  shape(
    g,
    (gg) => {
      gg.moveTo(-w, y0);
      gg.lineTo(-w * 1.05, y0 - h * 0.7);
      gg.lineTo(-w * 0.55, y0 - h * 0.35);
      gg.lineTo(0, y0 - h);
      gg.lineTo(w * 0.55, y0 - h * 0.35);
      gg.lineTo(w * 1.05, y0 - h * 0.7);
      gg.lineTo(w, y0);
      gg.closePath();
    },
    GOLD,
    [-w, y0 - h, w, y0],
    lw,
  );
  for (const [x, col] of [
    [-0.5, '#2a8ae8'],
    [0, '#e8232a'],
    [0.5, '#2ac86a'],
  ]) {
    g.fillStyle = col;
    g.beginPath();
    ellipse(g, x * w, y0 - h * 0.18, 0.011, 0.011);
    g.fill();
  }
  for (const x of [-1.05, 0, 1.05]) {
    g.fillStyle = lighten(GOLD, 0.5);
    g.beginPath();
    ellipse(g, x * w, y0 - h * (x ? 0.72 : 1.02), 0.009, 0.009);
    g.fill();
  }
}

const CUP_H = (20 * (KING_H / 50)) / KING_HP;

// His lap: thighs coming toward us from the seat, knees round under the trousers.
function lap(g, lw) {
  const top = YB.hipY - 0.02;
  const w = YB.waist * 1.15;
  shape(
    g,
    (gg) => {
      gg.moveTo(-w, top);
      gg.lineTo(w, top);
      gg.quadraticCurveTo(w * 1.15, top + 0.07, w * 0.55, top + 0.095);
      gg.quadraticCurveTo(0, top + 0.08, -w * 0.55, top + 0.095);
      gg.quadraticCurveTo(-w * 1.15, top + 0.07, -w, top);
      gg.closePath();
    },
    YUBI.legs,
    [-w, top, w, top + 0.1],
    lw,
  );
}

// The glass held before him.
function sipping(g) {
  const h = CUP_H;
  g.save();
  g.scale(1 / KING_HP, 1 / KING_HP);
  paintGlass(g, 0.005 * KING_HP, (HANDS_Y + h * 0.42) * KING_HP, h * KING_HP, 0.7, false);
  g.restore();
}

// Its straw, bent up to his lips.
function straw(g, lw) {
  const h = CUP_H;
  const top = HANDS_Y + h * 0.42 - h * 0.86;
  const mouth = [YB.headRx * 0.13, YB.headY + YB.headRy * 0.62];
  g.lineCap = 'round';
  for (const [w, col] of [
    [0.026 + 2 * lw, '#3a2205'],
    [0.026, '#ffffff'],
  ]) {
    g.strokeStyle = col;
    g.lineWidth = w;
    g.beginPath();
    g.moveTo(0.02, top + h * 0.25);
    g.lineTo(0.03, top - 0.02);
    g.quadraticCurveTo(0.035, mouth[1] + 0.03, mouth[0], mouth[1]);
    g.stroke();
  }
  g.strokeStyle = '#e8232a';
  g.lineWidth = 0.026;
  g.setLineDash([0.015, 0.018]);
  g.stroke();
  g.setLineDash([]);
}

/** Yubi on the throne: waiting, or with the glass at his lips (`cup`). */
export function drawKing(cup) {
  const posture = {
    view: 'front',
    turn: 0.12,
    mouth: cup ? 'sip' : undefined,
    tilt: cup ? 0.05 : 0,
    legs: legs(),
    arms: cup
      ? [
          { hand: [-0.07, HANDS_Y], bend: 1 },
          { hand: [0.07, HANDS_Y], bend: -1 },
        ]
      : [
          { hand: [-0.12, HANDS_Y + 0.02], bend: 1 },
          { hand: [0.12, HANDS_Y + 0.02], bend: -1 },
        ],
  };
  return cutout(KING_W, KING_H, KING_HP, KING_W / 2, KING_OY, (g, lw) =>
    paintPerson(g, YUBI, posture, lw, {
      behind: (gg) => cape(gg, lw),
      between: (gg) => {
        lap(gg, lw);
        collar(gg, lw);
        if (cup) sipping(gg);
      },
      front: (gg, { H, head }) => {
        head(() => crown(gg, H, lw));
        if (cup) straw(gg, lw);
      },
    }),
  );
}

// The footman: a young man in a red coat over a gold waistcoat, white shirt, red tie.
const FOOTMAN = {
  m: 1.76,
  build: 'man',
  young: true,
  skin: '#f1c7a3',
  hair: '#3b2418',
  head: { kind: 'kippah', color: '#1b1a2e' },
  payos: 'tucked',
  top: '#f7f7f4',
  vest: '#e9b23c',
  tie: '#b0182a',
  lower: { kind: 'coat', color: '#b8222e', len: 0.74, belt: '#e9b23c' },
  legs: '#1c1a22',
  shoes: '#141216',
  tzitzis: true,
};
const HELPER_H = 372;
const HELPER_W = Math.round(HELPER_H * ART.helperAspect);
const BOW_W = Math.round(HELPER_H * 0.72); // bowing, his head reaches further forward
const HELPER_HP = HELPER_H - 8;

/** The footman carrying the glass high before him, or bowing with his hand on his heart. */
export function drawHelper(bow) {
  const H = bow ? Math.round(HELPER_H * ART.bow) : HELPER_H;
  const oy = H - 3 - HELPER_HP;
  // The glass's middle where the game starts its flight: fractions of his height from his
  // middle (the picture's) and from the floor.
  const gx = (ART.carry[0] * HELPER_H) / HELPER_HP;
  const gy = ((1 - ART.carry[1]) * HELPER_H - oy) / HELPER_HP;
  const glassH = (22 * (HELPER_H / ART.helperH)) / HELPER_HP;
  const posture = bow
    ? {
        view: 'side',
        lean: 0.5,
        tilt: 0.2,
        arms: [
          { up: 0.5, lo: -1.9 },
          { up: -0.35, lo: -0.25 },
        ],
        legs: [
          { th: 0.05, sh: 0 },
          { th: -0.12, sh: -0.02, foot: -0.1 },
        ],
      }
    : {
        view: 'side',
        lean: -0.04,
        tilt: -0.08,
        arms: [
          { hand: [gx - 0.03, gy + glassH * 0.3], bend: 1 },
          { hand: [gx + 0.06, gy + glassH * 0.36], bend: 1 },
        ],
        legs: [
          { th: 0.22, sh: 0.02 },
          { th: -0.18, sh: -0.2, foot: -0.1 },
        ],
      };
  const W = bow ? BOW_W : HELPER_W;
  return cutout(W, H, HELPER_HP, W / 2, oy, (g, lw) =>
    paintPerson(g, FOOTMAN, posture, lw, {
      front: bow
        ? null
        : (gg) => {
            gg.save();
            gg.scale(1 / HELPER_HP, 1 / HELPER_HP);
            paintGlass(gg, gx * HELPER_HP, (gy + glassH / 2) * HELPER_HP, glassH * HELPER_HP, 1);
            gg.restore();
          },
    }),
  );
}
