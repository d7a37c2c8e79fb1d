// Single Player progress: starting a run, what follows a death (the next try, the game over, the
// Family Play hand-over), a finished level and leaving through the pause menu. Each change is
// written at once.
import { charAt } from '../shell/characters.js';
import { bigLvlDone } from './bigcoins.js';
import { famFinish, famOut } from './family.js';
import { startFinale } from '../shell/finale-link.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { SCENES, go } from '../shell/scenes.js';
import { famOn, save, syncWho, writeSave } from './save.js';
import { game, world, who } from '../world/state.js';
import { on } from '../world/events.js';
import { MAX_LIVES } from '../world/score.js';
import { loadLevel } from '../world/loader.js';

export const NEW_RUN_LIVES = 5;
const LUCKY_LIVES = 2;
const LEVEL_COUNT = 5;

/** On entering the map with no run under way: lives, score and form from the save. */
export function newRun() {
  if (game.started) return false;
  syncWho();
  const lucky = !famOn() && charAt(save.char).ab === 'lucky';
  game.started = true;
  game.lives = Math.min(MAX_LIVES, (save.lives || NEW_RUN_LIVES) + (lucky ? LUCKY_LIVES : 0));
  game.score = save.score || 0;
  game.gelt = 0;
  game.carryForm = save.form || 0;
  return true;
}

/** The lives to keep after a lost life (5 again once the run is over). */
export function storeLives(n) {
  save.lives = n;
  writeSave();
}

/** The game over ends the run: the next one starts from nothing but the lives. */
export function endRun() {
  game.started = false;
  save.score = 0;
  save.form = 0;
  writeSave();
}

/** The pause menu's way to the map: the form stays for the next level, the lives are kept. */
export function pauseToMap() {
  game.carryForm = world.P ? world.P.form : game.carryForm;
  storeLives(game.lives);
}

/** Level i is finished (the flag pole's count is over): counted, saved, and on to what follows. */
export function finishLevel(i = game.level) {
  if (famOn()) return famFinish(i);
  const form = world.P ? world.P.form : 0;
  save.done[i] = true;
  if (bigLvlDone(i)) save.unlocked = Math.max(save.unlocked || 1, Math.min(LEVEL_COUNT, i + 2));
  save.best[i] = Math.max(save.best[i] || 0, game.score);
  save.lives = game.lives;
  save.score = game.score;
  save.form = form;
  game.carryForm = form;
  game.check = null;
  writeSave();
  if (i >= LEVEL_INFO.length - 1) return startFinale();
  return go('map', { cleared: i });
}

// Until the menus' scenes exist, the level starts again straight away.
function restart(fromCheck) {
  loadLevel(game.level, fromCheck);
}

/** Three seconds after a death: the Family Play hand-over, or a life less in Single Player. */
export function afterDeath() {
  if (who.family) {
    if (famOut()) return;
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

on('deathEnded', afterDeath);
on('levelCleared', (level) => finishLevel(level));
