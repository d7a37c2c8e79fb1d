// The film's cloud cut-outs: the white cloud the family stands in (a broad top where the rows
// stand, billows below, lit gold from the evening sun on the right and lilac in its shade), and
// a thin wisp that drifts past close to the camera.
import { canvas, field, noiseGrid, clamp, mix, mulberry32, brush } from './kit.mjs';

export const CLOUD_W = 1039;
export const CLOUD_H = 484;
export const WISP_W = 1024;
export const WISP_H = 320;

const smooth = (t) => t * t * (3 - 2 * t);
const HIT = new Float64Array(4 * 64);

// The cloud's billows: [x, y, r] in its own pixels. The top row makes the plateau the family
// stands on (their feet at 20 % to 35 % of the height); the lower ones its round body.
function billows() {
  const rand = mulberry32(4401);
  const p = [];
  for (let x = 170; x <= 870; x += 46) {
    const mid = 1 - Math.abs(x - 520) / 380;
    p.push([x + (rand() - 0.5) * 20, 150 - mid * 40 + rand() * 16, 70 + rand() * 30]);
  }
  for (let x = 90; x <= 950; x += 70)
    p.push([x + (rand() - 0.5) * 30, 250 + rand() * 30, 100 + rand() * 30]);
  for (let x = 160; x <= 880; x += 90)
    p.push([x + (rand() - 0.5) * 30, 340 + rand() * 20, 90 + rand() * 20]);
  p.push([60, 290, 70], [980, 290, 64]);
  return p;
}

/** The cloud the family stands in: 1039 × 484, clear round its edges. */
export function drawCloud() {
  const w = CLOUD_W;
  const h = CLOUD_H;
  const { c, g } = canvas(w, h);
  // nearer billows (lower down) stand in front of the ones behind
  const P = billows().map(([x, y, r]) => ({ x, y, r, z: y * 0.6 }));
  const n = noiseGrid(4402, 260, 121, { base: 7, octaves: 4, gain: 0.55 });
  const L = [0.5, -0.62, 0.6];
  const ll = Math.sqrt(L[0] ** 2 + L[1] ** 2 + L[2] ** 2);
  field(g, 0, 0, w, h, (x, y, px) => {
    // a ragged edge: the point is nudged by noise before the billows are asked
    const e = (n(x / w, y / h) - 0.5) * 26;
    const X = x + e;
    const Y = y + e * 0.7;
    // the billows under the point, their normals blended by how near the front each stands,
    // so neighbours melt into each other instead of meeting at a seam
    let bz = -1e9;
    let edge = 0;
    let k = 0;
    for (const b of P) {
      const dx = (X - b.x) / b.r;
      const dy = (Y - b.y) / (b.r * 0.85);
      const q2 = dx * dx + dy * dy;
      if (q2 >= 1) continue;
      const nz = Math.sqrt(1 - q2);
      const z = b.z + b.r * nz;
      HIT[k++] = dx;
      HIT[k++] = dy;
      HIT[k++] = nz;
      HIT[k++] = z;
      if (z > bz) bz = z;
      edge = Math.max(edge, 1 - q2);
    }
    if (!k) {
      px[3] = 0;
      return;
    }
    let sx = 0;
    let sy = 0;
    let sz = 0;
    for (let i = 0; i < k; i += 4) {
      const wgt = Math.exp((HIT[i + 3] - bz) / 14);
      sx += HIT[i] * wgt;
      sy += HIT[i + 1] * wgt;
      sz += HIT[i + 2] * wgt;
    }
    const nl = Math.sqrt(sx * sx + sy * sy + sz * sz) || 1;
    const dx = sx / nl;
    const dy = sy / nl;
    const nz = sz / nl;
    const dif = Math.max(0, (dx * L[0] + dy * L[1] + nz * L[2]) / ll);
    const v = y / h;
    const lit = clamp(dif * 1.15 - v * 0.25 + 0.05);
    // shade lilac, light white with a warm gold toward the top
    const warm = clamp(1 - v * 1.6) * lit;
    px[0] = mix(150, 250, lit) + warm * 5;
    px[1] = mix(132, 240, lit) - warm * 14;
    px[2] = mix(184, 236, lit) - warm * 42;
    px[3] = 255 * smooth(clamp(edge / 0.12));
  });
  brush(c, 4403, { n: 9000, len: [6, 14], wid: [2, 5], alpha: 0.35, flow: 0.5, jitter: 4 });
  return c;
}

/** A wisp of cloud: long, thin and soft, 1024 × 320. */
export function drawWisp() {
  const w = WISP_W;
  const h = WISP_H;
  const { c, g } = canvas(w, h);
  const n = noiseGrid(4410, 256, 80, { base: 5, octaves: 5, gain: 0.55, aspect: 0.5 });
  field(g, 0, 0, w, h, (x, y, px) => {
    const u = x / w;
    const v = y / h;
    const ends = Math.sin(Math.PI * u) ** 0.8;
    const band = Math.exp(-(((v - 0.5 - 0.08 * Math.sin(u * 5)) / 0.2) ** 2));
    const d = (n(u, v) - 0.22) * 2.4 * band * ends;
    const a = smooth(clamp(d));
    const lit = clamp(1 - v * 1.2 + (n(u + 0.01, v - 0.02) - n(u, v)) * 6);
    px[0] = mix(236, 255, lit);
    px[1] = mix(214, 240, lit);
    px[2] = mix(226, 222, lit);
    px[3] = 230 * a;
  });
  return c;
}
