// The sukkah's table things and ornaments as cut-outs about 512 px on the long side, at the
// aspects the rooftop lays them out by: the challah under its cover, the father's silver cup, a
// candlestick, a centrepiece of flowers, a decanter of wine, a crystal chandelier, a flower
// garland, a tall flower arrangement and a lit wall sconce. Drawn in the game's warm style: ink
// outlines, light from the upper left.
import { canvas, ellipse, glow, inkFill, lin, poly, rad, smoothPoly } from '../../lib/paint.mjs';
import { mulberry32, seedOf } from '../../lib/rng.mjs';
import { darken } from '../chars/paint.mjs';
import { ITEMS_META } from './meta.mjs';

const LONG = 512;
const GOLD = '#e2b54a';
const SILVER = '#c9ccd4';

/** Pixel size for an item: its long side LONG, the other side by its aspect. */
export function itemSize(name) {
  const a = ITEMS_META[name];
  return a >= 1 ? [LONG, Math.round(LONG / a)] : [Math.round(LONG * a), LONG];
}

function flower(g, x, y, r, color, rand) {
  const n = 5 + Math.floor(rand() * 3);
  for (let k = 0; k < n; k++) {
    const a = (k / n) * Math.PI * 2 + rand() * 0.3;
    ellipse(g, x + Math.cos(a) * r * 0.5, y + Math.sin(a) * r * 0.5, r * 0.55, r * 0.4, a);
    g.fillStyle = k % 2 ? color : darken(color, 0.1);
    g.fill();
    g.lineWidth = 1.5;
    g.strokeStyle = darken(color, 0.45);
    g.stroke();
  }
  ellipse(g, x, y, r * 0.28, r * 0.28);
  g.fillStyle = '#f2c94c';
  g.fill();
}

function leaf(g, x, y, len, a) {
  ellipse(g, x + (Math.cos(a) * len) / 2, y + (Math.sin(a) * len) / 2, len / 2, len / 5, a);
  inkFill(g, [x - len, y - len, len * 2, len * 2], '#4f8c34', { line: 2 });
}

const BLOOMS = ['#fbf7ee', '#f6a6c4', '#e2453f', '#f4cf62', '#c9a4ec', '#ffffff'];

function bouquet(g, cx, cy, rx, ry, rand, count) {
  for (let i = 0; i < count / 2; i++) {
    const a = rand() * Math.PI * 2;
    leaf(g, cx + Math.cos(a) * rx * 0.7, cy + Math.sin(a) * ry * 0.7, 30 + rand() * 20, a);
  }
  for (let i = 0; i < count; i++) {
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand());
    const col = BLOOMS[Math.floor(rand() * BLOOMS.length)];
    flower(g, cx + Math.cos(a) * rx * d, cy + Math.sin(a) * ry * d, 18 + rand() * 14, col, rand);
  }
}

function challah() {
  const [w, h] = itemSize('challah');
  const { c, g } = canvas(w, h);
  // Two loaves under an embroidered white cover on a silver tray.
  ellipse(g, w / 2, h - 40, w / 2 - 12, 30);
  inkFill(g, [0, h - 70, w, 60], SILVER, { line: 4 });
  smoothPoly(g, [
    [40, h - 40],
    [60, 70],
    [w / 2, 30],
    [w - 60, 70],
    [w - 40, h - 40],
    [w / 2, h - 20],
  ]);
  inkFill(g, [40, 30, w - 80, h - 60], '#f7f2e6', { line: 5, dark: 0.25 });
  // Gold embroidery: a border and a pomegranate in the middle.
  g.strokeStyle = GOLD;
  g.lineWidth = 6;
  g.beginPath();
  g.moveTo(60, h - 70);
  g.quadraticCurveTo(w / 2, h - 40, w - 60, h - 70);
  g.stroke();
  ellipse(g, w / 2, h / 2 - 6, 38, 34);
  g.fillStyle = '#b8323a';
  g.fill();
  g.lineWidth = 4;
  g.stroke();
  poly(g, [
    [w / 2 - 14, h / 2 - 40],
    [w / 2, h / 2 - 56],
    [w / 2 + 14, h / 2 - 40],
  ]);
  g.fillStyle = GOLD;
  g.fill();
  for (const s of [-1, 1]) leaf(g, w / 2 + s * 50, h / 2 - 4, 46, s > 0 ? -0.3 : Math.PI + 0.3);
  // The loaves' braided ends peeking out.
  for (const x of [44, w - 44]) {
    ellipse(g, x, h - 64, 34, 26);
    inkFill(g, [x - 34, h - 90, 68, 52], '#c9822e', { line: 3 });
  }
  return c;
}

function becher() {
  const [w, h] = itemSize('becher');
  const { c, g } = canvas(w, h);
  const cx = w / 2;
  // Cup on a stem and a round foot, with engraved bands.
  poly(g, [
    [cx - w * 0.42, 20],
    [cx + w * 0.42, 20],
    [cx + w * 0.3, h * 0.55],
    [cx + 24, h * 0.62],
    [cx + 16, h * 0.8],
    [cx + w * 0.3, h - 22],
    [cx - w * 0.3, h - 22],
    [cx - 16, h * 0.8],
    [cx - 24, h * 0.62],
    [cx - w * 0.3, h * 0.55],
  ]);
  inkFill(g, [0, 0, w, h], SILVER, { line: 5, light: 0.5, dark: 0.45 });
  ellipse(g, cx, 22, w * 0.42, 16);
  g.fillStyle = '#7a1a2a';
  g.fill();
  g.lineWidth = 4;
  g.strokeStyle = '#3a2205';
  g.stroke();
  g.strokeStyle = darken(SILVER, 0.35);
  g.lineWidth = 3;
  for (const y of [0.18, 0.3, 0.42]) {
    g.beginPath();
    g.moveTo(cx - w * 0.38 * (1 - y * 0.3), h * y);
    g.quadraticCurveTo(cx, h * y + 10, cx + w * 0.38 * (1 - y * 0.3), h * y);
    g.stroke();
  }
  return c;
}

function candleFlame(g, x, y, s) {
  glow(g, x, y - s, s * 4, 'rgba(255,200,110,0.55)');
  smoothPoly(g, [
    [x, y - s * 2.6],
    [x + s * 0.7, y - s * 0.6],
    [x, y],
    [x - s * 0.7, y - s * 0.6],
  ]);
  g.fillStyle = lin(g, x, y - s * 2.6, x, y, [
    [0, '#fff6c8'],
    [0.6, '#ffc93c'],
    [1, '#ff7a1a'],
  ]);
  g.fill();
}

function candles() {
  const [w, h] = itemSize('candles');
  const { c, g } = canvas(w, h);
  const cx = w / 2;
  // A silver candlestick with a white candle, lit.
  poly(g, [
    [cx - 40, h * 0.42],
    [cx + 40, h * 0.42],
    [cx + 14, h * 0.5],
    [cx + 12, h * 0.86],
    [cx + w * 0.42, h - 16],
    [cx - w * 0.42, h - 16],
    [cx - 12, h * 0.86],
    [cx - 14, h * 0.5],
  ]);
  inkFill(g, [0, h * 0.4, w, h * 0.6], SILVER, { line: 4, light: 0.5, dark: 0.45 });
  g.beginPath();
  g.rect(cx - 17, h * 0.16, 34, h * 0.26);
  inkFill(g, [cx - 17, h * 0.16, 34, h * 0.26], '#fbf7ee', { line: 4 });
  candleFlame(g, cx, h * 0.155, 16);
  return c;
}

function centerpiece() {
  const [w, h] = itemSize('centerpiece');
  const { c, g } = canvas(w, h);
  const rand = mulberry32(seedOf('centerpiece'));
  // A low gold bowl overflowing with flowers.
  poly(g, [
    [w * 0.22, h * 0.62],
    [w * 0.78, h * 0.62],
    [w * 0.66, h * 0.86],
    [w * 0.6, h - 14],
    [w * 0.4, h - 14],
    [w * 0.34, h * 0.86],
  ]);
  inkFill(g, [0, h * 0.6, w, h * 0.4], GOLD, { line: 4, light: 0.5 });
  bouquet(g, w / 2, h * 0.42, w * 0.4, h * 0.3, rand, 34);
  return c;
}

function decanter() {
  const [w, h] = itemSize('decanter');
  const { c, g } = canvas(w, h);
  const cx = w / 2;
  smoothPoly(g, [
    [cx - 18, 60],
    [cx - 20, h * 0.35],
    [cx - w * 0.44, h * 0.62],
    [cx - w * 0.4, h - 24],
    [cx + w * 0.4, h - 24],
    [cx + w * 0.44, h * 0.62],
    [cx + 20, h * 0.35],
    [cx + 18, 60],
  ]);
  g.fillStyle = 'rgba(210,230,240,0.55)';
  g.fill();
  g.lineWidth = 5;
  g.strokeStyle = '#3a2205';
  g.stroke();
  // The wine inside, up to the shoulder.
  g.save();
  g.clip();
  g.fillStyle = lin(g, 0, h * 0.45, 0, h, [
    [0, '#9a1c34'],
    [1, '#5a0c1c'],
  ]);
  g.fillRect(0, h * 0.5, w, h);
  g.fillStyle = 'rgba(255,255,255,0.45)';
  g.fillRect(cx - w * 0.3, h * 0.4, 10, h * 0.45);
  g.restore();
  // Stopper.
  ellipse(g, cx, 40, 26, 30);
  inkFill(g, [cx - 26, 10, 52, 60], 'rgba(220,236,246,0.9)', { line: 4 });
  return c;
}

function crystal(g, x, y, s) {
  poly(g, [
    [x, y - s],
    [x + s * 0.45, y],
    [x, y + s * 1.4],
    [x - s * 0.45, y],
  ]);
  g.fillStyle = 'rgba(235,245,255,0.9)';
  g.fill();
  g.lineWidth = 1.5;
  g.strokeStyle = 'rgba(120,140,170,0.9)';
  g.stroke();
  ellipse(g, x - s * 0.12, y - s * 0.2, s * 0.1, s * 0.25);
  g.fillStyle = '#ffffff';
  g.fill();
}

function chand() {
  const [w, h] = itemSize('chand');
  const { c, g } = canvas(w, h);
  const cx = w / 2;
  // The crown, arms with candle lights, and strings of drops, glowing warm.
  glow(g, cx, h * 0.55, w * 0.5, 'rgba(255,214,140,0.55)');
  g.strokeStyle = GOLD;
  g.lineWidth = 8;
  g.beginPath();
  g.moveTo(cx, 0);
  g.lineTo(cx, h * 0.3);
  g.stroke();
  for (const [rx, y] of [
    [w * 0.44, h * 0.55],
    [w * 0.28, h * 0.42],
  ]) {
    ellipse(g, cx, y, rx, rx * 0.22);
    g.lineWidth = 8;
    g.strokeStyle = darken(GOLD, 0.15);
    g.stroke();
    for (let k = 0; k < 7; k++) {
      const x = cx + rx * Math.cos((k / 6) * Math.PI);
      const yy = y + rx * 0.22 * Math.sin((k / 6) * Math.PI);
      g.fillStyle = '#fbf7ee';
      g.fillRect(x - 6, yy - 34, 12, 30);
      candleFlame(g, x, yy - 36, 8);
      for (let d = 0; d < 3; d++) crystal(g, x, yy + 22 + d * 28, 10 - d);
    }
  }
  // The bowl at the bottom with its drop.
  ellipse(g, cx, h * 0.7, w * 0.12, h * 0.08);
  inkFill(g, [cx - w * 0.12, h * 0.62, w * 0.24, h * 0.16], GOLD, { line: 4, light: 0.5 });
  for (let d = 0; d < 4; d++) crystal(g, cx, h * 0.8 + d * 26, 14 - d * 2);
  return c;
}

function garland() {
  const [w, h] = itemSize('garland');
  const { c, g } = canvas(w, h);
  const rand = mulberry32(seedOf('garland'));
  // A swag of greenery and flowers, hanging between two ribbon bows.
  const sag = (x) => 40 + Math.sin((x / w) * Math.PI) * (h - 120);
  for (let x = 30; x < w - 30; x += 14) leaf(g, x, sag(x) + (rand() - 0.5) * 30, 34, rand() * 6.28);
  for (let x = 50; x < w - 50; x += 38) {
    const col = BLOOMS[Math.floor(rand() * BLOOMS.length)];
    flower(g, x, sag(x) + (rand() - 0.5) * 20, 20 + rand() * 8, col, rand);
  }
  for (const x of [34, w - 34]) {
    for (const s of [-1, 1]) {
      poly(g, [
        [x, 40],
        [x + s * 34, 16],
        [x + s * 34, 64],
      ]);
      inkFill(g, [x - 34, 16, 68, 48], '#e9b23c', { line: 3 });
    }
  }
  return c;
}

function arr() {
  const [w, h] = itemSize('arr');
  const { c, g } = canvas(w, h);
  const rand = mulberry32(seedOf('arr'));
  // A tall gold urn on a stand with a high, loose bouquet.
  poly(g, [
    [w * 0.3, h * 0.56],
    [w * 0.7, h * 0.56],
    [w * 0.6, h * 0.72],
    [w * 0.56, h * 0.9],
    [w * 0.66, h - 10],
    [w * 0.34, h - 10],
    [w * 0.44, h * 0.9],
    [w * 0.4, h * 0.72],
  ]);
  inkFill(g, [0, h * 0.55, w, h * 0.45], GOLD, { line: 4, light: 0.5 });
  for (let i = 0; i < 10; i++) {
    const x0 = w / 2;
    const x1 = w * (0.15 + rand() * 0.7);
    g.strokeStyle = '#3f7a2a';
    g.lineWidth = 4;
    g.beginPath();
    g.moveTo(x0, h * 0.56);
    g.quadraticCurveTo(x0, h * 0.3, x1, h * (0.08 + rand() * 0.3));
    g.stroke();
  }
  bouquet(g, w / 2, h * 0.3, w * 0.42, h * 0.26, rand, 40);
  return c;
}

function sconce() {
  const [w, h] = itemSize('sconce');
  const { c, g } = canvas(w, h);
  const cx = w / 2;
  glow(g, cx, h * 0.35, w * 0.5, 'rgba(255,210,130,0.6)');
  // The wall plate, two curving arms and two shaded lights.
  ellipse(g, cx, h * 0.6, 30, 70);
  inkFill(g, [cx - 30, h * 0.6 - 70, 60, 140], GOLD, { line: 4, light: 0.5 });
  for (const s of [-1, 1]) {
    g.strokeStyle = darken(GOLD, 0.2);
    g.lineWidth = 10;
    g.beginPath();
    g.moveTo(cx, h * 0.7);
    g.quadraticCurveTo(cx + s * w * 0.3, h * 0.85, cx + s * w * 0.32, h * 0.52);
    g.stroke();
    const x = cx + s * w * 0.32;
    poly(g, [
      [x - 40, h * 0.5],
      [x + 40, h * 0.5],
      [x + 28, h * 0.2],
      [x - 28, h * 0.2],
    ]);
    g.fillStyle = rad(g, x, h * 0.4, 5, 60, [
      [0, '#fff6dc'],
      [1, '#f2c67a'],
    ]);
    g.fill();
    g.lineWidth = 4;
    g.strokeStyle = '#8a6622';
    g.stroke();
  }
  return c;
}

export const ITEMS = {
  challah,
  becher,
  candles,
  centerpiece,
  decanter,
  chand,
  garland,
  arr,
  sconce,
};
