// The shop rooms: the toy store (cream and pink, toys on every shelf) and the purple paint shop
// (cans, swatches and drips). Shelves and stock fill the top and the two edges; the middle of
// the wall stays plain for the scene.
import { rr, poly, ellipse, inkFill } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import { room, wallBase, pair, vignette, rail, skirting, finish, SOFT_INK, halo } from './kit.mjs';
import { toyRow } from './toys.mjs';

/** A wooden shelf board from x0 to x1 with its top at y and brackets beneath. */
function shelf(g, x0, x1, y, col = '#c98f5a') {
  g.fillStyle = 'rgba(60,30,20,0.18)';
  g.fillRect(x0 + 6, y + 18, x1 - x0, 16);
  rr(g, x0, y, x1 - x0, 18, 4);
  inkFill(g, [x0, y, x1 - x0, 18], col, { line: 3, ink: SOFT_INK });
  for (const bx of [x0 + 40, (x0 + x1) / 2, x1 - 40]) {
    poly(g, [
      [bx - 6, y + 18],
      [bx + 6, y + 18],
      [bx + 6, y + 50],
    ]);
    inkFill(g, [bx - 6, y + 18, 12, 32], col, { line: 2.5, ink: SOFT_INK });
  }
}

/** A tall open shelving case centred on cx, with rows of toys, from y0 to the floor. */
function toyCase(R, cx, hw, y0, seed) {
  const { g, F } = R;
  const rand = mulberry32(seed);
  rr(g, cx - hw, y0, hw * 2, F - y0 + 10, 8);
  inkFill(g, [cx - hw, y0, hw * 2, F - y0], '#9fd3c0', { line: 4, ink: SOFT_INK });
  g.fillStyle = 'rgba(60,90,80,0.25)';
  g.fillRect(cx - hw + 16, y0 + 16, hw * 2 - 32, F - y0 - 16);
  const rows = 5;
  const step = (F - y0 - 30) / rows;
  for (let i = 1; i <= rows; i++) {
    const y = y0 + 16 + i * step;
    toyRow(g, cx - hw + 22, cx + hw - 22, y - 6, step * 0.62, rand);
    rr(g, cx - hw + 10, y - 6, hw * 2 - 20, 14, 3);
    inkFill(g, [cx - hw, y - 6, hw * 2, 14], '#7fbfa8', { line: 2.5, ink: SOFT_INK });
  }
  // The case's crown: a scalloped pelmet in the store's pink.
  g.beginPath();
  g.moveTo(cx - hw - 10, y0 - 20);
  g.lineTo(cx + hw + 10, y0 - 20);
  g.lineTo(cx + hw + 10, y0 + 14);
  const n = 6;
  for (let i = n; i > 0; i--) {
    const xa = cx - hw - 10 + (i / n) * (hw * 2 + 20);
    const xb = cx - hw - 10 + ((i - 1) / n) * (hw * 2 + 20);
    g.quadraticCurveTo((xa + xb) / 2, y0 + 44, xb, y0 + 14);
  }
  g.closePath();
  inkFill(g, [cx - hw, y0 - 20, hw * 2, 60], '#f28ab0', { line: 3.5, ink: SOFT_INK });
}

/** A garland of little pennants on a sagging string from x0 to x1. */
function bunting(g, x0, x1, y, sag, cols) {
  const n = Math.round((x1 - x0) / 52);
  const at = (t) => [x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)];
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 2.5;
  g.beginPath();
  for (let i = 0; i <= 30; i++) g.lineTo(...at(i / 30));
  g.stroke();
  for (let i = 0; i < n; i++) {
    const [ax, ay] = at((i + 0.1) / n);
    const [bx, by] = at((i + 0.9) / n);
    poly(g, [
      [ax, ay],
      [bx, by],
      [(ax + bx) / 2, (ay + by) / 2 + 44],
    ]);
    inkFill(g, [ax, ay, bx - ax, 44], cols[i % cols.length], { line: 2.5, ink: SOFT_INK });
  }
}

export function drawToystore(W) {
  const R = room(W);
  const { g, F } = R;
  // Candy-striped wallpaper, 32 stripes across so it wraps.
  const period = W / 32;
  wallBase(
    R,
    [
      [0, '#fff4e0'],
      [0.86, '#ffe2f0'],
      [1, '#ffe2f0'],
    ],
    { seed: 1101, tex: 8, fine: (x) => (x % period < period / 2 ? 5 : -3) },
  );
  halo(g, W / 2, 120, W * 0.55, '255,250,225', 0.55);
  // Wainscot of pastel panels under a rail.
  const wy = Math.round(R.H * 0.7);
  g.fillStyle = '#c8eadc';
  g.fillRect(0, wy, W, F - wy);
  const pw = W / 12;
  for (let i = 0; i < 12; i++) {
    rr(g, i * pw + 14, wy + 26, pw - 28, F - wy - 60, 8);
    g.fillStyle = 'rgba(255,255,255,0.3)';
    g.fill();
    g.strokeStyle = 'rgba(70,120,100,0.35)';
    g.lineWidth = 3;
    g.stroke();
  }
  rail(R, wy - 6, 18, '#f5a8c4');
  skirting(R, 26, '#e88aae');
  // Ceiling cornice and the garlands under it.
  rail(R, 0, 34, '#f5a8c4', { shadow: 0.2 });
  const flags = ['#e8453c', '#ffd24a', '#3a8be0', '#3aa06a', '#f28ab0', '#8a5ad0'];
  bunting(g, 0, W / 2, 40, 70, flags);
  bunting(g, W / 2, W, 40, 70, flags);
  // Two long shelves of toys across the top.
  const rand = mulberry32(1102);
  for (const [y, s, inset] of [
    [226, 86, 0.19],
    [366, 96, 0.23],
  ]) {
    toyRow(g, W * inset + 20, W * (1 - inset) - 20, y, s, rand);
    shelf(g, W * inset, W * (1 - inset), y);
  }
  // Tall toy cases at the edges, one piece across the seam.
  pair(R, 0, (x) => toyCase(R, x, W * 0.085, 150, 1103));
  vignette(R, 0.22, '120,60,80');
  return finish(R, 1104);
}

/** A paint tin standing on y: silver body, a label in its colour, a drip over the rim. */
function tin(g, x, y, w, h, col) {
  const e = w * 0.18;
  g.beginPath();
  g.moveTo(x - w / 2, y - h + e);
  g.lineTo(x - w / 2, y - e);
  g.ellipse(x, y - e, w / 2, e, 0, Math.PI, 0, true);
  g.lineTo(x + w / 2, y - h + e);
  g.closePath();
  inkFill(g, [x - w / 2, y - h, w, h], '#c9ccd6', { line: 3, ink: SOFT_INK });
  g.save();
  g.clip();
  g.fillStyle = col;
  g.fillRect(x - w / 2, y - h * 0.72, w, h * 0.5);
  g.fillStyle = 'rgba(255,255,255,0.7)';
  g.fillRect(x - w * 0.3, y - h * 0.56, w * 0.6, h * 0.14);
  g.restore();
  ellipse(g, x, y - h + e, w / 2, e);
  inkFill(g, [x - w / 2, y - h, w, e * 2], '#dfe2ea', { line: 3, ink: SOFT_INK });
  // The drip runs down over the rim from the lid.
  g.beginPath();
  g.moveTo(x + w * 0.05, y - h + e * 1.6);
  g.lineTo(x + w * 0.05, y - h + e * 1.6 + h * 0.3);
  g.arc(x + w * 0.12, y - h + e * 1.6 + h * 0.3, w * 0.07, Math.PI, 0, true);
  g.lineTo(x + w * 0.19, y - h + e * 1.8);
  g.closePath();
  g.fillStyle = col;
  g.fill();
}

const PAINTS = [
  '#e8453c',
  '#ff9a2a',
  '#ffd24a',
  '#5cc05a',
  '#2aa8c8',
  '#3a6ae0',
  '#8a5ad0',
  '#f07ab8',
];

function tinRow(g, x0, x1, y, h, rand) {
  const w = h * 0.82;
  for (let x = x0 + w / 2; x < x1 - w / 2; x += w * 1.12) {
    tin(g, x, y, w, h * (0.85 + rand() * 0.15), PAINTS[Math.floor(rand() * PAINTS.length)]);
  }
}

/** Paint poured along the top edge, running down in drips (periodic across the width). */
function pouredTop(R, y, seed) {
  const { g, W } = R;
  const n = 16;
  const w = W / n;
  // Bands start half a band in and the last repeats the first, so the edges meet mid-band.
  for (let i = 0; i <= n; i++) {
    const rand = mulberry32(seed + (i % n));
    const col = PAINTS[i % PAINTS.length];
    const x = (i - 0.5) * w;
    g.beginPath();
    g.moveTo(x - 2, 0);
    g.lineTo(x + w + 2, 0);
    g.lineTo(x + w + 2, y);
    for (let k = 3; k > 0; k--) {
      const dx = x + (k / 3.2) * w;
      const len = 20 + rand() * 70;
      g.quadraticCurveTo(dx + 10, y, dx + 8, y + len);
      g.arc(dx, y + len, 8, 0, Math.PI);
      g.quadraticCurveTo(dx - 10, y, dx - w / 3.2 + 16, y);
    }
    g.lineTo(x - 2, y);
    g.closePath();
    inkFill(g, [x, 0, w, y + 80], col, { line: 3, ink: SOFT_INK, light: 0.4 });
  }
}

/** A strip of one hue in five shades, as paint shops show their colours. */
function swatchStrip(g, x, y, w, h, col) {
  rr(g, x, y, w, h, 6);
  inkFill(g, [x, y, w, h], '#fbf7f2', { line: 2.5, ink: SOFT_INK });
  for (let i = 0; i < 5; i++) {
    g.fillStyle = col;
    g.globalAlpha = 0.3 + i * 0.175;
    g.fillRect(x + 6, y + 6 + (i * (h - 12)) / 5, w - 12, (h - 12) / 5 - 3);
  }
  g.globalAlpha = 1;
}

function tinCase(R, cx, hw, y0, seed) {
  const { g, F } = R;
  const rand = mulberry32(seed);
  rr(g, cx - hw, y0, hw * 2, F - y0 + 10, 6);
  inkFill(g, [cx - hw, y0, hw * 2, F - y0], '#6a4a8a', { line: 4, ink: SOFT_INK });
  g.fillStyle = 'rgba(30,10,50,0.35)';
  g.fillRect(cx - hw + 14, y0 + 14, hw * 2 - 28, F - y0 - 14);
  const rows = 5;
  const step = (F - y0 - 30) / rows;
  for (let i = 1; i <= rows; i++) {
    const y = y0 + 14 + i * step;
    tinRow(g, cx - hw + 18, cx + hw - 18, y - 6, step * 0.6, rand);
    rr(g, cx - hw + 8, y - 6, hw * 2 - 16, 12, 3);
    inkFill(g, [cx - hw, y - 6, hw * 2, 12], '#8a6aaa', { line: 2.5, ink: SOFT_INK });
  }
}

export function drawPaint(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#4a2a6a'],
      [0.3, '#6e4696'],
      [0.86, '#b98ae0'],
      [1, '#b98ae0'],
    ],
    { seed: 1201, tex: 12 },
  );
  halo(g, W / 2, R.H * 0.55, W * 0.5, '240,220,255', 0.25);
  pouredTop(R, 70, 1202);
  // The colour wall: strips of swatches, and a shelf of tins beneath.
  const rand = mulberry32(1203);
  const n = 14;
  const x0 = W * 0.2;
  const sw = (W * 0.6) / n;
  for (let i = 0; i < n; i++) {
    swatchStrip(g, x0 + i * sw + 6, 160 + (i % 2) * 14, sw - 12, 130, PAINTS[i % PAINTS.length]);
  }
  tinRow(g, W * 0.22, W * 0.78, 392, 74, rand);
  shelf(g, W * 0.2, W * 0.8, 392, '#8a6aaa');
  // Deep purple wainscot spattered with paint.
  const wy = Math.round(R.H * 0.74);
  g.fillStyle = '#5a3a7e';
  g.fillRect(0, wy, W, F - wy);
  const drops = mulberry32(1204);
  for (let i = 0; i < 70; i++) {
    const x = drops() * W;
    const y = wy + 20 + drops() * (F - wy - 40);
    ellipse(g, x, y, 2 + drops() * 5, 2 + drops() * 4);
    g.fillStyle = PAINTS[Math.floor(drops() * PAINTS.length)];
    g.globalAlpha = 0.7;
    g.fill();
    g.globalAlpha = 1;
  }
  rail(R, wy - 6, 16, '#8a6aaa');
  skirting(R, 24, '#3e2458');
  pair(R, 0, (x) => tinCase(R, x, W * 0.09, 150, 1205));
  vignette(R, 0.3, '30,10,40');
  return finish(R, 1206);
}
