// The level simulation in node as the page runs it: the page globals the world reads (the
// levels, the builder, the rooms so pipes lead where they lead in the page, a silent audio
// object), the screen of a window size, a character, a seed, and button records made from held
// sets exactly as the input layer makes them. Also a snapshot of everything the level step reads
// and writes, so a search can branch from any step without playing the level again from the start.
import { LEVELS } from '../../client/world/levels/index.js';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { computeView, view } from '../../client/shell/screen.js';
import { CHARS } from '../../client/shell/characters.js';
import { IMG } from '../../client/shell/assets.js';
import { seeded } from '../../client/shell/sky.js';
import { shell } from '../../client/shell/scenes.js';
import { game, cam, world, who, seams, ENTS, FX, POPS, BUMPS } from '../../client/world/state.js';
import { loadLevel } from '../../client/world/loader.js';
import { levelStep } from '../../client/world/step.js';
import { makeKeys } from '../../client/world/player-keys.js';
import { anyBusy, resetFeatures } from '../../client/world/features.js';
import { on } from '../../client/world/events.js';

export const STEP = 1 / 60;

// The page publishes these from its levels and rooms scripts before the game script runs.
globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_LEVELS = LEVELS;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
// A fresh page's audio object, as far as the world reads it: plain fields, every call silent.
globalThis.ZTAudio = new Proxy(
  { muted: false, musicOn: true, track: null },
  { get: (t, k) => (k in t ? t[k] : () => undefined) },
);

// The page has its pictures decoded before a level is played. The one the simulation asks about
// is the father's look for the soldiers (they flush with a puff, which draws on the random source).
IMG.toilet1 ??= { naturalWidth: 1, naturalHeight: 1 };

export const LEVEL_COUNT = LEVELS.length;
export const BOSS_LEVEL = LEVEL_COUNT - 1;

// The level finished notice; the page's progress rules listen to it, here we only count it.
const news = { cleared: -1 };
on('levelCleared', () => (news.cleared = sim.t));

/** The running simulation: steps taken, the buttons held in the last step, the random state. */
export const sim = { t: 0, prev: null, rand: { s: 1 }, work: { steps: 0, snaps: 0, restores: 0 } };

// ---- Buttons ----------------------------------------------------------------------------------

// A button set is written as letters, one a button, in this order; '.' is nothing held.
export const LETTERS = {
  left: 'L',
  right: 'R',
  up: 'U',
  down: 'D',
  A: 'A',
  B: 'B',
  X: 'X',
  Y: 'Y',
};
const BY_LETTER = Object.fromEntries(Object.entries(LETTERS).map(([b, l]) => [l, b]));
const HELD = new Map();

/** The one shared record of the buttons held that `code` names ('RBA', '.'). */
export function held(code) {
  let h = HELD.get(code);
  if (h) return h;
  const rec = {};
  for (const l of code === '.' ? '' : code) {
    if (!BY_LETTER[l]) throw new Error(`no button ${l} in ${code}`);
    rec[BY_LETTER[l]] = true;
  }
  h = Object.freeze(rec);
  const canon = codeOf(h);
  if (HELD.has(canon)) h = HELD.get(canon);
  else HELD.set(canon, h);
  HELD.set(code, h);
  return h;
}

/** The letters of a held record, in the fixed order. */
export function codeOf(rec) {
  let c = '';
  for (const [b, l] of Object.entries(LETTERS)) if (rec[b]) c += l;
  return c || '.';
}

// The records a step reads depend only on what was held before and what is held now, so each
// pair is made once, by the input layer's own stepper.
const INPUTS = new Map();
function inputFor(prev, now) {
  let byNow = INPUTS.get(prev);
  if (!byNow) INPUTS.set(prev, (byNow = new Map()));
  let rec = byNow.get(now);
  if (!rec) {
    const keys = makeKeys();
    keys(prev ?? {});
    byNow.set(now, (rec = keys(now)));
  }
  return rec;
}

// The page's seeded source, wrapped so its state can be read: a Lehmer generator's state is its
// last output scaled back, so a snapshot keeps one number and a restore seeds a fresh copy there.
function useRandom(state) {
  const next = seeded(state);
  sim.rand.s = state % 2147483647 > 0 ? state % 2147483647 : (state % 2147483647) + 2147483646;
  seams.random = () => {
    const v = next();
    sim.rand.s = Math.round(v * 2147483646 + 1);
    return v;
  };
}

/**
 * The tallest and the shortest of the family as the level draws them (the drawing's scale and
 * its own size factor), the first of equals: [tallest id, shortest id]. The body a run moves is
 * the same for everyone; only the picture differs.
 */
export function familyExtremes() {
  const size = (c) => c.scale * (c.ds ?? 1);
  let tall = CHARS[0];
  let short = CHARS[0];
  for (const c of CHARS) {
    if (size(c) > size(tall)) tall = c;
    if (size(c) < size(short)) short = c;
  }
  return [tall.id, short.id];
}

/** A character record by id. */
export const charById = (id) => {
  const ch = CHARS.find((c) => c.id === id);
  if (!ch) throw new Error(`no character ${id}`);
  return ch;
};

/**
 * Loads level idx for a fresh run: character `ch` (an id) in Family Play (no ability), or with
 * its ability when family is false; the screen of a window of `win` [width, height] CSS px at
 * ratio 1; the random source seeded with `seed`. Returns the player.
 */
export function begin(idx, { ch, family = true, seed, win }) {
  Object.assign(view, computeView(win[0], win[1], 1));
  Object.assign(who, { ch: charById(ch), family });
  Object.assign(game, { check: null, carryForm: 0, lives: 1, score: 0, gelt: 0, frozen: 0 });
  Object.assign(game, { cleared: false, started: true });
  shell.tNow = shell.sceneT = 0;
  useRandom(seed);
  sim.t = 0;
  sim.prev = NOTHING;
  news.cleared = -1;
  loadLevel(idx);
  return world.P;
}

const NOTHING = held('.');

/** One step with the buttons of `h`, a record made by held(). */
export function step(h) {
  levelStep(STEP, inputFor(sim.prev, h));
  sim.prev = h;
  shell.sceneT += STEP;
  sim.t++;
  sim.work.steps++;
}

/** The boss entity of the running level, or undefined. */
export const bossOf = () => ENTS.find((e) => e.kind === 'boss');

/**
 * How the run stands: 'pole' once the player holds the flag pole, 'beaten' once the boss is
 * down to no hit points, 'cleared' once the level has told the shell it is finished, 'dead',
 * 'away' when a feature (a pipe trip, a street sequence) has taken the level over, 'time' when
 * the timer ran out, else 'play'.
 */
export function status() {
  const P = world.P;
  if (news.cleared >= 0) return 'cleared';
  if (P.dead) return game.time <= 0 ? 'time' : 'dead';
  if (P.flag) return 'pole';
  const boss = bossOf();
  if (boss && boss.hp <= 0) return 'beaten';
  if (anyBusy()) return 'away';
  return 'play';
}

// ---- Snapshots --------------------------------------------------------------------------------

// A deep copy keeping shared references shared (the lift the player rides is the lift in ENTS),
// functions as they are (the player's landing hook) and the records in `seen` as themselves.
function copy(v, seen) {
  const got = seen.get(v);
  if (got) return got;
  let out;
  if (Array.isArray(v)) {
    out = v.slice();
    seen.set(v, out);
    for (let i = 0; i < out.length; i++) {
      const x = out[i];
      if (x !== null && typeof x === 'object') out[i] = copy(x, seen);
    }
    return out;
  }
  // The level's sets and maps hold plain values only.
  if (v instanceof Set) out = new Set(v);
  else if (v instanceof Map) out = new Map(v);
  else {
    out = { ...v };
    for (const k in out) {
      const x = out[k];
      if (x !== null && typeof x === 'object') out[k] = copy(x, seen);
    }
  }
  seen.set(v, out);
  return out;
}

// Records that never change in play, shared by every copy: the level's definitions and the
// character (compared by identity).
const fixed = (L) => [L.defs, L.def, L.start, L.signs, world.P?.ch, who.ch];

/**
 * A copy of the running state, to restore later. Everything the level step reads and writes
 * that a run can change: the game, camera and world records, the entities, the bumped cells, the
 * shell's clocks, the random state, the last buttons. With `effects` the particles and floating
 * texts too (nothing in the step reads them; a search leaves them out). The features' own
 * records are not kept: a run the bot keeps never starts one (their takeovers count as leaving
 * the level), so a restore puts them back as a load leaves them.
 */
export function snapshot({ effects = true } = {}) {
  sim.work.snaps++;
  const seen = new Map();
  for (const s of fixed(world.LV)) if (s) seen.set(s, s);
  const lists = effects ? [ENTS, BUMPS, FX, POPS] : [ENTS, BUMPS];
  return {
    g: copy({ game, cam, world, lists }, seen),
    clocks: [shell.tNow, shell.sceneT],
    t: sim.t,
    r: sim.rand.s,
    cleared: news.cleared,
    prev: sim.prev,
    effects,
  };
}

// Puts the fields of `from` into the record `to` in place (modules hold the record itself).
function refill(to, from) {
  for (const k of Object.keys(to)) if (!(k in from)) delete to[k];
  Object.assign(to, from);
}

function fillList(list, from) {
  list.length = 0;
  for (const x of from) list.push(x);
}

/** Puts a snapshot back. With `keep` false the snapshot is used up (no copy is made). */
export function restore(snap, keep = true) {
  sim.work.restores++;
  let g = snap.g;
  if (keep) {
    const seen = new Map();
    for (const s of fixed(g.world.LV)) if (s) seen.set(s, s);
    g = copy(g, seen);
  }
  // A branch given up may have left a feature running (a pipe trip begun): back to idle.
  resetFeatures();
  refill(game, g.game);
  refill(cam, g.cam);
  refill(world, g.world);
  fillList(ENTS, g.lists[0]);
  fillList(BUMPS, g.lists[1]);
  fillList(FX, snap.effects ? g.lists[2] : []);
  fillList(POPS, snap.effects ? g.lists[3] : []);
  [shell.tNow, shell.sceneT] = snap.clocks;
  useRandom(snap.r);
  sim.t = snap.t;
  news.cleared = snap.cleared;
  sim.prev = snap.prev;
}
