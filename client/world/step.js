// One fixed step of the running level. Busy sequences (the level-clear count, the boss outro, a
// transformation freeze, a pipe trip, the street features, a room's film or fish show) each hold
// the step while they run; otherwise the full step moves everything, then the timer runs.
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { game, ENTS, world } from './state.js';
import { playerUpdate } from './player-step.js';
import { die } from './player-life.js';
import { updateEntity } from './entities.js';
import { stepEffects, sweep } from './effects.js';
import { updateCamera } from './camera.js';
import { pipeBusy, pipeStep } from './pipes.js';
import * as street from './street.js';
import { outroStep, lavaStep } from './boss.js';
import { tallyStep } from './flag.js';
import * as rooms from './roomlink.js';

const BANNER_LIFE = 3;
export const TIME_UNIT = 0.4;
const TIME_WARN = 100;
const BOSS_KEY = '1-5';
const PLAYGROUND_FADE = 0.8;

const NO_BUTTONS = {};
/** An input record with nothing held or pressed (tests and the frozen pause preview). */
export const IDLE = { held: NO_BUTTONS, pressed: NO_BUTTONS, released: NO_BUTTONS };

const toward0 = (v, d) => (v > 0 ? Math.max(0, v - d) : Math.min(0, v + d));

export function levelStep(dt, input = IDLE) {
  const L = world.LV;
  const P = world.P;
  shell.tNow += dt;
  if (game.state === 'tally') {
    tallyStep(dt, input);
    stepEffects(dt);
    for (const e of ENTS) if (e.kind === 'lift') updateEntity(e, dt);
    return;
  }
  if (game.yh) {
    outroStep(dt, input);
    stepEffects(dt);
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
  if (busyStep(dt, input, L)) return;
  fullStep(dt, input, L);
  stepTimer(dt);
  if ((input.pressed.start || input.pressed.select) && !P.dead && !P.flag) openPause();
}

// The sequences that, while busy, run instead of the full step. Returns true when one ran.
function busyStep(dt, input, L) {
  if (pipeBusy()) {
    pipeStep(dt, input);
    stepEffects(dt);
    updateCamera(dt);
  } else if (game.flip) {
    street.flipStep(dt, input);
    stepEffects(dt);
  } else if (game.door) {
    street.doorStep(dt, input);
    stepEffects(dt);
    updateCamera(dt);
  } else if (!L.room && street.skyBusy()) {
    street.skyStep(dt, input);
    stepEffects(dt);
  } else if (street.ladderBusy()) {
    street.ladderStep(dt, input);
    stepEffects(dt);
  } else if (street.droneCarries()) {
    street.droneStep(dt, input);
    stepEffects(dt);
  } else if (L.room && rooms.filmRunning()) {
    rooms.filmStep(dt, input);
  } else if (L.room && rooms.fishShow()) {
    rooms.fishStep(dt, input);
    stepEffects(dt);
    if (input.pressed.start || input.pressed.select) openPause();
  } else return false;
  return true;
}

function fullStep(dt, input, L) {
  world.signNear = null;
  playerUpdate(dt, input);
  if (L.room === 'yeshiva359') street.doorCheck(dt, input);
  if (!L.room) {
    if (game.sky) street.skyCheck(dt, input);
    else if (game.ladder) street.ladderCheck(dt, input);
    else street.hideClimb();
  }
  if (L.room) rooms.bigCoinStep(dt, input);
  if (!L.room && L.key === BOSS_KEY) lavaStep(dt);
  rooms.roomScenesStep(dt, input);
  if (L.room !== 'swings') {
    const audio = getAudio();
    if (audio.track === 'playground') audio.stopTrack(PLAYGROUND_FADE);
  }
  // By index: an entity appended during the loop is updated in this same step.
  for (let i = 0; i < ENTS.length; i++) updateEntity(ENTS[i], dt);
  if (L.replay) for (const e of ENTS) if (e.kind === 'item') e.active = false;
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
