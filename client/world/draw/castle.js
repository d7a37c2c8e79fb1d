// The boss level's castle: the backdrop (a painted photo, or towers and arches drawn in code),
// the fire light and lightning over it, the darkening after the tiles, and the lava below.
import { view, TS } from '../../shell/screen.js';
import { seeded } from '../../shell/sky.js';
import { game } from '../state.js';
import { mirroredRow, surface, blit, gradientStrip } from './blit.js';
import { realLayer, ready } from './pics.js';
import { CASTLE_PICS } from './realbg.js';
import { LAYER_W, layerScale } from './layers.js';

const GROUND_Y = 12 * TS;
const LIGHT_T = 2.5;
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
  const yh = game.yh;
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

function smoke(c, clock, camX) {
  const { VW, VH } = view;
  const r = seeded(17);
  for (let i = 0; i < 5; i++) {
    const span = VW + 160;
    const x = ((((r() * span + clock * (4 + r() * 5) - camX * 0.15) % span) + span) % span) - 80;
    const y = VH * (0.2 + r() * 0.4);
    const rad = 40 + r() * 40;
    const g = c.createRadialGradient(x, y, 0, x, y, rad);
    g.addColorStop(0, 'rgba(40,20,40,.35)');
    g.addColorStop(1, 'rgba(40,20,40,0)');
    c.fillStyle = g;
    c.fillRect(x - rad, y - rad, 2 * rad, 2 * rad);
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
  c.strokeStyle = `rgba(245,240,255,${a})`;
  c.lineWidth = 1.6;
  c.shadowColor = 'rgba(180,160,255,.9)';
  c.shadowBlur = 6;
  c.beginPath();
  pts.forEach((p, i) =>
    i ? c.lineTo(p.x ?? p[0], p.y ?? p[1]) : c.moveTo(p.x ?? p[0], p.y ?? p[1]),
  );
  c.stroke();
  c.restore();
}

/** The castle backdrop (screen space). */
export function drawCastle(c, L, camX, camY, clock) {
  const { VW, VH } = view;
  const k = castleLight();
  c.drawImage(strips().sky, 0, 0, VW, VH);
  const photo = realLayer(CASTLE_PICS.photo);
  if (ready(photo)) {
    const h = 1.08 * VH;
    const w = (h * photo.naturalWidth) / photo.naturalHeight;
    mirroredRow(c, photo, -camX * 0.1, VH - h, w, h);
    c.fillStyle = `rgba(255,120,40,${0.06 + 0.04 * Math.sin(clock * 7) * Math.sin(clock * 3.1)})`;
    c.fillRect(0, 0, VW, VH);
    embers(c, clock);
    smoke(c, clock, camX);
  } else {
    repeat(c, codeLayer(0), -camX * 0.1);
    repeat(c, codeLayer(1), -camX * 0.35);
  }
  // The fire's light from below, and the glow under the bridge.
  c.globalAlpha = 0.85 + 0.15 * Math.sin(clock * 4);
  c.drawImage(strips().fire, 0, VH * 0.4, VW, VH * 0.6);
  c.globalAlpha = 1;
  const b = L.lava?.bolt;
  if (b) bolt(c, b);
  const gl = GROUND_Y - camY;
  c.drawImage(strips().bridge, 0, gl - 30, VW, 60);
  if (k < 1) {
    c.fillStyle = `rgba(255,240,210,${0.35 * (1 - k)})`;
    c.fillRect(0, 0, VW, VH);
  }
}

/** After the tiles: everything multiplied by the castle's reddish dark (screen space). */
export function castleTint(c) {
  const k = castleLight();
  if (k <= 0) return;
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.globalCompositeOperation = 'multiply';
  c.fillStyle = `rgba(255,214,196,${0.85 * k})`;
  c.fillRect(0, 0, c.canvas.width, c.canvas.height);
  c.restore();
}

let lavaPat = null;

// Columns whose two bottom rows are open, as runs [first, last] inside [c0, c1].
export function lavaRuns(g, c0, c1) {
  const runs = [];
  const h = g.length;
  let start = -1;
  for (let x = c0; x <= c1 + 1; x++) {
    const open = x <= c1 && g[h - 1][x] === '.' && g[h - 2][x] === '.';
    if (open && start < 0) start = x;
    if (!open && start >= 0) {
      runs.push([start, x - 1]);
      start = -1;
    }
  }
  return runs;
}

/** The lava in the open columns (world space; the caller has translated by the camera). */
export function drawLava(c, L, eye, clock) {
  const c0 = Math.max(0, Math.floor(eye.x / TS) - 1);
  const c1 = Math.min(L.w - 1, Math.floor((eye.x + view.VW) / TS) + 1);
  const runs = lavaRuns(L.g, c0, c1);
  if (!runs.length) return;
  const surf = GROUND_Y + 6;
  const bottom = L.h * TS + 4;
  const tex = realLayer(CASTLE_PICS.lava);
  let fill;
  if (ready(tex)) {
    if (!lavaPat || lavaPat.im !== tex) lavaPat = { im: tex, p: c.createPattern(tex, 'repeat') };
    const s = 40 / tex.naturalWidth;
    lavaPat.p.setTransform(new DOMMatrix().translate((clock * 6) % 40, (clock * 2) % 40).scale(s));
    fill = lavaPat.p;
  } else {
    const g = c.createLinearGradient(0, surf, 0, bottom);
    g.addColorStop(0, '#ffe14a');
    g.addColorStop(0.35, '#ff7a1a');
    g.addColorStop(1, '#a8140c');
    fill = g;
  }
  for (const [a, b] of runs) {
    const x0 = a * TS;
    const x1 = (b + 1) * TS;
    const glow = c.createLinearGradient(0, surf - 26, 0, surf);
    glow.addColorStop(0, 'rgba(255,120,30,0)');
    glow.addColorStop(1, 'rgba(255,140,40,.45)');
    c.fillStyle = glow;
    c.fillRect(x0, surf - 26, x1 - x0, 26);
    c.beginPath();
    c.moveTo(x0, bottom);
    for (let x = x0; x <= x1; x += 4) c.lineTo(x, surf + Math.sin(x * 0.15 + clock * 2.2) * 1.5);
    c.lineTo(x1, bottom);
    c.closePath();
    c.fillStyle = fill;
    c.fill();
    c.fillStyle = 'rgba(255,240,150,.55)';
    for (let x = x0; x < x1; x += 4)
      c.fillRect(x, surf - 0.5 + Math.sin(x * 0.15 + clock * 2.2) * 1.5, 4, 1);
    // Small flames licking up and bubbles rising from the surface.
    for (let x = x0 + 6; x < x1; x += 13) {
      const ph = x * 0.37;
      const h = 4 + 3 * Math.abs(Math.sin(clock * 5 + ph));
      c.fillStyle = 'rgba(255,170,40,.8)';
      c.beginPath();
      c.moveTo(x - 2, surf);
      c.quadraticCurveTo(x, surf - h * 1.4, x + 2, surf);
      c.fill();
      const bt = (clock * 0.8 + ph) % 1;
      c.fillStyle = `rgba(255,220,120,${1 - bt})`;
      c.beginPath();
      c.arc(x + 5, surf - bt * 14, 1 + bt, 0, Math.PI * 2);
      c.fill();
    }
  }
}
