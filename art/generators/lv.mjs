// assets/real/lv/: the far and middle backdrops of the treetop level (warm afternoon sky over an
// olive country), the fortress in the clouds (a moonlit night), and the cave. The game repeats
// them mirrored, so they need no seam; the middle layers are cut-outs with a clear sky.
import { canvas, lin, rad, glow, ellipse } from '../lib/paint.mjs';
import { writeJpeg as saveJpeg, writeWebp as saveWebp } from '../lib/paint-save.mjs';
import { grain } from '../lib/paint-noise.mjs';
import { sky, cloud, stars, ridge, haze, oliveTree, cypress } from '../lib/paint-scene.mjs';
import { mulberry32 } from '../lib/rng.mjs';
import { wall, tower, temple } from './lv/greek.mjs';

const FAR_W = 2048;
const FAR_H = 1152;

const WARM = { light: '#fffaf0', mid: '#ffe6cc', shade: 'rgba(236,180,170,0.85)' };
const MOON = { light: '#e6ecff', mid: '#a9b3de', shade: 'rgba(60,58,120,0.95)' };

export function drawSkyFar() {
  const { c, g } = canvas(FAR_W, FAR_H);
  sky(g, 0, 0, FAR_W, FAR_H, [
    [0, '#5f8fd0'],
    [0.35, '#9fb8e0'],
    [0.62, '#ffb98a'],
    [0.8, '#ffd9a0'],
    [1, '#ffe9b8'],
  ]);
  glow(g, 1460, 760, 520, 'rgba(255,236,180,0.75)');
  glow(g, 1460, 760, 110, 'rgba(255,250,220,1)');
  const rand = mulberry32(3);
  for (let i = 0; i < 9; i++) {
    const w = 260 + rand() * 420;
    cloud(g, rand() * FAR_W - 100, 80 + rand() * 460, w, w * 0.32, 40 + i, WARM, { alpha: 0.9 });
  }
  ridge(g, FAR_W, 860, 60, 5, 'rgba(150,130,190,0.9)', { bottom: FAR_H, period: 3 });
  haze(g, FAR_W, 760, 900, 'rgba(255,214,170,0.55)');
  const mid = ridge(g, FAR_W, 960, 50, 6, '#8f9a78', { bottom: FAR_H, period: 5, rim: '#c9c79a' });
  for (let i = 0; i < 60; i++) {
    const x = rand() * FAR_W;
    oliveTree(g, x, mid(x) + 30 + rand() * 60, 40 + rand() * 30, 100 + i, { tone: 0.8 });
  }
  haze(g, FAR_W, 900, 1010, 'rgba(255,220,180,0.35)');
  const near = ridge(g, FAR_W, 1060, 40, 7, '#6f8a4e', {
    bottom: FAR_H,
    period: 4,
    rim: '#a8c070',
  });
  for (let i = 0; i < 30; i++) {
    const x = rand() * FAR_W;
    if (rand() < 0.3) cypress(g, x, near(x) + 20, 90 + rand() * 50, '#3d5e34');
    else oliveTree(g, x, near(x) + 40 + rand() * 30, 70 + rand() * 40, 300 + i, { tone: 0.95 });
  }
  grain(g, 0, 0, FAR_W, FAR_H, 9, 8);
  return c;
}

/** Treetops: a rolling canopy of olive crowns, clear above. */
export function drawSkyMid() {
  const W = 2048;
  const H = 640;
  const { c, g } = canvas(W, H);
  const rand = mulberry32(21);
  // A dark mass of foliage under the crowns, so the strip's foot is never see-through.
  ridge(g, W, 470, 40, 22, '#3e5230', { bottom: H, period: 6 });
  for (let layer = 0; layer < 3; layer++) {
    const tone = 0.75 + layer * 0.13;
    const top = 240 + layer * 110;
    for (let x = -60; x < W + 60; x += 70 + rand() * 40) {
      const s = 260 + rand() * 140 - layer * 30;
      oliveTree(g, x, top + s * 0.62 + rand() * 40, s, 500 + layer * 100 + Math.round(x), {
        line: 3,
        tone,
      });
    }
  }
  g.fillStyle = lin(g, 0, 420, 0, H, [
    [0, 'rgba(60,80,40,0)'],
    [1, 'rgba(50,66,34,0.9)'],
  ]);
  g.globalCompositeOperation = 'source-atop';
  g.fillRect(0, 420, W, H - 420);
  g.globalCompositeOperation = 'source-over';
  return c;
}

export function drawFortFar() {
  const { c, g } = canvas(FAR_W, FAR_H);
  sky(g, 0, 0, FAR_W, FAR_H, [
    [0, '#0d1030'],
    [0.55, '#2b2560'],
    [0.85, '#4a3c7a'],
    [1, '#6a5290'],
  ]);
  stars(g, FAR_W, 700, 500, 31);
  glow(g, 1560, 220, 260, 'rgba(200,210,255,0.35)');
  ellipse(g, 1560, 220, 64, 64);
  g.fillStyle = rad(g, 1540, 200, 10, 70, [
    [0, '#fffbe8'],
    [1, '#e0dcc0'],
  ]);
  g.fill();
  ellipse(g, 1585, 205, 60, 60);
  g.fillStyle = 'rgba(13,16,48,0.0)';
  g.fill();
  // Distant acropolis on a cloud island.
  const far = { c0: '#7a74a8', c1: '#4a4478' };
  temple(g, 640, 560, 300, 150, far);
  wall(g, 520, 680, 560, 760, { ...far, merlon: 12 });
  tower(g, 500, 620, 50, 760, far);
  tower(g, 1060, 640, 46, 760, far);
  const rand = mulberry32(33);
  for (let i = 0; i < 16; i++) {
    const w = 300 + rand() * 500;
    const y = 700 + i * 28 + rand() * 30;
    cloud(g, rand() * FAR_W - 200, y, w, w * 0.3, 300 + i, MOON, { alpha: 0.95 });
  }
  haze(g, FAR_W, 900, FAR_H, 'rgba(120,110,180,0.5)');
  grain(g, 0, 0, FAR_W, FAR_H, 35, 7);
  return c;
}

/** The fortress on its cloud banks: walls, towers and a temple, moonlit, clear above. */
export function drawFortMid() {
  const W = 2048;
  const H = 720;
  const { c, g } = canvas(W, H);
  const stone = { c0: '#c9c3dc', c1: '#77719a', line: 3, lit: 'rgba(255,250,230,0.12)' };
  const lamp = 'rgba(255,196,90,0.95)';
  // The citadel stands near 0.3-0.55 of the width.
  tower(g, 560, 210, 110, 560, { ...stone, window: lamp });
  temple(g, 700, 150, 320, 260, stone);
  wall(g, 660, 400, 520, 560, { ...stone, merlon: 22 });
  tower(g, 1120, 250, 100, 560, { ...stone, window: lamp });
  wall(g, 120, 430, 440, 580, { ...stone, merlon: 20 });
  tower(g, 60, 330, 90, 580, { ...stone, window: lamp });
  wall(g, 1220, 440, 520, 580, { ...stone, merlon: 20 });
  tower(g, 1640, 300, 96, 580, { ...stone, window: lamp });
  wall(g, 1736, 460, 330, 600, { ...stone, merlon: 20 });
  for (const x of [130, 1000, 1500, 1920]) {
    ellipse(g, x, 560, 90, 40);
    g.fillStyle = 'rgba(255,190,90,0.0)';
    g.fill();
  }
  const rand = mulberry32(41);
  for (let i = 0; i < 22; i++) {
    const w = 260 + rand() * 360;
    const x = -150 + (i / 22) * (W + 300) + (rand() - 0.5) * 80;
    cloud(g, x, 480 + rand() * 90, w, w * 0.42, 700 + i, MOON);
  }
  for (let i = 0; i < 14; i++) {
    const w = 300 + rand() * 300;
    cloud(g, -120 + (i / 14) * (W + 240), 580 + rand() * 40, w, w * 0.4, 800 + i, MOON);
  }
  return c;
}

export function drawCaveFar() {
  const { c, g } = canvas(FAR_W, FAR_H);
  sky(g, 0, 0, FAR_W, FAR_H, [
    [0, '#141a33'],
    [0.6, '#2a2346'],
    [1, '#1a1530'],
  ]);
  const rand = mulberry32(51);
  for (let layer = 0; layer < 3; layer++) {
    const col = ['#2e2a4e', '#3c3762', '#4d4878'][layer];
    for (let i = 0; i < 26 - layer * 6; i++) {
      const x = rand() * FAR_W;
      const w = 30 + rand() * 70 + layer * 20;
      const h = 120 + rand() * 260 + layer * 60;
      g.beginPath();
      g.moveTo(x - w, 0);
      g.quadraticCurveTo(x - w * 0.2, h * 0.6, x, h);
      g.quadraticCurveTo(x + w * 0.2, h * 0.6, x + w, 0);
      g.fillStyle = col;
      g.fill();
      const sx = rand() * FAR_W;
      const sh = 80 + rand() * 220 + layer * 40;
      g.beginPath();
      g.moveTo(sx - w, FAR_H);
      g.quadraticCurveTo(sx - w * 0.2, FAR_H - sh * 0.6, sx, FAR_H - sh);
      g.quadraticCurveTo(sx + w * 0.2, FAR_H - sh * 0.6, sx + w, FAR_H);
      g.fill();
    }
    haze(g, FAR_W, 500, FAR_H, 'rgba(40,60,110,0.25)');
  }
  for (let i = 0; i < 40; i++) {
    const x = rand() * FAR_W;
    const y = 820 + rand() * 300;
    const hue = rand() < 0.5 ? '120,220,255' : '200,140,255';
    glow(g, x, y, 60, `rgba(${hue},0.35)`);
    g.beginPath();
    g.moveTo(x, y - 30 - rand() * 20);
    g.lineTo(x + 10, y);
    g.lineTo(x - 10, y);
    g.closePath();
    g.fillStyle = `rgba(${hue},0.9)`;
    g.fill();
  }
  grain(g, 0, 0, FAR_W, FAR_H, 55, 8);
  return c;
}

export async function generate({ out }) {
  await saveJpeg(drawSkyFar(), out, 'real/lv/sky-far.jpg', 84);
  await saveWebp(drawSkyMid(), out, 'real/lv/sky-mid.webp', 84);
  await saveJpeg(drawFortFar(), out, 'real/lv/fort-far.jpg', 84);
  await saveWebp(drawFortMid(), out, 'real/lv/fort-mid.webp', 84);
  await saveJpeg(drawCaveFar(), out, 'real/lv/cave-far.jpg', 84);
}
