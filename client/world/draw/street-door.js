// The door of building 359 on the turned street: its two grey leaves sliding apart over a warm
// lit hall with benches, the light thrown on the pavement, and the arrow while the player is at
// it.
import { shell } from '../../shell/scenes.js';
import { door, doorOpen, doorRect } from '../street/door.js';
import { registerDraw } from './registry.js';
import { upArrow } from './street-ladder.js';

function hall(c, d, w, h) {
  const g = c.createLinearGradient(0, d.y0, 0, d.y1);
  g.addColorStop(0, '#ffe2a0');
  g.addColorStop(1, '#d8924a');
  c.fillStyle = g;
  c.fillRect(d.x0, d.y0, w, h);
  // Benches and a lamp at the back of the hall.
  c.fillStyle = '#7a4a24';
  for (let i = 0; i < 3; i++) c.fillRect(d.x0 + 3 + i * 11, d.y1 - 9 + (i % 2), 8, 3);
  c.fillStyle = '#5a3418';
  for (let i = 0; i < 3; i++) c.fillRect(d.x0 + 4 + i * 11, d.y1 - 6 + (i % 2), 1.5, 6);
  c.fillStyle = 'rgba(255,250,220,0.9)';
  c.beginPath();
  c.arc(d.x0 + w / 2, d.y0 + 5, 2.2, 0, Math.PI * 2);
  c.fill();
}

function leaves(c, d, w, h, k) {
  const leaf = (w / 2) * (1 - 0.86 * k);
  c.fillStyle = '#8d949c';
  c.strokeStyle = '#4a5058';
  c.lineWidth = 1;
  for (const [x, edge] of [
    [d.x0, d.x0 + leaf],
    [d.x1 - leaf, d.x1],
  ]) {
    c.fillRect(x, d.y0, edge - x, h);
    c.strokeRect(x + 0.5, d.y0 + 0.5, edge - x - 1, h - 1);
    c.fillStyle = 'rgba(255,255,255,0.18)';
    c.fillRect(x + 2, d.y0 + 3, Math.max(0, edge - x - 4), 1);
    c.fillStyle = '#8d949c';
  }
}

/** The door, open as far as its sequence has it (world space). */
export function drawDoor359(c) {
  const d = doorRect();
  if (!d) return;
  const w = d.x1 - d.x0;
  const h = d.y1 - d.y0;
  const k = doorOpen();
  if (k > 0) {
    hall(c, d, w, h);
    const glow = c.createLinearGradient(0, d.y1, 0, d.y1 + 10);
    glow.addColorStop(0, `rgba(255,214,140,${(0.45 * k).toFixed(3)})`);
    glow.addColorStop(1, 'rgba(255,214,140,0)');
    c.fillStyle = glow;
    c.fillRect(d.x0 - 6 * k, d.y1, w + 12 * k, 10);
  }
  leaves(c, d, w, h, k);
  if (door.near) upArrow(c, (d.x0 + d.x1) / 2, d.y0 - 10 + 2 * Math.sin(6 * shell.tNow));
}

registerDraw('afterTiles', 'door359', (c) => drawDoor359(c));
