// The picture behind the pool yard, side-on in daylight: sky and clouds, the neighbours' roofs
// and palms, the garden wall of cream stucco with its stone cap and bougainvillea, the glass
// pool house, and the planting along the back of the deck. Light thrown up by the pool plays
// over the wall's foot. Its bottom edge is the deck's far edge.
import { createCanvas } from '@napi-rs/canvas';
import { fbm } from '../../lib/paint-noise.mjs';
import { mulberry32, noiseTile, patternPath, softShadow, finish } from './common.mjs';

export const YARDREAL_W = 2400;
export const YARDREAL_H = 800;

/** Heights on the picture, as fractions of it: what the game's view shows starts at `shown`
 * (the rest is above the screen's top); the wall's cap and foot; the bottom is the far edge. */
export const YARDREAL = { shown: 0.32, wallTop: 0.6, wallFoot: 0.93, farEdge: 1 };

const W = YARDREAL_W;
const H = YARDREAL_H;
const Y = (f) => f * H;

function sky(g, rand) {
  const s = g.createLinearGradient(0, 0, 0, Y(YARDREAL.wallTop));
  s.addColorStop(0, '#4f93d6');
  s.addColorStop(0.6, '#8dc0ea');
  s.addColorStop(1, '#d7ebf7');
  g.fillStyle = s;
  g.fillRect(0, 0, W, Y(YARDREAL.wallTop) + 4);
  // soft summer clouds
  g.save();
  g.filter = 'blur(6px)';
  for (let i = 0; i < 14; i++) {
    const cx = rand() * W;
    const cy = Y(0.12 + rand() * 0.28);
    const n = 5 + Math.floor(rand() * 5);
    for (let j = 0; j < n; j++) {
      const r = 24 + rand() * 46;
      const gr = g.createRadialGradient(cx + j * 30, cy - r * 0.3, r * 0.2, cx + j * 30, cy, r);
      gr.addColorStop(0, 'rgba(255,255,255,0.85)');
      gr.addColorStop(1, 'rgba(255,255,255,0)');
      g.fillStyle = gr;
      g.beginPath();
      g.arc(cx + j * 30 + (rand() - 0.5) * 20, cy + (rand() - 0.5) * 14, r, 0, Math.PI * 2);
      g.fill();
    }
  }
  g.restore();
}

// Distant roofs and tree crowns showing over the wall.
function distance(g, rand, tiles) {
  const base = Y(YARDREAL.wallTop) + 6;
  for (let x = -100; x < W;) {
    const w = 220 + rand() * 260;
    const h = 60 + rand() * 70;
    if (rand() < 0.7) {
      // a hip roof seen from the side, a strip of wall under it
      g.fillStyle = ['#e9e0cf', '#efe4d2', '#dcd2c0'][Math.floor(rand() * 3)];
      g.fillRect(x + 10, base - h * 0.55, w - 20, h * 0.6);
      patternPath(g, tiles.roof, (c) => {
        c.moveTo(x, base - h * 0.5);
        c.lineTo(x + w * 0.3, base - h);
        c.lineTo(x + w * 0.7, base - h);
        c.lineTo(x + w, base - h * 0.5);
        c.closePath();
      });
      g.fillStyle = 'rgba(255,240,220,0.18)';
      g.fillRect(x, base - h, w, h);
    }
    x += w + rand() * 60;
  }
  // crowns of trees between them
  for (let i = 0; i < 26; i++)
    crown(g, rand() * W, base - 30 - rand() * 60, 40 + rand() * 40, rand);
  // haze: far things paler
  g.fillStyle = 'rgba(215,235,247,0.28)';
  g.fillRect(0, 0, W, base);
}

function palm(g, x, base, h, lean, rand) {
  const top = [x + lean, base - h];
  // the trunk, ringed, thinner at the top
  g.lineCap = 'round';
  for (let i = 0; i < 40; i++) {
    const t0 = i / 40;
    const t1 = (i + 1) / 40;
    const bend = (t) => [x + lean * t * t, base - h * t];
    const [ax, ay] = bend(t0);
    const [bx, by] = bend(t1);
    g.strokeStyle = i % 2 ? '#8a7358' : '#a18a6c';
    g.lineWidth = 16 - 8 * t0;
    g.beginPath();
    g.moveTo(ax, ay);
    g.lineTo(bx, by);
    g.stroke();
  }
  g.strokeStyle = 'rgba(0,0,0,0.18)';
  g.lineWidth = 4;
  g.beginPath();
  g.moveTo(x + 5, base);
  g.quadraticCurveTo(x + lean * 0.5 + 5, base - h * 0.5, top[0] + 3, top[1]);
  g.stroke();
  // the fronds: arching leaves with leaflets
  const n = 11;
  for (let i = 0; i < n; i++) {
    const a = -Math.PI + (i / (n - 1)) * Math.PI + (rand() - 0.5) * 0.3;
    const len = 110 + rand() * 70;
    const droop = 0.5 + rand() * 0.5;
    const ex = top[0] + Math.cos(a) * len;
    const ey = top[1] + Math.sin(a) * len * 0.45 + len * droop * 0.55;
    const mx = top[0] + Math.cos(a) * len * 0.55;
    const my = top[1] + Math.sin(a) * len * 0.5 - 20;
    g.strokeStyle = '#4a6a26';
    g.lineWidth = 4;
    g.beginPath();
    g.moveTo(top[0], top[1]);
    g.quadraticCurveTo(mx, my, ex, ey);
    g.stroke();
    for (let k = 0.12; k < 1; k += 0.04) {
      const px = (1 - k) * (1 - k) * top[0] + 2 * (1 - k) * k * mx + k * k * ex;
      const py = (1 - k) * (1 - k) * top[1] + 2 * (1 - k) * k * my + k * k * ey;
      const l = 46 * (1 - k * 0.6);
      g.strokeStyle = rand() < 0.5 ? '#5b8a30' : '#3f6a22';
      g.lineWidth = 3.2;
      g.beginPath();
      g.moveTo(px, py);
      g.lineTo(px + Math.cos(a + 1.9) * l * 0.5, py + l * 0.8);
      g.moveTo(px, py);
      g.lineTo(px + Math.cos(a - 1.9) * l * 0.5, py + l * 0.75);
      g.stroke();
    }
  }
  g.fillStyle = '#6b5a3a';
  g.beginPath();
  g.arc(top[0], top[1] + 4, 9, 0, Math.PI * 2);
  g.fill();
}

function wall(g, tiles) {
  const top = Y(YARDREAL.wallTop);
  const foot = Y(YARDREAL.wallFoot);
  patternPath(g, tiles.stucco, (c) => c.rect(0, top, W, foot - top));
  // the light falls from the left: a soft gradient across, darker low down
  const sh = g.createLinearGradient(0, top, 0, foot);
  sh.addColorStop(0, 'rgba(0,0,0,0.12)');
  sh.addColorStop(0.2, 'rgba(0,0,0,0)');
  sh.addColorStop(1, 'rgba(60,40,20,0.16)');
  g.fillStyle = sh;
  g.fillRect(0, top, W, foot - top);
  // the stone cap with its shadow
  g.fillStyle = '#d8c8a8';
  g.fillRect(0, top - 12, W, 14);
  g.fillStyle = '#f1e7d2';
  g.fillRect(0, top - 12, W, 4);
  g.fillStyle = 'rgba(60,40,20,0.25)';
  g.fillRect(0, top + 2, W, 6);
  // pilasters every so often
  for (let x = 120; x < W; x += 420) {
    g.fillStyle = 'rgba(255,250,240,0.5)';
    g.fillRect(x, top, 36, foot - top);
    g.fillStyle = 'rgba(90,60,30,0.18)';
    g.fillRect(x + 36, top, 6, foot - top);
    g.fillStyle = '#d8c8a8';
    g.fillRect(x - 6, top - 20, 48, 10);
  }
}

function bougainvillea(g, x, w, rand) {
  const top = Y(YARDREAL.wallTop) - 10;
  for (let i = 0; i < w / 3; i++) {
    const px = x + rand() * w;
    const hang = Math.pow(rand(), 2) * 110 * (1 - Math.abs(px - x - w / 2) / (w / 2)) + rand() * 18;
    const py = top - 20 + rand() * 30 + hang;
    g.fillStyle =
      rand() < 0.3
        ? '#3f6a2a'
        : ['#d81b7a', '#e83d95', '#b5156a', '#f06aa8'][Math.floor(rand() * 4)];
    g.beginPath();
    g.arc(px, py, 3 + rand() * 5, 0, Math.PI * 2);
    g.fill();
  }
}

// The pool house: a white box with a flat roof and a glass front reflecting the sky.
function poolHouse(g, x, w, rand) {
  const foot = Y(YARDREAL.wallFoot);
  const top = Y(0.5);
  softShadow(g, (c) => c.rect(x, top, w, foot - top), 14, 8, 8, 0.3);
  g.fillStyle = '#f4efe6';
  g.fillRect(x, top, w, foot - top);
  g.fillStyle = '#d9d0c0';
  g.fillRect(x - 10, top - 14, w + 20, 16);
  const gx = x + 26;
  const gw = w - 52;
  const gt = top + 26;
  const refl = g.createLinearGradient(gx, gt, gx + gw * 0.6, foot);
  refl.addColorStop(0, '#a8d4f0');
  refl.addColorStop(0.45, '#5f8fb4');
  refl.addColorStop(0.5, '#d7ecf8');
  refl.addColorStop(0.56, '#5a86a8');
  refl.addColorStop(1, '#2f4d66');
  g.fillStyle = refl;
  g.fillRect(gx, gt, gw, foot - gt);
  // the palm behind us, mirrored dark in the glass
  g.fillStyle = 'rgba(30,50,30,0.35)';
  for (let i = 0; i < 30; i++) {
    g.beginPath();
    g.arc(
      gx + gw * 0.7 + (rand() - 0.5) * 80,
      gt + 20 + rand() * 40,
      10 + rand() * 12,
      0,
      Math.PI * 2,
    );
    g.fill();
  }
  g.strokeStyle = '#2b2f33';
  g.lineWidth = 5;
  for (let k = 0; k <= 3; k++) {
    g.beginPath();
    g.moveTo(gx + (gw * k) / 3, gt);
    g.lineTo(gx + (gw * k) / 3, foot);
    g.stroke();
  }
  g.strokeRect(gx, gt, gw, foot - gt);
  // white curtains drawn to the sides inside
  g.fillStyle = 'rgba(255,255,255,0.75)';
  g.fillRect(gx + 4, gt + 4, 20, foot - gt - 8);
  g.fillRect(gx + gw - 24, gt + 4, 20, foot - gt - 8);
}

// Light thrown up from the pool dancing over the wall's foot: a net of bright ridges where two
// wavy fields cross, fading upward.
function caustics(g) {
  const foot = Math.round(Y(YARDREAL.wallFoot));
  const band = 170;
  const y0 = foot - band;
  const img = g.getImageData(0, y0, W, band);
  const d = img.data;
  const n1 = fbm(41, 5, 3, 0.5, 12);
  const n2 = fbm(42, 4, 3, 0.5, 11);
  for (let y = 0; y < band; y++) {
    const fall = Math.pow(y / band, 1.6);
    for (let x = 0; x < W; x++) {
      const a = n1(x / W, y / band);
      const b = n2(x / W, y / band);
      const ridge = Math.max(0, 1 - Math.abs(a - b) * 14);
      const k = ridge * ridge * ridge * fall * 70;
      const i = (y * W + x) * 4;
      d[i] = Math.min(255, d[i] + k);
      d[i + 1] = Math.min(255, d[i + 1] + k);
      d[i + 2] = Math.min(255, d[i + 2] + k * 0.8);
    }
  }
  g.putImageData(img, 0, y0);
}

// A tree crown seen side-on: many leafy clumps, lit from the upper left.
function crown(g, cx, cy, r, rand) {
  for (let i = 0; i < 16; i++) {
    const a = rand() * Math.PI * 2;
    const d = rand() * r * 0.6;
    const x = cx + Math.cos(a) * d;
    const y = cy + Math.sin(a) * d * 0.7;
    const cr = r * (0.25 + rand() * 0.25);
    const gr = g.createRadialGradient(x - cr * 0.4, y - cr * 0.5, 2, x, y, cr);
    gr.addColorStop(0, '#9cbf72');
    gr.addColorStop(0.55, '#5a8240');
    gr.addColorStop(1, '#2e4a22');
    g.fillStyle = gr;
    g.beginPath();
    g.arc(x, y, cr, 0, Math.PI * 2);
    g.fill();
  }
  for (let i = 0; i < r * 3; i++) {
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand()) * r * 0.8;
    g.fillStyle = rand() < 0.5 ? 'rgba(20,40,10,0.4)' : 'rgba(210,235,160,0.35)';
    g.fillRect(cx + Math.cos(a) * d, cy + Math.sin(a) * d * 0.7, 2, 2);
  }
}

function planting(g, rand) {
  const foot = Y(YARDREAL.wallFoot);
  // a low stone planter along the deck's far edge
  g.fillStyle = '#cbb893';
  g.fillRect(0, foot, W, H - foot);
  for (let x = 0; x < W; x += 90) {
    g.fillStyle = 'rgba(90,70,40,0.35)';
    g.fillRect(x, foot, 2, H - foot);
  }
  // shrubs: dark masses, lighter leaves on top, flowers
  for (let i = 0; i < 170; i++) {
    const x = rand() * W;
    const r = 18 + rand() * 34;
    const y = foot - r * 0.3 + rand() * 10;
    const gr = g.createRadialGradient(x - r * 0.3, y - r * 0.5, 3, x, y, r);
    gr.addColorStop(0, '#7faa4e');
    gr.addColorStop(0.5, '#4b7a30');
    gr.addColorStop(1, '#284a1c');
    g.fillStyle = gr;
    g.beginPath();
    g.arc(x, y, r, Math.PI, 0);
    g.lineTo(x + r, foot + 6);
    g.lineTo(x - r, foot + 6);
    g.fill();
  }
  for (let i = 0; i < 9000; i++) {
    const x = rand() * W;
    const y = foot - 60 + rand() * 66;
    g.fillStyle = rand() < 0.5 ? 'rgba(20,45,15,0.35)' : 'rgba(190,225,140,0.3)';
    g.fillRect(x, y, 2, 2);
  }
  // birds of paradise and white lilies
  for (let i = 0; i < 40; i++) {
    const x = rand() * W;
    const y = foot - 30 - rand() * 40;
    g.fillStyle = rand() < 0.5 ? '#ff8a1f' : '#ffffff';
    g.beginPath();
    g.moveTo(x, y);
    g.lineTo(x + 14, y - 6);
    g.lineTo(x + 4, y + 4);
    g.fill();
  }
  // the far edge's coping: a pale line in the sun with its shadow under
  g.fillStyle = '#efe4cf';
  g.fillRect(0, H - 10, W, 6);
  g.fillStyle = 'rgba(60,40,20,0.35)';
  g.fillRect(0, H - 4, W, 4);
}

export function paintYardBack() {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const rand = mulberry32(2150);
  const tiles = {
    stucco: noiseTile(256, 31, (n, m, r) => {
      const k = (n - 0.5) * 18 + (m - 0.5) * 14 + (r() - 0.5) * 8;
      return [238 + k, 226 + k, 204 + k];
    }),
    roof: noiseTile(128, 32, (n, m, r) => {
      const k = (n - 0.5) * 30 + (r() - 0.5) * 10;
      const row = Math.floor(m * 40) % 2 ? -14 : 6;
      return [186 + k + row, 92 + k * 0.6 + row, 56 + row];
    }),
  };
  sky(g, rand);
  distance(g, rand, tiles);
  for (const [x, h, lean] of [
    [260, 520, 30],
    [340, 460, -40],
    [1180, 560, 20],
    [1900, 500, -30],
    [2010, 430, 40],
  ]) {
    palm(g, x, Y(YARDREAL.wallTop), h, lean, rand);
  }
  wall(g, tiles);
  bougainvillea(g, 520, 380, rand);
  bougainvillea(g, 1500, 300, rand);
  poolHouse(g, 760, 420, rand);
  caustics(g);
  planting(g, rand);
  finish(g, W, H, 91, { grain: 6, vignette: 0.12 });
  return c;
}
