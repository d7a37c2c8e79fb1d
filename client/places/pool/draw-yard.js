// The yard drawn back to front: the photograph behind with a warm glow, the still deck, wall
// and pool back, caustics and the waterfall, the water seen from above, the children, the
// player, the drone, the water in front, the coin, the glass, the effects and the way-out sign.
import { COIN, LANDING, YARD } from './data.js';
import { coinY } from './yard.js';
import { drawDrone, drawHanging, drawKid, drawPlayer, ready } from './figures.js';

const { pool, fall, ground, back } = YARD;
const PHOTO_H = 1.18 * 280;

function photo(g, W, camX, pic) {
  if (ready(pic)) {
    const h = PHOTO_H;
    const w = Math.max(W + 60, (h * pic.naturalWidth) / pic.naturalHeight);
    const x = -(w - W) * (camX / Math.max(1, YARD.w - W));
    g.drawImage(pic, x, back - h, w, h);
  } else {
    const sky = g.createLinearGradient(0, 0, 0, back);
    sky.addColorStop(0, '#7fb6e6');
    sky.addColorStop(1, '#d6ecfb');
    g.fillStyle = sky;
    g.fillRect(0, 0, W, back);
    g.fillStyle = '#3f6b3a';
    g.fillRect(0, back - 60, W, 60);
  }
  // a warm evening glow from the upper right
  const glow = g.createLinearGradient(W, 0, 0, back);
  glow.addColorStop(0, 'rgba(255,176,96,0.22)');
  glow.addColorStop(0.6, 'rgba(255,190,120,0.06)');
  glow.addColorStop(1, 'rgba(255,200,140,0)');
  g.fillStyle = glow;
  g.fillRect(0, 0, W, back);
}

// Light dancing on the pool's back wall, and the underwater lights.
function caustics(g, camX, W, t) {
  const a = Math.max(pool.x0, camX - 10);
  const b = Math.min(pool.x1, camX + W + 10);
  if (a >= b) return;
  for (let lx = pool.x0 + 60; lx < pool.x1; lx += 140) {
    if (lx < a - 60 || lx > b + 60) continue;
    const gl = g.createRadialGradient(lx - camX, 330, 1, lx - camX, 330, 46);
    gl.addColorStop(0, 'rgba(220,255,255,0.75)');
    gl.addColorStop(0.25, 'rgba(150,235,255,0.28)');
    gl.addColorStop(1, 'rgba(120,220,255,0)');
    g.fillStyle = gl;
    g.fillRect(lx - camX - 46, 284, 92, 70);
  }
  g.save();
  g.beginPath();
  g.rect(a - camX, pool.surf - 4, b - a, pool.floor - pool.surf + 4);
  g.clip();
  g.strokeStyle = 'rgba(230,255,255,0.22)';
  g.lineWidth = 1.1;
  for (let row = 0; row < 4; row++) {
    const y0 = pool.surf + 8 + row * 16;
    g.beginPath();
    for (let x = a - (a % 6); x <= b; x += 6) {
      const y =
        y0 +
        4 * Math.sin(0.05 * x + 1.7 * t + row * 1.3) +
        2.5 * Math.sin(0.13 * x - 2.3 * t + row);
      if (x === a - (a % 6)) g.moveTo(x - camX, y);
      else g.lineTo(x - camX, y);
    }
    g.stroke();
  }
  g.restore();
}

// The waterfall: a sheet of water curving off the wall's top into the pool.
function waterfall(g, camX, t) {
  const x = fall.x0 - camX;
  const grad = g.createLinearGradient(0, fall.top, 0, pool.surf);
  grad.addColorStop(0, 'rgba(235,250,255,0.85)');
  grad.addColorStop(1, 'rgba(200,240,255,0.55)');
  g.fillStyle = grad;
  g.beginPath();
  g.moveTo(x + 4, fall.top - 1);
  g.quadraticCurveTo(x - 14, fall.top + 6, x - 18, pool.surf);
  g.lineTo(x - 6, pool.surf);
  g.quadraticCurveTo(x - 4, fall.top + 14, x + 4, fall.top + 5);
  g.closePath();
  g.fill();
  g.strokeStyle = 'rgba(255,255,255,0.7)';
  g.lineWidth = 0.8;
  for (let i = 0; i < 5; i++) {
    const p = (t * 1.8 + i / 5) % 1;
    const y = fall.top + 4 + p * (pool.surf - fall.top - 8);
    const dx = -10 * Math.sqrt(p) - 2;
    g.beginPath();
    g.moveTo(x + dx - 2, y);
    g.lineTo(x + dx - 4, y + 6);
    g.stroke();
  }
}

// The water's top seen from above, between the far edge and the front: tiles through it, glints.
function waterTop(g, camX, W, t) {
  const a = Math.max(pool.x0, camX - 4);
  const b = Math.min(pool.x1, camX + W + 4);
  if (a >= b) return;
  const grad = g.createLinearGradient(0, back, 0, pool.surf);
  grad.addColorStop(0, '#5cc6dc');
  grad.addColorStop(1, '#2aa7cf');
  g.fillStyle = grad;
  g.fillRect(a - camX, back, b - a, pool.surf - back);
  g.strokeStyle = 'rgba(255,255,255,0.1)';
  g.lineWidth = 0.6;
  g.beginPath();
  for (const y of [back + 7, back + 16, back + 28, back + 44, back + 62]) {
    g.moveTo(a - camX, y);
    g.lineTo(b - camX, y);
  }
  g.stroke();
  // moving glints
  g.fillStyle = 'rgba(255,255,255,0.55)';
  for (let i = 0; i < 90; i++) {
    const gx = pool.x0 + ((i * 97.3 + t * (12 + (i % 5) * 3)) % (pool.x1 - pool.x0));
    if (gx < a || gx > b) continue;
    const gy = back + 4 + ((i * 37.1) % (pool.surf - back - 8));
    const fl = 0.5 + 0.5 * Math.sin(t * 3 + i);
    g.globalAlpha = 0.25 + 0.5 * fl;
    g.fillRect(gx - camX, gy, 3 + 3 * fl, 0.7);
  }
  g.globalAlpha = 1;
  // the far coping's shadow on the water
  g.fillStyle = 'rgba(0,40,60,0.22)';
  g.fillRect(a - camX, back, b - a, 3);
}

/** The water's moving surface height at x, with the ripples spreading from where they began. */
export function surfaceAt(x, t, ripples) {
  let y = pool.surf + 1.3 * Math.sin(0.045 * x + 2.2 * t) + 0.7 * Math.sin(0.11 * x - 3.1 * t);
  for (const r of ripples) {
    const d = Math.abs(x - r.x);
    const front = 30 + 90 * r.t;
    if (d > front) continue;
    const fade = (1 - r.t / r.life) * (1 - d / (front + 1));
    y += 2.4 * fade * Math.sin(0.25 * (d - front));
  }
  return y;
}

function waterFront(g, camX, W, t, ripples) {
  const a = Math.max(pool.x0, camX - 4);
  const b = Math.min(pool.x1, camX + W + 4);
  if (a >= b) return;
  const line = [];
  for (let x = a; x <= b + 4; x += 4) line.push([Math.min(x, b) - camX, surfaceAt(x, t, ripples)]);
  const grad = g.createLinearGradient(0, pool.surf, 0, pool.floor);
  grad.addColorStop(0, 'rgba(40,170,210,0.42)');
  grad.addColorStop(1, 'rgba(6,70,110,0.62)');
  g.fillStyle = grad;
  g.beginPath();
  g.moveTo(line[0][0], pool.floor + 6);
  for (const [x, y] of line) g.lineTo(x, y);
  g.lineTo(line[line.length - 1][0], pool.floor + 6);
  g.closePath();
  g.fill();
  g.strokeStyle = 'rgba(235,255,255,0.85)';
  g.lineWidth = 1.2;
  g.beginPath();
  line.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
  g.stroke();
  g.strokeStyle = 'rgba(255,255,255,0.25)';
  g.lineWidth = 0.8;
  g.beginPath();
  line.forEach(([x, y], i) => (i ? g.lineTo(x, y + 4) : g.moveTo(x, y + 4)));
  g.stroke();
  // ripple rings on the surface
  for (const r of ripples) {
    const k = r.t / r.life;
    g.strokeStyle = `rgba(255,255,255,${0.6 * (1 - k)})`;
    g.lineWidth = 1;
    g.beginPath();
    g.ellipse(r.x - camX, pool.surf - 1, 8 + 60 * k, 2 + 6 * k, 0, 0, Math.PI * 2);
    g.stroke();
  }
}

function rings(g, camX, list) {
  for (const r of list) {
    const k = r.t / r.life;
    const s = 0.82 + 0.3 * r.z;
    g.strokeStyle = `rgba(255,255,255,${0.45 * (1 - k)})`;
    g.lineWidth = 0.8;
    g.beginPath();
    g.ellipse(r.x - camX, r.y + 2, (14 + 40 * k) * s, (3 + 7 * k) * s, 0, 0, Math.PI * 2);
    g.stroke();
  }
}

// The glass front of the pool: faint tint, sheen, the edges and the joints between panes.
function glass(g, camX, W, t) {
  const a = Math.max(pool.x0, camX - 4);
  const b = Math.min(pool.x1, camX + W + 4);
  if (a >= b) return;
  const top = ground - 2;
  const bot = pool.floor + 6;
  g.fillStyle = 'rgba(200,240,245,0.08)';
  g.fillRect(a - camX, top, b - a, bot - top);
  g.save();
  g.beginPath();
  g.rect(a - camX, top, b - a, bot - top);
  g.clip();
  for (let x = pool.x0 + 40; x < pool.x1; x += 180) {
    const sx = x - camX + 0.15 * camX * 0.1 + 8 * Math.sin(t * 0.3);
    const sheen = g.createLinearGradient(sx, 0, sx + 70, 0);
    sheen.addColorStop(0, 'rgba(255,255,255,0)');
    sheen.addColorStop(0.5, 'rgba(255,255,255,0.13)');
    sheen.addColorStop(1, 'rgba(255,255,255,0)');
    g.fillStyle = sheen;
    g.beginPath();
    g.moveTo(sx + 30, top);
    g.lineTo(sx + 70, top);
    g.lineTo(sx + 40, bot);
    g.lineTo(sx, bot);
    g.fill();
  }
  g.restore();
  g.fillStyle = 'rgba(230,250,255,0.75)';
  g.fillRect(a - camX, top, b - a, 1.4);
  g.fillStyle = 'rgba(40,70,80,0.35)';
  g.fillRect(a - camX, top + 1.4, b - a, 0.8);
  g.fillStyle = 'rgba(220,245,255,0.35)';
  for (let x = pool.x0 + 270; x < pool.x1; x += 270) {
    if (x >= a && x <= b) g.fillRect(x - camX - 0.5, top, 1, bot - top);
  }
  g.fillStyle = 'rgba(190,220,230,0.6)';
  for (const x of [pool.x0, pool.x1])
    if (x >= a - 2 && x <= b + 2) g.fillRect(x - camX - 1.5, top, 3, bot - top);
}

function effects(g, camX, fx) {
  g.fillStyle = 'rgba(230,250,255,0.9)';
  for (const p of fx.drops) {
    g.globalAlpha = 1 - p.t / p.life;
    g.beginPath();
    g.arc(p.x - camX, p.y, p.r, 0, Math.PI * 2);
    g.fill();
  }
  g.strokeStyle = 'rgba(230,255,255,0.8)';
  g.lineWidth = 0.8;
  for (const p of fx.bubbles) {
    g.globalAlpha = 1 - p.t / p.life;
    g.beginPath();
    g.arc(p.x - camX, p.y, 1.6, 0, Math.PI * 2);
    g.stroke();
  }
  g.fillStyle = '#ffffff';
  for (const p of fx.mist) {
    g.globalAlpha = 0.12 * (1 - p.t / p.life);
    g.beginPath();
    g.arc(p.x - camX, p.y, p.r * (1 + p.t), 0, Math.PI * 2);
    g.fill();
  }
  g.fillStyle = '#fff3a0';
  for (const p of fx.sparks) {
    g.globalAlpha = 1 - p.t / p.life;
    g.fillRect(p.x - camX - 1.5, p.y - 1.5, 3, 3);
  }
  g.globalAlpha = 1;
}

function sign(g, camX, t) {
  const x = YARD.exitX + 36 - camX;
  if (x < -40) return;
  const y = ground - 108 + 3 * Math.sin(2.4 * t);
  // a post from the deck, the board bobbing on it
  g.fillStyle = '#6b4a2a';
  g.fillRect(x - 2, y, 4, ground - 2 - y);
  g.fillStyle = 'rgba(20,40,60,0.7)';
  g.beginPath();
  g.roundRect(x - 22, y - 15, 44, 30, 8);
  g.fill();
  g.fillStyle = '#fff';
  g.font = '700 24px Rubik, sans-serif';
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillText('←', x, y + 1);
}

/** The whole yard on a screen W scene units wide; `coin2d` draws the big coin. */
export function drawYard(g, W, Y, pics, still, coin2d) {
  const camX = Y.camX;
  const t = Y.t;
  photo(g, W, camX, pics.yardreal);
  if (still) {
    const res = still.width / YARD.w;
    const sx = Math.max(0, camX * res);
    const sw = Math.min(still.width - sx, W * res);
    g.drawImage(still, sx, 0, sw, still.height, 0, 0, sw / res, 360);
  }
  caustics(g, camX, W, t);
  waterTop(g, camX, W, t);
  waterfall(g, camX, t);
  // the way-out sign stands on the deck, behind whoever walks past it
  sign(g, camX, t);
  const kids = [...Y.kids].sort((a, b) => a.z - b.z);
  for (const k of kids) {
    const x = k.x - camX;
    if (x > -60 && x < W + 60) drawKid(g, k, pics.kids[k.id], x);
  }
  rings(g, camX, Y.rings);
  const P = Y.P;
  if (P.onGround) {
    g.fillStyle = 'rgba(40,30,20,0.25)';
    g.beginPath();
    g.ellipse(P.x - camX, P.y + 1, 13, 3, 0, 0, Math.PI * 2);
    g.fill();
  }
  const L = Y.land;
  if (!L.let)
    drawHanging(
      g,
      pics.jump,
      L.x - camX,
      L.y,
      pics.size,
      0.04 * Math.sin(2 * t),
      LANDING.hang - pics.size,
    );
  else drawPlayer(g, pics, P, P.x - camX, P.y, pics.size, pool.surf);
  if (L.y > -60) drawDrone(g, pics.drone, L.x - camX, L.y, 1, t);
  waterFront(g, camX, W, t, Y.ripples);
  const B = Y.big;
  if (coin2d && B.shown && (!B.taken || B.vanish < COIN.vanish)) {
    const k = B.vanish >= 0 ? B.vanish / COIN.vanish : 0;
    const cy = B.vanish >= 0 ? B.takenY - COIN.rise * k : coinY(t);
    coin2d(g, YARD.big.x - camX, cy, COIN.radius, t, k);
  }
  glass(g, camX, W, t);
  effects(g, camX, Y.fx);
}
