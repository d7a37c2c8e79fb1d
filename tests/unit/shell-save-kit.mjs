// Shared set-up of the save, Family Play and big-coin tests: the real levels (for the level
// keys), a recording audio stand-in, and a storage fake that can refuse or hold any text.
import { LEVELS } from '../../client/world/levels/index.js';
import { collectLevelInfo } from '../../client/shell/levelinfo.js';
import { SAVE_KEY, guardedStorage, loadSave, saveIO } from '../../client/meta/save.js';
import { bigIO } from '../../client/meta/bigcoins.js';
import { game, world } from '../../client/world/state.js';
import { installAudioRecorder } from './audio-fake.mjs';

globalThis.ZT_LEVELS = LEVELS;
collectLevelInfo(LEVELS);

export const { sounds } = installAudioRecorder();
// The second note of a take plays at once here.
bigIO.later = (fn) => fn();

/** A storage fake: `text` is what is stored; `refuse` makes every call throw. */
export function fakeStorage(text = null, { refuse = false } = {}) {
  const st = {
    items: new Map(text == null ? [] : [[SAVE_KEY, text]]),
    writes: 0,
    getItem(k) {
      if (refuse) throw new Error('storage refused');
      return st.items.has(k) ? st.items.get(k) : null;
    },
    setItem(k, v) {
      if (refuse) throw new Error('storage refused');
      st.writes++;
      st.items.set(k, String(v));
    },
    removeItem(k) {
      if (refuse) throw new Error('storage refused');
      st.items.delete(k);
    },
    stored() {
      const t = st.items.get(SAVE_KEY);
      return t == null ? null : JSON.parse(t);
    },
  };
  return st;
}

/** Starts the game script's save over a storage holding `text` (none by default). */
export function boot(text = null, opts) {
  const st = fakeStorage(text, opts);
  // The page's own guard stands between the game and the fake, as it does before localStorage.
  saveIO.storage = guardedStorage(() => st);
  saveIO.reload = () => {};
  Object.assign(game, { started: false, lives: 5, score: 0, gelt: 0, level: 0, check: null });
  game.carryForm = 0;
  world.P = null;
  sounds.length = 0;
  loadSave();
  return st;
}
