// Street features that open the places: the turning street and the door of building 359, the
// ladder of building 337, the cloud ladder and the plane, the drone over the family house.
// Each busy sequence holds the level step while it runs. The features are not written yet: the
// steps and checks below are slots that do nothing, and no feature record is ever created, so
// none of the sequences starts.
import { game } from './state.js';

/** The cloud ladder holds the level in every phase but `ready`. */
export function skyBusy() {
  return !!game.sky && game.sky.phase !== 'ready';
}

/** The ladder of building 337 holds the level in every phase but `ready`. */
export function ladderBusy() {
  return !!game.ladder && game.ladder.phase !== 'ready';
}

/** Whether the drone is carrying the player (its record exists only while it flies). */
export function droneCarries() {
  return !!game.drone;
}

/** Slot: the turning street's step. */
export function flipStep() {}
/** Slot: the door of building 359. */
export function doorStep() {}
/** Slot: the cloud ladder's climb. */
export function skyStep() {}
/** Slot: the ladder of building 337. */
export function ladderStep() {}
/** Slot: the drone's flight. */
export function droneStep() {}
/** Slot: in the room yeshiva359, whether the player stands at the door. */
export function doorCheck() {}
/** Slot: near the cloud ladder, the climb button. */
export function skyCheck() {}
/** Slot: near the ladder of building 337, the climb button. */
export function ladderCheck() {}
/** Slot: hides the on-screen climb button. */
export function hideClimb() {}
/** Slot: on every load, the jet sound and the drone hum stop and the door and climb buttons
 * are hidden. */
export function streetReset() {}
/** Slot: the turn-around box `F` hit from below. */
export function flipBox() {}
/** Slot: the ladder box `L` hit from below. */
export function ladderBox() {}
/** Slot: the cloud-ladder box `Q` hit from below. */
export function cloudBox() {}
/** Slot: the drone box `D` hit from below. */
export function zaltovBox() {}
