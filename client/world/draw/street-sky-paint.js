// The airliner painted in code, standing in until its photographs have loaded: a white body with
// a tail fin of red and blue dots, blue-grey dots on the nose, the airline's name along the body,
// three doors and a row of windows, a wing with its engine and the landing gear. Door 1L sits
// where the photographs have it; open, its door has slid out and to the left.
import { makeCanvas } from '../../shell/canvas.js';
import { rrect } from './paint.js';

const RES = 2; // canvas pixels per frame unit
const INK = '#2a2230';
const NAVY = '#1b2a66';
const DOTS = [
  [0, 0, 3.2, '#e0263f'],
  [9, 1, 4.4, '#6ea0e8'],
  [18, 0, 2.8, '#e0263f'],
  [3, 9, 4, '#e0263f'],
  [12, 9, 5, '#e0263f'],
  [20, 10, 3, '#6ea0e8'],
  [6, 18, 3.6, '#e0263f'],
  [15, 18, 2.8, '#e0263f'],
];

function body(g, cy, r, x0, x1) {
  g.beginPath();
  g.moveTo(x0 + 38, cy - r);
  g.lineTo(x1 - 70, cy - r);
  g.quadraticCurveTo(x1 - 20, cy - r + 4, x1, cy - 18);
  g.lineTo(x1 + 2, cy - 10);
  g.quadraticCurveTo(x1 - 40, cy + r - 8, x1 - 95, cy + r);
  g.lineTo(x0 + 38, cy + r);
  g.bezierCurveTo(x0 + 14, cy + r, x0, cy + 12, x0, cy + 2);
  g.bezierCurveTo(x0, cy - 14, x0 + 14, cy - r, x0 + 38, cy - r);
  g.closePath();
}

function inked(g, fill, w = 1.6) {
  g.fillStyle = fill;
  g.fill();
  g.lineWidth = w;
  g.strokeStyle = INK;
  g.stroke();
}

/** The plane in the frame { PLW, PLH } with its door 1L at DOOR, shut or open: a canvas. */
export function paintPlane(open, { PLW, PLH, DOOR, SLIDE }) {
  const cv = makeCanvas(PLW * RES, PLH * RES);
  const g = cv.getContext('2d');
  g.scale(RES, RES);
  const r = 27;
  const cy = DOOR.sill - DOOR.h / 2 + 2;
  const x0 = 40;
  const x1 = PLW - 12;
  // The tail fin with its dots, behind the body.
  g.beginPath();
  g.moveTo(x1 - 110, cy - r + 2);
  g.lineTo(x1 - 70, cy - r - 70);
  g.lineTo(x1 - 38, cy - r - 70);
  g.lineTo(x1 - 26, cy - 22);
  g.closePath();
  inked(g, NAVY);
  for (const [dx, dy, rad, col] of DOTS) {
    g.beginPath();
    g.arc(x1 - 72 + dx, cy - r - 58 + dy, rad, 0, Math.PI * 2);
    g.fillStyle = col;
    g.fill();
  }
  // The body, shaded underneath, with its cheat line.
  body(g, cy, r, x0, x1);
  inked(g, '#f7f9fc', 2);
  g.save();
  body(g, cy, r, x0, x1);
  g.clip();
  const shade = g.createLinearGradient(0, cy + 6, 0, cy + r);
  shade.addColorStop(0, 'rgba(150,170,200,0)');
  shade.addColorStop(1, 'rgba(150,170,200,0.6)');
  g.fillStyle = shade;
  g.fillRect(0, cy + 6, PLW, r);
  g.fillStyle = NAVY;
  g.fillRect(0, cy + 9, PLW, 4);
  g.fillStyle = '#f0c040';
  g.fillRect(0, cy + 13.5, PLW, 1.6);
  g.fillStyle = '#7f96b4';
  for (let i = 0; i < 6; i++) {
    g.beginPath();
    g.arc(x0 + 24 + i * 7, cy + 3 + (i % 2) * 4, 1.6, 0, Math.PI * 2);
    g.fill();
  }
  g.restore();
  // Cockpit, windows and the airline's name.
  g.fillStyle = '#2a3a5a';
  for (let i = 0; i < 3; i++) g.fillRect(x0 + 12 + i * 9, cy - 12, 7, 5);
  g.fillStyle = '#34476e';
  for (let x = DOOR.x + 22; x < x1 - 110; x += 10) {
    if (Math.abs(x - 395) < 12) continue;
    rrect(g, x, cy - 13, 4.6, 7, 2.3);
    g.fill();
  }
  g.fillStyle = NAVY;
  g.font = 'bold 12px Rubik, sans-serif';
  g.textBaseline = 'middle';
  g.fillText('Zaltov Air', DOOR.x + 40, cy - 20);
  // The middle and rear doors, drawn shut.
  g.strokeStyle = 'rgba(60,70,90,0.7)';
  g.lineWidth = 1;
  for (const x of [395, 448]) {
    rrect(g, x - 8, cy - 18, 16, 33, 4);
    g.stroke();
  }
  // Door 1L: shut, or open onto the lit cabin with the door slid out to the left.
  const dx = DOOR.x - DOOR.w / 2;
  const dy = DOOR.sill - DOOR.h;
  rrect(g, dx, dy, DOOR.w, DOOR.h, 4.5);
  if (open) {
    const lit = g.createLinearGradient(0, dy, 0, DOOR.sill);
    lit.addColorStop(0, '#ffe6a8');
    lit.addColorStop(1, '#e09a4a');
    inked(g, lit, 1.3);
    rrect(g, dx - SLIDE, dy + 1.3, DOOR.w, DOOR.h, 4.5);
    inked(g, '#eef2f8', 1.3);
  } else {
    g.lineWidth = 1.3;
    g.strokeStyle = 'rgba(60,70,90,0.8)';
    g.stroke();
    g.fillStyle = '#34476e';
    rrect(g, DOOR.x - 2.7, dy + 8, 5.4, 8, 2);
    g.fill();
  }
  // The near wing with the engine under it.
  g.beginPath();
  g.moveTo(213, cy + 7);
  g.lineTo(300, cy + 7);
  g.lineTo(370, cy + 50);
  g.lineTo(353, cy + 53);
  g.closePath();
  inked(g, '#dfe6ee');
  rrect(g, 233, cy + 20, 60, 21, 10);
  inked(g, '#e8edf3');
  g.beginPath();
  g.ellipse(236, cy + 30.5, 4.6, 10, 0, 0, Math.PI * 2);
  inked(g, '#2a3442', 1.3);
  // The landing gear.
  for (const [x, n] of [
    [DOOR.x - 40, 1],
    [320, 2],
  ]) {
    g.strokeStyle = INK;
    g.lineWidth = 3;
    g.beginPath();
    g.moveTo(x, cy + r - 2);
    g.lineTo(x, PLH - 12);
    g.stroke();
    for (let k = 0; k < n; k++) {
      g.beginPath();
      g.arc(x + (n === 1 ? 0 : -6 + k * 12), PLH - 9, 6.5, 0, Math.PI * 2);
      inked(g, '#2a2a30', 1.3);
    }
  }
  return cv;
}
