// Waking the audio from a place: the context is asked at once (inside the press), and what waits
// on the wake goes on when the context runs, refuses, or never answers (a browser without a sound
// device keeps it asleep for good), the last after half a second of place time.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openHost } from '../../client/places/host.js';

class Node extends EventTarget {
  constructor() {
    super();
    this.style = {};
    this.dataset = {};
  }
  appendChild(c) {
    return c;
  }
  remove() {}
}

function fakeWindow() {
  const win = new EventTarget();
  win.requestAnimationFrame = () => 1;
  win.cancelAnimationFrame = () => {};
  win.navigator = { getGamepads: () => [] };
  win.document = { body: new Node(), createElement: () => new Node() };
  win.ZTPlaceClock = { held: true, place: null };
  return win;
}

const settle = () => new Promise((r) => setImmediate(r));

test('a wake settles when the context runs, refuses or never answers, never before', async () => {
  const never = () => new Promise(() => {});
  for (const [what, audio, asks, atOnce] of [
    ['no context', null, 0, true],
    ['running already', { state: 'running', resume: never }, 0, true],
    ['wakes', { state: 'suspended', resume: () => Promise.resolve() }, 1, true],
    ['refuses', { state: 'suspended', resume: () => Promise.reject(new Error('no')) }, 1, true],
    [
      'throws',
      {
        state: 'suspended',
        resume() {
          throw new Error('no');
        },
      },
      1,
      true,
    ],
    ['never answers', { state: 'suspended', resume: never }, 1, false],
  ]) {
    let asked = 0;
    const ctx = audio && {
      ...audio,
      resume() {
        asked++;
        return audio.resume();
      },
    };
    const win = fakeWindow();
    const h = openHost(
      { name: 'test', create: () => ({ step() {}, draw() {}, dispose() {} }) },
      { win, audioCtx: ctx },
    );
    let woke = false;
    h.ctx.wake().then(() => (woke = true));
    assert.equal(asked, asks, `${what}: asked inside the press`);
    await settle();
    assert.equal(woke, atOnce, `${what}: settled at once`);
    h.step(29, 1 / 60);
    await settle();
    assert.equal(woke, atOnce, `${what}: before half a second of place time`);
    h.step(2, 1 / 60);
    await settle();
    assert.equal(woke, true, `${what}: settled after half a second of place time`);
    h.close();
  }
});
