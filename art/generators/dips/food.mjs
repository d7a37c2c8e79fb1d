// What goes into the dips and what they go into: the vegetables as they drop down the chutes,
// the garlic, the oil bottle, the mayonnaise jar, the salt shaker, and the 8-ounce container,
// empty and full of each dip. Small cut-outs, upright, centred.
import {
  canvas,
  ellipse,
  inkFill,
  lightPass,
  lin,
  outline,
  rr,
  smoothPoly,
} from '../../lib/paint.mjs';

const INK = '#2e2218';
const finish = (c, w = 2) => lightPass(outline(c, w, INK), { light: 0.12, dark: 0.12 });
const fill = (g, box, col, line = 3.5, light = 0.6) =>
  inkFill(g, box, col, { line, ink: INK, light });

function leaves(g, x, y, n, r, col = '#3f8a2e') {
  for (let i = 0; i < n; i++) {
    const a = -Math.PI / 2 + ((i - (n - 1) / 2) * 1.2) / Math.max(1, n - 1) + (i % 2 ? 0.3 : -0.3);
    g.beginPath();
    g.moveTo(x, y);
    g.quadraticCurveTo(
      x + Math.cos(a - 0.5) * r,
      y + Math.sin(a - 0.5) * r,
      x + Math.cos(a) * r * 1.4,
      y + Math.sin(a) * r * 1.4 + r * 0.6,
    );
    g.quadraticCurveTo(x + Math.cos(a + 0.5) * r, y + Math.sin(a + 0.5) * r, x, y);
    fill(g, [x - r, y - r, 2 * r, 2 * r], col, 2.5);
  }
}

export function drawTomato() {
  const { c, g } = canvas(64, 60);
  ellipse(g, 32, 33, 26, 22);
  fill(g, [6, 11, 52, 44], '#d8341e', 3.5, 0.8);
  g.fillStyle = 'rgba(255,255,255,0.6)';
  ellipse(g, 20, 24, 6, 4, -0.5);
  g.fill();
  leaves(g, 32, 14, 5, 8);
  return finish(c);
}

export function drawJalapeno() {
  const { c, g } = canvas(92, 44);
  smoothPoly(g, [
    [14, 22],
    [30, 10],
    [62, 12],
    [84, 24],
    [64, 32],
    [30, 34],
  ]);
  fill(g, [14, 10, 70, 24], '#3f8a2a', 3.5, 0.75);
  g.strokeStyle = 'rgba(255,255,255,0.5)';
  g.lineWidth = 3;
  g.beginPath();
  g.moveTo(30, 15);
  g.quadraticCurveTo(50, 12, 66, 17);
  g.stroke();
  rr(g, 4, 16, 14, 10, 4);
  fill(g, [4, 16, 14, 10], '#6a8a3a', 2.5);
  return finish(c);
}

export function drawMushroom() {
  const { c, g } = canvas(64, 62);
  rr(g, 24, 26, 16, 30, 6);
  fill(g, [24, 26, 16, 30], '#efe4cf', 3);
  g.beginPath();
  g.moveTo(6, 32);
  g.quadraticCurveTo(8, 6, 32, 6);
  g.quadraticCurveTo(56, 6, 58, 32);
  g.quadraticCurveTo(32, 38, 6, 32);
  g.closePath();
  fill(g, [6, 6, 52, 30], '#8a6a4a', 3.5, 0.7);
  g.fillStyle = 'rgba(255,240,220,0.45)';
  ellipse(g, 22, 16, 6, 3, -0.4);
  g.fill();
  return finish(c);
}

export function drawEggplant() {
  const { c, g } = canvas(100, 56);
  smoothPoly(g, [
    [24, 20],
    [44, 12],
    [70, 14],
    [92, 30],
    [74, 46],
    [44, 44],
    [26, 34],
  ]);
  fill(g, [24, 12, 68, 34], '#5a2a6a', 3.5, 0.6);
  g.fillStyle = 'rgba(255,230,255,0.45)';
  ellipse(g, 56, 20, 12, 3, -0.1);
  g.fill();
  leaves(g, 24, 27, 4, 9, '#4a7a2e');
  rr(g, 6, 22, 16, 8, 3);
  fill(g, [6, 22, 16, 8], '#6a8a3a', 2.5);
  return finish(c);
}

export function drawOnion() {
  const { c, g } = canvas(60, 64);
  smoothPoly(g, [
    [30, 6],
    [40, 20],
    [54, 38],
    [44, 56],
    [16, 56],
    [6, 38],
    [20, 20],
  ]);
  fill(g, [6, 6, 48, 50], '#c8903e', 3.5, 0.7);
  g.strokeStyle = 'rgba(110,60,20,0.45)';
  g.lineWidth = 2;
  for (const x of [20, 30, 40]) {
    g.beginPath();
    g.moveTo(30, 14);
    g.quadraticCurveTo(x - 6 + (x - 30) * 0.6, 36, x, 54);
    g.stroke();
  }
  return finish(c);
}

export function drawGarlic() {
  const { c, g } = canvas(44, 52);
  smoothPoly(g, [
    [22, 4],
    [30, 18],
    [38, 36],
    [30, 46],
    [12, 46],
    [6, 34],
    [14, 18],
  ]);
  fill(g, [6, 4, 32, 42], '#f3ead6', 3, 0.6);
  g.strokeStyle = 'rgba(150,120,80,0.45)';
  g.lineWidth = 2;
  g.beginPath();
  g.moveTo(22, 10);
  g.quadraticCurveTo(18, 30, 20, 44);
  g.stroke();
  return finish(c);
}

export function drawOil() {
  const { c, g } = canvas(44, 112);
  rr(g, 17, 4, 10, 10, 2);
  fill(g, [17, 4, 10, 10], '#3a6a2a', 2.5);
  g.beginPath();
  g.moveTo(18, 14);
  g.lineTo(26, 14);
  g.lineTo(27, 36);
  g.quadraticCurveTo(38, 44, 38, 58);
  g.lineTo(38, 100);
  g.quadraticCurveTo(38, 106, 32, 106);
  g.lineTo(12, 106);
  g.quadraticCurveTo(6, 106, 6, 100);
  g.lineTo(6, 58);
  g.quadraticCurveTo(6, 44, 17, 36);
  g.closePath();
  g.fillStyle = lin(g, 6, 0, 38, 0, [
    [0, '#d9a71c'],
    [0.35, '#ffe07a'],
    [1, '#b8860e'],
  ]);
  g.fill();
  g.strokeStyle = INK;
  g.lineWidth = 3.5;
  g.stroke();
  rr(g, 8, 62, 28, 24, 3);
  fill(g, [8, 62, 28, 24], '#f6f0dc', 2.5);
  g.fillStyle = '#3a6a2a';
  g.fillRect(12, 70, 20, 6);
  return finish(c);
}

export function drawMayo() {
  const { c, g } = canvas(64, 72);
  rr(g, 14, 4, 36, 12, 4);
  fill(g, [14, 4, 36, 12], '#2a5ab8', 3);
  rr(g, 8, 14, 48, 52, 10);
  fill(g, [8, 14, 48, 52], '#fbf8ee', 3.5, 0.5);
  rr(g, 8, 30, 48, 22, 2);
  fill(g, [8, 30, 48, 22], '#2a5ab8', 2.5);
  ellipse(g, 32, 41, 13, 7);
  fill(g, [19, 34, 26, 14], '#ffe07a', 2);
  return finish(c);
}

export function drawSalt() {
  const { c, g } = canvas(44, 68);
  g.beginPath();
  g.moveTo(10, 4 + 12);
  g.quadraticCurveTo(22, 0, 34, 16);
  g.closePath();
  rr(g, 8, 6, 28, 16, 8);
  fill(g, [8, 6, 28, 16], '#c9ced8', 3, 0.7);
  g.fillStyle = INK;
  for (const [x, y] of [
    [16, 12],
    [22, 10],
    [28, 12],
    [19, 16],
    [25, 16],
  ]) {
    ellipse(g, x, y, 1.6, 1.6);
    g.fill();
  }
  rr(g, 6, 20, 32, 42, 6);
  g.fillStyle = lin(g, 6, 0, 38, 0, [
    [0, 'rgba(230,240,250,0.95)'],
    [0.4, 'rgba(255,255,255,1)'],
    [1, 'rgba(200,212,226,0.95)'],
  ]);
  g.fill();
  g.strokeStyle = INK;
  g.lineWidth = 3.5;
  g.stroke();
  g.fillStyle = '#f8f8fa';
  g.fillRect(10, 34, 24, 24);
  return finish(c);
}

/** The 8-ounce container, a little wider than tall, its rim at the top: empty, or full of the
 * dip of colour `dip` (its surface just under the rim). */
export function drawCup(dip = null) {
  const W = 76;
  const H = 72;
  const { c, g } = canvas(W, H);
  const body = (gg) => {
    gg.beginPath();
    gg.moveTo(8, 12);
    gg.lineTo(68, 12);
    gg.lineTo(62, 66);
    gg.quadraticCurveTo(38, 70, 14, 66);
    gg.closePath();
  };
  body(g);
  g.fillStyle = 'rgba(236,242,248,0.9)';
  g.fill();
  if (dip) {
    g.save();
    body(g);
    g.clip();
    g.fillStyle = dip;
    g.fillRect(0, 16, W, H);
    g.fillStyle = 'rgba(255,255,255,0.22)';
    for (let i = 0; i < 7; i++) g.fillRect(14 + i * 7, 24 + (i % 3) * 12, 3, 2);
    g.restore();
  }
  body(g);
  g.strokeStyle = INK;
  g.lineWidth = 3.5;
  g.lineJoin = 'round';
  g.stroke();
  g.fillStyle = 'rgba(255,255,255,0.55)';
  g.fillRect(16, 18, 5, 40);
  rr(g, 4, 6, 68, 9, 4);
  fill(g, [4, 6, 68, 9], '#f4f7fa', 3, 0.3);
  return finish(c, 1.5);
}
