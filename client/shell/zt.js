// The integration object: direct calls into the running game from outside (tests, the console).
// Modules extend it with Object.assign or getters; the game script publishes it as window.ZT
// last. Nothing inside the game reads it.
import { SCENES, go, shell } from './scenes.js';

export const ZT = {
  go,
  SCENES,
  get scene() {
    return shell.scene;
  },
};
