// The big gold coin in 2D: a face picture painted once, turned in half turns that rest face-on,
// with its reeded edge, glow, sweeping shine, circling glints and a flash when it faces us. The
// photographic places draw it too (published as ZT_COIN2D).
import { makeCanvas } from './canvas.js';

const FACE = 256;
const GROOVES = 8; // grooves each side of the middle: 17 in all
const GLINTS = 7;

let face = null;
let faceFontsReady = false;

function fontsLoaded() {
  const f = globalThis.document?.fonts;
  return !f || f.status === 'loaded';
}

// One word on the face: a dark shadow with a round outline, then the light letters.
function faceWord(g, word, size, y) {
  const family = '"Rubik", "Arial Black", "Helvetica Neue", sans-serif';
  g.font = `900 ${size}px ${family}`;
  const fit = 0.7 * FACE;
  const wNat = g.measureText(word).width;
  const s = wNat > fit ? (size * fit) / wNat : size;
  g.font = `900 ${s}px ${family}`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.lineJoin = 'round';
  g.lineWidth = 0.16 * s;
  g.fillStyle = g.strokeStyle = '#7a4a00';
  g.strokeText(word, FACE / 2 + 2, y + 3);
  g.fillText(word, FACE / 2 + 2, y + 3);
  g.fillStyle = '#fff6c4';
  g.fillText(word, FACE / 2, y);
}

/** Paints the face picture (256 x 256) into a canvas. */
export function paintFace(cv) {
  const g = cv.getContext('2d');
  const R = FACE / 2;
  const m = R;
  g.clearRect(0, 0, FACE, FACE);
  const grad = g.createRadialGradient(0.68 * R, 0.58 * R, 6, 0.68 * R, 0.58 * R, R);
  grad.addColorStop(0, '#fff8c8');
  grad.addColorStop(0.4, '#ffd43c');
  grad.addColorStop(0.82, '#e0a010');
  grad.addColorStop(1, '#9a6400');
  g.fillStyle = grad;
  g.beginPath();
  g.arc(m, m, R, 0, 2 * Math.PI);
  g.fill();
  const ring = (r, w, col, a0 = 0, a1 = 2 * Math.PI) => {
    g.beginPath();
    g.arc(m, m, r, a0, a1);
    g.lineWidth = w;
    g.strokeStyle = col;
    g.stroke();
  };
  ring(R - 9, 14, '#c48a08');
  ring(R - 3, 4, '#fff2a8', 1.05 * Math.PI, 1.75 * Math.PI);
  ring(R - 18, 5, '#8f5c00');
  for (let i = 0; i < 28; i++) {
    const a = (i / 28) * 2 * Math.PI;
    g.fillStyle = i % 2 ? '#b57a00' : '#ffe680';
    g.beginPath();
    g.arc(m + Math.cos(a) * (R - 26), m + Math.sin(a) * (R - 26), 3, 0, 2 * Math.PI);
    g.fill();
  }
  faceWord(g, 'CHANUKAH', 50, m - 26);
  faceWord(g, 'GELT', 62, m + 30);
  return cv;
}

// The face, painted on first use and once more after the web fonts have arrived.
function faceCanvas() {
  if (!face) {
    face = paintFace(makeCanvas(FACE, FACE));
    faceFontsReady = fontsLoaded();
  } else if (!faceFontsReady && fontsLoaded()) {
    paintFace(face);
    faceFontsReady = true;
  }
  return face;
}

/** The turning at time t: the angle, and how far into the half turn (for the flash). */
export function coinTurn(t, k = 0) {
  const hu = t / 1.3;
  const hf = hu - Math.floor(hu);
  if (k > 0) return { ang: 14 * t, hf, flash: 0 };
  let e = 0;
  if (hf >= 0.35) {
    const s = (hf - 0.35) / 0.65;
    e = s * s * (3 - 2 * s);
  }
  return { ang: (Math.floor(hu) + e) * Math.PI, hf, flash: 1 - hf / 0.14 };
}

/** The drawn radius for a shrink k (0 normally, 1 when gone). */
export function coinRadius(R, k = 0) {
  return R * (1 - k * k);
}

function glow(c, cx, cy, r, t, k) {
  const a = (0.5 + 0.18 * Math.sin(5 * t)) * (1 - k);
  const g = c.createRadialGradient(cx, cy, 0.2 * r, cx, cy, 2 * r);
  g.addColorStop(0, `rgba(255,200,70,${Math.max(0, a)})`);
  g.addColorStop(1, 'rgba(255,200,70,0)');
  c.fillStyle = g;
  c.fillRect(cx - 2 * r, cy - 2 * r, 4 * r, 4 * r);
}

function edge(c, cx, cy, r, w, dx) {
  const g = c.createLinearGradient(0, cy - r, 0, cy + r);
  g.addColorStop(0, '#ffe680');
  g.addColorStop(0.35, '#d99a08');
  g.addColorStop(0.7, '#9a6400');
  g.addColorStop(1, '#5e3c00');
  c.fillStyle = g;
  c.beginPath();
  c.ellipse(cx + dx, cy, w, r, 0, 0, 2 * Math.PI);
  c.fill();
  c.fillRect(Math.min(cx, cx + dx), cy - r, Math.abs(dx), 2 * r);
  c.strokeStyle = 'rgba(90,55,0,.55)';
  c.lineWidth = Math.max(0.6, 0.035 * r);
  const side = dx >= 0 ? 1 : -1;
  c.beginPath();
  for (let i = -GROOVES; i <= GROOVES; i++) {
    const y = cy + (i / (GROOVES + 1)) * r;
    const xo = side * w * Math.sqrt(Math.max(0, 1 - ((y - cy) / r) ** 2));
    c.moveTo(cx + xo, y);
    c.lineTo(cx + dx + xo, y);
  }
  c.stroke();
}

function shine(c, cx, cy, r, w, t) {
  c.save();
  c.beginPath();
  c.ellipse(cx, cy, w, r, 0, 0, 2 * Math.PI);
  c.clip();
  const sx = cx + (((0.7 * t) % 1.6) - 0.3) * 2.4 * r - 1.2 * r;
  const g = c.createLinearGradient(sx - 0.35 * r, cy - r, sx + 0.35 * r, cy + r);
  g.addColorStop(0, 'rgba(255,255,240,0)');
  g.addColorStop(0.5, 'rgba(255,255,240,.6)');
  g.addColorStop(1, 'rgba(255,255,240,0)');
  c.globalCompositeOperation = 'lighter';
  c.fillStyle = g;
  c.fillRect(cx - w, cy - r, 2 * w, 2 * r);
  c.restore();
}

function glints(c, cx, cy, r, t, k) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (let i = 0; i < GLINTS; i++) {
    const q = Math.max(0, Math.sin(3.1 * t + 1.9 * i)) ** 2 * (1 - k);
    if (q < 0.03) continue;
    const a = 0.9 * t + 0.898 * i;
    const d = r * (1.08 + 0.22 * Math.sin(2.3 * i + 0.7 * t));
    const x = cx + Math.cos(a) * d;
    const y = cy + Math.sin(a) * d * 0.95;
    const L = r * (0.16 + 0.07 * ((37 * i) % 3)) * q;
    const h = c.createRadialGradient(x, y, 0, x, y, 1.3 * L);
    h.addColorStop(0, `rgba(255,250,220,${0.6 * q})`);
    h.addColorStop(1, 'rgba(255,250,220,0)');
    c.fillStyle = h;
    c.fillRect(x - 1.3 * L, y - 1.3 * L, 2.6 * L, 2.6 * L);
    const n = 0.16 * L;
    c.globalAlpha = q;
    c.fillStyle = '#fffbe6';
    c.beginPath();
    c.moveTo(x, y - 2 * L);
    c.lineTo(x + n, y - n);
    c.lineTo(x + 2 * L, y);
    c.lineTo(x + n, y + n);
    c.lineTo(x, y + 2 * L);
    c.lineTo(x - n, y + n);
    c.lineTo(x - 2 * L, y);
    c.lineTo(x - n, y - n);
    c.closePath();
    c.fill();
    c.globalAlpha = 1;
  }
  c.restore();
}

function flash(c, cx, cy, r, f) {
  if (!(f > 0.05)) return;
  const x = cx - 0.35 * r;
  const y = cy - 0.4 * r;
  const g = c.createRadialGradient(x, y, 0, x, y, 0.9 * r);
  g.addColorStop(0, `rgba(255,255,255,${0.38 * f})`);
  g.addColorStop(1, 'rgba(255,255,255,0)');
  c.fillStyle = g;
  c.fillRect(x - 0.9 * r, y - 0.9 * r, 1.8 * r, 1.8 * r);
}

/** The coin at (cx, cy) of radius R at time t (seconds), shrinking by k (0 to 1). */
export function drawCoin2D(c, cx, cy, R, t, k = 0) {
  const r = coinRadius(R, k);
  if (!c || r <= 0.5) return;
  const { ang, flash: f } = coinTurn(t, k);
  const co = Math.cos(ang);
  const si = Math.sin(ang);
  const w = r * Math.max(0.06, Math.abs(co));
  const th = 0.34 * r * Math.abs(si) + 0.06 * r;
  const dx = si < 0 ? -th : th;
  c.save();
  glow(c, cx, cy, r, t, k);
  edge(c, cx, cy, r, w, dx);
  c.drawImage(faceCanvas(), cx - w, cy - r, 2 * w, 2 * r);
  shine(c, cx, cy, r, w, t);
  glints(c, cx, cy, r, t, k);
  flash(c, cx, cy, r, k > 0 ? 0 : f);
  c.restore();
}
