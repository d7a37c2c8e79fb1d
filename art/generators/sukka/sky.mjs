// The city around the roof as one 360-degree panorama in late-afternoon light, cut into the
// west and east halves (180 degrees each): columns run evenly in azimuth, rows evenly in
// elevation over 81 degrees with the horizon 69 % down. Low brick and stucco apartment houses
// with water tanks, bulkheads and chimneys, street trees between them, rows fading into the haze,
// and a distant skyline on the west side under the low sun. The west half is warm and backlit;
// the east half cooler, its faces lit gold by the sun behind the viewer. Painted as one strip
// that wraps round, so the halves join at both edges.
import { createCanvas } from '@napi-rs/canvas';
import { mulberry32, seedOf } from '../../lib/rng.mjs';

export const PANO_W = 8192;
export const PANO_H = 1024;
const HORIZON = 0.69 * PANO_H;
const PX_DEG_X = PANO_W / 360;
const PX_DEG_Y = PANO_H / 81;
// Azimuths in degrees, 0 at the west half's left edge, increasing to the right.
const SUN_AZ = 70;
const SUN_EL = 9;
const EYE = 14.5; // metres over the street

const yOf = (el) => HORIZON - el * PX_DEG_Y;
const xOf = (az) => (((az % 360) + 360) % 360) * PX_DEG_X;
/** How much a direction faces away from the sun: 0 toward it, 1 with the sun behind. */
const away = (az) => (1 - Math.cos(((az - SUN_AZ) * Math.PI) / 180)) / 2;

function hex(c) {
  const n = parseInt(c.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}
const mixRgb = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const css = (c, a = 1) => `rgba(${c.map((v) => Math.round(v)).join(',')},${a})`;

// The sky's colours: high, middle and at the horizon, toward the sun and away from it.
const SKY = {
  top: hex('#5f8fd0'),
  mid: hex('#a9c4e4'),
  sunHorizon: hex('#f6c889'),
  farHorizon: hex('#dccfcb'),
  sun: hex('#fff2cf'),
};

function horizonColour(az) {
  return mixRgb(SKY.sunHorizon, SKY.farHorizon, Math.pow(away(az), 0.7));
}

function paintSky(g) {
  const img = g.createImageData(PANO_W, PANO_H);
  const d = img.data;
  const sunX = xOf(SUN_AZ);
  const sunY = yOf(SUN_EL);
  for (let x = 0; x < PANO_W; x++) {
    const az = x / PX_DEG_X;
    const hz = horizonColour(az);
    let dx = Math.abs(x - sunX);
    dx = Math.min(dx, PANO_W - dx) / PX_DEG_X;
    for (let y = 0; y < PANO_H; y++) {
      const el = (HORIZON - y) / PX_DEG_Y;
      let c;
      if (el > 18) c = mixRgb(SKY.mid, SKY.top, Math.min(1, (el - 18) / 38));
      else if (el > 0) c = mixRgb(hz, SKY.mid, Math.pow(el / 18, 0.8));
      else c = hz;
      // The sun's glow: a wide warm haze and a bright core.
      const dy = (y - sunY) / PX_DEG_Y;
      const r = Math.hypot(dx, dy);
      const glow = 0.65 * Math.exp(-r / 12) + Math.exp(-((r / 2.4) ** 4));
      c = mixRgb(c, SKY.sun, Math.min(1, glow));
      const i = (y * PANO_W + x) * 4;
      d[i] = c[0];
      d[i + 1] = c[1];
      d[i + 2] = c[2];
      d[i + 3] = 255;
    }
  }
  g.putImageData(img, 0, 0);
  // Thin high streaks of cloud, lit from below on the sun's side.
  const rand = mulberry32(seedOf('sukka-clouds'));
  for (let i = 0; i < 26; i++) {
    const az = rand() * 360;
    const el = 12 + rand() * 30;
    const w = (8 + rand() * 22) * PX_DEG_X;
    const h = (0.4 + rand() * 1.2) * PX_DEG_Y;
    const warm = 1 - away(az);
    const col = mixRgb(hex('#f4f1f2'), hex('#ffd6a0'), warm * 0.8);
    for (const off of [0, -PANO_W, PANO_W]) {
      const x = xOf(az) + off;
      const gr = g.createRadialGradient(x, yOf(el), 0, x, yOf(el), w / 2);
      gr.addColorStop(0, css(col, 0.45));
      gr.addColorStop(1, css(col, 0));
      g.save();
      g.translate(x, yOf(el));
      g.scale(1, h / w);
      g.translate(-x, -yOf(el));
      g.fillStyle = gr;
      g.fillRect(x - w / 2, yOf(el) - w / 2, w, w);
      g.restore();
    }
  }
}

// Each thing is drawn at x and again one panorama's width to either side, so it wraps round.
function wrap(g, x, w, fn) {
  for (const off of [0, -PANO_W, PANO_W]) {
    if (x + off + w < 0 || x + off > PANO_W) continue;
    g.save();
    g.translate(off, 0);
    fn();
    g.restore();
  }
}

function skyline(g, rand) {
  // A distant cluster of towers, blue-grey in the haze against the low sun.
  const from = SUN_AZ + 12;
  const to = SUN_AZ + 52;
  const haze = horizonColour(SUN_AZ + 30);
  const base = mixRgb(hex('#6f7390'), haze, 0.45);
  let az = from;
  while (az < to) {
    const w = 0.25 + rand() * 0.7;
    const mid = 1 - Math.abs((az - (from + to) / 2) / ((to - from) / 2));
    const h = 0.4 + rand() * 1.4 + mid * mid * (3 + rand() * 3.5);
    const x = xOf(az);
    const top = yOf(h);
    const col = mixRgb(base, haze, rand() * 0.25);
    g.fillStyle = css(col);
    g.fillRect(x, top, w * PX_DEG_X, HORIZON - top + 4);
    if (h > 2.4 && rand() < 0.4) {
      g.fillRect(x + (w * PX_DEG_X) / 2 - 2, top - 0.6 * PX_DEG_Y, 4, 0.6 * PX_DEG_Y);
    }
    // A warm rim where the sun grazes an edge.
    g.fillStyle = css(hex('#ffd9a0'), 0.35);
    g.fillRect(x, top, 2, HORIZON - top);
    az += w * (0.6 + rand() * 0.5);
  }
}

const BRICK = ['#8a4a36', '#9c5a3e', '#7a3e30', '#a8644a', '#6e3a2e'];
const STUCCO = ['#e8d9bc', '#d9c4a0', '#cfc2ad', '#e3cfa8', '#bfb6a6', '#d8b89a'];

function waterTank(g, cx, roofY, s, col) {
  // A wooden tank on steel legs with a conical roof.
  const w = 3.2 * s;
  const legs = 2.2 * s;
  const h = 3.4 * s;
  g.strokeStyle = css(mixRgb(hex('#2a2622'), col.haze, col.k));
  g.lineWidth = Math.max(1, s * 0.25);
  for (const f of [-0.4, 0, 0.4]) {
    g.beginPath();
    g.moveTo(cx + f * w, roofY);
    g.lineTo(cx + f * w * 0.9, roofY - legs);
    g.stroke();
  }
  g.fillStyle = css(mixRgb(hex('#6a4a32'), col.haze, col.k));
  g.fillRect(cx - w / 2, roofY - legs - h, w, h);
  g.fillStyle = css(mixRgb(hex('#4a3424'), col.haze, col.k), 0.6);
  for (let i = 1; i < 4; i++)
    g.fillRect(cx - w / 2, roofY - legs - (h * i) / 4, w, Math.max(1, s * 0.15));
  g.fillStyle = css(mixRgb(hex('#3a3430'), col.haze, col.k));
  g.beginPath();
  g.moveTo(cx - w / 2 - s * 0.3, roofY - legs - h);
  g.lineTo(cx, roofY - legs - h - 1.6 * s);
  g.lineTo(cx + w / 2 + s * 0.3, roofY - legs - h);
  g.closePath();
  g.fill();
}

function tree(g, cx, topY, r, col, rand) {
  const dark = mixRgb(hex('#2f4a26'), col.haze, col.k);
  const lit = mixRgb(hex('#7e9a3e'), col.haze, col.k);
  for (let i = 0; i < 14; i++) {
    const a = rand() * Math.PI * 2;
    const d = rand() * r * 0.7;
    const x = cx + Math.cos(a) * d * 1.2;
    const y = topY + r + Math.sin(a) * d;
    const rr = r * (0.35 + rand() * 0.3);
    const gr = g.createRadialGradient(x - rr * 0.3, y - rr * 0.4, 0, x, y, rr);
    gr.addColorStop(0, css(mixRgb(dark, lit, 0.4 + col.lit * 0.6)));
    gr.addColorStop(1, css(dark));
    g.fillStyle = gr;
    g.beginPath();
    g.arc(x, y, rr, 0, Math.PI * 2);
    g.fill();
  }
}

/** One apartment house at distance d (m): its face, cornice, windows and roof things. */
function house(g, b, rand) {
  const { az, d, w, top } = b;
  const x0 = xOf(az);
  const wpx = ((w / d) * 180 * PX_DEG_X) / Math.PI;
  const topEl = (Math.atan2(top - EYE, d) * 180) / Math.PI;
  const y0 = yOf(topEl);
  const y1 = PANO_H + 4;
  const k = Math.min(0.85, Math.pow(d / 900, 0.7)); // haze
  const haze = horizonColour(az);
  const lit = away(az);
  const pxm = wpx / w; // pixels per metre across, about the same upward
  const vpx = ((1 / d) * 180 * PX_DEG_Y) / Math.PI; // pixels per metre upward
  wrap(g, x0, wpx, () => {
    const baseCol = hex(b.col);
    // Faces toward the viewer: lit gold with the sun behind, in cool shade against it.
    const shade = mixRgb(baseCol, hex('#2a2a40'), 0.5);
    const sunny = mixRgb(baseCol, hex('#ffd9a0'), 0.25);
    const face = mixRgb(mixRgb(shade, sunny, lit), haze, k);
    g.fillStyle = css(face);
    g.fillRect(x0, y0, wpx, y1 - y0);
    // Cornice or coping along the top.
    const corn = Math.max(1, 0.6 * vpx);
    g.fillStyle = css(
      mixRgb(b.brick ? hex('#d8cfc0') : mixRgb(baseCol, hex('#ffffff'), 0.2), haze, k),
    );
    g.fillRect(x0 - 1, y0, wpx + 2, corn);
    g.fillStyle = css(mixRgb(hex('#2a2420'), haze, k), 0.35);
    g.fillRect(x0, y0 + corn, wpx, Math.max(1, corn * 0.5));
    // The sun's edge on one side.
    if (lit < 0.5) {
      g.fillStyle = css(hex('#ffdca8'), (0.5 - lit) * (1 - k) * 0.8);
      g.fillRect(x0, y0, Math.max(1, wpx * 0.02), y1 - y0);
    }
    // Windows: rows of floors, columns of bays.
    if (vpx > 0.45) {
      const floor = 3.1 * vpx;
      const bay = Math.max(3, 2.6 * pxm);
      const ww = bay * 0.5;
      const wh = floor * 0.55;
      const glass = mixRgb(hex('#26303c'), haze, k * 0.8);
      const glint = mixRgb(hex('#ffe2a8'), haze, k * 0.5);
      for (let fy = y0 + floor * 0.7; fy < y1; fy += floor) {
        for (let fx = x0 + bay * 0.5; fx + ww < x0 + wpx - bay * 0.25; fx += bay) {
          const shine = lit > 0.6 && rand() < 0.25 * lit;
          g.fillStyle = css(shine ? glint : glass);
          g.fillRect(fx, fy, ww, wh);
          if (vpx > 2) {
            g.fillStyle = css(mixRgb(hex('#f2ead8'), haze, k), 0.7);
            g.fillRect(fx - 1, fy + wh, ww + 2, Math.max(1, 0.15 * vpx));
          }
        }
      }
    }
    // Roof things: a water tank, a stair bulkhead, chimneys.
    const col = { haze, k, lit };
    if (b.tank) waterTank(g, x0 + wpx * b.tank, y0, vpx, col);
    if (b.bulk) {
      const bw = 4 * pxm;
      const bh = 2.6 * vpx;
      g.fillStyle = css(mixRgb(mixRgb(hex('#c9b89a'), hex('#6a6070'), 1 - lit), haze, k));
      g.fillRect(x0 + wpx * b.bulk, y0 - bh, bw, bh);
    }
    for (let i = 0; i < b.chimneys; i++) {
      const cx = x0 + wpx * (0.1 + 0.8 * rand());
      g.fillStyle = css(mixRgb(hex('#7a4a3a'), haze, k));
      g.fillRect(cx, y0 - 1.6 * vpx, 0.9 * pxm, 1.6 * vpx);
    }
  });
}

export function drawPanorama() {
  const c = createCanvas(PANO_W, PANO_H);
  const g = c.getContext('2d');
  const rand = mulberry32(seedOf('sukka-city'));
  paintSky(g);
  skyline(g, rand);
  // Rows of houses, far to near. Near rows are lower in the picture, far ones sit on the line.
  const rows = [
    [1400, 22, 40],
    [900, 20, 30],
    [600, 18, 26],
    [380, 18, 22],
    [240, 16, 20],
    [150, 16, 18],
    [90, 14, 16],
    [50, 12, 14],
  ];
  for (const [d, wMean, wSpread] of rows) {
    let az = rand() * 4;
    const end = az + 360;
    while (az < end) {
      const w = wMean + rand() * wSpread;
      const floors = 3 + Math.floor(rand() * 3) + (rand() < 0.08 ? 3 : 0);
      const brick = rand() < 0.55;
      const list = brick ? BRICK : STUCCO;
      house(
        g,
        {
          az,
          d: d * (0.9 + rand() * 0.2),
          w,
          top: floors * 3.1 + 1,
          col: list[Math.floor(rand() * list.length)],
          brick,
          tank: rand() < 0.3 ? 0.2 + rand() * 0.6 : 0,
          bulk: rand() < 0.5 ? rand() * 0.7 : 0,
          chimneys: Math.floor(rand() * 3),
        },
        rand,
      );
      const gap = rand() < 0.3 ? 6 + rand() * 12 : 0;
      az += ((w + gap) / d) * (180 / Math.PI);
      // Street trees in the gaps and before the houses.
      if (gap || rand() < 0.25) {
        const td = d * 0.92;
        const r = ((5 + rand() * 3) / td) * (180 / Math.PI) * PX_DEG_Y;
        const topEl = (Math.atan2(9 + rand() * 6 - EYE, td) * 180) / Math.PI;
        const taz = az - ((gap / 2 + 2) / d) * (180 / Math.PI);
        const col = {
          haze: horizonColour(taz),
          k: Math.min(0.85, Math.pow(td / 900, 0.7)),
          lit: away(taz),
        };
        const tx = xOf(taz);
        wrap(g, tx - r * 2, r * 4, () => tree(g, tx, yOf(topEl), r, col, rand));
      }
    }
  }
  return c;
}

/** The two halves: west (the sun's side) and east, each 180 degrees. */
export function drawSkies() {
  const pano = drawPanorama();
  const half = (x0) => {
    const c = createCanvas(PANO_W / 2, PANO_H);
    c.getContext('2d').drawImage(pano, -x0, 0);
    return c;
  };
  return { west: half(0), east: half(PANO_W / 2) };
}
