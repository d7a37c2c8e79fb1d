// The level scene and the world's members of the integration object.
import { SCENES } from '../shell/scenes.js';
import { getInput } from '../shell/globals.js';
import { extendZT } from '../shell/zt.js';
import { game, cam, ENTS, world } from './state.js';
import { tile, setTile } from './grid.js';
import { loadLevel } from './loader.js';
import { levelStep, IDLE } from './step.js';
import { renderLevel } from './render.js';
import { setForm } from './player.js';
import { powerUp } from './player-forms.js';
import { manual, holdSteps, stepByHand } from './player-keys.js';
import { yhOutro } from './boss-outro.js';
import { travel } from './pipes.js';

SCENES.level = {
  update(dt) {
    if (!manual.on) levelStep(dt, getInput() || IDLE);
  },
  draw() {
    renderLevel();
  },
};

extendZT({
  loadLevel,
  setTile,
  tile,
  setForm,
  // An item applied at the player's position.
  powerUp: (item) => powerUp(item, null),
  // Stepping by hand (tests): hold(true, seed), then step(n) between key events.
  hold: holdSteps,
  step: stepByHand,
  get P() {
    return world.P;
  },
  get LV() {
    return world.LV;
  },
  get game() {
    return game;
  },
  get ENTS() {
    return ENTS;
  },
  get cam() {
    return cam;
  },
  // Pipe travel: the trip, the stash, the rooms visited, the lock.
  get travel() {
    return travel;
  },
  // The boss outro's record while it runs.
  get yh() {
    return yhOutro.run;
  },
});
