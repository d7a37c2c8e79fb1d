// Pipe travel between the level and its secret rooms.
import { game } from './state.js';

/** A pipe trip holds the level in every phase but the count-down after coming out. */
export function pipeBusy() {
  return !!game.pipe && game.pipe.phase !== 'cd';
}

/** Slot: one step of a pipe trip (going in, the room switch, coming out). Pipe travel is not
 * written yet; this does nothing. */
export function pipeStep() {}

/** Slot: in the player's step, whether the player enters a pipe (down on a pipe top, or right
 * against a sideways pipe's mouth). */
export function checkPipes() {}
