// The integration object: direct calls into the running game from outside (tests, the console).
// Modules extend it with extendZT (which keeps getters live); the game script publishes it as
// window.ZT last. Nothing inside the game reads it.
import { SCENES, go, shell } from './scenes.js';

export const ZT = {
  go,
  SCENES,
  get scene() {
    return shell.scene;
  },
};

/** Adds members to ZT, getters included (Object.assign would freeze a getter's value). */
export function extendZT(members) {
  Object.defineProperties(ZT, Object.getOwnPropertyDescriptors(members));
  return ZT;
}
