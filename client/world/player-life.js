// Being hurt and the free shield, the mother's catch over a pit, dying, and what follows a
// death: the next try, the game over, or the Family Play hand-over.
import { getAudio } from '../shell/globals.js';
import { SCENES, go } from '../shell/scenes.js';
import { TS } from '../shell/screen.js';
import { game, world, who } from './state.js';
import { standable } from './grid.js';
import { sparkle } from './effects.js';
import { pipeBusy } from './pipes.js';
import { loadLevel } from './loader.js';
import { FORM, GROW_FREEZE, setForm } from './player.js';
import { familyOut, storeLives } from './player-save.js';

export const HURT_INV = 2;
export const CATCH_INV = 2;
export const DEATH = { hop: -330, still: 0.5, gravity: 900, over: 3 };
export const NEW_RUN_LIVES = 5;
// Tried in order: a little behind the last safe spot, further back, on it, further still.
const CATCH_BACK = [14, 28, 0, 44];
const CATCH_BANNER = { yi: 'מאמי האט דיך געכאפט!', en: 'Mommy caught you!' };

/** A hit: the shield goes first, then a form, and a small player dies. */
export function hurt() {
  const P = world.P;
  if (P.inv > 0 || P.star > 0 || P.mega > 0 || P.dead || P.flag || pipeBusy()) return;
  const audio = getAudio();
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
  if (game.caught || P.dead || P.flag || pipeBusy() || P.safeX === null) return false;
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
}

/** The dead player's step: a moment still, then the fall off the screen, then what follows. */
export function deadStep(P, dt) {
  const before = P.dead;
  P.dead += dt;
  if (P.dead > DEATH.still) {
    P.vy += DEATH.gravity * dt;
    P.y += P.vy * dt;
  }
  if (before < DEATH.over && P.dead >= DEATH.over) afterDeath();
}

// Until the menus' scenes exist, the level starts again straight away.
function restart(fromCheck) {
  loadLevel(game.level, fromCheck);
}

/** Three seconds after a death: the Family Play hand-over, or a life less in Single Player. */
export function afterDeath() {
  if (who.family) {
    if (familyOut()) return;
    game.lives = 1;
    return restart(true);
  }
  game.lives -= 1;
  if (game.lives <= 0) {
    storeLives(NEW_RUN_LIVES);
    if (SCENES.gameover) return go('gameover');
    game.lives = NEW_RUN_LIVES;
    game.check = null;
    return restart(false);
  }
  storeLives(game.lives);
  if (SCENES.intro) return go('intro', { level: game.level, fromCheck: true });
  return restart(true);
}
