// The texture atlas: 19 square textures in a 6-wide grid. Each texture is prepared once as its
// own canvas; the seam-prone ones are laid out 2 x 2 with mirrored copies so they tile cleanly.
import { IMG, imgReady } from '../../shell/assets.js';
import { makeCanvas } from '../../shell/canvas.js';
import { TEXM, TEXN } from './texnames.js';

export { TEXN, TEXM } from './texnames.js';
const COLS = 6;
const TILES_PER_CELL = 4; // one atlas cell covers 4 x 4 tiles

/** Where texture `name` sits in an atlas picture `picW` wide: { x, y, s } in picture pixels. */
export function atlasRect(name, picW) {
  const i = TEXN.indexOf(name);
  if (i < 0) return null;
  const s = picW / COLS;
  return { x: (i % COLS) * s, y: Math.floor(i / COLS) * s, s };
}

/** How many tiles a prepared texture covers on each side before it repeats. */
export function texSpan(name) {
  return TEXM.has(name) ? 2 * TILES_PER_CELL : TILES_PER_CELL;
}

/** The part of a prepared texture (in units of one tile) that tile (tx, ty) shows. */
export function spanCell(name, tx, ty) {
  const n = texSpan(name);
  return [((tx % n) + n) % n, ((ty % n) + n) % n];
}

export function atlasReady() {
  return imgReady(IMG.texAtlas);
}

const PREPARED = new Map();

/** The texture's own canvas (null until the atlas has loaded). */
export function texCanvas(name) {
  if (PREPARED.has(name)) return PREPARED.get(name);
  const im = IMG.texAtlas;
  if (!imgReady(im)) return null;
  const r = atlasRect(name, im.naturalWidth);
  if (!r) return null;
  const s = Math.round(r.s);
  const m = TEXM.has(name);
  const cv = makeCanvas(m ? 2 * s : s, m ? 2 * s : s);
  const g = cv.getContext('2d');
  // The right copy mirrored sideways, the lower copies upside down: every edge meets its twin.
  const flips = m
    ? [
        [1, 1],
        [-1, 1],
        [1, -1],
        [-1, -1],
      ]
    : [[1, 1]];
  for (const [fx, fy] of flips) {
    g.setTransform(fx, 0, 0, fy, fx < 0 ? 2 * s : 0, fy < 0 ? 2 * s : 0);
    g.drawImage(im, r.x, r.y, r.s, r.s, 0, 0, s, s);
  }
  g.setTransform(1, 0, 0, 1, 0, 0);
  PREPARED.set(name, cv);
  return cv;
}

/**
 * World-anchored fill: paints into (x, y, w, h) of `g` the part of the texture that tile
 * (tx, ty) covers, so a texture runs on across neighbouring tiles. Returns false without atlas.
 */
export function fillWorld(g, name, tx, ty, x, y, w, h) {
  const cv = texCanvas(name);
  if (!cv) return false;
  const n = texSpan(name);
  const [cx, cy] = spanCell(name, tx, ty);
  const k = cv.width / n;
  g.drawImage(cv, cx * k, cy * k, k, k, x, y, w, h);
  return true;
}

/** Whole fill: the texture's whole atlas cell scaled into one rectangle. */
export function fillWhole(g, name, x, y, w, h) {
  const im = IMG.texAtlas;
  if (!imgReady(im)) return false;
  const r = atlasRect(name, im.naturalWidth);
  g.drawImage(im, r.x, r.y, r.s, r.s, x, y, w, h);
  return true;
}
