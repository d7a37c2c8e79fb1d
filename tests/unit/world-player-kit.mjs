// Shared set-up of the player tests: the page globals the runtime reads (the real levels plus
// small fixture levels, a recording audio stand-in), and a driver that steps the level with
// buttons held, deriving pressed and released as the input layer does.
import { LEVELS } from '../../client/world/levels/index.js';
import { makeBuilder } from '../../client/world/builder.js';
import { view } from '../../client/shell/screen.js';
import { CHARS } from '../../client/shell/characters.js';
import { game, cam, world, who, seams } from '../../client/world/state.js';
import { loadLevel } from '../../client/world/loader.js';
import { levelStep } from '../../client/world/step.js';
import { makeKeys } from '../../client/world/player-keys.js';
import { installAudioRecorder } from './audio-fake.mjs';

export const STEP = 1 / 60;

// Fixture levels, appended after the five real ones. Each is 40 columns of flat ground at row
// 12 (y 192) with the start at column 4, plus its own features.
const flat = (theme = 'hills') => makeBuilder(40, theme).g(0, 39);
export const FIX = {
  flat: () => flat(),
  // A low corridor two tiles high: a ceiling at row 9 from column 8 to 29.
  corridor: () => flat().fill(8, 9, 29, 9, 'S'),
  // A tall wall at column 12 to slide on, ground everywhere.
  wall: () => flat().fill(12, 0, 13, 11, 'S'),
  // A pit from column 10 to 29; ground again at 30.
  pit: () => makeBuilder(40, 'hills').g(0, 9).g(30, 39),
  // Spikes at row 11, columns 8 to 9.
  spikes: () => flat().fill(8, 11, 9, 11, '^'),
  // A toy block at column 8 on the ground row, bricks at row 8 over columns 12 to 13.
  blocks: () => flat().set(8, 12, 'J').fill(12, 8, 13, 8, 'B'),
  // A bridge of bricks over a pit at row 10, columns 8 to 9, and a stone floor at row 13 below.
  bricks: () =>
    makeBuilder(40, 'hills').g(0, 7).g(10, 39).fill(8, 10, 9, 10, 'B').fill(8, 13, 9, 13, 'S'),
};
const FIX_NAMES = Object.keys(FIX);
const fixtureFns = FIX_NAMES.map((k) => () => {
  const b = FIX[k]();
  b.start = { x: 4, y: 12 };
  b.name = `fix-${k}`;
  b.key = `fix-${k}`;
  b.time = 300;
  b.music = 'level';
  return b;
});

globalThis.ZT_LEVELS = [...LEVELS, ...fixtureFns];
export const { sounds, music } = installAudioRecorder();

export const byId = (id) => CHARS.find((c) => c.id === id);

/** Resets the shared records and loads a fixture (by name) or a real level (by index). */
export function start(level, { ch = 'vemmy', family = false, seed = 7 } = {}) {
  Object.assign(view, { VW: 320, VH: 192 });
  Object.assign(who, { ch: byId(ch), family });
  Object.assign(game, { check: null, carryForm: 0, lives: 5, score: 0, gelt: 0, frozen: 0 });
  let s = seed;
  seams.random = () => ((s = (s * 16807) % 2147483647) - 1) / 2147483646;
  sounds.length = music.length = 0;
  cam.shake = 0;
  const idx = typeof level === 'number' ? level : LEVELS.length + FIX_NAMES.indexOf(level);
  loadLevel(idx);
  return world.P;
}

/** A driver: run(n, 'right', 'B') steps n times with those buttons held; the press of a button
 * counts in the first step it is held. Returns the player. */
export function driver() {
  const keys = makeKeys();
  return function run(n, ...held) {
    const rec = Object.fromEntries(held.map((b) => [b, true]));
    for (let i = 0; i < n; i++) levelStep(STEP, keys(rec));
    return world.P;
  };
}

/** Steps until pred(P) holds (at most max steps); returns the number of steps taken. */
export function until(run, pred, held = [], max = 600) {
  for (let i = 0; i < max; i++) {
    if (pred(world.P)) return i;
    run(1, ...held);
  }
  throw new Error('condition never met');
}
