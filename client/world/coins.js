// Small coins (gelt) and snacks: paid once per save. The cells already taken are stored per level
// key, so a coin taken stays gone after a lost life, a restart or a later visit, and a box whose
// coin was taken shows used. Rooms have no key and store nothing.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { game, FX, world, who } from './state.js';
import { tile, setTile, lvKey } from './grid.js';
import { cellKey } from './tiles.js';
import { addScore } from './player-forms.js';

const COIN_SCORE = 200;
const POP = { vy: -260, life: 0.55 };
// What a stored cell becomes at load, by the code the level has there.
const TAKEN_LOOK = { o: '.', l: '.', '?': 'U', M: 'U', H: 'U' };

// Stand-in stores until the save record carries them: one per mode, in memory only.
const memory = { single: {}, family: {} };

/**
 * The taken-coin store and the coin purse. These in-memory stand-ins keep a run correct without
 * the save record; the save module points the three functions at the real store (`save.sc` in
 * Single Player, `save.fam.sc` in Family Play), its write and its gelt counts.
 */
export const coinBank = {
  /** The taken cells ("x,y" -> 1) of one level key in the current mode. */
  taken(key) {
    const mode = memory[who.family ? 'family' : 'single'];
    mode[key] ??= {};
    return mode[key];
  },
  /** Marks one cell taken and writes the save at once. */
  mark(key, x, y) {
    coinBank.taken(key)[cellKey(x, y)] = 1;
  },
  /** n gelt to this run (and, with the save record, to the saved totals). */
  pay(n) {
    game.gelt += n;
  },
};

/** Forgets the stand-in stores (tests). */
export function resetCoinMemory() {
  memory.single = {};
  memory.family = {};
}

const inLevel = () => world.LV && !world.LV.room;

/** Whether cell (tx, ty) of the running level is stored as taken. */
export function scHas(tx, ty) {
  if (!inLevel()) return false;
  return !!coinBank.taken(lvKey(world.LV))[cellKey(tx, ty)];
}

/** Stores cell (tx, ty) of the running level as taken (a room stores nothing). */
export function scMark(tx, ty) {
  if (inLevel()) coinBank.mark(lvKey(world.LV), tx, ty);
}

/** On every level load: taken coins and snacks are gone, their boxes used. */
export function scApply() {
  if (!inLevel()) return;
  for (const k of Object.keys(coinBank.taken(lvKey(world.LV)))) {
    const [x, y] = k.split(',').map(Number);
    const look = TAKEN_LOOK[tile(x, y)];
    if (look) setTile(x, y, look);
  }
}

/** A coin thrown up out of cell (x, y). */
export function coinPop(x, y) {
  const cx = x * TS + TS / 2;
  FX.push({ type: 'coinpop', x: cx, y: y * TS + TS / 2, vx: 0, vy: POP.vy, t: 0, life: POP.life });
}

/** One small coin taken at world point (x, y), from cell (tx, ty) when it came from one. A
 * silent call (rewards elsewhere) pays nothing; a replay visit of a room pays nothing. */
export function getCoin(x, y, silent, tx, ty) {
  if (world.LV?.replay || silent) return;
  if (tx !== undefined && tx !== null) {
    if (scHas(tx, ty)) return;
    scMark(tx, ty);
  }
  coinBank.pay(1);
  addScore(COIN_SCORE);
  getAudio().sfx('coin');
}
