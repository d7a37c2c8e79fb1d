// Shared set-up of the level-end tests: the save over a storage fake and the player kit's
// levels (the five real ones and its fixtures) with its audio recorder, plus two flag fixtures of
// our own.
import { boot } from './shell-save-kit.mjs';
import { start, driver, sounds, music } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { LEVELS } from '../../client/world/levels/index.js';
import { collectLevelInfo } from '../../client/shell/levelinfo.js';
import { game, world } from '../../client/world/state.js';
import { finaleLink } from '../../client/shell/finale-link.js';
import { finaleIO, startFinale } from '../../client/places/finale.js';
// The shell's progress rules hear of a cleared level and of a death's end, as in the game.
import '../../client/meta/progress.js';

export { boot, start, driver, sounds, music };
export const STEP = 1 / 60;

collectLevelInfo(LEVELS);

// As the game script does: the level end opens the film through this starter; the film's
// module is a stand-in that records how it was opened.
finaleLink.start = startFinale;
export const opened = [];
finaleIO.load = async () => ({ openFinale: (o) => opened.push(o) });

// Two fixtures: flat ground, a pole at column 12, a gate five columns after it (or none).
export const POLE_COL = 12;
const poleLevel = (gate) => () => {
  const b = makeBuilder(40, 'hills').g(0, 39);
  b.e('flag', POLE_COL);
  if (gate) b.e('gate', POLE_COL + 5);
  return Object.assign(b, { start: { x: 4, y: 12 }, time: 300, music: 'level' });
};
const named = (fn, name) => () => Object.assign(fn(), { name, key: name });
export const POLE_GATE = globalThis.ZT_LEVELS.push(named(poleLevel(true), 'fix-pole-gate')) - 1;
export const POLE_ONLY = globalThis.ZT_LEVELS.push(named(poleLevel(false), 'fix-pole')) - 1;

/** Steps until pred() holds (at most max steps); returns the steps taken. */
export function stepUntil(run, pred, held = [], max = 3000) {
  for (let i = 0; i < max; i++) {
    if (pred()) return i;
    run(1, ...held);
  }
  throw new Error('condition never met');
}

/** The entity of a kind in the running level. */
export const ent = (ents, kind) => ents.find((e) => e.kind === kind);

/** Puts the player standing at x (feet on the ground row). */
export function standAt(x) {
  const P = world.P;
  Object.assign(P, { x, y: 192 - P.h, vx: 0, vy: 0, onGround: true });
  return P;
}

/** The nearest column before the pole with nothing above the ground (stairs and pipes stand
 * before some poles), as a player's x there. */
export function clearBefore(pole, L = world.LV) {
  for (let c = pole.tx - 1; c > 0; c--) {
    const open = L.g.slice(0, 12).every((row) => row[c] === '.');
    if (open && L.g[12][c] !== '.') return c * 16 + 1;
  }
  throw new Error('no clear ground before the pole');
}

/** The game record's start of a run, as the map would begin it. */
export function runState(more = {}) {
  Object.assign(game, { started: true, lives: 5, score: 0, gelt: 0, check: null, carryForm: 0 });
  Object.assign(game, more);
}
