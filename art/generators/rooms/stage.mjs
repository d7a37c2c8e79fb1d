// The dance rooms: the evening dance studio (mirrors wall to wall, a barre, dusk in the high
// windows) and the theatre's dance stage at night (velvet curtains drawn back to the edges,
// a lit border and coloured beams from the lighting bar). Both are dark and empty of people.
import { lin, rr, ellipse, inkFill } from '../../lib/paint.mjs';
import {
  room,
  wallBase,
  pair,
  vignette,
  rail,
  skirting,
  finish,
  cone,
  curtain,
  swags,
  specks,
  halo,
  SOFT_INK,
} from './kit.mjs';

const INK = { line: 3, ink: SOFT_INK };

/** A wall lamp: a small shade throwing warm light up and down the wall. */
function sconce(g, x, y) {
  halo(g, x, y, 150, '255,190,130', 0.3);
  rr(g, x - 6, y + 10, 12, 26, 3);
  inkFill(g, [x - 6, y + 10, 12, 26], '#8a7a6a', { line: 2, ink: SOFT_INK });
  g.beginPath();
  g.moveTo(x - 26, y + 16);
  g.lineTo(x - 16, y - 20);
  g.lineTo(x + 16, y - 20);
  g.lineTo(x + 26, y + 16);
  g.closePath();
  inkFill(g, [x - 26, y - 20, 52, 36], '#f4d8b0', INK);
  halo(g, x, y - 10, 40, '255,230,180', 0.6);
}

export function drawRondelle(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#2a2030'],
      [0.86, '#141018'],
      [1, '#141018'],
    ],
    { seed: 1801, tex: 8 },
  );
  // High windows with the evening going purple and rose over far roofs.
  const n = 6;
  const ww = W / n;
  for (let i = 0; i < n; i++) {
    const x = i * ww + ww * 0.18;
    const w = ww * 0.64;
    const y = 44;
    const h = 150;
    g.fillStyle = lin(g, 0, y, 0, y + h, [
      [0, '#3a2a6a'],
      [0.6, '#8a4a7a'],
      [1, '#d27a6a'],
    ]);
    g.fillRect(x, y, w, h);
    g.fillStyle = '#1a1422';
    for (let k = 0; k < 4; k++) {
      const bw = w * (0.15 + ((i * 7 + k * 3) % 5) * 0.04);
      const bx = x + (k / 4) * w;
      const bh = 20 + ((i * 5 + k * 11) % 7) * 7;
      g.fillRect(bx, y + h - bh, bw, bh);
    }
    g.strokeStyle = '#4a3e52';
    g.lineWidth = 10;
    g.strokeRect(x, y, w, h);
    g.lineWidth = 6;
    g.beginPath();
    g.moveTo(x + w / 2, y);
    g.lineTo(x + w / 2, y + h);
    g.stroke();
    g.strokeStyle = SOFT_INK;
    g.lineWidth = 2;
    g.strokeRect(x - 5, y - 5, w + 10, h + 10);
  }
  rail(R, 222, 12, '#3a3040', { light: 0.15 });
  // The mirrors: dark glass panels reflecting the dim room, with cool sheens.
  const my0 = 262;
  const my1 = F - 70;
  const panels = 6;
  const pw = W / panels;
  for (let i = 0; i < panels; i++) {
    const x = i * pw + 6;
    const w = pw - 12;
    g.fillStyle = lin(g, 0, my0, 0, my1, [
      [0, '#3a3448'],
      [0.5, '#2c2838'],
      [1, '#221e2c'],
    ]);
    g.fillRect(x, my0, w, my1 - my0);
    g.save();
    g.beginPath();
    g.rect(x, my0, w, my1 - my0);
    g.clip();
    // The far wall's lamps glimmer in the glass.
    halo(g, x + w * 0.5, my0 + 120, 110, '255,190,140', 0.12);
    for (const [k, a] of [
      [0.15, 0.08],
      [0.45, 0.05],
    ]) {
      g.fillStyle = `rgba(220,220,255,${a})`;
      g.beginPath();
      g.moveTo(x + w * k, my1);
      g.lineTo(x + w * (k + 0.18), my1);
      g.lineTo(x + w * (k + 0.42), my0);
      g.lineTo(x + w * (k + 0.24), my0);
      g.closePath();
      g.fill();
    }
    g.restore();
    g.strokeStyle = '#5a5066';
    g.lineWidth = 6;
    g.strokeRect(x, my0, w, my1 - my0);
    g.strokeStyle = 'rgba(0,0,0,0.5)';
    g.lineWidth = 2;
    g.strokeRect(x - 4, my0 - 4, w + 8, my1 - my0 + 8);
  }
  // The barre, and its reflection a little lower in the glass.
  const by = Math.round(R.H * 0.63);
  g.fillStyle = 'rgba(200,150,110,0.18)';
  g.fillRect(0, by + 30, W, 6);
  for (let i = 0; i < 8; i++) {
    const x = ((i + 0.5) / 8) * W;
    rr(g, x - 5, by, 10, 46, 3);
    inkFill(g, [x - 5, by, 10, 46], '#8a8494', { line: 2, ink: SOFT_INK });
  }
  g.fillStyle = lin(g, 0, by - 8, 0, by + 8, [
    [0, '#e0b48a'],
    [0.5, '#b0805a'],
    [1, '#6a4a32'],
  ]);
  g.fillRect(0, by - 8, W, 16);
  g.fillStyle = SOFT_INK;
  g.fillRect(0, by + 8, W, 2);
  g.fillRect(0, by - 10, W, 2);
  skirting(R, 40, '#241e2a');
  pair(R, 0, (x) => sconce(g, x, 150));
  for (let i = 1; i < n; i += 2) sconce(g, i * ww, 150);
  vignette(R, 0.45, '6,4,10');
  return finish(R, 1802, 6);
}

/** A spot lamp on the bar, its beam falling in a coloured cone. */
function stageLamp(g, x, y, tint, aim, reach) {
  g.save();
  g.translate(x, y);
  g.rotate(aim);
  cone(g, 0, 18, 30, 360, reach, tint, 0.16);
  rr(g, -16, -14, 32, 36, 6);
  inkFill(g, [-16, -14, 32, 36], '#2a2a34', { line: 2.5, ink: SOFT_INK });
  ellipse(g, 0, 22, 14, 5);
  g.fillStyle = `rgb(${tint})`;
  g.fill();
  g.restore();
  halo(g, x, y + 20, 50, tint, 0.5);
}

export function drawDancestage(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#1a1240'],
      [0.86, '#0a0820'],
      [1, '#0a0820'],
    ],
    { seed: 1901, tex: 10 },
  );
  // The back cloth: a night of tiny lights fading toward the stage.
  specks(g, [0, 170, W, R.H * 0.35], 160, 1902, '255,240,220', 1.6);
  halo(g, W / 2, F - 40, W * 0.45, '120,70,180', 0.22);
  // Footlights along the lip of the stage, glowing up the cloth.
  for (let i = 0; i < 16; i++) halo(g, ((i + 0.5) / 16) * W, F + 6, 70, '255,200,120', 0.35);
  // The lighting bar and its lamps.
  g.fillStyle = '#2a2a34';
  g.fillRect(0, 150, W, 12);
  const tints = ['255,120,200', '120,170,255', '255,200,120', '120,170,255', '255,120,200'];
  tints.forEach((t, i) => {
    const x = ((i + 0.5) / tints.length) * W;
    stageLamp(g, x, 176, t, (0.5 - (i + 0.5) / tints.length) * 0.5, F - 200);
  });
  // The show's LED wall and the truss its lights hang from (the game lights them): a dark panel
  // of tiny lamps in the middle of the cloth, a lattice beam above it.
  const led = [W * 0.228, R.H * 0.392, W * 0.55, R.H * 0.273];
  rr(g, led[0] - 10, led[1] - 10, led[2] + 20, led[3] + 20, 6);
  inkFill(g, [led[0] - 10, led[1] - 10, led[2] + 20, led[3] + 20], '#23232c', {
    line: 3,
    ink: SOFT_INK,
  });
  g.fillStyle = '#07060e';
  g.fillRect(...led);
  g.fillStyle = 'rgba(120,140,220,0.22)';
  for (let y = led[1] + 4; y < led[1] + led[3]; y += 8)
    for (let x = led[0] + 4; x < led[0] + led[2]; x += 8) g.fillRect(x, y, 2.2, 2.2);
  const ty = R.H * 0.345;
  g.strokeStyle = '#5a5a66';
  g.lineWidth = 4;
  g.strokeRect(W * 0.12, ty - 14, W * 0.76, 28);
  g.beginPath();
  for (let x = W * 0.12, k = 0; x < W * 0.88; x += 28, k++) {
    g.moveTo(x, ty - 14);
    g.lineTo(x + 28, ty + (k % 2 ? -14 : 14));
  }
  g.stroke();
  // The curtains drawn back to both edges, and the border across the top.
  const red = '#7a1424';
  pair(R, 0, (x) => {
    const reach = x ? -W * 0.2 : W * 0.2;
    curtain(g, x, x + reach, 80, R.H * 0.55, F + 20, red, { dark: 0.55 });
  });
  swags(R, 90, 40, 5, '#6a1020', '#e9b64a');
  g.fillStyle = lin(g, 0, 0, 0, 30, [
    [0, 'rgba(0,0,0,0.45)'],
    [1, 'rgba(0,0,0,0)'],
  ]);
  g.fillRect(0, 0, W, 30);
  vignette(R, 0.5, '4,2,12');
  return finish(R, 1903, 6);
}
