// Pixel fields for the tile textures: periodic cells (stones, cobbles) and a few shared
// surface recipes. Everything wraps over the cell so the game can repeat it.
import { mulberry32 } from '../../lib/rng.mjs';

/**
 * Periodic Voronoi over a square of `size` px with `n` jittered seeds (on a grid when `grid`),
 * returning fn(x, y) -> { d1, d2, id } (distances to the nearest two seeds, nearest seed's id).
 */
export function cells(seed, size, n, { grid = 0, jitter = 0.8, sx = 1, sy = 1 } = {}) {
  const rand = mulberry32(seed);
  const pts = [];
  if (grid) {
    const gx = grid;
    const gy = Math.round(n / grid);
    for (let j = 0; j < gy; j++) {
      for (let i = 0; i < gx; i++) {
        const off = j % 2 ? 0.5 : 0;
        pts.push([
          ((i + 0.5 + off + (rand() - 0.5) * jitter) / gx) * size,
          ((j + 0.5 + (rand() - 0.5) * jitter) / gy) * size,
        ]);
      }
    }
  } else {
    for (let i = 0; i < n; i++) pts.push([rand() * size, rand() * size]);
  }
  return (x, y) => {
    let d1 = 1e9;
    let d2 = 1e9;
    let id = 0;
    for (let k = 0; k < pts.length; k++) {
      let dx = Math.abs(x - pts[k][0]);
      let dy = Math.abs(y - pts[k][1]);
      if (dx > size / 2) dx = size - dx;
      if (dy > size / 2) dy = size - dy;
      const d = Math.sqrt(dx * dx * sx + dy * dy * sy);
      if (d < d1) {
        d2 = d1;
        d1 = d;
        id = k;
      } else if (d < d2) d2 = d;
    }
    return { d1, d2, id, pt: pts[id] };
  };
}

export const hash = (k) => {
  const r = mulberry32(k * 9301 + 49297);
  return r();
};

/** Multiplies a colour by a light factor, clamped. */
export function lit(c, k, add = 0) {
  return [
    Math.max(0, Math.min(255, c[0] * k + add)),
    Math.max(0, Math.min(255, c[1] * k + add)),
    Math.max(0, Math.min(255, c[2] * k + add)),
  ];
}
