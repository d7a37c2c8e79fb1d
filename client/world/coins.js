// Small coins (gelt) and snacks: paid once per save. The cells already taken are stored per level
// key, so a coin taken stays gone after a lost life, a restart or a later visit, and a box whose
// coin was taken shows used. Rooms have no key and store nothing.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { FX, game, world, seams } from './state.js';
import { tile, setTile, lvKey } from './grid.js';
import { cellKey } from './tiles.js';
import { addScore } from './score.js';
import { emit } from './events.js';

const COIN_SCORE = 200;
const POP = { vy: -260, life: 0.55 };
// What a stored cell becomes at load, by the code the level has there.
const TAKEN_LOOK = { o: '.', l: '.', '?': 'U', M: 'U', H: 'U' };

const inLevel = () => world.LV && !world.LV.room;

// The save keeps one store per mode (Single Player, Family Play); the seam gives this mode's
// cells of a level key.
const coinsTaken = (key) => seams.takenCells(key);

/** Whether cell (tx, ty) of the running level is stored as taken. */
export function scHas(tx, ty) {
  if (!inLevel()) return false;
  return !!coinsTaken(lvKey(world.LV))[cellKey(tx, ty)];
}

// Marks the cell without writing (getCoin writes once, after paying).
function mark(tx, ty) {
  if (inLevel()) coinsTaken(lvKey(world.LV))[cellKey(tx, ty)] = 1;
}

/** On every level load: taken coins and snacks are gone, their boxes used. */
export function scApply() {
  if (!inLevel()) return;
  for (const k of Object.keys(coinsTaken(lvKey(world.LV)))) {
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
    mark(tx, ty);
  }
  // The gelt goes to this run; the save adds it to the saved total and the family member on
  // turn and writes once, keeping the cell and the gelt together even if the page closes now.
  game.gelt += 1;
  emit('gelt', 1);
  addScore(COIN_SCORE);
  getAudio().sfx('coin');
}
