// Keyboard by physical key code, so the layout (Yiddish, English, AZERTY) never matters.
import { BTNS, emit, press } from './buttons.js';

export const KEYMAP = {
  left: ['ArrowLeft', 'KeyA'],
  right: ['ArrowRight', 'KeyD'],
  up: ['ArrowUp', 'KeyW'],
  down: ['ArrowDown', 'KeyS'],
  A: ['KeyZ', 'Space', 'KeyK'],
  B: ['KeyX', 'KeyJ', 'ShiftLeft', 'ShiftRight'],
  X: ['KeyC', 'KeyI'],
  Y: ['KeyV', 'KeyU'],
  // The keypad's Enter is Enter to a player (and some browser drivers send it for Enter).
  start: ['Enter', 'NumpadEnter', 'Escape', 'KeyP'],
  select: ['Backspace', 'Tab'],
};

const BY_CODE = Object.fromEntries(
  Object.entries(KEYMAP).flatMap(([b, codes]) => codes.map((c) => [c, b])),
);

/** The button of a key code, or undefined for keys left to the browser. */
export function buttonOf(code) {
  return Object.hasOwn(BY_CODE, code) ? BY_CODE[code] : undefined;
}

/** A key went down (repeats included); returns whether the key is ours. */
export function keyDown(s, code) {
  const b = buttonOf(code);
  if (!b) return false;
  press(s, 'keys', b, true);
  s.lastSource = 'keys';
  emit(s, 'any', 'keys');
  return true;
}

/** One flag per button, not per key: any of a button's keys going up releases it. */
export function keyUp(s, code) {
  const b = buttonOf(code);
  if (!b) return false;
  s.keys[b] = false;
  return true;
}

/** Focus lost: key and finger releases would never arrive, so let go of everything. */
export function releaseAll(s) {
  for (const b of BTNS) {
    s.keys[b] = false;
    s.touch[b] = false;
  }
}
