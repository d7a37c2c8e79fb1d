// The seventeen big gold coins: which level owns which, the store of those taken in the current
// mode, the take rule, the texts that count what is still hidden, and the Family Play lock.
import { getAudio } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { famOn, payGelt, save, writeSave } from './save.js';
import { game } from '../world/state.js';

export const BIG_VALUE = 5;
export const BIG_SCORE = 5000;
export const BIG_BY_KEY = {
  '1-1': ['toystore', 'throne', 'copyroom', 'roof337', 'classroom'],
  '1-2': ['simcha', 'rondelle', 'chomp', 'pool'],
  '1-3': ['sedra', 'paint', 'swings'],
  '1-4': ['dips', 'hgallery', 'plane'],
  '1-5': ['dancestage', 'sarnofilm'],
};
export const BIG_IDS = Object.values(BIG_BY_KEY).flat();
const LEVELS = 5;
const ONEUP_AFTER_MS = 160;

/** The timer seam for the second note of the take. */
export const bigIO = { later: (fn, ms) => setTimeout(fn, ms) };

// The current mode's store (Family Play keeps its own), made empty on first use.
function store() {
  const owner = famOn() ? save.fam : save;
  if (!owner.big || typeof owner.big !== 'object') owner.big = {};
  return owner.big;
}

export function bigHas(id) {
  return store()[id] === 1;
}

export function bigCount() {
  return BIG_IDS.filter(bigHas).length;
}

/** The ids of level index i (by its key); none for an unknown index. */
export function bigLvlIds(i) {
  const key = LEVEL_INFO[i]?.key;
  return (key && BIG_BY_KEY[key]) || [];
}

export function bigLvlDone(i) {
  return bigLvlIds(i).every(bigHas);
}

export function bigLvlTaken(i) {
  return bigLvlIds(i).filter(bigHas).length;
}

/** How many of level i's coins are missing, as text ("" when none); never where they are. */
export function bigMissTxt(i) {
  const n = bigLvlIds(i).length - bigLvlTaken(i);
  if (n <= 0) return '';
  return `${n} big coin${n === 1 ? '' : 's'}`;
}

/** Takes a coin once per store: gelt, score, sounds, written. True if taken now. */
export function bigTake(id) {
  if (!id || bigHas(id)) return false;
  store()[id] = 1;
  payGelt(BIG_VALUE);
  game.score += BIG_SCORE;
  writeSave();
  const audio = getAudio();
  audio.sfx('coin');
  bigIO.later(() => getAudio().sfx('oneup'), ONEUP_AFTER_MS);
  return true;
}

/** How many levels are open, counted from the first. Family Play waits for every big coin of
 * the levels before. */
export function mapUnl() {
  if (!famOn()) return LEVELS;
  const u = save.unlocked || 1;
  for (let j = 0; j < u - 1; j++) if (!bigLvlDone(j)) return j + 1;
  return u;
}

/** The record the place modules take and check their coins through. */
export const ZT_BIG = {
  value: BIG_VALUE,
  ids: BIG_IDS,
  has: bigHas,
  take: bigTake,
  count: bigCount,
  byKey: BIG_BY_KEY,
};
