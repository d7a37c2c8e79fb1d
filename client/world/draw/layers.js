// The three backdrop layers painted in code: sky, far hills, near hills. Each is 512 px wide and
// as high as the screen, painted once at scale min(SC, 2) and repeated with parallax.
import { view } from '../../shell/screen.js';
import { seeded } from '../../shell/sky.js';
import { THEMES } from './themes.js';
import { glow } from './paint.js';
import { surface, blit } from './blit.js';

export const LAYER_W = 512;
// Layers are painted at the screen's own scale (up to this) so that they are copied 1:1 each
// frame; a scaled copy costs a software canvas many times more.
export const LAYER_MAX_SCALE = 6;
export const PARALLAX = [0.05, 0.2, 0.45];
const CACHE = new Map();

export function clearLayerCache() {
  CACHE.clear();
}

const DARK = new Set(['fort', 'temple', 'cave']);
const FAR_COL = { hills: '#7fbf6a', sky: '#d99a9a', fort: '#1e1c3c', temple: '#1a1d40' };
const NEAR_COL = { hills: ['#4f9a3a', '#3e7f2c'], sky: ['#8fb860', '#6f9a44'] };

function cloud(g, x, y, s) {
  g.beginPath();
  for (const [dx, dy, r] of [
    [0, 0, 9],
    [10, -5, 11],
    [22, 0, 9],
    [11, 3, 10],
  ]) {
    g.moveTo(x + dx * s + r * s, y + dy * s);
    g.arc(x + dx * s, y + dy * s, r * s, 0, Math.PI * 2);
  }
  g.fill();
}

function sky(g, id, th, H, r) {
  const gr = g.createLinearGradient(0, 0, 0, H);
  gr.addColorStop(0, th.sky[0]);
  gr.addColorStop(1, th.sky[1]);
  g.fillStyle = gr;
  g.fillRect(0, 0, LAYER_W, H);
  if (DARK.has(id)) {
    g.fillStyle = '#fff';
    for (let i = 0; i < 70; i++) {
      g.globalAlpha = 0.3 + 0.7 * r();
      const s = 0.5 + r() * 1.1;
      g.fillRect(r() * LAYER_W, r() * H * 0.7, s, s);
    }
    g.globalAlpha = 1;
  }
  if (id === 'fort' || id === 'temple') {
    glow(g, 400, 36, 26, 'rgba(255,250,220,.35)');
    g.fillStyle = '#fff6d8';
    g.beginPath();
    g.arc(400, 36, 10, 0, Math.PI * 2);
    g.fill();
    g.globalCompositeOperation = 'destination-out';
    g.beginPath();
    g.arc(405, 32, 9, 0, Math.PI * 2);
    g.fill();
    g.globalCompositeOperation = 'source-over';
    // Repaint the sky behind the cut so the crescent sits on it, not on a hole.
    g.globalCompositeOperation = 'destination-over';
    g.fillStyle = gr;
    g.fillRect(380, 10, 50, 50);
    g.globalCompositeOperation = 'source-over';
  }
  if (id === 'sky') {
    glow(g, 130, H * 0.62, 70, 'rgba(255,220,150,.7)');
    g.fillStyle = '#fff1c0';
    g.beginPath();
    g.arc(130, H * 0.62, 16, 0, Math.PI * 2);
    g.fill();
  }
  if (id === 'hills' || id === 'sky') {
    for (let i = 0; i < 6; i++) {
      g.fillStyle = `rgba(255,255,255,${0.5 + 0.3 * r()})`;
      cloud(g, r() * (LAYER_W - 40), 18 + r() * H * 0.35, 0.6 + r() * 0.7);
    }
  }
  return 0;
}

function ridge(g, H, base, amp, r, step) {
  g.beginPath();
  g.moveTo(0, H);
  let top = H;
  const ys = [];
  for (let x = 0; x <= LAYER_W; x += step) ys.push(base - r() * amp);
  ys[ys.length - 1] = ys[0]; // the ends meet so the layer repeats without a step
  ys.forEach((y, i) => {
    g.lineTo(i * step, y);
    top = Math.min(top, y);
  });
  g.lineTo(LAYER_W, H);
  g.closePath();
  g.fill();
  return top;
}

function far(g, id, th, H, r) {
  if (id === 'cave') {
    g.fillStyle = '#1d1a33';
    for (let x = 0; x < LAYER_W; x += 18 + r() * 20) {
      const h = 14 + r() * 40;
      const w = 6 + r() * 10;
      g.beginPath();
      g.moveTo(x - w, 0);
      g.lineTo(x, h);
      g.lineTo(x + w, 0);
      g.fill();
    }
    g.fillStyle = '#26223f';
    for (let x = 0; x < LAYER_W; x += 24 + r() * 24) {
      const h = 10 + r() * 34;
      const w = 6 + r() * 8;
      g.beginPath();
      g.moveTo(x - w, H);
      g.lineTo(x, H - h);
      g.lineTo(x + w, H);
      g.fill();
    }
    for (let i = 0; i < 9; i++) {
      const x = r() * LAYER_W;
      const y = H * (0.55 + r() * 0.35);
      g.fillStyle = ['#7de0ff', '#c08aff', '#8affc8'][i % 3];
      g.globalAlpha = 0.8;
      g.beginPath();
      g.moveTo(x, y - 7);
      g.lineTo(x + 3, y);
      g.lineTo(x, y + 2);
      g.lineTo(x - 3, y);
      g.fill();
      g.globalAlpha = 1;
    }
    return 0;
  }
  g.fillStyle = FAR_COL[id] || FAR_COL.hills;
  let top = ridge(g, H, H * 0.62, H * 0.16, r, 32);
  if (id === 'fort' || id === 'temple') {
    for (let i = 0; i < 6; i++) {
      const x = 30 + i * 80 + r() * 30;
      const w = 14 + r() * 10;
      const h = 36 + r() * 40;
      const y = H * 0.6 - h;
      g.fillStyle = '#15132e';
      g.fillRect(x, y, w, h + H * 0.4);
      for (let k = 0; k < w; k += 5) g.fillRect(x + k - 1, y - 4, 3, 4);
      g.fillStyle = '#ffcf6a';
      for (let k = 0; k < 3; k++)
        if (r() > 0.35) g.fillRect(x + 3 + r() * (w - 7), y + 8 + k * 12, 2, 3);
      top = Math.min(top, y - 4);
    }
  }
  return top;
}

function olive(g, x, y, s) {
  g.fillStyle = '#6b4a2a';
  g.fillRect(x - 1.2 * s, y - 10 * s, 2.4 * s, 10 * s);
  g.fillStyle = '#6f8f4a';
  g.beginPath();
  for (const [dx, dy, rr] of [
    [0, -16, 8],
    [-7, -12, 6],
    [7, -12, 6],
    [-3, -20, 5],
    [4, -19, 5],
  ]) {
    g.moveTo(x + dx * s + rr * s, y + dy * s);
    g.arc(x + dx * s, y + dy * s, rr * s, 0, Math.PI * 2);
  }
  g.fill();
  g.fillStyle = 'rgba(200,220,150,.35)';
  g.beginPath();
  g.arc(x - 2 * s, y - 19 * s, 3 * s, 0, Math.PI * 2);
  g.fill();
}

function near(g, id, th, H, r) {
  if (id === 'cave') {
    g.fillStyle = '#2e2a48';
    return ridge(g, H, H * 0.86, H * 0.06, r, 16);
  }
  if (id === 'fort' || id === 'temple') {
    const y = H * 0.74;
    g.fillStyle = id === 'fort' ? '#2c2a52' : '#2a2440';
    g.fillRect(0, y, LAYER_W, H - y);
    for (let x = 0; x < LAYER_W; x += 16) g.fillRect(x, y - 7, 9, 7);
    g.fillStyle = 'rgba(255,255,255,.06)';
    for (let x = 0; x < LAYER_W; x += 32) g.fillRect(x + 4, y + 10, 10, 6);
    return y - 7;
  }
  const [a, b] = NEAR_COL[id] || NEAR_COL.hills;
  g.fillStyle = a;
  g.beginPath();
  g.moveTo(0, H);
  let top = H;
  for (let x = 0; x <= LAYER_W; x += 8) {
    const y =
      H * 0.72 -
      Math.sin((x / LAYER_W) * Math.PI * 4) * 10 -
      Math.sin((x / LAYER_W) * Math.PI * 2) * 6;
    g.lineTo(x, y);
    top = Math.min(top, y);
  }
  g.lineTo(LAYER_W, H);
  g.fill();
  g.fillStyle = b;
  g.fillRect(0, H * 0.86, LAYER_W, H * 0.14);
  for (let i = 0; i < 7; i++) {
    const x = 30 + i * 70 + r() * 20;
    const y =
      H * 0.72 -
      Math.sin((x / LAYER_W) * Math.PI * 4) * 10 -
      Math.sin((x / LAYER_W) * Math.PI * 2) * 6 +
      3;
    olive(g, x, y, 0.9 + r() * 0.4);
    top = Math.min(top, y - 26);
  }
  return top;
}

const PAINT = [sky, far, near];

/** The scale layers are painted at. */
export function layerScale() {
  return Math.min(view.SC, LAYER_MAX_SCALE);
}

/** Layer n of a theme at the current size: { cv, top } with top the first painted row. */
export function layer(themeId, n) {
  const key = `${themeId}.${n}`;
  const hit = CACHE.get(key);
  const H = view.VH;
  const k = layerScale();
  if (hit && hit.H === H && hit.k === k) return hit;
  const full = surface(LAYER_W * k, H * k);
  const g = full.getContext('2d');
  g.scale(k, k);
  const th = THEMES[themeId] || THEMES.hills;
  const top = Math.max(0, Math.floor(PAINT[n](g, themeId, th, H, seeded(7 + 13 * n)) - 2));
  // Keep only the painted band: the rows above it are empty and need no copying.
  const topPx = Math.floor(top * k);
  const cv = surface(full.width, full.height - topPx);
  cv.getContext('2d').drawImage(full, 0, -topPx);
  const rec = { cv, top: topPx / k, H, k };
  CACHE.set(key, rec);
  return rec;
}

/** Draws the three layers across the screen for camera x. */
export function drawLayers(c, themeId, camX) {
  const { VW } = view;
  for (let n = 0; n < 3; n++) {
    const { cv, top, H, k } = layer(themeId, n);
    let x = -((camX * PARALLAX[n]) % LAYER_W);
    if (x > 0) x -= LAYER_W;
    for (; x < VW; x += LAYER_W) {
      if (k === view.SC) blit(c, cv, x, top);
      else c.drawImage(cv, x, top, LAYER_W, H - top);
    }
  }
}
