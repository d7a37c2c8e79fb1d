// The save record: all progress in one record, stored as text under one key. Loaded once when
// the game script starts, merged over the defaults, migrated once after World 1 was reordered,
// and written whole on every change. Storage is a seam; a browser that refuses it keeps playing
// with the record in memory.
import { CHARS, charAt } from '../shell/characters.js';
import { game, who, seams } from '../world/state.js';
import { on } from '../world/events.js';
import { MAX_LIVES } from '../world/score.js';

export const SAVE_KEY = 'zt2_save';
// World 1 was reordered: old level index -> new level index.
export const ORDER2_MAP = [3, 2, 0, 1, 4];
const LEVEL_COUNT = ORDER2_MAP.length;
// No count the game keeps (score, gelt, turns) comes near this; a bigger stored one is damage.
const MAX_COUNT = 999999999;

const int = (lo, hi) => (v) => Number.isInteger(v) && v >= lo && v <= hi;
const bool = (v) => typeof v === 'boolean';
const inRoster = (v) => int(0, CHARS.length - 1)(v);

// What each scalar field may hold. A stored value of another kind or out of range is not
// trusted: the field takes its default, or is left out when it has none. A text "lives" would
// otherwise be added to, printed and counted down as NaN, and the game over never comes.
const SCALARS = {
  unlocked: int(1, LEVEL_COUNT),
  gelt: int(0, MAX_COUNT),
  char: inRoster,
  lives: int(1, MAX_LIVES),
  score: int(0, MAX_COUNT),
  form: int(0, 3),
  lastNode: int(0, LEVEL_COUNT - 1),
  charChosen: bool,
  single: inRoster,
  order2: bool,
};
const FAM_SCALARS = {
  on: bool,
  done: bool,
  turn: int(0, MAX_COUNT),
  level: int(0, LEVEL_COUNT - 1),
  score: int(0, MAX_COUNT),
};
const FAM_DEFAULTS = { turn: 0, level: 0, score: 0 };

export function saveDefaults() {
  return { unlocked: 1, done: {}, best: {}, gelt: 0, char: 0, lives: 5, score: 0, sc: {}, big: {} };
}

/** The one save record, mutated in place (importers keep the same object). */
export const save = saveDefaults();

const isRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

/** localStorage behind a guard: refused reads give nothing, refused writes are dropped. */
export function guardedStorage(get = () => globalThis.localStorage) {
  const guard = (fn, fallback) => {
    try {
      return fn(get());
    } catch {
      return fallback;
    }
  };
  return {
    getItem: (k) => guard((s) => s?.getItem(k) ?? null, null),
    setItem: (k, v) => guard((s) => s?.setItem(k, v), undefined),
    removeItem: (k) => guard((s) => s?.removeItem(k), undefined),
  };
}

/** The seams: the storage and the page reload (tests replace both). */
export const saveIO = {
  storage: guardedStorage(),
  reload: () => globalThis.location?.reload(),
};

/** Stores the whole record; a refused write changes nothing and shows nothing. */
export function writeSave() {
  try {
    saveIO.storage.setItem(SAVE_KEY, JSON.stringify(save));
  } catch {
    /* refused or full: the record lives on in memory */
  }
}

// Moves the entries of a level-index record to their new indices; others are dropped.
function moveLevels(rec) {
  const out = {};
  for (const [k, v] of Object.entries(rec)) {
    if (/^[0-4]$/.test(k)) out[ORDER2_MAP[Number(k)]] = v;
  }
  return out;
}

/** The one-time move of progress to the reordered World 1. Returns whether it ran. */
export function migrateOrder(rec) {
  if (rec.order2) return false;
  rec.done = moveLevels(rec.done);
  rec.best = moveLevels(rec.best);
  if (rec.lastNode !== undefined) {
    const moved = ORDER2_MAP[rec.lastNode];
    if (moved === undefined) delete rec.lastNode;
    else rec.lastNode = Math.min(moved, (rec.unlocked || 1) - 1);
  }
  rec.order2 = true;
  return true;
}

// The entries of a stored record that pass `ok` (a record of another kind gives none). The key
// "__proto__" is skipped: set on a plain object it would replace the object's prototype.
function entries(rec, ok) {
  const out = {};
  if (!isRecord(rec)) return out;
  for (const [k, v] of Object.entries(rec)) if (k !== '__proto__' && ok(v)) out[k] = v;
  return out;
}

// The scalars of `got` that pass their checks, over `rec` (the others keep rec's default, or
// stay absent when it has none).
function takeScalars(rec, got, checks) {
  for (const [k, ok] of Object.entries(checks)) if (k in got && ok(got[k])) rec[k] = got[k];
}

// A stored Family Play game, each field checked like the record's own.
function soundFam(got) {
  const fam = { ...FAM_DEFAULTS };
  takeScalars(fam, got, FAM_SCALARS);
  fam.coins = entries(got.coins, int(0, MAX_COUNT));
  fam.big = entries(got.big, (v) => v === 1);
  fam.sc = entries(got.sc, isRecord);
  if ('last' in got) fam.last = entries(got.last, int(0, MAX_COUNT));
  return fam;
}

/**
 * The stored text read over the defaults. Unreadable text leaves the defaults; every field is
 * checked, and one of the wrong kind or out of range falls back to its default. Fields this
 * version does not know are kept as they are.
 */
export function mergeStored(text) {
  const rec = saveDefaults();
  let got = null;
  try {
    got = text == null ? null : JSON.parse(text);
  } catch {
    got = null;
  }
  if (!isRecord(got)) return rec;
  for (const [k, v] of Object.entries(got))
    if (k !== '__proto__' && !(k in SCALARS) && !(k in rec) && k !== 'fam') rec[k] = v;
  takeScalars(rec, got, SCALARS);
  rec.done = entries(got.done, (v) => v === true);
  rec.best = entries(got.best, int(0, MAX_COUNT));
  rec.sc = entries(got.sc, isRecord);
  rec.big = entries(got.big, (v) => v === 1);
  if (isRecord(got.fam)) rec.fam = soundFam(got.fam);
  return rec;
}

/** Loads the record into `save` (when the game script starts), migrating it once. */
export function loadSave() {
  const rec = mergeStored(saveIO.storage.getItem(SAVE_KEY));
  for (const k of Object.keys(save)) delete save[k];
  Object.assign(save, rec);
  if (migrateOrder(save)) writeSave();
  syncWho();
  return save;
}

/** The settings' reset: the stored record goes and the page starts over. */
export function eraseSave() {
  saveIO.storage.removeItem(SAVE_KEY);
  saveIO.reload();
}

/** Family Play is the current mode. */
export function famOn() {
  return !!save.fam && save.fam.on === true;
}

/** Tells the world who plays: the current character and whether abilities are off. */
export function syncWho() {
  who.ch = charAt(save.char);
  who.family = famOn();
}

/** The small coins and coin boxes taken in this mode, per level key ("x,y" -> 1). */
export function coinStore() {
  if (famOn()) {
    if (!isRecord(save.fam.sc)) save.fam.sc = {};
    return save.fam.sc;
  }
  if (!isRecord(save.sc)) save.sc = {};
  return save.sc;
}

/** The taken cells of one level key in this mode (created on first use). */
export function coinsTaken(key) {
  const st = coinStore();
  if (!isRecord(st[key])) st[key] = {};
  return st[key];
}

/** Marks a small coin (or coin box) at cell (x, y) of level `key` as taken, and writes. */
export function markCoin(key, x, y) {
  coinsTaken(key)[`${x},${y}`] = 1;
  writeSave();
}

/** In Family Play, n gelt to the coins of the player on turn; otherwise nothing. */
export function famCoin(n) {
  if (!famOn()) return;
  const f = save.fam;
  if (!isRecord(f.coins)) f.coins = {};
  const id = famIdOf(f.turn);
  f.coins[id] = (f.coins[id] || 0) + n;
}

/** n gelt to this run, to the saved total (both modes) and to the family player on turn.
 * The caller writes. */
export function payGelt(n) {
  game.gelt += n;
  keepGelt(n);
}

// n gelt already paid to the run, kept in the saved total and by the family player on turn.
function keepGelt(n) {
  save.gelt = (save.gelt || 0) + n;
  famCoin(n);
}

// The world's small coins: the run's gelt is paid there, the save keeps it and the taken cell
// and writes both at once.
seams.takenCells = coinsTaken;
on('gelt', (n) => {
  keepGelt(n);
  writeSave();
});

// The Family Play turn order lives here so gelt can be paid without a module cycle.
export const FAM_ORDER = [
  'totty',
  'mommy',
  'brock',
  'gelka',
  'haskon',
  'tevan',
  'orlina',
  'benzo',
  'vemmy',
  'darvo',
  'quentel',
  'kesho',
  'ninna',
  'lorka',
  'yubi',
  'lorkakvorn',
  'pirla',
  'lorkaz',
  'ninnaz',
  'sarnoz',
  'tamsi',
  'benzobaby',
];

/** The id on turn `turn` (never a negative modulo). */
export function famIdOf(turn) {
  const n = FAM_ORDER.length;
  return FAM_ORDER[(((turn | 0) % n) + n) % n];
}
