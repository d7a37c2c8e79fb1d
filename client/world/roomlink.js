// What the level step runs for the secret rooms: their scenes, the room's big coin, the film and
// the fish show that take over the step. The rooms' scenes are not written yet; these slots do
// nothing and report no running film.
import { world } from './state.js';

/** Slot: a room film that has not ended (it alone runs while it plays). */
export function filmRunning() {
  return false;
}
/** Slot: one step of the room's film. */
export function filmStep() {}

/** Whether the running room holds the fish show, which runs instead of the full step. */
export function fishShow() {
  return !!world.LV?.room && !!world.LV.def?.chomp;
}
/** Slot: one step of the fish show. */
export function fishStep() {}

/** The room's big coin: its touch test (the shell owns the big coins). */
export { bigCoinStep } from '../shell/bigroom.js';

/** Slot: the scene steps of the rooms, in their fixed order. */
export function roomScenesStep() {}
