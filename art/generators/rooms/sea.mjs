// Under the sea: deep blue water lit from the surface in shafts and ripples, kelp on the seam,
// coral reefs at the sides, far-off fish and rising bubbles; the open water in the middle is
// left for the scene.
import { lin, rad, ellipse, inkFill } from '../../lib/paint.mjs';
import { noise1, fbm } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import { room, wallBase, pair, vignette, finish, specks, SOFT_INK } from './kit.mjs';

const INK = { line: 3, ink: SOFT_INK };

/** A swaying ribbon of kelp from the sea floor up to `top`. */
function kelp(g, x, top, F, w, col, seed) {
  const rand = mulberry32(seed);
  const sway = noise1(seed, 3, 2);
  const pts = [];
  for (let y = F + 20; y >= top; y -= 20) pts.push([x + (sway((F - y) / 900) - 0.5) * 120, y]);
  g.lineCap = 'round';
  g.lineJoin = 'round';
  for (const [lw, c] of [
    [w + 6, 'rgba(4,20,30,0.6)'],
    [w, col],
  ]) {
    g.strokeStyle = c;
    g.lineWidth = lw;
    g.beginPath();
    pts.forEach(([px, py], i) => (i ? g.lineTo(px, py) : g.moveTo(px, py)));
    g.stroke();
  }
  for (let i = 2; i < pts.length; i += 2) {
    const [px, py] = pts[i];
    const s = rand() < 0.5 ? -1 : 1;
    ellipse(g, px + s * w * 1.4, py, w * 1.5, w * 0.55, s * 0.5);
    g.fillStyle = col;
    g.fill();
  }
}

/** A mound of rock with coral on it, centred on x, sitting on the sea floor. */
function reef(R, x, w, seed) {
  const { g, F } = R;
  const rand = mulberry32(seed);
  g.beginPath();
  g.moveTo(x - w, F + 20);
  g.quadraticCurveTo(x - w * 0.8, F - w * 0.5, x - w * 0.2, F - w * 0.55);
  g.quadraticCurveTo(x + w * 0.5, F - w * 0.7, x + w, F + 20);
  g.closePath();
  inkFill(g, [x - w, F - w * 0.7, w * 2, w * 0.7], '#1e4a5e', { ...INK, dark: 0.5 });
  const cols = ['#e0607a', '#f09a4a', '#c070d0', '#f0c050'];
  for (let i = 0; i < 7; i++) {
    const cx = x - w * 0.7 + rand() * w * 1.4;
    const cy = F - w * 0.35 - rand() * w * 0.2;
    const col = cols[i % cols.length];
    const branches = [0, 1, 2, 3].map((b) => [-Math.PI / 2 + (b - 1.5) * 0.4, 30 + rand() * 40]);
    g.lineCap = 'round';
    for (const [lw, c] of [
      [15, SOFT_INK],
      [10, col],
    ]) {
      g.strokeStyle = c;
      g.lineWidth = lw;
      for (const [a, len] of branches) {
        g.beginPath();
        g.moveTo(cx, cy);
        const ex = cx + Math.cos(a) * len;
        g.quadraticCurveTo(
          cx + Math.cos(a) * len * 0.3,
          cy - len * 0.6,
          ex,
          cy + Math.sin(a) * len,
        );
        g.stroke();
      }
    }
  }
}

/** A little school of fish, far off and blue with the depth. */
function school(g, x, y, n, seed, dir = 1) {
  const rand = mulberry32(seed);
  g.fillStyle = 'rgba(120,200,230,0.35)';
  for (let i = 0; i < n; i++) {
    const fx = x + (rand() - 0.5) * 160;
    const fy = y + (rand() - 0.5) * 70;
    const s = 8 + rand() * 6;
    ellipse(g, fx, fy, s, s * 0.45);
    g.fill();
    g.beginPath();
    g.moveTo(fx - dir * s * 0.8, fy);
    g.lineTo(fx - dir * s * 1.6, fy - s * 0.5);
    g.lineTo(fx - dir * s * 1.6, fy + s * 0.5);
    g.closePath();
    g.fill();
  }
}

export function drawChomp(W) {
  const R = room(W);
  const { g, H, F } = R;
  // Sunlight from the surface ripples in bright bands along the top.
  const caustic = fbm(2202, 6, 3, 0.55, W / 200);
  const top = 170;
  wallBase(
    R,
    [
      [0, '#0b5a86'],
      [0.5, '#084a72'],
      [0.86, '#06304e'],
      [1, '#06304e'],
    ],
    {
      seed: 2201,
      tex: 10,
      scale: 3,
      fine: (x, y) =>
        y < top ? Math.max(0, caustic(x / W, y / H) - 0.42) * 180 * (1 - y / top) ** 1.5 : 0,
    },
  );
  g.save();
  g.globalCompositeOperation = 'lighter';
  const rays = mulberry32(2203);
  for (let i = 0; i < 9; i++) {
    const x = ((i + 0.5) / 9) * W + (rays() - 0.5) * 60;
    const w = 40 + rays() * 60;
    g.fillStyle = lin(g, 0, 0, 0, H * 0.75, [
      [0, 'rgba(150,220,255,0.12)'],
      [1, 'rgba(150,220,255,0)'],
    ]);
    // Drawn again one width to the left, so a shaft leaving one edge comes in at the other.
    for (const dx of [0, -W]) {
      g.beginPath();
      g.moveTo(dx + x - w / 2, 0);
      g.lineTo(dx + x + w / 2, 0);
      g.lineTo(dx + x + w * 1.4 + 90, H * 0.75);
      g.lineTo(dx + x + 90 - w * 0.4, H * 0.75);
      g.closePath();
      g.fill();
    }
  }
  g.restore();
  // Fish far off near the top, bubbles going up at the sides.
  school(g, W * 0.3, 200, 14, 2204, 1);
  school(g, W * 0.72, 260, 10, 2205, -1);
  // The floor: sand, rocks and coral at the sides, kelp at the seam.
  g.fillStyle = lin(g, 0, F - 40, 0, H, [
    [0, '#0a3a50'],
    [1, '#0c2a3a'],
  ]);
  g.fillRect(0, F - 40, W, H - F + 40);
  pair(R, W * 0.14, (x) => reef(R, x, 150, 2206));
  pair(R, 0, (x) => {
    kelp(g, x - 50, 140, F, 20, '#2a7a4a', 2207);
    kelp(g, x + 40, 240, F, 18, '#3a8a4a', 2208);
    kelp(g, x - 5, 330, F, 16, '#2f8050', 2214);
  });
  pair(R, W * 0.26, (x) => kelp(g, x, 460, F, 14, '#2a6a4a', 2209));
  for (const [x, seed] of [
    [W * 0.08, 2210],
    [W * 0.92, 2211],
  ]) {
    const b = mulberry32(seed);
    for (let i = 0; i < 14; i++) {
      const r = 3 + b() * 9;
      const bx = x + (b() - 0.5) * 70;
      const by = 150 + b() * (F - 260);
      ellipse(g, bx, by, r, r);
      g.strokeStyle = 'rgba(200,240,255,0.55)';
      g.lineWidth = 2;
      g.stroke();
      ellipse(g, bx - r * 0.35, by - r * 0.35, r * 0.25, r * 0.25);
      g.fillStyle = 'rgba(230,250,255,0.7)';
      g.fill();
    }
  }
  specks(g, [0, 100, W, F - 100], 120, 2212, '170,220,240', 1.5);
  const deep = rad(g, W / 2, H * 0.4, 100, W * 0.8, [
    [0, 'rgba(2,10,24,0)'],
    [1, 'rgba(2,10,24,0.55)'],
  ]);
  g.fillStyle = deep;
  g.fillRect(0, 0, W, H);
  vignette(R, 0.2, '2,10,24');
  return finish(R, 2213, 6);
}
