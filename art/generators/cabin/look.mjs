// Materials and light for the cabin pictures: the camera's projection, surface noise laid over a
// clipped shape (leather, fabric, carpet, plastic), soft light pools and the last photographic
// pass (exposure falloff, grain).
import { canvas, lin, rad, rr as rrect } from '../../lib/paint.mjs';

export { rrect };
import { fbm } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

/** A pinhole camera: x right, y up (m), z into the picture; (cx, cy) the horizon's centre. */
export function camera({ cx, cy, f, eye }) {
  return (X, Y, Z) => [cx + (f * X) / Z, cy + (f * (eye - Y)) / Z];
}

/** A path through projected points. */
export function path(g, pts) {
  g.beginPath();
  pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
  g.closePath();
}

// Noise tiles, made once: grey values with alpha, laid with 'overlay' so they only shade.
const TILES = {};
function tile(kind) {
  if (TILES[kind]) return TILES[kind];
  const N = 256;
  const { c, g } = canvas(N, N);
  const img = g.createImageData(N, N);
  const d = img.data;
  const rand = mulberry32(kind.length * 977 + 13);
  const coarse = fbm(kind.length * 31 + 7, 6, 3, 0.55);
  const fine = fbm(kind.length * 53 + 3, 48, 2, 0.6);
  for (let y = 0; y < N; y++) {
    for (let x = 0; x < N; x++) {
      const u = x / N;
      const v = y / N;
      let t;
      if (kind === 'leather') {
        // Pebbled grain: fine cells of light and dark with a slow mottle.
        const n = fine(u, v);
        t = 0.5 + (Math.abs(n - 0.5) < 0.07 ? -0.22 : 0.06) + (coarse(u, v) - 0.5) * 0.3;
      } else if (kind === 'fabric') {
        // A woven twill: diagonal ribs with a little fuzz.
        t = 0.5 + 0.1 * Math.sin(((x + y) * Math.PI) / 2) + (rand() - 0.5) * 0.25;
        t += (coarse(u, v) - 0.5) * 0.2;
      } else if (kind === 'carpet') {
        t = 0.5 + (rand() - 0.5) * 0.55 + (fine(u, v) - 0.5) * 0.4;
      } else {
        t = 0.5 + (rand() - 0.5) * 0.12 + (coarse(u, v) - 0.5) * 0.18;
      }
      const i = (y * N + x) * 4;
      const k = Math.max(0, Math.min(255, Math.round(t * 255)));
      d[i] = d[i + 1] = d[i + 2] = k;
      d[i + 3] = 255;
    }
  }
  g.putImageData(img, 0, 0);
  TILES[kind] = c;
  return c;
}

/**
 * Lays a material's noise over the current path (clipped), `amount` its strength, `scale` the
 * tile's size in picture pixels.
 */
export function texture(g, kind, amount = 0.35, scale = 1) {
  g.save();
  g.clip();
  const pat = g.createPattern(tile(kind), 'repeat');
  g.globalCompositeOperation = 'overlay';
  g.globalAlpha = amount;
  g.translate(0, 0);
  g.scale(scale, scale);
  g.fillStyle = pat;
  g.fillRect(-4096, -4096, 8192, 8192);
  g.restore();
}

/** Fills the current path with a gradient, then its material noise. */
export function surface(g, fill, kind, amount, scale) {
  g.fillStyle = fill;
  g.fill();
  if (kind) texture(g, kind, amount, scale);
}

/** A soft pool of light (additive), elliptical. */
export function pool(g, x, y, rx, ry, color, alpha) {
  g.save();
  g.globalCompositeOperation = 'screen';
  g.globalAlpha = alpha;
  g.translate(x, y);
  g.scale(1, ry / rx);
  g.fillStyle = rad(g, 0, 0, 0, rx, [
    [0, color],
    [1, 'rgba(0,0,0,0)'],
  ]);
  g.fillRect(-rx, -rx, 2 * rx, 2 * rx);
  g.restore();
}

/** A soft shadow (multiplied), elliptical. */
export function shade(g, x, y, rx, ry, alpha) {
  g.save();
  g.globalAlpha = alpha;
  g.translate(x, y);
  g.scale(1, ry / rx);
  g.fillStyle = rad(g, 0, 0, 0, rx, [
    [0, 'rgba(10,8,14,1)'],
    [1, 'rgba(10,8,14,0)'],
  ]);
  g.fillRect(-rx, -rx, 2 * rx, 2 * rx);
  g.restore();
}

/** The cabin's palette: wood veneer, the suites' cream shells, navy leather (light to dark). */
export const WOOD = ['#7a5236', '#5a3a24', '#3c2617'];
export const SHELL = ['#d9d1c3', '#b8ae9f', '#6b6357'];
export const LEATHER = ['#2d3956', '#1d2740', '#141b2e'];

/** Fills the current path as a cream shell, light at `top`, dark at `bottom`. */
export function shellFill(g, top, bottom, mid = 0.35, shell = SHELL) {
  surface(
    g,
    lin(g, 0, top, 0, bottom, [
      [0, shell[0]],
      [mid, shell[1]],
      [1, shell[2]],
    ]),
    'plastic',
    0.45,
    1,
  );
}

/**
 * A rounded panel filled with `fill` and its material, then swept across by light: `light` is
 * the sweep's gradient stops from its left edge to its right.
 */
export function litPanel(g, [x, y, w, h, r], fill, kind, light, amount = 0.45, scale = 1) {
  rrect(g, x, y, w, h, r);
  surface(g, fill, kind, amount, scale);
  g.save();
  rrect(g, x, y, w, h, r);
  g.clip();
  g.fillStyle = lin(g, x, 0, x + w, 0, light);
  g.fillRect(x, y, w, h);
  g.restore();
}

/** A vertical gradient from stops. */
export const vgrad = (g, y0, y1, stops) => lin(g, 0, y0, 0, y1, stops);
export const hgrad = (g, x0, x1, stops) => lin(g, x0, 0, x1, 0, stops);

/**
 * The last pass of every picture: a lens's falloff toward the corners, a whisper of warm
 * bloom on the brightest parts, and fine sensor grain.
 */
export function finish(c, seed, { vignette = 0.38, grain = 7 } = {}) {
  const g = c.getContext('2d');
  const W = c.width;
  const H = c.height;
  g.save();
  g.fillStyle = rad(g, W / 2, H * 0.45, 0.25 * W, 0.78 * W, [
    [0, 'rgba(0,0,0,0)'],
    [1, `rgba(6,4,10,${vignette})`],
  ]);
  g.fillRect(0, 0, W, H);
  g.restore();
  const img = g.getImageData(0, 0, W, H);
  const d = img.data;
  const rand = mulberry32(seed);
  for (let i = 0; i < d.length; i += 4) {
    const n = (rand() + rand() - 1) * grain;
    d[i] = Math.max(0, Math.min(255, d[i] + n));
    d[i + 1] = Math.max(0, Math.min(255, d[i + 1] + n));
    d[i + 2] = Math.max(0, Math.min(255, d[i + 2] + n * 1.1));
  }
  g.putImageData(img, 0, 0);
}

/** A soft blur of a canvas (box passes through a smaller copy), for light spill. */
export function softCopy(src, k = 8) {
  const { c: small, g: gs } = canvas(Math.ceil(src.width / k), Math.ceil(src.height / k));
  gs.drawImage(src, 0, 0, small.width, small.height);
  const { c, g } = canvas(src.width, src.height);
  g.imageSmoothingEnabled = true;
  g.drawImage(small, 0, 0, src.width, src.height);
  return c;
}
