// Boxes, bricks, coins and items. Not written yet: this slot does nothing.

/** Slot: on load, the coins already taken in this save are removed and their boxes used. */
export function applyTakenCoins() {}

/** Slot: a cell knocked from below (bump, defeats what stands on it, throws items up). */
export function bumpTile() {}
/** Slot: a brick broken (by a big player's head, a pound, a shield). */
export function breakBrick() {}
/** Slot: a `?`, `H` or `M` struck (from below by a head, from above by a pound). */
export function hitBlock() {}
/** Slot: one small coin taken at world point (x, y), from cell (tx, ty) if any. */
export function getCoin() {}
/** Slot: MEGA smashes cell (x, y); returns whether it gave way. */
export function megaSmash() {
  return false;
}
/** Slot: MEGA smashes what lies ahead of a move by (dx, dy). */
export function megaAhead() {}
/** Slot: MEGA lands heavily. */
export function megaLand() {}
