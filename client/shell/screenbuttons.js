// Big buttons over the canvas for touch play (climb a ladder, open a door): made on first show,
// shown while the player may use them. A press wakes the audio and counts, in the level scene
// only, as pressing up. Without a page (node) they are records that show nothing.
import { shell } from './scenes.js';
import { wakeAudio } from './ui.js';

const BUTTONS = new Map();

/** The button `id` with its label; `taps` counts the presses not yet taken. */
export function screenButton(id, label) {
  let b = BUTTONS.get(id);
  if (!b) {
    b = { id, label, el: null, shown: false, taps: 0 };
    BUTTONS.set(id, b);
  }
  return b;
}

function make(b) {
  const doc = globalThis.document;
  if (!doc?.body || b.el) return;
  const el = doc.createElement('button');
  el.id = b.id;
  el.className = 'top';
  el.textContent = b.label;
  el.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    wakeAudio();
    if (shell.scene === 'level') b.taps += 1;
  });
  doc.body.appendChild(el);
  b.el = el;
}

/** Shows or hides a button (making it on first show); hiding forgets presses not taken. */
export function showButton(b, on) {
  if (b.shown === on) return;
  b.shown = on;
  if (!on) b.taps = 0;
  if (on) make(b);
  b.el?.classList.toggle('on', on);
}

/** Takes a press of the button: true once per press. */
export function takeTap(b) {
  if (b.taps <= 0) return false;
  b.taps -= 1;
  return true;
}
