// The player: the character's pictures by pose, the drawing height by form and transformation,
// squash and stretch, shadow, glows and the free shield's bubble.
import { IMG, imgReady } from '../../shell/assets.js';
import { TS } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { SOLID } from '../tiles.js';
import { world } from '../state.js';
import { sprite } from './helpers.js';
import { glow } from './paint.js';
import { isDark } from './themes.js';
import { yhOutro } from '../boss-outro.js';

const MEGA_K = 3.9;
const MEGA_BLINK = 2.5;
const SHADOW_REACH = 60;

/** The character's size factor: (0.9 + 0.1·scale)·(ds or 1). */
export function charScale(ch) {
  return (0.9 + 0.1 * (ch?.scale ?? 1)) * (ch?.ds ?? 1);
}

const formH = (f, cs) => (f === 1 || f === 2 ? 40 : f === 3 ? 13 : 30) * cs;

/** The drawing height for the player record at animation time t (for flickers). */
export function drawHeight(P, t = 0) {
  const cs = charScale(P.ch);
  const normal = formH(P.form, cs);
  const mega = MEGA_K * 30 * cs;
  if (P.megaGrow) {
    const growing = P.megaGrow > 0;
    const k = growing ? 1 - P.megaGrow / 0.9 : -P.megaGrow / 0.7;
    let s = Math.ceil(Math.min(1, Math.max(0, k)) * 6) / 6;
    if (Math.floor(t * 20) % 2) s = Math.max(0, s - 0.17);
    return normal + (mega - normal) * s;
  }
  if (P.mega > 0) return mega;
  if (P.grow) return Math.floor(Math.abs(P.grow) * 14) % 2 ? 40 * cs : 30 * cs;
  if (P.miniT > 0) return Math.floor(P.miniT * 14) % 2 ? formH(P.miniFrom ?? 0, cs) : 13 * cs;
  return normal;
}

/** The pose picture key: jump in the air, dead or on the flag; run and idle alternate. */
export function poseOf(P) {
  if (!P.onGround || P.dead || P.flag === 1) return 'jump';
  if (Math.abs(P.vx) > 8) return Math.floor((P.runT || 0) / 9) % 2 ? 'run' : 'idle';
  return 'idle';
}

function groundBelow(L, P) {
  const tx = Math.floor((P.x + P.w / 2) / TS);
  const feet = P.y + P.h;
  const r0 = Math.floor(feet / TS);
  for (let r = Math.max(0, r0); r < Math.min(L.h, r0 + 5); r++) {
    const code = L.g[r]?.[tx];
    if (code && (SOLID.has(code) || code === '=')) {
      const d = r * TS - feet;
      return d >= -1 && d <= SHADOW_REACH ? Math.max(0, d) : null;
    }
  }
  return null;
}

function codeFigure(c, P, cx, bottom, h, face) {
  const w = h * 0.42;
  c.fillStyle = ['#2f5fa8', '#2f5fa8', '#f4f4f4', '#6ac1ff'][P.form] || '#2f5fa8';
  c.fillRect(cx - w / 2, bottom - h * 0.62, w, h * 0.62);
  c.fillStyle = '#f1c27d';
  c.beginPath();
  c.arc(cx, bottom - h * 0.78, h * 0.18, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#222';
  c.fillRect(cx + face * h * 0.08 - 0.6, bottom - h * 0.8, 1.2, 1.4);
}

/** The player (world space). */
export function drawPlayer(c, P, clock = shell.tNow) {
  const L = world.LV;
  if (!P || P.hidden) return;
  const alive = !P.dead;
  if (P.inv > 0 && alive && Math.floor(P.inv * 15) % 2) return;
  const h0 = drawHeight(P, clock);
  const cx = P.x + P.w / 2;
  const bottom = P.y + P.h;
  const face = P.face < 0 ? -1 : 1;
  // Riding the boss's cloud, the player stands on the cloud, not over the bridge below it.
  const d = L && !yhOutro.run?.on ? groundBelow(L, P) : null;
  if (d !== null && alive) {
    const k = 1 - d / SHADOW_REACH;
    c.fillStyle = `rgba(0,0,0,${0.32 * k})`;
    c.beginPath();
    c.ellipse(
      cx,
      bottom + d,
      (Math.min(h0 / 2, 40) * (0.5 + 0.5 * k)) / 2,
      2 * (0.5 + 0.5 * k),
      0,
      0,
      Math.PI * 2,
    );
    c.fill();
  }
  if (P.mega > 0) glow(c, cx, bottom - h0 / 2, h0 * 0.75, 'rgba(255,210,90,.45)');
  else if (P.star > 0) {
    const hue = (clock * 600) % 360;
    glow(c, cx, bottom - h0 / 2, h0, `hsla(${hue},100%,65%,.55)`);
  } else if (P.form === 2) glow(c, cx, bottom - h0 / 2, h0 * 0.8, 'rgba(255,140,40,.35)');
  else glow(c, cx, bottom - h0 / 2, h0 * 0.7, 'rgba(255,255,240,.12)');
  let sx = 1;
  let sy = 1;
  if (P.crouch) {
    sx = 1.12;
    sy = 0.66;
  } else if (P.squash > 0) {
    sx = 1 + 0.15 * P.squash;
    sy = 1 - 0.18 * P.squash;
  } else if (P.squash < 0) {
    sx = 0.9;
    sy = 1.12;
  } else if (P.vy < -100 && !P.onGround) {
    sx = 0.96;
    sy = 1.05;
  }
  if (P.spin) sx *= Math.cos(28 * (P.anim || 0));
  let rot = 0;
  if (P.pound === 1) rot = face * 2 * Math.PI * (1 - Math.max(0, P.poundT || 0) / 0.17);
  else if (P.skid && P.onGround) rot = -face * 0.15;
  const alpha = P.mega > 0 && P.mega < MEGA_BLINK && Math.floor(clock * 8) % 2 ? 0.45 : 1;
  const id = P.ch?.id;
  const im = IMG[`${id}_${poseOf(P)}`];
  if (imgReady(im)) {
    if (rot) {
      // Turn about the body's middle so the wind-up spins in place.
      c.save();
      c.translate(cx, bottom - h0 / 2);
      c.rotate(rot);
      sprite(im, 0, h0 / 2, h0 * sy, face, { sx, alpha }, c);
      c.restore();
    } else sprite(im, cx, bottom, h0 * sy, face, { sx, alpha }, c);
  } else codeFigure(c, P, cx, bottom, h0 * sy, face);
  if (P.guard && P.mega <= 0 && alive) {
    glow(c, cx, bottom - h0 / 2, h0 * 0.7, 'rgba(255,215,90,.28)');
    c.strokeStyle = 'rgba(255,225,120,.55)';
    c.lineWidth = 1;
    c.beginPath();
    c.ellipse(cx, bottom - h0 / 2, h0 * 0.42, h0 * 0.58, 0, 0, Math.PI * 2);
    c.stroke();
  }
  if (P.star > 0) {
    c.fillStyle = '#fff';
    for (let i = 0; i < 3; i++) {
      const a = clock * 9 + i * 2.1;
      c.globalAlpha = 0.5 + 0.5 * Math.sin(clock * 17 + i);
      c.fillRect(
        cx + Math.cos(a) * h0 * 0.45,
        bottom - h0 / 2 + Math.sin(a * 1.3) * h0 * 0.5,
        1.5,
        1.5,
      );
    }
    c.globalAlpha = 1;
  }
  if (P.form === 2 && P.mega <= 0) badge(c, cx, bottom - h0 * sy - 6, clock);
  if (P.pound === 2) {
    c.strokeStyle = 'rgba(255,255,255,.8)';
    c.lineWidth = 1;
    c.beginPath();
    for (const dx of [-4, 0, 4]) {
      c.moveTo(cx + dx, bottom - h0 - 3);
      c.lineTo(cx + dx, bottom - h0 - 11 - Math.abs(dx));
    }
    c.stroke();
  }
}

function badge(c, x, y, clock) {
  const b = Math.sin(clock * 4) * 1;
  glow(c, x, y + b, 6, 'rgba(255,160,40,.6)');
  c.fillStyle = '#ff7a1a';
  c.beginPath();
  c.moveTo(x, y - 4 + b);
  c.quadraticCurveTo(x + 3, y + b, x, y + 2.5 + b);
  c.quadraticCurveTo(x - 3, y + b, x, y - 4 + b);
  c.fill();
  c.fillStyle = '#ffe58a';
  c.fillRect(x - 0.7, y + b, 1.4, 2);
}

/** The warm light around the player in dark levels and rooms. */
export function playerGlow(c) {
  const L = world.LV;
  const P = world.P;
  if (!L || !P || P.hidden || !isDark(L)) return;
  const h = drawHeight(P);
  const r = Math.max(26, 1.3 * h);
  glow(c, P.x + P.w / 2, P.y + P.h - h / 2, r, 'rgba(255,200,120,.26)');
}
