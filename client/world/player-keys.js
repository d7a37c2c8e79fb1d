// Stepping the level by hand: button records from a sequence of held sets, with pressed and
// released taken from the change since the previous step exactly as the input layer takes them.
// Tests use it in node; in the page the hook below holds the frame loop's real-time stepping so
// an outside driver (the e2e tests, the console) can step a chosen number of times between key
// events, and the same inputs give the same result in node and in the browser, step for step.
import { BTNS } from '../input/buttons.js';
import { getInput } from '../shell/globals.js';
import { shell } from '../shell/scenes.js';
import { seeded } from '../shell/sky.js';
import { seams } from './state.js';
import { levelStep } from './step.js';

const STEP = 1 / 60;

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

/** While `on`, the level scene does not step in real time; `keys` makes the records. */
export const manual = { on: false, keys: null };

/** Holds (or releases) the real-time stepping; a seed makes the simulation's random repeatable. */
export function holdSteps(on, seed) {
  manual.on = !!on;
  manual.keys = on ? makeKeys() : null;
  if (seed !== undefined) seams.random = seeded(seed);
}

/** n fixed steps of the level with the buttons held now (keyboard, pad, touch). */
export function stepByHand(n) {
  if (!manual.keys) manual.keys = makeKeys();
  const input = getInput();
  for (let i = 0; i < n; i++) {
    input?.poll();
    levelStep(STEP, manual.keys(input ? input.held : {}));
    shell.sceneT += STEP;
  }
}
