// assets/real/lv/fsky/: the pieces of the day-and-night sky of the cloud level: the night sky
// (black where empty, since the game adds it with lighter blending), a high cirrus veil, a bank
// of cumulus, and three planets. Clouds and planets are cut-outs.
import { canvas, rad, ellipse, glow } from '../lib/paint.mjs';
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { fbm, paintField, clamp } from '../lib/paint-noise.mjs';
import { cloud, stars } from '../lib/paint-scene.mjs';
import { mulberry32 } from '../lib/rng.mjs';

const DAY = { light: '#ffffff', mid: '#eef3fa', shade: 'rgba(176,194,222,0.95)' };

export function drawNight() {
  const W = 2048;
  const H = 1024;
  const { c, g } = canvas(W, H);
  const band = fbm(601, 4, 5);
  paintField(g, 0, 0, W, H, (u, v) => {
    // A diagonal milky way of faint dust.
    const d = Math.abs(v - 0.25 - u * 0.5 + 0.1);
    const k = clamp(1 - d * 4) * band(u, v);
    return [10 + k * 60, 12 + k * 56, 30 + k * 80];
  });
  stars(g, W, H, 1400, 602, { big: 0.03 });
  stars(g, W, H, 90, 603, { big: 0.6, color: '255,236,200' });
  return c;
}

export function drawCirrus() {
  const W = 2048;
  const H = 512;
  const { c, g } = canvas(W, H);
  const n = fbm(611, 6, 5, 0.55, 3);
  paintField(g, 0, 0, W, H, (u, v) => {
    const streak = n(u, v * 0.4);
    const fall = Math.sin(v * Math.PI);
    const a = clamp((streak - 0.48) * 3.2) * fall;
    return [255, 255, 255, a * 235];
  });
  return c;
}

export function drawCumulus() {
  const W = 2048;
  const H = 768;
  const { c, g } = canvas(W, H);
  const rand = mulberry32(621);
  for (let i = 0; i < 7; i++) {
    const w = 520 + rand() * 380;
    cloud(g, (i / 7) * W - 80 + rand() * 60, 250 + rand() * 60, w, w * 0.45, 630 + i, DAY, {
      wrap: W,
    });
  }
  for (let i = 0; i < 9; i++) {
    const w = 380 + rand() * 220;
    cloud(g, (i / 9) * W - 120 + rand() * 80, 400 + rand() * 30, w, w * 0.5, 650 + i, DAY, {
      wrap: W,
    });
  }
  return c;
}

function planet(S, draw) {
  const { c, g } = canvas(S[0], S[1]);
  draw(g);
  return c;
}

export const drawSaturn = () =>
  planet([192, 96], (g) => {
    const ring = (front) => {
      g.save();
      g.beginPath();
      if (front) g.rect(0, 48, 192, 48);
      else g.rect(0, 0, 192, 48);
      g.clip();
      for (const [rx, col, w] of [
        [88, 'rgba(214,190,140,0.9)', 8],
        [74, 'rgba(240,220,170,0.95)', 10],
      ]) {
        ellipse(g, 96, 48, rx, rx * 0.26, -0.18);
        g.strokeStyle = col;
        g.lineWidth = w;
        g.stroke();
      }
      g.restore();
    };
    ring(false);
    ellipse(g, 96, 48, 36, 36);
    g.fillStyle = rad(g, 84, 36, 4, 44, [
      [0, '#fff1c8'],
      [0.6, '#e2bf7a'],
      [1, '#8a6a3a'],
    ]);
    g.fill();
    ring(true);
  });

export const drawJupiter = () =>
  planet([96, 96], (g) => {
    ellipse(g, 48, 48, 44, 44);
    g.save();
    g.clip();
    const bands = ['#f0dcc0', '#c89a6a', '#efe2cc', '#b07a4e', '#e8d2b0', '#c49066', '#f2e4cc'];
    bands.forEach((col, i) => {
      g.fillStyle = col;
      g.fillRect(0, 4 + i * 13, 96, 14);
    });
    ellipse(g, 62, 62, 9, 5);
    g.fillStyle = '#b4583a';
    g.fill();
    g.fillStyle = rad(g, 34, 32, 10, 60, [
      [0, 'rgba(255,255,255,0.15)'],
      [1, 'rgba(20,10,30,0.65)'],
    ]);
    g.fillRect(0, 0, 96, 96);
    g.restore();
  });

export const drawMars = () =>
  planet([48, 48], (g) => {
    glow(g, 24, 24, 24, 'rgba(255,120,80,0.25)');
    ellipse(g, 24, 24, 18, 18);
    g.fillStyle = rad(g, 18, 18, 2, 22, [
      [0, '#ffb08a'],
      [0.6, '#d0603a'],
      [1, '#6a2a1a'],
    ]);
    g.fill();
  });

export async function generate({ out }) {
  const d = 'real/lv/fsky';
  await writeJpeg(drawNight(), out, `${d}/night.jpg`, 84);
  await writeWebp(drawCirrus(), out, `${d}/cirrus.webp`, 82);
  await writeWebp(drawCumulus(), out, `${d}/cumulus.webp`, 84);
  await writeWebp(drawSaturn(), out, `${d}/saturn.webp`, 90);
  await writeWebp(drawJupiter(), out, `${d}/jupiter.webp`, 90);
  await writeWebp(drawMars(), out, `${d}/mars.webp`, 90);
}
