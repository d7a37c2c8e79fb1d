// The smoke monster and his dark fireballs: his picture (or a hooded shape in code) standing on
// his feet, eyes in the hood, his name plate and the dots of his hits left.
import { world } from '../state.js';
import { sprite, txt } from './helpers.js';
import { realLayer, ready } from './pics.js';
import { CASTLE_PICS } from './realbg.js';
import { glow, rrect } from './paint.js';

const HOOD = '#231830';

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
  const shrink = e.state === 'defeat' ? 1 - 0.92 * Math.min(1, (e.t || 0) / 2.4) : 1;
  const h = 57 * shrink * (1 + 0.02 * Math.sin(clock * 2));
  c.fillStyle = 'rgba(20,30,60,.35)';
  c.beginPath();
  c.ellipse(cx, bottom, 18 * shrink, 3, 0, 0, Math.PI * 2);
  c.fill();
  const im = realLayer(e.state === 'throw' ? CASTLE_PICS.tempterB : CASTLE_PICS.tempterA);
  const flash = e.inv > 0 && Math.floor(e.inv * 15) % 2;
  const rot = 0.03 * Math.sin(clock * 1.3);
  if (ready(im)) sprite(im, cx, bottom, h, face, { rot }, c);
  else hooded(c, cx, bottom, h);
  // Smoke off the cloak's hem.
  for (let i = 0; i < 5; i++) {
    const t = (clock * 0.7 + i / 5) % 1;
    glow(c, cx + (i - 2) * 7 * shrink, bottom - 3 - t * 14, 7 * shrink, 'rgba(50,30,60,.5)', 1 - t);
  }
  const eyeA = e.state === 'dizzy' ? 0.45 : 0.75 + 0.25 * Math.sin(clock * 4);
  c.fillStyle = `rgba(255,230,80,${eyeA})`;
  for (const s of [-1, 1]) c.fillRect(cx + s * 3 * shrink - 1, bottom - h * 0.8, 2, 1.4);
  if (flash) {
    c.fillStyle = 'rgba(255,255,255,.55)';
    c.beginPath();
    c.ellipse(cx, bottom - h / 2, h * 0.3, h / 2, 0, 0, Math.PI * 2);
    c.fill();
  }
  if (e.state === 'throw') glow(c, cx + face * 14, bottom - h * 0.9, 10, 'rgba(255,120,40,.8)');
  if (e.state === 'dizzy') {
    c.fillStyle = '#ffd24a';
    for (let i = 0; i < 4; i++) {
      const a = clock * 5 + i * 1.57;
      c.fillRect(cx + Math.cos(a) * 12 - 1, bottom - h - 4 + Math.sin(a) * 3, 2, 2);
    }
  }
  if (e.state !== 'defeat') {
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
