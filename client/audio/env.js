// The browser things the audio reaches through one record, so tests and the offline renderer
// can hand in their own: the context maker, settings storage, file fetching and the timer.

/** Local storage behind a guard: unavailable or refusing storage reads as empty. */
export function guardedStorage(get = () => window.localStorage) {
  return {
    get(key) {
      try {
        return get().getItem(key);
      } catch {
        return null;
      }
    },
    set(key, value) {
      try {
        get().setItem(key, value);
      } catch {
        /* settings then last until the page is reloaded */
      }
    },
  };
}

/** The page's own seams. */
export function browserEnv() {
  return {
    makeContext() {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      return Ctx ? new Ctx() : null;
    },
    storage: guardedStorage(),
    async fetchBytes(url) {
      const r = await fetch(url);
      if (!r.ok) throw new Error(`${url}: HTTP ${r.status}`);
      return r.arrayBuffer();
    },
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (id) => clearTimeout(id),
    random: Math.random,
    log: console,
  };
}
