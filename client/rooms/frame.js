// The frame every room scene runs in. A scene module registers itself here with its record's
// key (the key in the room's entry that switches it on), the key of its state on the running
// room record, a state maker, a step and a draw; the frame calls them in the rooms' fixed
// orders while a room with that key is loaded. A scene's state is made the first time its step
// or its drawing asks, on the room record, so it lasts one stay: every entry starts it anew.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { ENTS, world } from '../world/state.js';
import { on } from '../world/events.js';
import { oneUp } from '../world/score.js';
import { sparkle } from '../world/effects.js';
import { registerFeature } from '../world/features.js';
import { registerDraw } from '../world/draw/registry.js';
import { addScenePictures, cachedLayer, realLayer, ready } from '../world/draw/pics.js';
import { ITEM } from '../world/items.js';

export { bigShow } from './bigcoin.js';
export { sparkle };

/** The floor of every room: the top of row 12. */
export const FLOOR = 12 * TS;

// The scenes' orders, by record key: their steps after the player and the big coin's touch
// test, their layers before the entities (the big coin is drawn over all of them).
const STEP_ORDER = [
  'swings',
  'stage',
  'hostess',
  'king',
  'copier',
  'band',
  'dance',
  'sedra',
  'gallery',
  'paint',
  'dips',
];
const DRAW_ORDER = [
  'hostess',
  'king',
  'copier',
  'band',
  'dance',
  'sedra',
  'gallery',
  'paint',
  'dips',
  'chomp',
  'stage',
  'swings',
];

/**
 * @typedef {object} Scene
 * @property {string} key the scene record's key in the room entry (`band`, `copier`, ...)
 * @property {string} state the key of its state on the room record (`band`, `copy`, ...)
 * @property {(def: object, L: object) => object} init the state at the start of a stay
 * @property {(st: object, dt: number, def: object) => void} [step] its part of the full step
 * @property {(c: CanvasRenderingContext2D, st: object, def: object) => void} [draw] its layer
 * @property {(c: CanvasRenderingContext2D, st: object, def: object) => void} [front] over the
 *   player
 * @property {(c: CanvasRenderingContext2D, st: object, def: object) => void} [overHud] over the
 *   top bar (screen space)
 * @property {string[]} [pics] its pictures, requested with the room's back wall
 * @property {boolean} [covers] its layer covers the whole screen, so no back wall is drawn
 */

/** @type {Map<string, Scene>} */
const SCENES = new Map();

/** Registers a scene (the same key again replaces it). */
export function registerScene(scene) {
  SCENES.set(scene.key, scene);
  if (scene.pics) addScenePictures(scene.key, scene.pics);
}

/** The running room's record when it holds the scene `key`, else null. */
function roomWith(key) {
  const L = world.LV;
  return L?.room && L.def && L.def[key] !== undefined ? L : null;
}

/** The state of a scene in the running room, made on first ask; null outside its room. */
export function sceneState(key) {
  const L = roomWith(key);
  const s = SCENES.get(key);
  if (!L || !s) return null;
  if (!L[s.state]) L[s.state] = s.init(L.def[key], L);
  return L[s.state];
}

function walk(order, part, c) {
  for (const key of order) {
    const s = SCENES.get(key);
    if (!s?.[part]) continue;
    const st = sceneState(key);
    if (st) s[part](c, st, world.LV.def[key]);
  }
}

registerFeature({
  id: 'scenes',
  order: 320,
  step(dt) {
    if (!world.LV.room) return;
    for (const key of STEP_ORDER) {
      const s = SCENES.get(key);
      const st = s?.step && sceneState(key);
      if (st) s.step(st, dt, world.LV.def[key]);
    }
  },
});
// A scene whose layer covers the screen stands in for the room's back wall: nothing is drawn
// under it.
registerDraw(
  'backdrop',
  'scenes',
  () => {
    const L = world.LV;
    if (!L?.room) return null;
    for (const [key, s] of SCENES) if (s.covers && L.def?.[key] !== undefined) return 'scene';
    return null;
  },
  -1,
);
registerDraw('world', 'scenes', (c) => world.LV?.room && walk(DRAW_ORDER, 'draw', c), 20);
registerDraw('front', 'scenes', (c) => world.LV?.room && walk(DRAW_ORDER, 'front', c));
registerDraw('overHud', 'scenes', (c) => world.LV?.room && walk(DRAW_ORDER, 'overHud', c));

// ---- What a scene may give -----------------------------------------------------------------

/** A 1-up dropped at (x, y) with a starting velocity, already out of any box. On a replay it
 * is removed in the step it appears (the level step clears items on replays). */
export function dropOneUp(x, y, vx = 0, vy = 0) {
  getAudio().sfx('appear');
  const e = {
    kind: 'item',
    item: '1up',
    x: x - ITEM.w / 2,
    y,
    w: ITEM.w,
    h: ITEM.h,
    vx,
    vy,
    emerge: 0,
    ey: y,
    onGround: false,
    active: true,
  };
  ENTS.push(e);
  return e;
}

// Rooms whose direct 1-up was given in this visit of the level (a load forgets them).
const GIVEN = new Set();
on('levelLoaded', () => GIVEN.clear());

/** A direct 1-up at (x, y), once per room and level visit, never on a replay. */
export function directOneUp(x, y) {
  const L = world.LV;
  if (!L?.room || L.replay || GIVEN.has(L.room)) return false;
  GIVEN.add(L.room);
  oneUp(x, y);
  return true;
}

// ---- Shared helpers ------------------------------------------------------------------------

/** Whether the player is near x (his centre within dx) with his feet within `feet` px of the
 * floor (so standing on a shelf above does not count). */
export function playerNear(x, dx, feet = 24) {
  const P = world.P;
  if (!P || P.dead) return false;
  return Math.abs(P.x + P.w / 2 - x) <= dx && Math.abs(P.y + P.h - FLOOR) <= feet;
}

/** The picture of a path from the shared cache, or null until it has decoded. */
export function pic(src) {
  const im = realLayer(src);
  return ready(im) ? im : null;
}

/** The picture of a path if it has already decoded, requesting nothing: for a scene's step,
 * whose geometry falls back to a fixed aspect until then. */
export function decoded(src) {
  const im = cachedLayer(src);
  return ready(im) ? im : null;
}

/** Width of a picture drawn at height h; `aspect` (width / height) until it has decoded. */
export function picWidth(im, h, aspect) {
  return im ? (h * im.naturalWidth) / im.naturalHeight : h * aspect;
}

/** Advances a particle list: each ages, moves by its speed, and goes when its life is over. */
export function ageParticles(list, dt, move) {
  for (let i = list.length - 1; i >= 0; i--) {
    const p = list[i];
    p.age += dt;
    if (move) move(p, dt);
    else {
      p.x += (p.vx || 0) * dt;
      p.y += (p.vy || 0) * dt;
    }
    if (p.age >= p.life) list.splice(i, 1);
  }
}
