// Tile queries on the running level. Reads outside the grid never fail: above and below it is
// open air (sky, bottomless pits), beside it solid wall.
import { SOLID } from './tiles.js';
import { world } from './state.js';

export function tile(x, y) {
  const L = world.LV;
  if (!L || y < 0 || y >= L.h) return '.';
  if (x < 0 || x >= L.w) return 'S';
  return L.g[y][x];
}

export function setTile(x, y, c) {
  const L = world.LV;
  if (L && x >= 0 && x < L.w && y >= 0 && y < L.h) L.g[y][x] = c;
}

export function solid(x, y) {
  return SOLID.has(tile(x, y));
}

/** Solid, or a one-way platform: what counts as ground for ground searches. */
export function standable(x, y) {
  return solid(x, y) || tile(x, y) === '=';
}

/** A level's fixed id (art, big coins, taken coins): its key, or its name when it has none. */
export function lvKey(L) {
  return L.key ?? L.name;
}
