// One fixed step of the running level. A busy feature (the level-clear count, the boss outro,
// a pipe trip, a street sequence, a room's film or show) holds the step while it runs, in the
// registry's order; otherwise the full step moves everything, then the timer runs.
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { game, ENTS, world } from './state.js';
import { playerUpdate } from './player-step.js';
import { die } from './player-life.js';
import { updateEntity } from './entities.js';
import { stepEffects, sweep } from './effects.js';
import { updateCamera } from './camera.js';
import { EARLY, busyFeature, stepFeatures } from './features.js';
import './feature-list.js';

const BANNER_LIFE = 3;
export const TIME_UNIT = 0.4;
const TIME_WARN = 100;

const NO_BUTTONS = {};
/** An input record with nothing held or pressed (tests and the frozen pause preview). */
export const IDLE = { held: NO_BUTTONS, pressed: NO_BUTTONS, released: NO_BUTTONS };

const toward0 = (v, d) => (v > 0 ? Math.max(0, v - d) : Math.min(0, v + d));

export function levelStep(dt, input = IDLE) {
  const P = world.P;
  shell.tNow += dt;
  const early = busyFeature(-Infinity, EARLY);
  if (early) {
    early.takeover(dt, input);
    return;
  }
  if (game.banner && (game.banner.t += dt) >= BANNER_LIFE) game.banner = null;
  if (game.frozen > 0) {
    // The slack keeps a 0.6 s freeze at exactly 36 steps despite rounding.
    game.frozen = game.frozen - dt > 1e-9 ? game.frozen - dt : 0;
    P.grow = toward0(P.grow, dt);
    P.miniT = toward0(P.miniT, dt);
    P.megaGrow = toward0(P.megaGrow, dt);
    return;
  }
  P.grow = P.miniT = P.megaGrow = 0;
  const busy = busyFeature(EARLY);
  if (busy) {
    busy.takeover(dt, input);
    return;
  }
  fullStep(dt, input);
  stepTimer(dt);
  if ((input.pressed.start || input.pressed.select) && !P.dead && !P.flag) openPause();
}

function fullStep(dt, input) {
  world.signNear = null;
  playerUpdate(dt, input);
  stepFeatures(dt, input);
  // By index: an entity appended during the loop is updated in this same step.
  for (let i = 0; i < ENTS.length; i++) updateEntity(ENTS[i], dt);
  if (world.LV.replay) for (const e of ENTS) if (e.kind === 'item') e.active = false;
  sweep(ENTS, (e) => !e.active && e.kind !== 'boss');
  stepEffects(dt);
  updateCamera(dt);
}

/** The level timer: one unit every 0.4 s, a warning at 100, death at 0. Runs in rooms too. */
export function stepTimer(dt) {
  const P = world.P;
  if (P.dead || P.flag) return;
  game.timeTick += dt;
  // The small slack makes 24 steps of 1/60 s one unit despite rounding.
  while (game.timeTick >= TIME_UNIT - 1e-9) {
    game.timeTick -= TIME_UNIT;
    game.time -= 1;
    if (game.time === TIME_WARN) getAudio().sfx('pause');
    if (game.time <= 0) {
      game.time = 0;
      die(false);
      return;
    }
  }
}

function openPause() {
  // The pause scene belongs to the menus; until it is registered the level simply keeps going.
  if (SCENES.pause) go('pause');
}
