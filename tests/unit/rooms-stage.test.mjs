// The dance show through the real up-pipe of the castle level: the wait for the pictures, the
// routine's moments (flashes, the canon's sparks, the finale's pyro and confetti, the coin and
// the 1-up at 23.8 s, the encore's loop back to 3.4 s), a replay's coin sound, where the stage
// lies on the screen and where the dancers stand.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  PIPES,
  STEP,
  boot,
  decode,
  enterRoom,
  leaveAndReenter,
  sceneState,
  sounds,
  steps,
  undecodeAll,
} from './rooms-kit.mjs';
import { game, world } from '../../client/world/state.js';
import { ALL_PICS, STAGE, routinePose, stageGeo } from '../../client/rooms/stage-routine.js';

PIPES.dancestage = [4, 14];
const stage = () => sceneState('stage');
const seconds = (s) => Math.round(s / STEP);
const decodeAll = () => ALL_PICS.forEach((src) => decode(src, 300, 600));

/** Steps until the routine clock has passed T (in the first pass). */
function toT(T) {
  for (let i = 0; i < seconds(40) && !(stage().T >= T && stage().phase === 'show'); i++) steps(1);
}

beforeEach(() => {
  undecodeAll();
  boot();
  enterRoom('dancestage');
});

test('the show waits at least 0.8 s, for its nine pictures at most 8 s, then opens with `appear`', () => {
  steps(1);
  assert.equal(stage().phase, 'wait');
  decodeAll();
  steps(seconds(0.7));
  assert.equal(stage().phase, 'wait', 'never before 0.8 s');
  steps(seconds(0.15));
  assert.deepEqual([stage().phase, sounds.includes('appear')], ['show', true]);
  undecodeAll();
  leaveAndReenter('dancestage');
  steps(seconds(7.9));
  assert.equal(stage().phase, 'wait', 'the pictures never came');
  steps(seconds(0.2));
  assert.equal(stage().phase, 'show', 'after 8 s it starts anyway');
});

test('the routine: flashes, the canon sparks, the finale, the 1-up and the coin at 23.8 s, the encore from 3.4 s', () => {
  decodeAll();
  const lives = game.lives;
  const flashAt = (at) => {
    toT(at);
    assert.ok(stage().flash >= 0.45, `a flash at ${at}`);
  };
  STAGE.flashes.filter((at) => at < 12.2).forEach(flashAt);
  toT(12.2);
  const seen = new Set(stage().parts);
  const born = [];
  while (stage().T < 13.8 + STEP) {
    steps(1);
    born.push(stage().parts.filter((p) => !seen.has(p) && p.kind === 'spark').length);
    stage().parts.forEach((p) => seen.add(p));
  }
  assert.deepEqual(
    born.filter((n) => n > 0),
    [6, 6, 6, 6],
    "six sparks as each of the canon's next beats begins",
  );
  assert.ok(stage().flash >= 0.45, 'a flash at 13.8');
  STAGE.flashes.filter((at) => at > 13.8).forEach(flashAt);
  sounds.length = 0;
  toT(STAGE.finale);
  const st = stage();
  assert.equal(st.flash > 0.95, true);
  assert.equal(st.parts.filter((p) => p.kind === 'fountain').length, 4);
  assert.equal(st.parts.filter((p) => p.kind === 'confetti').length, 120);
  assert.ok(sounds.includes('appear'));
  assert.equal(world.LV.bigReady, undefined);
  toT(STAGE.give - STEP);
  assert.equal(game.lives, lives);
  toT(STAGE.give);
  assert.deepEqual([game.lives, world.LV.bigReady, st.oneup], [lives + 1, true, true]);
  assert.ok(sounds.includes('oneup'));
  toT(STAGE.encore);
  assert.ok(st.parts.filter((p) => p.kind === 'confetti').length > 120, 'the cannons again');
  toT(26.4 - STEP);
  steps(2);
  assert.equal(st.loops, 1);
  assert.ok(st.T >= 3.4 && st.T < 3.4 + 2 * STEP, `back to the first figure: ${st.T}`);
  sounds.length = 0;
  toT(STAGE.give + STEP);
  assert.equal(game.lives, lives + 1, 'the second pass gives nothing');
  assert.ok(!sounds.includes('oneup') && !sounds.includes('coin'));
});

test('a second entry in the same visit plays the whole show again and sounds `coin` for the 1-up', () => {
  decodeAll();
  toT(STAGE.give);
  const lives = game.lives;
  leaveAndReenter('dancestage');
  assert.equal(world.LV.replay, true);
  steps(1);
  assert.equal(stage().phase, 'wait');
  sounds.length = 0;
  toT(STAGE.give);
  assert.equal(game.lives, lives);
  assert.ok(sounds.includes('coin'));
});

test('the stage picture covers the screen with its 0.85 line on the room floor; wide screens crop it', () => {
  // [screen width, height, camera y] -> picture box and floor lines
  const cases = [
    [320, 192, 32, { w: 320, h: 213.33, y: -21.33, floor: 149.33 }],
    [480, 192, 32, { w: 480, h: 320, y: -112, floor: 144 }],
    [240, 192, 32, { w: 288, h: 192, y: 0, floor: 153.6 }],
  ];
  for (const [VW, VH, camY, want] of cases) {
    const g = stageGeo(VW, VH, camY);
    const got = Object.fromEntries(Object.keys(want).map((k) => [k, Math.round(g[k] * 100) / 100]));
    assert.deepEqual(got, want, `${VW} x ${VH}`);
    assert.ok(g.y <= 0 && g.y + g.h >= VH, 'covers the screen');
    assert.ok(Math.abs(g.d - Math.min(0.17 * VW, 0.3 * g.h)) < 1e-9);
  }
});

test('where the dancers stand through the routine', () => {
  const d = 50;
  const half = 160;
  // [T, dancer, x, picture]
  const cases = [
    [0, 0, -190, 'run'],
    [0, 1, 190, 'run'],
    [2.6, 0, -50, 'idle'],
    [14.6, 1, 47.5, 'idle'],
    [14.6, 0, -47.5, 'idle'],
    [18.6 + 0.8, 1, 15, 'idle'],
    [23.4, 0, -21, 'jump'],
    [26.4, 1, 50, 'idle'],
  ];
  for (const [T, i, x, pic] of cases) {
    const p = routinePose(i, T, d, half);
    assert.ok(Math.abs(p.x - x) < 1e-6, `T ${T} dancer ${i}: x ${p.x}`);
    assert.equal(p.pic, pic, `T ${T} dancer ${i}`);
  }
  // The canon: Lorka Kvorn jumps on beats 0 and 2, Pirla on 1 and 3.
  const lift = (i, beat) => routinePose(i, 12.2 + (beat + 0.5) * STAGE.beat, d, half).y;
  assert.deepEqual(
    [0, 1, 2, 3].map((b) => [lift(0, b) > 20, lift(1, b) > 20]),
    [
      [true, false],
      [false, true],
      [true, false],
      [false, true],
    ],
  );
});
