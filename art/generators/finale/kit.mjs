// Painting tools for the closing film's plates. The big surfaces (sky, sunset clouds, ranges of
// hills with mist in their valleys) are painted pixel by pixel from noise sampled off small
// grids, which keeps a 1920 × 1080 plate to a second or two; shapes (trees, houses, walls) are
// drawn over them; a brush pass then lays short strokes of each spot's own colour so the plate
// reads as painted, and a fine grain finishes it.
import { canvas, lin, rad, ellipse } from '../../lib/paint.mjs';
import { fbm, ramp, clamp, mix, rgb } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

export const W = 1920;
export const H = 1080;

/** A blank plate. */
export function plate(w = W, h = H) {
  return canvas(w, h);
}

/**
 * Fractal noise sampled on a gw × gh grid once, then read back smoothly anywhere: u, v in
 * [0, 1] across the plate (values outside are held at the edge).
 */
export function noiseGrid(seed, gw, gh, { base = 4, octaves = 4, gain = 0.5, aspect = 1 } = {}) {
  const f = fbm(seed, base, octaves, gain, aspect);
  const d = new Float32Array(gw * gh);
  for (let j = 0; j < gh; j++) for (let i = 0; i < gw; i++) d[j * gw + i] = f(i / gw, j / gh);
  return (u, v) => {
    const x = clamp(u, 0, 1) * (gw - 1);
    const y = clamp(v, 0, 1) * (gh - 1);
    const i = Math.min(gw - 2, x | 0);
    const j = Math.min(gh - 2, y | 0);
    const fx = x - i;
    const fy = y - j;
    const k = j * gw + i;
    const a = d[k] + (d[k + 1] - d[k]) * fx;
    const b = d[k + gw] + (d[k + gw + 1] - d[k + gw]) * fx;
    return a + (b - a) * fy;
  };
}

/** Paints every pixel of a box: fn(x, y, px) fills px with r, g, b (and a, default 255). */
export function field(g, x0, y0, w, h, fn) {
  const img = g.getImageData(x0, y0, w, h);
  const d = img.data;
  const px = [0, 0, 0, 255];
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = (y * w + x) * 4;
      px[0] = d[i];
      px[1] = d[i + 1];
      px[2] = d[i + 2];
      px[3] = d[i + 3];
      if (fn(x0 + x, y0 + y, px) === false) continue;
      d[i] = px[0];
      d[i + 1] = px[1];
      d[i + 2] = px[2];
      d[i + 3] = px[3];
    }
  }
  g.putImageData(img, x0, y0);
}

/**
 * A sunset sky with clouds: the colour ramp down the height, a glow round the sun, and clouds
 * from a noise density inside bands, lit on the edges that face the sun and shaded away from it.
 * bands: [{ y, h, k (coverage 0..1), seed }]; cloud: { lit, mid, shade } as [r, g, b].
 */
export function skyWithClouds(g, w, h, stops, { seed, sun, bands = [], cloud, mottle = 5 }) {
  const col = ramp(stops);
  const rows = Array.from({ length: h }, (_, y) => col(y / h));
  const mot = noiseGrid(seed, 320, 180, { base: 3, aspect: 0.5 });
  const dens = bands.map((b) => ({
    ...b,
    n: noiseGrid(b.seed, 640, 360, { base: b.scale || 4, octaves: 4, gain: 0.5, aspect: 0.45 }),
  }));
  const density = (x, y) => {
    let best = 0;
    for (const b of dens) {
      const v = (y - b.y) / b.h - 0.5;
      if (v < -0.7 || v > 0.7) continue;
      const env = Math.exp(-((v / 0.34) ** 2));
      const th = 0.62 - b.k * 0.2;
      const d = smooth(clamp((b.n(x / w, y / h) * env - th + 0.14) / 0.28));
      if (d > best) best = d;
    }
    return best;
  };
  field(g, 0, 0, w, h, (x, y, px) => {
    const c = rows[y];
    const m = (mot(x / w, y / h) - 0.5) * mottle * 2;
    let r = c[0] + m;
    let gg = c[1] + m;
    let b = c[2] + m * 0.8;
    let glow = 0;
    if (sun) {
      const q = Math.hypot((x - sun.x) / sun.r, (y - sun.y) / (sun.r * 0.7));
      glow = Math.exp(-q * q * 1.5) * sun.a;
      r = mix(r, 255, glow);
      gg = mix(gg, 232, glow * 0.9);
      b = mix(b, 186, glow * 0.7);
    }
    if (dens.length) {
      const d = density(x, y);
      if (d > 0.01) {
        // lit where the cloud thins toward the sun: its sun-facing edges and undersides
        const [dx, dy] = sun ? dirTo(sun, x, y, 16) : [0, 12];
        const lit = clamp((d - density(x + dx, y + dy)) * 2.2 + 0.2 + glow * 0.9);
        const body =
          lit > 0.5
            ? mixRgb(cloud.mid, cloud.lit, (lit - 0.5) * 2)
            : mixRgb(cloud.shade, cloud.mid, lit * 2);
        const a = clamp(d * 1.4);
        r = mix(r, body[0], a);
        gg = mix(gg, body[1], a);
        b = mix(b, body[2], a);
      }
    }
    px[0] = r;
    px[1] = gg;
    px[2] = b;
    px[3] = 255;
  });
}

function dirTo(sun, cx, cy, len) {
  const a = Math.atan2(sun.y - cy, sun.x - cx);
  return [Math.cos(a) * len, Math.sin(a) * len];
}

const smooth = (t) => t * t * (3 - 2 * t);
const mixRgb = (a, b, t) => [mix(a[0], b[0], t), mix(a[1], b[1], t), mix(a[2], b[2], t)];

/** A ridge line: y at x from 1D noise, for hills that run off the plate. */
export function ridgeLine(seed, base, amp, { period = 4, octaves = 4, bump = null } = {}) {
  const f = fbm(seed, period, octaves, 0.5, 1);
  return (x) => {
    let y = base - (f((x / W) * 0.73 + 0.11, 0.37) - 0.5) * 2 * amp;
    if (bump) for (const [bx, bw, bh] of bump) y -= bh * Math.exp(-(((x - bx) / bw) ** 2));
    return y;
  };
}

/**
 * Ranges of land, far to near, painted in one pass over the plate below the farthest ridge.
 * Each layer: { ridge(x), top, bottom (colours '#hex'), span (px over which top turns to
 * bottom), haze (0..1), rim ('#hex' or null), tex (strength of the streaked texture) }.
 * mist: { col '#hex', a, depth px } gathers in the valley above each nearer ridge.
 */
export function paintLand(g, w, h, layers, { seed, mist, sunX = 1, hazeCol = '#f2b48c' }) {
  const R = layers.map((L) => Float32Array.from({ length: w + 4 }, (_, x) => L.ridge(x - 2)));
  const cols = layers.map((L) => [rgb(L.top), rgb(L.bottom), L.rim ? rgb(L.rim) : null]);
  const hz = rgb(hazeCol);
  const ms = mist ? rgb(mist.col) : null;
  const tex = noiseGrid(seed, 960, 540, { base: 8, octaves: 3, gain: 0.6, aspect: 0.35 });
  const hill = noiseGrid(seed + 1, 480, 270, { base: 4, octaves: 3, gain: 0.5, aspect: 0.6 });
  let top = h;
  for (const r of R) for (const y of r) top = Math.min(top, y);
  const y0 = Math.max(0, Math.floor(top) - 2);
  field(g, 0, y0, w, h - y0, (x, y, px) => {
    let i = layers.length - 1;
    while (i >= 0 && y < R[i][x + 2]) i--;
    if (i < 0) return false;
    const L = layers[i];
    const [ct, cb, cr] = cols[i];
    const s = y - R[i][x + 2];
    const k = clamp(s / L.span);
    let r = mix(ct[0], cb[0], k);
    let gg = mix(ct[1], cb[1], k);
    let b = mix(ct[2], cb[2], k);
    // the ridge's own slope lights the land just under it; rolling ground lights the rest
    const slope = (R[i][x + 4] - R[i][x]) / 4;
    const u = x / w;
    const v = y / h;
    const hv = hill(u, v);
    const roll = (hill(u + 0.006, v) - hv) * 30;
    const lit = clamp(slope * sunX * 0.5 * Math.exp(-s / 60) + roll * sunX, -0.6, 0.6);
    const t = (tex(u, v) - 0.5) * (L.tex ?? 24) + (hv - 0.5) * (L.patch ?? 30);
    r += lit * 60 + t;
    gg += lit * 46 + t;
    b += lit * 24 + t * 0.7;
    if (cr) {
      const e = Math.exp(-s / (L.rimW || 4));
      r = mix(r, cr[0], e);
      gg = mix(gg, cr[1], e);
      b = mix(b, cr[2], e);
    }
    let hzA = L.haze || 0;
    if (ms && i + 1 < layers.length) {
      const gap = R[i + 1][x + 2] - y;
      if (gap >= 0) hzA = Math.max(hzA, mist.a * Math.exp(-gap / mist.depth) * (L.mist ?? 1));
    }
    const hc = ms && hzA > (L.haze || 0) ? ms : hz;
    px[0] = mix(r, hc[0], hzA);
    px[1] = mix(gg, hc[1], hzA);
    px[2] = mix(b, hc[2], hzA);
    px[3] = 255;
  });
  return R.map((r) => (x) => r[Math.max(0, Math.min(w + 3, Math.round(x) + 2))]);
}

/** The sun: a bright disc in a soft glow. */
export function sunDisc(g, x, y, r) {
  g.save();
  g.globalCompositeOperation = 'lighter';
  g.fillStyle = rad(g, x, y, 0, r * 7, [
    [0, 'rgba(255,226,170,0.5)'],
    [0.3, 'rgba(255,170,90,0.16)'],
    [1, 'rgba(255,120,60,0)'],
  ]);
  g.fillRect(x - r * 7, y - r * 7, r * 14, r * 14);
  g.restore();
  g.fillStyle = rad(g, x, y, 0, r, [
    [0, '#fffdf0'],
    [0.75, '#fff2c6'],
    [1, 'rgba(255,230,160,0.85)'],
  ]);
  ellipse(g, x, y, r, r);
  g.fill();
}

/** A round bush or olive crown of dabs, lit from the sun's side. Colours as 'rgb(...)'. */
export function crown(g, x, y, r, rand, { dark, mid, lit, sunX = 1, n = 7 }) {
  ellipse(g, x + r * 0.1, y + r * 0.25, r * 1.05, r * 0.7);
  g.fillStyle = dark;
  g.fill();
  for (let i = 0; i < n; i++) {
    const a = rand() * Math.PI * 2;
    const d = r * 0.5 * rand();
    const cx = x + Math.cos(a) * d * 1.3;
    const cy = y + Math.sin(a) * d * 0.6 - r * 0.1;
    const rr = r * (0.4 + rand() * 0.3);
    ellipse(g, cx, cy, rr, rr * 0.8);
    g.fillStyle = (cx - x) * sunX > 0 && cy < y ? lit : mid;
    g.globalAlpha = 0.85;
    g.fill();
    g.globalAlpha = 1;
  }
}

const tone = (c, k) =>
  `rgb(${Math.round(c[0] * k)},${Math.round(c[1] * k)},${Math.round(c[2] * k)})`;

/** An olive tree: a short twisted trunk under a silvery crown. s = height; k = brightness. */
export function olive(g, x, y, s, rand, k = 1, sunX = 1) {
  g.strokeStyle = tone([84, 64, 48], k);
  g.lineCap = 'round';
  g.lineWidth = Math.max(1, s * 0.09);
  g.beginPath();
  g.moveTo(x, y);
  g.bezierCurveTo(x - s * 0.1, y - s * 0.2, x + s * 0.1, y - s * 0.3, x + s * 0.02, y - s * 0.5);
  g.stroke();
  crown(g, x, y - s * 0.62, s * 0.42, rand, {
    dark: tone([44, 54, 40], k),
    mid: tone([96, 112, 76], k),
    lit: tone([176, 170, 112], k),
    sunX,
  });
}

/** A cypress: a tall dark flame of green, lit along one side. */
export function cypress(g, x, y, h, k = 1, sunX = 1) {
  const w = h * 0.13;
  g.beginPath();
  g.moveTo(x, y - h);
  g.bezierCurveTo(x + w, y - h * 0.7, x + w * 0.9, y - h * 0.1, x + w * 0.35, y);
  g.lineTo(x - w * 0.35, y);
  g.bezierCurveTo(x - w * 0.9, y - h * 0.1, x - w, y - h * 0.7, x, y - h);
  g.closePath();
  g.fillStyle = lin(g, x - sunX * w, 0, x + sunX * w, 0, [
    [0, tone([24, 40, 28], k)],
    [0.6, tone([42, 64, 40], k)],
    [1, tone([126, 116, 66], k)],
  ]);
  g.fill();
}

/** A rock: an irregular lump lit on top toward the sun, with a contact shadow. */
export function rock(g, x, y, r, rand, { lit = '#d9bf98', dark = '#5e4a3a', sunX = 1 } = {}) {
  ellipse(g, x + r * 0.2, y + r * 0.1, r * 1.3, r * 0.35);
  g.fillStyle = 'rgba(30,20,20,0.35)';
  g.fill();
  const n = 7;
  g.beginPath();
  for (let i = 0; i < n; i++) {
    const a = Math.PI + (i / (n - 1)) * Math.PI;
    const rr = r * (0.75 + rand() * 0.35);
    const px = x + Math.cos(a) * rr * 1.2;
    const py = y + Math.sin(a) * rr * 0.8;
    if (i) g.lineTo(px, py);
    else g.moveTo(px, py);
  }
  g.closePath();
  g.fillStyle = lin(g, x + sunX * r, y - r, x - sunX * r, y, [
    [0, lit],
    [1, dark],
  ]);
  g.fill();
}

/**
 * A Jerusalem-stone house: a front in the sun's half-light, a side toward or away from the sun,
 * a flat roof (sometimes a small dome) and a few windows, some lit.
 */
export function stoneHouse(g, x, y, w, h, rand, o) {
  const { light, shade, roof = light, dome = false, lamps = 0.2, sunX = 1 } = o;
  const d = w * 0.3;
  g.fillStyle = shade;
  g.fillRect(x, y - h, w, h);
  g.fillStyle = light;
  g.beginPath();
  const sx = sunX > 0 ? x + w : x;
  g.moveTo(sx, y);
  g.lineTo(sx, y - h);
  g.lineTo(sx + sunX * d * 0.45, y - h - d * 0.22);
  g.lineTo(sx + sunX * d * 0.45, y - d * 0.22);
  g.closePath();
  g.fill();
  g.fillStyle = roof;
  g.fillRect(
    x,
    y - h - Math.max(1, h * 0.06),
    w + (sunX > 0 ? d * 0.45 : 0),
    Math.max(1, h * 0.06),
  );
  if (dome) {
    const r = w * 0.24;
    ellipse(g, x + w / 2, y - h, r, r * 0.85);
    g.fillStyle = lin(g, x + w / 2 - sunX * r, 0, x + w / 2 + sunX * r, 0, [
      [0, shade],
      [1, light],
    ]);
    g.fill();
  }
  const rows = Math.max(1, Math.round(h / Math.max(6, w * 0.5)));
  const cols = Math.max(1, Math.round(w / Math.max(6, h * 0.55)));
  for (let i = 0; i < rows; i++) {
    for (let j = 0; j < cols; j++) {
      if (rand() < 0.4) continue;
      const ww = Math.max(1.2, w * 0.09);
      const wh = Math.max(1.6, h * 0.15);
      const wx = x + ((j + 0.5) / cols) * w - ww / 2;
      const wy = y - h + ((i + 0.4) / rows) * h;
      g.fillStyle = rand() < lamps ? 'rgba(255,206,120,0.95)' : 'rgba(70,46,44,0.6)';
      g.fillRect(wx, wy, ww, wh);
    }
  }
}

/**
 * The brush pass: short strokes of each spot's own colour, laid along a slowly turning flow, so
 * the picture reads as painted. `area` limits it to a box; `keep(x, y)` false skips a spot.
 */
export function brush(c, seed, o = {}) {
  const { n = 40000, len = [6, 16], wid = [2, 5], alpha = 0.5, flow = 0.25, area = null } = o;
  const { keep = null, jitter = 8, angle = 0 } = o;
  const g = c.getContext('2d');
  const [ax, ay, aw, ah] = area || [0, 0, c.width, c.height];
  const src = g.getImageData(0, 0, c.width, c.height).data;
  const rand = mulberry32(seed);
  const turn = noiseGrid(seed + 5, 96, 54, { base: 3, octaves: 3 });
  g.save();
  g.globalAlpha = alpha;
  for (let i = 0; i < n; i++) {
    const x = ax + rand() * aw;
    const y = ay + rand() * ah;
    const a =
      angle + (turn(x / c.width, y / c.height) - 0.5) * Math.PI * flow * 2 + (rand() - 0.5) * 0.3;
    const l = mix(len[0], len[1], rand());
    const wd = mix(wid[0], wid[1], rand());
    const j = (rand() - 0.5) * jitter;
    if (keep && !keep(x, y)) continue;
    const k = (Math.floor(y) * c.width + Math.floor(x)) * 4;
    if (src[k + 3] < 250) continue;
    const r = clamp(src[k] + j, 0, 255) | 0;
    const gg = clamp(src[k + 1] + j, 0, 255) | 0;
    const b = clamp(src[k + 2] + j * 0.8, 0, 255) | 0;
    g.fillStyle = `rgb(${r},${gg},${b})`;
    ellipse(g, x, y, l / 2, wd / 2, a);
    g.fill();
  }
  g.restore();
}

/** A fine grain over what is painted (alpha kept): a seeded tile of noise added per pixel. */
export function fineGrain(g, w, h, seed, amount = 8) {
  const rand = mulberry32(seed);
  const T = 256;
  const tile = Float32Array.from({ length: T * T }, () => (rand() - 0.5) * amount);
  const img = g.getImageData(0, 0, w, h);
  const d = img.data;
  for (let y = 0; y < h; y++) {
    const row = (y % T) * T;
    for (let x = 0; x < w; x++) {
      const i = (y * w + x) * 4;
      if (d[i + 3] === 0) continue;
      const k = tile[row + (x % T)] + tile[((y * 7 + 13) % T) * T + ((x * 3 + 5) % T)] * 0.5;
      d[i] = d[i] + k;
      d[i + 1] = d[i + 1] + k;
      d[i + 2] = d[i + 2] + k * 0.9;
    }
  }
  g.putImageData(img, 0, 0);
}

/** Warm light from above and a cool shade toward the foot, over what is already painted. */
export function sunset(
  g,
  w,
  h,
  { from = 'rgba(255,170,90,0.14)', to = 'rgba(60,30,70,0.24)' } = {},
) {
  g.save();
  g.globalCompositeOperation = 'source-atop';
  g.fillStyle = lin(g, 0, 0, 0, h, [
    [0, from],
    [0.55, 'rgba(255,170,90,0)'],
    [1, to],
  ]);
  g.fillRect(0, 0, w, h);
  g.restore();
}

/** A soft glow of light added at (x, y). rgb: 'r,g,b'. */
export function glowAt(g, x, y, r, rgbs, a = 1) {
  g.save();
  g.globalCompositeOperation = 'lighter';
  g.fillStyle = rad(g, x, y, 0, r, [
    [0, `rgba(${rgbs},${a})`],
    [0.35, `rgba(${rgbs},${a * 0.4})`],
    [1, `rgba(${rgbs},0)`],
  ]);
  g.fillRect(x - r, y - r, 2 * r, 2 * r);
  g.restore();
}

export { rad, lin, ellipse, mulberry32, clamp, mix, rgb, canvas };
