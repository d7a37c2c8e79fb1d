// Pictures at screen resolution. A software canvas pays dearly for every scaled, smoothed draw
// (several ms for one screen-sized layer) but little for a copy at whole pixels, so backdrops
// are scaled once into canvases of their on-screen pixel size and then copied 1:1.
import { makeCanvas } from '../../shell/canvas.js';
import { view } from '../../shell/screen.js';

const SCALED = new Map();
const TILED = new Map();
const SPRITES = new Map();
// Sprite copies kept at most: enough for every figure of a level at its few sizes, while a
// picture that grows frame by frame (a zoom in a room or the ending) cannot fill memory.
const SPRITE_MAX = 600;

/** A canvas to paint once and copy from. */
export const surface = makeCanvas;

export function clearScaled() {
  SCALED.clear();
  TILED.clear();
  SPRITES.clear();
}

/** A small picture scaled to wPx x hPx (mirrored when asked) for copying 1:1; oldest dropped. */
export function spriteCopy(im, wPx, hPx, mirror) {
  const key = `${idOf(im)}.${wPx}.${hPx}.${mirror ? 1 : 0}`;
  let cv = SPRITES.get(key);
  if (cv) return cv;
  if (SPRITES.size >= SPRITE_MAX) SPRITES.delete(SPRITES.keys().next().value);
  cv = surface(wPx, hPx);
  const g = cv.getContext('2d');
  g.imageSmoothingQuality = 'high';
  if (mirror) g.setTransform(-1, 0, 0, 1, wPx, 0);
  g.drawImage(im, 0, 0, wPx, hPx);
  SPRITES.set(key, cv);
  return cv;
}

let ids = 0;
const idOf = (im) => im.zId || (im.zId = ++ids);

/**
 * The picture scaled to wPx x hPx canvas pixels (mirrored sideways when asked), made once. An
 * alpha below 1 is baked into the copy: a software canvas draws a picture several times slower
 * under globalAlpha than without it.
 */
export function scaled(im, wPx, hPx, mirror = false, alpha = 1) {
  const a = Math.round(alpha * 255) / 255;
  const key = `${idOf(im)}.${wPx}.${hPx}.${mirror ? 1 : 0}.${a}`;
  let cv = SCALED.get(key);
  if (!cv) {
    cv = surface(wPx, hPx);
    const g = cv.getContext('2d');
    if (a < 1) {
      g.globalAlpha = a;
      g.drawImage(scaled(im, wPx, hPx, mirror), 0, 0);
    } else {
      g.imageSmoothingQuality = 'high';
      if (mirror) g.setTransform(-1, 0, 0, 1, wPx, 0);
      g.drawImage(im, 0, 0, wPx, hPx);
    }
    SCALED.set(key, cv);
  }
  return cv;
}

/**
 * The scaled picture (as `scaled`) cut once into tiles one screen wide: copying a picture much
 * wider than the screen costs more than its visible part, and a part-of-picture drawImage more
 * still, so each frame copies only the one or two whole tiles in view.
 */
export function tiled(im, wPx, hPx, mirror = false, alpha = 1, opaque = false) {
  const a = Math.round(alpha * 255) / 255;
  const tw = Math.max(64, view.W);
  const key = `${idOf(im)}.${wPx}.${hPx}.${mirror ? 1 : 0}.${a}.${tw}.${opaque ? 1 : 0}`;
  let t = TILED.get(key);
  if (!t) {
    const full = scaled(im, wPx, hPx, mirror, a);
    t = cutTiles(full, opaque && a === 1);
    // The tiles hold every pixel; the whole copy is not drawn again.
    if (t.parts[0] !== full) SCALED.delete(`${idOf(im)}.${wPx}.${hPx}.${mirror ? 1 : 0}.${a}`);
    TILED.set(key, t);
  }
  return t;
}

/**
 * A canvas cut into tiles one screen wide ({ w, h, tw, parts }), as `tiled` returns. Tiles of
 * an opaque picture (a photo) are opaque canvases, which copy without blending.
 */
export function cutTiles(full, opaque = false) {
  const tw = Math.max(64, view.W);
  const t = { w: full.width, h: full.height, tw, parts: [] };
  if (full.width <= tw && !opaque) t.parts.push(full);
  else {
    for (let x = 0; x < full.width; x += tw) {
      const cv = surface(Math.min(tw, full.width - x), full.height);
      cv.getContext('2d', opaque ? { alpha: false } : undefined).drawImage(full, -x, 0);
      t.parts.push(cv);
    }
  }
  return t;
}

/** Copies the visible tiles of `tiled` output with its left edge at screen pixel xPx, row yPx. */
export function blitTiles(c, t, xPx, yPx) {
  const W = view.W;
  if (yPx >= view.H || yPx + t.h <= 0 || xPx >= W || xPx + t.w <= 0) return;
  const first = Math.max(0, Math.floor(-xPx / t.tw));
  for (let i = first; i < t.parts.length; i++) {
    const x = xPx + i * t.tw;
    if (x >= W) break;
    c.drawImage(t.parts[i], x, yPx);
  }
}

/** Copies a canvas at whole pixels, its top-left at (x, y) in the current virtual space. */
export function blit(c, cv, x, y) {
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(cv, Math.round(m.a * x + m.e), Math.round(m.d * y + m.f));
  c.setTransform(m);
}

/**
 * Repeats a picture across the screen from x offset ox (virtual px), w x h each, every second
 * copy mirrored; drawn from screen-resolution copies, with `alpha` baked into them. The caller's
 * transform is the plain scale.
 */
export function mirroredRow(c, im, ox, y, w, h, alpha = 1, opaque = false) {
  const SC = view.SC;
  const wPx = Math.max(1, Math.round(w * SC));
  const hPx = Math.max(1, Math.round(h * SC));
  const a = tiled(im, wPx, hPx, false, alpha, opaque);
  tiledRow(c, a, tiled(im, wPx, hPx, true, alpha, opaque), ox, y);
}

/** As mirroredRow, from two `tiled` records (plain, then mirrored) of the same size. */
export function tiledRow(c, a, b, ox, y) {
  const SC = view.SC;
  const wPx = a.w;
  const period = 2 * wPx;
  const o = Math.round(ox * SC);
  let x = (((o % period) + period) % period) - period;
  const yPx = Math.round(y * SC);
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  for (let i = 0; x < view.W; x += wPx, i++) blitTiles(c, i % 2 ? b : a, x, yPx);
  c.setTransform(m);
}

const FILLS = new Map();

/**
 * A screen-wide canvas hPx rows high filled with a vertical gradient (colours at stops) running
 * over spanPx rows (the canvas may hold only its top part), made
 * once per key and copied 1:1: stretching a thin strip over the screen each frame costs ~0.5 ms.
 * Only the few most recent keys are kept.
 */
export function gradientFill(key, colors, stops, hPx, spanPx = hPx) {
  const k = `${key}.${view.W}.${hPx}`;
  let cv = FILLS.get(k);
  if (cv) return cv;
  if (FILLS.size >= 4) FILLS.delete(FILLS.keys().next().value);
  cv = surface(view.W, Math.max(1, hPx));
  const g = cv.getContext('2d');
  const gr = g.createLinearGradient(0, 0, 0, spanPx);
  colors.forEach((col, i) => gr.addColorStop(stops[i], col));
  g.fillStyle = gr;
  g.fillRect(0, 0, cv.width, cv.height);
  FILLS.set(k, cv);
  return cv;
}

/** Copies a canvas with its top-left at screen pixel (0, 0). */
export function blitScreen(c, cv) {
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(cv, 0, 0);
  c.setTransform(m);
}

/** A vertical gradient through evenly spaced colours, stretched from a one-pixel-wide strip. */
export function gradientStrip(colors, stops) {
  const cv = surface(1, 64);
  paintStrip(cv, colors, stops);
  return cv;
}

/** Repaints a strip made by gradientStrip. */
export function paintStrip(cv, colors, stops) {
  const g = cv.getContext('2d');
  const gr = g.createLinearGradient(0, 0, 0, cv.height);
  colors.forEach((col, i) => gr.addColorStop(stops ? stops[i] : i / (colors.length - 1), col));
  g.fillStyle = gr;
  g.fillRect(0, 0, 1, cv.height);
}
