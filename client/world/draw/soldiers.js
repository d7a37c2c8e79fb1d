// Soldiers, hoplites, flyers, stomped soldiers and shields, and the family joke: with the father
// playing, every one of them is a toilet.
import { IMG, imgReady } from '../../shell/assets.js';
import { SPR } from '../../shell/sprites.js';
import { shell } from '../../shell/scenes.js';
import { tottyMode } from '../enemies.js';
import { sprite } from './helpers.js';
import { blit, surface } from './blit.js';
import { plainScale } from '../../shell/text.js';

const FPS = 6;
const LABEL = '#c4161c';

const frame = (anim) => Math.floor(anim * FPS) % 2;
const ok = (im) => !!im && (im.naturalWidth > 0 || im.width > 1);

function shadow(c, cx, y, w) {
  c.fillStyle = 'rgba(0,0,0,.22)';
  c.beginPath();
  c.ellipse(cx, y, w / 2, 1.6, 0, 0, Math.PI * 2);
  c.fill();
}

function paintNonsense(c, x, y, size, lines) {
  c.font = `900 ${size}px Rubik, sans-serif`;
  c.textAlign = 'center';
  c.textBaseline = 'middle';
  c.lineJoin = 'round';
  c.lineWidth = size * 0.45;
  c.strokeStyle = '#fff';
  c.fillStyle = LABEL;
  lines.forEach((s, i) => {
    const ly = y + (i - (lines.length - 1) / 2) * size * 0.95;
    c.strokeText(s, x, ly);
    c.fillText(s, x, ly);
  });
}

// The lettering painted once per size and scale, once its font has arrived, and copied at whole
// pixels: outlined text drawn afresh costs a software canvas ~0.2 ms a label every frame.
const LABELS = new Map();

function paintedNonsense(size, lines, k) {
  const key = `${size}.${lines.length}.${k}`;
  let e = LABELS.get(key);
  if (e) return e;
  const font = `900 ${size}px Rubik, sans-serif`;
  if (!globalThis.document?.fonts?.check(font, lines.join(' '))) return null;
  const g0 = surface(1, 1).getContext('2d');
  g0.font = font;
  const lw = size * 0.45;
  const w = Math.max(...lines.map((s) => g0.measureText(s).width)) + lw + 2;
  const h = (lines.length - 1) * size * 0.95 + 1.4 * size + lw;
  const cv = surface(w * k, h * k);
  // at its size in pixels, not scaled up: see painted in shell/text.js
  paintNonsense(cv.getContext('2d'), (w * k) / 2, (h * k) / 2, size * k, lines);
  e = { cv, ax: w / 2, ay: h / 2 };
  LABELS.set(key, e);
  return e;
}

/** The red "NON SENSE" lettering, on one line or two, centred at (x, y). */
export function nonsense(c, x, y, size, oneLine) {
  const lines = oneLine ? ['NON SENSE'] : ['NON', 'SENSE'];
  const m = plainScale(c);
  const e = m && paintedNonsense(size, lines, m.a);
  if (e) {
    blit(c, e.cv, x - e.ax, y - e.ay);
    return;
  }
  c.save();
  paintNonsense(c, x, y, size, lines);
  c.restore();
}

// A plain soldier in code: red crest, bronze body, skin face, spear.
function codeSoldier(c, e, face, blue) {
  const x = e.x;
  const y = e.y;
  c.fillStyle = '#6b4a2a';
  c.fillRect(face < 0 ? x - 1 : x + e.w, y - 2, 1, e.h + 2);
  c.fillStyle = '#c08a3a';
  c.fillRect(x + 2, y + 6, e.w - 4, e.h - 9);
  c.fillStyle = '#f1c27d';
  c.fillRect(x + 3, y + 2, e.w - 6, 5);
  c.fillStyle = blue ? '#3a6ad8' : '#c8281c';
  c.fillRect(x + 3, y - 1, e.w - 6, 3);
  c.fillStyle = '#5a3a1a';
  c.fillRect(x + 3, y + e.h - 3, 3, 3);
  c.fillRect(x + e.w - 6, y + e.h - 3, 3, 3);
}

function roundShield(c, x, y, r) {
  if (imgReady(IMG.shieldImg)) {
    // The picture is square; as a sprite it is copied from a copy made once at its size.
    sprite(IMG.shieldImg, x, y + r, 2 * r, 1, {}, c);
    return;
  }
  c.fillStyle = '#8a5a10';
  c.beginPath();
  c.arc(x, y, r, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#e0b040';
  c.beginPath();
  c.arc(x, y, r - 1.2, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#8a5a10';
  c.beginPath();
  c.arc(x, y, 1.5, 0, Math.PI * 2);
  c.fill();
}

function wings(c, e, clock) {
  const flap = Math.sin((e.anim ?? clock) * 14);
  c.fillStyle = '#fff';
  c.strokeStyle = 'rgba(60,70,110,.6)';
  c.lineWidth = 0.6;
  for (const s of [-1, 1]) {
    const bx = e.x + e.w / 2 + s * 4;
    const by = e.y + 8;
    c.beginPath();
    c.moveTo(bx, by);
    c.quadraticCurveTo(bx + s * 10, by - 8 - flap * 5, bx + s * 13, by - 2 - flap * 6);
    c.quadraticCurveTo(bx + s * 8, by + 2, bx, by + 3);
    c.fill();
    c.stroke();
  }
}

function toilet(c, e, face, flyer) {
  const anim = e.anim || 0;
  const f = frame(anim);
  const cx = e.x + e.w / 2;
  const bottom = e.y + e.h + 1;
  if (flyer) {
    const im = f ? IMG.toiletFly2 : IMG.toiletFly1;
    const h = e.h + 10;
    sprite(im, cx, bottom, h, face, {}, c);
    nonsense(c, cx - face * 0.1 * h, bottom - 0.27 * h, 3.6);
    return;
  }
  const im = f ? IMG.toilet2 : IMG.toilet1;
  const h = e.h + 11;
  const hop = Math.abs(Math.sin(12 * anim)) * 2.2;
  shadow(c, cx, bottom - 1, e.w);
  sprite(im, cx, bottom - hop, h, face, { rot: 0.09 * Math.sin(12 * anim) }, c);
  nonsense(c, cx - face * 0.06 * h, bottom - hop - 0.33 * h, 3.6);
}

/** A walking or flying enemy (soldier, hoplite, flyer). */
export function drawSoldier(c, e, clock) {
  const flyer = e.kind === 'flyer';
  const blue = e.kind !== 'soldier';
  // The pictures look left; moving right mirrors them.
  const face = e.vx > 0 ? -1 : 1;
  if (tottyMode()) return toilet(c, e, face, flyer);
  const anim = e.anim || 0;
  const cx = e.x + e.w / 2;
  const bottom = e.y + e.h + 1;
  const im = blue
    ? frame(anim)
      ? SPR.blue2
      : SPR.blue1
    : frame(anim)
      ? IMG.soldier2
      : IMG.soldier1;
  if (!flyer) shadow(c, cx, bottom - 1, e.w);
  if (flyer) wings(c, e, clock);
  if (ok(im) && imgReady(IMG.soldier1)) {
    sprite(im, cx, bottom, e.h + 6, face, { sy: 1 + 0.03 * Math.sin(12 * anim) }, c);
  } else codeSoldier(c, e, face, blue);
  if (blue) roundShield(c, cx - face * 5, e.y + e.h * 0.55, 6.5);
}

/** A stomped soldier lying flat. */
export function drawFlat(c, e) {
  const cx = e.x + e.w / 2;
  const bottom = e.y + e.h + 1;
  if (tottyMode() && imgReady(IMG.toiletFlat)) {
    sprite(IMG.toiletFlat, cx, bottom, 11, 1, {}, c);
    nonsense(c, cx - 2.6, bottom - 3.6, 3, true);
    return;
  }
  if (imgReady(IMG.soldierFlat)) {
    sprite(IMG.soldierFlat, cx, bottom, 12, 1, {}, c);
    return;
  }
  c.fillStyle = '#c08a3a';
  c.fillRect(e.x, bottom - 5, e.w, 4);
  c.fillStyle = '#c8281c';
  c.fillRect(e.x, bottom - 6, 4, 2);
}

/** A hoplite's shield, resting or sliding. */
export function drawShield(c, e) {
  const clock = shell.tNow;
  const cx = e.x + e.w / 2;
  const sliding = Math.abs(e.vx || 0) > 1;
  const shake = !sliding && e.t < 1.5 ? Math.sin(clock * 40) * 0.8 : 0;
  if (tottyMode() && imgReady(IMG.toiletLid)) {
    const rot = sliding ? 0.25 * Math.sin(clock * 18) : 0;
    const b = e.y + e.h + 1;
    sprite(IMG.toiletLid, cx + shake, b, 6.5, 1, { rot }, c);
    nonsense(c, cx + shake, b - 3.4, 2.6, true);
    return;
  }
  const r = 7.5;
  const sx = sliding ? Math.max(0.15, Math.abs(Math.cos(20 * clock))) : 1;
  c.save();
  c.translate(cx + shake, e.y + e.h - r + 1);
  c.scale(sx, 1);
  roundShield(c, 0, 0, r);
  c.restore();
}
