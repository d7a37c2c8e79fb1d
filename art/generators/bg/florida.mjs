// Florida, the painted street behind level 1-3: pastel stucco villas with clay-tile roofs,
// palms and hedges under a clear sky (see-through for the game's own sky). The family house
// stands at 0.49814 of the width with a plain band of wall where the game hangs its banner.
import { canvas, lin, rr, poly, ellipse, inkFill, label, PAL } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import { wallPattern, wallBlock, windowPane, door, streetTree } from './facade.mjs';

export const FL_W = 6144;
export const FL_H = 1152;
export const FL_GROUND = Math.round(0.9 * FL_H);
export const HOUSE_X = 0.49814 * FL_W;
export const BANNER = { x: HOUSE_X, y: 0.37 * FL_H, w: 0.06108 * FL_W };
const BASE = FL_GROUND - 10;
const STUCCO = ['#f6d7b0', '#cfe8d8', '#fbe7a1', '#f4c6c0', '#d8e4f4', '#f3e3cf'];

function tileRoof(g, x, y, w, h, color = '#c0562e') {
  poly(g, [
    [x - 30, y + h],
    [x + w * 0.18, y],
    [x + w * 0.82, y],
    [x + w + 30, y + h],
  ]);
  inkFill(g, [x - 30, y, w + 60, h], color, { line: 5, light: 0.3, dark: 0.35 });
  g.save();
  g.clip();
  g.strokeStyle = 'rgba(90,30,10,0.45)';
  g.lineWidth = 3;
  for (let yy = y + 16; yy < y + h; yy += 18) {
    g.beginPath();
    for (let xx = x - 30; xx < x + w + 30; xx += 22) {
      g.moveTo(xx, yy);
      g.quadraticCurveTo(xx + 11, yy + 9, xx + 22, yy);
    }
    g.stroke();
  }
  g.restore();
}

function shutters(g, x, y, w, h, color) {
  for (const sx of [x - w * 0.42, x + w + 2]) {
    rr(g, sx, y, w * 0.4, h, 3);
    inkFill(g, [sx, y, w * 0.4, h], color, { line: 3 });
    g.strokeStyle = 'rgba(0,0,0,0.25)';
    g.lineWidth = 2;
    for (let yy = y + 8; yy < y + h; yy += 10) {
      g.beginPath();
      g.moveTo(sx + 4, yy);
      g.lineTo(sx + w * 0.4 - 4, yy);
      g.stroke();
    }
  }
}

function palm(g, x, ground, h, seed) {
  const rand = mulberry32(seed);
  const lean = (rand() - 0.5) * h * 0.25;
  const tx = x + lean;
  const ty = ground - h;
  for (const [lw, col] of [
    [h * 0.075, PAL.ink],
    [h * 0.05, '#9a7652'],
  ]) {
    g.strokeStyle = col;
    g.lineWidth = lw;
    g.lineCap = 'round';
    g.beginPath();
    g.moveTo(x, ground);
    g.quadraticCurveTo(x + lean * 0.2, ground - h * 0.5, tx, ty);
    g.stroke();
  }
  g.strokeStyle = 'rgba(80,50,30,0.5)';
  g.lineWidth = 2;
  for (let k = 0.1; k < 1; k += 0.07) {
    const px = x + (tx - x) * k * k + lean * 0.2 * 2 * k * (1 - k);
    const py = ground - h * k;
    g.beginPath();
    g.moveTo(px - h * 0.025, py);
    g.lineTo(px + h * 0.025, py - 4);
    g.stroke();
  }
  for (let i = 0; i < 9; i++) {
    const a = -Math.PI / 2 + (i - 4) * 0.42 + (rand() - 0.5) * 0.2;
    const len = h * (0.32 + rand() * 0.1);
    const ex = tx + Math.cos(a) * len;
    const ey = ty + Math.sin(a) * len * 0.55 + len * 0.35;
    g.beginPath();
    g.moveTo(tx, ty);
    g.quadraticCurveTo(
      tx + Math.cos(a) * len * 0.6,
      ty + Math.sin(a) * len * 0.9 - len * 0.1,
      ex,
      ey,
    );
    g.quadraticCurveTo(tx + Math.cos(a) * len * 0.5, ty + Math.sin(a) * len * 0.5, tx, ty + 6);
    inkFill(g, [tx - len, ty - len, len * 2, len * 2], i % 2 ? '#4f9a3a' : '#3f8a34', {
      line: 3.5,
      light: 0.45,
      dark: 0.3,
    });
  }
  for (const dx of [-8, 6, -2]) {
    ellipse(g, tx + dx, ty + 10, 8, 8);
    inkFill(g, [tx + dx - 8, ty + 2, 16, 16], '#7a5a2a', { line: 2.5 });
  }
}

function hedge(g, x, w, ground, h = 70) {
  const rand = mulberry32(Math.round(x));
  for (let i = 0; i < w / 40; i++) {
    ellipse(g, x + i * 40 + 20, ground - h * 0.55, 34, h * 0.6);
    g.fillStyle = PAL.ink;
    g.fill();
  }
  for (let i = 0; i < w / 40; i++) {
    ellipse(g, x + i * 40 + 20, ground - h * 0.55, 30, h * 0.55);
    g.fillStyle = lin(g, 0, ground - h, 0, ground, [
      [0, '#7cc04e'],
      [1, '#2f6a2a'],
    ]);
    g.fill();
    if (rand() < 0.4) {
      ellipse(g, x + i * 40 + 10 + rand() * 20, ground - h * 0.7, 6, 6);
      g.fillStyle = '#ff5fa2';
      g.fill();
    }
  }
}

function villa(g, x, w, floors, seed) {
  const rand = mulberry32(seed);
  const color = STUCCO[seed % STUCCO.length];
  const fh = 300;
  const top = BASE - floors * fh;
  wallBlock(g, x, top, w, BASE - top, wallPattern(g, color, { stucco: true, seed }));
  tileRoof(g, x, top - 150, w, 150);
  const shutter = ['#2a7f8f', '#3a6fb0', '#6a8a3a', '#b0603a'][seed % 4];
  const n = Math.max(2, Math.floor(w / 190));
  for (let f = 0; f < floors; f++) {
    for (let i = 0; i < n; i++) {
      const wx = x + ((i + 0.5) * w) / n - 45;
      const wy = top + f * fh + 70;
      if (f === floors - 1 && i === Math.floor(n / 2)) continue;
      shutters(g, wx, wy, 90, 150, shutter);
      windowPane(g, wx, wy, 90, 150, {
        arch: true,
        seed: seed + i * 13 + f,
        frame: '#fff8ea',
        lit: rand() < 0.15,
      });
    }
  }
  const dx = x + w / 2 - 60;
  door(g, dx, BASE - 250, 120, 250, ['#7a4a22', '#2a5f8f', '#8e1f2f'][seed % 3]);
}

/** The Zaltov house: two tall storeys of cream stucco, columned porch, gold trim. */
function familyHouse(g) {
  const w = 1000;
  const x = HOUSE_X - w / 2;
  const top = 300;
  wallBlock(g, x, top, w, BASE - top, wallPattern(g, '#fbf1dc', { stucco: true, seed: 9 }));
  tileRoof(g, x, top - 170, w, 170, '#b84a26');
  // Roof ridge dormer with a round window.
  ellipse(g, HOUSE_X, top - 90, 40, 40);
  inkFill(g, [HOUSE_X - 40, top - 130, 80, 80], '#fbf1dc', { line: 5 });
  windowPane(g, HOUSE_X - 26, top - 116, 52, 52, { arch: true, seed: 2, mullions: false, line: 3 });
  // Gold band under the eaves.
  g.fillStyle = PAL.gold;
  g.fillRect(x, top, w, 16);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 4;
  g.strokeRect(x, top, w, 16);
  // Upper floor: windows left and right of the banner band.
  for (const wx of [x + 50, x + 170, x + w - 260, x + w - 140]) {
    shutters(g, wx, 370, 90, 160, '#2a6f8f');
    windowPane(g, wx, 370, 90, 160, { arch: true, seed: wx, frame: '#fff8ea' });
  }
  // Balcony across the middle under the banner.
  rr(g, HOUSE_X - 260, 560, 520, 22, 4);
  inkFill(g, [HOUSE_X - 260, 560, 520, 22], '#f5e8cc', { line: 4 });
  g.strokeStyle = PAL.ink;
  g.lineWidth = 5;
  for (let bx = HOUSE_X - 250; bx <= HOUSE_X + 250; bx += 25) {
    g.beginPath();
    g.moveTo(bx, 582);
    g.lineTo(bx, 640);
    g.stroke();
  }
  g.strokeRect(HOUSE_X - 256, 636, 512, 10);
  // Porch: four columns and an arched entry with a lit menorah in the window beside it.
  for (const cx of [-230, -110, 110, 230]) {
    rr(g, HOUSE_X + cx - 18, 660, 36, BASE - 660, 4);
    inkFill(g, [HOUSE_X + cx - 18, 660, 36, BASE - 660], '#fffaf0', {
      line: 4,
      light: 0.5,
      dark: 0.4,
    });
  }
  rr(g, HOUSE_X - 270, 646, 540, 24, 4);
  inkFill(g, [HOUSE_X - 270, 646, 540, 24], '#f5e8cc', { line: 4 });
  door(g, HOUSE_X - 75, BASE - 300, 150, 300, '#6e4320');
  for (const wx of [x + 70, x + w - 230]) {
    shutters(g, wx, 720, 160, 190, '#2a6f8f');
    windowPane(g, wx, 720, 160, 190, { lit: true, seed: wx + 1, frame: '#fff8ea' });
    g.strokeStyle = PAL.gold;
    g.lineWidth = 4;
    const mx = wx + 80;
    for (let k = -4; k <= 4; k++) {
      g.beginPath();
      g.moveTo(mx + k * 14, k ? 850 : 840);
      g.lineTo(mx + k * 14, 880);
      g.stroke();
      ellipse(g, mx + k * 14, (k ? 850 : 840) - 7, 4, 7);
      g.fillStyle = '#fff3b0';
      g.fill();
    }
    g.beginPath();
    g.moveTo(mx - 56, 880);
    g.lineTo(mx + 56, 880);
    g.stroke();
  }
  // Steps and a path of pavers to the street.
  for (let i = 0; i < 3; i++) {
    rr(g, HOUSE_X - 130 - i * 20, BASE - 18 * (3 - i) + 18, 260 + i * 40, 18, 3);
    inkFill(g, [HOUSE_X - 170, BASE - 54, 340, 54], '#e9dcc4', { line: 3 });
  }
}

export function drawFlorida() {
  const { c, g } = canvas(FL_W, FL_H);
  // Distant palms and a line of sea-grape scrub in the haze.
  const rand = mulberry32(12);
  const far = canvas(FL_W, FL_H);
  for (let x = 0; x < FL_W; x += 120 + rand() * 200)
    palm(far.g, x, BASE - 40, 380 + rand() * 180, x);
  far.g.globalCompositeOperation = 'source-atop';
  far.g.fillStyle = 'rgba(190,214,236,0.7)';
  far.g.fillRect(0, 0, FL_W, FL_H);
  g.drawImage(far.c, 0, 0);
  // Villas either side of the family house, with gardens between.
  let x = 60;
  let seed = 1;
  while (x < FL_W - 300) {
    const w = 560 + Math.floor(rand() * 260);
    if (x + w > HOUSE_X - 560 && x < HOUSE_X + 560) {
      x = HOUSE_X + 620;
      continue;
    }
    if (x + w > FL_W - 40) break;
    villa(g, x, w, rand() < 0.55 ? 2 : 1, seed++);
    x += w + 160 + Math.floor(rand() * 140);
  }
  familyHouse(g);
  // Garden walls, hedges, palms and flowering trees along the pavement.
  g.fillStyle = '#d8c7a8';
  g.fillRect(0, BASE, FL_W, FL_H - BASE);
  g.fillStyle = PAL.ink;
  g.fillRect(0, BASE - 2, FL_W, 4);
  for (let hx = 0; hx < FL_W; hx += 700) {
    const hw = 220 + ((hx * 7) % 160);
    if (Math.abs(hx + hw / 2 - HOUSE_X) < 700) continue;
    hedge(g, hx + 40, hw, BASE);
  }
  for (let px = 120; px < FL_W; px += 430 + ((px * 13) % 200)) {
    if (Math.abs(px - HOUSE_X) < 560) continue;
    palm(g, px, BASE, 560 + ((px * 17) % 200), px);
  }
  for (const px of [HOUSE_X - 620, HOUSE_X + 620]) palm(g, px, BASE, 720, Math.round(px));
  streetTree(g, HOUSE_X - 900, BASE, 420, 5, ['#7a2a6a', '#c0408a', '#ff7ab8']);
  streetTree(g, HOUSE_X + 950, BASE, 400, 6, ['#7a2a6a', '#c0408a', '#ff7ab8']);
  return c;
}

/** The house banner: a gold-edged cloth with the greeting, hung from two rings. */
export function drawBanner() {
  const W = 376;
  const H = 150;
  const { c, g } = canvas(W, H);
  g.beginPath();
  g.moveTo(10, 16);
  g.quadraticCurveTo(W / 2, 30, W - 10, 16);
  g.lineTo(W - 14, H - 26);
  g.lineTo(W / 2 + 150, H - 14);
  g.quadraticCurveTo(W / 2, H - 2, W / 2 - 150, H - 14);
  g.lineTo(14, H - 26);
  g.closePath();
  inkFill(g, [10, 16, W - 20, H - 18], '#1f3f9a', { line: 5, light: 0.35, dark: 0.4 });
  g.save();
  g.clip();
  g.strokeStyle = PAL.gold;
  g.lineWidth = 6;
  g.strokeRect(20, 28, W - 40, H - 58);
  g.restore();
  label(g, 'א פריילעכן חנוכה', W / 2, 62, 40, PAL.gold, { line: 5 });
  label(g, 'The Zaltovs', W / 2, 104, 26, '#ffffff', { line: 4 });
  for (const rx of [18, W - 18]) {
    ellipse(g, rx, 14, 9, 9);
    g.lineWidth = 4;
    g.strokeStyle = PAL.ink;
    g.stroke();
    g.lineWidth = 2.5;
    g.strokeStyle = PAL.gold;
    g.stroke();
  }
  return c;
}
