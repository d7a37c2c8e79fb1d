// The flag pole and the level-clear count. Not written yet: this slot does nothing.

/** Slot: the level-clear count while `game.state` is `tally`. */
export function tallyStep() {}

/** Slot: the player's step while on the flag pole (`P.flag` 1 to 4). */
export function flagStep() {}
