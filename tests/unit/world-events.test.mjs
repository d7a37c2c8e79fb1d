// The world's notices: listeners hear in order, stop hearing when they leave, a broken one does
// not silence the rest, and the notices the world gives on its own.
import test from 'node:test';
import assert from 'node:assert/strict';
import { on, off, emit, resetEvents } from '../../client/world/events.js';
import { addScore, oneUp } from '../../client/world/score.js';
import { world } from '../../client/world/state.js';

test('listeners hear in order; off and reset stop them; a throwing one is logged and passed', () => {
  const heard = [];
  const a = (d) => heard.push(['a', d]);
  const stopB = on('x', (d) => heard.push(['b', d]));
  on('x', a);
  on('x', () => {
    throw new Error('broken listener');
  });
  on('x', (d) => heard.push(['c', d]));
  const logged = [];
  const error = console.error;
  console.error = (e) => logged.push(e.message);
  try {
    emit('x', 1);
    stopB();
    off('x', a);
    emit('x', 2);
  } finally {
    console.error = error;
  }
  assert.deepEqual(heard, [
    ['b', 1],
    ['a', 1],
    ['c', 1],
    ['c', 2],
  ]);
  assert.deepEqual(logged, ['broken listener', 'broken listener']);
  resetEvents('x');
  emit('x', 3);
  assert.equal(heard.length, 4, 'no one hears after a reset');
});

test('score and extra lives are told upward; a room replay gives no life and tells nothing', () => {
  const told = [];
  on('scored', (n) => told.push(['scored', n]));
  on('lifeGained', () => told.push(['life']));
  world.LV = { replay: false };
  addScore(200);
  oneUp(0, 0);
  world.LV = { replay: true };
  oneUp(0, 0);
  assert.deepEqual(told, [['scored', 200], ['life']]);
  resetEvents();
});
