// assets/plane/: the airliner outside, nose to the left (its left side, door 1L, toward us),
// with the front door shut and slid open. Cut-outs; the game fits them to a 553 × 151.2 box.
import { canvas, lin, rr, ellipse, poly, inkFill, label, glow, PAL } from '../lib/paint.mjs';
import { writeWebp } from '../lib/paint-save.mjs';

export const PLANE_W = 1659;
export const PLANE_H = 454;
/** Door 1L as fractions of the picture: centre x, sill y, width, height. */
export const PLANE_DOOR = { x: 275 / 1659, sill: 300 / 454, w: 56 / 1659, h: 112 / 454 };
const CY = 250;
const R = 82;
const LOGO = [
  '#e0263f',
  '#6ea0e8',
  '#e0263f',
  '#e0263f',
  '#e0263f',
  '#6ea0e8',
  '#e0263f',
  '#e0263f',
  '#e0263f',
];

function fuselage(g) {
  g.beginPath();
  g.moveTo(150, CY - R);
  g.lineTo(1380, CY - R);
  g.quadraticCurveTo(1520, CY - R + 10, 1600, CY - 50);
  g.lineTo(1610, CY - 30);
  g.quadraticCurveTo(1500, CY + R - 20, 1340, CY + R);
  g.lineTo(150, CY + R);
  g.bezierCurveTo(80, CY + R, 34, CY + 40, 34, CY + 10);
  g.bezierCurveTo(34, CY - 40, 80, CY - R, 150, CY - R);
  g.closePath();
}

function drawPlane(open) {
  const { c, g } = canvas(PLANE_W, PLANE_H);
  const ink = PAL.ink;
  // Far wing and tail plane behind the body.
  poly(g, [
    [820, CY - 40],
    [960, CY - 40],
    [1080, CY - 110],
    [1040, CY - 116],
  ]);
  inkFill(g, [820, CY - 116, 260, 76], '#b8c4d2', { line: 4 });
  // Tail fin with the dot mark.
  poly(g, [
    [1330, CY - R + 4],
    [1450, 18],
    [1540, 18],
    [1570, CY - 60],
  ]);
  inkFill(g, [1330, 18, 240, CY - R], '#1b2a66', { line: 5, light: 0.3 });
  LOGO.forEach((col, i) => {
    const r = [9, 13, 8, 12, 15, 9, 11, 8, 13][i];
    ellipse(g, 1478 + (i % 3) * 28 - Math.floor(i / 3) * 8, 60 + Math.floor(i / 3) * 28, r, r);
    g.fillStyle = col;
    g.fill();
  });
  // Body.
  fuselage(g);
  inkFill(g, [34, CY - R, 1576, R * 2], '#f7f9fc', { line: 6, light: 0.5, dark: 0.3 });
  g.save();
  fuselage(g);
  g.clip();
  g.fillStyle = lin(g, 0, CY + 20, 0, CY + R, [
    [0, 'rgba(150,170,200,0)'],
    [1, 'rgba(150,170,200,0.6)'],
  ]);
  g.fillRect(0, CY + 20, PLANE_W, R);
  g.fillStyle = '#1b2a66';
  g.fillRect(0, CY + 26, PLANE_W, 12);
  g.fillStyle = PAL.gold;
  g.fillRect(0, CY + 40, PLANE_W, 5);
  // Blue-grey dots on the nose.
  for (let i = 0; i < 7; i++) {
    ellipse(g, 110 + i * 20, CY + 10 + (i % 2) * 14, 5, 5);
    g.fillStyle = '#7f96b4';
    g.fill();
  }
  g.restore();
  // Cockpit windows.
  for (let i = 0; i < 3; i++) {
    poly(g, [
      [74 + i * 30, CY - 34 + i * 2],
      [100 + i * 30, CY - 40],
      [100 + i * 30, CY - 22],
      [70 + i * 30, CY - 20],
    ]);
    inkFill(g, [70, CY - 40, 100, 20], '#2a3a5a', { line: 3, light: 0.6 });
  }
  // Window row.
  for (let x = 360; x < 1340; x += 30) {
    if (Math.abs(x - 1180) < 40) continue;
    rr(g, x, CY - 40, 14, 22, 7);
    g.fillStyle = '#34476e';
    g.fill();
    g.lineWidth = 2;
    g.strokeStyle = ink;
    g.stroke();
  }
  label(g, 'Zaltov Air', 560, CY - 58, 34, '#1b2a66');
  // Doors: 1L (the one the player uses), a middle and a rear door.
  const dx = PLANE_DOOR.x * PLANE_W;
  const dw = PLANE_DOOR.w * PLANE_W;
  const dh = PLANE_DOOR.h * PLANE_H;
  const sill = PLANE_DOOR.sill * PLANE_H;
  for (const x of [1180, 1340]) {
    rr(g, x - 24, CY - 54, 48, 100, 12);
    g.lineWidth = 3;
    g.strokeStyle = 'rgba(60,70,90,0.7)';
    g.stroke();
  }
  if (open) {
    rr(g, dx - dw / 2, sill - dh, dw, dh, 14);
    g.fillStyle = lin(g, 0, sill - dh, 0, sill, [
      [0, '#ffe6a8'],
      [1, '#e09a4a'],
    ]);
    g.fill();
    g.lineWidth = 4;
    g.strokeStyle = ink;
    g.stroke();
    glow(g, dx, sill - dh / 2, 70, 'rgba(255,214,140,0.35)');
    // The slid door, out and to the left.
    rr(g, dx - dw / 2 - 63, sill - dh + 4, dw, dh, 14);
    inkFill(g, [dx - dw / 2 - 63, sill - dh, dw, dh], '#eef2f8', { line: 4, light: 0.5 });
  } else {
    rr(g, dx - dw / 2, sill - dh, dw, dh, 14);
    g.lineWidth = 4;
    g.strokeStyle = 'rgba(60,70,90,0.8)';
    g.stroke();
    rr(g, dx - 8, sill - dh + 24, 16, 24, 6);
    g.fillStyle = '#34476e';
    g.fill();
  }
  // Near wing with the engine under it.
  poly(g, [
    [640, CY + 20],
    [900, CY + 20],
    [1110, CY + 150],
    [1060, CY + 158],
  ]);
  inkFill(g, [640, CY + 20, 470, 138], '#dfe6ee', { line: 5, light: 0.5, dark: 0.4 });
  rr(g, 700, CY + 60, 180, 64, 30);
  inkFill(g, [700, CY + 60, 180, 64], '#e8edf3', { line: 5, light: 0.5, dark: 0.4 });
  ellipse(g, 708, CY + 92, 14, 30);
  inkFill(g, [694, CY + 62, 28, 60], '#2a3442', { line: 4 });
  g.fillStyle = '#1b2a66';
  g.fillRect(780, CY + 64, 18, 56);
  // Landing gear.
  for (const [x, n] of [
    [240, 1],
    [960, 2],
  ]) {
    g.strokeStyle = ink;
    g.lineWidth = 10;
    g.beginPath();
    g.moveTo(x, CY + R - 6);
    g.lineTo(x, PLANE_H - 30);
    g.stroke();
    for (let k = 0; k < n; k++) {
      ellipse(g, x - 18 + k * 36 + (n === 1 ? 18 : 0), PLANE_H - 24, 20, 20);
      inkFill(g, [x - 40, PLANE_H - 44, 80, 40], '#2a2a30', { line: 4 });
    }
  }
  return c;
}

export async function generate({ out }) {
  await writeWebp(drawPlane(false), out, 'plane/plane-closed.webp', 88);
  await writeWebp(drawPlane(true), out, 'plane/plane-open.webp', 88);
}
