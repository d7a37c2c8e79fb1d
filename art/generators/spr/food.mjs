// The power-up pictures: golden and blue jars, the jelly donut, latke, cookie, oil lamp, shield.
import {
  canvas,
  inkFill,
  ellipse,
  smoothPoly,
  poly,
  rr,
  rad,
  outline,
  lightPass,
  PAL,
} from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

function jar(W, H, body, band, lid, sparkle) {
  const { c, g } = canvas(W, H);
  const cx = W / 2;
  const s = W / 112;
  g.save();
  g.translate(cx, 0);
  g.scale(s, H / 144);
  smoothPoly(g, [
    [-18, 26],
    [18, 26],
    [16, 42],
    [40, 60],
    [44, 100],
    [30, 132],
    [-30, 132],
    [-44, 100],
    [-40, 60],
    [-16, 42],
  ]);
  inkFill(g, [-44, 26, 88, 106], body, { line: 4.5, light: 0.6, dark: 0.4 });
  rr(g, -24, 10, 48, 18, 7);
  inkFill(g, [-24, 10, 48, 18], lid, { line: 4, light: 0.6 });
  ellipse(g, 0, 8, 8, 6);
  inkFill(g, [-8, 2, 16, 12], lid, { line: 3.5 });
  g.fillStyle = band;
  g.fillRect(-43, 78, 86, 14);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  g.strokeRect(-43, 78, 86, 14);
  g.fillStyle = 'rgba(255,255,255,0.75)';
  ellipse(g, -24, 66, 6, 16, 0.3);
  g.fill();
  g.restore();
  if (sparkle) {
    g.fillStyle = '#fffbe0';
    for (const [x, y, r] of sparkle) {
      poly(g, [
        [x, y - r],
        [x + r * 0.25, y - r * 0.25],
        [x + r, y],
        [x + r * 0.25, y + r * 0.25],
        [x, y + r],
        [x - r * 0.25, y + r * 0.25],
        [x - r, y],
        [x - r * 0.25, y - r * 0.25],
      ]);
      g.fill();
    }
  }
  return lightPass(outline(c, 3), { light: 0.1, dark: 0.12 });
}

export const drawMegajar = () =>
  jar(112, 144, '#f2b52a', '#fff0a0', '#d48c10', [
    [84, 40, 10],
    [30, 112, 7],
  ]);
export const drawMinijar = () => jar(96, 112, '#3f8ee8', '#bfe3ff', '#2a5fb8', [[70, 36, 8]]);

/** A sufganiya: round, golden, dusted with sugar, a dab of jam on top. */
export function drawDonut() {
  const { c, g } = canvas(128, 112);
  ellipse(g, 64, 62, 56, 44);
  g.fillStyle = rad(g, 48, 44, 6, 70, [
    [0, '#f6c77c'],
    [0.6, '#d9893a'],
    [1, '#9c5420'],
  ]);
  g.fill();
  g.lineWidth = 4.5;
  g.strokeStyle = PAL.ink;
  g.stroke();
  // Pale band round the middle, where it floated in the oil.
  g.save();
  ellipse(g, 64, 62, 56, 44);
  g.clip();
  g.strokeStyle = 'rgba(255,236,190,0.7)';
  g.lineWidth = 8;
  ellipse(g, 64, 74, 58, 26);
  g.stroke();
  const rand = mulberry32(9);
  g.fillStyle = 'rgba(255,255,255,0.9)';
  for (let i = 0; i < 160; i++) {
    const a = rand() * Math.PI * 2;
    const r = Math.sqrt(rand());
    const x = 64 + Math.cos(a) * r * 52;
    const y = 50 + Math.sin(a) * r * 26;
    g.fillRect(x, y, 2 + rand() * 2, 2 + rand() * 2);
  }
  g.restore();
  smoothPoly(g, [
    [52, 30],
    [64, 22],
    [80, 28],
    [78, 38],
    [62, 40],
  ]);
  inkFill(g, [52, 22, 28, 18], '#c0182a', { line: 3.5, light: 0.5 });
  g.fillStyle = 'rgba(255,255,255,0.8)';
  ellipse(g, 62, 28, 5, 2.5);
  g.fill();
  return lightPass(outline(c, 2.5), { light: 0.08, dark: 0.12 });
}

/** A latke: crisp lacy edge, golden shreds, a spoon of applesauce. */
export function drawLatke() {
  const { c, g } = canvas(128, 96);
  const rand = mulberry32(21);
  const pts = [];
  for (let i = 0; i < 22; i++) {
    const a = (i / 22) * Math.PI * 2;
    const r = 1 + (rand() - 0.5) * 0.16;
    pts.push([64 + Math.cos(a) * 56 * r, 54 + Math.sin(a) * 32 * r]);
  }
  smoothPoly(g, pts);
  inkFill(g, [8, 22, 112, 64], '#d99a3a', { line: 4.5, light: 0.4, dark: 0.45 });
  g.save();
  smoothPoly(g, pts);
  g.clip();
  g.lineCap = 'round';
  for (let i = 0; i < 70; i++) {
    const x = 14 + rand() * 100;
    const y = 26 + rand() * 56;
    const a = rand() * Math.PI;
    g.strokeStyle = rand() < 0.5 ? 'rgba(150,80,20,0.6)' : 'rgba(255,225,140,0.7)';
    g.lineWidth = 2 + rand() * 2;
    g.beginPath();
    g.moveTo(x, y);
    g.lineTo(x + Math.cos(a) * 12, y + Math.sin(a) * 5);
    g.stroke();
  }
  g.restore();
  smoothPoly(g, [
    [54, 36],
    [70, 30],
    [86, 36],
    [82, 46],
    [60, 46],
  ]);
  inkFill(g, [54, 30, 32, 16], '#f3e2a8', { line: 3, light: 0.6 });
  return lightPass(outline(c, 2.5), { light: 0.1, dark: 0.12 });
}

/** A Chanukah sugar cookie with blue icing and a white Star of David. */
export function drawCookie() {
  const { c, g } = canvas(112, 112);
  ellipse(g, 56, 56, 50, 50);
  inkFill(g, [6, 6, 100, 100], '#e7b36a', { line: 4.5, light: 0.4, dark: 0.4 });
  ellipse(g, 56, 56, 40, 40);
  inkFill(g, [16, 16, 80, 80], '#4d8fe0', { line: 2.5, light: 0.5, dark: 0.3 });
  g.strokeStyle = '#ffffff';
  g.lineWidth = 5;
  g.lineJoin = 'round';
  for (const s of [1, -1]) {
    g.beginPath();
    for (let k = 0; k < 3; k++) {
      const a = (-Math.PI / 2) * s + (k * 2 * Math.PI) / 3;
      const f = k ? 'lineTo' : 'moveTo';
      g[f](56 + Math.cos(a) * 24, 56 + Math.sin(a) * 24);
    }
    g.closePath();
    g.stroke();
  }
  const rand = mulberry32(4);
  for (let i = 0; i < 14; i++) {
    const a = rand() * Math.PI * 2;
    g.fillStyle = ['#ffd76a', '#ffffff', '#ff8fb0'][i % 3];
    g.fillRect(56 + Math.cos(a) * 44 - 2, 56 + Math.sin(a) * 44 - 2, 4, 4);
  }
  return lightPass(outline(c, 2.5), { light: 0.1, dark: 0.12 });
}

/** An old clay oil lamp with its flame burning at the spout. */
export function drawLamp() {
  const { c, g } = canvas(144, 112);
  g.lineCap = 'round';
  g.strokeStyle = PAL.ink;
  g.lineWidth = 12;
  g.beginPath();
  g.moveTo(30, 78);
  g.bezierCurveTo(4, 76, 6, 50, 26, 56);
  g.stroke();
  g.strokeStyle = '#b86a32';
  g.lineWidth = 6;
  g.stroke();
  smoothPoly(g, [
    [22, 70],
    [40, 56],
    [80, 54],
    [112, 62],
    [122, 70],
    [108, 80],
    [80, 96],
    [40, 96],
    [22, 86],
  ]);
  inkFill(g, [22, 54, 100, 42], '#cf7e44', { line: 4.5, light: 0.5, dark: 0.4 });
  ellipse(g, 62, 62, 14, 5);
  g.fillStyle = '#4a2a12';
  g.fill();
  g.strokeStyle = PAL.ink;
  g.lineWidth = 2.5;
  g.stroke();
  for (let x = 40; x < 92; x += 12) {
    ellipse(g, x, 80, 3, 3);
    g.fillStyle = '#8e4a1f';
    g.fill();
  }
  // The flame.
  g.beginPath();
  g.moveTo(114, 16);
  g.quadraticCurveTo(132, 44, 116, 64);
  g.quadraticCurveTo(98, 48, 114, 16);
  g.fillStyle = PAL.flame2;
  g.fill();
  g.lineWidth = 3;
  g.strokeStyle = '#a23c08';
  g.stroke();
  g.beginPath();
  g.moveTo(115, 32);
  g.quadraticCurveTo(124, 48, 116, 60);
  g.quadraticCurveTo(106, 48, 115, 32);
  g.fillStyle = PAL.flame0;
  g.fill();
  return lightPass(outline(c, 2.5), { light: 0.08, dark: 0.12 });
}

/** The hoplite's round shield: bronze rim, deep blue field, a gold star and a bronze boss. */
export function drawShield() {
  const { c, g } = canvas(128, 128);
  ellipse(g, 64, 64, 58, 58);
  inkFill(g, [6, 6, 116, 116], '#d49a3e', { line: 5, light: 0.6, dark: 0.4 });
  ellipse(g, 64, 64, 46, 46);
  inkFill(g, [18, 18, 92, 92], '#1f4fa8', { line: 3.5, light: 0.45, dark: 0.4 });
  g.fillStyle = PAL.gold;
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  g.beginPath();
  for (let i = 0; i < 16; i++) {
    const a = (i / 16) * Math.PI * 2 - Math.PI / 2;
    const r = i % 2 ? 18 : 40;
    g.lineTo(64 + Math.cos(a) * r, 64 + Math.sin(a) * r);
  }
  g.closePath();
  g.fill();
  g.stroke();
  ellipse(g, 64, 64, 12, 12);
  inkFill(g, [52, 52, 24, 24], '#e8b458', { line: 3, light: 0.7 });
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * Math.PI * 2;
    ellipse(g, 64 + Math.cos(a) * 52, 64 + Math.sin(a) * 52, 2.6, 2.6);
    g.fillStyle = '#fff0c0';
    g.fill();
  }
  return lightPass(outline(c, 2), { light: 0.1, dark: 0.15 });
}
