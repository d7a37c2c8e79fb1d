// The gates: the open gate in the court's wall at the top of a wide stair, light pouring out of
// it and down the steps, where the family walks in.
import {
  W,
  H,
  plate,
  skyWithClouds,
  brush,
  fineGrain,
  sunset,
  glowAt,
  lin,
  rad,
  mulberry32,
} from './kit.mjs';
import {
  STONE,
  GOLD,
  stoneWall,
  courses,
  goldBand,
  spikes,
  vine,
  GATE_LIGHT,
  GATE_SILL,
} from './house.mjs';

/** The open gate at the top of a wide stair, light pouring out of it. */
export function drawGate() {
  const { c, g } = plate();
  const rand = mulberry32(4340);
  const [gx, gy] = [GATE_LIGHT[0] * W, GATE_LIGHT[1] * H];
  const sill = GATE_SILL * H;
  skyWithClouds(
    g,
    W,
    H,
    [
      [0, '#2e2a66'],
      [0.2, '#6a4680'],
      [0.4, '#d08070'],
      [1, '#ffc890'],
    ],
    {
      seed: 4341,
      sun: { x: gx, y: gy, r: 600, a: 0.5 },
      bands: [{ y: 10, h: 200, k: 0.7, seed: 4342 }],
      cloud: { lit: [255, 220, 180], mid: [220, 140, 140], shade: [100, 74, 120] },
    },
  );
  // the wall across, the gatehouse over the opening and the towers beside it
  const wallTop = 190;
  stoneWall(g, 0, wallTop, W, sill - wallTop + 4, 4343, STONE.mid, STONE.shade, 18);
  courses(g, 0, wallTop, W, sill - wallTop, 22, 0.25);
  goldBand(g, 0, wallTop - 12, W, 14);
  spikes(g, 0, W, wallTop - 12, 22, 34);
  const ow = 0.17 * W;
  const ox = gx - ow / 2;
  const otop = 0.28 * H;
  for (const side of [-1, 1]) {
    const tx = gx + side * ow * 1.1;
    stoneWall(g, tx - 110, 90, 220, sill - 90, 4344 + side, STONE.lit, STONE.mid, 14);
    courses(g, tx - 110, 90, 220, sill - 90, 20, 0.22);
    goldBand(g, tx - 118, 78, 236, 16);
    spikes(g, tx - 118, tx + 118, 78, 26, 30);
    for (let k = 0; k < 3; k++) {
      g.fillStyle = 'rgba(255,214,140,0.85)';
      g.fillRect(tx - 8, 150 + k * 110, 16, 50);
    }
  }
  // the opening: white-gold light, brightest at its heart
  g.fillStyle = rad(g, gx, gy, 10, ow * 0.9, [
    [0, '#ffffff'],
    [0.4, '#fff4d6'],
    [1, '#ffd890'],
  ]);
  g.fillRect(ox, otop, ow, sill - otop);
  // the doors swung open inward, bronze catching the light at their edges
  for (const side of [-1, 1]) {
    const ex = side < 0 ? ox : ox + ow;
    const inner = ex - side * ow * 0.16;
    g.beginPath();
    g.moveTo(ex, otop);
    g.lineTo(inner, otop + 24);
    g.lineTo(inner, sill - 8);
    g.lineTo(ex, sill);
    g.closePath();
    g.fillStyle = lin(g, ex, 0, inner, 0, [
      [0, '#8a5420'],
      [0.6, '#d89a40'],
      [1, '#fff0c0'],
    ]);
    g.fill();
    for (let k = 1; k < 5; k++) {
      g.strokeStyle = 'rgba(90,52,18,0.5)';
      g.lineWidth = 2;
      g.beginPath();
      g.moveTo(ex, otop + ((sill - otop) * k) / 5);
      g.lineTo(inner, otop + 24 + ((sill - otop - 32) * k) / 5);
      g.stroke();
    }
  }
  // the gold frame round the opening and the crown over it
  g.strokeStyle = GOLD.mid;
  g.lineWidth = 14;
  g.strokeRect(ox - 7, otop - 7, ow + 14, sill - otop + 7);
  goldBand(g, ox - 40, otop - 56, ow + 80, 30);
  vine(g, ox - 20, ox + ow + 20, otop - 80, 26, rand);
  // the stair, wider and deeper toward us, lit by the gate
  let y = sill;
  for (let k = 0; y < H; k++) {
    const step = 9 + k * 2.2;
    const half = ow * 0.8 + (y - sill) * 1.6;
    g.fillStyle = lin(g, 0, y, 0, y + step, [
      [0, '#fff0d6'],
      [0.3, '#e8cca4'],
      [1, '#9a7a70'],
    ]);
    g.fillRect(gx - half, y, 2 * half, step);
    y += step;
  }
  // the stair's side walls
  for (const side of [-1, 1]) {
    g.beginPath();
    g.moveTo(gx + side * ow * 0.8, sill);
    g.lineTo(gx + side * (ow * 0.8 + (H - sill) * 1.6), H);
    g.lineTo(side < 0 ? 0 : W, H);
    g.lineTo(side < 0 ? 0 : W, sill);
    g.closePath();
    g.fillStyle = lin(g, 0, sill, 0, H, [
      [0, '#c8a48c'],
      [1, '#5a4650'],
    ]);
    g.fill();
  }
  glowAt(g, gx, sill, ow * 1.6, '255,226,170', 0.5);
  glowAt(g, gx, gy, ow * 1.2, '255,250,230', 0.4);
  brush(c, 4350, {
    n: 12000,
    len: [12, 24],
    wid: [3, 6],
    alpha: 0.35,
    area: [0, 0, W, 200],
    flow: 0.08,
  });
  brush(c, 4351, {
    n: 34000,
    len: [5, 11],
    wid: [2, 4],
    alpha: 0.38,
    area: [0, 160, W, H - 160],
    flow: 0.12,
  });
  sunset(g, W, H, { from: 'rgba(255,180,110,0.06)', to: 'rgba(60,36,80,0.3)' });
  fineGrain(g, W, H, 4352, 8);
  return c;
}
