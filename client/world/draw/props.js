// The level's fixtures: lifts, checkpoints, the flag pole, the gate and signs.
import { IMG, imgReady } from '../../shell/assets.js';
import { world } from '../state.js';
import { skyNow } from './skycycle.js';
import { sprite } from './helpers.js';
import { rrect } from './paint.js';
import { themeOf } from './themes.js';
import { POLE } from '../flag.js';

const BURGUNDY = '#7a1a34';
const GOLD = '#ffcc3a';

function cloudPuffs(c, x, y, w, h) {
  c.beginPath();
  for (let px = x + 4; px <= x + w - 4; px += 7) {
    const r = h * 0.75 + ((px * 7) % 3) * 0.6;
    c.moveTo(px + r, y + h / 2);
    c.arc(px, y + h / 2, r, 0, Math.PI * 2);
  }
  c.fill();
}

/** A moving platform: a riveted plank, or a cloud in cloud themes; darker at night up high. */
export function drawLift(c, e) {
  const L = world.LV;
  const th = themeOf(L);
  if (th.cloud) {
    c.fillStyle = '#c4d2ea';
    cloudPuffs(c, e.x, e.y + 1.5, e.w, e.h);
    c.fillStyle = '#fbfdff';
    cloudPuffs(c, e.x, e.y, e.w, e.h - 1.5);
  } else {
    c.fillStyle = '#5a3a1c';
    rrect(c, e.x, e.y, e.w, e.h, 3);
    c.fill();
    c.fillStyle = '#a0703a';
    rrect(c, e.x + 0.6, e.y + 0.6, e.w - 1.2, e.h - 2.2, 2.5);
    c.fill();
    c.fillStyle = 'rgba(255,255,255,.25)';
    c.fillRect(e.x + 2, e.y + 1, e.w - 4, 1);
    c.fillStyle = GOLD;
    for (let x = e.x + 6; x < e.x + e.w - 2; x += 12) {
      c.beginPath();
      c.arc(x, e.y + e.h / 2, 1, 0, Math.PI * 2);
      c.fill();
    }
  }
  const na = L.theme === 'fort' && !L.room ? skyNow(L).na : 0;
  if (na > 0.01) {
    c.fillStyle = `rgba(20,28,60,${0.55 * na})`;
    rrect(c, e.x - 3, e.y - 2, e.w + 6, e.h + 4, 4);
    c.fill();
  }
}

// A tiny gold menorah: eight lights and the raised shamash, all lit.
function bannerMenorah(c, x, y, clock) {
  c.strokeStyle = GOLD;
  c.lineWidth = 0.7;
  c.beginPath();
  c.moveTo(x, y + 5);
  c.lineTo(x, y);
  for (let i = 1; i <= 4; i++) {
    c.moveTo(x - i * 1.2, y);
    c.quadraticCurveTo(x - i * 1.2, y + 3, x, y + 3);
    c.quadraticCurveTo(x + i * 1.2, y + 3, x + i * 1.2, y);
  }
  c.moveTo(x - 2, y + 5.2);
  c.lineTo(x + 2, y + 5.2);
  c.stroke();
  c.fillStyle = '#ffe9a0';
  for (let i = -4; i <= 4; i++) {
    const fy = i === 0 ? y - 2.2 : y - 1;
    c.globalAlpha = 0.75 + 0.25 * Math.sin(clock * 13 + i);
    c.fillRect(x + i * 1.2 - 0.3, fy, 0.6, 0.9);
  }
  c.globalAlpha = 1;
}

/** A checkpoint pole: grey pennant before, a waving burgundy banner with a menorah after. */
export function drawCheck(c, e, clock) {
  const px = e.x + e.w / 2;
  c.fillStyle = '#d8d8e0';
  c.fillRect(px - 0.75, e.y + 2, 1.5, e.h - 2);
  c.fillStyle = GOLD;
  c.beginPath();
  c.arc(px, e.y + 2, 1.8, 0, Math.PI * 2);
  c.fill();
  if (!e.taken) {
    c.fillStyle = '#9a9aa4';
    c.beginPath();
    c.moveTo(px + 0.8, e.y + 4);
    c.lineTo(px + 9, e.y + 7.5);
    c.lineTo(px + 0.8, e.y + 11);
    c.fill();
    return;
  }
  c.fillStyle = BURGUNDY;
  c.beginPath();
  c.moveTo(px + 0.8, e.y + 4);
  for (let i = 0; i <= 6; i++)
    c.lineTo(px + 0.8 + i * 2, e.y + 4 + Math.sin(clock * 6 - i * 0.8) * 0.9 * (i / 6));
  for (let i = 6; i >= 0; i--)
    c.lineTo(px + 0.8 + i * 2, e.y + 15 + Math.sin(clock * 6 - i * 0.8) * 0.9 * (i / 6));
  c.fill();
  bannerMenorah(c, px + 7, e.y + 8, clock);
}

/** The flag pole with the dreidel on top and the pennant at flagY. */
export function drawFlag(c, e, clock) {
  const px = e.x + e.w / 2;
  c.fillStyle = '#f4f4f8';
  c.fillRect(px - 1.5, e.y, 3, e.h);
  c.fillStyle = 'rgba(0,0,0,.18)';
  c.fillRect(px + 0.5, e.y, 1, e.h);
  const rot = 0.2 * Math.sin(clock * 3);
  if (imgReady(IMG.dreidel)) sprite(IMG.dreidel, px, e.y + 1, POLE.dreidel, 1, { rot }, c);
  else {
    c.fillStyle = GOLD;
    c.beginPath();
    c.arc(px, e.y - 3, 3, 0, Math.PI * 2);
    c.fill();
  }
  const fy = e.flagY ?? e.y + 4;
  c.fillStyle = BURGUNDY;
  c.beginPath();
  c.moveTo(px - 1.5, fy);
  c.lineTo(px - 17, fy + 6 + Math.sin(clock * 5) * 0.8);
  c.lineTo(px - 1.5, fy + 12);
  c.fill();
  c.fillStyle = GOLD;
  c.beginPath();
  c.moveTo(px - 1.5, fy + 3);
  c.lineTo(px - 10, fy + 6 + Math.sin(clock * 5) * 0.5);
  c.lineTo(px - 1.5, fy + 9);
  c.fill();
}

/** An arched opening standing on the gate's foot, `inset` from its sides, round from `top` down. */
function archPath(c, { x, y, w, h }, inset, top) {
  c.beginPath();
  c.moveTo(x + inset, y + h);
  c.lineTo(x + inset, y + top);
  c.arc(x + w / 2, y + top, w / 2 - inset, Math.PI, 0);
  c.lineTo(x + w - inset, y + h);
}

/** The gate at the level's end: a castle gate, or a pearly cloud gate in the sky world. */
export function drawGate(c, e, clock) {
  const { x, y, w, h } = e;
  if (themeOf(world.LV).cloud) {
    c.fillStyle = '#eef2fb';
    archPath(c, e, 4, 18);
    c.fill();
    c.strokeStyle = '#c8d2e8';
    c.lineWidth = 1;
    c.stroke();
    c.fillStyle = '#e8b830';
    archPath(c, e, 14, 24);
    c.fill();
    c.fillStyle = '#fff3b0';
    c.fillRect(x + w / 2 - 0.5, y + 16, 1, h - 16);
    c.fillStyle = '#fff';
    cloudPuffs(c, x - 6, y + h - 5, w + 12, 7);
    return;
  }
  c.fillStyle = '#c9a86a';
  c.fillRect(x, y + 8, w, h - 8);
  for (let i = 0; i < w; i += 8) c.fillRect(x + i, y + 3, 5, 6);
  c.fillStyle = 'rgba(90,60,20,.35)';
  for (let r = y + 14; r < y + h; r += 7) c.fillRect(x, r, w, 0.8);
  c.fillStyle = '#1c120c';
  archPath(c, e, 14, 26);
  c.fill();
  c.fillStyle = '#6b4a2a';
  c.fillRect(x + w - 8, y - 14, 1.2, 18);
  c.fillStyle = BURGUNDY;
  c.fillRect(x + w - 6.8, y - 14 + Math.sin(clock * 5) * 0.4, 8, 5);
  c.fillStyle = GOLD;
  c.fillRect(x + w - 6.8, y - 12.5, 8, 1.5);
}

/** A wooden sign board with "!" on a post. */
export function drawSign(c, e) {
  const cx = e.x + e.w / 2;
  c.fillStyle = '#5a3a1c';
  c.fillRect(cx - 1, e.y + 8, 2, e.h - 8);
  c.fillStyle = '#5a3a1c';
  rrect(c, e.x, e.y, e.w, 10, 2);
  c.fill();
  c.fillStyle = '#b07c44';
  rrect(c, e.x + 0.8, e.y + 0.8, e.w - 1.6, 8.4, 1.6);
  c.fill();
  c.fillStyle = '#fff3c4';
  c.fillRect(cx - 0.8, e.y + 2, 1.6, 4);
  c.fillRect(cx - 0.8, e.y + 7, 1.6, 1.2);
}
