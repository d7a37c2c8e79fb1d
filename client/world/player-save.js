// What a death writes into the save data: the shell's save module owns both rules.

/** Single Player lives to store after a lost life (5 again after a game over). */
export { storeLives } from '../shell/progress.js';

/**
 * The Family Play hand-over after a lost life: the player who is out is remembered, the turn
 * passes to the next family member, the score is written to the Family Play save and the next
 * player's card opens for the same level. Returns true when it took over.
 */
export { famOut as familyOut } from '../shell/family.js';
