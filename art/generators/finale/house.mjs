// The Beis Hamikdash's parts, painted at any scale: stone walls in courses, gold bands and roof
// spikes, the bronze pillars, the golden vine and the porch's great front with its doorway; and
// the House from afar as a cut-out to come down onto the mountain in the Jerusalem view. The
// close view and the gates (temple.mjs, gate.mjs) are painted from the same parts.
import {
  W,
  H,
  brush,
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

export const STONE = { lit: '#f8e8cc', mid: '#e6cba4', shade: '#a88c84', deep: '#6e5862' };
export const GOLD = { hi: '#fff0b0', mid: '#f0c048', lo: '#a86e16' };

// The close view's light above the House, and the gate's light, as fractions of the plate.
export const TEMPLE_LIGHT = [0.52, 0.07];
export const GATE_LIGHT = [0.5, 0.52];
export const GATE_SILL = 0.62; // where the stair meets the gate: the walkers' last step

/** Stone with a soft mottle, filling a box (for big walls). */
export function stoneWall(g, x, y, w, h, seed, top, bottom, mottle = 16) {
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
export function courses(g, x, y, w, h, row, a = 0.22) {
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
export function goldBand(g, x, y, w, h) {
  g.fillStyle = lin(g, 0, y, 0, y + h, [
    [0, GOLD.hi],
    [0.4, GOLD.mid],
    [1, GOLD.lo],
  ]);
  g.fillRect(x, y, w, h);
}

/** The golden spikes along a roof line. */
export function spikes(g, x0, x1, y, h, step) {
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
export function pillar(g, x, top, bottom, w) {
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
export function vine(g, x0, x1, y, s, rand) {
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
export function houseFront(g, cx, floor, fw, rand, { detail = 1 } = {}) {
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
