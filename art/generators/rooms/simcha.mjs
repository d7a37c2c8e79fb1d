// The simcha hall at night: dark warm wood, lights strung under the ceiling, two chandeliers,
// windows onto the night, and the band's stage in the middle (a lit drape in a gilt frame, a
// low riser, speakers either side) where the game puts Benzo at his keyboard.
import { lin, rr, ellipse, inkFill } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import {
  room,
  wallBase,
  pair,
  vignette,
  rail,
  skirting,
  finish,
  stringLights,
  specks,
  halo,
  SOFT_INK,
} from './kit.mjs';

const INK = { line: 3, ink: SOFT_INK };
const GOLD = '#e9b64a';

/** Dark wood boards: each board its own tone, with grain streaks; periodic across the width. */
function boards(W, n, seed) {
  const rand = mulberry32(seed);
  const bw = W / n;
  const tone = Array.from({ length: n }, () => (rand() - 0.5) * 10);
  const phase = Array.from({ length: n }, () => rand() * 50);
  return (x, y) => {
    const i = Math.floor(x / bw) % n;
    const fx = x - i * bw;
    const seam = fx < 2 ? -10 : fx < 4 ? 5 : 0;
    return tone[i] + seam + Math.sin((y + phase[i] * 9) / (20 + phase[i]) + fx * 0.15) * 2.5;
  };
}

/** A brass chandelier with candle bulbs and a warm halo. */
function chandelier(g, x, y, s) {
  halo(g, x, y + s * 0.4, s * 3.2, '255,180,90', 0.35);
  g.strokeStyle = '#8a6a2a';
  g.lineWidth = 4;
  g.beginPath();
  g.moveTo(x, 0);
  g.lineTo(x, y);
  g.stroke();
  for (const [w, dy] of [
    [s, s * 0.45],
    [s * 0.6, s * 0.15],
  ]) {
    g.strokeStyle = GOLD;
    g.lineWidth = 6;
    g.beginPath();
    g.ellipse(x, y + dy, w, w * 0.22, 0, 0, Math.PI);
    g.stroke();
    for (let i = 0; i <= 6; i++) {
      const a = (i / 6) * Math.PI;
      const bx = x + Math.cos(a) * w;
      const by = y + dy + Math.sin(a) * w * 0.22;
      ellipse(g, bx, by - 14, 5, 9);
      g.fillStyle = '#fff0b0';
      g.fill();
      halo(g, bx, by - 14, 30, '255,220,140', 0.75);
    }
  }
  ellipse(g, x, y + s * 0.6, s * 0.16, s * 0.2);
  inkFill(g, [x - s * 0.16, y + s * 0.4, s * 0.32, s * 0.4], GOLD, INK);
}

/** A band's speaker cabinet standing on y: a black box with a tweeter and a big cone. */
function speaker(g, x, y, w, h) {
  rr(g, x - w / 2, y - h, w, h, 8);
  inkFill(g, [x - w / 2, y - h, w, h], '#1e1a1c', { ...INK, light: 0.2 });
  for (const [cy, r] of [
    [y - h * 0.78, w * 0.14],
    [y - h * 0.36, w * 0.34],
  ]) {
    ellipse(g, x, cy, r, r);
    inkFill(g, [x - r, cy - r, r * 2, r * 2], '#3a3438', { line: 2.5, ink: SOFT_INK, light: 0.4 });
    ellipse(g, x, cy, r * 0.35, r * 0.35);
    g.fillStyle = '#141012';
    g.fill();
  }
}

/** A tall arched window showing the night outside. */
function nightWindow(g, x, y, w, h, seed) {
  const trace = () => {
    g.beginPath();
    g.moveTo(x - w / 2, y + h);
    g.lineTo(x - w / 2, y + w / 2);
    g.arc(x, y + w / 2, w / 2, Math.PI, 0);
    g.lineTo(x + w / 2, y + h);
    g.closePath();
  };
  trace();
  g.fillStyle = lin(g, 0, y, 0, y + h, [
    [0, '#0e1236'],
    [1, '#2a2452'],
  ]);
  g.fill();
  g.save();
  g.clip();
  specks(g, [x - w / 2, y, w, h * 0.7], 26, seed, '255,250,220', 2);
  g.restore();
  trace();
  g.strokeStyle = '#4a3020';
  g.lineWidth = 14;
  g.stroke();
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 3;
  g.stroke();
  g.strokeStyle = '#4a3020';
  g.lineWidth = 7;
  g.beginPath();
  g.moveTo(x, y);
  g.lineTo(x, y + h);
  g.moveTo(x - w / 2, y + h * 0.55);
  g.lineTo(x + w / 2, y + h * 0.55);
  g.stroke();
}

export function drawSimcha(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#2a1a10'],
      [0.86, '#120a06'],
      [1, '#120a06'],
    ],
    { seed: 1601, tex: 8, fine: boards(W, 64, 1602) },
  );
  // Panelled dado under a rail.
  const dy = Math.round(R.H * 0.68);
  const pw = W / 16;
  for (let i = 0; i < 16; i++) {
    rr(g, i * pw + 12, dy + 24, pw - 24, F - dy - 56, 6);
    g.strokeStyle = 'rgba(255,200,140,0.12)';
    g.lineWidth = 3;
    g.stroke();
    g.fillStyle = 'rgba(0,0,0,0.15)';
    g.fill();
  }
  rail(R, dy, 14, '#4a2c18', { light: 0.18 });
  skirting(R, 26, '#1a0e08');
  // The band stage: a warm-lit drape in a gilt frame, a low riser at its foot.
  const sx0 = W * 0.34;
  const sx1 = W * 0.66;
  const top = 230;
  g.fillStyle = lin(g, 0, top, 0, F, [
    [0, '#3a0e18'],
    [1, '#1e0610'],
  ]);
  g.fillRect(sx0, top, sx1 - sx0, F - top);
  g.save();
  g.beginPath();
  g.rect(sx0, top, sx1 - sx0, F - top);
  g.clip();
  for (let i = 0; i < 22; i++) {
    const x = sx0 + ((i + 0.5) / 22) * (sx1 - sx0);
    g.fillStyle = i % 2 ? 'rgba(0,0,0,0.22)' : 'rgba(255,180,160,0.06)';
    g.fillRect(x - 12, top, 24, F - top);
  }
  // A curtain of tiny lights down the drape.
  const fair = mulberry32(1603);
  for (let i = 0; i < 14; i++) {
    const x = sx0 + ((i + 0.5) / 14) * (sx1 - sx0);
    g.strokeStyle = 'rgba(255,220,150,0.08)';
    g.lineWidth = 1.5;
    g.beginPath();
    g.moveTo(x, top);
    g.lineTo(x, F - 160);
    g.stroke();
    for (let y = top + 20 + fair() * 40; y < F - 160; y += 50 + fair() * 40) {
      halo(g, x, y, 9, '255,220,150', 0.6);
      g.fillStyle = 'rgba(255,242,200,0.8)';
      g.fillRect(x - 1.5, y - 1.5, 3, 3);
    }
  }
  halo(g, W / 2, F - 250, 330, '255,170,90', 0.28);
  g.restore();
  rr(g, sx0 - 30, top - 40, sx1 - sx0 + 60, 46, 6);
  inkFill(g, [sx0 - 30, top - 40, sx1 - sx0 + 60, 46], '#b8862a', { ...INK, light: 0.45 });
  for (const x of [sx0 - 18, sx1 + 18]) {
    rr(g, x - 16, top, 32, F - top, 4);
    inkFill(g, [x - 16, top, 32, F - top], '#8a5a22', INK);
  }
  rr(g, sx0 - 40, F - 96, sx1 - sx0 + 80, 120, 6);
  inkFill(g, [sx0 - 40, F - 96, sx1 - sx0 + 80, 120], '#3a2414', INK);
  g.fillStyle = 'rgba(233,182,74,0.55)';
  g.fillRect(sx0 - 40, F - 96, sx1 - sx0 + 80, 6);
  // A velvet valance under the frame's head, and the band's speakers either side.
  g.fillStyle = '#5a1424';
  for (let i = 0; i < 9; i++) {
    const x = sx0 + (i / 9) * (sx1 - sx0);
    const w = (sx1 - sx0) / 9;
    g.beginPath();
    g.moveTo(x, top + 4);
    g.quadraticCurveTo(x + w / 2, top + 50, x + w, top + 4);
    g.closePath();
    g.fill();
    g.strokeStyle = 'rgba(233,182,74,0.7)';
    g.lineWidth = 3;
    g.stroke();
  }
  for (const x of [sx0 - 110, sx1 + 110]) speaker(g, x, F - 6, 96, 230);
  // Windows onto the night, a chandelier over each side, lights strung across the ceiling.
  pair(R, W * 0.17, (x) => nightWindow(g, x, 170, 170, 340, 1604 + Math.round(x)));
  pair(R, 0, (x) => {
    rr(g, x - 30, 0, 60, F, 4);
    inkFill(g, [x - 30, 0, 60, F], '#3a2414', INK);
  });
  const warm = ['rgba(255,214,120,1)', 'rgba(255,170,90,1)', 'rgba(255,236,180,1)'];
  for (const [x0, x1, y, sag] of [
    [0, W / 2, 30, 110],
    [W / 2, W, 30, 110],
    [0, W / 4, 20, 60],
    [(W * 3) / 4, W, 20, 60],
  ]) {
    stringLights(g, x0, x1, y, sag, Math.round((x1 - x0) / 46), warm);
  }
  pair(R, W * 0.25, (x) => chandelier(g, x, 90, 64));
  vignette(R, 0.5, '8,4,2');
  return finish(R, 1605, 7);
}
