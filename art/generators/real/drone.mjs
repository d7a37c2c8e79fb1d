// The family's drone, seen from the side and a little above: a white body with orange trim, four
// arms with motors. The game spins discs over the four rotor hubs at DRONE_ROTORS.
import { canvas, rr, ellipse, inkFill, outline, lightPass, PAL } from '../../lib/paint.mjs';

export const DRONE_W = 256;
export const DRONE_H = 128;
/** Rotor hubs as fractions of the picture: back pair (higher, smaller) then front pair. */
export const DRONE_ROTORS = [
  [0.22, 0.2],
  [0.78, 0.2],
  [0.13, 0.36],
  [0.87, 0.36],
];

export function drawDrone() {
  const { c, g } = canvas(DRONE_W, DRONE_H);
  const hub = DRONE_ROTORS.map(([x, y]) => [x * DRONE_W, y * DRONE_H]);
  // Arms from the body to each motor.
  g.lineCap = 'round';
  for (const [i, [x, y]] of hub.entries()) {
    for (const [w, col] of [
      [14, PAL.ink],
      [8, i < 2 ? '#9aa4b0' : '#d8dee6'],
    ]) {
      g.strokeStyle = col;
      g.lineWidth = w;
      g.beginPath();
      g.moveTo(128, 62);
      g.lineTo(x, y + 10);
      g.stroke();
    }
  }
  // Body: a rounded shell with a dark canopy and orange stripe.
  rr(g, 74, 44, 108, 44, 20);
  inkFill(g, [74, 44, 108, 44], '#f4f6f8', { line: 4, light: 0.6, dark: 0.35 });
  rr(g, 92, 50, 62, 16, 8);
  inkFill(g, [92, 50, 62, 16], '#2a3a5a', { line: 3, light: 0.6 });
  g.fillStyle = '#ff8a1a';
  g.fillRect(78, 72, 100, 6);
  // Camera gimbal underneath.
  ellipse(g, 128, 96, 13, 11);
  inkFill(g, [115, 85, 26, 22], '#3a4450', { line: 3.5 });
  ellipse(g, 132, 96, 6, 6);
  g.fillStyle = '#6fb0ff';
  g.fill();
  // Landing legs.
  g.strokeStyle = PAL.ink;
  g.lineWidth = 6;
  for (const s of [-1, 1]) {
    g.beginPath();
    g.moveTo(128 + s * 34, 86);
    g.lineTo(128 + s * 46, 118);
    g.lineTo(128 + s * 26, 118);
    g.stroke();
  }
  // Motors with a still, two-bladed prop each.
  for (const [i, [x, y]] of hub.entries()) {
    rr(g, x - 10, y, 20, 18, 5);
    inkFill(g, [x - 10, y, 20, 18], '#4a5462', { line: 3 });
    const r = i < 2 ? 22 : 26;
    rr(g, x - r, y - 4, r * 2, 6, 3);
    inkFill(g, [x - r, y - 4, r * 2, 6], '#1c2430', { line: 2 });
    ellipse(g, x, y - 1, 5, 4);
    g.fillStyle = '#ff8a1a';
    g.fill();
  }
  // Status lights.
  ellipse(g, 80, 60, 4, 4);
  g.fillStyle = '#ff3a3a';
  g.fill();
  ellipse(g, 176, 60, 4, 4);
  g.fillStyle = '#3aff6a';
  g.fill();
  return lightPass(outline(c, 2.5), { light: 0.08, dark: 0.12 });
}
