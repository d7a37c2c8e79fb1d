// The page's small pieces around the canvas: the toast, the mute and keys buttons, waking the
// audio on every gesture, and pausing a level when the page is hidden.
import { getAudio, getInput } from './globals.js';
import { SCENES, go, shell } from './scenes.js';
import { view } from './screen.js';

const CORNER_IDS = ['bMute', 'bKeys'];

/** The corner buttons on show, as rectangles in virtual pixels (none without a page). */
export function cornerBoxes(doc = globalThis.document) {
  const k = view.DPR / view.SC;
  const out = [];
  for (const id of CORNER_IDS) {
    const r = doc?.getElementById(id)?.getBoundingClientRect?.();
    if (r && r.width > 0)
      out.push({ x: r.left * k, y: r.top * k, w: r.width * k, h: r.height * k });
  }
  return out;
}

const TOAST_MS = 2600;
let toastTimer = 0;

/** Shows a message at the bottom; each call restarts the 2.6 s before it hides. */
export function toast(msg, doc = globalThis.document) {
  const el = doc?.getElementById('toast');
  if (!el) return;
  el.textContent = msg;
  el.classList.add('show');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => el.classList.remove('show'), TOAST_MS);
}

/** Whether the audio is muted; false when there is no audio script. */
export function isMuted() {
  return getAudio().muted === true;
}

export function syncMute(doc = globalThis.document) {
  const el = doc?.getElementById('bMute');
  if (el) el.textContent = isMuted() ? '🔇' : '🔊';
}

export function wakeAudio() {
  try {
    getAudio().ensure();
  } catch (e) {
    console.error(e);
  }
}

/** The corner buttons act on pointer down and keep the press from reaching the canvas. */
export function wireButtons(doc) {
  const mute = doc.getElementById('bMute');
  mute?.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    e.stopPropagation();
    wakeAudio();
    getAudio().setMuted(!isMuted());
    syncMute(doc);
  });
  const keys = doc.getElementById('bKeys');
  keys?.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    e.stopPropagation();
    getInput()?.toggleKeys();
  });
  syncMute(doc);
}

/** Every gesture, every time: browsers let audio start only from one. */
export function wireAudioUnlock(win) {
  for (const ev of ['pointerdown', 'keydown', 'touchstart', 'touchend', 'click']) {
    win.addEventListener(ev, wakeAudio, { passive: true, capture: true });
  }
}

/** A hidden page pauses a running level unless the level says it cannot pause now. */
export function pauseOnHide() {
  if (shell.scene !== 'level' || !SCENES.pause) return false;
  const lvl = SCENES.level;
  if (lvl && typeof lvl.canPause === 'function' && !lvl.canPause()) return false;
  go('pause');
  return true;
}

export function wireHide(doc) {
  doc.addEventListener('visibilitychange', () => {
    if (doc.hidden) pauseOnHide();
  });
}

/** Controller arrivals and departures as toasts. */
export function wirePadToasts() {
  const input = getInput();
  if (!input) return;
  input.on('connect', () => toast('🎮 קאנטראלער פארבונדן · Controller connected'));
  input.on('disconnect', () => toast('🎮 Controller disconnected'));
}
