// Greek stonework for the fortress pictures: walls with crenellations, towers, a columned
// temple. Lit from the upper left; `tone` darkens for distance or night.
import { lin, rr, poly, PAL } from '../../lib/paint.mjs';

function stoneFill(g, x, y, w, h, c0, c1) {
  g.fillStyle = lin(g, x, y, x + w, y + h, [
    [0, c0],
    [1, c1],
  ]);
}

/** Wall from x to x + w, its top at y, reaching down to `bottom`, with merlons. */
export function wall(g, x, y, w, bottom, { c0, c1, line = 0, merlon = 18, lit = null }) {
  g.beginPath();
  g.moveTo(x, bottom);
  g.lineTo(x, y);
  for (let mx = x; mx < x + w - merlon * 0.5; mx += merlon * 2) {
    g.lineTo(mx, y - merlon * 0.9);
    g.lineTo(Math.min(x + w, mx + merlon), y - merlon * 0.9);
    g.lineTo(Math.min(x + w, mx + merlon), y);
    g.lineTo(Math.min(x + w, mx + merlon * 2), y);
  }
  g.lineTo(x + w, y);
  g.lineTo(x + w, bottom);
  g.closePath();
  stoneFill(g, x, y, w, bottom - y, c0, c1);
  g.fill();
  if (line) {
    g.strokeStyle = PAL.ink;
    g.lineWidth = line;
    g.stroke();
  }
  // Courses of stone.
  g.save();
  g.clip();
  g.strokeStyle = 'rgba(40,30,60,0.25)';
  g.lineWidth = Math.max(1, line * 0.5);
  const ch = merlon * 0.8;
  for (let yy = y + ch, k = 0; yy < bottom; yy += ch, k++) {
    g.beginPath();
    g.moveTo(x, yy);
    g.lineTo(x + w, yy);
    for (let xx = x + (k % 2) * ch; xx < x + w; xx += ch * 2) {
      g.moveTo(xx, yy);
      g.lineTo(xx, yy - ch);
    }
    g.stroke();
  }
  if (lit) {
    g.fillStyle = lit;
    g.fillRect(x, y - merlon, w * 0.3, bottom - y + merlon);
  }
  g.restore();
}

export function tower(g, x, y, w, bottom, opt) {
  wall(g, x, y, w, bottom, { ...opt, merlon: w / 5 });
  // Arrow slits and a lit window.
  for (let yy = y + w * 0.5; yy < bottom - w * 0.4; yy += w * 0.9) {
    rr(g, x + w * 0.42, yy, w * 0.16, w * 0.4, w * 0.08);
    g.fillStyle = opt.window || 'rgba(20,16,40,0.8)';
    g.fill();
  }
}

/** A temple front: steps, columns, architrave and pediment. */
export function temple(g, x, y, w, h, { c0, c1, line = 0, shade = 'rgba(30,20,60,0.35)' }) {
  const ph = h * 0.22;
  const base = y + h;
  const colTop = y + ph + h * 0.1;
  const steps = 3;
  for (let i = 0; i < steps; i++) {
    const sx = x - (steps - i) * w * 0.02;
    const sw = w + (steps - i) * w * 0.04;
    g.beginPath();
    g.rect(sx, base - (steps - i) * h * 0.035, sw, h * 0.035);
    stoneFill(g, sx, base - h * 0.1, sw, h * 0.1, c0, c1);
    g.fill();
    if (line) {
      g.strokeStyle = PAL.ink;
      g.lineWidth = line;
      g.stroke();
    }
  }
  const stepTop = base - steps * h * 0.035;
  const n = 6;
  const cw = w / (n * 1.9);
  g.fillStyle = shade;
  g.fillRect(x, colTop, w, stepTop - colTop);
  for (let i = 0; i < n; i++) {
    const cx = x + cw * 0.5 + (i * (w - cw * 2)) / (n - 1);
    g.beginPath();
    g.rect(cx, colTop, cw, stepTop - colTop);
    g.fillStyle = lin(g, cx, 0, cx + cw, 0, [
      [0, c0],
      [0.4, c0],
      [1, c1],
    ]);
    g.fill();
    if (line) {
      g.strokeStyle = PAL.ink;
      g.lineWidth = line;
      g.stroke();
    }
    g.strokeStyle = 'rgba(60,40,80,0.25)';
    g.lineWidth = Math.max(1, cw * 0.08);
    for (let f = 1; f < 4; f++) {
      g.beginPath();
      g.moveTo(cx + (cw * f) / 4, colTop + 2);
      g.lineTo(cx + (cw * f) / 4, stepTop - 2);
      g.stroke();
    }
  }
  g.beginPath();
  g.rect(x - w * 0.02, y + ph, w * 1.04, h * 0.1);
  stoneFill(g, x, y + ph, w, h * 0.1, c0, c1);
  g.fill();
  if (line) g.stroke();
  poly(g, [
    [x - w * 0.03, y + ph],
    [x + w / 2, y],
    [x + w * 1.03, y + ph],
  ]);
  stoneFill(g, x, y, w, ph, c0, c1);
  g.fill();
  if (line) {
    g.strokeStyle = PAL.ink;
    g.lineWidth = line;
    g.stroke();
  }
}
