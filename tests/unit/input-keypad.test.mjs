// The keypad's Enter acts as Enter wherever Enter does: the game's buttons (menus, pause), the
// cabin's action key and the film's skip and replay. Firefox's driver sends Enter as the keypad's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createInput } from '../../client/input/index.js';
import { buttonOf } from '../../client/input/keyboard.js';
import { keyAction as cabinKey } from '../../client/places/plane/rules.js';
import { createPlayback, keyAction as filmKey } from '../../client/finale/playback.js';

const memStore = () => {
  const m = new Map();
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, v) };
};

test('the keypad Enter is Enter to the game, the cabin and the film', () => {
  const film = (t, tapToStart = false) => {
    const pb = createPlayback({ t, tapToStart });
    return (code) => filmKey(pb, code);
  };
  for (const [where, what, Enter] of [
    ['game buttons', buttonOf, 'start'],
    ['cabin', (c) => cabinKey(c, false), 'act'],
    ['cabin, a repeat', (c) => cabinKey(c, true), null],
    ['film, waiting for its tap', film(0, true), null],
    ['film, playing', film(5), 'skip'],
    ['film, on its card', film(49), 'replay'],
  ]) {
    assert.equal(what('Enter'), Enter, `${where}: Enter`);
    assert.equal(what('NumpadEnter'), Enter, `${where}: the keypad's Enter`);
  }
  assert.equal(buttonOf('NumpadAdd'), undefined, 'other keypad keys stay the browser’s');
});

test('a keypad Enter tapped between two polls presses start once, and its release lets go', () => {
  const inp = createInput({ storage: memStore() });
  assert.equal(inp.keyDown('NumpadEnter'), true, 'the key is the game’s (no browser default)');
  inp.poll();
  assert.deepEqual([inp.pressed.start, inp.held.start], [true, true]);
  inp.keyDown('NumpadEnter'); // a repeat
  inp.poll();
  assert.equal(inp.pressed.start, false);
  inp.keyUp('NumpadEnter');
  inp.poll();
  assert.deepEqual([inp.held.start, inp.released.start], [false, true]);
});
