// The boss level's castle: the backdrop (a painted photo, or towers and arches drawn in code),
// the fire light and lightning over it, and the darkening after the tiles. The lava is in
// castle-lava.js. The photo, its fire light, the bridge's glow and the darkening are painted once
// into screen-sized copies and only copied each frame: scaled draws and big gradients cost
// several ms a frame on a software canvas.
import { view, TS } from '../../shell/screen.js';
import { seeded } from '../../shell/sky.js';
import { ENTS, world } from '../state.js';
import { surface, blit, clipped, gradientStrip } from './blit.js';
import { realLayer, ready } from './pics.js';
import { CASTLE_PICS } from './realbg.js';
import { LAYER_W, layerScale } from './layers.js';
import { yhOutro } from '../boss-outro.js';

export { lavaRuns } from './castle-lava.js';

const GROUND_Y = 12 * TS;
const LIGHT_T = 2.5;
const PHOTO_H = 1.08; // screens high
const PHOTO_LAVA = 0.825; // where the photo's own lava band begins (share of its height)
const SINK = 6; // ... kept this far below the bridge's top, whatever the camera's height
const PHOTO_TOP = '#14071d'; // the photo's top edge, above it when the camera is high
const COVERED = 4; // px below the lava line from where the tiles and the lava hide the photo
const FIRE = { from: 0.444, a: 0.925 }; // the fire's light from below: from this share down
// The torches' orange wash: its mean is painted into the photo, its flicker laid over the lower
// part of the screen (where the torches are) only when it strays far enough from the mean.
const WASH = { mean: 0.05, swing: 0.035, from: 0.35, least: 0.008 };
const TINT = [255, 214, 196, 0.85]; // the castle's darkening, multiplied
const TINT_CODES = new Set(['#', 'S', 'B', '?', 'U']); // cells the tiles paint solid
const SMOKE_N = 5;
const CACHE = new Map();
let STRIPS = null;

// The castle's gradients, painted once into strips and stretched.
function strips() {
  if (!STRIPS)
    STRIPS = {
      sky: gradientStrip(['#1a0a24', '#3a0f2a', '#5a1a1a'], [0, 0.6, 1]),
      fire: gradientStrip(['rgba(255,60,20,0)', 'rgba(255,80,20,.3)']),
      bridge: gradientStrip(['rgba(255,140,40,0)', 'rgba(255,140,40,.25)']),
    };
  return STRIPS;
}

export function clearCastleCache() {
  CACHE.clear();
}

/** The castle's light, 1 during the fight, falling to 0 over the outro's first 2.5 s. */
export function castleLight() {
  const yh = yhOutro.run;
  return yh ? Math.max(0, 1 - yh.t / LIGHT_T) : 1;
}

function towers(g, H) {
  const r = seeded(7);
  for (let i = 0; i < 7; i++) {
    const x = r() * LAYER_W;
    const w = 18 + r() * 22;
    const h = H * (0.35 + r() * 0.3);
    const y = H * 0.78 - h;
    g.fillStyle = '#1a0e1e';
    g.fillRect(x, y, w, H - y);
    g.beginPath();
    g.moveTo(x - 3, y);
    g.lineTo(x + w / 2, y - 16 - r() * 10);
    g.lineTo(x + w + 3, y);
    g.fill();
    for (let k = 0; k < 5; k++) {
      if (r() < 0.45) continue;
      g.fillStyle = r() < 0.5 ? '#ff9a3a' : '#ffcc66';
      g.fillRect(x + 3 + r() * (w - 8), y + 8 + k * 14, 2.5, 4);
    }
  }
  g.fillStyle = '#120814';
  g.fillRect(0, H * 0.78, LAYER_W, H * 0.22);
}

function arches(g, H) {
  const r = seeded(29);
  const top = H * 0.28;
  g.fillStyle = '#0c0610';
  g.fillRect(0, 0, LAYER_W, top);
  for (let x = 0; x < LAYER_W; x += 128) {
    // A pillar, its arch and a hanging chain; a torch on every pillar.
    g.fillStyle = '#0c0610';
    g.fillRect(x, 0, 22, H);
    g.beginPath();
    g.moveTo(x + 22, top);
    g.quadraticCurveTo(x + 75, top + 70, x + 128, top);
    g.lineTo(x + 128, 0);
    g.lineTo(x + 22, 0);
    g.fill();
    g.strokeStyle = '#2a1a22';
    g.lineWidth = 1.5;
    const cx = x + 60 + r() * 30;
    g.beginPath();
    for (let y = top + 20; y < top + 70 + r() * 30; y += 5) {
      g.moveTo(cx - 1.5, y);
      g.lineTo(cx + 1.5, y + 4);
    }
    g.stroke();
    const ty = H * 0.55;
    g.fillStyle = '#3a2418';
    g.fillRect(x + 8, ty, 6, 10);
    const gr = g.createRadialGradient(x + 11, ty - 3, 0, x + 11, ty - 3, 26);
    gr.addColorStop(0, 'rgba(255,170,70,.55)');
    gr.addColorStop(1, 'rgba(255,120,40,0)');
    g.fillStyle = gr;
    g.fillRect(x - 15, ty - 29, 52, 52);
    g.fillStyle = '#ffb040';
    g.beginPath();
    g.ellipse(x + 11, ty - 3, 3, 5, 0, 0, Math.PI * 2);
    g.fill();
  }
}

function codeLayer(n) {
  const H = view.VH;
  const k = layerScale();
  const hit = CACHE.get(n);
  if (hit && hit.H === H && hit.k === k) return hit;
  const cv = surface(LAYER_W * k, H * k);
  const g = cv.getContext('2d');
  g.scale(k, k);
  (n === 0 ? towers : arches)(g, H);
  const rec = { cv, H, k };
  CACHE.set(n, rec);
  return rec;
}

function repeat(c, rec, ox) {
  let x = (((ox % LAYER_W) + LAYER_W) % LAYER_W) - LAYER_W;
  for (; x < view.VW; x += LAYER_W) {
    if (rec.k === view.SC) blit(c, rec.cv, x, 0);
    else c.drawImage(rec.cv, x, 0, LAYER_W, rec.H);
  }
}

function embers(c, clock) {
  const { VW, VH } = view;
  const r = seeded(13);
  c.fillStyle = '#ffb050';
  for (let i = 0; i < 14; i++) {
    const sp = 12 + r() * 18;
    const x0 = r() * VW;
    const ph = r() * 10;
    const y = VH - (((clock + ph) * sp) % (VH + 10));
    const x = x0 + Math.sin(clock * 1.3 + ph) * 6;
    c.globalAlpha = 0.5 + 0.5 * Math.sin(clock * 5 + ph);
    c.fillRect(x, y, 1.4, 1.4);
  }
  c.globalAlpha = 1;
}

// One soft smoke cloud of radius rad (virtual px), painted once at screen resolution.
function puffPic(rad) {
  const key = `smoke.${rad}.${view.SC}`;
  let cv = CACHE.get(key);
  if (!cv) {
    const p = Math.ceil(2 * rad * view.SC);
    cv = surface(p, p);
    const g = cv.getContext('2d');
    const gr = g.createRadialGradient(p / 2, p / 2, 0, p / 2, p / 2, p / 2);
    gr.addColorStop(0, 'rgba(34,17,34,.3)');
    gr.addColorStop(1, 'rgba(34,17,34,0)');
    g.fillStyle = gr;
    g.fillRect(0, 0, p, p);
    CACHE.set(key, cv);
  }
  return cv;
}

function smoke(c, clock, camX) {
  const { VW, VH } = view;
  const r = seeded(17);
  for (let i = 0; i < SMOKE_N; i++) {
    const span = VW + 160;
    const x = ((((r() * span + clock * (4 + r() * 5) - camX * 0.15) % span) + span) % span) - 80;
    const y = VH * (0.2 + r() * 0.4);
    const rad = Math.round(30 + r() * 30);
    blit(c, puffPic(rad), x - rad, y - rad);
  }
}

function bolt(c, b) {
  const age = b.age ?? b.t ?? 0;
  const a = Math.max(0, 1 - age / 0.45);
  if (a <= 0) return;
  c.fillStyle = `rgba(200,190,255,${0.35 * a})`;
  c.fillRect(0, 0, view.VW, view.VH);
  const pts = b.pts || b.points || [];
  if (pts.length < 2) return;
  c.save();
  c.lineJoin = 'round';
  c.lineCap = 'round';
  c.beginPath();
  pts.forEach((p, i) =>
    i ? c.lineTo(p.x ?? p[0], p.y ?? p[1]) : c.moveTo(p.x ?? p[0], p.y ?? p[1]),
  );
  // Its glow is a wide faint stroke under the core: a shadow blur over the bolt's box costs a
  // software canvas several ms a frame for as long as the bolt lasts.
  c.strokeStyle = `rgba(180,160,255,${0.3 * a})`;
  c.lineWidth = 5;
  c.stroke();
  c.strokeStyle = `rgba(200,185,255,${0.45 * a})`;
  c.lineWidth = 3;
  c.stroke();
  c.strokeStyle = `rgba(245,240,255,${a})`;
  c.lineWidth = 1.6;
  c.stroke();
  c.restore();
}

const tintStyle = (a) => `rgba(${TINT[0]},${TINT[1]},${TINT[2]},${a})`;

// The photo at screen size (mirrored when asked) with the fire's light from below, the bridge's
// glow and, when asked, the castle's darkening already multiplied in. Made once per size.
function photoCopy(photo, wPx, hPx, mirror, dark) {
  const key = `photo.${wPx}.${hPx}.${mirror ? 1 : 0}.${dark ? 1 : 0}`;
  let cv = CACHE.get(key);
  if (cv) return cv;
  cv = surface(wPx, hPx);
  // Opaque: copying it is then a plain copy, with no blending.
  const g = cv.getContext('2d', { alpha: false });
  g.imageSmoothingQuality = 'high';
  if (mirror) g.setTransform(-1, 0, 0, 1, wPx, 0);
  g.drawImage(photo, 0, 0, wPx, hPx);
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.fillStyle = `rgba(255,120,40,${WASH.mean})`;
  g.fillRect(0, 0, wPx, hPx);
  const s = strips();
  g.globalAlpha = FIRE.a;
  g.drawImage(s.fire, 0, FIRE.from * hPx, wPx, (1 - FIRE.from) * hPx);
  g.globalAlpha = 1;
  const gl = PHOTO_LAVA * hPx - SINK * view.SC;
  g.drawImage(s.bridge, 0, gl - 30 * view.SC, wPx, 60 * view.SC);
  if (dark) {
    g.globalCompositeOperation = 'multiply';
    g.fillStyle = tintStyle(TINT[3]);
    g.fillRect(0, 0, wPx, hPx);
  }
  CACHE.set(key, cv);
  return cv;
}

// The photo row, mirrored every second copy, its lava band kept under the bridge: the top at
// the bridge line less the band's depth, whatever the camera's height. k is the darkening.
function photoRow(c, photo, camX, gl, k) {
  const { SC, W, H } = view;
  const hPx = Math.round(PHOTO_H * view.VH * SC);
  const wPx = Math.round((hPx * photo.naturalWidth) / photo.naturalHeight);
  const top = Math.round((gl + SINK) * SC - PHOTO_LAVA * hPx);
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  if (top > 0) {
    c.fillStyle = PHOTO_TOP;
    c.fillRect(0, 0, W, top);
  }
  // Below the bridge line the tiles and the lava cover everything: copy only down to there.
  const rows = Math.min(hPx, Math.round(PHOTO_LAVA * hPx + COVERED * SC), H - top);
  if (rows <= 0) return c.setTransform(m);
  const period = 2 * wPx;
  const o = Math.round(-camX * 0.1 * SC);
  const x0 = (((o % period) + period) % period) - period;
  const pass = (dark, alpha) => {
    // Both copies are made together, so scrolling on never stops a frame to make the other.
    photoCopy(photo, wPx, hPx, true, dark);
    c.globalAlpha = alpha;
    for (let x = x0, i = 0; x < W; x += wPx, i++)
      if (x + wPx > 0) c.drawImage(photoCopy(photo, wPx, hPx, i % 2 === 1, dark), x, top);
  };
  // Darkened and plain mix linearly, so the outro's brightening is one copy over the other.
  // The plain copies are made while he shrinks, one a frame, so the outro starts smoothly.
  if (k === 1 && ENTS.some((e) => e.kind === 'boss' && e.state === 'defeat')) {
    const key = (mi) => `photo.${wPx}.${hPx}.${mi}.0`;
    const mi = !CACHE.has(key(0)) ? 0 : !CACHE.has(key(1)) ? 1 : -1;
    if (mi >= 0) photoCopy(photo, wPx, hPx, mi === 1, false);
  }
  // The rows are cut by a clip: a copy of part of a picture is far slower than a clipped copy.
  clipped(c, 0, top, W, rows, () => {
    if (k < 1) pass(false, 1);
    if (k > 0) pass(true, k < 1 ? k : 1);
  });
  c.setTransform(m);
}

/** The castle backdrop (screen space). */
export function drawCastle(c, L, camX, camY, clock) {
  const { VW, VH } = view;
  const k = castleLight();
  const gl = GROUND_Y - camY;
  const photo = realLayer(CASTLE_PICS.photo);
  if (ready(photo)) {
    photoRow(c, photo, camX, gl, k);
    const d = WASH.swing * Math.sin(clock * 7) * Math.sin(clock * 3.1);
    if (Math.abs(d) >= WASH.least) {
      c.fillStyle = d > 0 ? `rgba(255,120,40,${d})` : `rgba(20,6,10,${-d})`;
      c.fillRect(0, VH * WASH.from, VW, VH * (1 - WASH.from));
    }
    embers(c, clock);
    smoke(c, clock, camX);
  } else {
    c.drawImage(strips().sky, 0, 0, VW, VH);
    repeat(c, codeLayer(0), -camX * 0.1);
    repeat(c, codeLayer(1), -camX * 0.35);
    c.globalAlpha = 0.85 + 0.15 * Math.sin(clock * 4);
    c.drawImage(strips().fire, 0, VH * 0.4, VW, VH * 0.6);
    c.globalAlpha = 1;
    c.drawImage(strips().bridge, 0, gl - 30, VW, 60);
  }
  const b = L.lava?.bolt;
  if (b) bolt(c, b);
  if (k < 1) {
    c.fillStyle = `rgba(255,240,210,${0.35 * (1 - k)})`;
    c.fillRect(0, 0, VW, VH);
  }
}

// The rectangles of solid-painted cells in view, one per run of cells in a row.
function tileRects(L, eye) {
  const out = [];
  const c0 = Math.max(0, Math.floor(eye.x / TS));
  const c1 = Math.min(L.w - 1, Math.floor((eye.x + view.VW) / TS));
  const r0 = Math.max(0, Math.floor(eye.y / TS));
  const r1 = Math.min(L.g.length - 1, Math.floor((eye.y + view.VH) / TS));
  for (let r = r0; r <= r1; r++) {
    const row = L.g[r];
    let a = -1;
    for (let x = c0; x <= c1 + 1; x++) {
      const on = x <= c1 && TINT_CODES.has(row[x]);
      if (on && a < 0) a = x;
      if (!on && a >= 0) {
        out.push([a * TS, r * TS, (x - a) * TS, TS]);
        a = -1;
      }
    }
  }
  return out;
}

/**
 * After the tiles: everything multiplied by the castle's reddish dark. The photo has it painted
 * in already, so then only the solid cells are multiplied (world space, the camera translated).
 */
export function castleTint(c, eye) {
  const k = castleLight();
  if (k <= 0) return;
  const L = world.LV;
  c.save();
  c.globalCompositeOperation = 'multiply';
  c.fillStyle = tintStyle(TINT[3] * k);
  if (ready(realLayer(CASTLE_PICS.photo)) && L && eye) {
    for (const [x, y, w, h] of tileRects(L, eye)) c.fillRect(x, y, w, h);
  } else {
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillRect(0, 0, c.canvas.width, c.canvas.height);
  }
  c.restore();
}
