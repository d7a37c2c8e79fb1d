// The frame loop: fixed steps, the five-step ceiling, dropping the rest, scene changes mid-frame.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { createInput } from '../../client/input/index.js';
import { MAX_STEPS, STEP, frameDt, loop, runFrame, startLoop } from '../../client/shell/loop.js';
import { SCENES, go, hit, shell, tapAt } from '../../client/shell/scenes.js';

const fakeCtx = { setTransform() {} };
let input;
let log;

beforeEach(() => {
  input = createInput({ storage: { getItem: () => null, setItem() {} } });
  globalThis.ZTInput = input;
  log = [];
  for (const k of Object.keys(SCENES)) delete SCENES[k];
  loop.acc = 0;
  loop.last = null;
  SCENES.stepped = {
    update: (dt) => log.push(['update', dt]),
    draw: (dt) => log.push(['draw', dt]),
  };
  SCENES.menu = { draw: (dt) => log.push(['menu', dt]) };
});

const count = (what) => log.filter((e) => e[0] === what).length;

test('a multi-second gap runs at most five steps and drops the rest', () => {
  go('stepped');
  runFrame(frameDt(1000), fakeCtx); // first frame: dt 0
  runFrame(frameDt(4000), fakeCtx); // 3 s later, capped at 0.25 s = 15 steps
  assert.equal(count('update'), MAX_STEPS);
  assert.equal(loop.acc, 0, 'the rest is dropped, not made up');
  log.length = 0;
  runFrame(STEP, fakeCtx);
  assert.equal(count('update'), 1, 'the next frame runs normally');
});

test('a short frame keeps its remainder for the next', () => {
  go('stepped');
  runFrame(2.5 * STEP, fakeCtx);
  assert.equal(count('update'), 2);
  runFrame(0.6 * STEP, fakeCtx);
  assert.equal(count('update'), 3);
  assert.ok(Math.abs(shell.sceneT - 3 * STEP) < 1e-9);
});

test('a scene change inside a step stops stepping and draws the new scene with dt 0', () => {
  SCENES.stepped.update = () => {
    log.push(['update']);
    input.keyDown('KeyZ');
    input.poll(); // A pressed during the step
    go('menu');
    input.keyDown('Enter');
    input.poll();
  };
  go('stepped');
  runFrame(4 * STEP, fakeCtx);
  assert.deepEqual(log, [['update'], ['menu', 0]]);
  assert.equal(loop.acc, 0);
  assert.equal(input.pressed.start, false, 'pressed flags are cleared before the new scene draws');
});

test('menu scenes: one poll, tNow and sceneT advance, draw once with dt', () => {
  go('menu');
  const t0 = shell.tNow;
  input.keyDown('KeyX');
  runFrame(0.1, fakeCtx);
  assert.deepEqual(log, [['menu', 0.1]]);
  assert.equal(input.pressed.B, true, 'polled before drawing');
  assert.ok(Math.abs(shell.tNow - t0 - 0.1) < 1e-9);
  assert.equal(loop.acc, 0);
});

test('go resets the scene state, clears pressed flags and calls enter', () => {
  let entered = null;
  SCENES.menu.enter = (d) => (entered = d);
  shell.menuSel = 3;
  shell.sceneT = 9;
  input.keyDown('KeyZ');
  input.poll();
  go('menu', { level: 2 });
  assert.deepEqual(entered, { level: 2 });
  assert.deepEqual([shell.scene, shell.sceneT, shell.menuSel], ['menu', 0, 0]);
  assert.equal(input.pressed.A, false);
  assert.equal(input.held.A, true);
  go('stepped');
  assert.deepEqual(shell.sceneData, {});
});

test('taps: the last registered area wins, edges count, else the scene tap', () => {
  const got = [];
  SCENES.menu.tap = (x, y) => got.push(['scene', x, y]);
  go('menu');
  shell.hits.length = 0;
  hit(10, 10, 20, 10, () => got.push('first'));
  hit(20, 10, 20, 10, () => got.push('second'));
  tapAt(25, 15);
  tapAt(10, 20); // bottom-left corner of the first area
  tapAt(40, 10); // top-right corner of the second
  tapAt(41, 10);
  assert.deepEqual(got, ['second', 'first', 'second', ['scene', 41, 10]]);
});

test('the frame guard logs an exception and the next frame runs', () => {
  const frames = [];
  const errors = [];
  const origError = console.error;
  console.error = (e) => errors.push(e);
  let boom = true;
  SCENES.menu.draw = () => {
    if (boom) {
      boom = false;
      throw new Error('bad frame');
    }
    log.push(['menu']);
  };
  go('menu');
  let t = 0;
  loop.running = false;
  startLoop({ raf: (f) => frames.push(f), now: () => (t += 16) });
  frames.shift()();
  frames.shift()();
  console.error = origError;
  loop.running = false;
  assert.equal(errors.length, 1);
  assert.deepEqual(log, [['menu']]);
  assert.equal(frames.length, 1, 'the next frame is always requested');
});

test('ZT members added with extendZT stay live', async () => {
  const { ZT, extendZT } = await import('../../client/shell/zt.js');
  let n = 1;
  extendZT({
    get counter() {
      return n;
    },
  });
  n = 2;
  assert.equal(ZT.counter, 2);
  go('menu');
  assert.equal(ZT.scene, 'menu');
});
