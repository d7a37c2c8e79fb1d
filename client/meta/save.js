// The save record: all progress in one record, stored as text under one key. Loaded once when
// the game script starts, merged over the defaults, migrated once after World 1 was reordered,
// and written whole on every change. Storage is a seam; a browser that refuses it keeps playing
// with the record in memory.
import { charAt } from '../shell/characters.js';
import { game, who, seams } from '../world/state.js';
import { on } from '../world/events.js';

export const SAVE_KEY = 'zt2_save';
// World 1 was reordered: old level index -> new level index.
export const ORDER2_MAP = [3, 2, 0, 1, 4];
// Fields that hold records; anything else stored under their names is not trusted.
const RECORD_FIELDS = ['done', 'best', 'sc', 'big'];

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

/** The stored text read over the defaults; unreadable text leaves the defaults. */
export function mergeStored(text) {
  const rec = saveDefaults();
  let got = null;
  try {
    got = text == null ? null : JSON.parse(text);
  } catch {
    got = null;
  }
  if (!isRecord(got)) return rec;
  Object.assign(rec, got);
  for (const f of RECORD_FIELDS) if (!isRecord(rec[f])) rec[f] = {};
  if (rec.fam !== undefined && !isRecord(rec.fam)) delete rec.fam;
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
