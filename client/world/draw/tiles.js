// The tiles in view, each from a cached picture of one cell rendered at the current scale. The
// cache is dropped on resize, on every level load and whenever another level or room runs.
import { abilityInEffect } from '../../shell/characters.js';
import { surface as makeCanvas } from './blit.js';
import { TS, view } from '../../shell/screen.js';
import { BUMPS, world, who } from '../state.js';
import { skyNow } from './skycycle.js';
import { atlasReady } from './atlas.js';
import { codeTile } from './tilecode.js';
import { cloudBank, cloudStone, skyCloud, texTile } from './tiletex.js';
import { matOf, themeOf } from './themes.js';
import { tileVariant, depthAbove, cloudOpen, stormFlash, tileKey } from './tilevariant.js';
import { drawTurnBox, drawGelt, drawSnack } from './tilepics.js';

const CACHE = new Map();
const state = { L: null, SC: 0, atlas: false };
const SKIP = new Set(['.', 'H', 'P']);
const AS_BOX = new Set(['L', 'Q', 'D', 'W']);
const NIGHT_CODES = new Set(['#', 'B', 'S', '=', 'M']);
const BUMP_LIFE = 0.18;
const BOX_RATE = 6; // the `?` box's shine steps per second, as its variants are chosen
const BOX_VARIANTS = 4;

/** Empties the tile pictures (sizing, level loads). */
export function clearTileCache() {
  CACHE.clear();
  state.L = null;
}

function cell(p) {
  const cv = makeCanvas(p, p);
  const g = cv.getContext('2d');
  g.scale(p / TS, p / TS);
  return [cv, g];
}

// Renders one cell's picture: sky-world clouds, textures, or code.
function render(L, code, v, depth, open, atlas, tx, ty) {
  const [cv, g] = cell(Math.round(TS * view.SC));
  const th = themeOf(L);
  const skyWorld = atlas && L.theme === 'fort' && !L.room;
  let done = false;
  if (skyWorld && code === 'S') {
    cloudStone(g, open, depth, tx & 7, ty & 7);
    done = true;
  } else if (skyWorld && code === '#') {
    cloudBank(g, v, depth, tx & 7, ty & 7);
    done = true;
  } else if (skyWorld) done = skyCloud(g, code, tx & 7, ty & 7);
  if (!done && atlas) done = texTile(g, code, v, depth, matOf(L), th, L, tx & 7, ty & 7);
  if (!done) codeTile(g, code, v, th);
  return cv;
}

// A copy of a picture washed with a colour: multiplied (night) or laid on top (warm).
function washed(src, col, op) {
  const cv = makeCanvas(src.width, src.height);
  const g = cv.getContext('2d');
  g.drawImage(src, 0, 0);
  g.globalCompositeOperation = op;
  g.fillStyle = col;
  g.fillRect(0, 0, cv.width, cv.height);
  g.globalCompositeOperation = 'destination-in';
  g.drawImage(src, 0, 0);
  return cv;
}

function picture(L, code, tx, ty, clock, still) {
  const g = L.g;
  const atlas = atlasReady();
  const skyWorld = atlas && L.theme === 'fort' && !L.room;
  const v = still ? 0 : tileVariant(g, code, tx, ty, clock);
  let depth = 0;
  let open = 0;
  // In the sky world a cloud bank darkens under more cloud and a stone block under more stone;
  // the cloud floor under a stone stair keeps the floor's own shade.
  if (skyWorld && code === 'S') {
    depth = depthAbove(g, tx, ty, 'S', 5);
    open = cloudOpen(g, tx, ty);
  } else if (skyWorld && code === '#') depth = depthAbove(g, tx, ty, '#', 5);
  else if (code === '#' && atlas) depth = depthAbove(g, tx, ty, '#', 4);
  const key = tileKey(code, v, depth, open, atlas, tx, ty);
  let cv = CACHE.get(key);
  if (!cv) {
    cv = render(L, code, v, depth, open, atlas, tx, ty);
    CACHE.set(key, cv);
  }
  return { cv, key };
}

function nightCopies(L, key, cv) {
  let n = CACHE.get(`${key}n`);
  if (!n) {
    n = washed(cv, 'rgb(78,96,150)', 'multiply');
    CACHE.set(`${key}n`, n);
  }
  let w = CACHE.get(`${key}w`);
  if (!w) {
    w = washed(cv, 'rgba(255,140,80,.38)', 'source-atop');
    CACHE.set(`${key}w`, w);
  }
  return [n, w];
}

function bumpLift(tx, ty) {
  for (const b of BUMPS)
    if (b.x === tx && b.y === ty) return 5 * Math.sin((b.t / BUMP_LIFE) * Math.PI);
  return 0;
}

// Makes the pictures of the level's cells ahead of need, while the page is idle between frames
// (all of them at once would stall the level's first frame), so that scrolling seldom stops to
// paint a new cell picture. Starts over on load and when the atlas arrives.
const IDLE_SPARE_MS = 1;

function warmCell(L, tx, ty) {
  const raw = L.g[ty][tx];
  if (raw !== 'H' && (SKIP.has(raw) || raw === 'o' || raw === 'l' || raw === 'F')) return;
  const still = raw === 'H' || AS_BOX.has(raw);
  const code = still ? '?' : raw === 'M' ? 'B' : raw;
  const spins = code === '?' && !still ? BOX_VARIANTS : 1;
  for (let v = 0; v < spins; v++) picture(L, code, tx, ty, (v + 0.5) / BOX_RATE, still);
}

function warmCells(L, atlas) {
  const idle = globalThis.requestIdleCallback;
  if (!idle) return;
  let i = 0;
  const step = (deadline) => {
    if (state.L !== L || state.atlas !== atlas || state.SC !== view.SC) return;
    try {
      while (i < L.w * L.h && deadline.timeRemaining() > IDLE_SPARE_MS) {
        warmCell(L, i % L.w, Math.floor(i / L.w));
        i++;
      }
    } catch (e) {
      console.error(e);
      return;
    }
    if (i < L.w * L.h) idle(step);
  };
  idle(step);
}

// Whether every pixel of a cell picture is opaque, read once per picture. The pictures are
// drawn every frame, so they stay made for drawing; each is read through one small canvas made
// for reading back.
const OPAQUE = new WeakMap();
const probe = { cv: null };

function readCell(cv) {
  if (!probe.cv || probe.cv.width < cv.width || probe.cv.height < cv.height)
    probe.cv = makeCanvas(cv.width, cv.height, { readBack: true });
  const g = probe.cv.getContext('2d');
  g.clearRect(0, 0, cv.width, cv.height);
  g.drawImage(cv, 0, 0);
  return g.getImageData(0, 0, cv.width, cv.height).data;
}

function opaquePicture(cv) {
  let all = OPAQUE.get(cv);
  if (all === undefined) {
    const d = readCell(cv);
    all = true;
    for (let i = 3; i < d.length && all; i += 4) all = d[i] === 255;
    OPAQUE.set(cv, all);
  }
  return all;
}

// The picture a cell is drawn with when it is a plain still square (no coin, snack, turn box,
// hidden box or bump), else null.
function plainPicture(L, raw, tx, ty, clock) {
  if (SKIP.has(raw) || raw === 'o' || raw === 'l' || raw === 'F') return null;
  if (BUMPS.length && bumpLift(tx, ty) !== 0) return null;
  const still = AS_BOX.has(raw);
  const code = still ? '?' : raw === 'M' ? 'B' : raw;
  return picture(L, code, tx, ty, clock, still).cv;
}

/**
 * The world y from which the rows in view down to the view's bottom are covered edge to edge by
 * opaque cell pictures (Infinity when the lowest row in view is not): nothing drawn there before
 * the tiles can be seen. Only while the pictures of this level and scale are in use.
 */
export function coveredFrom(L, eye, vw, vh, clock) {
  if (state.L !== L || state.SC !== view.SC || state.atlas !== atlasReady()) return Infinity;
  const c0 = Math.max(0, Math.floor(eye.x / TS));
  const c1 = Math.min(L.w - 1, Math.floor((eye.x + vw) / TS));
  const r0 = Math.max(0, Math.floor(eye.y / TS));
  const r1 = Math.min(L.h - 1, Math.floor((eye.y + vh) / TS));
  if ((r1 + 1) * TS < eye.y + vh || eye.x < 0 || (c1 + 1) * TS < eye.x + vw) return Infinity;
  let top = Infinity;
  for (let ty = r1; ty >= r0; ty--) {
    const row = L.g[ty];
    for (let tx = c0; tx <= c1; tx++) {
      const cv = plainPicture(L, row[tx], tx, ty, clock);
      if (!cv || !opaquePicture(cv)) return top;
    }
    top = ty * TS;
  }
  return top;
}

/** The tiles in view, in world space (the caller has translated by the rounded camera). */
export function drawTiles(c, L, eye, vw, vh, clock) {
  const atlas = atlasReady();
  if (state.L !== L || state.SC !== view.SC || state.atlas !== atlas) {
    CACHE.clear();
    state.L = L;
    state.SC = view.SC;
    state.atlas = atlas;
    warmCells(L, atlas);
  }
  const SC = view.SC;
  const c0 = Math.max(0, Math.floor(eye.x / TS));
  const c1 = Math.min(L.w - 1, Math.floor((eye.x + vw) / TS));
  const r0 = Math.max(0, Math.floor(eye.y / TS));
  const r1 = Math.min(L.h - 1, Math.floor((eye.y + vh) / TS));
  const skyWorld = L.theme === 'fort' && !L.room;
  const sky = skyWorld ? skyNow(L) : null;
  const na = sky ? sky.na : 0;
  const warm = sky ? sky.warm : 0;
  const magnet = abilityInEffect(world.P?.ch, who.family) === 'magnet';
  for (let ty = r0; ty <= r1; ty++) {
    const row = L.g[ty];
    for (let tx = c0; tx <= c1; tx++) {
      let code = row[tx];
      if (code === 'H' && magnet) {
        c.globalAlpha = 0.25 + 0.15 * Math.sin(5 * clock);
        c.drawImage(picture(L, '?', tx, ty, clock, true).cv, tx * TS, ty * TS, TS, TS);
        c.globalAlpha = 1;
        continue;
      }
      if (SKIP.has(code)) continue;
      const lift = BUMPS.length ? Math.round(bumpLift(tx, ty) * SC) / SC : 0;
      const x = tx * TS;
      const y = ty * TS - lift;
      if (code === 'o') drawGelt(c, x, y, clock);
      else if (code === 'l') drawSnack(c, L, x, y, clock);
      else if (code === 'F') drawTurnBox(c, x, y, clock);
      else {
        const still = AS_BOX.has(code);
        if (still) code = '?';
        else if (code === 'M') code = 'B';
        const { cv, key } = picture(L, code, tx, ty, clock, still);
        c.drawImage(cv, x, y, TS, TS);
        if ((na > 0.01 || warm > 0.01) && NIGHT_CODES.has(code)) {
          const [n, w] = nightCopies(L, key, cv);
          if (warm > 0.01) {
            c.globalAlpha = warm;
            c.drawImage(w, x, y, TS, TS);
          }
          if (na > 0.01) {
            c.globalAlpha = na;
            c.drawImage(n, x, y, TS, TS);
          }
          c.globalAlpha = 1;
        }
        if (code === '^' && skyWorld && stormFlash(clock, tx)) stormGlow(c, x, y);
      }
    }
  }
}

function stormGlow(c, x, y) {
  const g = c.createRadialGradient(x + 8, y + 9, 0, x + 8, y + 9, 14);
  g.addColorStop(0, 'rgba(255,250,210,.75)');
  g.addColorStop(1, 'rgba(255,250,210,0)');
  c.fillStyle = g;
  c.fillRect(x - 6, y - 5, 28, 28);
}
