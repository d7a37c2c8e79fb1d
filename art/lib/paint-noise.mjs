// Seeded noise for painted surfaces. Every field can be periodic, so a texture or a backdrop
// that the game repeats joins its own edges without a seam.
import { mulberry32 } from './rng.mjs';

/** Value noise on a lattice of `period` cells per unit that wraps (periodic in x and y). */
export function valueNoise(seed, period) {
  const rand = mulberry32(seed);
  const px = Math.max(1, Math.round(Array.isArray(period) ? period[0] : period));
  const py = Math.max(1, Math.round(Array.isArray(period) ? period[1] : period));
  const v = new Float32Array(px * py).map(() => rand());
  const s = (t) => t * t * (3 - 2 * t);
  return (u, w) => {
    const x = u * px;
    const y = w * py;
    const x0 = Math.floor(x);
    const y0 = Math.floor(y);
    const fx = s(x - x0);
    const fy = s(y - y0);
    const i0 = ((x0 % px) + px) % px;
    const j0 = ((y0 % py) + py) % py;
    const i1 = (i0 + 1) % px;
    const j1 = (j0 + 1) % py;
    const a = v[j0 * px + i0] + (v[j0 * px + i1] - v[j0 * px + i0]) * fx;
    const b = v[j1 * px + i0] + (v[j1 * px + i1] - v[j1 * px + i0]) * fx;
    return a + (b - a) * fy;
  };
}

/** Fractal sum of periodic octaves: u, w in [0, 1) wrap; the result lies in [0, 1]. */
export function fbm(seed, base = 4, octaves = 4, gain = 0.5, aspect = 1) {
  const layers = [];
  let amp = 1;
  let sum = 0;
  for (let o = 0; o < octaves; o++) {
    const p = base * 2 ** o;
    layers.push([valueNoise(seed + o * 7919, [p * aspect, p]), amp]);
    sum += amp;
    amp *= gain;
  }
  return (u, w) => {
    let t = 0;
    for (const [n, a] of layers) t += n(u, w) * a;
    return t / sum;
  };
}

/** 1D periodic noise over [0, 1): for skylines and ridges that must wrap around. */
export function noise1(seed, period, octaves = 3) {
  const f = fbm(seed, period, octaves);
  return (u) => f(u, 0.37);
}

/**
 * Paints a pixel field: fn(u, v, x, y) -> [r, g, b] or [r, g, b, a] for every pixel of a
 * rectangle of the canvas (u, v run over [0, 1) across the rectangle).
 */
export function paintField(g, x0, y0, w, h, fn) {
  const img = g.createImageData(w, h);
  const d = img.data;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const c = fn(x / w, y / h, x, y);
      const i = (y * w + x) * 4;
      d[i] = c[0];
      d[i + 1] = c[1];
      d[i + 2] = c[2];
      d[i + 3] = c.length > 3 ? c[3] : 255;
    }
  }
  g.putImageData(img, x0, y0);
}

/** Calls draw(dx, dy) at the nine wrap offsets, clipped to the tile, so shapes cross edges. */
export function wrapDraw(g, x0, y0, w, h, draw) {
  g.save();
  g.beginPath();
  g.rect(x0, y0, w, h);
  g.clip();
  for (const dy of [-h, 0, h]) for (const dx of [-w, 0, w]) draw(x0 + dx, y0 + dy);
  g.restore();
}

/** Fine painterly grain (a few levels of brightness), periodic over the rectangle. */
export function grain(g, x0, y0, w, h, seed, amount = 10) {
  const img = g.getImageData(x0, y0, w, h);
  const d = img.data;
  const rand = mulberry32(seed);
  const n = fbm(seed + 1, 24, 2, 0.6, w / h);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = (y * w + x) * 4;
      if (d[i + 3] === 0) continue;
      const k = (rand() - 0.5) * amount + (n(x / w, y / h) - 0.5) * amount * 1.6;
      d[i] = Math.max(0, Math.min(255, d[i] + k));
      d[i + 1] = Math.max(0, Math.min(255, d[i + 1] + k));
      d[i + 2] = Math.max(0, Math.min(255, d[i + 2] + k * 0.9));
    }
  }
  g.putImageData(img, x0, y0);
}

export const mix = (a, b, t) => a + (b - a) * t;
export const clamp = (x, a = 0, b = 1) => Math.max(a, Math.min(b, x));

/** '#rrggbb' -> [r, g, b]. */
export function rgb(hex) {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

/** Colour ramp: stops [[t, '#hex'], ...] -> fn(t) -> [r, g, b]. */
export function ramp(stops) {
  const s = stops.map(([t, c]) => [t, rgb(c)]);
  return (t) => {
    if (t <= s[0][0]) return s[0][1];
    for (let i = 1; i < s.length; i++) {
      if (t <= s[i][0]) {
        const k = (t - s[i - 1][0]) / (s[i][0] - s[i - 1][0]);
        return s[i][1].map((v, j) => mix(s[i - 1][1][j], v, k));
      }
    }
    return s[s.length - 1][1];
  };
}
