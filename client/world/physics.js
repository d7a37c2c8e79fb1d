// Sweep-and-snap movement against the tile grid, used by every body (player, enemies, items,
// fireballs, the boss). Only the leading column or row is tested: every body moves less than half
// a tile per step.
import { TS } from '../shell/screen.js';
import { SOLID } from './tiles.js';
import { world } from './state.js';
import { tile, solid, standable } from './grid.js';

// How far a rising player's head may overlap a block's corner and still slide past it.
const CORNER_SLIDE = 5;
// How far below a one-way platform's top the feet may have been and still land on it.
const ONE_WAY_SLACK = 0.5;

export function moveX(e, dx) {
  const lw = world.LV.w * TS;
  e.x += dx;
  e.hitWall = 0;
  if (e.x < 0) {
    e.x = 0;
    e.hitWall = -1;
  }
  if (e.x + e.w > lw) {
    e.x = lw - e.w;
    e.hitWall = 1;
  }
  if (dx === 0) return;
  const r0 = Math.floor(e.y / TS);
  const r1 = Math.floor((e.y + e.h - 0.01) / TS);
  const c = dx > 0 ? Math.floor((e.x + e.w - 0.01) / TS) : Math.floor(e.x / TS);
  for (let r = r0; r <= r1; r++) {
    if (!solid(c, r)) continue;
    e.x = dx > 0 ? c * TS - e.w : (c + 1) * TS;
    e.hitWall = dx > 0 ? 1 : -1;
    e.wallTile = { x: c, y: r };
    return;
  }
}

export function moveY(e, dy) {
  const oldBottom = e.y + e.h;
  const oldTop = e.y;
  e.y += dy;
  e.onGround = false;
  e.hitHead = null;
  if (dy === 0) return;
  const c0 = Math.floor(e.x / TS);
  const c1 = Math.floor((e.x + e.w - 0.01) / TS);
  if (dy > 0) {
    const row = Math.floor((e.y + e.h - 0.01) / TS);
    const fromAbove = oldBottom <= row * TS + ONE_WAY_SLACK;
    const xs = [];
    for (let c = c0; c <= c1; c++) {
      const t = tile(c, row);
      if (SOLID.has(t) || (t === '=' && fromAbove)) xs.push(c);
    }
    if (!xs.length || (e.onLandTiles && e.onLandTiles(row, xs))) return;
    e.y = row * TS - e.h;
    e.vy = 0;
    e.onGround = true;
    return;
  }
  const row = Math.floor(e.y / TS);
  const isPlayer = e === world.P;
  const fromBelow = oldTop >= (row + 1) * TS - ONE_WAY_SLACK;
  const xs = [];
  for (let c = c0; c <= c1; c++) {
    const t = tile(c, row);
    if (SOLID.has(t) || (isPlayer && t === 'H' && fromBelow)) xs.push(c);
  }
  if (!xs.length) return;
  if (isPlayer && xs.length === 1 && cornerSlide(e, xs[0], row, c0, c1)) return;
  e.y = (row + 1) * TS;
  e.vy = 0;
  e.hitHead = { row, xs };
}

// A head that clips a block's corner by a few pixels slides past it instead of bumping.
function cornerSlide(e, c, row, c0, c1) {
  const open = (x) => !solid(x, row) && tile(x, row) !== 'H';
  const overL = e.x + e.w - c * TS;
  const overR = (c + 1) * TS - e.x;
  if (c === c1 && overL <= CORNER_SLIDE && open(c - 1)) {
    e.x -= overL;
    return true;
  }
  if (c === c0 && overR <= CORNER_SLIDE && open(c + 1)) {
    e.x += overR;
    return true;
  }
  return false;
}

/** Whether there is ground just past the body's leading foot. */
export function groundAhead(e, dir) {
  const c = Math.floor((dir > 0 ? e.x + e.w + 1 : e.x - 1) / TS);
  return standable(c, Math.floor((e.y + e.h + 2) / TS));
}

/** Strict rectangle overlap: touching edges do not overlap. */
export function overlap(a, b) {
  return a.x < b.x + b.w && a.x + a.w > b.x && a.y < b.y + b.h && a.y + a.h > b.y;
}
