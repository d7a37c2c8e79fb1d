// What a death writes into the save data. The save data is not written yet: these slots keep
// the run going in memory, and the save module fills them in.

/** Slot: Single Player lives to store after a lost life (5 again after a game over). */
export function storeLives() {}

/**
 * Slot: the Family Play hand-over after a lost life: the player who is out is remembered, the
 * turn passes to the next family member, the score is written to the Family Play save and the
 * next player's card opens for the same level. Returns true when it took over; until the save
 * module exists it does not, and the level restarts from the checkpoint with one life.
 */
export function familyOut() {
  return false;
}
