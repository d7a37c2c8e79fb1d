// The toy store's stock: small outlined toys that stand on a shelf, each drawn with its base
// on y and about s pixels tall, lit from the upper left like everything else.
import { ellipse, inkFill, label, poly, rr } from '../../lib/paint.mjs';

const LINE = 3;

function teddy(g, x, y, s) {
  const col = '#c8874a';
  const r = s * 0.26;
  for (const dx of [-1, 1]) {
    ellipse(g, x + dx * r * 0.8, y - r * 0.5, r * 0.55, r * 0.45);
    inkFill(g, [x - r * 2, y - r, r * 4, r], col, { line: LINE });
  }
  ellipse(g, x, y - r * 1.2, r, r * 1.05);
  inkFill(g, [x - r, y - r * 2.3, r * 2, r * 2.2], col, { line: LINE });
  for (const dx of [-1, 1]) {
    ellipse(g, x + dx * r * 0.62, y - s + r * 0.35, r * 0.32, r * 0.32);
    inkFill(g, [x - r, y - s, r * 2, r], col, { line: LINE });
  }
  ellipse(g, x, y - s + r * 0.95, r * 0.78, r * 0.7);
  inkFill(g, [x - r, y - s, r * 2, r * 2], col, { line: LINE });
  ellipse(g, x + r * 0.05, y - s + r * 1.15, r * 0.32, r * 0.24);
  g.fillStyle = '#f3d6a8';
  g.fill();
  g.fillStyle = '#2a1a10';
  for (const dx of [-0.3, 0.3]) {
    ellipse(g, x + dx * r, y - s + r * 0.82, r * 0.08, r * 0.1);
    g.fill();
  }
  ellipse(g, x + r * 0.05, y - s + r * 1.07, r * 0.1, r * 0.07);
  g.fill();
  // A bow at the neck.
  g.fillStyle = '#e0405a';
  for (const dx of [-1, 1]) {
    poly(g, [
      [x, y - r * 2.15],
      [x + dx * r * 0.4, y - r * 2.35],
      [x + dx * r * 0.4, y - r * 1.95],
    ]);
    g.fill();
  }
}

function ball(g, x, y, s, col = '#e8453c') {
  const cols = [col, '#ffd24a', '#fbf3e0'];
  const r = s / 2;
  ellipse(g, x, y - r, r, r);
  inkFill(g, [x - r, y - s, s, s], cols[0], { line: LINE });
  g.save();
  ellipse(g, x, y - r, r, r);
  g.clip();
  g.fillStyle = cols[1];
  ellipse(g, x, y - r, r * 0.35, r * 1.1);
  g.fill();
  g.fillStyle = cols[2];
  g.fillRect(x - r, y - r * 1.12, s, r * 0.24);
  g.restore();
  ellipse(g, x - r * 0.35, y - r * 1.4, r * 0.2, r * 0.13, -0.6);
  g.fillStyle = 'rgba(255,255,255,0.6)';
  g.fill();
}

/** A wooden letter block with an aleph-bet letter on its face. */
function block(g, x, y, s, col, letter) {
  rr(g, x - s / 2, y - s, s, s, s * 0.12);
  inkFill(g, [x - s / 2, y - s, s, s], col, { line: LINE });
  rr(g, x - s * 0.36, y - s * 0.86, s * 0.72, s * 0.72, s * 0.08);
  g.fillStyle = 'rgba(255,250,235,0.85)';
  g.fill();
  label(g, letter, x, y - s * 0.5, s * 0.52, col, {});
}

function dreidel(g, x, y, s, col = '#3a7be0') {
  const w = s * 0.56;
  poly(g, [
    [x - w / 2, y - s * 0.7],
    [x + w / 2, y - s * 0.7],
    [x + w / 2, y - s * 0.34],
    [x, y],
    [x - w / 2, y - s * 0.34],
  ]);
  inkFill(g, [x - w / 2, y - s * 0.7, w, s * 0.7], col, { line: LINE });
  rr(g, x - s * 0.06, y - s, s * 0.12, s * 0.32, s * 0.05);
  inkFill(g, [x - s * 0.06, y - s, s * 0.12, s * 0.32], col, { line: LINE });
  label(g, 'נ', x, y - s * 0.5, s * 0.32, '#ffe08a', {});
}

function drum(g, x, y, s, col = '#e0405a') {
  const w = s * 1.1;
  const e = s * 0.16;
  g.beginPath();
  g.moveTo(x - w / 2, y - s + e);
  g.lineTo(x - w / 2, y - e);
  g.ellipse(x, y - e, w / 2, e, 0, Math.PI, 0, true);
  g.lineTo(x + w / 2, y - s + e);
  g.closePath();
  inkFill(g, [x - w / 2, y - s, w, s], col, { line: LINE });
  g.strokeStyle = '#ffe08a';
  g.lineWidth = 3;
  g.beginPath();
  for (let i = 0; i <= 6; i++) {
    const px = x - w / 2 + (i / 6) * w;
    g.lineTo(px, i % 2 ? y - e * 1.5 : y - s + e * 1.6);
  }
  g.stroke();
  ellipse(g, x, y - s + e, w / 2, e);
  inkFill(g, [x - w / 2, y - s, w, e * 2], '#fbf3e0', { line: LINE });
}

function duck(g, x, y, s) {
  ellipse(g, x, y - s * 0.3, s * 0.55, s * 0.3);
  inkFill(g, [x - s * 0.55, y - s * 0.6, s * 1.1, s * 0.6], '#ffd23a', { line: LINE });
  ellipse(g, x + s * 0.22, y - s * 0.72, s * 0.26, s * 0.26);
  inkFill(g, [x, y - s, s * 0.5, s * 0.5], '#ffd23a', { line: LINE });
  poly(g, [
    [x + s * 0.44, y - s * 0.74],
    [x + s * 0.68, y - s * 0.68],
    [x + s * 0.44, y - s * 0.6],
  ]);
  inkFill(g, [x + s * 0.44, y - s * 0.74, s * 0.24, s * 0.14], '#ff8a2a', { line: 2 });
  ellipse(g, x + s * 0.28, y - s * 0.78, s * 0.04, s * 0.05);
  g.fillStyle = '#2a1a10';
  g.fill();
}

function car(g, x, y, s, col = '#3aa06a') {
  const w = s * 1.6;
  rr(g, x - w / 2, y - s * 0.62, w, s * 0.38, s * 0.12);
  inkFill(g, [x - w / 2, y - s * 0.62, w, s * 0.38], col, { line: LINE });
  rr(g, x - w * 0.28, y - s * 0.95, w * 0.5, s * 0.36, s * 0.12);
  inkFill(g, [x - w * 0.28, y - s * 0.95, w * 0.5, s * 0.36], col, { line: LINE });
  rr(g, x - w * 0.2, y - s * 0.88, w * 0.34, s * 0.22, s * 0.06);
  g.fillStyle = '#cfeaff';
  g.fill();
  for (const dx of [-0.3, 0.3]) {
    ellipse(g, x + dx * w, y - s * 0.18, s * 0.18, s * 0.18);
    inkFill(g, [x + dx * w - s * 0.18, y - s * 0.36, s * 0.36, s * 0.36], '#3a3440', {
      line: LINE,
    });
  }
}

/** A gift box with a ribbon. */
function box(g, x, y, s, col = '#7a5ad0', ribbon = '#ffd24a') {
  rr(g, x - s * 0.5, y - s * 0.8, s, s * 0.8, 4);
  inkFill(g, [x - s * 0.5, y - s * 0.8, s, s * 0.8], col, { line: LINE });
  g.fillStyle = ribbon;
  g.fillRect(x - s * 0.07, y - s * 0.8, s * 0.14, s * 0.8);
  for (const dx of [-1, 1]) {
    ellipse(g, x + dx * s * 0.14, y - s * 0.86, s * 0.14, s * 0.09, dx * 0.5);
    inkFill(g, [x - s * 0.3, y - s, s * 0.6, s * 0.2], ribbon, { line: 2 });
  }
}

const KINDS = [teddy, ball, block, dreidel, drum, duck, car, box];
const COLS = ['#e8453c', '#3a8be0', '#3aa06a', '#f0a020', '#8a5ad0', '#e0609a'];
const LETTERS = ['א', 'ב', 'ג', 'ד', 'ה', 'ש'];

/** A row of toys across [x0, x1] standing on y, picked by the seeded `rand`. */
export function toyRow(g, x0, x1, y, s, rand) {
  let x = x0 + s * 0.5;
  let i = Math.floor(rand() * KINDS.length);
  while (x < x1 - s * 0.5) {
    // Any toy but the one just placed.
    i = (i + 1 + Math.floor(rand() * (KINDS.length - 1))) % KINDS.length;
    const kind = KINDS[i];
    const col = COLS[Math.floor(rand() * COLS.length)];
    const k = s * (0.75 + rand() * 0.3);
    if (kind === block) {
      // Letter blocks come stacked, two below and one on top.
      block(g, x - k * 0.27, y, k * 0.52, col, LETTERS[Math.floor(rand() * 6)]);
      block(g, x + k * 0.27, y, k * 0.52, COLS[(i + 2) % 6], LETTERS[Math.floor(rand() * 6)]);
      block(g, x, y - k * 0.52, k * 0.5, COLS[(i + 4) % 6], LETTERS[Math.floor(rand() * 6)]);
    } else kind(g, x, y, kind === car ? k * 0.6 : k, col);
    x += s * (kind === car ? 1.35 : 1.05) + rand() * s * 0.2;
  }
}
