// The Temple Mount and the city round it in the Jerusalem view: rows of stone houses with towers
// and domes, the wide courtyard over its great wall with trees and arcades, the raised middle
// that stays when the dome is gone, and the shrine with the golden dome.
import { W, H, cypress, olive, stoneHouse, glowAt, lin, rad, ellipse } from './kit.mjs';

// Plate pixels the film draws onto (it keeps them as fractions of 1920 × 1080).
export const JLM = {
  dome: [955, 420],
  domeR: 50,
  epatch: [707, 302, 492, 349],
  house: [955, 615],
  flagFoot: [0.318 * W, 0.6 * H],
  mount: [0.5 * W, 0.42 * H],
  // the courtyard: far edge, near edge (the House's foot), and its ends
  yard: { far: 548, near: 615, x0: 612, x1: 1330 },
  sun: [1540, 352],
};

const CITY = { light: '#f7cf98', shade: '#a87e72' };

export function city(g, rand, far) {
  for (let row = 0; row < 15; row++) {
    const k = Math.min(1, row / 8);
    const base = 410 + row * 19;
    for (let x = -20; x < W + 20;) {
      const w = 10 + rand() * 16 + k * 12;
      const h = (8 + rand() * 12) * (0.8 + k * 0.6);
      const y = Math.max(base, far(x) + 10) + rand() * 8;
      // the courtyard and its wall stand in front of the middle rows
      stoneHouse(g, x, y, w, h, rand, {
        light: mixHex(CITY.light, '#e8b6a4', 0.5 - k * 0.5),
        shade: mixHex(CITY.shade, '#b28c96', 0.6 - k * 0.6),
        dome: rand() < 0.06,
        lamps: 0.12 + k * 0.12,
      });
      x += w * (0.75 + rand() * 0.35);
    }
  }
  // a few towers and domes over the roofs
  for (const [x, h] of [
    [250, 70],
    [430, 54],
    [1480, 64],
    [1680, 80],
  ]) {
    const y = 470;
    g.fillStyle = lin(g, x - 9, 0, x + 9, 0, [
      [0, '#b88a7a'],
      [1, '#f6cc98'],
    ]);
    g.fillRect(x - 8, y - h, 16, h);
    g.beginPath();
    g.moveTo(x - 10, y - h);
    g.lineTo(x, y - h - 16);
    g.lineTo(x + 10, y - h);
    g.fillStyle = '#9a6e66';
    g.fill();
  }
  for (const [x, r] of [
    [360, 20],
    [1590, 24],
  ]) {
    ellipse(g, x, 486, r, r * 0.9);
    g.fillStyle = lin(g, x - r, 0, x + r, 0, [
      [0, '#6e6a78'],
      [1, '#c8c0c0'],
    ]);
    g.fill();
  }
}

function mixHex(a, b, t) {
  const pa = [1, 3, 5].map((i) => parseInt(a.slice(i, i + 2), 16));
  const pb = [1, 3, 5].map((i) => parseInt(b.slice(i, i + 2), 16));
  const k = Math.max(0, Math.min(1, t));
  return `rgb(${pa.map((v, i) => Math.round(v + (pb[i] - v) * k)).join(',')})`;
}

// The courtyard on the mountain: a wide paved top over the great wall, trees at its edges.
export function mount(g, rand) {
  const { far, near, x0, x1 } = JLM.yard;
  // the paved top, seen from above
  g.beginPath();
  g.moveTo(x0 + 40, far);
  g.lineTo(x1 - 30, far);
  g.lineTo(x1, near);
  g.lineTo(x0, near);
  g.closePath();
  g.fillStyle = lin(g, 0, far, 0, near, [
    [0, '#e2b88e'],
    [1, '#f2c99a'],
  ]);
  g.fill();
  g.save();
  g.clip();
  for (let i = 0; i < 5; i++) {
    const y = far + ((i + 1) / 6) * (near - far);
    g.strokeStyle = 'rgba(150,100,80,0.25)';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(x0, y);
    g.lineTo(x1, y);
    g.stroke();
  }
  g.restore();
  // the great wall under it, of big lit stones with a shadowed foot
  g.beginPath();
  g.moveTo(x0, near);
  g.lineTo(x1, near);
  g.lineTo(x1 + 10, 700);
  g.lineTo(x0 - 14, 706);
  g.closePath();
  g.fillStyle = lin(g, 0, near, 0, 706, [
    [0, '#f0c08a'],
    [0.6, '#c48e6c'],
    [1, '#7a5a58'],
  ]);
  g.fill();
  g.save();
  g.clip();
  for (let y = near + 4; y < 706; y += 9) {
    g.strokeStyle = 'rgba(110,70,60,0.35)';
    g.lineWidth = 1.2;
    g.beginPath();
    g.moveTo(x0 - 20, y);
    g.lineTo(x1 + 20, y);
    g.stroke();
    for (let x = x0 - 20 + ((y / 9) % 2) * 14; x < x1 + 20; x += 28 + rand() * 10) {
      g.beginPath();
      g.moveTo(x, y);
      g.lineTo(x, y + 9);
      g.stroke();
    }
  }
  // the sealed gate in the wall, right of the middle
  g.fillStyle = 'rgba(90,60,56,0.55)';
  for (const dx of [0, 34]) {
    g.beginPath();
    g.moveTo(1110 + dx, 694);
    g.lineTo(1110 + dx, 662);
    g.arc(1124 + dx, 662, 14, Math.PI, 0);
    g.lineTo(1138 + dx, 694);
    g.fill();
  }
  g.restore();
  // a parapet along the near edge and cypresses and pines round the courtyard
  g.fillStyle = '#f8d4a4';
  g.fillRect(x0, near - 3, x1 - x0, 4);
  for (let x = x0 + 20; x < x1 - 10; x += 22 + rand() * 40) {
    if (x > 800 && x < 1120) continue;
    if (rand() < 0.5) cypress(g, x, far + 6 + rand() * 8, 26 + rand() * 16, 0.9);
    else olive(g, x, far + 10 + rand() * 8, 20 + rand() * 8, rand, 0.85);
  }
  for (let x = x0 + 10; x < x1; x += 30 + rand() * 50) {
    if (x > 840 && x < 1080) continue;
    olive(g, x, near - 4, 18 + rand() * 10, rand, 0.8);
  }
  // arcades on the far edge
  for (let x = x0 + 80; x < x1 - 60; x += 16) {
    if (x > 840 && x < 1080) continue;
    g.fillStyle = '#eac094';
    g.fillRect(x, far - 12, 14, 12);
    g.fillStyle = 'rgba(120,80,70,0.55)';
    g.beginPath();
    g.moveTo(x + 3, far);
    g.lineTo(x + 3, far - 6);
    g.arc(x + 7, far - 6, 4, Math.PI, 0);
    g.lineTo(x + 11, far);
    g.fill();
  }
}

// The raised middle of the courtyard that stays when the dome is gone: steps and paving.
export function middle(g) {
  const cx = JLM.dome[0];
  g.beginPath();
  g.moveTo(cx - 150, 560);
  g.lineTo(cx + 150, 560);
  g.lineTo(cx + 170, 586);
  g.lineTo(cx - 170, 586);
  g.closePath();
  g.fillStyle = lin(g, 0, 556, 0, 586, [
    [0, '#f6d2a4'],
    [1, '#d8a882'],
  ]);
  g.fill();
  for (let i = 0; i < 4; i++) {
    g.strokeStyle = 'rgba(140,96,80,0.4)';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(cx - 156 - i * 5, 566 + i * 6);
    g.lineTo(cx + 156 + i * 5, 566 + i * 6);
    g.stroke();
  }
}

// The shrine with the golden dome: an octagon of blue tiles and arches, a drum, the dome.
export function dome(g) {
  const [cx, cy] = JLM.dome;
  const r = JLM.domeR;
  const top = 470;
  const bot = 560;
  // octagon: three faces seen, the right one in the sun
  const faces = [
    [cx - 100, cx - 62, '#3f5f8c', '#2f4870'],
    [cx - 62, cx + 62, '#4d74a6', '#3a5e8e'],
    [cx + 62, cx + 100, '#7c9cc4', '#5b7fae'],
  ];
  for (const [a, b, c0, c1] of faces) {
    g.fillStyle = lin(g, 0, top, 0, bot, [
      [0, c0],
      [1, c1],
    ]);
    g.fillRect(a, top, b - a, bot - top);
    // a frieze of pale stone below the tiles, and arched windows
    g.fillStyle = 'rgba(246,222,186,0.85)';
    g.fillRect(a, bot - 26, b - a, 26);
    for (let x = a + 6; x < b - 8; x += 14) {
      g.fillStyle = 'rgba(30,30,60,0.7)';
      g.beginPath();
      g.moveTo(x, top + 38);
      g.lineTo(x, top + 22);
      g.arc(x + 4, top + 22, 4, Math.PI, 0);
      g.lineTo(x + 8, top + 38);
      g.fill();
    }
  }
  g.fillStyle = 'rgba(255,236,190,0.6)';
  g.fillRect(cx - 100, top, 200, 3);
  // the drum
  g.fillStyle = lin(g, cx - r, 0, cx + r, 0, [
    [0, '#35548a'],
    [1, '#86a6cc'],
  ]);
  g.fillRect(cx - r * 1.05, cy + r * 0.5, r * 2.1, top - cy - r * 0.5 + 2);
  // the golden dome, bright toward the sun on the right
  g.beginPath();
  g.moveTo(cx - r, cy + r * 0.55);
  g.bezierCurveTo(cx - r * 1.02, cy - r * 0.45, cx - r * 0.45, cy - r * 0.95, cx, cy - r);
  g.bezierCurveTo(
    cx + r * 0.45,
    cy - r * 0.95,
    cx + r * 1.02,
    cy - r * 0.45,
    cx + r,
    cy + r * 0.55,
  );
  g.closePath();
  g.fillStyle = rad(g, cx + r * 0.4, cy - r * 0.35, r * 0.05, r * 1.5, [
    [0, '#fff4c0'],
    [0.3, '#ffd24a'],
    [0.7, '#d8961c'],
    [1, '#8a5410'],
  ]);
  g.fill();
  g.strokeStyle = 'rgba(255,250,220,0.7)';
  g.lineWidth = 2;
  g.beginPath();
  g.arc(cx + r * 0.1, cy + r * 0.2, r * 0.75, -1.3, -0.35);
  g.stroke();
  // the finial
  g.strokeStyle = '#e8b640';
  g.lineWidth = 2.5;
  g.beginPath();
  g.moveTo(cx, cy - r);
  g.lineTo(cx, cy - r - 18);
  g.stroke();
  glowAt(g, cx + r * 0.3, cy - r * 0.2, r * 1.2, '255,200,110', 0.25);
}
