// Benzo on the simcha's band stage: the same man the player knows from the family's pictures
// (his look, the family's rig and painters), standing behind a small keyboard on a stand and
// singing into a microphone on a boom, in three poses: playing with two hand positions, and
// cheering with one hand up. Feet on the bottom edge, his middle in the middle of the picture.
import { createCanvas } from '@napi-rs/canvas';
import { drawArm, drawLeg, drawTorso, drawTzitzis } from '../chars/body.mjs';
import { drawHairBack } from '../chars/hair.mjs';
import { drawHead } from '../chars/head.mjs';
import { finish } from '../chars/figure.mjs';
import { LOOKS } from '../chars/looks.mjs';
import { alpha, ellipse, limb, shape } from '../chars/paint.mjs';
import { poseOf, rigOf } from '../chars/rig.mjs';

// As wide as the game assumes before the picture loads (0.55 of the height).
const BENZO_H = 512;
const BENZO_W = Math.round(0.55 * BENZO_H);
// The microphone's head where the game looks for it: 0.12 of the width right of his middle and
// 0.8 of the height above his feet (fractions of the picture from its top left).
const BENZO_MIC = [0.5 + 0.12, 1 - 0.8];

const LOOK = LOOKS.benzo;
const B = rigOf(LOOK);
// The top of his hat in the rig's units; a few pixels stay clear above it for the outline.
const TOP = 0.035;
const HP = (BENZO_H - 16) / (1 - TOP); // pixels per unit
const LW = 1.7 / HP + 0.0045;
const RING = Math.max(1, HP * 0.006);

// Hands and elbows, [near (left in the picture), far], and how far the singing mouth opens.
const POSES = {
  play1: {
    hands: [
      [-0.105, 0.468],
      [0.07, 0.472],
    ],
    elbows: [
      [-0.14, 0.405],
      [0.135, 0.405],
    ],
    mouth: 0.22,
  },
  play2: {
    hands: [
      [-0.175, 0.415],
      [0.135, 0.47],
    ],
    elbows: [
      [-0.17, 0.36],
      [0.165, 0.4],
    ],
    mouth: 0.16,
  },
  cheer: {
    hands: [
      [-0.165, 0.075],
      [0.07, 0.472],
    ],
    elbows: [
      [-0.2, 0.19],
      [0.135, 0.405],
    ],
    mouth: 0.26,
  },
};
export const BENZO_POSES = Object.keys(POSES);

// The keyboard: its top (back and front edges), half widths and the depth of its body.
const KB = { back: 0.452, front: 0.488, hwBack: 0.2, hwFront: 0.225, body: 0.036 };
const STEEL = '#34343c';

// Where the rig's origin lands in the picture: the soles' outline rests on the bottom row.
const OX = BENZO_W / 2;
const OY = BENZO_H - HP - (LW * HP) / 2 - RING;

/** A point in the rig's units from fractions of the finished picture. */
function unit([fx, fy]) {
  return [(fx * BENZO_W - OX) / HP, (fy * BENZO_H - OY) / HP];
}

function keyboard(g) {
  const { back, front, hwBack, hwFront, body } = KB;
  // The X stand under it.
  for (const s of [-1, 1]) {
    limb(
      g,
      [
        [s * 0.15, front + body],
        [-s * 0.13, 0.995],
      ],
      0.014,
      STEEL,
      LW,
    );
    limb(
      g,
      [
        [-s * 0.17, 0.995],
        [-s * 0.09, 0.995],
      ],
      0.012,
      STEEL,
      LW,
      { flat: true },
    );
  }
  // Body, then the lid with a panel strip and the keys.
  shape(
    g,
    (gg) => gg.rect(-hwFront, front, hwFront * 2, body),
    '#26262c',
    [-hwFront, front, hwFront, front + body],
    LW,
  );
  const top = (gg) => {
    gg.moveTo(-hwBack, back);
    gg.lineTo(hwBack, back);
    gg.lineTo(hwFront, front);
    gg.lineTo(-hwFront, front);
    gg.closePath();
  };
  shape(g, top, '#2e2e36', [-hwFront, back, hwFront, front], LW);
  const keysTop = back + (front - back) * 0.38;
  const at = (t, y) => {
    const k = (y - back) / (front - back);
    const hw = hwBack + (hwFront - hwBack) * k;
    return -hw * 0.94 + t * hw * 1.88;
  };
  g.fillStyle = '#f7f4ec';
  g.beginPath();
  g.moveTo(at(0, keysTop), keysTop);
  g.lineTo(at(1, keysTop), keysTop);
  g.lineTo(at(1, front - 0.003), front - 0.003);
  g.lineTo(at(0, front - 0.003), front - 0.003);
  g.closePath();
  g.fill();
  const n = 22;
  g.strokeStyle = alpha('#6a6470', 0.8);
  g.lineWidth = LW * 0.35;
  for (let i = 1; i < n; i++) {
    g.beginPath();
    g.moveTo(at(i / n, keysTop), keysTop);
    g.lineTo(at(i / n, front - 0.003), front - 0.003);
    g.stroke();
  }
  g.fillStyle = '#141418';
  for (let i = 0; i < n - 1; i++) {
    // No black key after E and B.
    if (i % 7 === 2 || i % 7 === 6) continue;
    const x0 = at((i + 0.7) / n, keysTop);
    const x1 = at((i + 1.3) / n, keysTop + 0.012);
    g.fillRect(x0, keysTop, x1 - x0, 0.013);
  }
  // Panel: a little lit screen and knobs.
  g.fillStyle = '#7fe0c8';
  g.fillRect(-0.03, back + 0.003, 0.06, 0.008);
  g.fillStyle = '#c8c8d0';
  for (const x of [-0.15, -0.12, -0.09, 0.09, 0.12, 0.15]) {
    g.beginPath();
    ellipse(g, x, back + 0.007, 0.0055, 0.004);
    g.fill();
  }
}

/** The boom stand's foot and pole (behind the keyboard), to the right of him. */
function micStand(g, joint) {
  const [jx, jy] = joint;
  limb(
    g,
    [
      [jx, 0.99],
      [jx, jy],
    ],
    0.011,
    STEEL,
    LW,
  );
  for (const dx of [-0.045, 0.045, 0.015]) {
    limb(
      g,
      [
        [jx, 0.95],
        [jx + dx, 0.995],
      ],
      0.009,
      STEEL,
      LW,
    );
  }
}

/** The boom from the pole's joint to the microphone, whose head is at `mic`. */
function micBoom(g, joint, mic) {
  const [mx, my] = mic;
  const [jx, jy] = joint;
  // The handle runs from the head back toward the boom's end, tilted up to his mouth.
  const ang = Math.atan2(jy - my, jx - mx);
  const len = 0.07;
  const ex = mx + Math.cos(ang) * len;
  const ey = my + Math.sin(ang) * len;
  limb(
    g,
    [
      [jx, jy],
      [ex, ey],
    ],
    0.008,
    STEEL,
    LW,
  );
  limb(
    g,
    [
      [mx, my],
      [ex, ey],
    ],
    0.016,
    '#1c1c22',
    LW,
  );
  const r = 0.019;
  shape(
    g,
    (gg) => ellipse(gg, mx, my, r, r * 1.05),
    '#b8bcc6',
    [mx - r, my - r, mx + r, my + r],
    LW,
  );
  g.strokeStyle = alpha('#4a4e58', 0.7);
  g.lineWidth = LW * 0.3;
  // A mesh on the grille, its middle left bright.
  for (const k of [-0.6, -0.2, 0.2, 0.6]) {
    g.beginPath();
    g.moveTo(mx - r * 0.85, my + k * r);
    g.lineTo(mx + r * 0.85, my + k * r);
    g.moveTo(mx + k * r, my - r * 0.85);
    g.lineTo(mx + k * r, my + r * 0.85);
    g.stroke();
  }
}

/**
 * Singing: the mouth open under the moustache (the face's points as the head painter lays
 * them out for a three-quarter view), and the moustache laid back over its top.
 */
function singingMouth(g, H, turn, open) {
  const cx = H.x + turn * H.rx * 0.55;
  const ey = H.y + H.ry * 0.1;
  const mx = cx + H.rx * 0.05 * (1 + turn);
  const my = ey + H.ry * 0.46;
  shape(
    g,
    (gg) => ellipse(gg, mx + H.rx * 0.02, my + H.ry * 0.1, H.rx * 0.19, H.ry * open),
    '#6a2226',
    [mx - H.rx * 0.15, my, mx + H.rx * 0.15, my + H.ry * 0.3],
    LW * 0.7,
    { flat: true },
  );
  g.fillStyle = '#c85a5e';
  g.beginPath();
  ellipse(g, mx + H.rx * 0.03, my + H.ry * (0.1 + open * 0.5), H.rx * 0.11, H.ry * open * 0.38);
  g.fill();
  const color = LOOK.beard.color;
  const y = my - H.ry * 0.07;
  shape(
    g,
    (gg) => {
      gg.moveTo(mx - H.rx * 0.3, y + H.ry * 0.06);
      gg.quadraticCurveTo(mx - H.rx * 0.15, y - H.ry * 0.12, mx, y - H.ry * 0.04);
      gg.quadraticCurveTo(mx + H.rx * 0.15, y - H.ry * 0.12, mx + H.rx * 0.28, y + H.ry * 0.05);
      gg.quadraticCurveTo(mx, y + H.ry * 0.02, mx - H.rx * 0.3, y + H.ry * 0.06);
    },
    color,
    [mx - H.rx * 0.3, y - H.ry * 0.1, mx + H.rx * 0.3, y + H.ry * 0.1],
    LW * 0.8,
  );
}

/** The whole scene of one pose, in the rig's units. */
function paintScene(g, pose) {
  const def = POSES[pose];
  const P = poseOf(B, 'idle');
  const F = { view: 'front', turn: P.headTurn, depth: 0.96, front: B.chest * 0.22 };
  const H = { x: 0, y: B.headY, rx: B.headRx, ry: B.headRy };
  const mic = unit(BENZO_MIC);
  const joint = [0.2, 0.37];
  drawHairBack(g, LOOK, H, F, LW);
  for (const i of [1, 0]) drawLeg(g, LOOK, B, P.legs[i], F, LW);
  limb(
    g,
    [
      [0, B.chin - 0.02],
      [0, B.shY],
    ],
    B.headRx * 0.62,
    LOOK.skin,
    LW,
    { flat: true },
  );
  drawTorso(g, LOOK, B, F, P, LW);
  drawTzitzis(g, LOOK, B, F, LW);
  drawHead(g, LOOK, H, F, LW, B);
  singingMouth(g, H, F.turn, def.mouth);
  micStand(g, joint);
  keyboard(g);
  // Both arms reach forward over the keys, the far one first.
  for (const i of [1, 0]) drawArm(g, LOOK, B, P.sh[i], def.elbows[i], def.hands[i], LW);
  micBoom(g, joint, mic);
}

/** One of the poses as a finished cut-out, BENZO_W × BENZO_H. */
export function drawBenzo(pose) {
  const c = createCanvas(BENZO_W, BENZO_H);
  const g = c.getContext('2d');
  g.translate(OX, OY);
  g.scale(HP, HP);
  paintScene(g, pose);
  return finish(c, RING);
}
