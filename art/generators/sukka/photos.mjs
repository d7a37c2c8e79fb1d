// The two framed photographs on the sukkah's walls, 1024 x 768: the Western Wall close up (its
// great pale stones with their drafted margins, plants in the joints, a strip of sky above), and
// the old city's walls in the sun (crenellated ramparts, a gate tower, cypresses, a deep sky).
// Painted with a photograph's soft light and fine grain.
import { createCanvas } from '@napi-rs/canvas';
import { mulberry32, seedOf } from '../../lib/rng.mjs';

const W = 1024;
const H = 768;

function grain(g, rand, amount) {
  const img = g.getImageData(0, 0, W, H);
  const d = img.data;
  for (let i = 0; i < d.length; i += 4) {
    const n = (rand() - 0.5) * amount;
    for (let k = 0; k < 3; k++) d[i + k] = Math.max(0, Math.min(255, d[i + k] + n));
  }
  g.putImageData(img, 0, 0);
}

function skyGradient(g, y1, top, bottom) {
  const gr = g.createLinearGradient(0, 0, 0, y1);
  gr.addColorStop(0, top);
  gr.addColorStop(1, bottom);
  g.fillStyle = gr;
  g.fillRect(0, 0, W, y1);
}

/** A limestone block with a drafted margin and a rough boss, lit from the upper left. */
function stone(g, x, y, w, h, rand, base) {
  const tint = (rand() - 0.5) * 26;
  const col = (k) =>
    `rgb(${base.map((v) => Math.round(Math.max(0, Math.min(255, v + tint + k)))).join(',')})`;
  g.fillStyle = col(-40);
  g.fillRect(x, y, w, h);
  g.fillStyle = col(-8);
  g.fillRect(x + 3, y + 3, w - 6, h - 6);
  const m = Math.min(w, h) * 0.12;
  const gr = g.createLinearGradient(x, y, x + w, y + h);
  gr.addColorStop(0, col(18));
  gr.addColorStop(1, col(-22));
  g.fillStyle = gr;
  g.fillRect(x + m, y + m, w - 2 * m, h - 2 * m);
  // Weathering: pits and streaks.
  for (let i = 0; i < (w * h) / 900; i++) {
    g.fillStyle = `rgba(70,58,40,${0.1 + rand() * 0.2})`;
    g.beginPath();
    g.arc(x + m + rand() * (w - 2 * m), y + m + rand() * (h - 2 * m), 1 + rand() * 3, 0, 6.283);
    g.fill();
  }
}

function bush(g, x, y, r, rand) {
  for (let i = 0; i < 30; i++) {
    const a = rand() * 6.283;
    const d = rand() * r;
    g.fillStyle = ['#4f7a32', '#6b9440', '#3c5f28', '#86a852'][i % 4];
    g.beginPath();
    g.ellipse(
      x + Math.cos(a) * d,
      y + Math.sin(a) * d * 0.7,
      5 + rand() * 7,
      3 + rand() * 4,
      a,
      0,
      6.283,
    );
    g.fill();
  }
}

export function kosel() {
  const rand = mulberry32(seedOf('sukka-kosel'));
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  skyGradient(g, 120, '#6e9fd8', '#cfe0f0');
  // Courses of great stones, larger low down, smaller and more worn above.
  let y = 90;
  const base = [214, 198, 166];
  while (y < H) {
    const h = 70 + (y / H) * 60 + rand() * 10;
    let x = -rand() * 200;
    while (x < W) {
      const w = h * (1.6 + rand() * 2.2);
      stone(g, x, y, w, h, rand, base);
      x += w;
    }
    y += h;
  }
  // Plants growing out of the joints, and a few notes tucked into the cracks.
  for (let i = 0; i < 14; i++) bush(g, rand() * W, 120 + rand() * 380, 18 + rand() * 30, rand);
  for (let i = 0; i < 40; i++) {
    g.fillStyle = rand() < 0.8 ? '#f4f1e8' : '#e8e2d0';
    g.fillRect(rand() * W, 450 + rand() * 300, 6 + rand() * 6, 3 + rand() * 3);
  }
  // Sun from the upper left, shade toward the bottom right.
  const gr = g.createLinearGradient(0, 0, W, H);
  gr.addColorStop(0, 'rgba(255,236,190,0.18)');
  gr.addColorStop(1, 'rgba(40,30,30,0.25)');
  g.fillStyle = gr;
  g.fillRect(0, 0, W, H);
  grain(g, rand, 18);
  return c;
}

export function yerush() {
  const rand = mulberry32(seedOf('sukka-yerush'));
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  skyGradient(g, 520, '#3f78c8', '#bcd6ee');
  const top = 300;
  const wallCol = [222, 196, 150];
  // The rampart: stone courses, a walk of merlons along the top.
  const wall = (x0, x1, y0) => {
    for (let y = y0; y < H; y += 30) {
      let x = x0 - rand() * 60;
      while (x < x1) {
        const w = 40 + rand() * 50;
        stone(g, x, y, w, 30, rand, wallCol);
        x += w;
      }
    }
    for (let x = x0; x < x1; x += 54) stone(g, x, y0 - 34, 32, 34, rand, wallCol);
  };
  wall(0, W, top + 60);
  // The gate tower, taller, with an arched gate and slit windows.
  const tx = 420;
  const tw = 250;
  g.save();
  g.beginPath();
  g.rect(tx, top - 80, tw, H);
  g.clip();
  wall(tx, tx + tw, top - 40);
  g.restore();
  g.fillStyle = '#3a2c22';
  g.beginPath();
  g.moveTo(tx + 80, H);
  g.lineTo(tx + 80, 560);
  g.arc(tx + tw / 2, 560, tw / 2 - 80, Math.PI, 0);
  g.lineTo(tx + tw - 80, H);
  g.closePath();
  g.fill();
  g.fillStyle = '#4a3a2c';
  for (const x of [tx + 40, tx + tw - 52]) g.fillRect(x, top + 40, 12, 44);
  // The tower's left side in shade.
  g.fillStyle = 'rgba(60,40,40,0.22)';
  g.fillRect(tx, top - 80, 26, H);
  // Cypresses and an olive tree before the wall, and the grass of the slope.
  for (const x of [120, 180, 860, 930]) {
    const h = 260 + rand() * 80;
    g.fillStyle = '#2e4a26';
    g.beginPath();
    g.ellipse(x, H - h / 2, 26, h / 2, 0, 0, 6.283);
    g.fill();
    g.fillStyle = 'rgba(140,170,80,0.35)';
    g.beginPath();
    g.ellipse(x + 8, H - h / 2, 10, h / 2 - 10, 0, 0, 6.283);
    g.fill();
  }
  for (let i = 0; i < 6; i++) bush(g, 280 + i * 20, 650 + rand() * 30, 50, rand);
  g.fillStyle = '#8a8a4a';
  g.fillRect(0, H - 40, W, 40);
  for (let i = 0; i < 24; i++) bush(g, rand() * W, H - 30 + rand() * 20, 26, rand);
  grain(g, rand, 14);
  return c;
}
