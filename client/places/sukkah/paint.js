// Pictures the sukkah paints for itself on canvases: the velvet boards with their gold vine and
// pomegranate, the three painted canvases on the walls, the silver bowl of grapes, the cloth's
// folds, and the membrane's seams. No lettering anywhere.
import { IO } from '../three/io.js';

function canvasTex(THREE, c) {
  const t = new THREE.CanvasTexture(c);
  t.colorSpace = THREE.SRGBColorSpace;
  t.anisotropy = 4;
  return t;
}

function leaf(x, cx, cy, r, ang) {
  x.save();
  x.translate(cx, cy);
  x.rotate(ang);
  x.beginPath();
  x.moveTo(0, 0);
  x.quadraticCurveTo(r * 0.6, -r * 0.55, r * 1.3, 0);
  x.quadraticCurveTo(r * 0.6, r * 0.55, 0, 0);
  x.fill();
  x.restore();
}

function grapes(x, cx, cy, r) {
  for (let row = 0; row < 4; row++) {
    for (let k = 0; k <= 3 - row; k++) {
      const gx = cx + (k - (3 - row) / 2) * r * 1.7;
      const gy = cy + row * r * 1.45;
      const g = x.createRadialGradient(gx - r * 0.3, gy - r * 0.3, 1, gx, gy, r);
      g.addColorStop(0, '#fff3b8');
      g.addColorStop(0.5, '#d9a93c');
      g.addColorStop(1, '#7a5514');
      x.fillStyle = g;
      x.beginPath();
      x.arc(gx, gy, r, 0, Math.PI * 2);
      x.fill();
    }
  }
}

/** A board of deep green velvet in a double gold frame: a vine either side of a pomegranate. */
export function boardTexture(THREE, wm) {
  const H = 256;
  const W = Math.round(H * wm);
  const c = IO.canvas(W, H);
  const x = c.getContext('2d');
  const v = x.createRadialGradient(W / 2, H / 2, 10, W / 2, H / 2, W * 0.6);
  v.addColorStop(0, '#1f5a3a');
  v.addColorStop(1, '#0c2c1c');
  x.fillStyle = v;
  x.fillRect(0, 0, W, H);
  const gold = x.createLinearGradient(0, 0, W, H);
  gold.addColorStop(0, '#f6dc8a');
  gold.addColorStop(0.5, '#b48a2c');
  gold.addColorStop(1, '#f0d27a');
  x.strokeStyle = gold;
  x.lineWidth = 12;
  x.strokeRect(6, 6, W - 12, H - 12);
  x.lineWidth = 4;
  x.strokeRect(24, 24, W - 48, H - 48);
  x.fillStyle = gold;
  // The vine: a wave from each end toward the middle.
  for (const dir of [-1, 1]) {
    x.lineWidth = 5;
    x.beginPath();
    const x0 = W / 2 + dir * 70;
    const x1 = dir < 0 ? 44 : W - 44;
    for (let i = 0; i <= 40; i++) {
      const t = i / 40;
      const px = x0 + (x1 - x0) * t;
      const py = H / 2 + Math.sin(t * Math.PI * 3) * 38;
      if (i) x.lineTo(px, py);
      else x.moveTo(px, py);
    }
    x.stroke();
    for (let k = 1; k < 6; k++) {
      const t = k / 6;
      const px = x0 + (x1 - x0) * t;
      const py = H / 2 + Math.sin(t * Math.PI * 3) * 38;
      if (k % 2) grapes(x, px, py + 14, 7);
      else {
        leaf(x, px, py, 22, -0.9 * dir);
        leaf(x, px, py, 18, 2.4);
      }
    }
  }
  // The pomegranate with its crown.
  const cx = W / 2;
  const cy = H / 2 + 8;
  const p = x.createRadialGradient(cx - 14, cy - 16, 4, cx, cy, 52);
  p.addColorStop(0, '#ff8a7a');
  p.addColorStop(0.5, '#c0202e');
  p.addColorStop(1, '#5a0a14');
  x.fillStyle = p;
  x.beginPath();
  x.arc(cx, cy, 48, 0, Math.PI * 2);
  x.fill();
  x.strokeStyle = gold;
  x.lineWidth = 4;
  x.stroke();
  x.fillStyle = gold;
  x.beginPath();
  for (let k = 0; k < 5; k++) {
    const a = -Math.PI / 2 + (k - 2) * 0.32;
    x.moveTo(cx + Math.cos(a) * 36, cy + Math.sin(a) * 36);
    x.lineTo(cx + Math.cos(a) * 66, cy + Math.sin(a) * 66);
    x.lineTo(cx + Math.cos(a + 0.16) * 40, cy + Math.sin(a + 0.16) * 40);
  }
  x.fill();
  leaf(x, cx - 40, cy + 40, 26, 2.7);
  leaf(x, cx + 40, cy + 40, 26, 0.45);
  return canvasTex(THREE, c);
}

const PAINTINGS = {
  // A sukkah under the night sky.
  night(x, W, H) {
    const s = x.createLinearGradient(0, 0, 0, H);
    s.addColorStop(0, '#0b1440');
    s.addColorStop(1, '#2b3f78');
    x.fillStyle = s;
    x.fillRect(0, 0, W, H);
    x.fillStyle = '#fff6c8';
    for (let i = 0; i < 40; i++) {
      x.fillRect((i * 97) % W, (i * 53) % (H * 0.55), 2, 2);
    }
    x.beginPath();
    x.arc(W * 0.78, H * 0.2, 14, 0, Math.PI * 2);
    x.fill();
    x.fillStyle = '#2a3a20';
    x.fillRect(0, H * 0.8, W, H * 0.2);
    x.fillStyle = '#e8d8a8';
    x.fillRect(W * 0.25, H * 0.48, W * 0.5, H * 0.34);
    x.fillStyle = '#ffd070';
    x.fillRect(W * 0.42, H * 0.58, W * 0.16, H * 0.24);
    x.fillStyle = '#4f7a2a';
    for (let i = 0; i < 14; i++) x.fillRect(W * 0.22 + i * W * 0.04, H * 0.44, W * 0.05, H * 0.05);
  },
  // The seven fruits of the land in a bowl.
  fruits(x, W, H) {
    x.fillStyle = '#f1e3c4';
    x.fillRect(0, 0, W, H);
    const cols = ['#d8b24a', '#c9a033', '#6b2a6e', '#7a4a1e', '#c0202e', '#3c5a1a', '#8a3a20'];
    cols.forEach((c, i) => {
      x.fillStyle = c;
      x.beginPath();
      x.arc(
        W * (0.26 + (i % 4) * 0.16),
        H * (0.45 + Math.floor(i / 4) * 0.12),
        W * 0.08,
        0,
        Math.PI * 2,
      );
      x.fill();
    });
    x.fillStyle = '#8a6a3a';
    x.beginPath();
    x.ellipse(W / 2, H * 0.66, W * 0.38, H * 0.16, 0, 0, Math.PI);
    x.fill();
  },
  // The four species.
  species(x, W, H) {
    x.fillStyle = '#efe6d0';
    x.fillRect(0, 0, W, H);
    x.strokeStyle = '#3f6b22';
    x.lineWidth = 10;
    x.beginPath();
    x.moveTo(W / 2, H * 0.92);
    x.lineTo(W / 2, H * 0.08);
    x.stroke();
    x.fillStyle = '#4f7f2a';
    for (let i = 0; i < 6; i++) leaf(x, W / 2 - 4, H * (0.3 + i * 0.09), 30, Math.PI + 0.5);
    x.fillStyle = '#6a9a3a';
    for (let i = 0; i < 6; i++) leaf(x, W / 2 + 4, H * (0.32 + i * 0.09), 28, -0.5);
    x.fillStyle = '#e8c640';
    x.beginPath();
    x.ellipse(W * 0.28, H * 0.72, W * 0.1, H * 0.07, 0.4, 0, Math.PI * 2);
    x.fill();
  },
};

/** One of the painted canvases. */
export function paintingTexture(THREE, name) {
  const c = IO.canvas(192, 256);
  PAINTINGS[name](c.getContext('2d'), 192, 256);
  return canvasTex(THREE, c);
}

/** The silver bowl heaped with grapes. */
export function bowlTexture(THREE) {
  const c = IO.canvas(128, 96);
  const x = c.getContext('2d');
  for (let i = 0; i < 18; i++) {
    const gx = 30 + (i % 6) * 13 + (Math.floor(i / 6) % 2) * 6;
    const gy = 20 + Math.floor(i / 6) * 12;
    x.fillStyle = i % 3 ? '#5a2a6a' : '#7a3a8a';
    x.beginPath();
    x.arc(gx, gy, 8, 0, Math.PI * 2);
    x.fill();
  }
  const s = x.createLinearGradient(0, 50, 0, 96);
  s.addColorStop(0, '#f4f6f8');
  s.addColorStop(1, '#8a9096');
  x.fillStyle = s;
  x.beginPath();
  x.moveTo(8, 50);
  x.lineTo(120, 50);
  x.quadraticCurveTo(110, 84, 64, 84);
  x.quadraticCurveTo(18, 84, 8, 50);
  x.fill();
  x.fillRect(54, 84, 20, 12);
  return canvasTex(THREE, c);
}

/** Faint fold stripes on the white cloth, and a plain one for the membrane's seams. */
export function stripeTexture(THREE, base, line, every, width) {
  const c = IO.canvas(64, 64);
  const x = c.getContext('2d');
  x.fillStyle = base;
  x.fillRect(0, 0, 64, 64);
  x.fillStyle = line;
  for (let i = 0; i < 64; i += every) x.fillRect(i, 0, width, 64);
  const t = canvasTex(THREE, c);
  t.wrapS = t.wrapT = THREE.RepeatWrapping;
  return t;
}
