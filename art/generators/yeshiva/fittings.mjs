// The classroom's fittings: the street outside its windows, a light panel of the drop ceiling,
// the coats on their hooks and the wall clock's face.
import { createCanvas } from '@napi-rs/canvas';
import { fonts, lin, rad } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

const BRICK = ['#9a4a32', '#b0603e', '#8a5040', '#a65a3a', '#c28058', '#7e4434'];

/** A brick face: courses of bricks with mortar, each brick a little different. */
function bricks(g, x, y, w, h, base, r, bw = 14, bh = 5) {
  g.fillStyle = '#c9b8a0';
  g.fillRect(x, y, w, h);
  for (let row = 0, yy = y; yy < y + h; row++, yy += bh) {
    for (let xx = x - (row % 2 ? bw / 2 : 0); xx < x + w; xx += bw) {
      const k = 0.86 + r() * 0.22;
      const [cr, cg, cb] = [1, 3, 5].map((i) => parseInt(base.slice(i, i + 2), 16) * k);
      g.fillStyle = `rgb(${cr | 0},${cg | 0},${cb | 0})`;
      g.fillRect(Math.max(x, xx), yy, Math.min(bw - 1, x + w - Math.max(x, xx)), bh - 1);
    }
  }
}

/** A sash window seen from across the street: frame, two panes reflecting the sky, a blind. */
function streetWindow(g, x, y, w, h, r) {
  g.fillStyle = '#e9e2d2';
  g.fillRect(x - 4, y - 6, w + 8, 6); // lintel
  g.fillRect(x - 5, y + h, w + 10, 5); // sill
  g.fillStyle = '#f2efe6';
  g.fillRect(x, y, w, h);
  for (const [py, ph] of [
    [y + 3, h / 2 - 4],
    [y + h / 2 + 1, h / 2 - 4],
  ]) {
    g.fillStyle = lin(g, x, py, x + w, py + ph, [
      [0, '#8fb0cc'],
      [0.5, '#3c4c5e'],
      [1, '#5e7a92'],
    ]);
    g.fillRect(x + 3, py, w - 6, ph);
  }
  const blind = r();
  if (blind < 0.5) {
    g.fillStyle = blind < 0.25 ? '#efe6cf' : '#d8d2c4';
    g.fillRect(x + 3, y + 3, w - 6, (h - 6) * (0.2 + r() * 0.5));
  }
  g.fillStyle = 'rgba(255,255,255,0.25)';
  g.fillRect(x + 3, y + 3, (w - 6) * 0.3, h - 6);
}

/**
 * The far side of the street in bright afternoon light: brick row houses of three and four
 * storeys with cornices, shops at street level, trees along the curb and parked cars.
 */
export function view(W = 1360, H = 900) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(1400);
  g.fillStyle = lin(g, 0, 0, 0, H * 0.5, [
    [0, '#5e93d6'],
    [1, '#b9d4ee'],
  ]);
  g.fillRect(0, 0, W, H);
  // A few high afternoon clouds.
  for (let i = 0; i < 6; i++) {
    const cx = r() * W;
    const cy = 40 + r() * 120;
    g.fillStyle = rad(g, cx, cy, 0, 110, [
      [0, 'rgba(255,255,255,0.7)'],
      [1, 'rgba(255,255,255,0)'],
    ]);
    g.beginPath();
    g.ellipse(cx, cy, 160, 34, 0, 0, Math.PI * 2);
    g.fill();
  }
  const street = H * 0.66; // the far sidewalk's edge
  let x = -20;
  while (x < W) {
    const w = 200 + r() * 140;
    const floors = 3 + Math.floor(r() * 2);
    const fh = 92;
    const top = street - 18 - floors * fh - 40;
    bricks(g, x, top, w, street - top, BRICK[Math.floor(r() * BRICK.length)], r);
    // Cornice.
    g.fillStyle = '#e4dccb';
    g.fillRect(x - 4, top - 14, w + 8, 16);
    g.fillStyle = 'rgba(0,0,0,0.25)';
    g.fillRect(x - 4, top + 2, w + 8, 6);
    for (let bx = x + 6; bx < x + w - 8; bx += 22) {
      g.fillStyle = '#d4cab6';
      g.fillRect(bx, top + 2, 8, 12);
    }
    const cols = Math.max(2, Math.round(w / 80));
    for (let f = 0; f < floors; f++) {
      const wy = top + 30 + f * fh;
      if (wy + 62 > street - 110) break;
      for (let i = 0; i < cols; i++) {
        const wx = x + ((i + 0.5) * w) / cols - 20;
        streetWindow(g, wx, wy, 40, 62, r);
      }
    }
    // Ground floor: a shop front with an awning, or a stoop and a door.
    const gy = street - 110;
    if (r() < 0.55) {
      g.fillStyle = '#3a3c44';
      g.fillRect(x + 10, gy, w - 20, 110);
      g.fillStyle = lin(g, x, gy + 20, x + w, street, [
        [0, '#a9c2d6'],
        [1, '#4a5866'],
      ]);
      g.fillRect(x + 20, gy + 30, w * 0.6, 70);
      g.fillStyle = '#d9d2c2';
      g.fillRect(x + w * 0.68, gy + 30, w * 0.22, 80);
      const aw = ['#2a6a4a', '#8a2a2a', '#2a4a7a', '#6a4a2a'][Math.floor(r() * 4)];
      for (let k = 0; k < 6; k++) {
        g.fillStyle = k % 2 ? aw : '#f1ead8';
        g.fillRect(x + 10 + ((w - 20) * k) / 6, gy - 6, (w - 20) / 6 + 1, 26);
      }
      g.fillStyle = 'rgba(0,0,0,0.3)';
      g.fillRect(x + 10, gy + 20, w - 20, 8);
    } else {
      const dx = x + w * (r() < 0.5 ? 0.25 : 0.7);
      g.fillStyle = '#4a2a1a';
      g.fillRect(dx - 20, gy + 10, 40, 82);
      g.fillStyle = '#c9bba0';
      for (let s = 0; s < 4; s++)
        g.fillRect(dx - 30 - s * 5, street - 18 + s * 5 - 18, 60 + s * 10, 5);
      g.fillStyle = '#1e2024';
      g.fillRect(dx - 36, gy + 50, 2, 60);
      g.fillRect(dx + 34, gy + 50, 2, 60);
    }
    x += w;
  }
  // The far sidewalk, the curb and the asphalt up to the bottom edge.
  g.fillStyle = '#c8c2b6';
  g.fillRect(0, street, W, 22);
  g.fillStyle = '#8a857c';
  g.fillRect(0, street + 22, W, 5);
  g.fillStyle = lin(g, 0, street + 27, 0, H, [
    [0, '#5a5c60'],
    [1, '#3e4044'],
  ]);
  g.fillRect(0, street + 27, W, H - street - 27);
  g.fillStyle = '#e8d890';
  for (let lx = 0; lx < W; lx += 120) g.fillRect(lx, H * 0.86, 60, 4);
  // Trees along the curb: trunks and full summer crowns.
  for (let tx = 90 + r() * 60; tx < W; tx += 280 + r() * 120) {
    g.fillStyle = '#4a3a2a';
    g.fillRect(tx - 5, street - 150, 10, 160);
    for (let k = 0; k < 14; k++) {
      const ang = r() * Math.PI * 2;
      const d = r() * 60;
      const col = ['#3f6e34', '#5a8a3c', '#2f5a2c', '#74a04a'][Math.floor(r() * 4)];
      g.fillStyle = col;
      g.beginPath();
      g.ellipse(
        tx + Math.cos(ang) * d,
        street - 210 + Math.sin(ang) * d * 0.7,
        40,
        34,
        0,
        0,
        Math.PI * 2,
      );
      g.fill();
    }
    g.fillStyle = 'rgba(0,0,0,0.18)';
    g.beginPath();
    g.ellipse(tx + 40, street + 12, 80, 8, 0, 0, Math.PI * 2);
    g.fill();
  }
  // Parked cars along the far curb.
  for (let cx = 30 + r() * 80; cx < W - 100; cx += 210 + r() * 90) {
    const col = ['#c8ccd2', '#2a2c30', '#8a1e22', '#e8e6e0', '#2a3a5a', '#6a6e74'][
      Math.floor(r() * 6)
    ];
    const y = street + 30;
    g.fillStyle = col;
    g.beginPath();
    g.moveTo(cx, y + 46);
    g.lineTo(cx + 6, y + 20);
    g.lineTo(cx + 40, y + 16);
    g.lineTo(cx + 60, y);
    g.lineTo(cx + 120, y);
    g.lineTo(cx + 142, y + 16);
    g.lineTo(cx + 168, y + 22);
    g.lineTo(cx + 170, y + 46);
    g.closePath();
    g.fill();
    g.fillStyle = '#2c3a4a';
    g.fillRect(cx + 64, y + 4, 24, 14);
    g.fillRect(cx + 92, y + 4, 26, 14);
    g.fillStyle = '#141414';
    for (const wx of [cx + 36, cx + 136]) {
      g.beginPath();
      g.arc(wx, y + 46, 13, 0, Math.PI * 2);
      g.fill();
    }
    g.fillStyle = 'rgba(255,255,255,0.3)';
    g.fillRect(cx + 10, y + 22, 150, 3);
  }
  // Afternoon sun from the left: warm on the faces, a touch of haze in the distance.
  g.fillStyle = lin(g, 0, 0, W, 0, [
    [0, 'rgba(255,226,170,0.16)'],
    [1, 'rgba(255,226,170,0.02)'],
  ]);
  g.fillRect(0, 0, W, H);
  return c;
}

/** A 2 × 4 light panel: white frame and a parabolic louvre of 3 × 8 bright cells. */
export function troffer(W = 320, H = 651) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  g.fillStyle = '#eeeeea';
  g.fillRect(0, 0, W, H);
  const m = 14;
  const cols = 3;
  const rows = 8;
  const cw = (W - 2 * m) / cols;
  const ch = (H - 2 * m) / rows;
  for (let j = 0; j < rows; j++)
    for (let i = 0; i < cols; i++) {
      const x = m + i * cw;
      const y = m + j * ch;
      // Each cell a bright well: the lamp's glow in the middle, silver walls toward the edges.
      g.fillStyle = rad(g, x + cw / 2, y + ch / 2, 2, cw * 0.7, [
        [0, '#ffffff'],
        [0.45, '#fbfcff'],
        [0.8, '#d6dae2'],
        [1, '#b0b4bc'],
      ]);
      g.fillRect(x, y, cw, ch);
      g.fillStyle = 'rgba(255,255,255,0.5)';
      g.fillRect(x + cw * 0.2, y + ch * 0.35, cw * 0.6, ch * 0.3);
    }
  // Louvre blades: thin bright aluminium lines.
  g.fillStyle = '#c8ccd4';
  for (let i = 0; i <= cols; i++) g.fillRect(m + i * cw - 2, m, 4, H - 2 * m);
  for (let j = 0; j <= rows; j++) g.fillRect(m, m + j * ch - 2, W - 2 * m, 4);
  g.strokeStyle = '#b8bcc2';
  g.lineWidth = 3;
  g.strokeRect(1.5, 1.5, W - 3, H - 3);
  return c;
}

/** One black coat hanging by its loop from a hook: collar, shoulders, long body, folds. */
function coat(g, x, y, w, len, r) {
  const col = ['#16151a', '#1c1b21', '#121116'][Math.floor(r() * 3)];
  g.fillStyle = col;
  g.beginPath();
  // Hung by the loop inside its collar: the shoulders droop from the hook, the body falls straight.
  g.moveTo(x - w * 0.1, y + 6);
  g.bezierCurveTo(x - w * 0.3, y + 14, x - w * 0.42, y + len * 0.06, x - w * 0.44, y + len * 0.16);
  g.lineTo(x - w * 0.47, y + len * 0.6);
  g.quadraticCurveTo(x - w * 0.5, y + len * 0.95, x - w * 0.46, y + len);
  g.lineTo(x + w * 0.46, y + len);
  g.quadraticCurveTo(x + w * 0.5, y + len * 0.95, x + w * 0.47, y + len * 0.6);
  g.lineTo(x + w * 0.44, y + len * 0.16);
  g.bezierCurveTo(x + w * 0.42, y + len * 0.06, x + w * 0.3, y + 14, x + w * 0.1, y + 6);
  g.closePath();
  g.fill();
  // A thin lit edge, so one coat reads against the next.
  g.strokeStyle = 'rgba(150,150,170,0.45)';
  g.lineWidth = 3;
  g.stroke();
  // Sleeves hanging at the sides.
  for (const s of [-1, 1]) {
    g.fillStyle = '#0e0d12';
    g.beginPath();
    g.moveTo(x + s * w * 0.44, y + len * 0.16);
    g.lineTo(x + s * w * 0.47, y + len * 0.62);
    g.lineTo(x + s * w * 0.37, y + len * 0.62);
    g.quadraticCurveTo(x + s * w * 0.38, y + len * 0.35, x + s * w * 0.34, y + len * 0.2);
    g.closePath();
    g.fill();
  }
  // Lapels and the opening, a button or two, and folds lit from the windows.
  g.strokeStyle = 'rgba(120,120,140,0.35)';
  g.lineWidth = 2;
  g.beginPath();
  g.moveTo(x - w * 0.14, y + 10);
  g.lineTo(x, y + len * 0.4);
  g.lineTo(x + w * 0.14, y + 10);
  g.moveTo(x, y + len * 0.4);
  g.lineTo(x + w * 0.03, y + len);
  g.stroke();
  g.fillStyle = '#2a2830';
  for (const k of [0.45, 0.56]) {
    g.beginPath();
    g.arc(x - w * 0.04, y + len * k, 3.5, 0, Math.PI * 2);
    g.fill();
  }
  for (let i = 0; i < 4; i++) {
    const fx = x + (r() - 0.5) * w * 0.7;
    g.strokeStyle = `rgba(${r() < 0.5 ? '150,150,170,0.16' : '0,0,0,0.35'})`;
    g.lineWidth = 3 + r() * 4;
    g.beginPath();
    g.moveTo(fx, y + len * 0.45);
    g.quadraticCurveTo(fx + (r() - 0.5) * 20, y + len * 0.75, fx + (r() - 0.5) * 16, y + len - 4);
    g.stroke();
  }
}

/** A black hat hanging on a hook: the brim seen edge-on and tilted, the crown and its band. */
function hat(g, x, y, r) {
  const tilt = (r() - 0.5) * 0.25;
  g.save();
  g.translate(x, y);
  g.rotate(tilt);
  g.fillStyle = '#141217';
  g.beginPath();
  g.moveTo(-38, 10);
  g.lineTo(-34, -44);
  g.quadraticCurveTo(0, -58, 34, -44);
  g.lineTo(38, 10);
  g.closePath();
  g.fill();
  g.fillStyle = 'rgba(140,140,160,0.18)';
  g.beginPath();
  g.ellipse(-14, -30, 10, 22, 0.1, 0, Math.PI * 2);
  g.fill();
  g.fillStyle = '#3a3840';
  g.fillRect(-38, -6, 76, 12);
  g.fillStyle = '#141217';
  g.beginPath();
  g.ellipse(0, 10, 70, 11, 0, 0, Math.PI * 2);
  g.fill();
  g.strokeStyle = 'rgba(160,160,180,0.5)';
  g.lineWidth = 2.5;
  g.stroke();
  g.restore();
}

/** Coats and hats on the hook rail's hooks, cut out (1.85 × 1.32 m). */
export function coats(W = 1026, H = 732) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(1185);
  const n = 5;
  const hook = (x) => {
    g.fillStyle = '#9a9ca2';
    g.fillRect(x - 3, 0, 6, 20);
    g.fillStyle = '#c4c6cc';
    g.fillRect(x - 1, 0, 2, 18);
  };
  // Coats on every other hook of a pair, a hat on the hook between two coats.
  for (let i = 0; i < n; i++) {
    const x = ((i + 0.5) * W) / n + (r() - 0.5) * 16;
    hook(x);
    coat(g, x, 14, W / n - 22, H - 30 - r() * 90, r);
  }
  for (let i = 0; i < n - 1; i++) {
    const x = ((i + 1) * W) / n + (r() - 0.5) * 10;
    hook(x);
    if (i !== 2) hat(g, x, 72, r);
  }
  // A soft shade from the right: the light comes from the windows opposite.
  g.globalCompositeOperation = 'source-atop';
  g.fillStyle = lin(g, 0, 0, W, H, [
    [0, 'rgba(255,240,220,0.06)'],
    [1, 'rgba(0,0,0,0.2)'],
  ]);
  g.fillRect(0, 0, W, H);
  return c;
}

/** A school wall clock's face without hands: white dial, minute marks, numerals, black rim. */
export function clock(S = 512) {
  const c = createCanvas(S, S);
  const g = c.getContext('2d');
  const f = fonts();
  const cx = S / 2;
  const R = S / 2 - 2;
  g.fillStyle = '#1a1a1e';
  g.beginPath();
  g.arc(cx, cx, R, 0, Math.PI * 2);
  g.fill();
  g.fillStyle = rad(g, cx - R * 0.2, cx - R * 0.2, 0, R * 1.2, [
    [0, '#ffffff'],
    [1, '#e8e6e0'],
  ]);
  g.beginPath();
  g.arc(cx, cx, R * 0.9, 0, Math.PI * 2);
  g.fill();
  for (let i = 0; i < 60; i++) {
    const a = (i / 60) * Math.PI * 2;
    const big = i % 5 === 0;
    const r0 = R * (big ? 0.74 : 0.8);
    g.strokeStyle = '#1a1a1e';
    g.lineWidth = big ? 7 : 2.5;
    g.beginPath();
    g.moveTo(cx + Math.sin(a) * r0, cx - Math.cos(a) * r0);
    g.lineTo(cx + Math.sin(a) * R * 0.86, cx - Math.cos(a) * R * 0.86);
    g.stroke();
  }
  g.fillStyle = '#1a1a1e';
  g.font = `600 ${S * 0.1}px "${f.plain}"`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  for (let h = 1; h <= 12; h++) {
    const a = (h / 12) * Math.PI * 2;
    g.fillText(String(h), cx + Math.sin(a) * R * 0.6, cx - Math.cos(a) * R * 0.6 + 2);
  }
  // Glass: a faint highlight across the upper left.
  g.fillStyle = 'rgba(255,255,255,0.18)';
  g.beginPath();
  g.ellipse(cx - R * 0.3, cx - R * 0.35, R * 0.45, R * 0.2, -0.7, 0, Math.PI * 2);
  g.fill();
  return c;
}
