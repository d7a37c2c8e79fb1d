// The atmosphere over the level world and under the HUD: the backdrop's tint, drifting motes
// (dust, gold or snow) that shift against the camera, and a vignette painted once per size.
import { makeCanvas } from './canvas.js';
import { shell } from './scenes.js';
import { view } from './screen.js';

const COUNT = { snow: 70, dust: 26, gold: 26 };
const MAX_STEP = 0.05;

export const atmos = { kind: null, parts: [], lastT: null, lastCamX: null, vig: null };

/** The particle kind: dust in the boss level and in rooms without one of their own. */
export function moteKind({ inRoom = false, roomMotes, levelName, backdrop } = {}) {
  if (inRoom) return roomMotes || 'dust';
  if (levelName === '1-5') return 'dust';
  return (backdrop && backdrop.motes) || null;
}

function spawn(kind, rand) {
  const n = COUNT[kind] || 0;
  return Array.from({ length: n }, () => ({
    x: rand() * view.VW,
    y: rand() * view.VH,
    z: 0.4 + 0.8 * rand(),
    ph: rand() * 6.28,
  }));
}

/** Moves the particles by `dt` seconds and a camera shift of `dcam` px. */
export function stepMotes(kind, parts, dt, dcam, tNow, rand = Math.random) {
  const { VW, VH } = view;
  const par = kind === 'snow' ? 0.6 : 0.5;
  for (const p of parts) {
    p.x -= dcam * p.z * par;
    if (kind === 'snow') {
      p.y += (14 + 16 * p.z) * dt;
      p.x += Math.sin(0.8 * tNow + p.ph) * 8 * dt;
    } else {
      p.y += (Math.sin(0.5 * tNow + p.ph) * 3 - 1.2) * dt;
      p.x += Math.cos(0.4 * tNow + p.ph) * 3 * dt;
    }
    if (p.y > VH + 2) {
      p.y = -2;
      p.x = rand() * VW;
    } else if (p.y < -3) {
      p.y = VH + 3;
    }
    if (p.x < -3) p.x += VW + 6;
    else if (p.x > VW + 3) p.x -= VW + 6;
  }
}

function drawMotes(c, kind, parts, tNow) {
  for (const p of parts) {
    const tw = 0.5 + 0.5 * Math.sin(2 * tNow + p.ph);
    if (kind === 'snow') {
      c.globalAlpha = 0.55 + 0.35 * p.z;
      c.fillStyle = '#fff';
      c.beginPath();
      c.arc(p.x, p.y, 0.5 + 0.9 * p.z, 0, Math.PI * 2);
      c.fill();
    } else if (kind === 'gold') {
      const s = 0.9 * p.z + 0.3;
      c.globalAlpha = (0.25 + 0.45 * tw) * p.z;
      c.fillStyle = 'rgb(255,225,150)';
      c.fillRect(p.x, p.y, s, s);
    } else {
      const s = 0.8 * p.z;
      c.globalAlpha = (0.12 + 0.3 * tw) * p.z;
      c.fillStyle = 'rgb(255,240,215)';
      c.fillRect(p.x, p.y, s, s);
    }
  }
  c.globalAlpha = 1;
}

/**
 * The vignette canvas for the current size, at the canvas's own pixel size, with the backdrop's
 * tint (if any) laid under it; repainted only when the size or the tint changes.
 */
export function vignette(tint = null) {
  const { VW, VH, SC, W, H } = view;
  const v = atmos.vig;
  if (v && v.VW === VW && v.VH === VH && v.SC === SC && v.tint === tint) return v.canvas;
  // Painted at the canvas's own pixel size and copied at whole pixels: a software canvas copies
  // a 1:1 picture far faster than it scales one, or fills the screen with a gradient.
  const canvas = makeCanvas(W || VW * SC, H || VH * SC);
  const g = canvas.getContext('2d');
  g.scale(SC, SC);
  if (tint) {
    g.fillStyle = tint;
    g.fillRect(0, 0, VW, VH);
  }
  const grad = g.createRadialGradient(
    VW / 2,
    0.48 * VH,
    0.42 * Math.min(VW, VH),
    VW / 2,
    0.5 * VH,
    0.72 * Math.max(VW, VH),
  );
  grad.addColorStop(0, 'rgba(0,0,0,0)');
  grad.addColorStop(1, 'rgba(0,0,0,.42)');
  g.fillStyle = grad;
  g.fillRect(0, 0, VW, VH);
  atmos.vig = { VW, VH, SC, tint, canvas };
  return canvas;
}

/**
 * Draws the layer (virtual pixels). where: { inRoom, roomMotes, levelName, backdrop, camX };
 * `backdrop` is the level's painted-backdrop record ({ tint, motes }). The tint (a few per cent
 * of a colour) shares the vignette's cached canvas, laid over the motes with it.
 */
export function drawAtmosphere(
  c,
  where = {},
  { now = performance.now() / 1000, rand = Math.random } = {},
) {
  const tNow = shell.tNow;
  const tint = (!where.inRoom && where.backdrop && where.backdrop.tint) || null;
  const kind = moteKind(where);
  if (kind !== atmos.kind) {
    atmos.kind = kind;
    atmos.parts = kind ? spawn(kind, rand) : [];
    atmos.lastCamX = null;
  }
  const dt = atmos.lastT === null ? 0 : Math.min(MAX_STEP, Math.max(0, now - atmos.lastT));
  atmos.lastT = now;
  const camX = where.camX || 0;
  const dcam = atmos.lastCamX === null ? 0 : camX - atmos.lastCamX;
  atmos.lastCamX = camX;
  if (kind) {
    stepMotes(kind, atmos.parts, dt, dcam, tNow, rand);
    drawMotes(c, kind, atmos.parts, tNow);
  }
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(vignette(tint), 0, 0);
  c.setTransform(m);
}
