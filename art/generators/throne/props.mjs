// The throne hall's things: the golden throne with its red velvet, its footrest where the king's
// feet rest, and the huge glass of cola with ice, a straw and a slice of lemon.
import { canvas, ellipse, inkFill, lin, rad, rr } from '../../lib/paint.mjs';
import { THRONE_ART as ART } from '../../../client/rooms/scene-art.js';

const INK = '#3a2205';
const GOLD = '#e9b23c';
const VELVET = '#b0182a';
const LW = 5;
const outlined = (g, box, col, opt = {}) => inkFill(g, box, col, { line: LW, ink: INK, ...opt });

/** The throne, 100 px of the scene high at five pixels to one. */
export function drawThrone() {
  const H = 500;
  const W = Math.round(H * ART.throneAspect);
  const { c, g } = canvas(W, H);
  const seat = ART.seat * H;
  const mid = W / 2;
  // The tall back: a gilt frame with an arched top and a crest, velvet inside.
  g.beginPath();
  g.moveTo(mid - 120, seat);
  g.lineTo(mid - 120, 90);
  g.quadraticCurveTo(mid - 118, 40, mid - 60, 36);
  g.quadraticCurveTo(mid, 0, mid + 60, 36);
  g.quadraticCurveTo(mid + 118, 40, mid + 120, 90);
  g.lineTo(mid + 120, seat);
  g.closePath();
  outlined(g, [mid - 120, 0, 240, seat], GOLD, { light: 0.5 });
  g.beginPath();
  g.moveTo(mid - 96, seat);
  g.lineTo(mid - 96, 100);
  g.quadraticCurveTo(mid - 94, 62, mid - 50, 60);
  g.quadraticCurveTo(mid, 32, mid + 50, 60);
  g.quadraticCurveTo(mid + 94, 62, mid + 96, 100);
  g.lineTo(mid + 96, seat);
  g.closePath();
  outlined(g, [mid - 96, 40, 192, seat - 40], VELVET, { line: 3 });
  // Tufting on the velvet.
  g.fillStyle = 'rgba(255,220,160,0.55)';
  for (let y = 110; y < seat - 20; y += 44)
    for (let x = mid - 66 + ((y / 44) % 2) * 22; x <= mid + 66; x += 44) {
      g.beginPath();
      ellipse(g, x, y, 4, 4);
      g.fill();
    }
  // The crest: a little crown on a ball.
  ellipse(g, mid, 26, 14, 14);
  outlined(g, [mid - 14, 12, 28, 28], GOLD);
  // Finials on the posts.
  for (const x of [mid - 128, mid + 128]) {
    rr(g, x - 14, seat - 120, 28, 120, 8);
    outlined(g, [x - 14, seat - 120, 28, 120], GOLD, { light: 0.5 });
    ellipse(g, x, seat - 134, 16, 16);
    outlined(g, [x - 16, seat - 150, 32, 32], GOLD);
  }
  // Armrests, the seat cushion, the front apron and the legs.
  for (const s of [-1, 1]) {
    rr(g, mid + s * 128 - 22, seat - 60, 44, 26, 12);
    outlined(g, [mid + s * 128 - 22, seat - 60, 44, 26], VELVET);
  }
  rr(g, mid - 112, seat - 16, 224, 34, 14);
  outlined(g, [mid - 112, seat - 16, 224, 34], VELVET, { light: 0.45 });
  rr(g, mid - 124, seat + 16, 248, 52, 10);
  outlined(g, [mid - 124, seat + 16, 248, 52], GOLD, { light: 0.45 });
  g.fillStyle = '#7a4a0a';
  for (const x of [mid - 60, mid, mid + 60]) {
    g.beginPath();
    ellipse(g, x, seat + 42, 10, 8);
    g.fill();
  }
  for (const x of [mid - 112, mid + 112]) {
    rr(g, x - 14, seat + 66, 28, H - seat - 78, 6);
    outlined(g, [x - 14, seat + 66, 28, H - seat - 78], GOLD);
    ellipse(g, x, H - 14, 22, 12);
    outlined(g, [x - 22, H - 26, 44, 24], GOLD);
  }
  // The footrest under the king's feet: his feet hang 0.32 of his height below the seat.
  const foot = seat + ART.below * ART.king * H;
  rr(g, mid - 70, foot, 140, H - foot - 4, 10);
  outlined(g, [mid - 70, foot, 140, H - foot], VELVET, { light: 0.4 });
  rr(g, mid - 74, foot - 4, 148, 16, 6);
  outlined(g, [mid - 74, foot - 4, 148, 16], GOLD);
  return c;
}

/** The glass of cola alone, 22 px of the scene high at six pixels to one. */
export function drawGlass(H = 132) {
  const W = Math.round(H * ART.glassAspect);
  const { c, g } = canvas(W, H);
  paintGlass(g, W / 2, H - 3, H - 6, 1);
  return c;
}

/**
 * A tall glass of cola standing on (x, bottom), h high, with ice, bubbles, a striped straw
 * leaning right and a lemon slice on the rim; `k` scales the line widths.
 */
export function paintGlass(g, x, bottom, h, k = 1, straw = true) {
  const w = h * 0.5;
  const top = bottom - h * 0.86;
  const body = () => {
    g.beginPath();
    g.moveTo(x - w / 2, top);
    g.lineTo(x + w / 2, top);
    g.lineTo(x + w * 0.4, bottom);
    g.lineTo(x - w * 0.4, bottom);
    g.closePath();
  };
  if (straw) {
    g.save();
    g.translate(x + w * 0.1, top + h * 0.3);
    g.rotate(0.28);
    rr(g, -w * 0.06, -h * 0.46, w * 0.12, h * 0.5, w * 0.05);
    g.fillStyle = '#ffffff';
    g.fill();
    g.lineWidth = 2.5 * k;
    g.strokeStyle = INK;
    g.stroke();
    g.fillStyle = '#e8232a';
    for (let i = 0; i < 4; i++) g.fillRect(-w * 0.06, -h * 0.44 + i * h * 0.12, w * 0.12, h * 0.05);
    g.restore();
  }
  body();
  g.fillStyle = 'rgba(230,240,255,0.55)';
  g.fill();
  // The cola, its foam, the ice and the bubbles.
  g.save();
  body();
  g.clip();
  g.fillStyle = lin(g, 0, top, 0, bottom, [
    [0, '#7a3a14'],
    [0.4, '#4a1c08'],
    [1, '#2a0e04'],
  ]);
  g.fillRect(x - w, top + h * 0.1, w * 2, h);
  g.fillStyle = '#f4e6d0';
  g.fillRect(x - w, top + h * 0.06, w * 2, h * 0.06);
  for (const [dx, dy, s] of [
    [-0.18, 0.2, 0.22],
    [0.14, 0.26, 0.2],
    [-0.05, 0.36, 0.18],
  ]) {
    rr(g, x + dx * w * 2 - (s * w) / 2, top + dy * h, s * w, s * w, 4 * k);
    g.fillStyle = 'rgba(220,240,255,0.55)';
    g.fill();
  }
  g.fillStyle = 'rgba(255,230,200,0.6)';
  for (let i = 0; i < 9; i++) {
    g.beginPath();
    ellipse(g, x + Math.sin(i * 2.4) * w * 0.3, bottom - (i + 1) * h * 0.08, 2 * k, 2 * k);
    g.fill();
  }
  g.fillStyle = lin(g, x - w / 2, 0, x + w / 2, 0, [
    [0.05, 'rgba(255,255,255,0.5)'],
    [0.25, 'rgba(255,255,255,0)'],
  ]);
  g.fillRect(x - w, top, w * 2, h);
  g.restore();
  body();
  g.lineWidth = 3 * k;
  g.strokeStyle = INK;
  g.stroke();
  // The lemon slice hooked on the rim.
  g.beginPath();
  g.arc(x - w * 0.42, top + 1, w * 0.2, Math.PI * 0.95, Math.PI * 2.05);
  g.closePath();
  g.fillStyle = rad(g, x - w * 0.42, top, 0, w * 0.2, [
    [0, '#fff6a0'],
    [1, '#ffd21f'],
  ]);
  g.fill();
  g.lineWidth = 2.5 * k;
  g.stroke();
}
