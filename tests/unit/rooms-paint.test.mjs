// Vemmy's purple paint shop through the real MINI-only pipe: who gets in, the show's timeline and
// sounds, two coats on every band of her, the robot's gun just beyond her, the purple wipe, the
// purple copy's colours, the purple 1-up and a replay.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  STEP,
  boot,
  enterRoom,
  leaveAndReenter,
  notes,
  oneUps,
  sceneState,
  secondsUntil,
  sounds,
  steps,
  undecodeAll,
} from './rooms-kit.mjs';
import { start, driver } from './world-flag-kit.mjs';
import { FX, world } from '../../client/world/state.js';
import { FORM } from '../../client/world/player.js';
import { aimAt, gunTip, paintLayout } from '../../client/rooms/paint-step.js';
import { purpleOf } from '../../client/rooms/paint.js';

const paint = () => sceneState('paint');
const def = () => world.LV.def.paint;
const near = (a, b, d = 2 * STEP) => Math.abs(a - b) <= d;

beforeEach(() => {
  undecodeAll();
  boot();
});

test('only a MINI player goes down the pipe, so he watches at MINI size', () => {
  start(0);
  const run = driver();
  const pipe = world.LV.pipes.find((p) => p.x === 55);
  const P = world.P;
  Object.assign(P, { x: (pipe.x + 0.5) * 16 - P.w / 2, y: pipe.y * 16 - P.h, onGround: true });
  run(90, 'down');
  assert.equal(world.LV.room, undefined, 'a small player stays out');
  enterRoom('paint');
  assert.deepEqual([world.LV.room, world.P.form], ['paint', FORM.mini]);
});

test('the show: in, the button, the shaking, the spray, the walk with its tune, the purple 1-up', () => {
  enterRoom('paint');
  const st = paint();
  const lay = paintLayout(def());
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'walkin'),
      0.8,
    ),
  );
  const walkIn = secondsUntil(() => st.phase === 'press');
  assert.ok(near(walkIn, (lay.stop + 24) / 62, 3 * STEP));
  assert.deepEqual([st.rx, st.face], [lay.stop, -1], 'at the machine, facing it');
  assert.ok(
    near(
      secondsUntil(() => sounds.includes('click')),
      0.6,
    ),
  );
  const sparks = FX.filter((f) => f.type === 'spark' && f.t <= STEP + 1e-9);
  assert.equal(sparks.length, 5, 'five sparks at the button');
  assert.ok(sparks.every((f) => Math.hypot(f.x - lay.button[0], f.y - lay.button[1]) < 3));
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'shake'),
      0.6,
    ),
  );
  assert.deepEqual(sounds.slice(0, 2), ['click', 'pound']);
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'spray'),
      1.5,
    ),
  );
  assert.ok(sounds.includes('bump') && sounds.at(-1) === 'whoosh');
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'walk'),
      4.9,
    ),
  );
  assert.equal(sounds.at(-1), 'cheer');
  assert.deepEqual(st.coat, new Array(21).fill(1), 'fully purple whatever the coats reached');
  assert.deepEqual(st.wipe, { from: lay.stop - 14, to: lay.stop + 6 });
  const walk = secondsUntil(() => st.phase === 'done');
  assert.ok(near(walk, (320 - lay.stop) / 34, 3 * STEP));
  assert.deepEqual([st.rx, st.wipe.to, st.wipe.from], [320, 326, lay.stop - 14]);
  assert.equal(st.prints.length, Math.floor((320 - lay.stop) / 9), 'a footprint every 9 px');
  assert.deepEqual(notes.slice(0, 4), [67, 71, 74, 79]);
  assert.equal(world.LV.bigReady, undefined);
  assert.ok(
    near(
      secondsUntil(() => oneUps().length > 0),
      0.8,
    ),
  );
  const [u] = oneUps();
  assert.deepEqual([u.look, u.vx < 0, u.vy < 0], ['purple', true, true]);
  assert.ok(Math.abs(u.x + u.w / 2 - 313) < 1);
  assert.equal(world.LV.bigReady, true);
  steps(120);
  assert.equal(notes.length, 16, 'the tune twice through, then silent');
});

test('two coats: every band of her is painted in a stroke of each coat, head to toe', () => {
  enterRoom('paint');
  const st = paint();
  secondsUntil(() => st.phase === 'spray');
  const coats = Array.from({ length: 21 }, () => new Set());
  let prev = [...st.coat];
  let lowest = Infinity;
  let highest = -Infinity;
  secondsUntil(() => {
    st.coat.forEach((c, b) => c > prev[b] && coats[b].add(st.t < 2.4 ? 1 : 2));
    prev = [...st.coat];
    if (st.spraying) {
      lowest = Math.min(lowest, st.rot);
      highest = Math.max(highest, st.rot);
    }
    return st.t >= 4.4;
  });
  coats.forEach((c, b) => assert.deepEqual([...c].sort(), [1, 2], `band ${b}`));
  assert.ok(
    st.coat.some((c) => c < 1),
    'the coats alone leave some bands short of full',
  );
  assert.ok(lowest >= -0.3 - 1e-9 && highest <= 0.15 + 1e-9 && lowest < -0.2, 'the arm follows');
});

test('the spray: four bands a coat, sweeping back and forth across her 14 px', () => {
  const top = 192 - 42;
  for (const [t, x, y] of [
    [0.4, 100 - 7, top + 5.25],
    [0.65, 100, top + 5.25],
    [0.9 + 1e-9, 100 + 7, top + 15.75],
    [1.15, 100, top + 15.75],
    [1.9 + 0.25, 100, top + 36.75],
    [2.4 + 0.125, 100 - 3.5, top + 5.25],
  ]) {
    const a = aimAt(t, 100, 42);
    assert.ok(Math.abs(a.x - x) < 1e-6 && Math.abs(a.y - y) < 1e-6, `at ${t}: ${a.x}, ${a.y}`);
  }
});

test('the robot stands so that its gun, turned lowest, is 12 px beyond her', () => {
  enterRoom('paint');
  const lay = paintLayout(def());
  const m = lay.machine;
  assert.deepEqual([m.x + m.w / 2, m.y], [208, 192 - 74]);
  assert.equal(lay.stop, m.x + m.w + 14);
  assert.ok(Math.abs(gunTip(lay, -0.3)[0] - (lay.stop + 12)) < 1e-9);
  assert.ok(gunTip(lay, 0.15)[1] < gunTip(lay, -0.3)[1], 'turned up, the gun rises');
});

test('the purple copy keeps light and shade, in purple', () => {
  const cases = [
    [
      [255, 255, 255],
      [190, 120, 255],
    ],
    [
      [0, 0, 0],
      [52.5, 17.5, 75.25],
    ],
    [
      [255, 0, 0],
      [85.35, 33.55, 120.775],
    ],
  ];
  for (const [rgb, want] of cases) {
    const got = purpleOf(...rgb);
    got.forEach((v, i) => assert.ok(Math.abs(v - want[i]) < 0.01, `${rgb}: ${got}`));
  }
  const light = (c) => 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
  const ramp = [0, 40, 90, 160, 230].map((v) => purpleOf(v, v, v));
  ramp.slice(1).forEach((c, i) => assert.ok(light(c) > light(ramp[i]), 'lighter stays lighter'));
  assert.ok(
    ramp.every(([r, g, b]) => b > r && r > g),
    'and purple',
  );
});

test('a replay plays the whole show again; the purple 1-up vanishes at once', () => {
  enterRoom('paint');
  secondsUntil(() => paint().oneup);
  leaveAndReenter('paint');
  assert.equal(world.LV.replay, true);
  assert.deepEqual([paint().phase, paint().soak, paint().wipe], ['wait', 0, null]);
  secondsUntil(() => paint().oneup);
  steps(1);
  assert.deepEqual(oneUps(), []);
});
