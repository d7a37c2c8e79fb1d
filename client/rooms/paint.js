// The paint shop on screen: the purple wipe over the wall and floor behind her, the puddle and
// footprints, the shaking machine with its glowing button, the robot on its hose, Vemmy with
// her purple copy laid on band by band as the coats go on, the mist, and the purple 1-up.
import { IMG, imgReady } from '../shell/assets.js';
import { makeCanvas } from '../shell/canvas.js';
import { view } from '../shell/screen.js';
import { cam } from '../world/state.js';
import { spriteCopy } from '../world/draw/blit.js';
import { registerItemLook } from '../world/draw/items.js';
import { sprite, txt } from '../world/draw/helpers.js';
import { FLOOR, pic, registerScene } from './frame.js';
import {
  PAINT,
  PAINT_PICS as PICS,
  gunTip,
  initPaint,
  paintLayout,
  stepPaint,
} from './paint-step.js';

/** One pixel of the purple copy: its light and shade kept, its hue purple. */
export function purpleOf(r, g, b) {
  const l = (0.3 * r + 0.59 * g + 0.11 * b) / 255;
  const s = 0.35 + 0.65 * l;
  return [
    Math.min(255, 150 * s + 40 * l * l),
    Math.min(255, 50 * s + 70 * l * l),
    Math.min(255, 215 * s + 40 * l * l),
  ];
}

// Each picture's purple copy, made the first time it is drawn and kept.
const PURPLE = new WeakMap();

/** The purple copy of a decoded picture. */
function purpleCopy(im) {
  let cv = PURPLE.get(im);
  if (cv) return cv;
  cv = makeCanvas(im.naturalWidth, im.naturalHeight, { readBack: true });
  const g = cv.getContext('2d', { willReadFrequently: true });
  g.drawImage(im, 0, 0);
  const d = g.getImageData(0, 0, cv.width, cv.height);
  const px = d.data;
  for (let i = 0; i < px.length; i += 4) {
    if (px[i + 3] === 0) continue;
    const [r, gg, b] = purpleOf(px[i], px[i + 1], px[i + 2]);
    px[i] = r;
    px[i + 1] = gg;
    px[i + 2] = b;
  }
  g.putImageData(d, 0, 0);
  PURPLE.set(im, cv);
  return cv;
}

function drawWipe(c, st) {
  if (!st.wipe) return;
  const x0 = st.wipe.from - 18;
  const x1 = st.wipe.to + 16;
  if (x1 <= x0) return;
  const g = c.createLinearGradient(x0, 0, x1, 0);
  const col = (a) => `rgba(124,48,200,${a})`;
  g.addColorStop(0, col(0));
  g.addColorStop(Math.min(1, 18 / (x1 - x0)), col(0.62));
  g.addColorStop(Math.max(0, 1 - 16 / (x1 - x0)), col(0.62));
  g.addColorStop(1, col(0));
  c.save();
  c.globalCompositeOperation = 'color';
  c.fillStyle = g;
  c.fillRect(x0, cam.y - 8, x1 - x0, view.VH + 16);
  c.restore();
}

function drawFloorPaint(c, st, lay) {
  if (st.soak > 0) {
    const k = st.soak;
    c.fillStyle = '#6a22b8';
    c.beginPath();
    c.ellipse(lay.stop, FLOOR - 0.3, 3 + 11 * k, 1 + 1.6 * k, 0, 0, Math.PI * 2);
    c.fill();
    c.fillStyle = '#b07aff';
    c.beginPath();
    c.ellipse(lay.stop - 2 * k, FLOOR - 0.8, 1 + 4 * k, 0.4 + 0.4 * k, 0, 0, Math.PI * 2);
    c.fill();
  }
  c.fillStyle = '#5c1ea6';
  for (const p of st.prints) {
    c.beginPath();
    c.ellipse(p.x + (p.side ? 1.5 : -1.5), FLOOR - 0.6, 2.2, 0.8, 0, 0, Math.PI * 2);
    c.fill();
  }
}

const shaking = (st) => st.phase === 'shake' || (st.phase === 'spray' && st.t < PAINT.sprayFrom);

function drawMachine(c, st, lay) {
  const m = lay.machine;
  c.fillStyle = 'rgba(20,8,30,0.35)';
  c.beginPath();
  c.ellipse(m.x + m.w / 2, FLOOR - 0.5, m.w * 0.6, 3, 0, 0, Math.PI * 2);
  c.fill();
  const im = pic(PICS.machine);
  const shake = shaking(st);
  const dx = shake ? 1.6 * Math.sin(70 * st.all) : 0;
  const rot = shake ? 0.012 * Math.sin(53 * st.all) : 0;
  c.save();
  c.translate(m.x + m.w / 2 + dx, FLOOR);
  c.rotate(rot);
  if (im) c.drawImage(im, -m.w / 2, -m.h, m.w, m.h);
  const glowing = (st.phase === 'press' && st.t >= PAINT.clickAt) || st.phase === 'shake';
  if (glowing) {
    const a = 0.5 + 0.4 * Math.sin(20 * st.all);
    const bx = lay.button[0] - (m.x + m.w / 2);
    const by = lay.button[1] - FLOOR;
    c.globalCompositeOperation = 'lighter';
    const g = c.createRadialGradient(bx, by, 0, bx, by, 7);
    g.addColorStop(0, `rgba(255,60,40,${a.toFixed(3)})`);
    g.addColorStop(1, 'rgba(255,40,20,0)');
    c.fillStyle = g;
    c.fillRect(bx - 7, by - 7, 14, 14);
  }
  c.restore();
}

function drawRobot(c, st, lay) {
  const r = lay.robot;
  const m = lay.machine;
  // The paint hose from the machine's side, sagging to the robot's base.
  const a = [m.x + m.w - 3, FLOOR - 10];
  const b = [r.x + 2, FLOOR - 5];
  for (const [w, col] of [
    [2.2, '#1c1624'],
    [0.7, '#4a7aff'],
  ]) {
    c.strokeStyle = col;
    c.lineWidth = w;
    c.beginPath();
    c.moveTo(...a);
    c.quadraticCurveTo((a[0] + b[0]) / 2, FLOOR + 2, ...b);
    c.stroke();
  }
  c.fillStyle = 'rgba(20,8,30,0.32)';
  c.beginPath();
  c.ellipse(r.x, FLOOR - 0.5, r.w * 0.32, 2.2, 0, 0, Math.PI * 2);
  c.fill();
  const im = pic(PICS.robot);
  if (!im) return;
  c.save();
  c.translate(r.x, FLOOR);
  c.rotate(st.rot);
  c.drawImage(im, -(0.72 * r.w), -r.h, r.w, r.h);
  c.restore();
}

// Her purple copy band by band, each at its own coat: the bands are cut from one copy scaled to
// her size on screen and copied 1:1, so that 21 bands cost little more than one picture.
function bands(c, purple, st, bottom, h) {
  const m = c.getTransform();
  const hPx = Math.round(m.d * h);
  const wPx = Math.round((m.a * h * purple.width) / purple.height);
  if (m.b || m.c || hPx < PAINT.bands) return;
  const cv = spriteCopy(purple, wPx, hPx, st.face < 0);
  const x0 = Math.round(m.a * st.rx + m.e - cv.pivot[0]);
  const y0 = Math.round(m.d * bottom + m.f - cv.pivot[1]);
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  st.coat.forEach((k, i) => {
    const a = Math.round((i * hPx) / PAINT.bands);
    const b = Math.round(((i + 1) * hPx) / PAINT.bands);
    if (k <= 0.01 || b <= a) return;
    c.globalAlpha = Math.min(1, k);
    c.drawImage(cv, 0, a, wPx, b - a, x0, y0 + a, wPx, b - a);
  });
  c.restore();
}

function drawVemmy(c, st, def) {
  if (st.phase === 'wait') return;
  const walking = st.phase === 'walkin' || st.phase === 'walk';
  const key = walking && Math.floor(8 * st.all) % 2 ? 'vemmy_run' : 'vemmy_idle';
  const im = IMG[key];
  const bob = walking
    ? Math.abs(Math.sin(12 * st.all)) * 1.2
    : st.phase === 'done'
      ? Math.abs(Math.sin(6 * st.all)) * 2.5
      : 0;
  const lean = st.phase === 'press' && st.t >= 0.35 && st.t <= 0.9 ? 0.08 * st.face : 0;
  c.fillStyle = 'rgba(20,8,30,0.3)';
  c.beginPath();
  c.ellipse(st.rx, FLOOR - 0.5, 8, 1.8, 0, 0, Math.PI * 2);
  c.fill();
  if (!imgReady(im)) return;
  const bottom = FLOOR - bob;
  sprite(im, st.rx, bottom, def.rh, st.face, { rot: lean }, c);
  if (st.soak <= 0) return;
  const purple = purpleCopy(im);
  if (st.phase === 'spray') bands(c, purple, st, bottom, def.rh);
  else sprite(purple, st.rx, bottom, def.rh, st.face, { rot: lean }, c);
}

function drawMist(c, st, lay) {
  if (st.spraying && st.aim) {
    const [gx, gy] = gunTip(lay, st.rot);
    const { x, y } = st.aim;
    const g = c.createLinearGradient(gx, gy, x, y);
    g.addColorStop(0, 'rgba(170,110,240,0.55)');
    g.addColorStop(1, 'rgba(150,80,230,0.12)');
    c.fillStyle = g;
    c.beginPath();
    c.moveTo(gx, gy - 0.8);
    c.lineTo(x, y - 6);
    c.lineTo(x, y + 6);
    c.lineTo(gx, gy + 0.8);
    c.closePath();
    c.fill();
    const h = c.createRadialGradient(x, y, 0, x, y, 12);
    h.addColorStop(0, 'rgba(168,115,242,0.3)');
    h.addColorStop(1, 'rgba(168,115,242,0)');
    c.fillStyle = h;
    c.fillRect(x - 12, y - 12, 24, 24);
  }
  c.fillStyle = 'rgba(168,115,242,0.35)';
  for (const p of st.mist) c.fillRect(p.x - 0.5, p.y - 0.5, 1, 1);
}

function drawPaint(c, st, def) {
  const lay = paintLayout(def);
  drawWipe(c, st);
  drawFloorPaint(c, st, lay);
  drawMachine(c, st, lay);
  drawRobot(c, st, lay);
  drawVemmy(c, st, def);
  drawMist(c, st, lay);
}

// The paint shop's 1-up is a purple doughnut with a lilac "1UP"; every other item as before.
function purpleOneUp(c, e) {
  const cx = e.x + e.w / 2;
  const r = 6.5;
  const cy = e.y + e.h - r;
  c.save();
  c.fillStyle = '#5a1ea0';
  c.beginPath();
  c.arc(cx, cy, r, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#a86cf0';
  c.beginPath();
  c.arc(cx, cy - 0.5, r - 1.2, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#2a0c4a';
  c.beginPath();
  c.arc(cx, cy, r * 0.3, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#e8d4ff';
  for (let i = 0; i < 8; i++) {
    const a = i * 0.785 + 0.3;
    c.fillRect(cx + Math.cos(a) * r * 0.65 - 0.5, cy + Math.sin(a) * r * 0.65 - 0.5, 1.2, 0.8);
  }
  txt('1UP', cx, e.y + e.h + 4, 5, '#d6b4ff', 'center', { outline: 1.2 });
  c.restore();
}
registerItemLook('purple', purpleOneUp);

registerScene({
  key: 'paint',
  state: 'paint',
  init: initPaint,
  step: stepPaint,
  draw: drawPaint,
  pics: Object.values(PICS),
});
