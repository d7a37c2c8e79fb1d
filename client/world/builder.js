// The level builder: a 14-row grid plus the box items, entities, signs and pipes placed on it.
// Levels and secret rooms are both written as chains of these calls. Every write goes through
// set(), so nothing can ever land outside the grid.
import { ROWS, GROUND_ROW, cellKey } from './tiles.js';

const OPS = {
  set(x, y, c) {
    if (Number.isInteger(x) && Number.isInteger(y) && x >= 0 && x < this.w && y >= 0 && y < ROWS)
      this.rows[y][x] = c;
    return this;
  },
  g(x0, x1, top = GROUND_ROW) {
    return this.fill(x0, top, x1, ROWS - 1, '#');
  },
  r(x, y, s) {
    [...s].forEach((c, i) => c !== ' ' && this.set(x + i, y, c));
    return this;
  },
  fill(x0, y0, x1, y1, c) {
    for (let y = y0; y <= y1; y++) for (let x = x0; x <= x1; x++) this.set(x, y, c);
    return this;
  },
  q(x, y, item, c) {
    this.items[cellKey(x, y)] = item;
    if (c !== undefined) this.set(x, y, c);
    return this;
  },
  col(x, top, bottom = 11, wd = 2) {
    return this.fill(x, top, x + wd - 1, bottom, 'C');
  },
  e(type, x, y = GROUND_ROW, opts = {}) {
    this.ents.push({ type, x, y, ...opts });
    return this;
  },
  coins(x, y, n) {
    return this.fill(x, y, x + n - 1, y, 'o');
  },
  stairs(x, n, dir = 1, base = 11, c = 'S') {
    for (let i = 0; i < n; i++) {
      const tall = dir > 0 ? i + 1 : n - i;
      this.fill(x + i, base - tall + 1, x + i, base, c);
    }
    return this;
  },
  sign(x, y, yi, en) {
    this.signs.push({ x, y, yi, en });
    return this;
  },
  // The depth is measured in the left column at the moment of the call: over a pit the pipe
  // runs to the bottom row, on ground or stone it stops just above it.
  pipe(x, top, opts = {}) {
    const w = opts.mini ? 1 : 2;
    let bottom = top;
    while (bottom + 1 < ROWS && !'#S'.includes(this.cell(x, bottom + 1))) bottom++;
    this.fill(x, top, x + w - 1, bottom, 'P');
    this.pipes.push({ x, y: top, w, h: bottom - top + 1, dir: 'up', ...opts });
    return this;
  },
  // A sideways pipe lying on the ground, mouth to the left, with its upright riser behind it.
  side(x, y, len, opts = {}) {
    const rx = x + len;
    let bottom = y + 1;
    while (bottom + 1 < ROWS && this.cell(rx, bottom + 1) !== '#') bottom++;
    this.fill(x, y, rx - 1, y + 1, 'P');
    this.fill(rx, y - 1, rx + 1, bottom, 'P');
    const riser = { x: rx, y: y - 1, h: bottom - y + 2 };
    this.pipes.push({ x, y, w: len, h: 2, dir: 'left', riser, ...opts });
    return this;
  },
  // A low wall with a one-tile tunnel under it that only the MINI form fits through.
  gap(x0, x1, row, coins) {
    this.fill(x0, row - 2, x1, row - 1, 'S');
    return this.fill(x0, row, x1, row, coins ? 'o' : '.');
  },
  /** The code at a cell inside the grid (undefined outside). */
  cell(x, y) {
    return this.rows[y]?.[x];
  },
};

/** A fresh, empty builder record: w columns, 14 rows of air, in the given theme. */
export function makeBuilder(w, theme) {
  const b = Object.create(OPS);
  return Object.assign(b, {
    w,
    h: ROWS,
    theme,
    rows: Array.from({ length: ROWS }, () => new Array(w).fill('.')),
    items: {},
    ents: [],
    signs: [],
    pipes: [],
  });
}
