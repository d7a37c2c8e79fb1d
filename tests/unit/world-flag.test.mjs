import test from 'node:test';
import assert from 'node:assert/strict';
import * as kit from './world-flag-kit.mjs';
import { game, ENTS, POPS, world } from '../../client/world/state.js';
import { heightScore, PHASE, POLE, TALLY } from '../../client/world/flag.js';
import { startMega } from '../../client/world/player-forms.js';

const { STEP, POLE_GATE, POLE_ONLY, stepUntil, ent, standAt } = kit;

test('the height grabbed scores by its bounds: more than 120, 90, 60, 30, else 100', () => {
  const table = [
    [128, 5000],
    [121, 5000],
    [120, 2000],
    [91, 2000],
    [90, 800],
    [61, 800],
    [60, 400],
    [31, 400],
    [30, 100],
    [0, 100],
  ];
  for (const [h, pts] of table) assert.equal(heightScore(h), pts, `h ${h}`);
});

// The player in the air at the pole with its feet `h` above the foot, falling onto it.
function grabAt(h, level = POLE_GATE) {
  kit.boot();
  kit.start(level);
  const pole = ent(ENTS, 'flag');
  const P = world.P;
  Object.assign(P, { x: pole.x - 20, y: pole.y + pole.h - h - P.h, vx: 150, vy: 0 });
  P.onGround = false;
  kit.sounds.length = kit.music.length = 0;
  const run = kit.driver();
  stepUntil(run, () => P.flag, ['right']);
  return { P, pole, run };
}

test('grabbing the pole: clings left of it, stops the music, scores the height; above 125 px a life', () => {
  for (const [h, pts, life] of [
    [126, 5000, 1],
    [122, 5000, 0],
    [70, 800, 0],
  ]) {
    const { P, pole } = grabAt(h);
    const got = pole.y + pole.h - (P.y + P.h);
    assert.ok(Math.abs(got - h) < 6, `grabbed at ${got}, asked ${h}`);
    assert.equal(P.flag, PHASE.slide);
    assert.equal(P.x, pole.x - P.w + POLE.cling);
    assert.equal(P.vx, 0);
    assert.ok(kit.music.some((m) => m[0] === 'stop'));
    assert.ok(kit.sounds.includes('flag'));
    assert.equal(game.score, pts, `h ${h}`);
    assert.equal(game.lives, 5 + life, `h ${h}`);
    assert.equal(
      POPS.some((p) => p.txt === '1UP'),
      !!life,
    );
  }
});

test('grabbed from the ground: 100 points; the right edge 7 px before the pole is enough', () => {
  kit.boot();
  kit.start(POLE_GATE);
  const pole = ent(ENTS, 'flag');
  const P = standAt(pole.x - 7 - 11 - 1); // one pixel short of the reach
  const run = kit.driver();
  run(1);
  assert.equal(P.flag, 0);
  standAt(pole.x - 7 - P.w);
  run(1);
  assert.equal(P.flag, PHASE.slide);
  assert.equal(game.score, 100);
});

test('MEGA ends at the pole: the body returns to its form, feet kept', () => {
  kit.boot();
  kit.start(POLE_GATE);
  const pole = ent(ENTS, 'flag');
  const P = standAt(pole.x - 60);
  startMega();
  game.frozen = 0;
  const run = kit.driver();
  stepUntil(run, () => P.flag, ['right']);
  assert.equal(P.mega, 0);
  assert.equal(P.w, 11);
  assert.equal(P.h, 24);
  assert.equal(P.x, pole.x - P.w + POLE.cling);
});

test('slide, pause, walk into the gate: timings, the pennant, the hidden player, the timer held', () => {
  const { P, pole, run } = grabAt(100);
  const time0 = game.time;
  const foot = pole.y + pole.h;
  const slideSteps = stepUntil(run, () => P.flag === PHASE.pause);
  // The pennant has the longer way (from 52 to 20 px above the foot) at 140 px/s.
  const need = (foot - 20 - 52) / POLE.slide / STEP;
  assert.ok(Math.abs(slideSteps - need) <= 2, `${slideSteps} steps, ${need} expected`);
  assert.equal(P.y + P.h, foot);
  assert.equal(pole.flagY, foot - 20);
  assert.equal(P.x, pole.x + 6);
  assert.equal(P.face, 1);
  kit.sounds.length = 0;
  const pause = stepUntil(run, () => P.flag === PHASE.walk);
  assert.ok(Math.abs(pause - 0.3 / STEP) <= 1, `pause ${pause}`);
  assert.deepEqual(kit.sounds, ['clear']);
  stepUntil(run, () => game.state === 'tally');
  const gate = ent(ENTS, 'gate');
  assert.ok(P.x > gate.x + 18 && P.x < gate.x + 20, `${P.x}`);
  assert.equal(P.flag, PHASE.done);
  assert.equal(P.hidden, true);
  assert.equal(P.onGround, true, 'walked off the base block down to the ground');
  assert.equal(game.time, time0, 'the level timer stood still from the grab');
});

test('without a gate the player walks 80 px past the pole and stays in sight', () => {
  const { P, pole, run } = grabAt(40, POLE_ONLY);
  stepUntil(run, () => game.state === 'tally');
  assert.ok(P.x > pole.x + 80 && P.x <= pole.x + 82, `${P.x - pole.x}`);
  assert.equal(P.hidden, false);
});

// Runs the count from the state 'tally' with `time` units left; returns the per-step record.
function count(time) {
  const { run } = grabAt(10);
  stepUntil(run, () => game.state === 'tally');
  game.time = time;
  game.score = 0;
  kit.sounds.length = 0;
  const steps = [];
  for (let i = 0; i < 400 && steps.length < 400; i++) {
    run(1);
    steps.push({ time: game.time, score: game.score, click: kit.sounds.length, t: game.clearT });
    if (game.cleared) break;
  }
  return steps;
}

test('the count: 0.8 s of quiet, then 4 units a step at 50 points each, a click every fourth', () => {
  const steps = count(30);
  const first = steps.findIndex((s) => s.time < 30);
  assert.ok(Math.abs(steps[first].t - TALLY.wait) < STEP, `first count at ${steps[first].t}`);
  assert.equal(steps[first - 1].score, 0);
  const times = steps.slice(first, first + 8).map((s) => s.time);
  assert.deepEqual(times, [26, 22, 18, 14, 10, 6, 2, 0]);
  assert.equal(steps[first + 7].score, 30 * 50);
  // Clicks on the 1st and 5th steps of the count.
  const clicks = steps.slice(first, first + 8).map((s) => s.click);
  assert.deepEqual(clicks, [1, 1, 1, 1, 2, 2, 2, 2]);
});

test('a time of 3 is counted in one step; 1.3 s after zero the level is finished', () => {
  const steps = count(3);
  const first = steps.findIndex((s) => s.time < 3);
  assert.equal(steps[first].time, 0);
  assert.equal(steps[first].score, 150);
  const done = steps.length - 1;
  const held = (done - first) * STEP;
  assert.ok(Math.abs(held - 1.3) <= STEP, `finished ${held} s after zero`);
  assert.equal(game.cleared, true);
  assert.equal(game.tallyDone, 0);
});
