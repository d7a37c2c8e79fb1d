// The figures: the drone with its spinning blades, the player hanging from its handles or on
// his own feet, and the children in their swim rings. Pictures are drawn only once decoded.
import { MOVE, PLAYER_H3 } from './data.js';
import { kidHeight, kidScale, waterline } from './kids.js';

/** Whether a picture has arrived and decoded. */
export const ready = (img) => !!img && img.complete && img.naturalWidth > 0;

// The blades' hubs on the drone picture, as fractions of it.
const HUBS = [
  [0.12, 0.3],
  [0.26, 0.14],
  [0.74, 0.14],
  [0.88, 0.3],
];

/** The drone, 84 × ds wide, centred at (x, y), rocking a little. */
export function drawDrone(g, pic, x, y, ds, t) {
  const w = 84 * ds;
  const h = w / 2;
  g.save();
  g.translate(x, y);
  g.rotate(0.03 * Math.sin(2.3 * t));
  if (ready(pic)) g.drawImage(pic, -w / 2, -h / 2, w, h);
  else {
    g.fillStyle = '#e8eef4';
    g.fillRect(-w / 3, -h / 5, (2 * w) / 3, (2 * h) / 5);
  }
  for (let i = 0; i < 4; i++) {
    const [fx, fy] = HUBS[i];
    const flick = 0.18 + 0.14 * Math.abs(Math.sin(t * 37 + i * 1.7));
    g.fillStyle = `rgba(255,255,255,${flick})`;
    g.beginPath();
    g.ellipse((fx - 0.5) * w, (fy - 0.5) * h, 0.16 * w, 0.035 * w, 0, 0, Math.PI * 2);
    g.fill();
  }
  g.restore();
}

/** The drone's shadow on the ground below. */
export function drawShadow(g, x, y, rx, ry, alpha) {
  g.fillStyle = `rgba(0,0,0,${alpha})`;
  g.beginPath();
  g.ellipse(x, y, rx, ry, 0, 0, Math.PI * 2);
  g.fill();
}

/**
 * The player hanging under the drone at (x, y): two dark handles with orange grips down to the
 * hands at `top` below it, the jump picture `size` tall, swaying round the drone.
 */
export function drawHanging(g, pic, x, y, size, sway, top = 0.55 * size) {
  g.save();
  g.translate(x, y);
  g.rotate(sway);
  const w = ready(pic) ? (size * pic.naturalWidth) / pic.naturalHeight : 0.45 * size;
  g.strokeStyle = '#30353b';
  g.lineWidth = Math.max(1, 0.035 * size);
  g.lineCap = 'round';
  for (const s of [-1, 1]) {
    g.beginPath();
    g.moveTo(s * 0.12 * size, 0.08 * size);
    g.lineTo(s * 0.12 * size, top + 0.02 * size);
    g.stroke();
    g.fillStyle = '#ff8a00';
    g.beginPath();
    g.roundRect(s * 0.12 * size - 0.04 * size, top - 0.04 * size, 0.08 * size, 0.1 * size, 2);
    g.fill();
  }
  if (ready(pic)) g.drawImage(pic, -w / 2, top, w, size);
  else {
    g.fillStyle = '#333';
    g.fillRect(-w / 4, top, w / 2, size);
  }
  g.restore();
}

/** The player's drawn height: 62 for a grown-up, less for a child. */
export const playerSize = (h3 = PLAYER_H3) =>
  MOVE.h * Math.max(0.42, Math.min(1.1, h3 / PLAYER_H3));

/** Which picture the player shows, and how it leans. */
export function playerPose(P) {
  if (P.swimming || !P.onGround) return { pic: 'jump', tilt: P.swimming ? 0.45 * P.face : 0 };
  return { pic: Math.abs(P.vx) > 20 ? 'run' : 'idle', tilt: 0 };
}

/** The player at (x, feet) in screen units; a small child in the water keeps the head out. */
export function drawPlayer(g, pics, P, x, feet, size, surf) {
  const pose = playerPose(P);
  const pic = pics[pose.pic] || pics.idle;
  let fy = feet;
  if (P.swimming) fy = Math.min(feet, surf + 0.5 * size);
  const w = ready(pic) ? (size * pic.naturalWidth) / pic.naturalHeight : 0.4 * size;
  const bob = pose.pic === 'run' ? -Math.abs(Math.sin(P.run / 14)) * 2.5 : 0;
  g.save();
  g.translate(x, fy - size / 2 + bob);
  g.rotate(pose.tilt);
  g.scale(P.face < 0 ? -1 : 1, 1);
  if (ready(pic)) g.drawImage(pic, -w / 2, -size / 2, w, size);
  else {
    g.fillStyle = '#2a2a2a';
    g.fillRect(-w / 2, -size / 2, w, size);
  }
  g.restore();
}

// One half of a swim ring: the back (upper) half or the front (lower) one, with its stripes.
function ringHalf(g, x, y, rx, ry, th, tube, front, t) {
  const [main, second, striped] = tube;
  const a0 = front ? 0 : Math.PI;
  const a1 = front ? Math.PI : 2 * Math.PI;
  g.lineCap = 'butt';
  g.lineWidth = th;
  g.strokeStyle = main;
  g.beginPath();
  g.ellipse(x, y, rx, ry, 0, a0, a1);
  g.stroke();
  if (striped) {
    g.strokeStyle = second;
    g.setLineDash([th * 0.9, th * 0.9]);
    g.lineDashOffset = t * 2;
    g.beginPath();
    g.ellipse(x, y, rx, ry, 0, a0, a1);
    g.stroke();
    g.setLineDash([]);
  } else {
    // a soft band of the second colour along the ring
    g.lineWidth = th * 0.35;
    g.strokeStyle = second;
    g.globalAlpha *= 0.7;
    g.beginPath();
    g.ellipse(x, y - th * 0.18, rx, ry, 0, a0, a1);
    g.stroke();
    g.globalAlpha /= 0.7;
  }
  // the shine on top of the tube
  g.lineWidth = th * 0.18;
  g.strokeStyle = 'rgba(255,255,255,0.55)';
  g.beginPath();
  g.ellipse(x, y - th * 0.3, rx, ry, 0, front ? 0.2 : Math.PI + 0.3, front ? 1.1 : Math.PI + 1.2);
  g.stroke();
}

/** A child floating in its ring at screen x, bobbing; `pic` is its idle picture. */
export function drawKid(g, k, pic, x) {
  const s = kidScale(k.z);
  const h = kidHeight(k);
  const wl = waterline(k.z) + 1.2 * Math.sin(k.phase * 2.1);
  const w = ready(pic) ? (h * pic.naturalWidth) / pic.naturalHeight : 0.32 * h;
  // the waterline cuts the child at the chest
  const top = wl - 0.52 * h;
  const rx = Math.max(w * 0.62, 13 * s);
  const ry = rx * 0.32;
  const th = Math.max(4, rx * 0.42);
  const lean = 0.05 * Math.sin(k.phase * 1.3);
  // under the water: faint
  g.save();
  if (ready(pic)) {
    g.beginPath();
    g.rect(x - w, wl, 2 * w, h);
    g.clip();
    g.globalAlpha = 0.25;
    g.drawImage(pic, x - w / 2, top, w, h);
  }
  g.restore();
  // a soft shadow on the water
  g.fillStyle = 'rgba(0,40,60,0.18)';
  g.beginPath();
  g.ellipse(x + 4 * s, wl + 3 * s, rx * 1.15, ry * 1.2, 0, 0, Math.PI * 2);
  g.fill();
  ringHalf(g, x, wl, rx, ry, th, k.tube, false, k.phase);
  g.save();
  g.beginPath();
  g.rect(x - 2 * w - rx, top - h, 4 * w + 2 * rx, wl - top + h);
  g.clip();
  g.translate(x, wl);
  g.rotate(lean);
  if (k.vx < 0) g.scale(-1, 1);
  if (ready(pic)) g.drawImage(pic, -w / 2, top - wl, w, h);
  else {
    g.fillStyle = '#7a5a40';
    g.fillRect(-w / 3, top - wl, (2 * w) / 3, wl - top);
  }
  g.restore();
  ringHalf(g, x, wl, rx, ry, th, k.tube, true, k.phase);
  // the valve
  g.fillStyle = '#f4f4f4';
  g.fillRect(x + rx * 0.55, wl + ry * 0.75, 2.2 * s, 2.6 * s);
}
