// Which picture a cell needs: its variant bits, how deep it sits under its own kind, which sides
// of a cloud bank face open sky. Pure functions of the grid.

export const TOP = 1;
export const LEFT = 2;
export const RIGHT = 4;
export const BOTTOM = 8;
const BOX_RATE = 6; // `?` variants per second (the shine moves)

const at = (g, x, y) => (y < 0 || y >= g.length || x < 0 || x >= g[y].length ? '.' : g[y][x]);

/** The variant of code at (x, y) in grid g (rows of codes) at the clock time. */
export function tileVariant(g, code, x, y, clock = 0) {
  if (code === '?') return Math.floor(clock * BOX_RATE) % 4;
  if (code !== '#' && code !== 'C') return 0;
  const w = g[y].length;
  const edges = code === '#';
  let v = 0;
  if (at(g, x, y - 1) !== code) v |= TOP;
  if (at(g, x - 1, y) !== code && !(edges && x === 0)) v |= LEFT;
  if (at(g, x + 1, y) !== code && !(edges && x === w - 1)) v |= RIGHT;
  return v;
}

/** How many cells of the given codes lie directly above (x, y), up to `max`. */
export function depthAbove(g, x, y, codes, max) {
  let n = 0;
  while (n < max && codes.includes(at(g, x, y - n - 1))) n++;
  return n;
}

/** The open sides of an `S` block in the sky world: neighbours that are not `S` (below: not `S`
 * or `#`). */
export function cloudOpen(g, x, y) {
  let o = 0;
  if (at(g, x, y - 1) !== 'S') o |= TOP;
  if (at(g, x - 1, y) !== 'S') o |= LEFT;
  if (at(g, x + 1, y) !== 'S') o |= RIGHT;
  const below = at(g, x, y + 1);
  if (below !== 'S' && below !== '#') o |= BOTTOM;
  return o;
}

/** Whether a storm cloud at column x is flashing at the clock time. */
export function stormFlash(clock, x) {
  return (((0.9 * clock + 0.618 * x) % 1) + 1) % 1 < 0.07;
}

/** The cache key of a tile picture: code, variant, depth, open sides, atlas and span position. */
export function tileKey(code, v, depth, open, atlas, tx, ty) {
  return atlas
    ? `${code}${v}.${depth}.${open}.${tx & 7}.${ty & 7}`
    : `${code}${v}.${depth}.${open}`;
}
