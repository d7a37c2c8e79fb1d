// The small things of the levels: gelt, dreidel, oil jug, amphora, crate, thorns.
import {
  canvas,
  inkFill,
  ellipse,
  poly,
  smoothPoly,
  outline,
  lightPass,
  label,
  lin,
  rad,
  rr,
  PAL,
} from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

/** Chocolate gelt in gold foil, seen face on: a stamped menorah-less coin with a shin. */
export function drawGelt() {
  const S = 96;
  const { c, g } = canvas(S, S);
  ellipse(g, 48, 48, 42, 42);
  g.fillStyle = rad(g, 36, 34, 4, 50, [
    [0, '#fff3b0'],
    [0.45, PAL.gold],
    [1, PAL.goldDark],
  ]);
  g.fill();
  g.lineWidth = 4;
  g.strokeStyle = PAL.ink;
  g.stroke();
  ellipse(g, 48, 48, 32, 32);
  g.lineWidth = 4;
  g.strokeStyle = 'rgba(150,95,10,0.8)';
  g.stroke();
  // Crimped foil rim.
  g.strokeStyle = 'rgba(255,250,210,0.7)';
  g.lineWidth = 2;
  for (let i = 0; i < 28; i++) {
    const a = (i / 28) * Math.PI * 2;
    g.beginPath();
    g.moveTo(48 + Math.cos(a) * 34, 48 + Math.sin(a) * 34);
    g.lineTo(48 + Math.cos(a) * 40, 48 + Math.sin(a) * 40);
    g.stroke();
  }
  label(g, 'ש', 49, 50, 40, '#b77a0c', { line: 0 });
  label(g, 'ש', 47, 48, 40, '#ffe9a0', { line: 0 });
  g.fillStyle = 'rgba(255,255,255,0.8)';
  ellipse(g, 30, 28, 9, 5, -0.7);
  g.fill();
  return c;
}

/** The dreidel: a wooden-and-gold spinning top with a nun on its face. */
export function drawDreidel() {
  const { c, g } = canvas(96, 136);
  g.translate(0, 5);
  rr(g, 40, 4, 16, 30, 6);
  inkFill(g, [40, 4, 16, 30], '#b8733a', { line: 3.5 });
  poly(g, [
    [16, 34],
    [80, 34],
    [80, 80],
    [48, 122],
    [16, 80],
  ]);
  inkFill(g, [16, 34, 64, 88], '#2f6fd6', { line: 4, light: 0.45 });
  // Side face in shade, front face lit.
  poly(g, [
    [58, 34],
    [80, 34],
    [80, 80],
    [48, 122],
    [58, 80],
  ]);
  g.fillStyle = 'rgba(10,20,70,0.35)';
  g.fill();
  g.strokeStyle = PAL.ink;
  g.lineWidth = 2.5;
  g.beginPath();
  g.moveTo(58, 34);
  g.lineTo(58, 80);
  g.lineTo(48, 122);
  g.stroke();
  g.fillStyle = PAL.gold;
  g.fillRect(18, 34, 62, 8);
  g.strokeRect(18, 34, 62, 8);
  label(g, 'נ', 37, 62, 30, PAL.goldLight, { line: 4 });
  g.fillStyle = 'rgba(255,255,255,0.55)';
  g.fillRect(22, 46, 4, 28);
  return lightPass(outline(c, 3), { light: 0.1, dark: 0.12 });
}

/** The cruse of oil: a round clay jug with a handle and a gold band, oil glinting at its lip. */
export function drawJug() {
  const { c, g } = canvas(104, 128);
  g.lineCap = 'round';
  g.strokeStyle = PAL.ink;
  g.lineWidth = 13;
  g.beginPath();
  g.moveTo(66, 34);
  g.bezierCurveTo(98, 30, 98, 74, 70, 80);
  g.stroke();
  g.strokeStyle = '#c0703a';
  g.lineWidth = 7;
  g.stroke();
  smoothPoly(g, [
    [40, 20],
    [64, 20],
    [62, 38],
    [84, 56],
    [86, 90],
    [72, 116],
    [32, 116],
    [18, 90],
    [20, 56],
    [42, 38],
  ]);
  inkFill(g, [18, 20, 68, 96], '#d9854a', { line: 4, light: 0.5, dark: 0.4 });
  rr(g, 34, 10, 36, 14, 6);
  inkFill(g, [34, 10, 36, 14], '#e89a5c', { line: 3.5 });
  ellipse(g, 52, 13, 12, 3.5);
  g.fillStyle = '#6e4a0e';
  g.fill();
  g.fillStyle = '#ffd23c';
  ellipse(g, 49, 12.5, 6, 1.6);
  g.fill();
  g.fillStyle = lin(g, 0, 62, 0, 74, [
    [0, PAL.goldLight],
    [1, PAL.goldDeep],
  ]);
  g.fillRect(20, 64, 66, 10);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 2.5;
  g.strokeRect(20, 64, 66, 10);
  for (let x = 28; x < 82; x += 10) {
    ellipse(g, x, 69, 2.2, 2.2);
    g.fillStyle = '#8e4a1f';
    g.fill();
  }
  g.fillStyle = 'rgba(255,240,210,0.6)';
  ellipse(g, 36, 84, 5, 14, 0.2);
  g.fill();
  return lightPass(outline(c, 3), { light: 0.08, dark: 0.12 });
}

/** A Greek amphora: terracotta with a black-figure band of a running meander. */
export function drawAmphora() {
  const { c, g } = canvas(96, 144);
  g.lineCap = 'round';
  for (const s of [-1, 1]) {
    g.strokeStyle = PAL.ink;
    g.lineWidth = 11;
    g.beginPath();
    g.moveTo(48 + s * 12, 22);
    g.bezierCurveTo(48 + s * 34, 20, 48 + s * 34, 44, 48 + s * 22, 50);
    g.stroke();
    g.strokeStyle = '#c8642e';
    g.lineWidth = 5;
    g.stroke();
  }
  smoothPoly(g, [
    [36, 12],
    [60, 12],
    [58, 36],
    [78, 60],
    [76, 100],
    [58, 126],
    [38, 126],
    [20, 100],
    [18, 60],
    [38, 36],
  ]);
  inkFill(g, [18, 12, 60, 114], '#d8743a', { line: 4, light: 0.45, dark: 0.4 });
  rr(g, 32, 6, 32, 10, 4);
  inkFill(g, [32, 6, 32, 10], '#e0824a', { line: 3 });
  rr(g, 36, 124, 24, 14, 4);
  inkFill(g, [36, 124, 24, 14], '#b85a28', { line: 3 });
  g.fillStyle = '#2a1a10';
  g.fillRect(20, 66, 58, 20);
  g.strokeStyle = '#e8a060';
  g.lineWidth = 2.5;
  g.beginPath();
  for (let x = 22; x < 74; x += 12) {
    g.moveTo(x, 82);
    g.lineTo(x, 70);
    g.lineTo(x + 8, 70);
    g.lineTo(x + 8, 78);
    g.lineTo(x + 4, 78);
  }
  g.stroke();
  g.fillStyle = 'rgba(255,230,200,0.45)';
  ellipse(g, 34, 96, 4, 12, 0.2);
  g.fill();
  return lightPass(outline(c, 3), { light: 0.08, dark: 0.12 });
}

/** A wooden crate with planks, a cross brace and iron corners. */
export function drawCrate() {
  const S = 128;
  const { c, g } = canvas(S, S);
  rr(g, 6, 6, 116, 116, 8);
  inkFill(g, [6, 6, 116, 116], '#c48a4a', { line: 5, light: 0.3, dark: 0.4 });
  g.strokeStyle = 'rgba(90,50,20,0.65)';
  g.lineWidth = 2.5;
  for (let y = 34; y < 116; y += 28) {
    g.beginPath();
    g.moveTo(12, y);
    g.lineTo(116, y);
    g.stroke();
  }
  const rand = mulberry32(5);
  g.strokeStyle = 'rgba(110,64,28,0.35)';
  g.lineWidth = 1.5;
  for (let i = 0; i < 26; i++) {
    const y = 12 + rand() * 104;
    g.beginPath();
    g.moveTo(14 + rand() * 30, y);
    g.quadraticCurveTo(64, y + (rand() - 0.5) * 6, 70 + rand() * 44, y + (rand() - 0.5) * 4);
    g.stroke();
  }
  g.lineCap = 'butt';
  for (const [w, col] of [
    [18, PAL.ink],
    [12, '#dba162'],
  ]) {
    g.strokeStyle = col;
    g.lineWidth = w;
    g.beginPath();
    g.moveTo(20, 20);
    g.lineTo(108, 108);
    g.stroke();
  }
  rr(g, 12, 12, 104, 104, 6);
  g.strokeStyle = '#dba162';
  g.lineWidth = 12;
  g.stroke();
  rr(g, 6, 6, 116, 116, 8);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 5;
  g.stroke();
  rr(g, 18, 18, 92, 92, 3);
  g.lineWidth = 3;
  g.stroke();
  for (const [x, y] of [
    [14, 14],
    [114, 14],
    [14, 114],
    [114, 114],
  ]) {
    ellipse(g, x, y, 6, 6);
    inkFill(g, [x - 6, y - 6, 12, 12], '#8e9aa4', { line: 2.5, light: 0.6 });
  }
  return lightPass(c, { light: 0.1, dark: 0.15 });
}

/** A low bramble of thorns: twisted dark stems with pale sharp spikes, standing on its base. */
export function drawThorns() {
  const W = 192;
  const H = 96;
  const { c, g } = canvas(W, H);
  const rand = mulberry32(77);
  g.lineCap = 'round';
  const stems = [];
  for (let i = 0; i < 9; i++) {
    const x0 = 14 + i * 21 + rand() * 8;
    const pts = [[x0, H - 6]];
    let x = x0;
    let y = H - 6;
    const n = 4 + Math.floor(rand() * 3);
    for (let k = 0; k < n; k++) {
      x += (rand() - 0.5) * 34;
      y -= 10 + rand() * 8;
      pts.push([Math.max(22, Math.min(W - 22, x)), Math.max(24, y)]);
    }
    stems.push(pts);
  }
  for (const [w, col] of [
    [9, PAL.ink],
    [5, '#5b3a22'],
  ]) {
    g.strokeStyle = col;
    g.lineWidth = w;
    for (const pts of stems) {
      smoothPoly(g, pts, false);
      g.stroke();
    }
  }
  for (const pts of stems) {
    for (let k = 1; k < pts.length; k++) {
      const [x, y] = pts[k];
      for (const s of [-1, 1]) {
        const a = -Math.PI / 2 + s * (0.7 + rand() * 0.6);
        poly(g, [
          [x - 3, y],
          [x + Math.cos(a) * 14, y + Math.sin(a) * 14],
          [x + 3, y],
        ]);
        inkFill(g, [x - 6, y - 14, 12, 14], '#e9dcc0', { line: 2 });
      }
    }
  }
  ellipse(g, W / 2, H - 5, W / 2 - 8, 5);
  inkFill(g, [8, H - 10, W - 16, 10], '#6b4a2a', { line: 2.5 });
  return lightPass(outline(c, 2.5), { light: 0.1, dark: 0.15 });
}
