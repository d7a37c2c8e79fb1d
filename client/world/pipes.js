// Pipe travel between the level and its secret rooms.
import { game } from './state.js';

/** A pipe trip holds the level in every phase but the count-down after coming out. */
export function pipeBusy() {
  return !!game.pipe && game.pipe.phase !== 'cd';
}

/** Slot: one step of a pipe trip (going in, the room switch, coming out). Pipe travel is not
 * written yet; this does nothing. */
export function pipeStep() {}
