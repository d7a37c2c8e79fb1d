// The select screen's grid: where each card stands and how the selection moves between rows.
import { SEL_ROWS } from '../shell/characters.js';

export const GRID_COLS = 13;

/** Card geometry for a screen VW x VH: spacing, card size and each row's top. */
export function gridLayout(VW, VH) {
  const sp = Math.min(58, (VW - 64) / GRID_COLS);
  const cw = sp - 3;
  const ch = Math.min(52, (VH - 92) / 2);
  return { sp, cw, ch, rowTop: (r) => 29 + r * (ch + 4) };
}

/** The left edge of card c in a row of n cards (each row centred). */
export function cardX(L, VW, c, n) {
  return VW / 2 + (c - (n - 1) / 2) * L.sp - L.cw / 2;
}

/** Row and column of a roster index on the grid (the first card when it is not there). */
export function gridSpot(index) {
  for (let r = 0; r < SEL_ROWS.length; r++) {
    const c = SEL_ROWS[r].indexOf(index);
    if (c >= 0) return { r, c };
  }
  return { r: 0, c: 0 };
}

/** The spot after a move: along the row wrapping, or to the other row at the same column
 * limited to that row's last card. */
export function gridMove(spot, dir) {
  const { r, c } = spot;
  const n = SEL_ROWS[r].length;
  if (dir === 'left') return { r, c: (c + n - 1) % n };
  if (dir === 'right') return { r, c: (c + 1) % n };
  const r2 = (r + 1) % SEL_ROWS.length;
  return { r: r2, c: Math.min(c, SEL_ROWS[r2].length - 1) };
}
