// Building parts for the painted streets: wall patterns, windows, doors, cornices, awnings,
// stoops, street trees and lamps. Sizes in picture pixels; light from the upper left.
import { createCanvas } from '@napi-rs/canvas';
import { lin, rad, rr, ellipse, poly, inkFill, label, PAL } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

const INK = PAL.ink;

/** A repeating brick (or block) pattern in one colour family. */
export function wallPattern(
  g,
  base,
  { bw = 44, bh = 16, mortar = 'rgba(70,40,30,0.55)', vary = 0.1, seed = 1, stucco = false },
) {
  const c = createCanvas(bw * 4, bh * 8);
  const p = c.getContext('2d');
  p.fillStyle = base;
  p.fillRect(0, 0, c.width, c.height);
  const rand = mulberry32(seed);
  if (stucco) {
    for (let i = 0; i < 300; i++) {
      p.fillStyle = rand() < 0.5 ? 'rgba(255,255,255,0.06)' : 'rgba(120,80,40,0.05)';
      ellipse(p, rand() * c.width, rand() * c.height, 3 + rand() * 8, 2 + rand() * 5);
      p.fill();
    }
    return g.createPattern(c, 'repeat');
  }
  for (let j = 0; j < 8; j++) {
    for (let i = -1; i < 5; i++) {
      const x = i * bw + (j % 2 ? bw / 2 : 0);
      const k = (rand() - 0.5) * vary * 2;
      p.fillStyle = k > 0 ? `rgba(255,230,200,${k})` : `rgba(40,10,0,${-k})`;
      p.fillRect(x, j * bh, bw, bh);
    }
  }
  p.strokeStyle = mortar;
  p.lineWidth = 2;
  for (let j = 0; j <= 8; j++) {
    p.beginPath();
    p.moveTo(0, j * bh);
    p.lineTo(c.width, j * bh);
    p.stroke();
    for (let i = -1; i < 5; i++) {
      const x = i * bw + (j % 2 ? bw / 2 : 0);
      p.beginPath();
      p.moveTo(x, j * bh);
      p.lineTo(x, j * bh + bh);
      p.stroke();
    }
  }
  return g.createPattern(c, 'repeat');
}

/** The wall of a building: the pattern, an ink outline, and the shared light over it. */
export function wallBlock(g, x, y, w, h, fill, line = 5) {
  g.beginPath();
  g.rect(x, y, w, h);
  g.fillStyle = fill;
  g.fill();
  g.fillStyle = lin(g, x, y, x + w, y + h, [
    [0, 'rgba(255,240,210,0.16)'],
    [0.5, 'rgba(255,240,210,0)'],
    [1, 'rgba(30,20,60,0.2)'],
  ]);
  g.fill();
  g.lineWidth = line;
  g.strokeStyle = INK;
  g.stroke();
}

/** Glass that reflects the sky, optionally lit warm from inside, with curtains. */
export function windowPane(
  g,
  x,
  y,
  w,
  h,
  { lit = false, seed = 0, arch = false, frame = '#f1ead8', mullions = true, line = 4 },
) {
  const rand = mulberry32(seed);
  const path = () => {
    g.beginPath();
    if (arch) {
      g.moveTo(x, y + h);
      g.lineTo(x, y + w / 2);
      g.arc(x + w / 2, y + w / 2, w / 2, Math.PI, 0);
      g.lineTo(x + w, y + h);
      g.closePath();
    } else g.rect(x, y, w, h);
  };
  // Frame.
  g.save();
  g.translate(-6, -6);
  g.scale(1, 1);
  g.restore();
  path();
  g.fillStyle = frame;
  g.fill();
  g.lineWidth = line;
  g.strokeStyle = INK;
  g.stroke();
  const ix = x + 7;
  const iy = y + 7;
  const iw = w - 14;
  const ih = h - 14;
  g.save();
  g.beginPath();
  if (arch) {
    g.moveTo(ix, iy + ih);
    g.lineTo(ix, iy + iw / 2);
    g.arc(ix + iw / 2, iy + iw / 2, iw / 2, Math.PI, 0);
    g.lineTo(ix + iw, iy + ih);
    g.closePath();
  } else g.rect(ix, iy, iw, ih);
  g.fillStyle = lit
    ? lin(g, 0, iy, 0, iy + ih, [
        [0, '#ffe6a0'],
        [1, '#f0a850'],
      ])
    : lin(g, ix, iy, ix + iw, iy + ih, [
        [0, '#cfe4f6'],
        [0.45, '#6f94bf'],
        [1, '#34476e'],
      ]);
  g.fill();
  g.clip();
  if (!lit) {
    g.fillStyle = 'rgba(255,255,255,0.35)';
    poly(g, [
      [ix + iw * 0.1, iy + ih],
      [ix + iw * 0.55, iy],
      [ix + iw * 0.75, iy],
      [ix + iw * 0.3, iy + ih],
    ]);
    g.fill();
  }
  if (rand() < 0.6) {
    const cc = ['#f6e7c8', '#e9b8b0', '#c9dcc0', '#f3d9a0'][Math.floor(rand() * 4)];
    g.fillStyle = cc;
    g.beginPath();
    g.moveTo(ix, iy);
    g.quadraticCurveTo(ix + iw * 0.28, iy + ih * 0.4, ix + iw * 0.08, iy + ih);
    g.lineTo(ix, iy + ih);
    g.closePath();
    g.moveTo(ix + iw, iy);
    g.quadraticCurveTo(ix + iw * 0.72, iy + ih * 0.4, ix + iw * 0.92, iy + ih);
    g.lineTo(ix + iw, iy + ih);
    g.closePath();
    g.fill();
  }
  g.restore();
  if (mullions) {
    g.strokeStyle = frame;
    g.lineWidth = 5;
    g.beginPath();
    g.moveTo(x + w / 2, iy + (arch ? iw * 0.3 : 0));
    g.lineTo(x + w / 2, iy + ih);
    g.moveTo(ix, iy + ih * 0.55);
    g.lineTo(ix + iw, iy + ih * 0.55);
    g.stroke();
  }
}

/** Stone lintel over and sill under a window. */
export function lintelSill(g, x, y, w, h, color = '#e8dcc0') {
  for (const [yy, hh, over] of [
    [y - 16, 14, 8],
    [y + h, 10, 10],
  ]) {
    rr(g, x - over, yy, w + over * 2, hh, 2);
    inkFill(g, [x - over, yy, w + over * 2, hh], color, { line: 3.5, light: 0.5 });
  }
}

export function door(g, x, y, w, h, color, { arch = true, glass = true, line = 5 } = {}) {
  g.beginPath();
  if (arch) {
    g.moveTo(x, y + h);
    g.lineTo(x, y + w / 2);
    g.arc(x + w / 2, y + w / 2, w / 2, Math.PI, 0);
    g.lineTo(x + w, y + h);
    g.closePath();
  } else g.rect(x, y, w, h);
  inkFill(g, [x, y, w, h], color, { line, light: 0.35, dark: 0.45 });
  const pw = w / 2 - 12;
  for (const px of [x + 8, x + w / 2 + 4]) {
    rr(g, px, y + h * 0.55, pw, h * 0.36, 4);
    g.strokeStyle = 'rgba(20,10,0,0.45)';
    g.lineWidth = 3;
    g.stroke();
    if (glass) {
      rr(g, px, y + (arch ? w * 0.45 : h * 0.1), pw, h * 0.34, 4);
      g.fillStyle = '#e6c77a';
      g.fill();
      g.stroke();
    }
  }
  ellipse(g, x + w / 2 - 10, y + h * 0.56, 5, 5);
  g.fillStyle = PAL.gold;
  g.fill();
  g.lineWidth = 2;
  g.strokeStyle = INK;
  g.stroke();
}

/** Stoop: a few steps up to a door, with iron railings. */
export function stoop(g, cx, ground, w, steps, stepH = 18) {
  for (let i = 0; i < steps; i++) {
    const sw = w + (steps - i) * 16;
    const y = ground - (i + 1) * stepH;
    rr(g, cx - sw / 2, y, sw, stepH, 2);
    inkFill(g, [cx - sw / 2, y, sw, stepH], '#b9a78c', { line: 3.5, light: 0.4 });
  }
  g.strokeStyle = INK;
  g.lineWidth = 5;
  for (const s of [-1, 1]) {
    const x0 = cx + s * (w / 2 + steps * 8 + 6);
    g.beginPath();
    g.moveTo(x0, ground - 70);
    g.lineTo(cx + s * (w / 2 + 4), ground - steps * stepH - 70);
    g.stroke();
    for (let k = 0; k <= steps; k++) {
      const t = k / steps;
      const px = x0 + (cx + s * (w / 2 + 4) - x0) * t;
      const py = ground - t * steps * stepH;
      g.beginPath();
      g.moveTo(px, py);
      g.lineTo(px, py - 70);
      g.stroke();
    }
  }
}

/** A projecting cornice along a roof line y, with brackets. */
export function cornice(g, x, y, w, color = '#d9cdb4', depth = 30) {
  rr(g, x - 14, y, w + 28, depth * 0.55, 3);
  inkFill(g, [x - 14, y, w + 28, depth * 0.55], color, { line: 5, light: 0.5 });
  rr(g, x - 6, y + depth * 0.55, w + 12, depth * 0.45, 2);
  inkFill(g, [x - 6, y + depth * 0.55, w + 12, depth * 0.45], color, { line: 4, dark: 0.5 });
  for (let bx = x + 10; bx < x + w - 10; bx += 44) {
    rr(g, bx, y + depth, 14, 22, 4);
    inkFill(g, [bx, y + depth, 14, 22], color, { line: 3, dark: 0.4 });
  }
}

/** A striped shop awning and its sign board with a two-language name. */
export function shopFront(g, x, ground, w, { stripe, sign, yi, en, seed }) {
  const top = ground - 270;
  rr(g, x, top - 64, w, 56, 6);
  inkFill(g, [x, top - 64, w, 56], sign, { line: 5, light: 0.4 });
  if (yi) label(g, yi, x + w * 0.72, top - 36, 30, '#fff4d0', { line: 5 });
  if (en) label(g, en, x + w * 0.28, top - 36, 26, '#fff4d0', { line: 5 });
  // Shop window and door.
  windowPane(g, x + 16, top + 70, w * 0.62, 170, { lit: true, seed, mullions: false });
  door(g, x + w * 0.7, top + 30, w * 0.24, 240, '#5a3a22', { arch: false });
  // Awning.
  const aw = w * 0.66;
  g.save();
  poly(g, [
    [x + 6, top],
    [x + 6 + aw, top],
    [x + 16 + aw, top + 64],
    [x - 4, top + 64],
  ]);
  g.clip();
  for (let i = 0; i < 14; i++) {
    g.fillStyle = i % 2 ? '#fff6e6' : stripe;
    g.fillRect(x - 4 + (i * (aw + 20)) / 14, top, (aw + 20) / 14 + 1, 64);
  }
  g.fillStyle = lin(g, 0, top, 0, top + 64, [
    [0, 'rgba(0,0,0,0.1)'],
    [1, 'rgba(0,0,0,0.25)'],
  ]);
  g.fillRect(x - 4, top, aw + 20, 64);
  g.restore();
  poly(g, [
    [x + 6, top],
    [x + 6 + aw, top],
    [x + 16 + aw, top + 64],
    [x - 4, top + 64],
  ]);
  g.lineWidth = 4;
  g.strokeStyle = INK;
  g.stroke();
  for (let i = 0; i < 8; i++) {
    ellipse(g, x + 2 + ((i + 0.5) * (aw + 10)) / 8, top + 64, (aw + 10) / 16, 10);
    g.fillStyle = i % 2 ? '#fff6e6' : stripe;
    g.fill();
    g.lineWidth = 3;
    g.stroke();
  }
}

/** A leafy street tree: trunk, round clumps lit from the upper left. */
export function streetTree(g, x, ground, h, seed, leaf = ['#3f7f34', '#6dae4a', '#9fd36a']) {
  const rand = mulberry32(seed);
  g.lineCap = 'round';
  for (const [lw, col] of [
    [h * 0.085, INK],
    [h * 0.06, '#6b4a30'],
  ]) {
    g.strokeStyle = col;
    g.lineWidth = lw;
    g.beginPath();
    g.moveTo(x, ground);
    g.quadraticCurveTo(x + h * 0.04, ground - h * 0.4, x - h * 0.02, ground - h * 0.62);
    g.moveTo(x, ground - h * 0.42);
    g.lineTo(x + h * 0.14, ground - h * 0.6);
    g.stroke();
  }
  const clumps = [];
  for (let i = 0; i < 14; i++) {
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand()) * h * 0.26;
    clumps.push([
      x + Math.cos(a) * d * 1.2,
      ground - h * 0.7 + Math.sin(a) * d * 0.8,
      h * (0.1 + rand() * 0.07),
    ]);
  }
  clumps.sort((a, b) => a[1] - b[1]);
  for (const [cx, cy, r] of clumps) {
    ellipse(g, cx, cy, r + 5, r + 5);
    g.fillStyle = INK;
    g.fill();
  }
  for (const [cx, cy, r] of clumps) {
    ellipse(g, cx, cy, r, r);
    g.fillStyle = rad(g, cx - r * 0.4, cy - r * 0.4, r * 0.1, r * 1.2, [
      [0, leaf[2]],
      [0.5, leaf[1]],
      [1, leaf[0]],
    ]);
    g.fill();
  }
  // Tree pit.
  rr(g, x - h * 0.12, ground - 8, h * 0.24, 12, 3);
  inkFill(g, [x - h * 0.12, ground - 8, h * 0.24, 12], '#6b5440', { line: 3 });
}

/** A cast-iron street lamp with a warm globe. */
export function lampPost(g, x, ground, h) {
  g.lineCap = 'round';
  for (const [lw, col] of [
    [16, INK],
    [9, '#2f3b4a'],
  ]) {
    g.strokeStyle = col;
    g.lineWidth = lw;
    g.beginPath();
    g.moveTo(x, ground);
    g.lineTo(x, ground - h);
    g.stroke();
  }
  rr(g, x - 16, ground - 30, 32, 30, 6);
  inkFill(g, [x - 16, ground - 30, 32, 30], '#2f3b4a', { line: 4 });
  g.fillStyle = rad(g, x, ground - h - 24, 4, 90, [
    [0, 'rgba(255,236,170,0.45)'],
    [1, 'rgba(255,236,170,0)'],
  ]);
  g.fillRect(x - 90, ground - h - 114, 180, 180);
  ellipse(g, x, ground - h - 22, 22, 26);
  inkFill(g, [x - 22, ground - h - 48, 44, 52], '#fff0b8', { line: 4, light: 0.7, dark: 0.2 });
  rr(g, x - 26, ground - h - 4, 52, 10, 3);
  inkFill(g, [x - 26, ground - h - 4, 52, 10], '#2f3b4a', { line: 3 });
}
