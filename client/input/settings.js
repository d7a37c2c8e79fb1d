// Stored touch settings and controller mapping. Storage is a seam; every read and write is
// guarded, and anything unreadable or of the wrong shape leaves the defaults.

export const TOUCH_KEY = 'zt2_touch';
export const PADMAP_KEY = 'zt2_padmap';

export const TOUCH_DEFAULTS = { swap: false, size: 1, opacity: 0.45, show: 'auto' };
export const SIZES = [0.8, 1, 1.2];
export const SHOWS = ['auto', 'on', 'off'];

// Standard-layout button indices per action; `run` also drives B (shoulders and triggers).
export const DEFAULT_PAD = {
  A: [1],
  B: [0],
  X: [3],
  Y: [2],
  start: [9],
  select: [8],
  run: [4, 5, 6, 7],
};
export const XBOX_PAD = {
  A: [0],
  B: [2],
  X: [3],
  Y: [1],
  start: [9],
  select: [8],
  run: [4, 5, 6, 7],
};
export const PAD_ACTIONS = Object.keys(DEFAULT_PAD);

const isRecord = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

/** localStorage behind a guard: a browser that refuses storage reads as empty. */
export function guardedStorage(get = () => globalThis.localStorage) {
  return {
    getItem(k) {
      try {
        return get()?.getItem(k) ?? null;
      } catch {
        return null;
      }
    },
    setItem(k, v) {
      try {
        get()?.setItem(k, v);
      } catch {
        /* refused: the change holds until reload */
      }
    },
  };
}

export function readJSON(storage, key) {
  try {
    const t = storage.getItem(key);
    return t == null ? null : JSON.parse(t);
  } catch {
    return null;
  }
}

export function writeJSON(storage, key, value) {
  try {
    storage.setItem(key, JSON.stringify(value));
  } catch {
    /* refused: the change holds until reload */
  }
}

const CHECKS = {
  swap: (v) => typeof v === 'boolean',
  size: (v) => typeof v === 'number' && v > 0 && v <= 2,
  opacity: (v) => typeof v === 'number' && v >= 0 && v <= 1,
  show: (v) => SHOWS.includes(v),
};

/** The touch settings: stored fields that make sense, over the defaults. */
export function loadCfg(storage) {
  const cfg = { ...TOUCH_DEFAULTS };
  const got = readJSON(storage, TOUCH_KEY);
  if (isRecord(got)) {
    for (const k of Object.keys(CHECKS)) if (CHECKS[k](got[k])) cfg[k] = got[k];
  }
  return cfg;
}

const isIndexList = (v) =>
  Array.isArray(v) && v.every((i) => Number.isInteger(i) && i >= 0 && i < 64);

/** A deep copy of a mapping, each action's list kept only when it is a list of indices. */
export function copyPadMap(m) {
  const out = {};
  for (const a of PAD_ACTIONS) {
    out[a] = isRecord(m) && isIndexList(m[a]) ? [...m[a]] : [...DEFAULT_PAD[a]];
  }
  return out;
}

/**
 * A copy of the mapping with `action` on the one button `idx`. A button is never left on two
 * actions: the action that had it takes the buttons `action` had instead (the two swap), as
 * players expect of a remap screen. `run` only drives B, so B may share a shoulder with it.
 */
export function withPadButton(m, action, idx) {
  const out = copyPadMap(m);
  const old = out[action] || [];
  out[action] = [idx];
  for (const a of PAD_ACTIONS) {
    if (a === action || !out[a].includes(idx) || (a === 'run' && action === 'B')) continue;
    const kept = out[a].filter((i) => i !== idx);
    out[a] = [...kept, ...old.filter((i) => i !== idx && !kept.includes(i))];
  }
  return out;
}

/** The stored mapping, used only when it has an A entry. */
export function loadPadMap(storage) {
  const got = readJSON(storage, PADMAP_KEY);
  return isRecord(got) && isIndexList(got.A) ? copyPadMap(got) : copyPadMap(DEFAULT_PAD);
}
