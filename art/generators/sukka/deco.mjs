// The hanging decorations' sheet (2048 x 1536): five flower balls (white, pink, gold, red,
// blue), two fruit clusters and a glowing lantern, each inside its region and hanging from the
// region's top (where the cord meets the covering); transparent elsewhere.
import { canvas, ellipse, rad } from '../../lib/paint.mjs';
import { mulberry32, seedOf } from '../../lib/rng.mjs';
import { darken, lighten } from '../chars/paint.mjs';
import { DECO_META, DECO_SHEET } from './meta.mjs';

const BALLS = {
  'ball-w': ['#fbf7ee', '#e8dcc4'],
  'ball-p': ['#f6a6c4', '#e06b98'],
  'ball-g': ['#f4cf62', '#d49b22'],
  'ball-r': ['#e2453f', '#a8232a'],
  'ball-b': ['#7fa8ec', '#3c64c0'],
};

function cord(g, x, y0, y1) {
  g.strokeStyle = '#7a6242';
  g.lineWidth = 5;
  g.beginPath();
  g.moveTo(x, y0);
  g.lineTo(x, y1);
  g.stroke();
}

/** A ball of small roses: petals in rings over a round core, lit from the upper left. */
function flowerBall(g, [x, y, w, h], [light, deep], rand) {
  const r = Math.min(w, h - 60) / 2 - 8;
  const cx = x + w / 2;
  const cy = y + h - r - 8;
  cord(g, cx, y + 2, cy - r + 10);
  ellipse(g, cx, cy, r, r);
  g.fillStyle = darken(deep, 0.25);
  g.fill();
  const n = Math.round((r * r) / 260);
  for (let i = 0; i < n; i++) {
    // Points spread over the disc, denser toward the rim as on a sphere.
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand()) * (r - 18);
    const px = cx + Math.cos(a) * d;
    const py = cy + Math.sin(a) * d;
    const fr = 17 + rand() * 8;
    const lit = 0.5 - ((px - cx) / r + (py - cy) / r) * 0.35;
    const base = lit > 0.5 ? lighten(light, (lit - 0.5) * 0.6) : darken(light, (0.5 - lit) * 0.5);
    for (let k = 0; k < 5; k++) {
      const pa = a + (k / 5) * Math.PI * 2;
      ellipse(
        g,
        px + Math.cos(pa) * fr * 0.45,
        py + Math.sin(pa) * fr * 0.45,
        fr * 0.55,
        fr * 0.45,
        pa,
      );
      g.fillStyle = k % 2 ? base : darken(base, 0.12);
      g.fill();
    }
    ellipse(g, px, py, fr * 0.3, fr * 0.3);
    g.fillStyle = darken(deep, 0.2);
    g.fill();
  }
  // A few leaves at the rim.
  for (let i = 0; i < 9; i++) {
    const a = (i / 9) * Math.PI * 2 + rand() * 0.3;
    ellipse(g, cx + Math.cos(a) * r * 0.97, cy + Math.sin(a) * r * 0.97, 16, 7, a);
    g.fillStyle = '#4c8a3a';
    g.fill();
  }
  // Soft light and shade over the whole ball.
  g.fillStyle = rad(g, cx - r * 0.35, cy - r * 0.4, r * 0.1, r * 1.3, [
    [0, 'rgba(255,250,235,0.28)'],
    [0.6, 'rgba(255,250,235,0)'],
    [1, 'rgba(40,20,10,0.3)'],
  ]);
  ellipse(g, cx, cy, r, r);
  g.fill();
}

/** Grapes and pomegranates on a cord, with leaves. */
function fruitCluster(g, [x, y, w, h], rand, kind) {
  const cx = x + w / 2;
  cord(g, cx, y + 2, y + 120);
  const leaf = (lx, ly, a) => {
    ellipse(g, lx, ly, 46, 20, a);
    g.fillStyle = '#4f8c34';
    g.fill();
    g.strokeStyle = '#2f5a20';
    g.lineWidth = 3;
    g.stroke();
  };
  leaf(cx - 40, y + 130, -0.5);
  leaf(cx + 40, y + 130, 0.5);
  const items = [];
  let yy = y + 150;
  while (yy < y + h - 60) {
    const span = (w / 2 - 30) * (1 - (yy - y) / h) + 20;
    for (let k = 0; k < 3; k++) items.push([cx + (rand() * 2 - 1) * span, yy + rand() * 20]);
    yy += 42;
  }
  for (const [px, py] of items) {
    const pom = kind === 'fruit2' && rand() < 0.35;
    const r = pom ? 40 : 24;
    if (py + r > y + h - 4 || px - r < x + 2 || px + r > x + w - 2) continue;
    const base = pom ? '#c0282e' : kind === 'fruit1' ? '#6b2a6e' : '#93b83a';
    ellipse(g, px, py, r, r);
    g.fillStyle = rad(g, px - r * 0.35, py - r * 0.4, r * 0.1, r, [
      [0, lighten(base, 0.45)],
      [0.5, base],
      [1, darken(base, 0.4)],
    ]);
    g.fill();
    if (pom) {
      g.fillStyle = darken(base, 0.3);
      g.fillRect(px - 8, py - r - 8, 16, 12);
    }
  }
}

/** A brass lantern with warm glass, glowing. */
function lantern(g, [x, y, w, h]) {
  const cx = x + w / 2;
  cord(g, cx, y + 2, y + 190);
  const top = y + 200;
  const bw = w * 0.7;
  const bh = h - 300;
  g.fillStyle = rad(g, cx, top + bh / 2, 10, w / 2, [
    [0, 'rgba(255,210,120,0.55)'],
    [1, 'rgba(255,180,80,0)'],
  ]);
  g.fillRect(x, top - 40, w, bh + 120);
  // Cap and ring.
  g.fillStyle = '#b48a32';
  g.beginPath();
  g.moveTo(cx - bw / 2 - 10, top + 40);
  g.lineTo(cx, top - 20);
  g.lineTo(cx + bw / 2 + 10, top + 40);
  g.closePath();
  g.fill();
  ellipse(g, cx, top - 26, 18, 18);
  g.lineWidth = 8;
  g.strokeStyle = '#8a6622';
  g.stroke();
  // Glass, glowing from within, in a brass frame.
  g.fillStyle = rad(g, cx, top + 40 + bh * 0.45, 10, bw * 0.7, [
    [0, '#fff4cc'],
    [0.5, '#ffcf6a'],
    [1, '#e08a2a'],
  ]);
  g.fillRect(cx - bw / 2, top + 40, bw, bh);
  g.strokeStyle = '#8a6622';
  g.lineWidth = 12;
  g.strokeRect(cx - bw / 2, top + 40, bw, bh);
  g.lineWidth = 6;
  for (const fx of [-0.17, 0.17]) {
    g.beginPath();
    g.moveTo(cx + fx * bw, top + 40);
    g.lineTo(cx + fx * bw, top + 40 + bh);
    g.stroke();
  }
  // Base and finial.
  g.fillStyle = '#b48a32';
  g.fillRect(cx - bw / 2 - 12, top + 40 + bh, bw + 24, 26);
  g.beginPath();
  g.moveTo(cx - 30, top + 66 + bh);
  g.lineTo(cx, y + h - 8);
  g.lineTo(cx + 30, top + 66 + bh);
  g.closePath();
  g.fill();
}

export function drawDeco() {
  const { c, g } = canvas(DECO_SHEET.w, DECO_SHEET.h);
  const rand = mulberry32(seedOf('sukka-deco'));
  for (const [name, box] of Object.entries(DECO_META)) {
    g.save();
    g.beginPath();
    g.rect(...box);
    g.clip();
    if (BALLS[name]) flowerBall(g, box, BALLS[name], rand);
    else if (name === 'lantern') lantern(g, box);
    else fruitCluster(g, box, rand, name);
    g.restore();
  }
  return c;
}
