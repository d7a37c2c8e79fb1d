// The two loose backdrops at the top of assets/: the night sky behind the menus and the temple
// level (the game tiles it side by side, so its left and right edges join), and the skyline of
// Jerusalem's old city along the bottom (a cut-out that also tiles side by side).
import { canvas, lin, rad, rr, PAL } from '../lib/paint.mjs';
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { fbm, paintField, clamp, ramp, noise1 } from '../lib/paint-noise.mjs';
import { stars, wrapX, cypress } from '../lib/paint-scene.mjs';
import { mulberry32 } from '../lib/rng.mjs';

export const NIGHT_W = 2048;
export const NIGHT_H = 768;
export const CITY_W = 2048;
export const CITY_H = 560;

export function drawBgNight() {
  const { c, g } = canvas(NIGHT_W, NIGHT_H);
  const sky = ramp([
    [0, '#0b0f2a'],
    [0.55, '#1b2466'],
    [0.85, '#3a3680'],
    [1, '#5a4a8a'],
  ]);
  const veil = fbm(701, 3, 5, 0.5, 2.6);
  paintField(g, 0, 0, NIGHT_W, NIGHT_H, (u, v) => {
    const s = sky(v);
    // Thin moonlit cloud veils, periodic across the width.
    const k = clamp((veil(u, v) - 0.5) * 2.4) * (0.3 + v * 0.5);
    return [s[0] + k * 70, s[1] + k * 66, s[2] + k * 90];
  });
  stars(g, NIGHT_W, NIGHT_H * 0.75, 700, 702, { wrap: true, big: 0.05 });
  // No moon: the menus scroll this sky behind their words, and draw the moon in a clear corner.
  // A warm glow of the city over the horizon.
  g.fillStyle = lin(g, 0, NIGHT_H * 0.7, 0, NIGHT_H, [
    [0, 'rgba(255,170,90,0)'],
    [1, 'rgba(255,170,90,0.3)'],
  ]);
  g.fillRect(0, NIGHT_H * 0.7, NIGHT_W, NIGHT_H * 0.3);
  return c;
}

function dome(g, cx, base, r, fill) {
  g.beginPath();
  g.moveTo(cx - r, base);
  g.arc(cx, base, r, Math.PI, 0);
  g.closePath();
  g.fillStyle = fill;
  g.fill();
  g.strokeStyle = PAL.ink;
  g.lineWidth = 4;
  g.stroke();
}

export function drawBgCity() {
  const { c, g } = canvas(CITY_W, CITY_H);
  const rand = mulberry32(711);
  const W = CITY_W;
  const H = CITY_H;
  const hill = noise1(712, 3, 3);
  // Hills the city stands on.
  g.beginPath();
  g.moveTo(0, H);
  for (let x = 0; x <= W; x += 8) g.lineTo(x, 330 - (hill(x / W) - 0.5) * 120);
  g.lineTo(W, H);
  g.closePath();
  g.fillStyle = lin(g, 0, 260, 0, H, [
    [0, '#3a3468'],
    [1, '#1a1638'],
  ]);
  g.fill();
  // Houses: stone cubes with lit windows, climbing the hill, tiled across the width.
  const houses = [];
  for (let i = 0; i < 70; i++) {
    const x = rand() * W;
    const w = 50 + rand() * 70;
    const h = 50 + rand() * 90;
    houses.push([x, 330 - (hill(x / W) - 0.5) * 120 + 40 + rand() * 150, w, h, rand()]);
  }
  houses.sort((a, b) => a[1] - b[1]);
  for (const [x, base, w, h, t] of houses) {
    wrapX(W, (dx) => {
      rr(g, x + dx, base - h, w, h + 40, 3);
      g.fillStyle = lin(g, x + dx, base - h, x + dx + w, base, [
        [0, `rgb(${150 + t * 40},${130 + t * 30},${150})`],
        [1, `rgb(${90 + t * 30},${80},${120})`],
      ]);
      g.fill();
      g.strokeStyle = PAL.ink;
      g.lineWidth = 3;
      g.stroke();
      for (let wy = base - h + 14; wy < base - 10; wy += 30) {
        for (let wx = x + 10; wx < x + w - 14; wx += 24) {
          if ((wx * 7 + wy * 3) % 5 < 2) continue;
          rr(g, wx + dx, wy, 10, 14, 4);
          g.fillStyle = (wx + wy) % 3 < 1 ? '#3a3060' : '#ffcf70';
          g.fill();
        }
      }
    });
  }
  // The old city wall with crenellations and towers, and a golden dome at the middle.
  const wallTop = 400;
  g.fillStyle = lin(g, 0, wallTop, 0, H, [
    [0, '#c9a878'],
    [1, '#7a6048'],
  ]);
  g.fillRect(0, wallTop, W, H - wallTop);
  g.fillStyle = '#c9a878';
  for (let x = 0; x < W; x += 32) g.fillRect(x, wallTop - 16, 18, 18);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 4;
  g.beginPath();
  for (let x = 0; x < W; x += 32) {
    g.moveTo(x, wallTop);
    g.lineTo(x, wallTop - 16);
    g.lineTo(x + 18, wallTop - 16);
    g.lineTo(x + 18, wallTop);
    g.lineTo(x + 32, wallTop);
  }
  g.stroke();
  g.strokeStyle = 'rgba(60,40,30,0.35)';
  g.lineWidth = 2;
  for (let y = wallTop + 24; y < H; y += 24) {
    g.beginPath();
    g.moveTo(0, y);
    g.lineTo(W, y);
    g.stroke();
  }
  const cx = W / 2;
  rr(g, cx - 110, 270, 220, 140, 4);
  g.fillStyle = lin(g, cx - 110, 0, cx + 110, 0, [
    [0, '#5a8ac8'],
    [1, '#2a4a88'],
  ]);
  g.fill();
  g.strokeStyle = PAL.ink;
  g.lineWidth = 4;
  g.stroke();
  dome(
    g,
    cx,
    270,
    84,
    rad(g, cx - 30, 220, 10, 110, [
      [0, '#fff3b0'],
      [0.5, PAL.gold],
      [1, PAL.goldDark],
    ]),
  );
  for (const [tx, th] of [
    [300, 200],
    [820, 160],
    [1500, 220],
    [1800, 170],
  ]) {
    rr(g, tx - 30, wallTop - th, 60, th, 3);
    g.fillStyle = lin(g, tx - 30, 0, tx + 30, 0, [
      [0, '#d9b888'],
      [1, '#8a6a4a'],
    ]);
    g.fill();
    g.stroke();
    for (let k = 0; k < 3; k++) g.fillRect(tx - 30 + k * 24, wallTop - th - 14, 14, 14);
    rr(g, tx - 7, wallTop - th + 30, 14, 30, 7);
    g.fillStyle = '#ffcf70';
    g.fill();
    g.fillStyle = '#d9b888';
  }
  for (let i = 0; i < 16; i++) {
    const x = (i + rand() * 0.6) * (W / 16);
    const h = 110 + rand() * 70;
    wrapX(W, (dx) => cypress(g, x + dx, wallTop + 6, h, '#1f3a2a', 3));
  }
  return c;
}

export async function generate({ out }) {
  await writeJpeg(drawBgNight(), out, 'bg-night.jpg', 86);
  await writeWebp(drawBgCity(), out, 'bg-city.webp', 86);
}
