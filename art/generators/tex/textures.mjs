// The nineteen tile textures, each painted into one square cell. A cell spans four tiles in the
// game (a feature 64 px wide in the cell is one tile), and every texture wraps on itself.
import { fbm, paintField, wrapDraw, ramp, rgb, mix, clamp } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import { rr, ellipse, PAL } from '../../lib/paint.mjs';
import { cells, hash, lit } from './fields.mjs';

/** Stones from periodic cells: mortar in the gaps, each stone lit from the upper left. */
function stones(g, S, seed, { n, grid, jitter, sx, sy, mortar, pal, gap, bump = 0.22, n2 = 0.25 }) {
  const vor = cells(seed, S, n, { grid, jitter, sx, sy });
  const noise = fbm(seed + 3, 6, 4);
  const mort = rgb(mortar);
  paintField(g, 0, 0, S, S, (u, v, x, y) => {
    const { d1, d2, id, pt } = vor(x, y);
    const edge = d2 - d1;
    const nz = noise(u, v);
    if (edge < gap) return lit(mort, 0.75 + nz * 0.5);
    let dx = x - pt[0];
    let dy = y - pt[1];
    if (dx > S / 2) dx -= S;
    if (dx < -S / 2) dx += S;
    if (dy > S / 2) dy -= S;
    if (dy < -S / 2) dy += S;
    const base = pal(hash(id + seed), nz);
    const rim = clamp((edge - gap) / 6);
    const slope = (-(dx + dy) / (d1 + d2 + 1)) * bump * 2;
    const k = (0.72 + 0.28 * rim) * (1 + slope) * (1 - n2 / 2 + nz * n2);
    return lit(base, k, rim < 0.5 && dx + dy < 0 ? 18 * (1 - rim) : 0);
  });
}

const TEX = {
  soil(g, S) {
    const n = fbm(11, 4, 5);
    const col = ramp([
      [0, '#7a4f28'],
      [0.45, '#a8703a'],
      [0.7, '#c98d4b'],
      [1, '#dca36a'],
    ]);
    paintField(g, 0, 0, S, S, (u, v) => col(n(u, v) * 1.1 - 0.05));
    const rand = mulberry32(12);
    wrapDraw(g, 0, 0, S, S, (ox, oy) => {
      const r2 = mulberry32(13);
      for (let i = 0; i < 26; i++) {
        const x = ox + r2() * S;
        const y = oy + r2() * S;
        const r = 3 + r2() * 7;
        ellipse(g, x, y, r * 1.3, r);
        g.fillStyle = r2() < 0.5 ? '#8c6a4e' : '#b89270';
        g.fill();
        g.strokeStyle = 'rgba(58,34,5,0.5)';
        g.lineWidth = 1.5;
        g.stroke();
        ellipse(g, x - r * 0.4, y - r * 0.4, r * 0.4, r * 0.25);
        g.fillStyle = 'rgba(255,240,210,0.5)';
        g.fill();
      }
    });
    void rand;
  },
  caverock(g, S) {
    stones(g, S, 21, {
      n: 9,
      jitter: 1,
      mortar: '#2c2a40',
      gap: 3,
      pal: (h, nz) => lit(rgb('#6d6a8a'), 0.8 + h * 0.35 + nz * 0.2),
      bump: 0.35,
    });
  },
  sandstone(g, S) {
    ashlar(g, S, 31, '#e2c69a', '#9c7d4f', 0.3);
  },
  limestone(g, S) {
    ashlar(g, S, 41, '#efe2c0', '#b8a078', 0.18);
  },
  oak(g, S) {
    planks(g, S, 51, ['#8a5a2b', '#b8813f', '#d9a35c'], 4);
  },
  checker(g, S) {
    const n = fbm(61, 8, 3);
    const a = rgb('#f3ead6');
    const b = rgb('#b5462f');
    paintField(g, 0, 0, S, S, (u, v, x, y) => {
      const q = (Math.floor(x / 64) + Math.floor(y / 64)) % 2;
      const lx = x % 64;
      const ly = y % 64;
      const grout = lx < 2 || ly < 2 || lx > 61 || ly > 61;
      if (grout) return [120, 110, 100];
      const sheen = 1 + (0.12 * (64 - lx - ly)) / 64;
      return lit(q ? b : a, sheen * (0.93 + n(u, v) * 0.12));
    });
  },
  snow(g, S) {
    const n = fbm(71, 4, 5);
    const col = ramp([
      [0, '#b9cde6'],
      [0.5, '#e8f1fb'],
      [1, '#ffffff'],
    ]);
    const sp = fbm(72, 64, 1);
    paintField(g, 0, 0, S, S, (u, v) => {
      const c = col(n(u, v) * 1.2 - 0.1);
      return sp(u, v) > 0.93 ? [255, 255, 255] : c;
    });
  },
  roof(g, S) {
    // Clay roof tiles in staggered rows, each rounded at the bottom.
    const n = fbm(81, 6, 3);
    const base = rgb('#c0562e');
    paintField(g, 0, 0, S, S, (u, v, x, y) => {
      const row = Math.floor(y / 32);
      const off = row % 2 ? 16 : 0;
      const lx = (x + off) % 32;
      const ly = y % 32;
      const r = Math.hypot(lx - 16, Math.max(0, ly - 16));
      if (r > 15) return lit(base, 0.45);
      const k = 1.15 - ly / 48 - Math.max(0, lx - 16) / 60 + (n(u, v) - 0.5) * 0.25;
      return lit(base, k, hash(row * 13 + Math.floor((x + off) / 32)) * 20);
    });
  },
  cobble(g, S) {
    stones(g, S, 91, {
      n: 16,
      grid: 4,
      jitter: 0.45,
      mortar: '#3d3833',
      gap: 5,
      pal: (h, nz) => lit(rgb(h < 0.5 ? '#7e7a74' : '#948a7e'), 0.85 + h * 0.2 + nz * 0.1),
      bump: 0.3,
    });
  },
  cloud(g, S) {
    const n = fbm(101, 4, 5);
    const col = ramp([
      [0, '#c7d3ea'],
      [0.45, '#eef3fb'],
      [0.8, '#ffffff'],
      [1, '#fff6e6'],
    ]);
    paintField(g, 0, 0, S, S, (u, v) => col(n(u, v) * 1.3 - 0.15));
    wrapDraw(g, 0, 0, S, S, (ox, oy) => {
      const r = mulberry32(102);
      for (let i = 0; i < 14; i++) {
        const x = ox + r() * S;
        const y = oy + r() * S;
        const rr0 = 14 + r() * 22;
        ellipse(g, x, y, rr0, rr0 * 0.8);
        g.fillStyle = 'rgba(255,255,255,0.35)';
        g.fill();
        ellipse(g, x + rr0 * 0.25, y + rr0 * 0.3, rr0 * 0.8, rr0 * 0.5);
        g.fillStyle = 'rgba(150,170,210,0.12)';
        g.fill();
      }
    });
  },
  darkplank(g, S) {
    planks(g, S, 111, ['#3e2412', '#5e3a1e', '#7a4e2a'], 4);
  },
  grass(g, S) {
    const n = fbm(121, 4, 4);
    const col = ramp([
      [0, '#3d8f25'],
      [0.5, '#58b837'],
      [1, '#8ad65a'],
    ]);
    paintField(g, 0, 0, S, S, (u, v) => col(n(u, v)));
    wrapDraw(g, 0, 0, S, S, (ox, oy) => {
      const r = mulberry32(122);
      g.lineCap = 'round';
      for (let i = 0; i < 260; i++) {
        const x = ox + r() * S;
        const y = oy + r() * S;
        const h = 8 + r() * 10;
        g.strokeStyle = r() < 0.5 ? 'rgba(40,110,30,0.8)' : 'rgba(150,220,100,0.8)';
        g.lineWidth = 2;
        g.beginPath();
        g.moveTo(x, y);
        g.quadraticCurveTo(x + 2, y - h / 2, x + (r() - 0.5) * 8, y - h);
        g.stroke();
      }
      for (let i = 0; i < 9; i++) {
        const x = ox + r() * S;
        const y = oy + r() * S;
        g.fillStyle = ['#fff6c8', '#ffd76a', '#ff9ab0'][i % 3];
        for (let k = 0; k < 5; k++) {
          const a = (k / 5) * Math.PI * 2;
          ellipse(g, x + Math.cos(a) * 3, y + Math.sin(a) * 3, 2.4, 2.4);
          g.fill();
        }
        ellipse(g, x, y, 1.8, 1.8);
        g.fillStyle = '#e9a81c';
        g.fill();
      }
    });
  },
  brick(g, S) {
    const n = fbm(131, 8, 3);
    paintField(g, 0, 0, S, S, (u, v, x, y) => {
      // Mortar joints straddle the cell's edges so the wall wraps without a doubled joint.
      const yy = (y + 3) % S;
      const row = Math.floor(yy / 64);
      const off = row % 2 ? 64 : 0;
      const lx = (x + 3 + off) % 128;
      const ly = yy % 64;
      if (ly < 5 || lx < 5) return lit([196, 182, 160], 0.8 + n(u, v) * 0.3);
      const id = row * 7 + Math.floor(((x + 3 + off) % S) / 128);
      const base = lit(rgb('#c9572f'), 0.85 + hash(id + 5) * 0.25);
      const k = 1.12 - (ly - 5) / 150 - (lx - 5) / 900 + (n(u, v) - 0.5) * 0.25;
      return lit(base, k, ly < 10 || lx < 10 ? 22 : 0);
    });
  },
  crateGold(g, S) {
    box(g, S, ['#f6c64a', '#ffe9a0', '#b77a0c'], true);
  },
  crateUsed(g, S) {
    box(g, S, ['#9a6a3c', '#c08a58', '#5e3a1e'], false);
  },
  granite(g, S) {
    const n = fbm(151, 4, 4);
    const speck = fbm(152, 40, 2);
    const fine = fbm(153, 80, 1);
    paintField(g, 0, 0, S, S, (u, v) => {
      const s = speck(u, v);
      const f = fine(u, v);
      const base = mix(128, 168, n(u, v)) + (f - 0.5) * 16;
      if (s > 0.7) return [78, 74, 80];
      if (s < 0.26) return [205, 198, 190];
      return [base, base - 3, base + 3];
    });
  },
  beam(g, S) {
    planks(g, S, 161, ['#6b4220', '#9a6434', '#c48a4a'], 2);
    for (const y of [0, 128, 256]) {
      g.fillStyle = PAL.ink;
      g.fillRect(0, y - 2, S, 4);
      g.fillStyle = 'rgba(255,230,180,0.35)';
      g.fillRect(0, y + 2, S, 5);
    }
    for (const y of [26, 102, 154, 230]) {
      for (const x of [32, 160]) {
        ellipse(g, x, y, 6, 6);
        g.fillStyle = '#4a4a52';
        g.fill();
        ellipse(g, x - 2, y - 2, 2.5, 2.5);
        g.fillStyle = '#b8bcc4';
        g.fill();
      }
    }
  },
  books(g, S) {
    const cols = ['#8e1f2f', '#1f4fa8', '#2f7a3a', '#c98a12', '#5a2a6a', '#b5462f', '#2a6f8f'];
    g.fillStyle = '#5e3a1e';
    g.fillRect(0, 0, S, S);
    for (let shelf = 0; shelf < 2; shelf++) {
      const y0 = shelf * 128;
      const r = mulberry32(171 + shelf);
      let x = 0;
      while (x < S) {
        const w = Math.min(S - x, 14 + Math.floor(r() * 14));
        const h = 92 + r() * 24;
        const c = cols[Math.floor(r() * cols.length)];
        rr(g, x + 1, y0 + 124 - h, w - 2, h, 3);
        g.fillStyle = c;
        g.fill();
        g.strokeStyle = PAL.ink;
        g.lineWidth = 2;
        g.stroke();
        g.fillStyle = 'rgba(255,255,255,0.25)';
        g.fillRect(x + 3, y0 + 126 - h, 3, h - 6);
        g.fillStyle = PAL.gold;
        g.fillRect(x + 3, y0 + 136 - h, w - 6, 3);
        g.fillRect(x + 3, y0 + 108, w - 6, 3);
        x += w;
      }
    }
    // Shelf boards, the lower one straddling the cell's bottom edge so shelves wrap evenly.
    for (const y of [-4, 124, 252]) {
      g.fillStyle = '#8a5a2b';
      g.fillRect(0, y, S, 8);
      g.fillStyle = PAL.ink;
      g.fillRect(0, y - 1, S, 2);
    }
  },
  basalt(g, S) {
    const crack = fbm(182, 4, 3);
    stones(g, S, 181, {
      n: 16,
      grid: 4,
      jitter: 0.9,
      mortar: '#1a0f12',
      gap: 3,
      pal: (h, nz) => lit(rgb('#4a4250'), 0.85 + h * 0.3 + nz * 0.2),
      bump: 0.45,
    });
    // Embers glowing in the deepest cracks.
    const img = g.getImageData(0, 0, S, S);
    const d = img.data;
    for (let y = 0; y < S; y++) {
      for (let x = 0; x < S; x++) {
        const i = (y * S + x) * 4;
        const k = crack(x / S, y / S);
        if (d[i] < 34 && k > 0.6) {
          d[i] = 255;
          d[i + 1] = 60 + (k - 0.6) * 400;
          d[i + 2] = 20;
        }
      }
    }
    g.putImageData(img, 0, 0);
  },
};

/** Cut-stone courses: rows 64 high of blocks of varied width, chisel-marked, lit from the left. */
function ashlar(g, S, seed, face, mortar, rough) {
  const n = fbm(seed, 6, 4);
  const chisel = fbm(seed + 1, 48, 2, 0.5, 0.5);
  const rows = [];
  const r = mulberry32(seed);
  for (let j = 0; j < S / 64; j++) {
    const cuts = [];
    let x = Math.floor(r() * 80);
    const start = x;
    while (x < start + S - 70) {
      cuts.push(x);
      x += 80 + Math.floor(r() * 60);
    }
    rows.push(cuts);
  }
  const f = rgb(face);
  const m = rgb(mortar);
  paintField(g, 0, 0, S, S, (u, v, x, y) => {
    const j = Math.floor(y / 64);
    const ly = y - j * 64;
    const cuts = rows[j];
    let k = cuts.length - 1;
    for (let i = 0; i < cuts.length; i++) if (x >= cuts[i]) k = i;
    const x0 = x >= cuts[0] ? cuts[k] : cuts[cuts.length - 1] - S;
    const x1 = k + 1 < cuts.length && x >= cuts[0] ? cuts[k + 1] : cuts[0] + (x >= cuts[0] ? S : 0);
    const lx = x - x0;
    const rx = x1 - x;
    if (ly < 4 || lx < 4) return lit(m, 0.8 + n(u, v) * 0.3);
    const tone = 0.9 + hash(j * 31 + k + seed) * 0.14;
    const bevel = ly < 9 || lx < 9 ? 1.14 : ly > 58 || rx < 5 ? 0.82 : 1;
    return lit(f, tone * bevel * (1 - rough / 2 + n(u, v) * rough) * (0.96 + chisel(u, v) * 0.08));
  });
}

function planks(g, S, seed, [dark, mid, light], count) {
  const n = fbm(seed, 16, 4, 0.5, 0.125);
  const grainN = fbm(seed + 1, 1, 3);
  const ph = S / count;
  const base = ramp([
    [0, dark],
    [0.55, mid],
    [1, light],
  ]);
  paintField(g, 0, 0, S, S, (u, v, x, y) => {
    const row = Math.floor(y / ph);
    const ly = y - row * ph;
    const joint = ((hash(row + seed) * S) | 0) % S;
    const dj = Math.min(Math.abs(x - joint), S - Math.abs(x - joint));
    if (ly < 3 || dj < 2) return lit(rgb(dark), 0.55);
    const rings = Math.sin((v * count + n(u, v) * 1.5 + hash(row) * 7) * Math.PI * 5);
    const t = 0.5 + rings * 0.18 + (grainN(u, v) - 0.5) * 0.4 + (hash(row * 3 + seed) - 0.5) * 0.2;
    return lit(base(t), 1.08 - (ly / ph) * 0.2, ly < 6 ? 14 : 0);
  });
}

function box(g, S, [face, light, dark], rivets) {
  const n = fbm(141, 6, 3);
  const f = rgb(face);
  paintField(g, 0, 0, S, S, (u, v, x, y) => {
    const e = Math.min(x, y, S - 1 - x, S - 1 - y);
    if (e < 8) return lit(rgb(dark), 0.6);
    if (e < 26) {
      const upperLeft = x < S - y && (x < y ? x : y) === e;
      return lit(upperLeft ? rgb(light) : rgb(dark), 0.95 + n(u, v) * 0.1);
    }
    return lit(f, 1.05 - (x + y) / (S * 5) + (n(u, v) - 0.5) * 0.12);
  });
  g.strokeStyle = PAL.ink;
  g.lineWidth = 6;
  g.strokeRect(3, 3, S - 6, S - 6);
  if (rivets) {
    for (const [x, y] of [
      [40, 40],
      [S - 40, 40],
      [40, S - 40],
      [S - 40, S - 40],
    ]) {
      ellipse(g, x, y, 9, 9);
      g.fillStyle = light;
      g.fill();
      g.strokeStyle = dark;
      g.lineWidth = 3;
      g.stroke();
    }
  }
}

export { TEXN } from '../../../client/world/draw/texnames.js';

export function paintTexture(g, name, S) {
  TEX[name](g, S);
}
