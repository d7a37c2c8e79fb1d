// The two bright workplaces: the office copy room (copiers, notice boards, a window with blinds
// under humming ceiling lights) and the dips factory (steel panels, white tiles, pipes and
// mixing vats). Machines stand at the edges; the middle of the wall stays plain.
import { lin, rr, ellipse, inkFill, poly } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';
import {
  room,
  wallBase,
  pair,
  vignette,
  rail,
  skirting,
  finish,
  cone,
  SOFT_INK,
  halo,
} from './kit.mjs';

const INK = { line: 3, ink: SOFT_INK };

/** Ceiling strip with light panels, their glow spilling down the wall. */
function ceilingLights(R, h, xs, tint = '255,255,245') {
  const { g, W } = R;
  g.fillStyle = lin(g, 0, 0, 0, h, [
    [0, '#d6dde6'],
    [1, '#c4ccd8'],
  ]);
  g.fillRect(0, 0, W, h);
  g.fillStyle = 'rgba(60,70,90,0.3)';
  g.fillRect(0, h, W, 4);
  for (const x of xs) {
    rr(g, x - 110, h - 16, 220, 14, 4);
    inkFill(g, [x - 110, h - 16, 220, 14], '#ffffff', INK);
    halo(g, x, h, 300, tint, 0.55);
    cone(g, x, h, 220, 620, R.H * 0.7, tint, 0.08);
  }
}

/** An office copier: a cabinet, a lid with a glass, a paper tray and a little panel. */
function copier(R, cx, seed) {
  const { g, F } = R;
  const rand = mulberry32(seed);
  const w = 300;
  const top = F - 380;
  rr(g, cx - w / 2, top + 70, w, F - top - 70, 10);
  inkFill(g, [cx - w / 2, top + 70, w, F - top - 70], '#e9ecef', INK);
  for (let i = 0; i < 3; i++) {
    const y = top + 150 + i * 70;
    rr(g, cx - w / 2 + 18, y, w - 36, 56, 6);
    inkFill(g, [cx - w / 2 + 18, y, w - 36, 56], '#d7dce2', { line: 2.5, ink: SOFT_INK });
    rr(g, cx - 40, y + 20, 80, 10, 5);
    g.fillStyle = '#8a939e';
    g.fill();
  }
  // Lid, with a sheet of paper half out of the output tray.
  rr(g, cx - w / 2 - 10, top + 30, w + 20, 44, 8);
  inkFill(g, [cx - w / 2 - 10, top + 30, w + 20, 44], '#f4f6f8', INK);
  rr(g, cx - w / 2 + 10, top + 20, w * 0.62, 14, 4);
  inkFill(g, [cx - w / 2 + 10, top + 20, w * 0.62, 14], '#5c6672', { line: 2, ink: SOFT_INK });
  poly(g, [
    [cx + w / 2 - 8, top + 104],
    [cx + w / 2 + 58, top + 96],
    [cx + w / 2 + 62, top + 112],
    [cx + w / 2 - 8, top + 118],
  ]);
  inkFill(g, [cx + w / 2, top + 96, 60, 22], '#ffffff', { line: 2, ink: SOFT_INK });
  // Control panel with a green light and a row of keys.
  rr(g, cx + w * 0.1, top + 80, w * 0.34, 46, 6);
  inkFill(g, [cx + w * 0.1, top + 80, w * 0.34, 46], '#3a4450', { line: 2.5, ink: SOFT_INK });
  rr(g, cx + w * 0.13, top + 88, w * 0.14, 22, 3);
  g.fillStyle = '#8fe0c0';
  g.fill();
  for (let i = 0; i < 3; i++) {
    ellipse(g, cx + w * 0.32 + i * 14, top + 100, 4, 4);
    g.fillStyle = i === 0 ? '#5ce07a' : rand() < 0.5 ? '#ffd24a' : '#d0d6dc';
    g.fill();
  }
}

/** A cork board with pinned notes, each a little askew. */
function noticeBoard(g, cx, y, w, h, seed) {
  const rand = mulberry32(seed);
  rr(g, cx - w / 2, y, w, h, 6);
  inkFill(g, [cx - w / 2, y, w, h], '#b98a58', INK);
  rr(g, cx - w / 2 + 10, y + 10, w - 20, h - 20, 3);
  g.fillStyle = '#d8ac72';
  g.fill();
  const notes = ['#ffffff', '#fff3a0', '#bfe6ff', '#ffd0e0', '#ffffff'];
  for (let i = 0; i < 7; i++) {
    const nw = 44 + rand() * 30;
    const nh = 50 + rand() * 30;
    const nx = cx - w / 2 + 24 + rand() * (w - 48 - nw);
    const ny = y + 20 + rand() * (h - 40 - nh);
    g.save();
    g.translate(nx + nw / 2, ny + nh / 2);
    g.rotate((rand() - 0.5) * 0.2);
    g.fillStyle = 'rgba(60,30,10,0.2)';
    g.fillRect(-nw / 2 + 3, -nh / 2 + 4, nw, nh);
    g.fillStyle = notes[i % notes.length];
    g.fillRect(-nw / 2, -nh / 2, nw, nh);
    g.fillStyle = 'rgba(80,90,110,0.45)';
    for (let l = 0; l < 4; l++)
      g.fillRect(-nw / 2 + 6, -nh / 2 + 12 + l * 9, nw * (0.5 + rand() * 0.3), 3);
    ellipse(g, 0, -nh / 2 + 5, 4, 4);
    g.fillStyle = ['#e8453c', '#3a8be0', '#3aa06a'][i % 3];
    g.fill();
    g.restore();
  }
}

/** A window with venetian blinds and bright daylight between the slats. */
function blindsWindow(g, x, y, w, h) {
  rr(g, x - 10, y - 10, w + 20, h + 20, 6);
  inkFill(g, [x - 10, y - 10, w + 20, h + 20], '#f7f9fb', INK);
  g.fillStyle = lin(g, 0, y, 0, y + h, [
    [0, '#a8d4f4'],
    [1, '#e6f4ff'],
  ]);
  g.fillRect(x, y, w, h);
  for (let yy = y + 4; yy < y + h * 0.78; yy += 16) {
    g.fillStyle = '#fbfcfd';
    g.fillRect(x, yy, w, 10);
    g.fillStyle = 'rgba(120,130,150,0.35)';
    g.fillRect(x, yy + 9, w, 2);
  }
  g.fillStyle = '#e8ecf0';
  g.fillRect(x - 4, y + h * 0.78, w + 8, 12);
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 2;
  g.strokeRect(x - 4, y + h * 0.78, w + 8, 12);
  rr(g, x - 18, y + h + 8, w + 36, 14, 4);
  inkFill(g, [x - 18, y + h + 8, w + 36, 14], '#f7f9fb', INK);
}

function wallClock(g, x, y, r) {
  ellipse(g, x, y, r, r);
  inkFill(g, [x - r, y - r, r * 2, r * 2], '#3a4450', INK);
  ellipse(g, x, y, r * 0.84, r * 0.84);
  g.fillStyle = '#ffffff';
  g.fill();
  g.strokeStyle = '#3a4450';
  for (let i = 0; i < 12; i++) {
    const a = (i / 12) * Math.PI * 2;
    g.lineWidth = i % 3 ? 2 : 4;
    g.beginPath();
    g.moveTo(x + Math.cos(a) * r * 0.66, y + Math.sin(a) * r * 0.66);
    g.lineTo(x + Math.cos(a) * r * 0.76, y + Math.sin(a) * r * 0.76);
    g.stroke();
  }
  g.lineCap = 'round';
  for (const [a, l, lw] of [
    [-Math.PI / 2 + 0.5, 0.45, 5],
    [-Math.PI / 2 - 1.2, 0.62, 3.5],
  ]) {
    g.lineWidth = lw;
    g.beginPath();
    g.moveTo(x, y);
    g.lineTo(x + Math.cos(a) * r * l, y + Math.sin(a) * r * l);
    g.stroke();
  }
}

/** A tall supply cabinet centred on cx: grey steel, paper reams on open shelves up top. */
function supplyCabinet(R, cx, hw) {
  const { g, F } = R;
  const top = 150;
  rr(g, cx - hw, top, hw * 2, F - top + 10, 6);
  inkFill(g, [cx - hw, top, hw * 2, F - top], '#b8c2cc', INK);
  g.fillStyle = 'rgba(60,70,90,0.3)';
  g.fillRect(cx - hw + 12, top + 12, hw * 2 - 24, 300);
  const reams = ['#ffffff', '#ffe9a8', '#cfe6ff', '#ffd6e4'];
  for (let s = 0; s < 3; s++) {
    const y = top + 110 + s * 100;
    for (let x = cx - hw + 20, i = s; x < cx + hw - 60; x += 64, i++) {
      for (let k = 0; k < 3; k++) {
        rr(g, x, y - 22 - k * 22, 56, 20, 3);
        inkFill(g, [x, y - 88, 56, 66], reams[(i + k) % 4], { line: 2, ink: SOFT_INK });
      }
    }
    g.fillStyle = '#9aa6b2';
    g.fillRect(cx - hw + 12, y, hw * 2 - 24, 10);
  }
  for (let d = 0; d < 3; d++) {
    const y = top + 330 + d * ((F - top - 340) / 3);
    rr(g, cx - hw + 14, y, hw * 2 - 28, (F - top - 360) / 3, 5);
    inkFill(g, [cx - hw, y, hw * 2, 120], '#c8d1da', { line: 2.5, ink: SOFT_INK });
    rr(g, cx - 30, y + 16, 60, 10, 5);
    g.fillStyle = '#7a8592';
    g.fill();
  }
}

export function drawCopyroom(W) {
  const R = room(W);
  const { g } = R;
  wallBase(
    R,
    [
      [0, '#f4f7fb'],
      [0.86, '#dfe7f0'],
      [1, '#dfe7f0'],
    ],
    { seed: 1301, tex: 6 },
  );
  ceilingLights(R, 56, [W * 0.25, W * 0.5, W * 0.75]);
  blindsWindow(g, W * 0.38, 120, W * 0.24, 200);
  wallClock(g, W * 0.5, 410, 44);
  pair(R, W * 0.27, (x) => noticeBoard(g, x, 150, 250, 180, 1302 + Math.round(x)));
  // A bumper rail along the wall where the trolleys knock, and a grey skirting.
  rail(R, Math.round(R.H * 0.72), 14, '#c3ccd6', { shadow: 0.15 });
  skirting(R, 24, '#8e99a6');
  pair(R, W * 0.15, (x) => copier(R, x, 1303));
  pair(R, 0, (x) => supplyCabinet(R, x, W * 0.05));
  vignette(R, 0.14, '60,70,100');
  return finish(R, 1304, 5);
}

/** Stainless panels: vertical seams and rivets, periodic over the width. */
function steelPanels(R, y0, y1, n) {
  const { g, W } = R;
  g.fillStyle = lin(g, 0, y0, 0, y1, [
    [0, 'rgba(255,255,255,0.25)'],
    [0.5, 'rgba(180,195,210,0.15)'],
    [1, 'rgba(255,255,255,0.1)'],
  ]);
  g.fillRect(0, y0, W, y1 - y0);
  // Panels start half a panel in, so both edges fall in the middle of one.
  const pw = W / n;
  for (let i = 0; i <= n; i++) {
    const x = (i - 0.5) * pw;
    g.fillStyle = 'rgba(90,105,125,0.35)';
    g.fillRect(x, y0, 2, y1 - y0);
    g.fillStyle = 'rgba(255,255,255,0.6)';
    g.fillRect(x + 2, y0, 2, y1 - y0);
    // A soft brushed sheen down each panel.
    g.fillStyle = lin(g, x, 0, x + pw, 0, [
      [0, 'rgba(255,255,255,0)'],
      [0.35, 'rgba(255,255,255,0.18)'],
      [0.5, 'rgba(255,255,255,0)'],
    ]);
    g.fillRect(x, y0, pw, y1 - y0);
    for (const yy of [y0 + 14, y1 - 14]) {
      for (const xx of [x + 16, x + pw - 16]) {
        ellipse(g, xx, yy, 3.5, 3.5);
        g.fillStyle = '#9aa8b8';
        g.fill();
      }
    }
  }
}

/** White square tiles with grey grout from y0 to y1. */
function tiles(R, y0, y1, size) {
  const { g, W } = R;
  g.fillStyle = 'rgba(255,255,255,0.55)';
  g.fillRect(0, y0, W, y1 - y0);
  g.fillStyle = 'rgba(120,140,160,0.35)';
  for (let x = size / 2; x < W; x += size) g.fillRect(x, y0, 2, y1 - y0);
  for (let y = y0; y < y1; y += size) g.fillRect(0, y, W, 2);
  g.fillStyle = 'rgba(255,255,255,0.5)';
  for (let y = y0; y < y1; y += size) g.fillRect(0, y + 2, W, 2);
}

/** A straight pipe from x0 to x1 at y, with flanges every so often. */
function pipe(g, x0, x1, y, r, step) {
  g.fillStyle = lin(g, 0, y - r, 0, y + r, [
    [0, '#f4f7fa'],
    [0.35, '#c8d2dc'],
    [1, '#7a8898'],
  ]);
  g.fillRect(x0, y - r, x1 - x0, r * 2);
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 2.5;
  g.beginPath();
  g.moveTo(x0, y - r);
  g.lineTo(x1, y - r);
  g.moveTo(x0, y + r);
  g.lineTo(x1, y + r);
  g.stroke();
  for (let x = x0 + step / 2; x < x1; x += step) {
    rr(g, x - 7, y - r - 5, 14, r * 2 + 10, 3);
    inkFill(g, [x - 7, y - r - 5, 14, r * 2 + 10], '#b4c0cc', { line: 2, ink: SOFT_INK });
  }
}

function valve(g, x, y, r) {
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 3;
  ellipse(g, x, y, r, r);
  g.stroke();
  g.strokeStyle = '#d8342c';
  g.lineWidth = 6;
  g.stroke();
  g.lineWidth = 4;
  g.beginPath();
  g.moveTo(x - r, y);
  g.lineTo(x + r, y);
  g.moveTo(x, y - r);
  g.lineTo(x, y + r);
  g.stroke();
}

/** A steel mixing vat centred on cx with a band in the colour of the dip it makes. */
function vat(R, cx, hw, band) {
  const { g, F } = R;
  const top = 200;
  const e = hw * 0.22;
  g.beginPath();
  g.moveTo(cx - hw, top + e);
  g.lineTo(cx - hw, F - 130);
  g.lineTo(cx - hw * 0.3, F - 40);
  g.lineTo(cx + hw * 0.3, F - 40);
  g.lineTo(cx + hw, F - 130);
  g.lineTo(cx + hw, top + e);
  g.closePath();
  g.fillStyle = lin(g, cx - hw, 0, cx + hw, 0, [
    [0, '#8e9cac'],
    [0.25, '#f2f6fa'],
    [0.45, '#c6d0da'],
    [1, '#7c8a9a'],
  ]);
  g.fill();
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 3.5;
  g.stroke();
  ellipse(g, cx, top + e, hw, e);
  inkFill(g, [cx - hw, top, hw * 2, e * 2], '#dfe6ee', { line: 3.5, ink: SOFT_INK });
  g.fillStyle = band;
  g.fillRect(cx - hw + 2, top + 190, hw * 2 - 4, 40);
  g.fillStyle = 'rgba(255,255,255,0.35)';
  g.fillRect(cx - hw + 2, top + 190, hw * 2 - 4, 8);
  // Legs, a gauge and the outlet.
  for (const s of [-0.8, 0.8]) {
    rr(g, cx + s * hw - 8, F - 140, 16, 140, 4);
    inkFill(g, [cx + s * hw - 8, F - 140, 16, 140], '#9aa8b8', { line: 2.5, ink: SOFT_INK });
  }
  ellipse(g, cx - hw * 0.45, top + 120, 26, 26);
  inkFill(g, [cx - hw * 0.45 - 26, top + 94, 52, 52], '#ffffff', { line: 3, ink: SOFT_INK });
  g.strokeStyle = '#d8342c';
  g.lineWidth = 3;
  g.beginPath();
  g.moveTo(cx - hw * 0.45, top + 120);
  g.lineTo(cx - hw * 0.45 + 14, top + 108);
  g.stroke();
}

export function drawDips(W) {
  const R = room(W);
  const { g, F } = R;
  wallBase(
    R,
    [
      [0, '#e8edf2'],
      [0.86, '#c9d2dc'],
      [1, '#c9d2dc'],
    ],
    { seed: 1401, tex: 6 },
  );
  const ty = Math.round(R.H * 0.46);
  steelPanels(R, 0, ty, 12);
  tiles(R, ty + 10, F, W / 28);
  rail(R, ty - 4, 16, '#b8c4d0', { shadow: 0.15 });
  skirting(R, 30, '#9aa8b6');
  // Pipes along the top, with red valve wheels.
  pipe(g, 0, W, 48, 18, W / 8);
  pipe(g, 0, W, 98, 12, W / 6);
  for (const x of [W * 0.33, W * 0.67]) valve(g, x, 98, 20);
  // Hanging lamps over the line.
  for (const x of [W * 0.3, W * 0.5, W * 0.7]) {
    g.strokeStyle = '#5a6678';
    g.lineWidth = 3;
    g.beginPath();
    g.moveTo(x, 116);
    g.lineTo(x, 190);
    g.stroke();
    g.beginPath();
    g.moveTo(x - 46, 230);
    g.quadraticCurveTo(x - 40, 186, x, 186);
    g.quadraticCurveTo(x + 40, 186, x + 46, 230);
    g.closePath();
    inkFill(g, [x - 46, 186, 92, 44], '#5a8ab0', INK);
    halo(g, x, 232, 220, '255,255,240', 0.45);
    cone(g, x, 230, 90, 460, R.H * 0.8, '255,255,235', 0.1);
  }
  // A sign over the middle: a bowl of dip with a swirl of oil and a sprig.
  const sx = W / 2;
  rr(g, sx - 110, 270, 220, 110, 14);
  inkFill(g, [sx - 110, 270, 220, 110], '#ffffff', INK);
  g.beginPath();
  g.moveTo(sx - 70, 318);
  g.quadraticCurveTo(sx, 398, sx + 70, 318);
  g.closePath();
  inkFill(g, [sx - 70, 318, 140, 50], '#3a7be0', INK);
  ellipse(g, sx, 318, 70, 14);
  inkFill(g, [sx - 70, 304, 140, 28], '#f0d8a8', INK);
  g.strokeStyle = '#c9a23a';
  g.lineWidth = 3;
  g.beginPath();
  g.arc(sx, 318, 22, 0.3, 5.2);
  g.stroke();
  ellipse(g, sx + 30, 300, 12, 6, -0.5);
  g.fillStyle = '#4aa04a';
  g.fill();
  pair(R, 0, (x) => vat(R, x, W * 0.07, '#e8d2a0'));
  pair(R, W * 0.17, (x) => vat(R, x, W * 0.05, x < W / 2 ? '#e05a3a' : '#5ab04a'));
  vignette(R, 0.12, '60,70,100');
  return finish(R, 1402, 5);
}
