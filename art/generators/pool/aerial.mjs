// The aerial photograph the drone flies over: the street and front gate at the bottom, the
// fountain in the front garden, the terracotta roof of the house, and behind it the travertine
// deck with the glass-walled pool and its waterfall wall, among the neighbours' roofs and trees.
// North is up; the sun stands low in the upper left, so shadows fall down and to the right.
import { createCanvas } from '@napi-rs/canvas';
import { mulberry32, noiseTile, patternPath, softShadow, finish } from './common.mjs';
import {
  drawTree,
  drawPalm,
  grassTile,
  pavingTile,
  asphaltTile,
  roofTile,
} from './aerial-parts.mjs';

export const AERIAL_W = 1600;
export const AERIAL_H = 2000;

/** The points the flight is laid over, as fractions of the picture. */
export const AERIAL = {
  street: { y0: 0.905, y1: 1 },
  gate: { x: 0.5, y: 0.88, w: 0.08 },
  fountain: { x: 0.5, y: 0.68, r: 0.034 },
  house: { x0: 0.3, x1: 0.7, y0: 0.3, y1: 0.57 },
  deck: { x0: 0.5, x1: 0.955, y0: 0.07, y1: 0.245 },
  pool: { x0: 0.66, x1: 0.86, y0: 0.12, y1: 0.18 },
  fall: { x0: 0.86, x1: 0.876 },
  land: { x: 0.64, y: 0.15 },
  lot: { x0: 0.1, x1: 0.965, y0: 0.03, y1: 0.875 },
};

const W = AERIAL_W;
const H = AERIAL_H;
const X = (f) => f * W;
const Y = (f) => f * H;
const SUN = { dx: 26, dy: 32 };

function rectPath(x0, y0, x1, y1, r = 0) {
  return (g) => {
    g.beginPath();
    g.roundRect(X(x0), Y(y0), X(x1) - X(x0), Y(y1) - Y(y0), r);
  };
}

function street(g, tiles) {
  const { y0 } = AERIAL.street;
  patternPath(g, tiles.asphalt, rectPath(0, y0, 1, 1.01));
  // the sidewalk and the curb
  patternPath(g, tiles.concrete, rectPath(0, 0.884, 1, y0));
  g.fillStyle = 'rgba(60,60,60,0.35)';
  for (let x = 0; x < W; x += 64) g.fillRect(x, Y(0.884), 1.5, Y(y0) - Y(0.884));
  g.fillStyle = '#d8d6cf';
  g.fillRect(0, Y(y0) - 3, W, 6);
  g.fillStyle = 'rgba(0,0,0,0.25)';
  g.fillRect(0, Y(y0) + 3, W, 4);
  // a dashed yellow middle line
  g.fillStyle = 'rgba(232,196,70,0.85)';
  for (let x = 20; x < W; x += 120) g.fillRect(x, Y(0.962), 64, 5);
}

function car(g, x, y, col, rand) {
  const w = 92;
  const h = 44;
  softShadow(g, (c) => c.roundRect(x, y, w, h, 14), 8, 10, 6, 0.5);
  g.fillStyle = col;
  g.beginPath();
  g.roundRect(x, y, w, h, 14);
  g.fill();
  g.fillStyle = 'rgba(20,30,40,0.85)';
  g.beginPath();
  g.roundRect(x + 22, y + 5, 46, h - 10, 8);
  g.fill();
  g.fillStyle = col;
  g.fillRect(x + 34, y + 7, 22, h - 14);
  g.fillStyle = 'rgba(255,255,255,0.25)';
  g.fillRect(x + 6, y + 4, w - 12, 3 + rand() * 2);
}

function lotAndHedges(g, tiles, rand) {
  const { x0, x1, y0, y1 } = AERIAL.lot;
  // neighbours' gardens are a touch drier
  patternPath(g, tiles.grassDry, rectPath(0, 0, 1, 0.884));
  patternPath(g, tiles.grass, rectPath(x0, y0, x1, y1), { ox: 37, oy: 11 });
  // the mower's stripes, and beds of flowers and mulch along the house and the drive
  for (let i = 0, x = X(x0); x < X(x1); x += 46, i++) {
    g.fillStyle = i % 2 ? 'rgba(255,255,220,0.05)' : 'rgba(0,30,0,0.05)';
    g.fillRect(x, Y(y0), 46, Y(y1) - Y(y0));
  }
  const bed = (bx, by, bw, bh, flowers) => {
    g.fillStyle = '#5a3f2a';
    g.beginPath();
    g.roundRect(X(bx), Y(by), X(bw), Y(bh), 18);
    g.fill();
    for (let i = 0; i < (X(bw) * Y(bh)) / 160; i++) {
      const fx = X(bx) + 8 + rand() * (X(bw) - 16);
      const fy = Y(by) + 8 + rand() * (Y(bh) - 16);
      g.fillStyle = rand() < 0.6 ? '#3f6e2c' : flowers[Math.floor(rand() * flowers.length)];
      g.beginPath();
      g.arc(fx, fy, 3 + rand() * 5, 0, Math.PI * 2);
      g.fill();
    }
  };
  const pinks = ['#e0408a', '#f07ab0', '#ffd24a', '#ffffff'];
  bed(0.27, 0.585, 0.16, 0.035, pinks);
  bed(0.57, 0.64, 0.18, 0.03, pinks);
  bed(0.25, 0.84, 0.18, 0.02, ['#ff9a3a', '#ffe066', '#d8304a']);
  bed(0.57, 0.84, 0.18, 0.02, ['#ff9a3a', '#ffe066', '#d8304a']);
  bed(0.13, 0.05, 0.2, 0.04, ['#b04ad8', '#ffffff', '#e0408a']);
  // hedges round the lot
  const hedge = (ax, ay, bx, by) => {
    const steps = Math.ceil(Math.hypot(bx - ax, by - ay) / 14);
    for (let i = 0; i <= steps; i++) {
      const t = i / steps;
      drawTree(g, ax + (bx - ax) * t, ay + (by - ay) * t, 15 + rand() * 6, rand, {
        hue: 'hedge',
        shadow: false,
      });
    }
  };
  softShadow(g, rectPath(x0 - 0.008, y0 - 0.004, x0 + 0.004, y1), SUN.dx, SUN.dy, 8, 0.4);
  hedge(X(x0), Y(y0), X(x0), Y(y1) - 20);
  hedge(X(x1), Y(y0), X(x1), Y(y1) - 20);
  hedge(X(x0), Y(y0), X(x1), Y(y0));
}

function frontWall(g) {
  const { x: gx, w: gw } = AERIAL.gate;
  const y = Y(0.873);
  const t = 14;
  const seg = (a, b) => {
    softShadow(g, (c) => c.rect(X(a), y, X(b) - X(a), t), 6, 8, 3, 0.5);
    g.fillStyle = '#efe6d2';
    g.fillRect(X(a), y, X(b) - X(a), t);
    g.fillStyle = '#c9b896';
    g.fillRect(X(a), y + t - 4, X(b) - X(a), 4);
  };
  seg(AERIAL.lot.x0 - 0.004, gx - gw / 2);
  seg(gx + gw / 2, AERIAL.lot.x1 + 0.004);
  // the gate: two iron leaves between stone pillars with caps
  g.fillStyle = '#22201d';
  for (let x = X(gx - gw / 2); x < X(gx + gw / 2); x += 7) g.fillRect(x, y + 4, 3, 6);
  g.fillRect(X(gx - gw / 2), y + 5, X(gw), 3);
  for (const px of [gx - gw / 2, gx + gw / 2]) {
    softShadow(g, (c) => c.rect(X(px) - 14, y - 8, 28, 30), 8, 10, 3, 0.55);
    g.fillStyle = '#e6dcc6';
    g.fillRect(X(px) - 14, y - 8, 28, 30);
    g.fillStyle = '#fbf6ea';
    g.fillRect(X(px) - 11, y - 5, 22, 24);
  }
}

function driveway(g, tiles) {
  const { x, y } = AERIAL.fountain;
  const cx = X(x);
  const cy = Y(y);
  const path = (c) => {
    c.beginPath();
    c.rect(X(0.455), cy, X(0.09), Y(0.876) - cy);
    c.arc(cx, cy, 150, 0, Math.PI * 2);
    c.rect(X(0.44), Y(0.565), X(0.12), cy - Y(0.565));
    // to the garage on the right
    c.rect(X(0.5), Y(0.595), X(0.27), 95);
  };
  patternPath(g, tiles.paving, path);
  g.strokeStyle = 'rgba(120,100,80,0.5)';
  g.lineWidth = 3;
  g.beginPath();
  g.arc(cx, cy, 150, 0, Math.PI * 2);
  g.stroke();
  // the island round the fountain
  g.save();
  g.beginPath();
  g.arc(cx, cy, 96, 0, Math.PI * 2);
  g.clip();
  patternPath(g, tiles.grass, (c) => c.rect(cx - 100, cy - 100, 200, 200), { ox: 5 });
  g.restore();
  g.strokeStyle = '#d9ccb0';
  g.lineWidth = 6;
  g.beginPath();
  g.arc(cx, cy, 96, 0, Math.PI * 2);
  g.stroke();
}

function fountain(g, tiles) {
  const { x, y, r } = AERIAL.fountain;
  const cx = X(x);
  const cy = Y(y);
  const R = X(r);
  softShadow(g, (c) => c.arc(cx, cy, R + 6, 0, Math.PI * 2), 10, 12, 6, 0.45);
  g.fillStyle = '#e9dfca';
  g.beginPath();
  g.arc(cx, cy, R + 6, 0, Math.PI * 2);
  g.fill();
  g.save();
  g.beginPath();
  g.arc(cx, cy, R - 2, 0, Math.PI * 2);
  g.clip();
  patternPath(g, tiles.water, (c) => c.rect(cx - R, cy - R, 2 * R, 2 * R), { ox: 13 });
  g.restore();
  // the middle tier and its spray
  g.fillStyle = '#efe7d6';
  g.beginPath();
  g.arc(cx, cy, R * 0.36, 0, Math.PI * 2);
  g.fill();
  const spray = g.createRadialGradient(cx, cy, 2, cx, cy, R * 0.8);
  spray.addColorStop(0, 'rgba(255,255,255,0.95)');
  spray.addColorStop(0.4, 'rgba(235,250,255,0.55)');
  spray.addColorStop(1, 'rgba(235,250,255,0)');
  g.fillStyle = spray;
  g.beginPath();
  g.arc(cx, cy, R * 0.8, 0, Math.PI * 2);
  g.fill();
}

// One plane of a hip roof, tiled in rows running along its eave, lit by how it faces the sun.
function roofPlane(g, tile, pts, light, angle) {
  const path = (c) => {
    c.beginPath();
    pts.forEach(([px, py], i) => (i ? c.lineTo(px, py) : c.moveTo(px, py)));
    c.closePath();
  };
  g.save();
  path(g);
  g.clip();
  g.translate(pts[0][0], pts[0][1]);
  g.rotate(angle);
  g.fillStyle = g.createPattern(tile, 'repeat');
  g.fillRect(-3000, -3000, 6000, 6000);
  g.restore();
  g.save();
  path(g);
  g.fillStyle = light > 0 ? `rgba(255,235,200,${light})` : `rgba(40,15,0,${-light})`;
  g.fill();
  g.restore();
}

/** A hip roof over the rectangle (x0, y0)-(x1, y1), ridge along the longer side. */
function hipRoof(g, tile, x0, y0, x1, y1) {
  const w = x1 - x0;
  const h = y1 - y0;
  softShadow(g, (c) => c.rect(x0, y0, w, h), SUN.dx * 1.4, SUN.dy * 1.4, 10, 0.55);
  const inset = Math.min(w, h) / 2;
  const mid = (y0 + y1) / 2;
  const cxm = (x0 + x1) / 2;
  if (w >= h) {
    const a = [x0 + inset, mid];
    const b = [x1 - inset, mid];
    roofPlane(g, tile, [[x0, y0], [x1, y0], b, a], 0.12, 0);
    roofPlane(g, tile, [[x0, y1], [x1, y1], b, a], -0.18, 0);
    roofPlane(g, tile, [[x0, y0], a, [x0, y1]], 0.2, Math.PI / 2);
    roofPlane(g, tile, [[x1, y0], b, [x1, y1]], -0.25, Math.PI / 2);
    ridge(g, [a, b, [x0, y0], a, [x0, y1], a, [x1, y0], b, [x1, y1], b]);
  } else {
    const a = [cxm, y0 + inset];
    const b = [cxm, y1 - inset];
    roofPlane(g, tile, [[x0, y0], [x0, y1], b, a], 0.2, Math.PI / 2);
    roofPlane(g, tile, [[x1, y0], [x1, y1], b, a], -0.25, Math.PI / 2);
    roofPlane(g, tile, [[x0, y0], a, [x1, y0]], 0.12, 0);
    roofPlane(g, tile, [[x0, y1], b, [x1, y1]], -0.18, 0);
    ridge(g, [a, b, [x0, y0], a, [x1, y0], a, [x0, y1], b, [x1, y1], b]);
  }
  // the eaves' edge
  g.strokeStyle = 'rgba(70,30,10,0.6)';
  g.lineWidth = 3;
  g.strokeRect(x0, y0, w, h);
}

function ridge(g, pts) {
  g.lineCap = 'round';
  for (let i = 0; i < pts.length; i += 2) {
    g.strokeStyle = 'rgba(120,50,20,0.9)';
    g.lineWidth = 9;
    g.beginPath();
    g.moveTo(...pts[i]);
    g.lineTo(...pts[i + 1]);
    g.stroke();
    g.strokeStyle = 'rgba(230,150,100,0.55)';
    g.lineWidth = 3;
    g.stroke();
  }
}

function house(g, tiles) {
  const { x0, x1, y0, y1 } = AERIAL.house;
  // the back loggia: a flat roof of pale stone under the main roof's back edge
  softShadow(g, rectPath(0.38, y0 - 0.022, 0.62, y0 + 0.01), SUN.dx, SUN.dy, 6, 0.45);
  g.fillStyle = '#e8dfcc';
  g.fillRect(X(0.38), Y(y0 - 0.022), X(0.24), Y(0.032));
  g.fillStyle = 'rgba(0,0,0,0.12)';
  for (let x = X(0.385); x < X(0.62); x += 26) g.fillRect(x, Y(y0 - 0.02), 3, Y(0.026));
  hipRoof(g, tiles.roof, X(x0), Y(y0), X(x1), Y(y1));
  // the garage wing and the entrance portico
  hipRoof(g, tiles.roof2, X(0.7), Y(0.44), X(0.8), Y(0.585));
  hipRoof(g, tiles.roof, X(0.455), Y(0.555), X(0.545), Y(0.598));
  // a few vents and a skylight
  g.fillStyle = '#6b6b6b';
  g.fillRect(X(0.36), Y(0.34), 16, 16);
  g.fillRect(X(0.64), Y(0.51), 14, 14);
  g.fillStyle = 'rgba(120,170,210,0.9)';
  g.fillRect(X(0.56), Y(0.36), 34, 22);
  g.strokeStyle = '#e8e2d6';
  g.lineWidth = 2;
  g.strokeRect(X(0.56), Y(0.36), 34, 22);
}

function deck(g, tiles, rand) {
  const { x0, x1, y0, y1 } = AERIAL.deck;
  patternPath(g, tiles.travertine, rectPath(x0, y0, x1, y1, 6));
  // joints between the slabs
  g.strokeStyle = 'rgba(150,125,90,0.35)';
  g.lineWidth = 1.5;
  for (let x = X(x0); x < X(x1); x += 40) {
    g.beginPath();
    g.moveTo(x, Y(y0));
    g.lineTo(x, Y(y1));
    g.stroke();
  }
  for (let y = Y(y0); y < Y(y1); y += 40) {
    g.beginPath();
    g.moveTo(X(x0), y);
    g.lineTo(X(x1), y);
    g.stroke();
  }
  // loungers along the far side and a table under an umbrella
  for (let i = 0; i < 4; i++) {
    const lx = X(0.7) + i * 62;
    const ly = Y(0.082);
    softShadow(g, (c) => c.roundRect(lx, ly, 40, 92, 6), 10, 12, 4, 0.4);
    g.fillStyle = '#f7f7f4';
    g.beginPath();
    g.roundRect(lx, ly, 40, 92, 6);
    g.fill();
    g.fillStyle = i % 2 ? '#3a7fc0' : '#f2f2ee';
    g.fillRect(lx + 5, ly + 8, 30, 26);
  }
  const ux = X(0.56);
  const uy = Y(0.2);
  softShadow(g, (c) => c.arc(ux, uy, 58, 0, Math.PI * 2), 30, 36, 8, 0.4);
  for (let i = 0; i < 8; i++) {
    g.fillStyle = i % 2 ? '#f4efe4' : '#e6dcc8';
    g.beginPath();
    g.moveTo(ux, uy);
    g.arc(ux, uy, 58, (i * Math.PI) / 4, ((i + 1) * Math.PI) / 4);
    g.closePath();
    g.fill();
  }
  void rand;
}

function pool(g, tiles) {
  const { x0, x1, y0, y1 } = AERIAL.pool;
  // coping
  g.fillStyle = '#f1e9d8';
  g.fillRect(X(x0) - 10, Y(y0) - 10, X(x1) - X(x0) + 20, Y(y1) - Y(y0) + 20);
  g.strokeStyle = 'rgba(130,110,80,0.5)';
  g.lineWidth = 2;
  g.strokeRect(X(x0) - 10, Y(y0) - 10, X(x1) - X(x0) + 20, Y(y1) - Y(y0) + 20);
  patternPath(g, tiles.water, rectPath(x0, y0, x1, y1), { ox: 3, oy: 7 });
  // deeper at the right, the wall's shade along the top and left
  const depth = g.createLinearGradient(X(x0), 0, X(x1), 0);
  depth.addColorStop(0, 'rgba(0,60,90,0)');
  depth.addColorStop(1, 'rgba(0,40,80,0.25)');
  g.fillStyle = depth;
  g.fillRect(X(x0), Y(y0), X(x1) - X(x0), Y(y1) - Y(y0));
  g.fillStyle = 'rgba(0,40,70,0.3)';
  g.fillRect(X(x0), Y(y0), X(x1) - X(x0), 14);
  g.fillRect(X(x0), Y(y0), 12, Y(y1) - Y(y0));
  // the glass side toward the house catches the light
  g.fillStyle = 'rgba(220,250,255,0.7)';
  g.fillRect(X(x0) - 10, Y(y1) + 6, X(x1) - X(x0) + 20, 4);
  // steps in the left corner
  for (let i = 0; i < 3; i++) {
    g.fillStyle = `rgba(210,250,255,${0.35 - i * 0.08})`;
    g.fillRect(X(x0) + 12 + i * 14, Y(y0) + 14, 12, Y(y1) - Y(y0) - 28);
  }
  // the waterfall wall at the right end, with foam where it pours in
  const fx0 = X(AERIAL.fall.x0);
  const fx1 = X(AERIAL.fall.x1);
  softShadow(g, (c) => c.rect(fx0, Y(y0) - 14, fx1 - fx0, Y(y1) - Y(y0) + 28), 14, 18, 5, 0.5);
  patternPath(g, tiles.stone, (c) => c.rect(fx0, Y(y0) - 14, fx1 - fx0, Y(y1) - Y(y0) + 28));
  g.strokeStyle = 'rgba(60,50,40,0.6)';
  g.lineWidth = 2;
  g.strokeRect(fx0, Y(y0) - 14, fx1 - fx0, Y(y1) - Y(y0) + 28);
  const foam = g.createLinearGradient(fx0, 0, fx0 - 40, 0);
  foam.addColorStop(0, 'rgba(255,255,255,0.9)');
  foam.addColorStop(1, 'rgba(255,255,255,0)');
  g.fillStyle = foam;
  g.fillRect(fx0 - 40, Y(y0) + 4, 40, Y(y1) - Y(y0) - 8);
}

function trees(g, rand) {
  // neighbours' and street trees, palms along the drive and round the yard
  const spots = [
    [0.04, 0.12, 60],
    [0.06, 0.62, 70],
    [0.03, 0.8, 52],
    [0.99, 0.3, 66],
    [0.985, 0.7, 58],
    [0.2, 0.16, 48],
    [0.14, 0.45, 40],
    [0.88, 0.42, 44],
    [0.9, 0.76, 50],
    [0.16, 0.78, 46],
  ];
  for (const [x, y, r] of spots) drawTree(g, X(x), Y(y), r, rand);
  const palms = [
    [0.4, 0.8],
    [0.6, 0.8],
    [0.38, 0.64],
    [0.62, 0.66],
    [0.26, 0.22],
    [0.44, 0.09],
    [0.93, 0.28],
    [0.2, 0.55],
  ];
  for (const [x, y] of palms) drawPalm(g, X(x), Y(y), 64 + rand() * 16, rand);
}

function neighbours(g, tiles) {
  hipRoof(g, tiles.roof3, X(-0.12), Y(0.28), X(0.07), Y(0.52));
  hipRoof(g, tiles.roof2, X(0.985), Y(0.46), X(1.15), Y(0.66));
  hipRoof(g, tiles.roof3, X(0.15), Y(-0.08), X(0.42), Y(0.018));
  hipRoof(g, tiles.roof, X(0.62), Y(-0.09), X(0.9), Y(0.012));
  // a neighbour's pool on the right
  patternPath(g, tiles.water, rectPath(0.975, 0.1, 1.05, 0.2), { ox: 51 });
}

export function paintAerial() {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const rand = mulberry32(1123);
  const tiles = {
    grass: grassTile(11, [86, 128, 58]),
    grassDry: grassTile(12, [110, 128, 70]),
    paving: pavingTile(13, [196, 180, 158], 18),
    travertine: pavingTile(14, [232, 220, 196], 40),
    concrete: pavingTile(15, [200, 198, 190], 64),
    asphalt: asphaltTile(16),
    stone: pavingTile(17, [150, 135, 115], 12),
    roof: roofTile(18, [196, 92, 52]),
    roof2: roofTile(19, [178, 84, 52]),
    roof3: roofTile(20, [150, 118, 100]),
    water: noiseTile(256, 21, (n, m) => {
      const line = Math.abs(Math.sin(n * 40 + m * 8));
      const k = line < 0.12 ? 60 * (1 - line / 0.12) : 0;
      return [40 + k, 180 + k * 0.7, 205 + k * 0.4];
    }),
  };
  lotAndHedges(g, tiles, rand);
  street(g, tiles);
  car(g, X(0.18), Y(0.918), '#b8c2cc', rand);
  car(g, X(0.78), Y(0.918), '#7a1f24', rand);
  frontWall(g);
  driveway(g, tiles);
  fountain(g, tiles);
  deck(g, tiles, rand);
  pool(g, tiles);
  neighbours(g, tiles);
  house(g, tiles);
  trees(g, rand);
  finish(g, W, H, 77, { grain: 8, vignette: 0.22 });
  return c;
}
