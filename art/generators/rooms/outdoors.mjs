// The rooms that open onto the sky: the lake deck at sunset (the water's horizon at exactly
// HORIZON of the height) and the playground in the evening, its middle left open: the game
// draws the swing frame and the swings there in perspective.
import { canvas, lin, rr, ellipse, inkFill } from '../../lib/paint.mjs';
import { noise1, fbm, paintField, ramp } from '../../lib/paint-noise.mjs';
import { cloud, stars, ridge, wrapX } from '../../lib/paint-scene.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import { room, pair, vignette, finish, halo, SOFT_INK } from './kit.mjs';

/** Where the lake meets the sky, as a fraction of the picture's height from the top. */
const HORIZON = 0.41;

const INK = { line: 3, ink: SOFT_INK };

/** A dark pine silhouette standing on y. */
function pine(g, x, y, h, col) {
  g.fillStyle = col;
  g.fillRect(x - h * 0.03, y - h * 0.2, h * 0.06, h * 0.2);
  for (let k = 0; k < 4; k++) {
    const ty = y - h * (0.15 + k * 0.22);
    const w = h * (0.34 - k * 0.07);
    g.beginPath();
    g.moveTo(x - w, ty);
    g.lineTo(x, ty - h * 0.36);
    g.lineTo(x + w, ty);
    g.closePath();
    g.fill();
  }
}

/** A deck lantern on a post top. */
function lantern(g, x, y) {
  halo(g, x, y - 30, 140, '255,190,110', 0.45);
  rr(g, x - 16, y - 56, 32, 46, 5);
  inkFill(g, [x - 16, y - 56, 32, 46], '#ffd58a', INK);
  g.fillStyle = '#3a2a20';
  g.fillRect(x - 20, y - 62, 40, 8);
  g.fillRect(x - 20, y - 12, 40, 8);
  halo(g, x, y - 33, 30, '255,240,200', 0.8);
}

export function drawSedraLake(W) {
  const R = room(W);
  const { g, H, F } = R;
  const hy = HORIZON * H;
  // Sky: purple-rose overhead to orange at the water.
  g.fillStyle = lin(g, 0, 0, 0, hy, [
    [0, '#5a2a40'],
    [0.45, '#a8485a'],
    [0.8, '#ff7a50'],
    [1, '#ff9a50'],
  ]);
  g.fillRect(0, 0, W, Math.ceil(hy));
  halo(g, W / 2, hy, W * 0.34, '255,200,120', 0.55);
  const warm = { light: '#ffd0a0', mid: '#e88a7a', shade: 'rgba(120,50,90,0.9)' };
  const rand = mulberry32(2001);
  for (let i = 0; i < 7; i++) {
    const w = 240 + rand() * 300;
    const x = (i / 7) * W + rand() * 60;
    cloud(g, x - w / 2, 40 + rand() * 170, w, w * 0.16, 2002 + i, warm, { alpha: 0.8, wrap: W });
  }
  // The glow where the sun goes down; the scene paints the sun itself, which it moves.
  g.save();
  g.beginPath();
  g.rect(0, 0, W, hy);
  g.clip();
  halo(g, W / 2, hy - 10, 180, '255,236,170', 0.5);
  g.restore();
  // Far shore: wooded hills at the edges, open water in the middle.
  g.save();
  g.beginPath();
  g.rect(0, 0, W, hy);
  g.clip();
  const shore = noise1(2003, 6, 3);
  g.beginPath();
  g.moveTo(0, hy);
  for (let x = 0; x <= W; x += 4) {
    const edge = Math.abs(x / W - 0.5) * 2; // 0 in the middle, 1 at the edges
    const lift = Math.max(0, edge - 0.35) / 0.65;
    g.lineTo(x, hy - lift * (30 + shore(x / W) * 70));
  }
  g.lineTo(W, hy);
  g.closePath();
  g.fillStyle = '#3a1e3a';
  g.fill();
  // Pines every W / 70, the one on the right edge the twin of the one on the left.
  const pines = mulberry32(2004);
  const tall = Array.from({ length: 70 }, () => pines());
  for (let i = 0; i <= 70; i++) {
    const x = (i / 70) * W;
    const edge = Math.abs(x / W - 0.5) * 2;
    if (edge < 0.5) continue;
    pine(g, x, hy + 2, 40 + tall[i % 70] * 60 * edge, '#2e1630');
  }
  g.restore();
  // Water: the sky mirrored and darkened, a glitter path under the sun, slow ripples.
  const water = ramp([
    [0, '#c8645e'],
    [0.12, '#9a4a66'],
    [0.5, '#5a3a64'],
    [1, '#2a2040'],
  ]);
  const ripple = fbm(2005, 3, 3, 0.5, W / H);
  const y0 = Math.ceil(hy);
  paintField(g, 0, y0, W, H - y0, (u, v, x) => {
    const c = water(v);
    const k = (ripple(u, v * 0.3) - 0.5) * 16;
    const path = Math.max(0, 1 - Math.abs(x - W / 2) / (70 + v * 260)) * (1 - v) * 70;
    return [c[0] + k + path, c[1] + k + path * 0.75, c[2] + k + path * 0.3];
  });
  const waves = mulberry32(2006);
  for (let i = 0; i < 140; i++) {
    const v = waves() ** 1.6;
    const y = hy + 6 + v * (F - hy - 40);
    const x = waves() * W;
    const len = 10 + v * 60;
    const near = Math.abs(x - W / 2) < 90 + v * 260;
    g.fillStyle = near ? 'rgba(255,226,160,0.7)' : 'rgba(255,190,170,0.22)';
    g.fillRect(x - len / 2, y, len, 2 + v * 2);
  }
  // A faint glint along the water's edge.
  g.fillStyle = 'rgba(255,230,170,0.25)';
  g.fillRect(0, y0, W, 1);
  // The deck's railing: posts on the floor line, a rail and lanterns at the ends.
  const ry = Math.round(H * 0.72);
  const posts = 8;
  for (let i = 0; i <= posts; i++) {
    const x = (i / posts) * W;
    rr(g, x - 12, ry - 8, 24, F - ry + 20, 4);
    inkFill(g, [x - 12, ry - 8, 24, F - ry + 20], '#7a5034', INK);
  }
  // The rails run the whole width, so they are lit from above only and join at the edges.
  for (const [y, h] of [
    [ry, 18],
    [ry + (F - ry) * 0.5, 12],
  ]) {
    g.fillStyle = lin(g, 0, y, 0, y + h, [
      [0, '#c8946a'],
      [0.4, '#9a6a44'],
      [1, '#6a4428'],
    ]);
    g.fillRect(0, y, W, h);
    g.fillStyle = SOFT_INK;
    g.fillRect(0, y - 2, W, 3);
    g.fillRect(0, y + h - 1, W, 3);
  }
  pair(R, 0, (x) => lantern(g, x, ry - 8));
  vignette(R, 0.3, '40,10,30', 0.5);
  return finish(R, 2007, 6);
}

/** The evening sky over the playground, a row of houses with lit windows, a lawn. */
function playground(R) {
  const { g, W, H, F } = R;
  const ground = Math.round(H * 0.72);
  g.fillStyle = lin(g, 0, 0, 0, ground, [
    [0, '#1a1240'],
    [0.55, '#3a2a6a'],
    [0.85, '#7a4a7a'],
    [1, '#c07a7a'],
  ]);
  g.fillRect(0, 0, W, ground);
  stars(g, W, ground * 0.6, 110, 2101, { wrap: true });
  // The moon, high on the left of the middle.
  halo(g, W * 0.36, 150, 120, '220,220,255', 0.35);
  // A crescent: the moon's disc with an offset one cut out of it, on a card of its own.
  const moon = canvas(80, 80);
  ellipse(moon.g, 40, 40, 34, 34);
  moon.g.fillStyle = '#f4f0dc';
  moon.g.fill();
  moon.g.globalCompositeOperation = 'destination-out';
  ellipse(moon.g, 54, 32, 30, 30);
  moon.g.fill();
  g.drawImage(moon.c, W * 0.36 - 40, 110);
  // Houses and trees on the far side of the park.
  const h = mulberry32(2102);
  const hill = ridge(g, W, ground - 40, 16, 2103, '#2a2050', { bottom: ground + 2, period: 3 });
  for (let x = 20; x < W - 60; x += 150 + h() * 80) {
    const hw = 80 + h() * 60;
    const hh = 60 + h() * 50;
    const by = hill(x) + 20;
    const lit = [h() < 0.65, h() < 0.65];
    // Drawn again a width to the left: a house over the right edge shows at the left.
    wrapX(W, (dx) => {
      g.fillStyle = '#1e1838';
      g.fillRect(x + dx, by - hh, hw, hh);
      g.beginPath();
      g.moveTo(x + dx - 10, by - hh);
      g.lineTo(x + dx + hw / 2, by - hh - 40);
      g.lineTo(x + dx + hw + 10, by - hh);
      g.fill();
      lit.forEach((on, k) => {
        if (!on) return;
        const wx = x + dx + 14 + k * (hw - 40);
        g.fillStyle = '#ffcf7a';
        g.fillRect(wx, by - hh + 18, 14, 16);
        halo(g, wx + 7, by - hh + 26, 22, '255,200,120', 0.4);
      });
    });
  }
  for (let x = 0; x < W - 40; x += 70 + h() * 60) {
    const rx = 30 + h() * 30;
    const ry = 34 + h() * 20;
    wrapX(W, (dx) => {
      ellipse(g, x + dx, hill(x) + 6, rx, ry);
      g.fillStyle = '#1a2238';
      g.fill();
    });
  }
  // The lawn, darkening toward us.
  g.fillStyle = lin(g, 0, ground, 0, F, [
    [0, '#2a4a3a'],
    [1, '#16261e'],
  ]);
  g.fillRect(0, ground, W, H - ground);
  const tufts = mulberry32(2104);
  g.strokeStyle = 'rgba(120,170,120,0.35)';
  g.lineWidth = 2;
  for (let i = 0; i < 260; i++) {
    const x = tufts() * W;
    const y = ground + 10 + tufts() * (F - ground);
    g.beginPath();
    g.moveTo(x, y);
    g.lineTo(x - 3, y - 8);
    g.moveTo(x, y);
    g.lineTo(x + 3, y - 9);
    g.stroke();
  }
  return ground;
}

/** A park lamp on its post, its pool of light on the lawn. */
function parkLamp(R, x, ground) {
  const { g, F } = R;
  halo(g, x, F - 10, 200, '255,210,140', 0.22);
  rr(g, x - 7, 240, 14, F - 240, 4);
  inkFill(g, [x - 7, 240, 14, F - 240], '#2a2a34', { line: 2.5, ink: SOFT_INK });
  halo(g, x, 232, 160, '255,210,140', 0.45);
  g.beginPath();
  g.moveTo(x - 24, 250);
  g.lineTo(x - 16, 210);
  g.lineTo(x + 16, 210);
  g.lineTo(x + 24, 250);
  g.closePath();
  inkFill(g, [x - 24, 210, 48, 40], '#ffe0a0', INK);
  g.fillStyle = '#2a2a34';
  g.fillRect(x - 28, 202, 56, 10);
  return ground;
}

export function drawSwings(W) {
  const R = room(W);
  const ground = playground(R);
  pair(R, W * 0.06, (x) => parkLamp(R, x, ground));
  vignette(R, 0.35, '6,4,20');
  return finish(R, 2105, 6);
}
