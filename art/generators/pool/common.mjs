// Shared pieces for the pool pictures: noise tiles used as fill patterns (grass, stone, water,
// stucco), soft shadows, and seeded scatter, so large areas get a photographic grain quickly.
import { createCanvas } from '@napi-rs/canvas';
import { fbm } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

export { mulberry32 };

const clamp255 = (v) => (v < 0 ? 0 : v > 255 ? 255 : v);

/**
 * A square noise tile (seamless) coloured by fn(n, m, rand) -> [r, g, b, a?] from two noise
 * fields n (broad) and m (fine), returned as a canvas for createPattern.
 */
export function noiseTile(size, seed, fn, { base = 4, fine = 24 } = {}) {
  const c = createCanvas(size, size);
  const g = c.getContext('2d');
  const img = g.createImageData(size, size);
  const d = img.data;
  const n1 = fbm(seed, base, 4, 0.55);
  const n2 = fbm(seed + 17, fine, 2, 0.6);
  const rand = mulberry32(seed + 3);
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const c4 = fn(n1(x / size, y / size), n2(x / size, y / size), rand);
      const i = (y * size + x) * 4;
      d[i] = clamp255(c4[0]);
      d[i + 1] = clamp255(c4[1]);
      d[i + 2] = clamp255(c4[2]);
      d[i + 3] = c4.length > 3 ? clamp255(c4[3]) : 255;
    }
  }
  g.putImageData(img, 0, 0);
  return c;
}

/** Fills a path (built by `path(g)`) with a pattern tile. */
export function patternPath(g, tile, path, { ox = 0, oy = 0, scale = 1, alpha = 1 } = {}) {
  g.save();
  g.beginPath();
  path(g);
  g.clip();
  g.globalAlpha = alpha;
  g.translate(ox, oy);
  g.scale(scale, scale);
  g.fillStyle = g.createPattern(tile, 'repeat');
  g.fillRect(-ox / scale - 4000, -oy / scale - 4000, 12000, 12000);
  g.restore();
}

/** A soft shadow: the path drawn in black, blurred, at an offset. */
export function softShadow(g, path, dx, dy, blur, alpha) {
  g.save();
  g.filter = `blur(${blur}px)`;
  g.globalAlpha = alpha;
  g.translate(dx, dy);
  g.beginPath();
  path(g);
  g.fillStyle = '#000';
  g.fill();
  g.restore();
}

/** Fine photographic grain over the whole canvas, and a slight vignette. */
export function finish(g, w, h, seed, { grain = 7, vignette = 0.28 } = {}) {
  const img = g.getImageData(0, 0, w, h);
  const d = img.data;
  const rand = mulberry32(seed);
  for (let i = 0; i < d.length; i += 4) {
    const k = (rand() - 0.5) * grain;
    d[i] = clamp255(d[i] + k);
    d[i + 1] = clamp255(d[i + 1] + k);
    d[i + 2] = clamp255(d[i + 2] + k);
  }
  g.putImageData(img, 0, 0);
  const v = g.createRadialGradient(
    w / 2,
    h / 2,
    Math.min(w, h) * 0.35,
    w / 2,
    h / 2,
    Math.hypot(w, h) / 2,
  );
  v.addColorStop(0, 'rgba(0,0,0,0)');
  v.addColorStop(1, `rgba(20,10,0,${vignette})`);
  g.fillStyle = v;
  g.fillRect(0, 0, w, h);
}
