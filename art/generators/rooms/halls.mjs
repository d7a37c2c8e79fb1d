// The grand rooms: the king's throne hall (dark red and gold, a canopy over the empty middle
// where the throne is set) and the picture gallery (a long, bare, warmly lit wall).
import { lin, rad, rr, ellipse, inkFill, poly } from '../../lib/paint.mjs';
import {
  room,
  wallBase,
  pair,
  vignette,
  rail,
  skirting,
  finish,
  curtain,
  swags,
  SOFT_INK,
  halo,
} from './kit.mjs';

const GOLD = '#e9b64a';

/** A five-pointed crown, centred on x with its base on y. */
function crown(g, x, y, s) {
  const w = s * 1.3;
  g.beginPath();
  g.moveTo(x - w / 2, y);
  g.lineTo(x - w / 2, y - s * 0.55);
  for (let i = 0; i < 5; i++) {
    const px = x - w / 2 + (i / 4) * w;
    g.lineTo(px, i % 2 ? y - s * 0.75 : y - s);
    if (i < 4) g.lineTo(px + w / 8, y - s * 0.45);
  }
  g.lineTo(x + w / 2, y);
  g.closePath();
  inkFill(g, [x - w / 2, y - s, w, s], GOLD, { line: 3.5, ink: SOFT_INK, light: 0.5 });
  for (let i = 0; i < 5; i++) {
    ellipse(g, x - w / 2 + (i / 4) * w, i % 2 ? y - s * 0.75 : y - s, s * 0.07, s * 0.07);
    g.fillStyle = '#fff2c0';
    g.fill();
  }
  rr(g, x - w / 2, y - s * 0.22, w, s * 0.22, 3);
  inkFill(g, [x - w / 2, y - s * 0.22, w, s * 0.22], '#c98a12', { line: 2.5, ink: SOFT_INK });
  for (const [dx, col] of [
    [-0.3, '#e0241c'],
    [0, '#2a7be0'],
    [0.3, '#3aa06a'],
  ]) {
    ellipse(g, x + dx * w, y - s * 0.11, s * 0.06, s * 0.06);
    g.fillStyle = col;
    g.fill();
  }
}

/** A dark stone pillar centred on cx with gilt capital and base. */
function pillar(R, cx, hw, top) {
  const { g, F } = R;
  g.fillStyle = lin(g, cx - hw, 0, cx + hw, 0, [
    [0, '#3a0a12'],
    [0.3, '#7a2a30'],
    [0.6, '#4a0e16'],
    [1, '#240408'],
  ]);
  g.fillRect(cx - hw, top, hw * 2, F - top);
  g.strokeStyle = 'rgba(233,182,74,0.35)';
  g.lineWidth = 3;
  for (const k of [-0.5, 0, 0.5]) {
    g.beginPath();
    g.moveTo(cx + k * hw, top + 40);
    g.lineTo(cx + k * hw, F - 40);
    g.stroke();
  }
  for (const [y, h] of [
    [top - 10, 40],
    [F - 44, 44],
  ]) {
    rr(g, cx - hw - 14, y, hw * 2 + 28, h, 5);
    inkFill(g, [cx - hw - 14, y, hw * 2 + 28, h], '#c98a12', { line: 3, ink: SOFT_INK });
  }
}

/** A hanging banner: red cloth, gold border, a crown, a swallowtail hem. */
function banner(g, cx, y, w, h) {
  g.strokeStyle = '#8a6a2a';
  g.lineWidth = 6;
  g.beginPath();
  g.moveTo(cx - w / 2 - 16, y);
  g.lineTo(cx + w / 2 + 16, y);
  g.stroke();
  poly(g, [
    [cx - w / 2, y],
    [cx + w / 2, y],
    [cx + w / 2, y + h],
    [cx, y + h - w * 0.35],
    [cx - w / 2, y + h],
  ]);
  inkFill(g, [cx - w / 2, y, w, h], '#8e1f2f', { line: 3.5, ink: SOFT_INK });
  g.save();
  g.clip();
  g.strokeStyle = GOLD;
  g.lineWidth = 6;
  g.strokeRect(cx - w / 2 + 10, y - 10, w - 20, h);
  g.restore();
  crown(g, cx, y + h * 0.42, w * 0.42);
}

/** A candle sconce: a gilt arm with three candles and their warm halo. */
function sconce(g, x, y) {
  halo(g, x, y - 30, 170, '255,170,80', 0.35);
  g.strokeStyle = GOLD;
  g.lineWidth = 5;
  g.beginPath();
  g.moveTo(x, y + 40);
  g.quadraticCurveTo(x, y, x - 30, y);
  g.moveTo(x, y + 40);
  g.quadraticCurveTo(x, y, x + 30, y);
  g.moveTo(x, y + 40);
  g.lineTo(x, y);
  g.stroke();
  for (const dx of [-30, 0, 30]) {
    rr(g, dx + x - 5, y - 30 - (dx ? 0 : 8), 10, 30 + (dx ? 0 : 8), 2);
    inkFill(g, [x + dx - 5, y - 38, 10, 38], '#fbf1dc', { line: 2, ink: SOFT_INK });
    ellipse(g, x + dx, y - 42 - (dx ? 0 : 8), 5, 10);
    g.fillStyle = '#ffd76a';
    g.fill();
    halo(g, x + dx, y - 42 - (dx ? 0 : 8), 26, '255,220,140', 0.8);
  }
}

export function drawThrone(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#5a0c14'],
      [0.86, '#2a0408'],
      [1, '#2a0408'],
    ],
    { seed: 1501, tex: 14 },
  );
  // Damask: rows of faint gilt lozenges, 16 across so the pattern wraps.
  const step = W / 16;
  g.fillStyle = 'rgba(233,182,74,0.08)';
  for (let row = 0, y = 200; y < F - 60; y += 110, row++) {
    for (let i = 0; i < 16; i++) {
      const x = i * step + (row % 2) * step * 0.5;
      poly(g, [
        [x, y - 26],
        [x + 16, y],
        [x, y + 26],
        [x - 16, y],
      ]);
      g.fill();
    }
  }
  rail(R, Math.round(R.H * 0.76), 12, '#8a5a1a', { light: 0.25, shadow: 0.3 });
  skirting(R, 28, '#2a0a0a');
  swags(R, 60, 34, 8, '#6a0c18', GOLD);
  // Pillars on the seam and beside it, banners and candles between them.
  pair(R, 0, (x) => pillar(R, x, 44, 130));
  pair(R, W * 0.17, (x) => pillar(R, x, 34, 130));
  pair(R, W * 0.085, (x) => banner(g, x, 170, 84, 300));
  pair(R, W * 0.17, (x) => sconce(g, x, 430));
  // The canopy over the middle: a gilt pelmet under the crown, curtains tied back either side
  // of the place where the game sets the throne.
  const cx = W / 2;
  g.fillStyle = lin(g, 0, 150, 0, F, [
    [0, '#6a0e1c'],
    [1, '#300610'],
  ]);
  g.fillRect(W * 0.3, 150, W * 0.4, F - 150);
  halo(g, cx, R.H * 0.45, W * 0.28, '255,150,90', 0.2);
  curtain(g, W * 0.29, W * 0.45, 150, R.H * 0.5, F, '#7a1020', { tie: GOLD });
  curtain(g, W * 0.71, W * 0.55, 150, R.H * 0.5, F, '#7a1020', { tie: GOLD });
  g.fillStyle = '#7a1020';
  for (let i = 0; i < 12; i++) {
    const x = W * 0.27 + ((i + 0.5) / 12) * W * 0.46;
    g.beginPath();
    g.moveTo(x - W * 0.019, 170);
    g.quadraticCurveTo(x, 206, x + W * 0.019, 170);
    g.fill();
    g.strokeStyle = GOLD;
    g.lineWidth = 3;
    g.stroke();
  }
  rr(g, W * 0.27, 116, W * 0.46, 56, 8);
  inkFill(g, [W * 0.27, 116, W * 0.46, 56], '#c98a12', { line: 3.5, ink: SOFT_INK, light: 0.5 });
  g.strokeStyle = 'rgba(255,236,170,0.6)';
  g.lineWidth = 3;
  g.strokeRect(W * 0.27 + 12, 128, W * 0.46 - 24, 32);
  halo(g, cx, 80, 120, '255,210,120', 0.35);
  crown(g, cx, 122, 96);
  vignette(R, 0.55, '10,0,4');
  return finish(R, 1502, 7);
}

/** Ceiling track with spot heads, each washing a soft scallop of light down the wall. */
function trackLights(R, y, xs) {
  const { g, W } = R;
  g.fillStyle = '#3a342c';
  g.fillRect(0, y, W, 10);
  for (const x of xs) {
    // A soft oval wash, brightest just under the lamp, fading well before the floor.
    g.save();
    g.globalCompositeOperation = 'lighter';
    g.translate(x, y + 60);
    g.scale(1, 2.4);
    g.fillStyle = rad(g, 0, 40, 0, 190, [
      [0, 'rgba(255,236,200,0.2)'],
      [0.6, 'rgba(255,236,200,0.08)'],
      [1, 'rgba(255,236,200,0)'],
    ]);
    g.fillRect(-200, -30, 400, 260);
    g.restore();
    g.strokeStyle = '#3a342c';
    g.lineWidth = 5;
    g.beginPath();
    g.moveTo(x, y + 8);
    g.lineTo(x, y + 24);
    g.stroke();
    rr(g, x - 12, y + 18, 24, 30, 6);
    inkFill(g, [x - 12, y + 18, 24, 30], '#4a443c', { line: 2, ink: SOFT_INK });
    halo(g, x, y + 52, 40, '255,244,210', 0.8);
  }
}

export function drawGallery(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#efe4d0'],
      [0.86, '#d9c8aa'],
      [1, '#d9c8aa'],
    ],
    { seed: 1701, tex: 7, scale: 3 },
  );
  // Crown moulding, the picture rail below it, the track lights between.
  rail(R, 0, 40, '#fbf6ec', { shadow: 0.18 });
  g.fillStyle = '#e9dfca';
  g.fillRect(0, 40, W, 14);
  const xs = [0.125, 0.375, 0.625, 0.875].map((k) => k * W);
  trackLights(R, 58, xs);
  g.fillStyle = '#b08a4a';
  g.fillRect(0, 150, W, 5);
  g.fillStyle = 'rgba(80,50,20,0.25)';
  g.fillRect(0, 155, W, 3);
  // Flat pilasters on the seam frame the long wall; benches and labels are the game's.
  pair(R, 0, (x) => {
    g.fillStyle = 'rgba(255,250,240,0.55)';
    g.fillRect(x - 34, 60, 68, F - 60);
    g.fillStyle = 'rgba(120,90,50,0.18)';
    g.fillRect(x + 30, 60, 4, F - 60);
    g.fillRect(x - 34, 60, 4, F - 60);
  });
  skirting(R, 34, '#6e4a2a');
  g.fillStyle = 'rgba(255,240,210,0.15)';
  g.fillRect(0, F - 60, W, 20);
  vignette(R, 0.12, '90,60,30', 0.4);
  return finish(R, 1702, 5);
}
