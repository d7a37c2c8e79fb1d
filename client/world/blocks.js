// Boxes, bricks, coins and items. Not written yet: this slot does nothing.

/** Slot: on load, the coins already taken in this save are removed and their boxes used. */
export function applyTakenCoins() {}
