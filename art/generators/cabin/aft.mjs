// The business cabin seen from row 1 looking aft: four rows of suites facing us, window seats
// by the walls, the middle pair between the aisles, daylight through the windows, overhead bins
// and a warm cove light, the galley curtain at the back. The seats are empty: the game seats the
// family on the hip lines and inside the clip rectangles of its seat table, so each row's shells
// end exactly where the row behind may show.
import { canvas } from '../../lib/paint.mjs';
import { room } from './aft-room.mjs';
import { SEATS, PIC_W as W, PIC_H as H } from '../../../client/places/plane/data.js';
import {
  LEATHER,
  WOOD,
  finish,
  hgrad,
  pool,
  rrect,
  shade,
  shellFill,
  surface,
  vgrad,
} from './look.mjs';

/**
 * The suites' shells row by row: x from, x to and the top edge (1A's steps in below its
 * console's top, leaving the aisle free round the coin). A shell's top is where the people of the
 * row behind it are cut (their clip rectangles' bottoms).
 */
export const SHELLS = {
  0: {
    A: [30, 372, 345, [322, 520]],
    D: [478, 754, 352],
    G: [772, 1014, 350],
    K: [1128, 1500, 335],
  },
  1: { A: [262, 532, 305], D: [566, 768, 298], G: [756, 934, 298], K: [958, 1228, 300] },
  2: { A: [404, 566, 268], D: [622, 758, 265], G: [750, 878, 265], K: [926, 1090, 268] },
  3: { A: [478, 582, 246], D: [644, 756, 241], G: [754, 860, 241], K: [912, 1016, 246] },
};

/** Row 1's aisle consoles (x0, x1, top), in front of the people beside them. */
export const CONSOLES = {
  A: [222, 322, 505],
  D: [430, 505, 540],
  mid: [708, 790, 362],
  G: [990, 1080, 540],
  K: [1130, 1278, 500],
};

// The aft shells a shade darker than the near ones of the other views: the far cabin is lit less.
const SHELL = ['#cfc6b8', '#a99f90', '#7c7366'];

// A shell's outline: a rounded block, or with `waist` [x, y] its right side stepping in to x
// below y (where the aisle opens beside it).
function shellPath(g, x0, x1, top, bottom, r, waist) {
  if (!waist) return rrect(g, x0, top, x1 - x0, bottom - top, r);
  const [xw, yw] = waist;
  g.beginPath();
  g.moveTo(x0 + r, top);
  g.arcTo(x1, top, x1, bottom, r);
  g.arcTo(x1, yw, xw, yw, 14);
  g.arcTo(xw, yw, xw, bottom, 14);
  g.arcTo(xw, bottom, x0, bottom, r);
  g.arcTo(x0, bottom, x0, top, r);
  g.arcTo(x0, top, x1, top, r);
  g.closePath();
}

// One suite's shell: a rounded, upholstered-looking hard shell in warm grey, lit from above and
// from the windows.
function shell(g, x0, x1, top, bottom, side, r, waist) {
  shellPath(g, x0, x1, top, bottom, r, waist);
  shellFill(g, top, bottom, 0.35, SHELL);
  // The lip along the top catches the cove light.
  g.save();
  shellPath(g, x0, x1, top, bottom, r, waist);
  g.clip();
  g.fillStyle = vgrad(g, top, top + r, [
    [0, 'rgba(255,252,244,0.75)'],
    [1, 'rgba(255,252,244,0)'],
  ]);
  g.fillRect(x0, top, x1 - x0, r);
  // Window light on the side toward the nearer window.
  const wx = side < 0 ? x0 : x1;
  g.fillStyle = hgrad(g, wx, (x0 + x1) / 2, [
    [0, 'rgba(255,246,225,0.22)'],
    [1, 'rgba(255,246,225,0)'],
  ]);
  g.fillRect(x0, top, x1 - x0, bottom - top);
  g.restore();
}

// The seat in a shell: backrest, cushion and its front roll, the leg rest, armrests. u is pixels
// per metre at the seat.
function seat(g, s, shellTop, bottom, side) {
  const u = s.H / 1.62;
  const x = s.x;
  const edge = s.edge ?? s.hip + 0.16 * u;
  const bw = 0.5 * u;
  const top = shellTop + 0.08 * u;
  // Backrest: navy leather, two stitched flutes.
  rrect(g, x - bw / 2, top, bw, s.hip - top + 0.04 * u, 0.09 * u);
  surface(
    g,
    vgrad(g, top, s.hip, [
      [0, LEATHER[0]],
      [1, LEATHER[1]],
    ]),
    'leather',
    0.5,
    u / 400,
  );
  g.save();
  g.clip();
  g.strokeStyle = 'rgba(190,170,140,0.35)';
  g.lineWidth = Math.max(1, u / 260);
  g.setLineDash([u / 90, u / 110]);
  for (const f of [-0.17, 0.17]) {
    g.beginPath();
    g.moveTo(x + f * u, top + 0.04 * u);
    g.lineTo(x + f * u, s.hip);
    g.stroke();
  }
  g.setLineDash([]);
  // A pillow's soft light at the top, the seat's own shadow low down.
  pool(g, x - 0.06 * u, top + 0.12 * u, 0.24 * u, 0.1 * u, 'rgba(170,180,210,1)', 0.25);
  g.restore();
  // Armrests each side: leather pads on the shell.
  for (const d of [-1, 1]) {
    const ax = x + d * (bw / 2 + 0.06 * u);
    rrect(g, ax - 0.07 * u, s.hip - 0.22 * u, 0.14 * u, 0.36 * u, 0.04 * u);
    surface(
      g,
      vgrad(g, s.hip - 0.22 * u, s.hip + 0.14 * u, [
        [0, '#3a4666'],
        [1, LEATHER[2]],
      ]),
      'leather',
      0.4,
      u / 400,
    );
  }
  // Cushion: its top seen from above, widening toward us.
  const cw0 = bw * 1.02;
  const cw1 = bw * 1.18;
  g.beginPath();
  g.moveTo(x - cw0 / 2, s.hip - 0.02 * u);
  g.lineTo(x + cw0 / 2, s.hip - 0.02 * u);
  g.quadraticCurveTo(x + cw1 / 2 + 0.02 * u, edge - 0.04 * u, x + cw1 / 2, edge);
  g.quadraticCurveTo(x, edge + 0.03 * u, x - cw1 / 2, edge);
  g.quadraticCurveTo(x - cw1 / 2 - 0.02 * u, edge - 0.04 * u, x - cw0 / 2, s.hip - 0.02 * u);
  g.closePath();
  surface(
    g,
    vgrad(g, s.hip, edge, [
      [0, '#26314d'],
      [1, '#34406a'],
    ]),
    'leather',
    0.5,
    u / 400,
  );
  // Where the cushion meets the back: a dark crease.
  shade(g, x, s.hip, bw * 0.55, 0.04 * u, 0.5);
  // Front roll and the leg rest down to the floor.
  const legTop = edge + 0.02 * u;
  g.beginPath();
  g.moveTo(x - cw1 / 2, edge);
  g.quadraticCurveTo(x, edge + 0.03 * u, x + cw1 / 2, edge);
  g.lineTo(x + cw1 / 2 - 0.03 * u, bottom);
  g.lineTo(x - cw1 / 2 + 0.03 * u, bottom);
  g.closePath();
  surface(
    g,
    vgrad(g, legTop, bottom, [
      [0, LEATHER[1]],
      [0.2, LEATHER[2]],
      [1, '#0c101c'],
    ]),
    'leather',
    0.4,
    u / 400,
  );
  // The roll's light on its upper edge.
  g.strokeStyle = 'rgba(150,165,210,0.45)';
  g.lineWidth = Math.max(1.5, u / 160);
  g.beginPath();
  g.moveTo(x - cw1 / 2 + 0.02 * u, edge + 0.004 * u);
  g.quadraticCurveTo(x, edge + 0.032 * u, x + cw1 / 2 - 0.02 * u, edge + 0.004 * u);
  g.stroke();
  // The window's light across the seat.
  pool(g, x + side * 0.25 * u, s.hip - 0.1 * u, 0.45 * u, 0.35 * u, 'rgba(255,240,215,1)', 0.12);
}

// A console beside a front seat: a wood top seen from above, a leather-grey front down to the
// floor, its edge lit by the cove; in front of the people beside it.
function console_(g, [x0, x1, top], bottom, key) {
  const deep = key === 'mid' ? 14 : 34;
  const w = x1 - x0;
  // Front face.
  g.beginPath();
  g.rect(x0, top + deep, w, bottom - top - deep);
  surface(
    g,
    vgrad(g, top + deep, bottom, [
      [0, SHELL[0]],
      [0.45, SHELL[1]],
      [1, '#5e574d'],
    ]),
    'plastic',
    0.45,
    1,
  );
  // A vertical sheen and the shaded edges that make it round.
  g.fillStyle = hgrad(g, x0, x1, [
    [0, 'rgba(0,0,0,0.35)'],
    [0.18, 'rgba(255,250,240,0.10)'],
    [0.5, 'rgba(255,250,240,0.04)'],
    [1, 'rgba(0,0,0,0.4)'],
  ]);
  g.fillRect(x0, top + deep, w, bottom - top - deep);
  // Top: wood veneer, lit.
  g.beginPath();
  g.moveTo(x0 + 3, top + deep);
  g.lineTo(x0 + 8, top);
  g.lineTo(x1 - 8, top);
  g.lineTo(x1 - 3, top + deep);
  g.closePath();
  surface(
    g,
    vgrad(g, top, top + deep, [
      [0, WOOD[0]],
      [1, WOOD[1]],
    ]),
    'leather',
    0.3,
    0.5,
  );
  g.fillStyle = 'rgba(255,240,215,0.35)';
  g.fillRect(x0 + 10, top + 1, w - 20, 2);
  g.fillStyle = 'rgba(0,0,0,0.35)';
  g.fillRect(x0 + 3, top + deep, w - 6, 3);
  pool(g, (x0 + x1) / 2, top + deep / 2, w * 0.45, deep, 'rgba(255,215,160,1)', 0.2);
  if (key === 'mid') {
    // The divider's frosted upper pane over the wood.
    g.beginPath();
    g.rect(x0 + 6, top + deep + 6, w - 12, 150);
    g.fillStyle = vgrad(g, top, top + 160, [
      [0, 'rgba(235,238,240,0.55)'],
      [1, 'rgba(200,205,210,0.25)'],
    ]);
    g.fill();
  }
  if (key !== 'mid') {
    // A cubby in its face with a bottle of water in the shadow, and a seam lower down.
    const cy = top + deep + 40;
    rrect(g, x0 + 0.14 * w, cy, 0.72 * w, 120, 10);
    g.fillStyle = vgrad(g, cy, cy + 120, [
      [0, 'rgba(25,20,16,0.85)'],
      [1, 'rgba(60,52,44,0.7)'],
    ]);
    g.fill();
    const bx = x0 + 0.36 * w;
    rrect(g, bx, cy + 38, 0.16 * w, 82, 6);
    g.fillStyle = vgrad(g, cy + 38, cy + 120, [
      [0, 'rgba(170,200,225,0.55)'],
      [1, 'rgba(90,120,150,0.45)'],
    ]);
    g.fill();
    g.fillStyle = 'rgba(230,240,250,0.5)';
    g.fillRect(bx + 3, cy + 44, 2, 66);
    g.fillStyle = 'rgba(255,248,235,0.35)';
    g.fillRect(x0 + 0.14 * w, cy + 120, 0.72 * w, 2);
    g.fillStyle = 'rgba(40,34,28,0.35)';
    g.fillRect(x0 + 6, top + deep + 230, w - 12, 2);
  }
  // Lower down the carpet's shadow creeps up the face.
  g.fillStyle = vgrad(g, bottom - 260, bottom, [
    [0, 'rgba(20,16,24,0)'],
    [1, 'rgba(20,16,24,0.55)'],
  ]);
  g.fillRect(x0, bottom - 260, w, 260);
  shade(g, (x0 + x1) / 2, bottom, w * 0.7, 14, 0.5);
}

function rowFloor(r) {
  // The floor line under a row's seat fronts.
  return [985, 600, 470, 400][r];
}

function seats(g) {
  for (let r = 3; r >= 0; r--) {
    const bottom = rowFloor(r);
    for (const L of ['A', 'D', 'G', 'K']) {
      const s = SEATS[`${r}${L}`];
      const [x0, x1, top, waist] = SHELLS[r][L];
      const side = L === 'A' || L === 'D' ? -1 : 1;
      // The suite's shadow on the carpet.
      shade(g, (x0 + x1) / 2, bottom, (x1 - x0) * 0.62, (bottom - top) * 0.06 + 8, 0.55);
      shell(g, x0, x1, top, bottom, side, Math.max(8, (x1 - x0) * 0.1), waist);
      seat(g, s, top, bottom - 4, side);
    }
    if (r === 0) for (const k of Object.keys(CONSOLES)) console_(g, CONSOLES[k], 1000, k);
    if (r === 2) softenBack(g);
  }
}

// The far half of the cabin a touch out of focus, as a lens at this distance sees it.
function softenBack(g) {
  const c = g.canvas;
  const copy = canvas(W, 420);
  copy.g.drawImage(c, 0, 0, W, 420, 0, 0, W, 420);
  g.save();
  g.beginPath();
  g.rect(0, 0, W, 420);
  g.clip();
  g.filter = 'blur(1.6px)';
  g.drawImage(copy.c, 0, 0);
  g.filter = 'none';
  g.restore();
}

// Daylight through the left windows lies across the seats and the aisle; the far end is dimmer.
function light(g) {
  pool(g, 120, 330, 420, 260, 'rgba(255,244,222,1)', 0.22);
  pool(g, 1420, 320, 380, 240, 'rgba(240,244,255,1)', 0.16);
  pool(g, 745, 60, 700, 160, 'rgba(255,250,235,1)', 0.22);
  g.save();
  g.globalCompositeOperation = 'multiply';
  g.fillStyle = vgrad(g, 600, H, [
    [0, 'rgba(255,255,255,1)'],
    [1, 'rgba(160,150,150,1)'],
  ]);
  g.fillRect(0, 600, W, H - 600);
  g.restore();
}

/** Paints the aft picture. */
export function paintAft() {
  const { c, g } = canvas(W, H);
  room(g);
  seats(g);
  light(g);
  finish(c, 1701, { vignette: 0.42, grain: 6 });
  return c;
}
