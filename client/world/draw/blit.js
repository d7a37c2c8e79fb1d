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

// Canvases handed back by caches that turn over (the sky's steps, the sun's glow, the clouds'
// dawn and dusk mixes). A software-rendered page pays tens of ms for the first copy from a new
// screen-sized canvas but only a few ms to repaint one it already has, so these are reused.
const POOL = [];
const POOL_MAX = 16;

/**
 * A blank canvas of w x h pixels, from the pool when one was handed back, else new. Its context
 * is reset: no transform, full alpha, plain compositing, cleared. An opaque canvas is only ever
 * handed out as opaque again.
 */
export function reusable(w, h, opaque = false) {
  const W = Math.max(1, Math.ceil(w));
  const H = Math.max(1, Math.ceil(h));
  const fits = (cv) => !!cv.zOpaque === opaque && cv.width === W && cv.height === H;
  const i = POOL.findIndex(fits);
  const cv = i >= 0 ? POOL.splice(i, 1)[0] : surface(W, H);
  cv.zPooled = true;
  cv.zOpaque = opaque;
  const g = cv.getContext('2d', opaque ? { alpha: false } : undefined);
  g.setTransform(1, 0, 0, 1, 0, 0);
  g.globalAlpha = 1;
  g.globalCompositeOperation = 'source-over';
  g.imageSmoothingEnabled = true;
  g.clearRect(0, 0, cv.width, cv.height);
  return cv;
}

/** Hands a canvas from `reusable` back (the oldest is let go); it must not be drawn from again. */
export function recycle(cv) {
  if (!cv?.zPooled || POOL.includes(cv)) return;
  POOL.push(cv);
  if (POOL.length > POOL_MAX) POOL.shift();
}

/** Draws fn's drawing only inside the rectangle (in the current transform's units). */
export function clipped(c, x, y, w, h, fn) {
  c.save();
  c.beginPath();
  c.rect(x, y, w, h);
  c.clip();
  fn();
  c.restore();
}

let generation = 0;

/** Counts the times clearScaled has emptied the copies (a cache keyed on them can tell). */
export const scaledGeneration = () => generation;

/**
 * Empties the scaled and cut copies and the pool (a new level, a new scale). The sprite copies
 * depend only on their picture and size, so they are kept for the next level unless the screen's
 * scale changes (`sprites`).
 */
export function clearScaled(sprites = false) {
  generation++;
  SCALED.clear();
  TILED.clear();
  if (sprites) SPRITES.clear();
  POOL.length = 0;
}

/**
 * A small picture scaled to wPx x hPx (mirrored when asked) for copying 1:1; oldest dropped.
 * Turned by `rot` radians about the middle of its bottom edge, it is drawn into a canvas with
 * room around it, and `pivot` gives where that point lies in the canvas (canvas pixels).
 */
export function spriteCopy(im, wPx, hPx, mirror, rot = 0) {
  const key = spriteKey(im, wPx, hPx, mirror, rot);
  let cv = SPRITES.get(key);
  if (cv) return cv;
  if (SPRITES.size >= SPRITE_MAX) SPRITES.delete(SPRITES.keys().next().value);
  const pad = rot ? Math.ceil(Math.max(wPx, hPx) * Math.abs(Math.sin(rot))) + 2 : 0;
  cv = surface(wPx + 2 * pad, hPx + 2 * pad);
  cv.pivot = [pad + wPx / 2, pad + hPx];
  const g = cv.getContext('2d');
  g.imageSmoothingQuality = 'high';
  g.translate(cv.pivot[0], cv.pivot[1]);
  if (rot) g.rotate(rot);
  if (mirror) g.scale(-1, 1);
  g.drawImage(im, -wPx / 2, -hPx, wPx, hPx);
  SPRITES.set(key, cv);
  return cv;
}

const spriteKey = (im, wPx, hPx, mirror, rot) =>
  `${idOf(im)}.${wPx}.${hPx}.${mirror ? 1 : 0}.${rot}`;

/** Whether spriteCopy has that copy made already. */
export const hasSpriteCopy = (im, wPx, hPx, mirror, rot = 0) =>
  SPRITES.has(spriteKey(im, wPx, hPx, mirror, rot));

let ids = 0;
const idOf = (im) => im.zId || (im.zId = ++ids);

/** The picture scaled to wPx x hPx canvas pixels (smoothed at high quality), made once. */
function scaled(im, wPx, hPx) {
  const key = `${idOf(im)}.${wPx}.${hPx}`;
  let cv = SCALED.get(key);
  if (!cv) {
    // Read back row by row when it is cut into tiles.
    cv = surface(wPx, hPx, { readBack: true });
    const g = cv.getContext('2d');
    g.imageSmoothingQuality = 'high';
    g.drawImage(im, 0, 0, wPx, hPx);
    SCALED.set(key, cv);
  }
  return cv;
}

/**
 * The picture scaled to wPx x hPx (as `scaled`) cut once into tiles one screen wide: copying a
 * picture much wider than the screen costs more than its visible part, and a part-of-picture
 * drawImage more still, so each frame copies only the one or two whole tiles in view. The
 * mirrored and faded versions are cut from the one scaled copy, flipped and faded as they are
 * cut (an alpha below 1 is baked in: a software canvas draws a picture several times slower
 * under globalAlpha than without it), so a picture is scaled, the slow part, once per size.
 */
export function tiled(im, wPx, hPx, mirror = false, alpha = 1, opaque = false) {
  const a = Math.round(alpha * 255) / 255;
  const tw = Math.max(64, view.W);
  const key = `${idOf(im)}.${wPx}.${hPx}.${mirror ? 1 : 0}.${a}.${tw}.${opaque ? 1 : 0}`;
  let t = TILED.get(key);
  if (!t) {
    t = cutTiles(scaled(im, wPx, hPx), opaque && a === 1, { mirror, alpha: a });
    TILED.set(key, t);
  }
  return t;
}

/** How many rows of RGBA data (w wide, n rows) are wholly clear, counted from the top. */
export function clearRowsTop(data, w, n) {
  for (let r = 0; r < n; r++)
    for (let i = r * w * 4 + 3, end = i + w * 4; i < end; i += 4) if (data[i] !== 0) return r;
  return n;
}

/** How many rows of RGBA data (w wide, n rows) are wholly opaque, counted from the bottom. */
export function opaqueRowsBottom(data, w, n) {
  for (let r = n - 1; r >= 0; r--)
    for (let i = r * w * 4 + 3, end = i + w * 4; i < end; i += 4)
      if (data[i] !== 255) return n - 1 - r;
  return n;
}

const SCAN_ROWS = 64;

// The rows of the w x h region at x of canvas g that need blending: [top, mid). Read a few dozen
// rows at a time from each end, stopping at the first row that is neither clear nor opaque.
function bandsOf(g, x, w, h) {
  let top = 0;
  while (top < h) {
    const n = Math.min(SCAN_ROWS, h - top);
    const k = clearRowsTop(g.getImageData(x, top, w, n).data, w, n);
    top += k;
    if (k < n) break;
  }
  let mid = h;
  while (mid > top) {
    const n = Math.min(SCAN_ROWS, mid - top);
    const k = opaqueRowsBottom(g.getImageData(x, mid - n, w, n).data, w, n);
    mid -= k;
    if (k < n) break;
  }
  return { top, mid };
}

/**
 * A canvas cut into tiles one screen wide ({ w, h, tw, parts }), as `tiled` returns, mirrored
 * and faded by `alpha` when asked. Each part keeps only what a copy must blend, rows top to mid
 * (`cv`), and below them the rows where every pixel is opaque as an opaque canvas (`opq`), which
 * copies without blending: wholly clear rows above a cut-out (a street's sky, a cloud's headroom)
 * are not drawn at all. All of an opaque picture's (a photo's) tiles are opaque canvases.
 */
export function cutTiles(full, opaque = false, { mirror = false, alpha = 1 } = {}) {
  const tw = Math.max(64, view.W);
  const h = full.height;
  const t = { w: full.width, h, tw, parts: [] };
  const g = opaque ? null : full.getContext('2d');
  // Copies rows from..to of the w columns of `full` from sx into a new canvas.
  const cut = (sx, w, from, to, solid) => {
    const cv = surface(w, to - from);
    const c = cv.getContext('2d', solid ? { alpha: false } : undefined);
    c.imageSmoothingEnabled = false;
    c.globalAlpha = alpha;
    if (mirror) c.setTransform(-1, 0, 0, 1, w, 0);
    c.drawImage(full, -sx, -from);
    return cv;
  };
  for (let x = 0; x < full.width; x += tw) {
    const w = Math.min(tw, full.width - x);
    // The columns of the plain picture this tile shows (its mirror image when mirrored).
    const sx = mirror ? full.width - x - w : x;
    const b = opaque ? { top: 0, mid: 0 } : bandsOf(g, sx, w, h);
    // A faded picture has no opaque rows.
    const { top, mid } = alpha < 1 ? { top: b.top, mid: h } : b;
    const part = { top, mid, cv: null, opq: null };
    const whole = top === 0 && mid === h && w === full.width && !mirror && alpha === 1;
    if (whole) part.cv = full;
    else if (mid > top) part.cv = cut(sx, w, top, mid, false);
    if (mid < h) part.opq = cut(sx, w, mid, h, true);
    t.parts.push(part);
  }
  return t;
}

/** Copies the visible tiles of `tiled` output with its left edge at screen pixel xPx, row yPx. */
export function blitTiles(c, t, xPx, yPx) {
  const { W, H } = view;
  if (yPx >= H || yPx + t.h <= 0 || xPx >= W || xPx + t.w <= 0) return;
  const first = Math.max(0, Math.floor(-xPx / t.tw));
  for (let i = first; i < t.parts.length; i++) {
    const x = xPx + i * t.tw;
    if (x >= W) break;
    const p = t.parts[i];
    if (p.cv && yPx + p.top < H && yPx + p.mid > 0) c.drawImage(p.cv, x, yPx + p.top);
    if (p.opq && yPx + p.mid < H) c.drawImage(p.opq, x, yPx + p.mid);
  }
}

/**
 * The first screen row from which the tiles of `t` placed at (xPx, yPx) cover the whole width
 * with opaque pixels (the screen's height when they do not): what lies under them need not be
 * drawn.
 */
export function opaqueFrom(t, xPx, yPx) {
  const W = view.W;
  if (xPx > 0 || xPx + t.w < W) return view.H;
  let row = -Infinity;
  const first = Math.max(0, Math.floor(-xPx / t.tw));
  for (let i = first; i < t.parts.length && xPx + i * t.tw < W; i++)
    row = Math.max(row, yPx + t.parts[i].mid);
  return Math.min(view.H, row);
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
const FILL_SPAN_STEP = 8;
let fillStrip = null;

/**
 * A screen-wide opaque canvas hPx rows high filled with a vertical gradient (colours at stops)
 * running over spanPx rows (the canvas may hold only its top part), made once per key and
 * copied 1:1: stretching a thin strip over the screen each frame costs ~0.5 ms. The gradient is
 * painted into a one-pixel column and widened, several times cheaper than filling the screen
 * with it. A level shows one gradient at a time, so only the newest is kept and the next one is
 * painted into its canvas (a new screen-sized canvas costs tens of ms); spans within a few
 * pixels share a picture, so a camera gliding up and down repaints it only now and then.
 */
export function gradientFill(key, colors, stops, hPx, spanPx = hPx) {
  const H = Math.max(1, Math.ceil(hPx));
  const k = `${key}.${view.W}.${H}.${Math.round(spanPx / FILL_SPAN_STEP)}`;
  let cv = FILLS.get(k);
  if (cv) return cv;
  for (const old of FILLS.values()) recycle(old);
  FILLS.clear();
  if (!fillStrip || fillStrip.height !== H) fillStrip = surface(1, H);
  const s = fillStrip.getContext('2d');
  s.clearRect(0, 0, 1, H);
  const gr = s.createLinearGradient(0, 0, 0, spanPx);
  colors.forEach((col, i) => gr.addColorStop(stops[i], col));
  s.fillStyle = gr;
  s.fillRect(0, 0, 1, H);
  cv = reusable(view.W, H, true);
  cv.getContext('2d', { alpha: false }).drawImage(fillStrip, 0, 0, cv.width, H);
  FILLS.set(k, cv);
  return cv;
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
