// The Beis Hamikdash, painted three ways: up close (the porch's great front with its doorway,
// the two bronze pillars, the golden vine and the steps, in the evening light with a glow above
// it), at the gates (the open gate pouring light down a wide stair, where the family walks in),
// and from afar as a cut-out to come down onto the mountain in the Jerusalem view.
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
  ellipse,
  mulberry32,
  canvas,
  field,
  noiseGrid,
  clamp,
} from './kit.mjs';

const STONE = { lit: '#f8e8cc', mid: '#e6cba4', shade: '#a88c84', deep: '#6e5862' };
const GOLD = { hi: '#fff0b0', mid: '#f0c048', lo: '#a86e16' };

// The close view's light above the House, and the gate's light, as fractions of the plate.
export const TEMPLE_LIGHT = [0.52, 0.07];
export const GATE_LIGHT = [0.5, 0.52];
export const GATE_SILL = 0.62; // where the stair meets the gate: the walkers' last step

/** Stone with a soft mottle, filling a box (for big walls). */
function stoneWall(g, x, y, w, h, seed, top, bottom, mottle = 16) {
  const n = noiseGrid(seed, 160, 90, { base: 6, octaves: 3, aspect: 0.7 });
  const a = hex(top);
  const b = hex(bottom);
  const X = Math.max(0, Math.floor(x));
  const Y = Math.max(0, Math.floor(y));
  field(g, X, Y, Math.min(W - X, Math.ceil(w)), Math.min(H - Y, Math.ceil(h)), (px, py, out) => {
    const k = clamp((py - y) / h);
    const m = (n((px - x) / w, (py - y) / h) - 0.5) * mottle;
    out[0] = a[0] + (b[0] - a[0]) * k + m;
    out[1] = a[1] + (b[1] - a[1]) * k + m;
    out[2] = a[2] + (b[2] - a[2]) * k + m * 0.8;
    out[3] = 255;
  });
}

function hex(c) {
  return [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));
}

/** Courses of stone: thin joints across and staggered joints up, over a box. */
function courses(g, x, y, w, h, row, a = 0.22) {
  g.save();
  g.beginPath();
  g.rect(x, y, w, h);
  g.clip();
  g.strokeStyle = `rgba(110,80,76,${a})`;
  g.lineWidth = Math.max(1, row * 0.06);
  let k = 0;
  for (let yy = y + row; yy < y + h; yy += row, k++) {
    g.beginPath();
    g.moveTo(x, yy);
    g.lineTo(x + w, yy);
    g.stroke();
    for (let xx = x + (k % 2) * row * 1.4; xx < x + w; xx += row * 2.8) {
      g.beginPath();
      g.moveTo(xx, yy - row);
      g.lineTo(xx, yy);
      g.stroke();
    }
  }
  g.restore();
}

/** A gold band with a bright edge. */
function goldBand(g, x, y, w, h) {
  g.fillStyle = lin(g, 0, y, 0, y + h, [
    [0, GOLD.hi],
    [0.4, GOLD.mid],
    [1, GOLD.lo],
  ]);
  g.fillRect(x, y, w, h);
}

/** The golden spikes along a roof line. */
function spikes(g, x0, x1, y, h, step) {
  for (let x = x0 + step / 2; x < x1; x += step) {
    g.beginPath();
    g.moveTo(x - step * 0.18, y);
    g.lineTo(x, y - h);
    g.lineTo(x + step * 0.18, y);
    g.closePath();
    g.fillStyle = GOLD.mid;
    g.fill();
  }
}

/** A bronze pillar with a bowl-shaped capital. */
function pillar(g, x, top, bottom, w) {
  g.fillStyle = lin(g, x - w / 2, 0, x + w / 2, 0, [
    [0, '#5a3a1c'],
    [0.35, '#c88a3c'],
    [0.55, '#ffd890'],
    [1, '#6a4420'],
  ]);
  g.fillRect(x - w / 2, top, w, bottom - top);
  ellipse(g, x, top, w * 0.95, w * 0.7);
  g.fillStyle = rad(g, x + w * 0.2, top - w * 0.3, 0, w, [
    [0, '#fff0b8'],
    [0.5, '#d8a040'],
    [1, '#6a4420'],
  ]);
  g.fill();
  // a net of chains round the capital
  g.strokeStyle = 'rgba(90,56,20,0.6)';
  g.lineWidth = 1.5;
  for (let i = -2; i <= 2; i++) {
    g.beginPath();
    g.moveTo(x + i * w * 0.25, top - w * 0.5);
    g.lineTo(x + i * w * 0.25 + w * 0.2, top + w * 0.5);
    g.stroke();
  }
  g.fillStyle = '#4a3020';
  g.fillRect(x - w * 0.7, bottom - w * 0.3, w * 1.4, w * 0.3);
}

/** The golden vine over a doorway: a winding stem with leaves and grape clusters. */
function vine(g, x0, x1, y, s, rand) {
  g.strokeStyle = GOLD.lo;
  g.lineWidth = s * 0.18;
  g.beginPath();
  for (let x = x0; x <= x1; x += 4) {
    const yy = y + Math.sin((x - x0) / (s * 1.4)) * s * 0.3;
    if (x === x0) g.moveTo(x, yy);
    else g.lineTo(x, yy);
  }
  g.stroke();
  for (let x = x0 + s; x < x1 - s * 0.5; x += s * 1.6) {
    const yy = y + Math.sin((x - x0) / (s * 1.4)) * s * 0.3;
    ellipse(g, x, yy - s * 0.35, s * 0.5, s * 0.3, -0.5);
    g.fillStyle = GOLD.mid;
    g.fill();
    for (let k = 0; k < 6; k++) {
      ellipse(
        g,
        x + s * 0.3 + (rand() - 0.5) * s * 0.4,
        yy + s * 0.2 + k * s * 0.12,
        s * 0.14,
        s * 0.14,
      );
      g.fillStyle = k % 2 ? GOLD.hi : GOLD.mid;
      g.fill();
    }
  }
}

/**
 * The House's front at a scale: centre x, the floor line y, and the width of the porch's front.
 * Returns the doorway's box.
 */
function houseFront(g, cx, floor, fw, rand, { detail = 1 } = {}) {
  const fh = fw * 0.95;
  const x = cx - fw / 2;
  const top = floor - fh;
  stoneWall(g, x, top, fw, fh, 4301, STONE.lit, STONE.mid, 14);
  // the right side of the porch in the last light, the left in shade
  g.fillStyle = lin(g, x, 0, x + fw, 0, [
    [0, 'rgba(110,80,100,0.28)'],
    [0.5, 'rgba(110,80,100,0)'],
    [1, 'rgba(255,200,130,0.12)'],
  ]);
  g.fillRect(x, top, fw, fh);
  if (detail) {
    courses(g, x, top, fw, fh, fw / 40);
    // pilasters standing out of the wall, lit on their right, shadowed on their left
    for (const k of [0.04, 0.3, 0.7, 0.96]) {
      const px = x + k * fw - fw * 0.025;
      g.fillStyle = lin(g, px, 0, px + fw * 0.05, 0, [
        [0, 'rgba(120,90,100,0.35)'],
        [0.25, 'rgba(255,246,226,0.25)'],
        [1, 'rgba(255,236,200,0.4)'],
      ]);
      g.fillRect(px, top + fh * 0.02, fw * 0.05, fh * 0.98);
      goldBand(g, px - fw * 0.006, top + fh * 0.02, fw * 0.062, fw * 0.012);
    }
    // a row of golden rosettes under the cornice
    for (let k = 0; k < 18; k++) {
      const rx = x + ((k + 0.5) / 18) * fw;
      ellipse(g, rx, top + fh * 0.08, fw * 0.01, fw * 0.01);
      g.fillStyle = k % 2 ? GOLD.mid : GOLD.hi;
      g.fill();
    }
  }
  // the cornice in gold and the spikes along the roof
  goldBand(g, x - fw * 0.02, top - fw * 0.025, fw * 1.04, fw * 0.03);
  spikes(g, x, x + fw, top - fw * 0.025, fw * 0.05, fw / 26);
  goldBand(g, x, top + fh * 0.3, fw, fw * 0.012);
  // the doorway: tall, opening onto golden light and the curtain's colours
  const dw = fw * 0.22;
  const dh = fh * 0.5;
  const dx = cx - dw / 2;
  const dy = floor - dh;
  g.fillStyle = lin(g, 0, dy, 0, floor, [
    [0, '#fff6d8'],
    [0.5, '#ffd878'],
    [1, '#f0a838'],
  ]);
  g.fillRect(dx, dy, dw, dh);
  // the curtain drawn aside: blue, purple and scarlet folds at both jambs
  for (const side of [-1, 1]) {
    const sx = side < 0 ? dx : dx + dw;
    const cw = dw * 0.26;
    const folds = ['#2c3c8c', '#6a2a7a', '#b0283a', '#3a4aa0'];
    folds.forEach((c, i) => {
      g.fillStyle = c;
      g.beginPath();
      const a = sx - side * (i * cw * 0.22);
      g.moveTo(a, dy);
      g.lineTo(a - side * cw * 0.3, dy);
      g.quadraticCurveTo(
        a - side * cw * 0.9,
        dy + dh * 0.6,
        a - side * cw * (0.5 + i * 0.1),
        floor,
      );
      g.lineTo(a, floor);
      g.closePath();
      g.fill();
    });
  }
  g.strokeStyle = GOLD.mid;
  g.lineWidth = fw * 0.012;
  g.strokeRect(dx, dy, dw, dh);
  vine(g, dx - dw * 0.4, dx + dw * 1.4, dy - fw * 0.05, fw * 0.05, rand);
  // windows high up, narrow outside and wide within
  for (const side of [-1, 1]) {
    for (let k = 0; k < 3; k++) {
      const wx = cx + side * fw * (0.2 + k * 0.1);
      g.fillStyle = 'rgba(255,220,150,0.9)';
      g.fillRect(wx - fw * 0.01, top + fh * 0.12, fw * 0.02, fh * 0.1);
    }
  }
  return { dx, dy, dw, dh, top, fh };
}

/** The House up close in the evening, light resting above it. */
export function drawTemple() {
  const { c, g } = plate();
  const rand = mulberry32(4310);
  skyWithClouds(
    g,
    W,
    H,
    [
      [0, '#3a3272'],
      [0.18, '#7a4a82'],
      [0.36, '#e08470'],
      [0.5, '#ffc07c'],
      [1, '#ffd9a0'],
    ],
    {
      seed: 4311,
      sun: { x: TEMPLE_LIGHT[0] * W, y: TEMPLE_LIGHT[1] * H, r: 480, a: 0.45 },
      bands: [{ y: 20, h: 300, k: 0.8, seed: 4312 }],
      cloud: { lit: [255, 226, 180], mid: [230, 150, 140], shade: [110, 80, 124] },
    },
  );
  // the court's floor: great paving stones running to the steps
  g.fillStyle = lin(g, 0, 700, 0, H, [
    [0, '#e8c69a'],
    [1, '#9a7866'],
  ]);
  g.fillRect(0, 700, W, H - 700);
  g.strokeStyle = 'rgba(110,80,70,0.3)';
  g.lineWidth = 2;
  for (let i = -14; i <= 14; i++) {
    g.beginPath();
    g.moveTo(W * 0.52 + i * 40, 760);
    g.lineTo(W * 0.52 + i * 220, H);
    g.stroke();
  }
  for (let y = 790; y < H; y += 20 + (y - 760) * 0.18) {
    g.beginPath();
    g.moveTo(0, y);
    g.lineTo(W, y);
    g.stroke();
  }
  // the side halls with their colonnades, lower than the House
  for (const [x0, x1] of [
    [-40, 610],
    [1390, W + 40],
  ]) {
    const top = 470;
    stoneWall(g, x0, top, x1 - x0, 300, 4320 + x0, STONE.mid, STONE.shade, 18);
    courses(g, x0, top, x1 - x0, 300, 18);
    goldBand(g, x0, top - 10, x1 - x0, 12);
    spikes(g, x0, x1, top - 10, 18, 28);
    for (let x = x0 + 30; x < x1 - 20; x += 56) {
      g.fillStyle = 'rgba(80,56,66,0.55)';
      g.beginPath();
      g.moveTo(x, 770);
      g.lineTo(x, 600);
      g.arc(x + 18, 600, 18, Math.PI, 0);
      g.lineTo(x + 36, 770);
      g.fill();
      g.fillStyle = lin(g, x - 6, 0, x + 2, 0, [
        [0, STONE.shade],
        [1, STONE.lit],
      ]);
      g.fillRect(x - 8, 560, 8, 210);
    }
  }
  // the House's front and its wide stair
  const cx = TEMPLE_LIGHT[0] * W;
  const door = houseFront(g, cx, 700, 640, rand);
  for (let k = 0; k < 12; k++) {
    const y = 700 + k * 11;
    const half = 420 + k * 14;
    g.fillStyle = lin(g, 0, y, 0, y + 11, [
      [0, '#fbe6c4'],
      [0.35, '#e2c29a'],
      [1, '#a88876'],
    ]);
    g.fillRect(cx - half, y, 2 * half, 11);
  }
  pillar(g, door.dx - 90, 360, 700, 40);
  pillar(g, door.dx + door.dw + 90, 360, 700, 40);
  // the light from the doorway on the steps and the floor
  glowAt(g, cx, 700, 320, '255,214,140', 0.45);
  glowAt(g, cx, door.dy + door.dh * 0.4, 180, '255,240,200', 0.5);
  glowAt(g, cx, TEMPLE_LIGHT[1] * H, 380, '255,230,180', 0.12);
  brush(c, 4330, {
    n: 16000,
    len: [12, 26],
    wid: [3, 7],
    alpha: 0.35,
    area: [0, 0, W, 420],
    flow: 0.08,
  });
  brush(c, 4331, {
    n: 34000,
    len: [5, 11],
    wid: [2, 4],
    alpha: 0.38,
    area: [0, 380, W, H - 380],
    flow: 0.15,
  });
  sunset(g, W, H, { from: 'rgba(255,180,110,0.08)', to: 'rgba(70,40,80,0.3)' });
  fineGrain(g, W, H, 4332, 8);
  return c;
}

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

/** The House from afar, to come down on its cloud: 910 × 358, its foot on the bottom edge. */
export function drawHouseFar() {
  const w = 910;
  const h = 358;
  const { c, g } = canvas(w, h);
  const rand = mulberry32(4360);
  const base = h - 4;
  // the court's walls all round, with gates and corner towers
  const wallTop = base - 120;
  stoneWallLocal(g, 14, wallTop, w - 28, base - wallTop, STONE.lit, STONE.mid);
  goldBand(g, 10, wallTop - 6, w - 20, 8);
  spikes(g, 10, w - 10, wallTop - 6, 10, 18);
  for (const x of [40, w - 40]) {
    stoneWallLocal(g, x - 26, wallTop - 40, 52, base - wallTop + 40, STONE.lit, STONE.mid);
    goldBand(g, x - 30, wallTop - 46, 60, 8);
  }
  for (const x of [150, 300, w - 300, w - 150]) {
    g.fillStyle = 'rgba(255,222,150,0.95)';
    g.fillRect(x - 14, base - 70, 28, 70);
    g.strokeStyle = GOLD.mid;
    g.lineWidth = 4;
    g.strokeRect(x - 14, base - 70, 28, 70);
  }
  // the House itself, tall in the middle: the porch's front and the hall behind it
  const cx = w / 2;
  stoneWallLocal(g, cx - 150, 40, 300, wallTop - 40 + 20, STONE.mid, STONE.shade);
  houseFront(g, cx, wallTop + 30, 230, rand, { detail: 0 });
  // the altar's ramp and the light on the courtyard
  g.fillStyle = lin(g, 0, base - 50, 0, base, [
    [0, '#fff0d0'],
    [1, '#d8b48e'],
  ]);
  g.fillRect(cx - 240, base - 40, 480, 40);
  glowAt(g, cx, wallTop, 260, '255,226,160', 0.35);
  // warm light from the right, soft shade on the left
  g.save();
  g.globalCompositeOperation = 'source-atop';
  g.fillStyle = lin(g, 0, 0, w, 0, [
    [0, 'rgba(110,80,110,0.25)'],
    [0.6, 'rgba(255,200,140,0)'],
    [1, 'rgba(255,200,140,0.18)'],
  ]);
  g.fillRect(0, 0, w, h);
  g.restore();
  brush(c, 4361, { n: 6000, len: [3, 7], wid: [1.5, 3], alpha: 0.35, flow: 0.1 });
  return c;
}

function stoneWallLocal(g, x, y, w, h, top, bottom) {
  g.fillStyle = lin(g, 0, y, 0, y + h, [
    [0, top],
    [1, bottom],
  ]);
  g.fillRect(x, y, w, h);
  courses(g, x, y, w, h, Math.max(6, h / 12), 0.18);
}
