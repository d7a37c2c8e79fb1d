// Shared set-up of the street sequences' tests: the real levels with their rooms, the drawing's
// façade line, a stand-in for the place link that records what was opened, and helpers to hit a
// box from below and to stand the player somewhere.
import assert from 'node:assert/strict';
import { STEP, boot, start, driver, music, sounds } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { ENTS, world, clearList } from '../../client/world/state.js';
import { placeLink } from '../../client/world/placelink.js';
import { getAudio } from '../../client/shell/globals.js';
// The ladder's roof line is the painted street's: the drawing tells it.
import '../../client/world/draw/street-ladder.js';

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;

export { STEP, music, sounds, until };
/** Levels by play order: the sky level (key 1-4), Florida (1-2), Quillan Street (1-1). */
export const LV = { sky: 1, florida: 2, quillan: 3 };

/** The places opened ({ place, leave }) since the level was started. */
export const opened = [];
/** The long sounds asked for, as [name, argument]. */
export const hums = [];
const audio = getAudio();
audio.droneHum = (on) => hums.push(['droneHum', on]);
audio.jetSound = (mode) => hums.push(['jetSound', mode]);

/** Starts a level with no one else in it (its enemies would get in the way); returns a driver. */
export function begin(level) {
  boot();
  start(level);
  clearList(ENTS);
  opened.length = 0;
  hums.length = 0;
  placeLink.open = (place, leave) => opened.push({ place, leave });
  return driver();
}

export const centre = () => world.P.x + world.P.w / 2;
export const feet = () => world.P.y + world.P.h;

/** Stands the player with the centre at cx and the feet at y, still. */
export function standAt(cx, y = 192) {
  const P = world.P;
  Object.assign(P, { x: cx - P.w / 2, y: y - P.h, vx: 0, vy: 0, onGround: true });
  return P;
}

/** Under the box at (x, row), jumping until the sequence `has()` begins; the steps it took. */
export function hitBox(run, x, has) {
  standAt((x + 0.5) * 16);
  run(1);
  const n = until(run, () => has(), ['A'], 60);
  assert.ok(has(), 'the sequence began');
  return n;
}

/** Steps n times and returns the sounds played meanwhile. */
export function soundsOver(run, n, ...held) {
  const from = sounds.length;
  run(n, ...held);
  return sounds.slice(from);
}

/** Steps for `seconds` (rounded to whole steps). */
export const steps = (s) => Math.round(s / STEP);
