// Painting the dance show, in screen space over the whole screen: the stage picture under the
// dimmed house lights, the LED wall with the dancers' names, the moving beams, haze, follow
// spots, the dancers with their reflections and shadows, the pyro, the flash and the confetti;
// and, over the player, the vignette and the dark before the show opens.
import { IMG } from '../shell/assets.js';
import { view } from '../shell/screen.js';
import { shell } from '../shell/scenes.js';
import { sprite } from '../world/draw/helpers.js';
import { blitTiles, surface, tiled } from '../world/draw/blit.js';
import { drawBigCoin } from './bigcoin.js';
import { pic } from './frame.js';
import {
  DANCERS,
  STAGE,
  STAGE_COLS,
  STAGE_PIC,
  dancerPic,
  routinePose,
  stageGeo,
} from './stage-routine.js';

const clamp01 = (k) => Math.min(1, Math.max(0, k));
const ease = (k) => {
  const t = clamp01(k);
  return t * t * (3 - 2 * t);
};
const rgba = ([r, g, b], a) => `rgba(${r},${g},${b},${clamp01(a).toFixed(3)})`;

/** The camera's top as this frame draws it (the shaken, rounded eye), from the transform. */
function eyeY(c) {
  const m = c.getTransform();
  return m.d ? -m.f / m.d : 0;
}

/** Runs fn in plain screen space (virtual pixels), then puts the world's transform back. */
function onScreen(c, fn) {
  c.save();
  c.setTransform(view.SC, 0, 0, view.SC, 0, 0);
  fn();
  c.restore();
}

/** The show's lights at routine time T: level, beat pulse, colour section, finale. */
export function lights(st) {
  const T = st.phase === 'show' ? st.T : 0;
  const on = st.phase === 'show' ? clamp01(T / 1.2) : 0;
  const frac = (T / STAGE.beat) % 1;
  return {
    T,
    on,
    pulse: (1 - frac) ** 3,
    sec: Math.floor(T / 3.2),
    fin: T > 23 ? clamp01(1 - (T - 23) / 2.5) : 0,
  };
}

function picture(c, g) {
  c.fillStyle = '#05040c';
  c.fillRect(0, 0, view.VW, view.VH);
  const im = pic(STAGE_PIC);
  if (!im) return;
  const SC = view.SC;
  // Scaled once to its size on screen and copied whole-pixel: a full-screen scaled draw each
  // frame costs a software canvas dearly.
  const t = tiled(im, Math.round(g.w * SC), Math.round(g.h * SC), false, 1, true);
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  blitTiles(c, t, Math.round(g.x * SC), Math.round(g.y * SC));
  c.restore();
}

function ledWall(c, g, L) {
  const x = g.x + 0.228 * g.w;
  const y = g.y + 0.392 * g.h;
  const w = 0.55 * g.w;
  const h = 0.273 * g.h;
  if (L.on <= 0) return;
  c.save();
  c.globalCompositeOperation = 'lighter';
  const slide = (shell.tNow * 0.15) % 1;
  const gr = c.createLinearGradient(x - slide * w, y, x + (2 - slide) * w, y + h);
  for (let k = 0; k < 5; k++)
    gr.addColorStop(k / 4, rgba(STAGE_COLS[(L.sec + k) % 6], L.on * (0.16 + 0.2 * L.pulse)));
  c.fillStyle = gr;
  c.fillRect(x, y, w, h);
  if (L.fin > 0) {
    c.fillStyle = `rgba(255,255,255,${(0.35 * L.fin).toFixed(3)})`;
    c.fillRect(x, y, w, h);
  }
  c.restore();
  c.save();
  c.textAlign = 'center';
  c.textBaseline = 'middle';
  c.fillStyle = '#ffd98a';
  c.globalAlpha = clamp01(L.on * (0.42 + 0.2 * L.pulse));
  c.font = `bold ${Math.max(6, 0.17 * h).toFixed(1)}px Georgia, 'Times New Roman', serif`;
  c.fillText('LORKA KVORN  &  PIRLA', x + w / 2, y + 0.42 * h, w * 0.96);
  c.globalAlpha = clamp01(0.4 * L.on);
  c.font = `${Math.max(4, 0.08 * h).toFixed(1)}px Georgia, 'Times New Roman', serif`;
  c.fillText('★  THE DANCE SHOW  ★', x + w / 2, y + 0.66 * h, w * 0.96);
  c.restore();
}

function beams(c, g, L) {
  if (L.on <= 0) return;
  const xs = [0.265, 0.345, 0.425, 0.5, 0.575, 0.655, 0.735];
  const dir = L.sec % 2 ? -1 : 1;
  const top = g.y + 0.345 * g.h;
  const half = 0.035 * g.w;
  c.save();
  c.globalCompositeOperation = 'lighter';
  xs.forEach((fx, k) => {
    const x0 = g.x + fx * g.w;
    const aim = k < 3 ? -0.12 : k > 3 ? 0.12 : 0;
    const x1 = g.mid + (aim + 0.1 * dir * Math.sin(1.3 * L.T + 0.9 * k)) * g.w;
    const col = STAGE_COLS[(L.sec + k) % 6];
    const a = L.on * (0.07 + 0.08 * L.pulse) * (1 + 0.6 * L.fin);
    const gr = c.createLinearGradient(0, top, 0, g.floor);
    gr.addColorStop(0, rgba(col, a * 1.6));
    gr.addColorStop(1, rgba(col, a * 0.5));
    c.fillStyle = gr;
    c.beginPath();
    c.moveTo(x0 - 1, top);
    c.lineTo(x0 + 1, top);
    c.lineTo(x1 + half, g.floor);
    c.lineTo(x1 - half, g.floor);
    c.closePath();
    c.fill();
    const lamp = c.createRadialGradient(x0, top, 0, x0, top, 6);
    lamp.addColorStop(0, rgba(col, 0.9 * L.on));
    lamp.addColorStop(1, rgba(col, 0));
    c.fillStyle = lamp;
    c.fillRect(x0 - 6, top - 6, 12, 12);
  });
  c.restore();
}

function haze(c, g, t) {
  c.save();
  for (let k = 0; k < 4; k++) {
    const x = g.x + ((0.15 + 0.23 * k + 0.04 * Math.sin(0.11 * t + k)) % 1) * g.w;
    const y = g.y + (0.45 + 0.08 * Math.sin(0.07 * t + 2 * k)) * g.h;
    const r = 0.22 * g.h;
    const gr = c.createRadialGradient(x, y, 0, x, y, r);
    gr.addColorStop(0, 'rgba(200,190,255,0.06)');
    gr.addColorStop(1, 'rgba(200,190,255,0)');
    c.fillStyle = gr;
    c.fillRect(x - r, y - r, 2 * r, 2 * r);
  }
  c.restore();
}

/** A dancer's picture of a pose: its own once decoded, else the shared character picture. */
function dancerImage(id, pose) {
  return pic(dancerPic(id, pose)) || IMG[`${id}_${pose === 'back' ? 'idle' : pose}`];
}

function dancers(c, g, st, def, L) {
  const list = DANCERS.map((id, i) => ({ id, i, p: routinePose(i, st.T, g.d, view.VW / 2) }));
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (const { p } of list) {
    const x = g.mid + p.x;
    const gr = c.createLinearGradient(0, g.y, 0, g.floor);
    gr.addColorStop(0, rgba([255, 250, 230], 0.02 * L.on));
    gr.addColorStop(1, rgba([255, 250, 230], 0.14 * L.on));
    c.fillStyle = gr;
    c.beginPath();
    c.moveTo(x - 3, g.y);
    c.lineTo(x + 3, g.y);
    c.lineTo(x + 26, g.floor);
    c.lineTo(x - 26, g.floor);
    c.closePath();
    c.fill();
    c.beginPath();
    c.ellipse(x, g.floor, 28, 6, 0, 0, Math.PI * 2);
    c.fillStyle = rgba([255, 245, 220], 0.18 * L.on);
    c.fill();
  }
  c.restore();
  list.sort((a, b) => a.p.z - b.p.z);
  for (const { id, p } of list) {
    const im = dancerImage(id, p.pic);
    if (!im) continue;
    const h = g.h * def[id] * p.ds;
    const x = g.mid + p.x;
    const sx = Math.sign(p.sx || 1) * Math.max(0.12, Math.abs(p.sx));
    // The reflection, mirrored about the floor: a leap takes it down as far as the dancer rises.
    sprite(im, x, g.floor + p.y, h, p.face, { sx, sy: -0.9 * p.sy, alpha: 0.22, fresh: true }, c);
    const k = 1 - clamp01(p.y / 60);
    c.fillStyle = `rgba(0,0,0,${(0.35 * k).toFixed(3)})`;
    c.beginPath();
    c.ellipse(x, g.floor, 0.16 * h * (0.6 + 0.4 * k), 2.5, 0, 0, Math.PI * 2);
    c.fill();
    if (L.pulse > 0.05) {
      c.save();
      c.globalCompositeOperation = 'lighter';
      const cy = g.floor - p.y - h / 2;
      const r = h * 0.6;
      const gr = c.createRadialGradient(x, cy, r * 0.3, x, cy, r);
      gr.addColorStop(0, rgba(STAGE_COLS[L.sec % 6], 0.1 * L.pulse * L.on));
      gr.addColorStop(1, rgba(STAGE_COLS[L.sec % 6], 0));
      c.fillStyle = gr;
      c.fillRect(x - r, cy - r, 2 * r, 2 * r);
      c.restore();
    }
    sprite(im, x, g.floor - p.y, h, p.face, { sx, sy: p.sy, rot: p.rot }, c);
  }
}

function particles(c, st) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (const p of st.parts) {
    if (p.kind !== 'spark') continue;
    const a = 1 - p.age / p.life;
    c.fillStyle = `rgba(255,${Math.round(170 + 60 * a)},${Math.round(90 * a)},${(0.35 * a).toFixed(3)})`;
    c.beginPath();
    c.arc(p.x, p.y, 1.6, 0, Math.PI * 2);
    c.fill();
    c.fillStyle = `rgba(255,250,220,${a.toFixed(3)})`;
    c.fillRect(p.x - 0.4, p.y - 0.4, 0.8, 0.8);
  }
  c.restore();
  if (st.flash > 0) {
    c.fillStyle = `rgba(255,245,230,${(0.28 * st.flash).toFixed(3)})`;
    c.fillRect(0, 0, view.VW, view.VH);
  }
  for (const p of st.parts) {
    if (p.kind !== 'confetti') continue;
    const fade = clamp01((p.life - p.age) / 0.5);
    c.globalAlpha = fade;
    c.fillStyle = p.col;
    const hgt = 2.6 * Math.abs(Math.sin(p.turn));
    c.fillRect(p.x - 1.3, p.y - hgt / 2, 2.6, Math.max(0.4, hgt));
    c.globalAlpha = 1;
  }
}

/** The show's layer (from the world's draw slot; painted in screen space). */
export function drawStage(c, st, def) {
  const g = stageGeo(view.VW, view.VH, eyeY(c));
  const L = lights(st);
  onScreen(c, () => {
    picture(c, g);
    c.fillStyle = `rgba(4,3,14,${(0.38 - 0.1 * L.on).toFixed(3)})`;
    c.fillRect(0, 0, view.VW, view.VH);
    ledWall(c, g, L);
    beams(c, g, L);
    haze(c, g, shell.tNow);
    if (st.phase === 'show') dancers(c, g, st, def, L);
    particles(c, st);
  });
  // The layer covers the screen: the room's coin is drawn again over it.
  drawBigCoin(c);
}

// The vignette, painted once per screen size.
let vig = null;
function vignette() {
  const { VW, VH, SC } = view;
  if (vig && vig.VW === VW && vig.VH === VH && vig.SC === SC) return vig.cv;
  const cv = surface(Math.round(VW * SC), Math.round(VH * SC));
  const g = cv.getContext('2d');
  const r = Math.hypot(cv.width, cv.height) / 2;
  const gr = g.createRadialGradient(
    cv.width / 2,
    cv.height / 2,
    r * 0.45,
    cv.width / 2,
    cv.height / 2,
    r,
  );
  gr.addColorStop(0, 'rgba(0,0,0,0)');
  gr.addColorStop(1, 'rgba(0,0,0,0.45)');
  g.fillStyle = gr;
  g.fillRect(0, 0, cv.width, cv.height);
  vig = { VW, VH, SC, cv };
  return cv;
}

/** Over the player: the vignette, and the dark until the show has opened. */
export function drawStageFront(c, st) {
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(vignette(), 0, 0);
  c.restore();
  const dark = st.phase === 'show' ? 1 - ease(st.T / STAGE.open) : 1;
  if (dark <= 0) return;
  onScreen(c, () => {
    c.fillStyle = `rgba(0,0,0,${dark.toFixed(3)})`;
    c.fillRect(0, 0, view.VW, view.VH);
  });
}
