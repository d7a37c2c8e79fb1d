// Button records from a sequence of held sets: what the player's step reads when the game is
// stepped by hand (tests, the stepping hook), with pressed and released taken from the change
// since the previous step exactly as the input layer takes them.
import { BTNS } from '../input/buttons.js';

/** A stepper: each call with the buttons held now returns { held, pressed, released }. */
export function makeKeys() {
  let prev = {};
  return (heldNow) => {
    const held = {};
    const pressed = {};
    const released = {};
    for (const b of BTNS) {
      held[b] = !!heldNow[b];
      pressed[b] = held[b] && !prev[b];
      released[b] = !held[b] && !!prev[b];
    }
    prev = held;
    return { held, pressed, released };
  };
}
