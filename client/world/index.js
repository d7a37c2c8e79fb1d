// The level scene and the world's members of the integration object.
import { SCENES } from '../shell/scenes.js';
import { getInput } from '../shell/globals.js';
import { ZT } from '../shell/zt.js';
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

Object.assign(ZT, { loadLevel, setTile, tile });
Object.defineProperties(ZT, {
  P: { get: () => world.P, enumerable: true },
  LV: { get: () => world.LV, enumerable: true },
  game: { get: () => game, enumerable: true },
  ENTS: { get: () => ENTS, enumerable: true },
  cam: { get: () => cam, enumerable: true },
});
