// Quillan Street, the painted block behind level 1-1: brownstones, shops and apartment houses
// of four or five storeys under a clear sky (left see-through for the game's own sky), the
// yeshiva at number 359 and number 337, whose blank pier at the ladder column runs from the
// pavement to its roof line.
import { canvas, lin, rr, inkFill, label, PAL } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import { ridge } from '../../lib/paint-scene.mjs';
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
} from './facade.mjs';

export const STRIP_W = 7124;
export const STRIP_H = 1280;
export const GROUND = 1219;
export const LADDER_X = 4236;
export const ROOF_337 = 372;
export const PIN = [4350, 1064];
const BASE = GROUND - 12; // where the façades meet the pavement

const BRICKS = ['#a4492e', '#8e3f2c', '#b8633a', '#7a4a3a', '#9c5a44', '#c07a4e', '#8a5a4a'];
const SHOPS = [
  { yi: 'בעקערײַ', en: 'Bakery', stripe: '#c0392b', sign: '#6b2a1a' },
  { yi: 'ספרים', en: 'Books', stripe: '#1f4fa8', sign: '#1b2466' },
  { yi: 'פיצה', en: 'Pizza', stripe: '#2f7a3a', sign: '#7a2a1a' },
  { yi: 'גראסערי', en: 'Grocery', stripe: '#e08a1a', sign: '#3a4a2a' },
  { yi: 'שוסטער', en: 'Shoes', stripe: '#7a3a8a', sign: '#3a2050' },
];

function upperWindows(g, x, w, top, floors, seed, { avoid = null, arch = false, frame } = {}) {
  const rand = mulberry32(seed);
  const cols = Math.max(2, Math.floor((w - 60) / 120));
  const ww = 74;
  const xs = [];
  for (let i = 0; i < cols; i++) xs.push(x + 30 + ((i + 0.5) * (w - 60)) / cols - ww / 2);
  for (let f = 0; f < floors; f++) {
    const y = top + 40 + f * 195;
    for (const wx of xs) {
      if (avoid && wx + ww > avoid[0] && wx < avoid[1]) continue;
      lintelSill(g, wx, y, ww, 120);
      windowPane(g, wx, y, ww, 120, {
        lit: rand() < 0.12,
        seed: seed * 31 + f * 7 + wx,
        arch,
        frame,
      });
      if (rand() < 0.25) {
        rr(g, wx - 6, y + 122, ww + 12, 18, 4);
        inkFill(g, [wx - 6, y + 122, ww + 12, 18], '#7a4a22', { line: 3 });
        for (let k = 0; k < 5; k++) {
          g.fillStyle = ['#ff6f8a', '#ffd76a', '#ff9a4a'][k % 3];
          g.beginPath();
          g.arc(wx + 4 + k * 17, y + 120, 7, 0, Math.PI * 2);
          g.fill();
        }
      }
    }
  }
}

function fireEscape(g, x, w, top, floors) {
  g.strokeStyle = '#1c1c24';
  g.lineWidth = 4;
  for (let f = 0; f < floors; f++) {
    const y = top + 170 + f * 195;
    g.fillStyle = '#2a2a34';
    g.fillRect(x, y, w, 8);
    g.beginPath();
    for (let k = x; k <= x + w; k += 12) {
      g.moveTo(k, y);
      g.lineTo(k, y - 40);
    }
    g.moveTo(x, y - 40);
    g.lineTo(x + w, y - 40);
    g.moveTo(x + 10, y + 8);
    g.lineTo(x + w - 10, y + 190);
    g.stroke();
  }
}

function building(g, b) {
  const { x, w, roof, kind, seed } = b;
  const fill = wallPattern(g, b.color, { seed, bw: 40, bh: 15, vary: 0.08 });
  wallBlock(g, x, roof, w, BASE - roof, fill);
  const floors = Math.round((BASE - 260 - roof) / 195);
  cornice(g, x, roof, w, b.trim);
  if (kind === 'shop') {
    const s = SHOPS[seed % SHOPS.length];
    shopFront(g, x + 20, BASE, w - 40, { ...s, seed });
    upperWindows(g, x, w, roof + 20, floors, seed);
  } else {
    upperWindows(g, x, w, roof + 20, floors, seed);
    const dx = x + w * (seed % 2 ? 0.3 : 0.7);
    stoop(g, dx, BASE + 6, 96, 4);
    door(g, dx - 48, BASE - 72 - 230, 96, 230, ['#3e2412', '#1f3a5a', '#2f4a2a'][seed % 3]);
    for (const wx of [x + 30, x + w - 110]) {
      if (Math.abs(wx + 40 - dx) < 120) continue;
      lintelSill(g, wx, BASE - 230, 80, 130);
      windowPane(g, wx, BASE - 230, 80, 130, { seed: seed + wx, lit: seed % 4 === 0 });
    }
  }
  if (kind === 'fire') fireEscape(g, x + w * 0.15, w * 0.5, roof + 20, floors);
}

/** Number 359: the Ohrvald yeshiva, a pale stone house with arched windows and a sign. */
function yeshiva(g, x, w, roof) {
  const fill = wallPattern(g, '#e6d7b4', {
    bw: 64,
    bh: 28,
    vary: 0.05,
    mortar: 'rgba(120,90,50,0.35)',
  });
  wallBlock(g, x, roof, w, BASE - roof, fill);
  cornice(g, x, roof, w, '#f1e6cc', 36);
  upperWindows(g, x, w, roof + 30, 3, 359, { arch: true });
  const cx = x + w / 2;
  rr(g, cx - 150, BASE - 420, 300, 70, 10);
  inkFill(g, [cx - 150, BASE - 420, 300, 70], '#1b2466', { line: 5 });
  label(g, 'ישיבה', cx + 62, BASE - 385, 40, PAL.gold, { line: 5 });
  label(g, 'Yeshiva', cx - 64, BASE - 385, 30, '#fff4d0', { line: 5 });
  stoop(g, cx, BASE + 6, 160, 3);
  door(g, cx - 80, BASE - 54 - 270, 160, 270, '#6e4320');
  label(g, '359', cx, BASE - 54 - 290, 34, PAL.gold, { line: 6 });
  for (const wx of [x + 40, x + w - 140]) {
    lintelSill(g, wx, BASE - 250, 100, 150);
    windowPane(g, wx, BASE - 250, 100, 150, { arch: true, lit: true, seed: wx });
  }
}

/** Number 337: four storeys of red brick, door at the pin, a blank pier at the ladder column. */
function house337(g, x, w) {
  const fill = wallPattern(g, '#a4492e', { seed: 337, bw: 40, bh: 15, vary: 0.09 });
  wallBlock(g, x, ROOF_337, w, BASE - ROOF_337, fill);
  const avoid = [LADDER_X - 48, LADDER_X + 48];
  upperWindows(g, x, w, ROOF_337 + 8, 3, 337, { avoid });
  // The pier: a smooth stone band the ladder leans on, from the pavement to the roof line.
  rr(g, LADDER_X - 40, ROOF_337 + 10, 80, BASE - ROOF_337 - 10, 4);
  inkFill(g, [LADDER_X - 40, ROOF_337, 80, BASE - ROOF_337], '#c9b08a', { line: 4, light: 0.4 });
  cornice(g, x, ROOF_337, w, '#e0d2b4');
  const [px] = PIN;
  // A lower stoop and door than its neighbours', so the windows above stay clear of it.
  stoop(g, px, BASE + 6, 110, 3);
  door(g, px - 55, BASE - 54 - 200, 110, 200, '#2a3f66');
  label(g, '337', px, BASE - 54 - 218, 28, PAL.gold, { line: 6 });
  for (const wx of [x + 40, x + w - 130]) {
    lintelSill(g, wx, BASE - 240, 90, 140);
    windowPane(g, wx, BASE - 240, 90, 140, { seed: wx, lit: true });
  }
}

function layout() {
  const rand = mulberry32(1119);
  const list = [];
  const fill = (from, to) => {
    let x = from;
    while (x < to - 10) {
      let w = 300 + Math.floor(rand() * 200);
      if (to - (x + w) < 300) w = to - x;
      const floors = 2 + Math.floor(rand() * 3);
      const kind = rand() < 0.35 ? 'shop' : rand() < 0.4 ? 'fire' : 'stoop';
      list.push({
        x,
        w,
        roof: BASE - 260 - floors * 195 - Math.floor(rand() * 3) * 12,
        kind,
        seed: list.length * 7 + 3,
        color: BRICKS[list.length % BRICKS.length],
        trim: ['#d9cdb4', '#c9b79a', '#e8dcc0'][list.length % 3],
      });
      x += w;
    }
  };
  fill(0, 2430);
  fill(2900, 3960);
  fill(4700, STRIP_W);
  return list;
}

export function drawQuillan() {
  const { c, g } = canvas(STRIP_W, STRIP_H);
  // Far skyline: pale towers and water tanks in the haze, opaque so the roofs read.
  const rand = mulberry32(337);
  for (let x = -40; x < STRIP_W; x += 90 + rand() * 160) {
    const w = 120 + rand() * 220;
    const top = 140 + rand() * 360;
    g.fillStyle = lin(g, 0, top, 0, BASE, [
      [0, '#b7c9de'],
      [1, '#d9e2ea'],
    ]);
    g.fillRect(x, top, w, BASE - top);
    g.fillStyle = 'rgba(255,255,255,0.25)';
    for (let wy = top + 20; wy < BASE - 200; wy += 34) {
      for (let wx = x + 12; wx < x + w - 16; wx += 26) g.fillRect(wx, wy, 10, 16);
    }
    if (rand() < 0.3) {
      g.fillStyle = '#a9b7c8';
      rr(g, x + w * 0.3, top - 60, 44, 50, 8);
      g.fill();
      g.fillRect(x + w * 0.3 + 4, top - 12, 4, 12);
      g.fillRect(x + w * 0.3 + 36, top - 12, 4, 12);
    }
  }
  ridge(g, STRIP_W, 700, 20, 3, 'rgba(214,224,236,0.6)', { bottom: BASE, wrap: false });
  for (const b of layout()) building(g, b);
  yeshiva(g, 2430, 470, 420);
  house337(g, 3960, 740);
  // Pavement: granite kerb band and paving slabs (mostly under the game's ground tiles).
  g.fillStyle = '#9a958c';
  g.fillRect(0, BASE, STRIP_W, STRIP_H - BASE);
  g.strokeStyle = 'rgba(60,50,40,0.5)';
  g.lineWidth = 3;
  for (let x = 0; x < STRIP_W; x += 96) {
    g.beginPath();
    g.moveTo(x, BASE);
    g.lineTo(x - 20, STRIP_H);
    g.stroke();
  }
  g.fillStyle = lin(g, 0, BASE, 0, BASE + 14, [
    [0, 'rgba(30,20,20,0.45)'],
    [1, 'rgba(30,20,20,0)'],
  ]);
  g.fillRect(0, BASE, STRIP_W, 14);
  g.fillStyle = PAL.ink;
  g.fillRect(0, BASE - 2, STRIP_W, 4);
  // Street furniture, kept clear of the two doors and the ladder pier.
  const clear = [2430, 2900, 3900, 4760];
  const free = (x) => !(x > clear[0] - 60 && x < clear[1] + 60) && !(x > clear[2] && x < clear[3]);
  for (let x = 260; x < STRIP_W; x += 560 + ((x * 7) % 180)) {
    if (free(x)) streetTree(g, x, BASE, 520 + ((x * 13) % 120), x);
  }
  for (let x = 540; x < STRIP_W; x += 880) if (free(x)) lampPost(g, x, BASE, 300);
  return c;
}
