// The running world's shared state. Each record is exported once and mutated in place; modules
// import the record and read its fields when they need them, never copies.
import { CHARS } from '../shell/characters.js';

/** The game record: one for the whole page. */
export const game = {
  lives: 5,
  gelt: 0,
  score: 0,
  time: 300, // level timer, in units of 0.4 s
  timeTick: 0, // seconds gathered toward the next unit
  level: 0,
  check: null, // x in world pixels of the last checkpoint passed in this level
  frozen: 0, // seconds the world stays frozen for a transformation
  state: 'play', // or 'tally' while the level-clear count runs
  clearT: 0,
  tallyDone: 0,
  caught: false, // the mother's catch was used in this level
  carryForm: 0, // form to give the player at the next load
  banner: null, // { yi, en, t }
  // Pipe travel.
  pipe: null,
  stash: null,
  pipeLock: false,
  roomCache: new Set(),
  // Street features.
  flip: null,
  door: null,
  ladder: null,
  drone: null,
  frAlign: null,
  sky: null,
  doorTarget: null,
  doorHeld: false,
  ladderHeld: false,
  yh: null, // the boss outro
  started: false,
};

/** The camera: world pixels of the screen's top-left, shake time left, optional x bounds. */
export const cam = { x: 0, y: 0, shake: 0, lockX0: null, lockX1: null };

// Entities and effects, emptied in place on every load and pipe passage.
export const ENTS = [];
export const FX = [];
export const POPS = [];
export const BUMPS = [];

/** The values that are replaced rather than mutated: the running level, the player, the sign
 * the player stands near this step. */
export const world = { LV: null, P: null, signNear: null };

/** Who plays: the chosen character and whether Family Play is on. The shell sets these when a
 * run begins; the player is made from them at every load. */
export const who = { ch: CHARS[0], family: false };

/** The random source of the simulation; tests may replace `random` with a seeded one. */
export const seams = { random: Math.random };

/** Empties a shared list in place (its importers keep the same array). */
export function clearList(list) {
  list.length = 0;
}
