// Surfaces of the roof and the sukkah, each tiling the way the rooftop repeats it: the deck's
// grey rubber pavers (4 x 4 tiles of 2 ft, repeating both ways), the bamboo mat of the covering
// (slats with real gaps, repeated mirrored), the walls' ivory linen (repeating across), and an
// oriental rug for under the table.
import { createCanvas } from '@napi-rs/canvas';
import { mulberry32, seedOf } from '../../lib/rng.mjs';

function pixels(w, h, fn) {
  const c = createCanvas(w, h);
  const g = c.getContext('2d');
  const img = g.createImageData(w, h);
  const d = img.data;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const [r, gg, b, a = 255] = fn(x, y);
      const i = (y * w + x) * 4;
      d[i] = r;
      d[i + 1] = gg;
      d[i + 2] = b;
      d[i + 3] = a;
    }
  }
  g.putImageData(img, 0, 0);
  return c;
}

/** Smooth periodic noise: a sum of a few sines over the tile, so it wraps at both edges. */
function waves(rand, w, h, n = 6) {
  const terms = Array.from({ length: n }, () => ({
    kx: 1 + Math.floor(rand() * 5),
    ky: 1 + Math.floor(rand() * 5),
    p: rand() * 6.283,
    a: 0.3 + rand(),
  }));
  const sum = terms.reduce((s, t) => s + t.a, 0);
  return (x, y) =>
    terms.reduce(
      (s, t) => s + t.a * Math.sin((6.283 * t.kx * x) / w + (6.283 * t.ky * y) / h + t.p),
      0,
    ) / sum;
}

export function roofPavers(S = 1024) {
  const rand = mulberry32(seedOf('sukka-pavers'));
  const T = S / 4;
  const tone = Array.from({ length: 16 }, () => (rand() - 0.5) * 14);
  const wv = waves(rand, S, S);
  return pixels(S, S, (x, y) => {
    const tx = Math.floor(x / T);
    const ty = Math.floor(y / T);
    const u = x - tx * T;
    const v = y - ty * T;
    // Rubber crumbs: a fine speckle of lighter and darker grains.
    const grain = rand();
    let l = 112 + tone[ty * 4 + tx] + wv(x, y) * 6 + (grain < 0.08 ? -26 : grain > 0.95 ? 22 : 0);
    l += (rand() - 0.5) * 10;
    // Joints half at each edge of a tile, so the repeat closes them; rounded bevels beside them.
    const e = Math.min(u, v, T - 1 - u, T - 1 - v);
    if (e < 2) l = 48;
    else if (e < 7) l -= (7 - e) * 6;
    else if (u < 10 || v < 10) l += 4;
    return [l * 0.98, l, l * 1.03];
  });
}

export function schach(S = 1024) {
  const rand = mulberry32(seedOf('sukka-schach'));
  // Slats across the width: widths and gaps vary; nodes every so often along each.
  const slats = [];
  for (let x = 0; x < S;) {
    const w = 20 + rand() * 12;
    slats.push({ x, w, tone: (rand() - 0.5) * 30, nodes: rand() * 200 });
    x += w + 3 + rand() * 9;
  }
  const cords = [S * 0.12, S * 0.46, S * 0.8];
  return pixels(S, S, (x, y) => {
    for (const cy of cords) {
      if (Math.abs(y - cy) < 4) return [120, 96, 60, 255];
    }
    const s = slats.find((q) => x >= q.x && x < q.x + q.w);
    if (!s) return [0, 0, 0, 0];
    const u = (x - s.x) / s.w;
    // Round slat: lighter down its middle, darker at the edges; a node ring now and then.
    const round = Math.sin(u * Math.PI);
    const node = Math.abs(((y + s.nodes) % 230) - 115) < 3 ? -40 : 0;
    const fibre = Math.sin(x * 1.7 + Math.sin(y * 0.05) * 2) * 6 + (rand() - 0.5) * 10;
    const l = 150 + round * 50 + s.tone + node + fibre;
    return [l * 1.05, l * 0.92, l * 0.62, u < 0.04 || u > 0.96 ? 160 : 255];
  });
}

export function linenWall(W = 1024, H = 1024) {
  const rand = mulberry32(seedOf('sukka-linen'));
  // Threads: each column and row a little thicker or thinner, with slubs; periodic across.
  const col = Array.from({ length: W }, () => (rand() - 0.5) * 10);
  const row = Array.from({ length: H }, () => (rand() - 0.5) * 10);
  const slub = waves(rand, W, H, 8);
  return pixels(W, H, (x, y) => {
    const weave = ((x >> 1) + (y >> 1)) % 2 ? 3 : -3;
    const l = 236 + col[x] + row[y] + weave + slub(x, y) * 5 + (rand() - 0.5) * 4;
    return [l, l * 0.975, l * 0.91];
  });
}

const RUG = {
  field: '#8e1f2f',
  navy: '#1f2a55',
  gold: '#d9a441',
  ivory: '#efe2c4',
  green: '#3f6b4a',
};

export function rug(W = 2048, H = 820) {
  const rand = mulberry32(seedOf('sukka-rug'));
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const band = (m, col) => {
    g.fillStyle = col;
    g.fillRect(m, m, W - 2 * m, H - 2 * m);
  };
  band(0, RUG.navy);
  band(26, RUG.gold);
  band(36, RUG.navy);
  // The border's repeating motif: small stepped diamonds.
  g.fillStyle = RUG.ivory;
  for (let x = 70; x < W - 60; x += 56) {
    for (const y of [62, H - 62]) diamond(g, x, y, 16);
  }
  for (let y = 118; y < H - 100; y += 56) {
    for (const x of [62, W - 62]) diamond(g, x, y, 16);
  }
  band(96, RUG.gold);
  band(104, RUG.field);
  // The field: a scatter of small flowers, a central medallion and corner pieces.
  for (let i = 0; i < 260; i++) {
    const x = 130 + rand() * (W - 260);
    const y = 130 + rand() * (H - 260);
    g.fillStyle = [RUG.gold, RUG.ivory, RUG.navy, RUG.green][i % 4];
    diamond(g, x, y, 6 + rand() * 6);
  }
  const cx = W / 2;
  const cy = H / 2;
  for (const [r, col] of [
    [260, RUG.navy],
    [228, RUG.gold],
    [216, RUG.ivory],
    [170, RUG.field],
    [120, RUG.navy],
    [60, RUG.gold],
  ]) {
    g.fillStyle = col;
    g.beginPath();
    for (let k = 0; k < 16; k++) {
      const a = (k / 16) * Math.PI * 2;
      const rr = k % 2 ? r * 0.78 : r;
      g.lineTo(cx + Math.cos(a) * rr * 1.5, cy + Math.sin(a) * rr * 0.9);
    }
    g.closePath();
    g.fill();
  }
  g.save();
  g.beginPath();
  g.rect(104, 104, W - 208, H - 208);
  g.clip();
  for (const [x, y] of [
    [104, 104],
    [W - 104, 104],
    [104, H - 104],
    [W - 104, H - 104],
  ]) {
    g.fillStyle = RUG.navy;
    g.beginPath();
    g.arc(x, y, 120, 0, Math.PI * 2);
    g.fill();
    g.fillStyle = RUG.gold;
    g.beginPath();
    g.arc(x, y, 80, 0, Math.PI * 2);
    g.fill();
  }
  g.restore();
  // Pile: a fine grain over everything, and a little wear.
  const img = g.getImageData(0, 0, W, H);
  const d = img.data;
  for (let i = 0; i < d.length; i += 4) {
    const n = (rand() - 0.5) * 26;
    for (let k = 0; k < 3; k++) d[i + k] = Math.max(0, Math.min(255, d[i + k] + n));
  }
  g.putImageData(img, 0, 0);
  // Trim the corner pieces back inside the inner border.
  g.strokeStyle = RUG.gold;
  g.lineWidth = 8;
  g.strokeRect(100, 100, W - 200, H - 200);
  return c;
}

function diamond(g, x, y, r) {
  g.beginPath();
  g.moveTo(x, y - r);
  g.lineTo(x + r, y);
  g.lineTo(x, y + r);
  g.lineTo(x - r, y);
  g.closePath();
  g.fill();
}
