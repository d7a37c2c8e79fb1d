// Shared set-up of the room scene tests: the page globals the rooms read, a picture stand-in the
// tests decode when they choose, and the way into a room through its real pipe with the player
// driven by button records, as in play. Every scene is registered as in the game script.
import { boot, start, driver, sounds } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { ENTS, world } from '../../client/world/state.js';
import { travel } from '../../client/world/pipes.js';

import { FORM, setForm } from '../../client/world/player.js';
import { realLayer, setImageMaker } from '../../client/world/draw/pics.js';
import { sceneState } from '../../client/rooms/frame.js';
import '../../client/rooms/index.js';

export { boot, sounds, until, sceneState };
export const STEP = 1 / 60;

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
export const notes = [];
globalThis.ZTAudio.note = (m, wrong) => notes.push(wrong ? ['wrong', m] : m);

// Pictures: every request is recorded; nothing decodes until a test says so, with the size given.
export const requested = [];
const made = new Map();
setImageMaker(() => {
  const im = { naturalWidth: 0, naturalHeight: 0, zOk: false };
  return new Proxy(im, {
    set(t, k, v) {
      t[k] = v;
      if (k === 'src') {
        const path = String(v).replace(/[?&]v=\w+$/, '');
        requested.push(path);
        made.set(path, t);
      }
      return true;
    },
  });
});

/** Marks the picture at `path` (as the scene names it) decoded at w × h. */
export function decode(path, w, h) {
  if (!made.has(path)) realLayer(path);
  const im = made.get(path);
  Object.assign(im, { naturalWidth: w, naturalHeight: h, zOk: true });
}

/** Forgets every decode: each picture is waiting again. */
export function undecodeAll() {
  for (const im of made.values())
    Object.assign(im, { naturalWidth: 0, naturalHeight: 0, zOk: false });
}

/** The rooms' pipes: level index in play order, the pipe's column. */
export const PIPES = {
  sedra: [0, 15],
  paint: [0, 55],
  hgallery: [1, 164],
  rondelle: [2, 116],
  toystore: [3, 35],
  throne: [3, 59],
  copyroom: [3, 136],
};

let run;
export const steps = (n, ...held) => run(n, ...held);

/** Stands the player on (or at the mouth of) a pipe of the running level. */
function standAtPipe(col) {
  const p = world.LV.pipes.find((q) => q.x === col);
  if (p.mini) setForm(FORM.mini);
  const P = world.P;
  if (p.dir === 'up') Object.assign(P, { x: (p.x + p.w / 2) * 16 - P.w / 2, y: p.y * 16 - P.h });
  else Object.assign(P, { x: p.x * 16 - P.w, y: (p.y + 2) * 16 - P.h });
  Object.assign(P, { vx: 0, vy: 0, onGround: true });
  return p;
}

/** Into the room through its pipe, holding the way in, until the player is out of the entry
 * pipe: the scene's clock starts in the next step. */
export function enterRoom(room, { fresh = true } = {}) {
  const [idx, col] = PIPES[room];
  if (fresh) {
    start(idx);
    run = driver();
  }
  const p = standAtPipe(col);
  until(run, () => world.LV.room === room, [p.dir === 'up' ? 'down' : 'right']);
  until(run, () => !travel.pipe, [], 200);
  notes.length = sounds.length = 0;
  return world.LV;
}

/** Out through the exit pipe and back to the level, then in again: a replay. */
export function leaveAndReenter(room) {
  const exit = world.LV.pipes.find((p) => p.exit);
  const P = world.P;
  Object.assign(P, { x: (exit.x + 1) * 16 - P.w / 2, y: exit.y * 16 - P.h, vx: 0, onGround: true });
  until(run, () => !world.LV.room, ['down']);
  until(run, () => !travel.pipe, [], 200);
  run(1);
  return enterRoom(room, { fresh: false });
}

/** Steps until pred() holds; returns the seconds it took. */
export function secondsUntil(pred, held = [], max = 60 * 60) {
  return until(run, pred, held, max) * STEP;
}

/** Puts the player standing on the floor with his centre at x (or high on a shelf). */
export function placePlayer(x, feet = 192) {
  const P = world.P;
  Object.assign(P, { x: x - P.w / 2, y: feet - P.h, vx: 0, vy: 0, onGround: true });
  return P;
}

/** The 1-ups in the room's entity list. */
export const oneUps = () => ENTS.filter((e) => e.item === '1up' && e.active !== false);
