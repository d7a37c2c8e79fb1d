// Family Play: everyone in a fixed order with one life each, no abilities, no game over. The
// game of one family lives in save.fam beside the Single Player progress, so either mode can be
// left and taken up again.
import { CHARS } from '../shell/characters.js';
import { go } from '../shell/scenes.js';
import { FAM_ORDER, famCoin, famIdOf, famOn, save, syncWho, writeSave } from './save.js';
import { game, world } from '../world/state.js';
import { bigLvlDone } from './bigcoins.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { startFinale } from '../shell/finale-link.js';

export { FAM_ORDER, famCoin, famOn };
export const FAM_N = FAM_ORDER.length;

/** The roster index of the player on turn `turn`; 0 for an id not in the roster. */
export function famIdx(turn) {
  const id = famIdOf(turn);
  const i = CHARS.findIndex((c) => c.id === id);
  return i < 0 ? 0 : i;
}

/** The round of a turn, from 1. */
export function famRound(turn) {
  return Math.floor((turn | 0) / FAM_N) + 1;
}

/** A game exists that is not finished and has gone past its very start. */
export function famCanContinue() {
  const f = save.fam;
  return !!f && !f.done && ((f.level | 0) > 0 || (f.turn | 0) > 0);
}

/** Starts (fresh) or continues Family Play, then shows the first player's card. */
export function famBegin(fresh) {
  if (!famOn()) save.single = save.char;
  if (fresh || !save.fam) save.fam = { turn: 0, level: 0, coins: {}, big: {}, score: 0, sc: {} };
  const f = save.fam;
  f.on = true;
  f.done = false;
  save.char = famIdx(f.turn);
  writeSave();
  syncWho();
  Object.assign(game, { started: true, lives: 1, score: f.score || 0, gelt: 0 });
  Object.assign(game, { carryForm: 0, check: null });
  go('famnext', { level: f.level | 0, first: true });
}

/** Back to Single Player, keeping the family's game for later. */
export function famLeave() {
  if (save.fam) save.fam.on = false;
  if (save.single !== undefined) save.char = save.single;
  game.started = false;
  writeSave();
  syncWho();
}

/**
 * The player on turn lost the one life: the next one takes over at the same level, from the
 * last checkpoint reached. Returns true (it always takes over while Family Play is on).
 */
export function famOut() {
  if (!famOn()) return false;
  const f = save.fam;
  const out = famIdOf(f.turn);
  f.turn = (f.turn | 0) + 1;
  f.level = game.level;
  save.char = famIdx(f.turn);
  f.score = game.score;
  writeSave();
  syncWho();
  game.lives = 1;
  go('famnext', { level: game.level, out });
  return true;
}

/** A family member finished level `i`: again while a big coin hides, else on (or the end). */
export function famFinish(i = game.level) {
  const f = save.fam;
  game.carryForm = world.P ? world.P.form : 0;
  game.check = null;
  f.score = game.score;
  if (!bigLvlDone(i)) {
    f.level = i;
    writeSave();
    go('intro', { level: i, bigNeed: true });
  } else if (i >= LEVEL_INFO.length - 1) {
    f.done = true;
    writeSave();
    startFinale();
  } else {
    f.level = i + 1;
    writeSave();
    go('intro', { level: i + 1 });
  }
}

/** The pause menu's way out: the title, with the game kept on for the mode menu. */
export function famPauseToTitle() {
  if (save.fam) save.fam.score = game.score;
  writeSave();
  go('title');
}

/** Leaving the totals ends the game: its coins are kept as the last game's. */
export function famEndTotals() {
  const f = save.fam;
  if (f) {
    f.on = false;
    f.last = f.coins || {};
  }
  if (save.single !== undefined) save.char = save.single;
  game.started = false;
  writeSave();
  syncWho();
  go('title');
}
