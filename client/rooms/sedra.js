// The lake deck on screen: the evening falling over the sky, the sun with its halo and its
// glitter on the water (hidden behind the far shore while he learns, in full once he reaches for
// it), the table, Zevvo in his pose, and the steam, flames and smoke of his attempts.
import { shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { cam } from '../world/state.js';
import { FLOOR, pic, picWidth, registerScene } from './frame.js';
import { SEDRA_ART } from './scene-art.js';
import {
  SEDRA,
  SEDRA_PICS as PICS,
  horizonY,
  initSedra,
  poseBox,
  poseWanted,
  stepSedra,
} from './sedra-step.js';

const clamp01 = (k) => Math.min(1, Math.max(0, k));
const rgba = (r, g, b, a) => `rgba(${r},${g},${b},${clamp01(a).toFixed(3)})`;
const mix = (a, b, k) => Math.round(a + (b - a) * k);

/** The pose drawn: the one the story asks for once its picture has decoded, else learning. */
export function poseShown(st) {
  const want = poseWanted(st);
  return pic(PICS[want]) ? want : 'learn';
}

/** How low the sun is: 0 high in the sky, 1 a third of the screen down to the shore. */
export function lowness(sunY, horizon = horizonY()) {
  return clamp01(1 - (horizon - sunY) / (0.33 * view.VH));
}

function screenRect(c, fill) {
  c.fillStyle = fill;
  c.fillRect(cam.x - 8, cam.y - 8, view.VW + 16, view.VH + 16);
}

function evening(c, dusk) {
  if (dusk <= 0) return;
  const g = c.createLinearGradient(0, cam.y, 0, cam.y + view.VH);
  g.addColorStop(0, rgba(12, 16, 48, Math.min(0.9, 1.35 * dusk)));
  g.addColorStop(0.45, rgba(30, 20, 60, 0.9 * dusk));
  g.addColorStop(1, rgba(10, 10, 25, 1.05 * dusk));
  screenRect(c, g);
}

function glitter(c, st, low, time) {
  const top = horizonY();
  const bottom = cam.y + 0.72 * view.VH;
  const held = st.phase === 'tongs' || st.phase === 'hold';
  const a = (1 - 0.8 * st.dusk) * (held ? 0.6 : 1) * (1 - 0.4 * low);
  const x = st.sun.x;
  c.save();
  c.globalCompositeOperation = 'lighter';
  const col = c.createLinearGradient(0, top, 0, bottom);
  col.addColorStop(0, rgba(255, 200, 120, 0.28 * a));
  col.addColorStop(1, rgba(255, 160, 90, 0));
  c.fillStyle = col;
  c.beginPath();
  c.moveTo(x - 2, top);
  c.lineTo(x + 2, top);
  c.lineTo(x + 16, bottom);
  c.lineTo(x - 16, bottom);
  c.closePath();
  c.fill();
  for (let y = top + 1.5, i = 0; y < bottom; y += 2.6, i++) {
    const k = (y - top) / (bottom - top);
    const w = 2 + 26 * k;
    const flick = 0.5 + 0.5 * Math.sin(7 * time + i * 2.3);
    const shift = Math.sin(3 * time + i * 1.7) * w * 0.25;
    c.fillStyle = rgba(255, 230, 170, 0.5 * a * flick * (1 - 0.6 * k));
    c.fillRect(x - w / 2 + shift, y, w, 0.7);
  }
  c.restore();
}

function drawSun(c, st, def, time) {
  const H = horizonY();
  const low = lowness(st.sun.y, H);
  const r = def.sunR * (1 + 0.12 * low);
  const clip = st.phase === 'learn';
  const { x, y } = st.sun;
  c.save();
  if (clip) {
    c.beginPath();
    c.rect(cam.x - 8, cam.y - 8, view.VW + 16, H - cam.y + 8);
    c.clip();
  }
  c.globalCompositeOperation = 'lighter';
  const halo = c.createRadialGradient(x, y, r * 0.6, x, y, 5.5 * r);
  halo.addColorStop(0, rgba(255, mix(236, 150, low), mix(200, 70, low), 0.55));
  halo.addColorStop(0.35, rgba(255, mix(210, 120, low), mix(150, 50, low), 0.2));
  halo.addColorStop(1, rgba(255, 120, 40, 0));
  c.fillStyle = halo;
  c.fillRect(x - 5.5 * r, y - 5.5 * r, 11 * r, 11 * r);
  c.globalCompositeOperation = 'source-over';
  const red = clamp01((low - 0.6) / 0.4);
  const core = c.createRadialGradient(x - r * 0.2, y - r * 0.25, 0, x, y, r);
  core.addColorStop(0, '#fffdf4');
  core.addColorStop(0.55, rgba(255, mix(244, 200, red), mix(200, 120, red), 1));
  core.addColorStop(1, rgba(255, mix(196, 120, red), mix(110, 60, red), 1));
  c.fillStyle = core;
  c.beginPath();
  c.ellipse(x, y, r, r * (1 - 0.1 * low), 0, 0, Math.PI * 2);
  c.fill();
  c.restore();
  if (!clip || y < H) glitter(c, st, low, time);
}

function drawTable(c, def) {
  const im = pic(PICS.table);
  const w = picWidth(im, def.tableH, SEDRA_ART.tableAspect);
  const x = def.x * 16 + def.tableDx;
  c.fillStyle = 'rgba(10,6,20,0.3)';
  c.beginPath();
  c.ellipse(x + w / 2, FLOOR - 0.5, w * 0.55, 2.4, 0, 0, Math.PI * 2);
  c.fill();
  if (im) c.drawImage(im, x, FLOOR - def.tableH, w, def.tableH);
}

function drawZevvo(c, st, def) {
  const name = poseShown(st);
  const im = pic(PICS[name]);
  const b = poseBox(def, name, im);
  c.fillStyle = 'rgba(10,6,20,0.32)';
  c.beginPath();
  c.ellipse(b.x + b.w * 0.35, FLOOR - 0.5, b.w * 0.42, 2.4, 0, 0, Math.PI * 2);
  c.fill();
  if (!im) return;
  const sway = st.phase === 'learn' || st.phase === 'hold' ? 0.012 * Math.sin(1.6 * st.all) : 0;
  const shake = st.phase === 'hands' && st.t > SEDRA.ouchAt ? 0.8 * Math.sin(50 * st.all) : 0;
  const px = b.x + 0.2 * b.w;
  c.save();
  c.translate(px + shake, FLOOR);
  c.rotate(sway);
  c.drawImage(im, b.x - px, b.y - FLOOR, b.w, b.h);
  c.restore();
}

function drawPuffs(c, st) {
  for (const p of st.steam) {
    const k = p.age / p.life;
    c.fillStyle = rgba(235, 235, 240, 0.5 * (1 - k));
    c.beginPath();
    c.arc(p.x, p.y, 1.5 + 4 * k, 0, Math.PI * 2);
    c.fill();
  }
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (const p of st.fire) {
    const k = p.age / p.life;
    const col = k < 0.35 ? [255, 240, 160] : k < 0.7 ? [255, 150, 40] : [150, 30, 10];
    c.fillStyle = rgba(...col, 0.9 * (1 - k * 0.7));
    c.beginPath();
    c.arc(p.x, p.y, p.r * (1 - 0.6 * k), 0, Math.PI * 2);
    c.fill();
  }
  c.restore();
  for (const p of st.smoke) {
    const k = p.age / p.life;
    c.fillStyle = rgba(60, 56, 60, 0.55 * (1 - k));
    c.beginPath();
    c.arc(p.x, p.y, 2 + 6 * k, 0, Math.PI * 2);
    c.fill();
  }
}

function drawSedra(c, st, def) {
  const time = shell.tNow;
  evening(c, st.dusk);
  drawSun(c, st, def, time);
  drawTable(c, def);
  drawZevvo(c, st, def);
  if (st.dusk > 0) screenRect(c, rgba(14, 14, 40, 0.45 * st.dusk));
  if (st.phase !== 'learn') {
    c.save();
    c.globalCompositeOperation = 'lighter';
    const g = c.createRadialGradient(st.sun.x, st.sun.y, 0, st.sun.x, st.sun.y, 60);
    g.addColorStop(0, 'rgba(255,170,80,0.22)');
    g.addColorStop(1, 'rgba(255,170,80,0)');
    c.fillStyle = g;
    c.fillRect(st.sun.x - 60, st.sun.y - 60, 120, 120);
    c.restore();
  }
  drawPuffs(c, st);
}

registerScene({
  key: 'sedra',
  state: 'sedra',
  init: initSedra,
  step: stepSedra,
  draw: drawSedra,
  pics: Object.values(PICS),
});
