// Zevvo's sunset on the lake deck through the real up-pipe: the sun sinking to the far shore
// while he learns, his three tries at holding it (hand, skullcap, tongs), the evening's darkness,
// where his poses stand and what they hold, the pose he is drawn in while a picture loads, the
// reward and a replay.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  STEP,
  boot,
  decode,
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
import { world } from '../../client/world/state.js';
import { SEDRA_PICS, horizonY, poseBox } from '../../client/rooms/sedra-step.js';
import { poseShown } from '../../client/rooms/sedra.js';
import { SEDRA_POSES } from '../../client/rooms/scene-art.js';

const sedra = () => sceneState('sedra');
const def = () => world.LV.def.sedra;
const near = (a, b, d = 2 * STEP) => Math.abs(a - b) <= d;

beforeEach(() => {
  undecodeAll();
  boot();
  enterRoom('sedra');
});

test('while he learns the sun sinks behind the far shore and the evening darkens; at 10.5 s he reaches', () => {
  const st = sedra();
  const start = { ...st.sun };
  assert.ok(start.x === 192 + 7 * 16 && near(start.y, horizonY() - 0.33 * 192, 1e-9));
  let lowest = -Infinity;
  const t = secondsUntil(() => {
    lowest = Math.max(lowest, st.sun.y);
    return st.phase !== 'learn';
  });
  assert.ok(near(t, 10.5), `he reached at ${t} s`);
  assert.ok(near(lowest, horizonY() - 2, 1e-6), 'down to 2 px above the shore, no further');
  assert.ok(near(st.sun.x, start.x - 10, 1e-6), 'drifting 10 px left');
  assert.ok(near(st.dusk, 0.42, 1e-6));
  assert.deepEqual(notes.slice(0, 4), [62, 65, 67, 69]);
  assert.equal(notes.length, Math.ceil(10.5 / 0.5), 'one note every 0.5 s');
});

test('hand, skullcap, tongs: the phases, their sounds, steam, flames and smoke', () => {
  const st = sedra();
  secondsUntil(() => st.phase === 'hands');
  sounds.length = notes.length = 0;
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'yarm'),
      2.8,
    ),
  );
  assert.deepEqual(sounds, ['whoosh'], 'too hot');
  assert.ok(st.steam.length > 0);
  sounds.length = 0;
  let flames = 0;
  let smokeAt = null;
  const yarm = secondsUntil(() => {
    flames = Math.max(flames, st.fire.length);
    if (smokeAt === null && st.smoke.length) smokeAt = st.t;
    return st.phase === 'tongs';
  });
  assert.ok(near(yarm, 3.8));
  assert.ok(flames > 3, 'the cap burns');
  assert.ok(near(smokeAt, 2.6), 'and is gone in smoke');
  assert.deepEqual(sounds, ['whoosh', 'click']);
  assert.ok(st.sun.y > horizonY(), 'the sun has slipped below the shore');
  sounds.length = 0;
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'hold'),
      1.8,
    ),
  );
  assert.deepEqual(sounds, ['appear']);
  assert.deepEqual(notes, [], 'no tune while he struggles');
  const [tx, ty] = poseBox(def(), 'tongs').tip;
  steps(60);
  assert.ok(
    Math.abs(st.sun.x - (tx + 3)) <= 0.8 + 1e-9 && near(st.sun.y, ty - 3, 1e-9),
    'in the tongs',
  );
  assert.ok(notes.length >= 2, 'the tune again');
});

test('the evening peaks at 0.62 while the cap burns and settles at 0.34 with the sun held', () => {
  const st = sedra();
  const peak = { dusk: 0, phase: null };
  let ran = st.phase; // the phase the last step ran in
  secondsUntil(() => {
    if (st.dusk > peak.dusk) Object.assign(peak, { dusk: st.dusk, phase: ran });
    ran = st.phase;
    return st.phase === 'hold';
  });
  assert.equal(peak.phase, 'yarm');
  assert.ok(peak.dusk <= 0.62 && peak.dusk > 0.55);
  steps(60 * 3);
  assert.ok(near(st.dusk, 0.34, 1e-9));
});

test('held up 2.2 s: a 1-up drops beside the table, the big coin may show', () => {
  const st = sedra();
  secondsUntil(() => st.phase === 'hold');
  assert.equal(world.LV.bigReady, undefined);
  assert.ok(
    near(
      secondsUntil(() => oneUps().length > 0),
      2.2,
    ),
  );
  // Dropped 70 px right of the chair's leg and 60 above the floor; it has moved one step since.
  const [u] = oneUps();
  assert.ok(Math.abs(u.x + u.w / 2 - 262) < 1 && Math.abs(u.y - 132) < 2, `${u.x}, ${u.y}`);
  assert.ok(u.vx < 0 && u.vy < 0, 'moving left and up');
  assert.equal(world.LV.bigReady, true);
});

test('each pose stands its chair leg on the column and its floor line on the floor', () => {
  const d = def();
  for (const [name, w, h] of [
    ['learn', 320, 512],
    ['ouch', 480, 512],
    ['yarm', 470, 532],
    ['tongs', 560, 558],
  ]) {
    const p = SEDRA_POSES[name];
    decode(SEDRA_PICS[name], w, h);
    const b = poseBox(d, name);
    assert.ok(near(b.h, 76 * p.size, 1e-9), name);
    assert.ok(near(b.w, (b.h * w) / h, 1e-9), `${name}: width by its proportions`);
    assert.ok(near(b.x + p.leg * b.w, 192, 1e-9) && near(b.y + p.floor * b.h, 192, 1e-9), name);
    const tip = p.tip ? [b.x + p.tip[0] * b.w, b.y + p.tip[1] * b.h] : [222, 192 - b.h];
    assert.deepEqual(b.tip, tip, `${name}: what he holds up`);
  }
});

test('until a new pose has decoded he stays drawn learning', () => {
  const st = sedra();
  secondsUntil(() => st.phase === 'hands');
  assert.equal(poseShown(st), 'learn');
  decode(SEDRA_PICS.ouch, 480, 512);
  assert.equal(poseShown(st), 'ouch');
  secondsUntil(() => st.phase === 'yarm');
  assert.equal(poseShown(st), 'learn', 'the skullcap pose has not arrived');
});

test('a replay plays it again from sunset; its 1-up vanishes at once', () => {
  secondsUntil(() => sedra().oneup);
  leaveAndReenter('sedra');
  assert.equal(world.LV.replay, true);
  assert.deepEqual([sedra().phase, sedra().dusk], ['learn', 0]);
  secondsUntil(() => sedra().oneup);
  steps(1);
  assert.deepEqual(oneUps(), []);
});
