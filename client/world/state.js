// The running world's shared state. Each record is exported once and mutated in place; modules
// import the record and read its fields when they need them, never copies. A feature (pipe
// travel, a street sequence, a room scene, the boss outro) keeps its own record in its module.
import { CHARS } from '../shell/characters.js';

/**
 * A button record of one step: what is held, what went down and what came up this step.
 * @typedef {{ held: Record<string, boolean>, pressed: Record<string, boolean>,
 *   released: Record<string, boolean> }} Input
 */

/**
 * The running level or room: a fresh copy of its builder record, changed by play.
 * @typedef {object} Level
 * @property {number} idx the level's index (a room keeps the level it was entered from)
 * @property {string} [room] the room's id; absent in a level
 * @property {object} def the level's extras, or the room's entry in the rooms table
 * @property {number} w width in cells
 * @property {number} h height in cells
 * @property {string[][]} g the cell codes, by row
 * @property {Record<string, string>} items what each box gives, by cell key
 * @property {Record<string, number>} multi coins left in each many-coin box, by cell key
 * @property {Set<string>} protect cells a MEGA body does not smash
 * @property {string} theme
 * @property {{ x: number, y: number, yi: string, en: string }[]} signs
 * @property {object[]} defs the entities to spawn, as the builder placed them
 * @property {object[]} pipes the pipes, as the builder placed them
 * @property {string} [key] the fixed key of a level (art, big coins, taken coins)
 * @property {string} name the shown name ("1-1") or a room's English title
 * @property {string} yi
 * @property {string} en
 * @property {number} time the timer at the start, in units
 * @property {string} music the tune
 * @property {{ x: number, y: number }} start in cells
 * @property {{ x0: number, x1: number } | null} arena the boss arena, in cells
 * @property {boolean} [replay] a room visited again in this level visit: no 1-up, no gelt
 * @property {boolean} [bigReady] the room's scene is over and its big coin may show
 * @property {object} [lava] the boss level's falling fire and lightning
 */

/**
 * A thing in the level: a soldier, an item, a lift, a fireball, a checkpoint, a sign, the boss.
 * Every kind has a box and `active`; the rest belongs to the kind.
 * @typedef {{ kind: string, x: number, y: number, w: number, h: number, active: boolean,
 *   vx?: number, vy?: number, onGround?: boolean, awake?: boolean, t?: number }} Entity
 */

/**
 * The game record: one for the whole page. It holds the run (lives, gelt, score) and the visit
 * to the running level (timer, checkpoint, freeze, the level-clear count, the banner).
 * @typedef {typeof game} Game
 */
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
  clearT: 0, // seconds since the flag was touched
  tallyN: 0, // steps of the count so far (every few click)
  tallyDone: 0, // the clock (ms) when the count reached 0
  cleared: false, // the level was won and handed to the shell
  caught: false, // the mother's catch was used in this level
  carryForm: 0, // form to give the player at the next load
  /** @type {{ yi: string, en: string, t: number } | null} */
  banner: null,
  started: false, // a run is under way (the shell's progress rules)
};

/** The camera: world pixels of the screen's top-left, shake time left, optional x bounds. */
export const cam = { x: 0, y: 0, shake: 0, lockX0: null, lockX1: null };

// Entities and effects, emptied in place on every load and pipe passage.
/** @type {Entity[]} */
export const ENTS = [];
export const FX = [];
export const POPS = [];
export const BUMPS = [];

/** The values that are replaced rather than mutated: the running level, the player, the sign
 * the player stands near this step.
 * @type {{ LV: Level | null, P: import('./player.js').Player | null, signNear: Entity | null }} */
export const world = { LV: null, P: null, signNear: null };

/** Who plays: the chosen character and whether Family Play is on. The shell sets these when a
 * run begins; the player is made from them at every load. */
export const who = { ch: CHARS[0], family: false };

/**
 * The simulation's seams. `random` is its random source (tests put in a seeded one). Whether a
 * picture has decoded is asked of the page's picture table (shell/assets.js). `takenCells(key)` is the
 * save's store of small coins taken in the level with that key (the meta-game answers with its
 * own record, which the world marks in place; the gelt notice writes it).
 */
export const seams = {
  random: Math.random,
  takenCells: (_key) => ({}),
};

/** Empties a shared list in place (its importers keep the same array). */
export function clearList(list) {
  list.length = 0;
}
