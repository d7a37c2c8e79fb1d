// The smoke monster and his dark fireballs: his picture (or a hooded shape in code) standing on
// his feet, eyes in the hood, his name plate and the dots of his hits left.
import { world } from '../state.js';
import { sprite, txt } from './helpers.js';
import { realLayer, ready } from './pics.js';
import { CASTLE_PICS } from './realbg.js';
import { glow, rrect } from './paint.js';
import { surface } from './blit.js';

const HOOD = '#231830';
// Where the pictures' eyes and raised hand are (shares of width and height; the painter's own).
const EYES = [
  [0.454, 0.173],
  [0.55, 0.173],
];
const HAND_B = [0.752, 0.096];

function hooded(c, cx, bottom, h) {
  c.fillStyle = HOOD;
  c.beginPath();
  c.moveTo(cx - h * 0.32, bottom);
  c.quadraticCurveTo(cx - h * 0.3, bottom - h * 0.7, cx, bottom - h);
  c.quadraticCurveTo(cx + h * 0.3, bottom - h * 0.7, cx + h * 0.32, bottom);
  c.fill();
  c.fillStyle = '#0b0610';
  c.beginPath();
  c.ellipse(cx, bottom - h * 0.8, h * 0.11, h * 0.09, 0, 0, Math.PI * 2);
  c.fill();
}

/** The boss (drawn about 57 px tall, facing the player). */
export function drawBoss(c, e, clock) {
  if (e.state === 'gone') return;
  const P = world.P;
  const cx = e.x + e.w / 2;
  const bottom = e.y + e.h;
  const face = P && P.x + P.w / 2 < cx ? -1 : 1;
  const defeat = e.state === 'defeat';
  const gone = defeat ? (e.shrink ?? Math.min(1, (e.t || 0) / 2.4)) : 0;
  const shrink = 1 - 0.92 * gone;
  const h = 57 * shrink * (1 + 0.02 * Math.sin(clock * 2));
  c.fillStyle = 'rgba(20,30,60,.35)';
  c.beginPath();
  c.ellipse(cx, bottom, 18 * shrink, 3, 0, 0, Math.PI * 2);
  c.fill();
  const im = realLayer(e.state === 'throw' ? CASTLE_PICS.tempterB : CASTLE_PICS.tempterA);
  const flash = e.inv > 0 && Math.floor(e.inv * 15) % 2;
  const rot = 0.03 * Math.sin(clock * 1.3);
  let w = 0;
  if (ready(im))
    w = sprite(im, cx, bottom, h, face, { rot, alpha: 1 - 0.5 * gone, fresh: true }, c);
  else hooded(c, cx, bottom, h);
  // A spot on the picture, from its shares of width and height (the hooded shape: its middle).
  const at = ([fx, fy]) => [
    w ? cx + face * (fx - 0.5) * w : cx + (fx - 0.5) * h * 0.6,
    bottom - h + fy * h,
  ];
  // Smoke off the cloak's hem.
  for (let i = 0; i < 5; i++) {
    const t = (clock * 0.7 + i / 5) % 1;
    glow(c, cx + (i - 2) * 7 * shrink, bottom - 3 - t * 14, 7 * shrink, 'rgba(50,30,60,.5)', 1 - t);
  }
  if (defeat) pourSmoke(c, cx, bottom, h, gone, clock);
  const eyeA = e.state === 'dizzy' ? 0.45 : 0.75 + 0.25 * Math.sin(clock * 4);
  for (const p of EYES) {
    const [x, y] = at(p);
    glow(c, x, y, 3.2 * shrink, `rgba(255,220,60,${0.6 * eyeA})`);
    c.fillStyle = `rgba(255,236,110,${eyeA})`;
    c.fillRect(x - 0.9 * shrink, y - 0.6 * shrink, 1.8 * shrink, 1.2 * shrink);
  }
  if (flash && w) {
    // The picture itself lit up: added onto itself, so only his shape flashes.
    c.save();
    c.globalCompositeOperation = 'lighter';
    sprite(im, cx, bottom, h, face, { rot, alpha: 0.7 * (1 - gone) }, c);
    c.restore();
  } else if (flash && !defeat) {
    c.fillStyle = 'rgba(255,255,255,.55)';
    c.beginPath();
    c.ellipse(cx, bottom - h / 2, h * 0.3, h / 2, 0, 0, Math.PI * 2);
    c.fill();
  }
  if (e.state === 'throw') {
    const [x, y] = at(HAND_B);
    glow(c, x, y, 9 + Math.sin(clock * 18), 'rgba(255,130,40,.85)');
    glow(c, x, y, 3.5, 'rgba(255,240,170,.95)');
  }
  if (e.state === 'dizzy') {
    c.fillStyle = '#ffd24a';
    for (let i = 0; i < 4; i++) {
      const a = clock * 5 + i * 1.57;
      c.fillRect(cx + Math.cos(a) * 12 - 1, bottom - h - 4 + Math.sin(a) * 3, 2, 2);
    }
  }
  if (!defeat) {
    const py = bottom - h - 14;
    c.fillStyle = 'rgba(20,10,30,.8)';
    rrect(c, cx - 26, py - 5, 52, 10, 3);
    c.fill();
    txt('דער יצר הרע', cx, py, 6, '#ffd24a', 'center', { outline: false });
  }
  if (e.state !== 'wait' && e.state !== 'defeat') {
    c.fillStyle = '#ffd24a';
    for (let i = 0; i < (e.hp ?? 0); i++) {
      c.beginPath();
      c.arc(cx - 6 + i * 6, bottom - h - 4, 1.6, 0, Math.PI * 2);
      c.fill();
    }
  }
}

// A soft dark puff, painted once (radius PUFF_R px) and drawn at any size.
const PUFF_R = 32;
let puffPic = null;
function darkPuff() {
  if (puffPic) return puffPic;
  puffPic = surface(2 * PUFF_R, 2 * PUFF_R);
  const g = puffPic.getContext('2d');
  const gr = g.createRadialGradient(PUFF_R, PUFF_R, 0, PUFF_R, PUFF_R, PUFF_R);
  gr.addColorStop(0, 'rgba(42,29,58,.8)');
  gr.addColorStop(0.45, 'rgba(42,29,58,.45)');
  gr.addColorStop(1, 'rgba(42,29,58,0)');
  g.fillStyle = gr;
  g.fillRect(0, 0, 2 * PUFF_R, 2 * PUFF_R);
  return puffPic;
}

// While he shrinks, dark smoke pours off him: puffs leave his body, swell and rise.
function pourSmoke(c, cx, bottom, h, gone, clock) {
  const n = 16;
  const pic = darkPuff();
  for (let i = 0; i < n; i++) {
    const k = (clock * 0.9 + i / n) % 1;
    const side = Math.sin(i * 2.4) * (6 + 22 * k);
    const y = bottom - h * (0.15 + (0.7 * ((i * 5) % n)) / n) - k * (30 + 20 * gone);
    const r = 4 + 12 * k + 6 * gone;
    c.globalAlpha = (1 - k) * (0.55 + 0.45 * gone);
    c.drawImage(pic, cx + side - r, y - r, 2 * r, 2 * r);
  }
  c.globalAlpha = 1;
}

/** A dark fireball. */
export function drawDarkfire(c, e, clock) {
  const x = e.x + e.w / 2;
  const y = e.y + e.h / 2;
  glow(c, x, y, 12, 'rgba(150,60,200,.6)');
  c.fillStyle = '#2a1d3a';
  c.beginPath();
  c.arc(x, y, 6 + 0.6 * Math.sin(clock * 20), 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#b070ff';
  c.beginPath();
  c.arc(x - 1.5, y - 1.5, 2.2, 0, Math.PI * 2);
  c.fill();
}
