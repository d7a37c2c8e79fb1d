// The page's own error record, read by the browser smoke where a driver hears no console: what
// each kind of failure leaves in it, that the game's console still gets its errors, and that a
// page failing over and over keeps a bounded record.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { recordErrors } from '../../client/shell/errors.js';

function fakePage() {
  const win = new EventTarget();
  const logged = [];
  const con = { error: (...a) => logged.push(a) };
  return { win, con, logged, rec: recordErrors(win, con) };
}

// An event on the window as a browser sends it; `target` stands for the element it came from.
function send(win, type, fields, target) {
  const e = new Event(type);
  Object.assign(e, fields);
  if (target) Object.defineProperty(e, 'target', { value: target });
  win.dispatchEvent(e);
}

test('each failure is recorded in words, and the console still hears the game', () => {
  const { win, con, logged, rec } = fakePage();
  const err = new Error('bad');
  for (const [what, act, want] of [
    [
      'an uncaught error',
      () => send(win, 'error', { error: err, filename: 'game.js', lineno: 3 }),
      /^error: Error: bad .*\(game\.js:3\)$/,
    ],
    [
      'an uncaught error without its object',
      () => send(win, 'error', { message: 'Script error.' }),
      /^error: Script error\.$/,
    ],
    [
      'a picture that did not load',
      () => send(win, 'error', {}, { src: 'http://x/a.webp', currentSrc: '' }),
      /^could not load: http:\/\/x\/a\.webp$/,
    ],
    [
      'a style sheet that did not load',
      () => send(win, 'error', {}, { href: 'http://x/a.css' }),
      /^could not load: http:\/\/x\/a\.css$/,
    ],
    [
      'an unhandled rejection',
      () => send(win, 'unhandledrejection', { reason: 'nope' }),
      /^unhandled: nope$/,
    ],
    [
      'what a guard logged',
      () => con.error('the pool step', err),
      /^logged: the pool step Error: bad/,
    ],
  ]) {
    act();
    const got = rec.take();
    assert.equal(got.length, 1, what);
    assert.match(got[0], want, what);
  }
  assert.deepEqual(logged, [['the pool step', err]], 'the console gets the same call');
});

test('a page failing without end keeps its first entries and a count of the rest', () => {
  const { con, rec } = fakePage();
  for (let i = 0; i < 60; i++) con.error(`failure ${i}`);
  const got = rec.take();
  assert.equal(got.length, 51);
  assert.deepEqual(
    [got[0], got[49], got[50]],
    ['logged: failure 0', 'logged: failure 49', 'and 10 more'],
  );
  assert.deepEqual(rec.take(), [], 'taken once');
  con.error('x'.repeat(1000));
  assert.ok(rec.take()[0].length <= 401, 'a long line is cut');
});
