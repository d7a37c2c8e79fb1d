// Pieces of the aerial photograph: trees and palms seen from above with their shadows, and the
// surface tiles (grass, paving, asphalt, barrel roof tiles).
import { noiseTile, softShadow } from './common.mjs';

const SHADOW = { dx: 26, dy: 32 };

/** A round tree canopy from above: clumps lit on the upper left, with its shadow. */
export function drawTree(g, x, y, r, rand, { hue = 'tree', shadow = true } = {}) {
  const base = hue === 'hedge' ? [52, 92, 40] : [48 + rand() * 20, 88 + rand() * 24, 38];
  if (shadow)
    softShadow(g, (c) => c.arc(x, y, r, 0, Math.PI * 2), SHADOW.dx, SHADOW.dy, r * 0.25, 0.45);
  const n = Math.round(6 + r / 5);
  for (let i = 0; i < n; i++) {
    const a = rand() * Math.PI * 2;
    const d = rand() * r * 0.55;
    const cr = r * (0.35 + rand() * 0.3);
    const cx = x + Math.cos(a) * d;
    const cy = y + Math.sin(a) * d;
    const gr = g.createRadialGradient(cx - cr * 0.4, cy - cr * 0.4, cr * 0.1, cx, cy, cr);
    const [R, G, B] = base;
    gr.addColorStop(0, `rgb(${R + 50},${G + 55},${B + 25})`);
    gr.addColorStop(0.6, `rgb(${R},${G},${B})`);
    gr.addColorStop(1, `rgb(${R * 0.55},${G * 0.6},${B * 0.6})`);
    g.fillStyle = gr;
    g.beginPath();
    g.arc(cx, cy, cr, 0, Math.PI * 2);
    g.fill();
  }
  // leafy speckle
  for (let i = 0; i < r * 1.2; i++) {
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand()) * r * 0.85;
    g.fillStyle = rand() < 0.5 ? 'rgba(20,40,10,0.35)' : 'rgba(200,230,140,0.25)';
    g.fillRect(x + Math.cos(a) * d, y + Math.sin(a) * d, 2, 2);
  }
}

/** A palm from above: a star of arched fronds round a small crown, with its shadow. */
export function drawPalm(g, x, y, r, rand) {
  const n = 9 + Math.floor(rand() * 3);
  const fronds = [];
  for (let i = 0; i < n; i++) fronds.push((i / n) * Math.PI * 2 + rand() * 0.3);
  const frond = (c, a, len, ox, oy) => {
    const ex = x + ox + Math.cos(a) * len;
    const ey = y + oy + Math.sin(a) * len;
    const nx = -Math.sin(a) * len * 0.22;
    const ny = Math.cos(a) * len * 0.22;
    c.beginPath();
    c.moveTo(x + ox, y + oy);
    c.quadraticCurveTo(
      x + ox + Math.cos(a) * len * 0.5 + nx,
      y + oy + Math.sin(a) * len * 0.5 + ny,
      ex,
      ey,
    );
    c.quadraticCurveTo(
      x + ox + Math.cos(a) * len * 0.5 - nx,
      y + oy + Math.sin(a) * len * 0.5 - ny,
      x + ox,
      y + oy,
    );
  };
  g.save();
  g.filter = 'blur(3px)';
  g.fillStyle = 'rgba(0,0,0,0.38)';
  for (const a of fronds) {
    frond(g, a, r, SHADOW.dx * 1.6, SHADOW.dy * 1.6);
    g.fill();
  }
  g.restore();
  for (const a of fronds) {
    const len = r * (0.85 + rand() * 0.25);
    const gr = g.createLinearGradient(x, y, x + Math.cos(a) * len, y + Math.sin(a) * len);
    gr.addColorStop(0, '#3d6a22');
    gr.addColorStop(0.6, '#5f8f2e');
    gr.addColorStop(1, '#8fb04a');
    g.fillStyle = gr;
    frond(g, a, len, 0, 0);
    g.fill();
    g.strokeStyle = 'rgba(40,60,20,0.7)';
    g.lineWidth = 1.2;
    g.beginPath();
    g.moveTo(x, y);
    g.lineTo(x + Math.cos(a) * len * 0.95, y + Math.sin(a) * len * 0.95);
    g.stroke();
  }
  g.fillStyle = '#7a5a30';
  g.beginPath();
  g.arc(x, y, r * 0.1, 0, Math.PI * 2);
  g.fill();
}

/** Mown grass: fine stripes of mowing, blades, a little unevenness. */
export function grassTile(seed, [r, gr, b]) {
  return noiseTile(
    256,
    seed,
    (n, m, rand) => {
      const k = (n - 0.5) * 40 + (m - 0.5) * 26 + (rand() - 0.5) * 22;
      return [r + k * 0.6, gr + k, b + k * 0.5];
    },
    { base: 3, fine: 48 },
  );
}

/** Stone or concrete paving in square slabs of `slab` px with joints. */
export function pavingTile(seed, [r, g, b], slab) {
  const size = Math.max(64, slab * Math.ceil(128 / slab));
  return noiseTile(
    size,
    seed,
    (n, m, rand) => {
      const k = (n - 0.5) * 22 + (m - 0.5) * 20 + (rand() - 0.5) * 10;
      return [r + k, g + k, b + k * 0.9];
    },
    { base: 4, fine: 40 },
  );
}

export function asphaltTile(seed) {
  return noiseTile(
    256,
    seed,
    (n, m, rand) => {
      const k = (n - 0.5) * 16 + (rand() - 0.5) * 26 + (m > 0.72 ? 18 : 0);
      return [72 + k, 74 + k, 78 + k];
    },
    { base: 3, fine: 60 },
  );
}

/** Barrel roof tiles in rows (rows run across, tiles down the slope), colours varying. */
export function roofTile(seed, rgb) {
  return barrels(seed, rgb, 16, 12);
}

function barrels(seed, rgb, row, col) {
  const tile = noiseTile(192, seed, (n, m, rand) => {
    const [r, g, b] = rgb;
    const k = (n - 0.5) * 46 + (rand() - 0.5) * 10;
    return [r + k, g + k * 0.7, b + k * 0.6];
  });
  const c = tile.getContext('2d');
  // each barrel: lit crest, shaded trough; courses overlap down the slope
  for (let y = 0; y < 192; y += row) {
    const shade = c.createLinearGradient(0, y, 0, y + row);
    shade.addColorStop(0, 'rgba(255,220,180,0.18)');
    shade.addColorStop(0.8, 'rgba(60,20,0,0.05)');
    shade.addColorStop(1, 'rgba(60,20,0,0.45)');
    c.fillStyle = shade;
    c.fillRect(0, y, 192, row);
  }
  for (let x = 0; x < 192; x += col) {
    const g2 = c.createLinearGradient(x, 0, x + col, 0);
    g2.addColorStop(0, 'rgba(60,20,0,0.35)');
    g2.addColorStop(0.45, 'rgba(255,210,170,0.2)');
    g2.addColorStop(1, 'rgba(60,20,0,0.35)');
    c.fillStyle = g2;
    c.fillRect(x, 0, col, 192);
  }
  return tile;
}
