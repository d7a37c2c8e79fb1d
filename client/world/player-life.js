// Being hurt and the free shield, the mother's catch over a pit, and dying.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { game, world } from './state.js';
import { standable } from './grid.js';
import { sparkle } from './effects.js';
import { anyBusy } from './features.js';
import { emit } from './events.js';
import { FORM, GROW_FREEZE, setForm } from './player.js';

export const HURT_INV = 2;
export const CATCH_INV = 2;
export const DEATH = { hop: -330, still: 0.5, gravity: 900, over: 3 };
// Tried in order: a little behind the last safe spot, further back, on it, further still.
const CATCH_BACK = [14, 28, 0, 44];
const CATCH_BANNER = { yi: 'מאמי האט דיך געכאפט!', en: 'Mommy caught you!' };

/** A hit: the shield goes first, then a form, and a small player dies. */
export function hurt() {
  const P = world.P;
  if (P.inv > 0 || P.star > 0 || P.mega > 0 || P.dead || P.flag || anyBusy()) return;
  const audio = getAudio();
  emit('hurt');
  if (P.guard) {
    P.guard = false;
    P.inv = HURT_INV;
    audio.sfx('shrink');
    sparkle(P.x + P.w / 2, P.y + P.h / 2, 10);
    return;
  }
  if (P.form === FORM.small) {
    die(false);
    return;
  }
  game.frozen = GROW_FREEZE;
  P.grow = -GROW_FREEZE;
  setForm(P.form === FORM.flame ? FORM.big : FORM.small);
  P.inv = HURT_INV;
  audio.sfx('shrink');
}

/** Once per level, a pit fall puts the player back on ground behind the last safe spot.
 * Returns whether it caught. */
export function mommyCatch() {
  const P = world.P;
  if (game.caught || P.dead || P.flag || anyBusy() || P.safeX === null) return false;
  const row = Math.floor((P.safeY + P.h + 1) / TS);
  for (const back of CATCH_BACK) {
    const x = P.safeX - back * P.safeDir;
    if (!standable(Math.floor((x + 1) / TS), row)) continue;
    if (!standable(Math.floor((x + P.w - 1) / TS), row)) continue;
    game.caught = true;
    Object.assign(P, { x, y: P.safeY, vx: 0, vy: 0, pound: 0, poundT: 0, poundHop: false });
    Object.assign(P, { spin: false, twirls: 0, twirlT: 0, wallSide: 0, inv: CATCH_INV });
    sparkle(P.x + P.w / 2, P.y + P.h / 2, 14);
    getAudio().sfx('oneup');
    game.banner = { ...CATCH_BANNER, t: 0 };
    return true;
  }
  return false;
}

/** The player dies (a pit fall and a hit end alike). Only once. */
export function die() {
  const P = world.P;
  if (P.dead) return;
  if (P.mega > 0) {
    const cx = P.x + P.w / 2;
    P.mega = 0;
    setForm(P.form);
    P.x = cx - P.w / 2;
  }
  P.dead = 1e-6;
  P.vy = DEATH.hop;
  P.vx = 0;
  const audio = getAudio();
  audio.stopMusic();
  audio.sfx('die');
  game.carryForm = 0;
  emit('died');
}

/** The dead player's step: a moment still, then the fall off the screen, then what follows. */
export function deadStep(P, dt) {
  const before = P.dead;
  P.dead += dt;
  if (P.dead > DEATH.still) {
    P.vy += DEATH.gravity * dt;
    P.y += P.vy * dt;
  }
  // What follows (the next try, the game over, the Family Play hand-over) is the shell's.
  if (before < DEATH.over && P.dead >= DEATH.over) emit('deathEnded');
}
