// The level scene and the world's members of the integration object.
import { SCENES } from '../shell/scenes.js';
import { getInput } from '../shell/globals.js';
import { extendZT } from '../shell/zt.js';
import { game, cam, ENTS, world } from './state.js';
import { tile, setTile } from './grid.js';
import { loadLevel } from './loader.js';
import { levelStep, IDLE } from './step.js';
import { renderLevel } from './render.js';

SCENES.level = {
  update(dt) {
    levelStep(dt, getInput() || IDLE);
  },
  draw() {
    renderLevel();
  },
};

extendZT({
  loadLevel,
  setTile,
  tile,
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
});
