// Cells drawn from pictures or animated every frame: the spinning gelt, the snack, the
// turn-around box. Each has a code-drawn look until its picture is decoded.
import { IMG, imgReady } from '../../shell/assets.js';
import { TS } from '../../shell/screen.js';
import { themeOf } from './themes.js';
import { rrect } from './paint.js';

/** A gelt coin at the cell (x, y), spinning. */
export function drawGelt(c, x, y, clock) {
  const s = 0.75 * TS;
  const w = s * Math.max(0.15, Math.abs(Math.sin(4 * clock + (0.7 * x) / TS)));
  const cx = x + TS / 2;
  const cy = y + TS / 2;
  if (imgReady(IMG.gelt)) {
    c.drawImage(IMG.gelt, cx - w / 2, cy - s / 2, w, s);
    return;
  }
  c.fillStyle = '#b8860b';
  c.beginPath();
  c.ellipse(cx, cy, w / 2, s / 2, 0, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#ffd23a';
  c.beginPath();
  c.ellipse(cx, cy, Math.max(0.5, w / 2 - 1), s / 2 - 1, 0, 0, Math.PI * 2);
  c.fill();
}

/** The theme's snack (latke or cookie), bobbing. */
export function drawSnack(c, L, x, y, clock) {
  const im = themeOf(L).snack === 'cookie' ? IMG.cookie : IMG.latke;
  const h = 0.8 * TS;
  const bob = Math.sin(3 * clock + x * 0.05) * 1.2;
  if (imgReady(im)) {
    const w = (h * im.naturalWidth) / im.naturalHeight;
    c.drawImage(im, x + (TS - w) / 2, y + (TS - h) / 2 + bob, w, h);
    return;
  }
  c.fillStyle = '#8a5a1c';
  c.beginPath();
  c.ellipse(x + 8, y + 9 + bob, 6, 4.5, 0, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#d9a441';
  c.beginPath();
  c.ellipse(x + 8, y + 8.3 + bob, 5.2, 3.6, 0, 0, Math.PI * 2);
  c.fill();
}

/** The turn-around box: a purple box with two arrows chasing each other. */
export function drawTurnBox(c, x, y, clock) {
  c.fillStyle = '#3e1552';
  rrect(c, x, y, TS, TS, 2.5);
  c.fill();
  c.fillStyle = '#8e3bb8';
  rrect(c, x + 1, y + 1, TS - 2, TS - 2, 2);
  c.fill();
  c.fillStyle = 'rgba(255,255,255,.3)';
  c.fillRect(x + 2, y + 1.6, TS - 4, 1);
  c.save();
  c.translate(x + 8, y + 8);
  c.rotate(Math.sin(clock * 2) * 0.25);
  c.strokeStyle = '#fff';
  c.fillStyle = '#fff';
  c.lineWidth = 1.6;
  for (const k of [0, Math.PI]) {
    c.beginPath();
    c.arc(0, 0, 4.2, k + 0.3, k + 2.6);
    c.stroke();
    const ax = 4.2 * Math.cos(k + 2.6);
    const ay = 4.2 * Math.sin(k + 2.6);
    c.beginPath();
    c.moveTo(ax + 2 * Math.cos(k + 2.6 - 1.2), ay + 2 * Math.sin(k + 2.6 - 1.2));
    c.lineTo(ax - 2.4 * Math.cos(k + 2.6 + 0.3), ay - 2.4 * Math.sin(k + 2.6 + 0.3));
    c.lineTo(ax + 2.4 * Math.cos(k + 2.6 + 0.9), ay + 2.4 * Math.sin(k + 2.6 + 0.9));
    c.fill();
  }
  c.restore();
}
