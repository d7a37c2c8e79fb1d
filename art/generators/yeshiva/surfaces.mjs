// The classroom's repeating surfaces, painted pixel by pixel from periodic noise so each tile
// joins its own edges: the floor's vinyl tiles, the plaster, the wainscot's oak, the drop
// ceiling's mineral tile.
import { createCanvas } from '@napi-rs/canvas';
import { fbm, valueNoise } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

const clamp8 = (v) => (v < 0 ? 0 : v > 255 ? 255 : v);

/** A canvas filled by fn(u, v) -> [r, g, b] over [0, 1)². */
function field(W, H, fn) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const img = g.createImageData(W, H);
  const d = img.data;
  for (let y = 0; y < H; y++)
    for (let x = 0; x < W; x++) {
      const [r, gg, b] = fn(x / W, y / H, x, y);
      const i = (y * W + x) * 4;
      d[i] = clamp8(r);
      d[i + 1] = clamp8(gg);
      d[i + 2] = clamp8(b);
      d[i + 3] = 255;
    }
  g.putImageData(img, 0, 0);
  return c;
}

/**
 * Floor: 4 × 4 vinyl tiles (0.4 m each at the scene's 1.6 m repeat) in two close beige tones laid
 * checkerwise, speckled, with faint joints and the scuffs of years of benches.
 */
export function floor(S = 1024) {
  const n = 4;
  const rand = mulberry32(71);
  const tone = Array.from({ length: n * n }, (_, i) => {
    const odd = (Math.floor(i / n) + (i % n)) % 2;
    const k = (rand() - 0.5) * 6;
    return odd ? [206 + k, 196 + k, 178 + k] : [192 + k, 181 + k, 162 + k];
  });
  const cloud = fbm(72, 3, 4, 0.55);
  const fleck = valueNoise(73, 256);
  const fleck2 = valueNoise(74, 180);
  const scuff = fbm(75, 6, 3, 0.6);
  return field(S, S, (u, v) => {
    const tx = Math.floor(u * n);
    const ty = Math.floor(v * n);
    const [r, g, b] = tone[ty * n + tx];
    const fu = u * n - tx;
    const fv = v * n - ty;
    const edge = Math.min(fu, 1 - fu, fv, 1 - fv) * (S / n);
    const joint = edge < 1.2 ? -26 : edge < 2.4 ? -8 : 0;
    const f = fleck(u, v);
    const f2 = fleck2(u, v);
    const spot = f > 0.86 ? -38 : f2 > 0.88 ? 22 : f < 0.1 ? -14 : 0;
    const c = (cloud(u, v) - 0.5) * 22;
    const s = Math.max(0, scuff(u, v) - 0.62) * -70;
    return [r + c + spot + joint + s, g + c + spot + joint + s, b + c * 0.8 + spot + joint + s];
  });
}

/** Plaster: a warm off-white with the soft unevenness of a trowelled and painted wall. */
export function wall(S = 1024) {
  const big = fbm(81, 2, 4, 0.5);
  const mid = fbm(82, 12, 3, 0.5);
  const fine = valueNoise(83, 384);
  return field(S, S, (u, v) => {
    const k = (big(u, v) - 0.5) * 14 + (mid(u, v) - 0.5) * 10 + (fine(u, v) - 0.5) * 7;
    return [236 + k, 228 + k, 212 + k * 0.9];
  });
}

/** Oak for the wainscot: fine straight grain running across, long streaks, faint pores. */
export function wood(S = 1024) {
  const warp = fbm(91, 2, 3, 0.5);
  const grain = valueNoise(92, [3, 150]);
  const fine = valueNoise(95, [8, 420]);
  const streak = fbm(93, 2, 3, 0.5, 0.5);
  const pore = valueNoise(94, [64, 700]);
  return field(S, S, (u, v) => {
    const w = v + (warp(u, v) - 0.5) * 0.012;
    const ring = Math.sin(w * Math.PI * 2 * 22 + warp(v, u) * 3) * 0.5 + 0.5;
    const dark =
      (grain(u, w) - 0.5) * 34 +
      (fine(u, w) - 0.5) * 16 +
      ring ** 4 * 12 +
      (streak(u, v) - 0.5) * 26 +
      (pore(u, w) > 0.82 ? 10 : 0);
    return [168 - dark, 114 - dark * 0.8, 68 - dark * 0.55];
  });
}

/** A 0.61 m mineral-fibre ceiling tile: fissured white face, pinholes, a shaded bevel round it. */
export function ceilTile(S = 512) {
  const fiss = valueNoise(101, 96);
  const fiss2 = valueNoise(102, 64);
  const pin = valueNoise(103, 220);
  const tone = fbm(104, 3, 3, 0.5);
  return field(S, S, (u, v) => {
    const e = Math.min(u, 1 - u, v, 1 - v) * S;
    let k = 238 + (tone(u, v) - 0.5) * 10;
    const f = Math.abs(fiss(u, v) - fiss2(v, u));
    if (f < 0.035) k -= 30 * (1 - f / 0.035);
    if (pin(u, v) > 0.9) k -= 34;
    // The bevel: dark on the far edges, light on the near ones, and the grid's shadow line.
    if (e < 3) k -= 70;
    else if (e < 12) k += (u < 0.5 || v < 0.5 ? 8 : -22) * (1 - e / 12);
    return [k, k - 1, k - 4];
  });
}
