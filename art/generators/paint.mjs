// assets/real/rooms/paint/: the purple paint shop's mixing machine (a steel cabinet with a glass
// drum of swirling purple paint, dials, pipes and its big red button) and the painting robot (an
// orange arm on a turning base, its spray gun pointing left), with the button, the gun's tip and
// the base where the game looks for them.
import { canvas, ellipse, glow, inkFill, lin, rad, rr } from '../lib/paint.mjs';
import { writeWebp } from '../lib/paint-save.mjs';
import { PAINT_MACHINE, PAINT_ROBOT } from '../../client/rooms/scene-art.js';

const DIR = 'real/rooms/paint';
const INK = '#2a1a2a';
const STEEL = '#9aa0b0';
const LW = 5;

function outlined(g, box, col, opt = {}) {
  inkFill(g, box, col, { line: LW, ink: INK, ...opt });
}

/** The mixing machine, 74 px of the scene high at six pixels to one. */
export function drawMachine() {
  const H = 444;
  const W = Math.round(H * PAINT_MACHINE.aspect);
  const { c, g } = canvas(W, H);
  const [bx, by] = [PAINT_MACHINE.button[0] * W, PAINT_MACHINE.button[1] * H];
  // Feet and the cabinet.
  for (const x of [34, W - 54]) {
    rr(g, x, H - 26, 22, 22, 4);
    outlined(g, [x, H - 26, 22, 22], '#4a4a58');
  }
  rr(g, 14, 112, W - 28, H - 136, 18);
  outlined(g, [14, 112, W - 28, H - 136], STEEL, { light: 0.45 });
  // Rivets and a vent.
  g.fillStyle = '#6a7080';
  for (const x of [30, W - 30]) for (const y of [130, H - 44]) g.fillRect(x - 4, y - 4, 8, 8);
  for (let i = 0; i < 6; i++) {
    rr(g, 44, 300 + i * 18, W - 88, 8, 3);
    g.fillStyle = '#5a606e';
    g.fill();
  }
  // The glass drum on top, full of swirling purple paint.
  const [dx, dy, dr] = [W / 2, 62, 56];
  ellipse(g, dx, dy, dr * 1.5, dr);
  outlined(g, [dx - dr * 1.5, dy - dr, dr * 3, dr * 2], '#e8e4f4', { light: 0.2 });
  g.save();
  ellipse(g, dx, dy, dr * 1.5 - 8, dr - 8);
  g.clip();
  g.fillStyle = lin(g, 0, dy - dr, 0, dy + dr, [
    [0, '#c9a0ff'],
    [0.35, '#8a3ae0'],
    [1, '#4a147a'],
  ]);
  g.fillRect(dx - dr * 1.5, dy - dr * 0.35, dr * 3, dr * 2);
  g.strokeStyle = 'rgba(220,190,255,0.7)';
  g.lineWidth = 7;
  for (const k of [0.15, 0.5]) {
    g.beginPath();
    g.ellipse(dx, dy + dr * k, dr * 1.05, dr * 0.16, 0.08, 0, Math.PI * 1.6);
    g.stroke();
  }
  g.fillStyle = 'rgba(255,255,255,0.55)';
  ellipse(g, dx - dr * 0.8, dy - dr * 0.3, dr * 0.2, dr * 0.32, 0.7);
  g.fill();
  g.restore();
  // Its lid and the collar it sits in.
  rr(g, dx - 30, 0, 60, 16, 6);
  outlined(g, [dx - 30, 0, 60, 16], STEEL);
  rr(g, 10, 104, W - 20, 18, 6);
  outlined(g, [10, 104, W - 20, 18], '#7a8090');
  // The control panel with its dials, and the big red button.
  rr(g, 30, 128, W - 60, 150, 12);
  outlined(g, [30, 128, W - 60, 150], '#3a3e4a', { light: 0.2 });
  for (const [x, y] of [
    [74, 168],
    [74, 226],
  ]) {
    ellipse(g, x, y, 20, 20);
    outlined(g, [x - 20, y - 20, 40, 40], '#f4f0e4');
    g.strokeStyle = '#c0302a';
    g.lineWidth = 4;
    g.beginPath();
    g.moveTo(x, y);
    g.lineTo(x + 12, y - 9);
    g.stroke();
  }
  g.fillStyle = '#7affc0';
  for (let i = 0; i < 3; i++) g.fillRect(bx - 30 + i * 22, 232, 14, 10);
  rr(g, bx - 36, by - 32, 72, 64, 12);
  outlined(g, [bx - 36, by - 32, 72, 64], '#e8c440');
  ellipse(g, bx, by, 25, 23);
  outlined(g, [bx - 25, by - 23, 50, 46], '#e8232a', { light: 0.55 });
  glow(g, bx - 7, by - 8, 10, 'rgba(255,255,255,0.9)');
  // A spout at the side, dripping.
  rr(g, W - 26, 250, 22, 20, 6);
  outlined(g, [W - 26, 250, 22, 20], STEEL);
  ellipse(g, W - 15, 282, 6, 9);
  g.fillStyle = '#8a3ae0';
  g.fill();
  return c;
}

/**
 * The painting robot, 50 px of the scene high: a turning base, a lower arm up, an upper arm
 * reaching left and a spray gun whose nozzle ends at its tip point.
 */
export function drawRobot() {
  const H = 300;
  const W = Math.round(H * PAINT_ROBOT.aspect);
  const { c, g } = canvas(W, H);
  const base = [PAINT_ROBOT.base * W, H];
  const tip = [PAINT_ROBOT.tip[0] * W, PAINT_ROBOT.tip[1] * H];
  const ORANGE = '#ff9a1a';
  // The base on the floor.
  rr(g, base[0] - 52, H - 34, 104, 30, 10);
  outlined(g, [base[0] - 52, H - 34, 104, 30], '#4a4a58');
  ellipse(g, base[0], H - 44, 40, 16);
  outlined(g, [base[0] - 40, H - 60, 80, 32], '#5a5a6a');
  // Lower arm up to the elbow, upper arm left to the wrist.
  const shoulder = [base[0], H - 62];
  const elbow = [base[0] + 18, 96];
  const wrist = [tip[0] + 78, tip[1] + 6];
  const arm = (a, b, w) => {
    const len = Math.hypot(b[0] - a[0], b[1] - a[1]);
    g.save();
    g.translate(a[0], a[1]);
    g.rotate(Math.atan2(b[1] - a[1], b[0] - a[0]));
    rr(g, -w / 2, -w / 2, len + w, w, w / 2);
    outlined(g, [-w / 2, -w / 2, len + w, w], ORANGE);
    g.fillStyle = 'rgba(106,34,184,0.75)';
    ellipse(g, len * 0.6, w * 0.15, w * 0.18, w * 0.12);
    g.fill();
    g.restore();
  };
  arm(shoulder, elbow, 40);
  arm(elbow, wrist, 32);
  for (const [x, y, r] of [
    [...shoulder, 28],
    [...elbow, 24],
    [...wrist, 18],
  ]) {
    ellipse(g, x, y, r, r);
    outlined(g, [x - r, y - r, r * 2, r * 2], '#3a3e4a');
    ellipse(g, x, y, r * 0.4, r * 0.4);
    g.fillStyle = STEEL;
    g.fill();
  }
  // The spray gun: a body hanging from the wrist, a paint cup on top, the nozzle to the tip.
  rr(g, tip[0] + 14, tip[1] - 16, 62, 30, 8);
  outlined(g, [tip[0] + 14, tip[1] - 16, 62, 30], '#d8dce6');
  rr(g, tip[0] + 34, tip[1] - 44, 28, 30, 6);
  outlined(g, [tip[0] + 34, tip[1] - 44, 28, 30], '#8a3ae0', { light: 0.5 });
  g.beginPath();
  g.moveTo(tip[0] + 16, tip[1] - 8);
  g.lineTo(tip[0], tip[1] - 3);
  g.lineTo(tip[0], tip[1] + 3);
  g.lineTo(tip[0] + 16, tip[1] + 8);
  g.closePath();
  outlined(g, [tip[0], tip[1] - 8, 16, 16], '#6a6e7a');
  g.fillStyle = rad(g, tip[0] + 2, tip[1], 0, 8, [
    [0, 'rgba(200,150,255,0.9)'],
    [1, 'rgba(200,150,255,0)'],
  ]);
  g.fillRect(tip[0] - 6, tip[1] - 8, 16, 16);
  return c;
}

export async function generate({ out }) {
  await Promise.all([
    writeWebp(drawMachine(), out, `${DIR}/machine.webp`, 90),
    writeWebp(drawRobot(), out, `${DIR}/robot.webp`, 90),
  ]);
}
