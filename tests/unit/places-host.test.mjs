// The place host without a browser: a window made of event targets, a hand-cranked animation
// frame and a pad list. What is checked: the clock (frames, clamp, hold and steps, timers), key
// capture by the place's rules, controller press edges and closing, the tap layer, and closing
// that releases every listener and calls back once, also when opening fails.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openHost, padEdges } from '../../client/places/host.js';

class Node extends EventTarget {
  constructor(tag) {
    super();
    this.tag = tag;
    this.style = {};
    this.dataset = {};
    this.children = [];
    this.parent = null;
  }
  appendChild(c) {
    c.parent = this;
    this.children.push(c);
    return c;
  }
  remove() {
    if (!this.parent) return;
    this.parent.children = this.parent.children.filter((c) => c !== this);
    this.parent = null;
  }
  setAttribute() {}
}

/** A window whose listeners are counted, frames cranked by hand and pads set by the test. */
function fakeWindow() {
  const win = new EventTarget();
  const live = new Map();
  const add = win.addEventListener.bind(win);
  const rm = win.removeEventListener.bind(win);
  win.addEventListener = (type, fn, o) => {
    live.set(type, (live.get(type) || 0) + 1);
    add(type, fn, o);
  };
  win.removeEventListener = (type, fn, o) => {
    live.set(type, live.get(type) - 1);
    rm(type, fn, o);
  };
  win.listeners = () => [...live.values()].reduce((a, b) => a + b, 0);
  let queue = [];
  win.requestAnimationFrame = (f) => {
    queue.push(f);
    return queue.length;
  };
  win.cancelAnimationFrame = () => (queue = []);
  win.frame = (now) => {
    const q = queue;
    queue = [];
    for (const f of q) f(now);
  };
  win.pending = () => queue.length;
  win.pads = [];
  win.navigator = { getGamepads: () => win.pads };
  win.document = {
    body: new Node('body'),
    createElement: (tag) => new Node(tag),
  };
  return win;
}

function key(win, type, code, repeat = false) {
  const e = new Event(type, { cancelable: true });
  Object.assign(e, { code, repeat });
  let stopped = false;
  e.stopImmediatePropagation = () => (stopped = true);
  win.dispatchEvent(e);
  return { stopped, prevented: e.defaultPrevented };
}

/** A place that records what the host hands it. */
function recorder(extra = {}) {
  const log = { steps: [], draws: 0, keys: [], ups: [], disposed: 0, pads: [] };
  const create = (ctx) => {
    log.ctx = ctx;
    return {
      step(dt, input) {
        log.steps.push(dt);
        log.pads.push(input.pads);
      },
      draw() {
        log.draws++;
      },
      dispose() {
        log.disposed++;
      },
      key: (e) => log.keys.push(e.code),
      keyUp: (e) => log.ups.push(e.code),
    };
  };
  return { log, desc: { name: 'test', id: 'testLayer', create, ...extra } };
}

test('the clock: frames step by their clamped time, a held clock moves only when stepped, timers on place time', () => {
  const win = fakeWindow();
  const { log, desc } = recorder();
  const h = openHost(desc, { win });
  assert.equal(win.ZTPlaceClock.place, h, 'the open place is the clock hand');
  for (const now of [1000, 1016, 1216, 1232]) win.frame(now);
  assert.deepEqual(log.steps, [0, 0.016, 0.05, 0.016], 'first frame 0, a long frame clamped');
  assert.equal(log.draws, 4);
  const fired = [];
  log.ctx.later(() => fired.push(log.ctx.t), 0.5);
  win.ZTPlaceClock.held = true;
  win.frame(5000);
  win.frame(9000);
  assert.equal(log.steps.length, 4, 'held: the wall clock moves nothing');
  h.step(29, 1 / 60);
  assert.deepEqual(fired, [], 'not yet at 0.5 s of place time');
  assert.equal(log.draws, 4, 'steps draw only when asked');
  h.step(2, 1 / 60, true);
  assert.equal(fired.length, 1);
  assert.ok(fired[0] >= 0.5 + 0.082 - 1e-9 && fired[0] < 0.6, `timer at ${fired[0]}`);
  assert.equal(log.draws, 5);
  win.ZTPlaceClock.held = false;
  h.close();
});

test('keys: what the place takes is withheld from the game, releases and repeats by its rules', () => {
  for (const [rules, code, down, up, delivered] of [
    [{}, 'KeyA', true, true, ['KeyA']],
    [{ take: (c) => c === 'KeyZ' }, 'KeyA', false, false, []],
    [{ take: (c) => c === 'KeyZ' }, 'KeyZ', true, true, ['KeyZ']],
    [{ releases: false }, 'Enter', true, false, ['Enter']],
  ]) {
    const win = fakeWindow();
    const { log, desc } = recorder({ keys: rules });
    const h = openHost(desc, { win });
    const d = key(win, 'keydown', code);
    key(win, 'keydown', code, true);
    assert.equal(d.stopped, down, `${code} down withheld`);
    assert.deepEqual(log.keys, delivered, 'a repeat is not delivered');
    assert.equal(!!log.ctx.held[code], down, 'held while down');
    assert.equal(key(win, 'keyup', code).stopped, up, `${code} up withheld`);
    assert.equal(!!log.ctx.held[code], false);
    h.close();
  }
  const win = fakeWindow();
  const { log, desc } = recorder({ keys: { repeat: true, noDefault: new Set(['ArrowUp']) } });
  const h = openHost(desc, { win });
  assert.equal(key(win, 'keydown', 'KeyQ').prevented, false);
  assert.equal(key(win, 'keydown', 'ArrowUp').prevented, true, 'no page scroll');
  key(win, 'keydown', 'ArrowUp', true);
  assert.deepEqual(log.keys, ['KeyQ', 'ArrowUp', 'ArrowUp'], 'repeats when the place wants them');
  win.dispatchEvent(new Event('blur'));
  assert.deepEqual(log.ctx.held, {}, 'focus lost lets every key go');
  h.close();
});

test('controllers: press edges, never for a button held when first seen; the closing button closes once', () => {
  const was = new Map();
  const pad = (buttons) => ({
    index: 0,
    axes: [0, 0],
    buttons: buttons.map((p) => ({ pressed: p })),
  });
  assert.deepEqual(padEdges([pad([true, false])], was)[0].pressed, [false, false], 'first sight');
  assert.deepEqual(padEdges([pad([true, true])], was)[0].pressed, [false, true]);
  assert.deepEqual(padEdges([pad([false, true])], was)[0].pressed, [false, false]);
  assert.deepEqual(padEdges([null, { ...pad([true]), connected: false }], was), []);

  const win = fakeWindow();
  let exits = 0;
  const { log, desc } = recorder({ padClose: [8] });
  win.pads = [pad(Array.from({ length: 9 }, (_, k) => k === 8))];
  const h = openHost(desc, { win, onExit: () => exits++ });
  h.step(3);
  assert.equal(h.alive(), true, 'held at opening: not a press');
  win.pads = [pad(Array(9).fill(false))];
  h.step(1);
  win.pads = [pad(Array.from({ length: 9 }, (_, k) => k === 8))];
  h.step(1);
  assert.equal(h.alive(), false);
  assert.equal(exits, 1);
  assert.equal(log.disposed, 1);
});

test('the tap layer shows while the audio sleeps and the place wants it; a tap wakes and dismisses it', () => {
  const win = fakeWindow();
  let resumed = 0;
  const audio = {
    state: 'suspended',
    resume() {
      resumed++;
      return Promise.resolve();
    },
  };
  let wanted = false;
  const { log, desc } = recorder({ tap: { html: '🔊', when: () => wanted } });
  const h = openHost(desc, { win, audioCtx: audio });
  const tap = log.ctx.layer.children[0];
  h.step(1);
  assert.notEqual(tap.style.display, 'flex', 'not wanted yet');
  wanted = true;
  h.step(1);
  assert.equal(tap.style.display, 'flex');
  tap.dispatchEvent(new Event('pointerdown'));
  assert.equal(resumed, 1);
  h.step(1);
  assert.equal(tap.style.display, 'none', 'dismissed stays dismissed while the audio wakes');
  assert.equal(log.ctx.tapDismissed, true);
  h.close();
});

test('closing releases every listener, the layer and the loop, and calls back once; a failed open leaves nothing', () => {
  const win = fakeWindow();
  const before = win.listeners();
  let exits = 0;
  const { log, desc } = recorder();
  const h = openHost(desc, { win, onExit: () => exits++ });
  log.ctx.on(win, 'pointermove', () => {});
  assert.ok(win.listeners() > before);
  assert.equal(win.document.body.children.length, 1);
  log.ctx.later(() => assert.fail('a timer after closing'), 0.01);
  log.ctx.close();
  h.close();
  h.step(5);
  win.frame(100);
  assert.equal(win.listeners(), before);
  assert.equal(win.document.body.children.length, 0);
  assert.equal(win.pending(), 0, 'no frame asked for');
  assert.deepEqual([exits, log.disposed], [1, 1]);
  assert.equal(win.ZTPlaceClock.place, null);

  const boom = () => {
    throw new Error('no picture');
  };
  assert.throws(() => openHost({ name: 'bad', create: boom }, { win, onExit: () => exits++ }));
  assert.equal(win.listeners(), before);
  assert.equal(win.document.body.children.length, 0);
  assert.equal(exits, 1, 'a failed open does not call back: the caller hears the throw');
});
