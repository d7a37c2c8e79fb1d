// assets/yeshiva/quillan359.webp: the other side of Quillan Street, seen after the turn-around
// box, at one to one with its 55-column room. Number 359, the Ohrvald yeshiva, stands in the
// middle with its doorway exactly where the game draws the door's leaves (world x 516 to 552,
// y 157 to 190); the picture's bottom is the street's ground line. The sky is left see-through:
// the game paints its own sky behind the street.
import { canvas, lin, rr, inkFill, label, PAL } from '../lib/paint.mjs';
import { mulberry32 } from '../lib/rng.mjs';
import { writeWebp } from '../lib/paint-save.mjs';
import {
  wallPattern,
  wallBlock,
  windowPane,
  lintelSill,
  door,
  stoop,
  cornice,
  shopFront,
  streetTree,
  lampPost,
} from './bg/facade.mjs';

/** The room: 55 columns of 16 world pixels; the picture covers 208 world pixels above ground. */
export const WORLD_W = 55 * 16;
export const WORLD_H = 208;
/** Picture pixels per world pixel as painted (the facade parts' own scale) and as saved. */
const PAINT = 8;
const SAVE = 4;
/** The doorway the game opens, in world pixels. */
export const DOORWAY = { x0: 516, x1: 552, y0: 157, y1: 190 };

const W = WORLD_W * PAINT;
const H = WORLD_H * PAINT;
const BASE = H; // the ground line
// World y (ground at 192) to painted y.
const py = (y) => (y - (192 - WORLD_H)) * PAINT;
const BRICKS = ['#8e3f2c', '#b8633a', '#7a4a3a', '#a4492e', '#c07a4e', '#9c5a44'];
const SHOPS = [
  { yi: 'קאווע', en: 'Coffee', stripe: '#7a4a22', sign: '#3a2412' },
  { yi: 'בלומען', en: 'Flowers', stripe: '#c0397a', sign: '#5a1a3a' },
  { yi: 'זייגערס', en: 'Clocks', stripe: '#1f6a8a', sign: '#1b3a4a' },
];

function windows(g, x, w, top, floors, seed, arch = false) {
  const rand = mulberry32(seed);
  const cols = Math.max(2, Math.floor((w - 60) / 120));
  for (let f = 0; f < floors; f++) {
    const y = top + 40 + f * 195;
    if (y + 140 > BASE - 280) break;
    for (let i = 0; i < cols; i++) {
      const wx = x + 30 + ((i + 0.5) * (w - 60)) / cols - 37;
      lintelSill(g, wx, y, 74, 120);
      windowPane(g, wx, y, 74, 120, { lit: rand() < 0.15, seed: seed + i * 31 + f, arch });
    }
  }
}

function rowHouse(g, x, w, roof, seed, shop) {
  const fill = wallPattern(g, BRICKS[seed % BRICKS.length], { seed, bw: 40, bh: 15, vary: 0.08 });
  wallBlock(g, x, roof, w, BASE - roof, fill);
  cornice(g, x, roof, w, ['#d9cdb4', '#c9b79a', '#e8dcc0'][seed % 3]);
  windows(g, x, w, roof + 20, 6, seed);
  if (shop) {
    shopFront(g, x + 20, BASE, w - 40, { ...SHOPS[seed % SHOPS.length], seed });
    return;
  }
  const dx = x + w * (seed % 2 ? 0.32 : 0.68);
  stoop(g, dx, BASE + 6, 96, 3);
  door(g, dx - 48, BASE - 54 - 230, 96, 230, ['#3e2412', '#1f3a5a', '#2f4a2a'][seed % 3]);
}

/** Number 359: pale stone, arched windows, the sign, and the doorway the game opens. */
function yeshiva(g, x, w, roof) {
  const fill = wallPattern(g, '#e6d7b4', {
    bw: 64,
    bh: 28,
    vary: 0.05,
    mortar: 'rgba(120,90,50,0.35)',
  });
  wallBlock(g, x, roof, w, BASE - roof, fill);
  cornice(g, x, roof, w, '#f1e6cc', 36);
  windows(g, x, w, roof + 30, 3, 359, true);
  const dx0 = DOORWAY.x0 * PAINT;
  const dx1 = DOORWAY.x1 * PAINT;
  const dy0 = py(DOORWAY.y0);
  const dy1 = py(DOORWAY.y1);
  const cx = (dx0 + dx1) / 2;
  // A stone frame and arch round the doorway; the doorway itself is dark (the game's leaves
  // cover it and open onto the hall).
  rr(g, dx0 - 26, dy0 - 34, dx1 - dx0 + 52, dy1 - dy0 + 34, 6);
  inkFill(g, [dx0 - 26, dy0 - 34, dx1 - dx0 + 52, dy1 - dy0 + 34], '#d8c79e', {
    line: 5,
    light: 0.45,
  });
  g.fillStyle = '#2a1c12';
  g.fillRect(dx0, dy0, dx1 - dx0, dy1 - dy0);
  g.lineWidth = 4;
  g.strokeStyle = PAL.ink;
  g.strokeRect(dx0, dy0, dx1 - dx0, dy1 - dy0);
  // Two low steps from the doorway's sill to the pavement.
  for (let i = 0; i < 2; i++) {
    const sw = dx1 - dx0 + 40 + i * 24;
    const y = dy1 + i * 8;
    rr(g, cx - sw / 2, y, sw, 9, 2);
    inkFill(g, [cx - sw / 2, y, sw, 9], '#b9a78c', { line: 3, light: 0.4 });
  }
  label(g, '359', cx, dy0 - 54, 34, PAL.gold, { line: 6 });
  rr(g, cx - 230, dy0 - 190, 460, 80, 10);
  inkFill(g, [cx - 230, dy0 - 190, 460, 80], '#1b2466', { line: 5 });
  label(g, 'ישיבה', cx + 150, dy0 - 150, 38, PAL.gold, { line: 5 });
  label(g, 'Ohrvald Yeshiva', cx - 70, dy0 - 150, 26, '#fff4d0', { line: 5 });
  for (const wx of [x + 50, x + w - 150]) {
    lintelSill(g, wx, dy0 - 40, 100, 150);
    windowPane(g, wx, dy0 - 40, 100, 150, { arch: true, lit: true, seed: wx });
  }
}

export function drawStreet359() {
  const { c, g } = canvas(W, H);
  // Far skyline in the haze, opaque so the roofs read against the game's sky.
  const rand = mulberry32(359);
  for (let x = -40; x < W; x += 90 + rand() * 160) {
    const w = 120 + rand() * 220;
    const top = 60 + rand() * 260;
    g.fillStyle = lin(g, 0, top, 0, BASE, [
      [0, '#b7c9de'],
      [1, '#d9e2ea'],
    ]);
    g.fillRect(x, top, w, BASE - top);
    g.fillStyle = 'rgba(255,255,255,0.25)';
    for (let wy = top + 20; wy < BASE - 200; wy += 34)
      for (let wx = x + 12; wx < x + w - 16; wx += 26) g.fillRect(wx, wy, 10, 16);
  }
  // The block: row houses and shops either side of the yeshiva, which sits on the doorway.
  const yx = DOORWAY.x0 * PAINT - 380;
  const yw = (DOORWAY.x1 - DOORWAY.x0) * PAINT + 760;
  let x = 0;
  let seed = 3;
  const roofs = mulberry32(1359);
  const fill = (to) => {
    while (x < to - 10) {
      let w = 420 + Math.floor(roofs() * 260);
      if (to - (x + w) < 380) w = to - x;
      const roof = 260 + Math.floor(roofs() * 4) * 70;
      rowHouse(g, x, w, roof, seed, seed % 3 === 1);
      seed += 7;
      x += w;
    }
  };
  fill(yx);
  yeshiva(g, yx, yw, 420);
  x = yx + yw;
  fill(W);
  // The pavement's edge along the ground line (the game's tiles lie below it).
  g.fillStyle = lin(g, 0, BASE - 14, 0, BASE, [
    [0, 'rgba(30,20,20,0)'],
    [1, 'rgba(30,20,20,0.35)'],
  ]);
  g.fillRect(0, BASE - 14, W, 14);
  // Trees and lamps, kept clear of the yeshiva's door.
  const free = (tx) => tx < yx - 120 || tx > yx + yw + 120;
  for (let tx = 300; tx < W; tx += 900 + ((tx * 7) % 200)) {
    if (free(tx)) streetTree(g, tx, BASE, 560 + ((tx * 13) % 120), tx);
  }
  for (let lx = 700; lx < W; lx += 1300) if (free(lx)) lampPost(g, lx, BASE, 300);
  // Saved at half the painted size: four picture pixels to a world pixel.
  const { c: out, g: o } = canvas(WORLD_W * SAVE, WORLD_H * SAVE);
  o.drawImage(c, 0, 0, out.width, out.height);
  return out;
}

export async function generate({ out }) {
  await writeWebp(drawStreet359(), out, 'yeshiva/quillan359.webp', 84);
}
