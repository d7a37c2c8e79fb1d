// Keyboard, latch and polling: the press/hold/release rules every scene relies on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createInput } from '../../client/input/index.js';
import { KEYMAP } from '../../client/input/keyboard.js';

const memStore = () => {
  const m = new Map();
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, v), m };
};
const make = (opts = {}) => createInput({ storage: memStore(), ...opts });

test('every button has keys and no key drives two buttons', () => {
  const codes = Object.values(KEYMAP).flat();
  assert.equal(new Set(codes).size, codes.length);
  const inp = make();
  assert.deepEqual(Object.keys(KEYMAP), inp.BTNS);
});

test('a key tapped between two polls gives exactly one press', () => {
  const inp = make();
  inp.keyDown('KeyZ');
  inp.keyUp('KeyZ');
  inp.poll();
  assert.equal(inp.pressed.A, true);
  assert.equal(inp.held.A, true, 'held for exactly that one poll');
  inp.poll();
  assert.deepEqual([inp.pressed.A, inp.held.A, inp.released.A], [false, false, true]);
  inp.poll();
  assert.equal(inp.released.A, false);
});

test('a held key presses once, repeats do not press again', () => {
  const inp = make();
  inp.keyDown('ArrowRight');
  inp.poll();
  inp.keyDown('ArrowRight'); // key repeat
  inp.poll();
  assert.equal(inp.pressed.right, false);
  assert.equal(inp.held.right, true);
});

test('Z held then Space: no second press; releasing Z releases A while Space is down', () => {
  const inp = make();
  inp.keyDown('KeyZ');
  inp.poll();
  assert.equal(inp.pressed.A, true);
  inp.keyDown('Space');
  inp.poll();
  assert.equal(inp.pressed.A, false);
  inp.keyUp('KeyZ');
  inp.poll();
  assert.deepEqual([inp.held.A, inp.released.A], [false, true]);
});

test('blur releases every key', () => {
  const inp = make();
  for (const c of ['ArrowLeft', 'KeyX', 'Enter']) inp.keyDown(c);
  inp.poll();
  inp.blur();
  inp.poll();
  assert.deepEqual(
    inp.BTNS.filter((b) => inp.held[b]),
    [],
  );
  assert.deepEqual(
    ['left', 'B', 'start'].map((b) => inp.released[b]),
    [true, true, true],
  );
});

test('clear drops pressed flags but keeps held', () => {
  const inp = make();
  inp.keyDown('Enter');
  inp.poll();
  inp.clear();
  assert.deepEqual([inp.pressed.start, inp.held.start], [false, true]);
});

test('unmapped keys are left alone; mapped keys report themselves and the keyboard source', () => {
  const inp = make();
  const seen = [];
  inp.on('any', (src) => seen.push(src));
  inp.on('any', () => {
    throw new Error('a bad listener');
  });
  inp.lastSource = 'pad';
  assert.equal(inp.keyDown('KeyQ'), false);
  assert.equal(inp.lastSource, 'pad');
  assert.equal(inp.keyDown('ShiftRight'), true);
  assert.equal(inp.lastSource, 'keys');
  assert.deepEqual(seen, ['keys']);
});

test('the public records stay the same objects', () => {
  const inp = make();
  const { held, pressed, released } = inp;
  inp.keyDown('KeyA');
  inp.poll();
  inp.clear();
  assert.ok(held === inp.held && pressed === inp.pressed && released === inp.released);
});
