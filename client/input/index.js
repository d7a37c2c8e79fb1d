// ZTInput: keyboard, on-screen pad and controllers merged into ten buttons with held, pressed
// and released flags. createInput takes its browser pieces as seams so tests can run it in node.
import { BTNS, clearPressed, combine, createState, emit } from './buttons.js';
import { keyDown, keyUp, releaseAll } from './keyboard.js';
import { createOverlay } from './overlay.js';
import { listPads, samplePads } from './pads.js';
import {
  DEFAULT_PAD,
  PADMAP_KEY,
  TOUCH_KEY,
  XBOX_PAD,
  copyPadMap,
  guardedStorage,
  loadCfg,
  loadPadMap,
  withPadButton,
  writeJSON,
} from './settings.js';

const ORIENTATION_DELAY_MS = 200;

/**
 * Makes an input object. Seams: `storage` (getItem/setItem), `getPads` (the browser's
 * controller list), `win` and `doc` (null in tests: no listeners, no overlay).
 */
export function createInput({ storage = guardedStorage(), getPads = () => [], win, doc } = {}) {
  const s = createState();
  const cfg = loadCfg(storage);
  const padMap = loadPadMap(storage);
  const overlay = createOverlay(s, cfg, { win, doc });

  // The live mapping record stays the same object; its lists are replaced, then stored.
  function usePadMap(next) {
    for (const k of Object.keys(padMap)) delete padMap[k];
    Object.assign(padMap, next);
    writeJSON(storage, PADMAP_KEY, padMap);
  }

  const input = {
    BTNS,
    held: s.held,
    pressed: s.pressed,
    released: s.released,
    cfg,
    padMap,
    DEFAULT_PAD,
    XBOX_PAD,
    poll() {
      if (samplePads(s, listPads(getPads), padMap)) overlay.applyVisibility();
      combine(s);
    },
    clear() {
      clearPressed(s);
    },
    buildOverlay: overlay.build,
    relayout: overlay.relayout,
    applyVisibility: overlay.applyVisibility,
    toggleKeys: overlay.toggleKeys,
    // The box the pad covers on the window's left in a level (CSS px), or null when it is hidden.
    padCover: overlay.leftCover,
    saveCfg() {
      writeJSON(storage, TOUCH_KEY, cfg);
    },
    get lastSource() {
      return s.lastSource;
    },
    set lastSource(v) {
      s.lastSource = v;
    },
    get touchSeen() {
      return s.touchSeen;
    },
    on(ev, f) {
      if (s.listeners[ev] && typeof f === 'function') s.listeners[ev].push(f);
    },
    setPadMap(m) {
      usePadMap(copyPadMap(m));
    },
    setPadButton(action, idx) {
      usePadMap(withPadButton(padMap, action, idx));
    },
    captureNext(cb) {
      s.capture = { cb, base: {} };
    },
    cancelCapture() {
      s.capture = null;
    },
    connectedPads() {
      return Object.keys(s.known)
        .sort((a, b) => a - b)
        .map((i) => s.known[i]);
    },
    // Event entry points, also used by tests in place of real browser events.
    keyDown: (code) => keyDown(s, code),
    keyUp: (code) => keyUp(s, code),
    blur: () => releaseAll(s),
    padConnected(gp) {
      if (!(gp.index in s.known)) {
        s.known[gp.index] = String(gp.id);
        emit(s, 'connect', String(gp.id));
      }
      s.lastSource = 'pad';
      s.override = null;
      overlay.applyVisibility();
    },
    padDisconnected(gp) {
      delete s.known[gp.index];
      s.override = null;
      overlay.applyVisibility();
      emit(s, 'disconnect', String(gp.id));
    },
    pointers: overlay.pointers,
  };

  if (win) listen(input, overlay, s, win);
  return input;
}

function listen(input, overlay, s, win) {
  const nav = win.navigator || {};
  if ('ontouchstart' in win || nav.maxTouchPoints > 0) s.touchSeen = true;
  win.addEventListener('keydown', (e) => {
    if (input.keyDown(e.code)) e.preventDefault();
  });
  win.addEventListener('keyup', (e) => {
    if (input.keyUp(e.code)) e.preventDefault();
  });
  win.addEventListener('blur', input.blur);
  win.addEventListener('touchstart', overlay.seeTouch, { passive: true, capture: true });
  win.addEventListener('gamepadconnected', (e) => e.gamepad && input.padConnected(e.gamepad));
  win.addEventListener('gamepaddisconnected', (e) => e.gamepad && input.padDisconnected(e.gamepad));
  win.addEventListener('resize', overlay.relayout);
  win.addEventListener('orientationchange', () =>
    setTimeout(overlay.relayout, ORIENTATION_DELAY_MS),
  );
}
