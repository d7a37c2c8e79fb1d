// Shared painting helpers for the game's pictures: one warm cartoon look everywhere, with clean
// dark outlines, soft shading and one gentle light from the upper left.
import path from 'node:path';
import { createRequire } from 'node:module';
import { createCanvas, GlobalFonts } from '@napi-rs/canvas';

// The palette the icon set: night blues, warm golds, a dark warm ink for outlines.
export const PAL = {
  ink: '#3a2205',
  inkSoft: 'rgba(58,34,5,0.55)',
  night0: '#0b0f2a',
  night1: '#1b2466',
  gold: '#ffd76a',
  goldDeep: '#e9a81c',
  goldLight: '#ffe08a',
  goldDark: '#c98a12',
  flame0: '#fff6c8',
  flame1: '#ffc93c',
  flame2: '#ff7a1a',
  burgundy: '#8e1f2f',
  plume: '#e0241c',
};

export function canvas(w, h) {
  const c = createCanvas(Math.round(w), Math.round(h));
  return { c, g: c.getContext('2d') };
}

// The game's own rounded-rectangle path, so the art and the code-drawn pictures match.
export { rrect as rr } from '../../client/world/draw/paint.js';

export function ellipse(g, x, y, rx, ry, rot = 0) {
  g.beginPath();
  g.ellipse(x, y, Math.abs(rx), Math.abs(ry), rot, 0, Math.PI * 2);
}

/** A path from a list of [x, y] points, closed unless told otherwise. */
export function poly(g, pts, close = true) {
  g.beginPath();
  pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
  if (close) g.closePath();
}

/** A smooth closed path through points (quadratic midpoints), for organic shapes. */
export function smoothPoly(g, pts, close = true) {
  g.beginPath();
  const n = pts.length;
  const mid = (a, b) => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  if (close) {
    const m0 = mid(pts[n - 1], pts[0]);
    g.moveTo(m0[0], m0[1]);
    for (let i = 0; i < n; i++) {
      const m = mid(pts[i], pts[(i + 1) % n]);
      g.quadraticCurveTo(pts[i][0], pts[i][1], m[0], m[1]);
    }
    g.closePath();
  } else {
    g.moveTo(pts[0][0], pts[0][1]);
    for (let i = 1; i < n - 1; i++) {
      const m = mid(pts[i], pts[i + 1]);
      g.quadraticCurveTo(pts[i][0], pts[i][1], m[0], m[1]);
    }
    g.lineTo(pts[n - 1][0], pts[n - 1][1]);
  }
}

/** A gradient from colour stops: [[0, '#fff'], [1, '#000']]. */
export function lin(g, x0, y0, x1, y1, stops) {
  const gr = g.createLinearGradient(x0, y0, x1, y1);
  for (const [k, c] of stops) gr.addColorStop(k, c);
  return gr;
}

export function rad(g, x, y, r0, r1, stops) {
  const gr = g.createRadialGradient(x, y, r0, x, y, r1);
  for (const [k, c] of stops) gr.addColorStop(k, c);
  return gr;
}

/**
 * Fills the current path with a body colour lit from the upper left (a highlight toward the
 * top-left of the box, a shadow toward the bottom-right), then strokes it in ink.
 */
export function inkFill(g, box, base, { light = 0.35, dark = 0.35, line = 0, ink = PAL.ink } = {}) {
  const [x, y, w, h] = box;
  g.fillStyle = base;
  g.fill();
  g.save();
  g.clip();
  g.fillStyle = lin(g, x, y, x + w * 0.9, y + h, [
    [0, `rgba(255,250,230,${light})`],
    [0.45, 'rgba(255,250,230,0)'],
    [0.6, 'rgba(40,20,30,0)'],
    [1, `rgba(40,20,30,${dark})`],
  ]);
  g.fillRect(x - 2, y - 2, w + 4, h + 4);
  g.restore();
  if (line > 0) {
    g.lineWidth = line;
    g.strokeStyle = ink;
    g.lineJoin = 'round';
    g.lineCap = 'round';
    g.stroke();
  }
}

export function glow(g, x, y, r, color, alpha = 1) {
  g.save();
  g.globalAlpha = alpha;
  g.fillStyle = rad(g, x, y, 0, r, [
    [0, color],
    [1, 'rgba(0,0,0,0)'],
  ]);
  g.fillRect(x - r, y - r, r * 2, r * 2);
  g.restore();
}

/** The silhouette of a canvas in one colour. */
export function silhouette(src, color) {
  const { c, g } = canvas(src.width, src.height);
  g.drawImage(src, 0, 0);
  g.globalCompositeOperation = 'source-in';
  g.fillStyle = color;
  g.fillRect(0, 0, c.width, c.height);
  return c;
}

/**
 * A clean outer outline of `width` px around everything drawn on `src` (the silhouette stamped
 * on a ring of offsets behind it), so a sprite reads against any backdrop at small sizes.
 */
export function outline(src, width, color = PAL.ink) {
  const sil = silhouette(src, color);
  const { c, g } = canvas(src.width, src.height);
  const steps = Math.max(12, Math.ceil(width * 6));
  for (let r = width; r > 0; r -= 1.5) {
    for (let i = 0; i < steps; i++) {
      const a = (i / steps) * Math.PI * 2;
      g.drawImage(sil, Math.cos(a) * r, Math.sin(a) * r);
    }
  }
  g.drawImage(src, 0, 0);
  return c;
}

/**
 * The shared light: a warm highlight from the upper left and a cool shadow toward the lower
 * right, laid only over what is already drawn.
 */
export function lightPass(c, { light = 0.18, dark = 0.22, box = null } = {}) {
  const g = c.getContext('2d');
  const [x, y, w, h] = box || [0, 0, c.width, c.height];
  g.save();
  g.globalCompositeOperation = 'source-atop';
  g.fillStyle = lin(g, x, y, x + w, y + h, [
    [0, `rgba(255,244,214,${light})`],
    [0.45, 'rgba(255,244,214,0)'],
    [0.55, 'rgba(30,20,60,0)'],
    [1, `rgba(30,20,60,${dark})`],
  ]);
  g.fillRect(x, y, w, h);
  g.restore();
  return c;
}

/** A soft oval contact shadow. */
export function groundShadow(g, x, y, rx, ry, alpha = 0.3) {
  g.save();
  g.fillStyle = rad(g, 0, 0, 0, 1, [
    [0, `rgba(20,10,30,${alpha})`],
    [1, 'rgba(20,10,30,0)'],
  ]);
  g.translate(x, y);
  g.scale(rx, ry);
  g.beginPath();
  g.arc(0, 0, 1, 0, Math.PI * 2);
  g.fill();
  g.restore();
}

let fontsReady = false;
/**
 * Registers the game's faces once. Each subset file gets a name of its own: under one shared
 * name the first file registered (the Hebrew subset) would answer for Latin letters too.
 */
export function fonts() {
  if (!fontsReady) {
    const req = createRequire(import.meta.url);
    const dir = (p) => path.join(path.dirname(req.resolve(`${p}/package.json`)), 'files');
    const suez = dir('@fontsource/suez-one');
    const rubik = dir('@fontsource-variable/rubik');
    GlobalFonts.registerFromPath(
      path.join(suez, 'suez-one-hebrew-400-normal.woff2'),
      'ZT Suez Hebrew',
    );
    GlobalFonts.registerFromPath(
      path.join(suez, 'suez-one-latin-400-normal.woff2'),
      'ZT Suez Latin',
    );
    GlobalFonts.registerFromPath(path.join(rubik, 'rubik-latin-wght-normal.woff2'), 'ZT Rubik');
    fontsReady = true;
  }
  return { hebrew: 'ZT Suez Hebrew', latin: 'ZT Suez Latin', plain: 'ZT Rubik' };
}

/** Sign lettering with an ink outline: Suez One (Hebrew right to left), or Rubik if `plain`. */
export function label(
  g,
  s,
  x,
  y,
  size,
  fill,
  { line = 0, ink = PAL.ink, weight = 700, plain = false } = {},
) {
  const f = fonts();
  const heb = /[\u0590-\u05FF]/.test(s);
  g.save();
  g.font = heb
    ? `${size}px "${f.hebrew}"`
    : plain
      ? `${weight} ${size}px "${f.plain}"`
      : `${size}px "${f.latin}"`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  if (heb) g.direction = 'rtl';
  if (line > 0) {
    g.lineWidth = line;
    g.strokeStyle = ink;
    g.lineJoin = 'round';
    g.strokeText(s, x, y);
  }
  g.fillStyle = fill;
  g.fillText(s, x, y);
  g.restore();
}

/** The scale `fit` applies to a w × h picture to clear a margin of m px. */
export function fitScale(w, h, m) {
  return Math.min(1 - (2 * m) / w, 1 - (2 * m) / h);
}

/**
 * Shrinks a cut-out about its centre so that `m` px round the edge stay clear (outlines and
 * spikes that reach the edge would otherwise be cut by the frame). A point at fraction f
 * moves to 0.5 + (f − 0.5) · fitScale.
 */
export function fit(src, m = 4) {
  const k = fitScale(src.width, src.height, m);
  const { c, g } = canvas(src.width, src.height);
  g.translate(src.width / 2, src.height / 2);
  g.scale(k, k);
  g.drawImage(src, -src.width / 2, -src.height / 2);
  return c;
}
