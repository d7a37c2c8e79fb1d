// King Yubi's throne hall through the real up-pipe: the footman comes only for a player near
// the throne on the floor, walks to his stop without passing it, hands the glass up, the king
// sips for 1.6 s and the big coin appears, with nothing else given; and a replay.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  STEP,
  boot,
  enterRoom,
  leaveAndReenter,
  oneUps,
  placePlayer,
  sceneState,
  secondsUntil,
  sounds,
  steps,
} from './rooms-kit.mjs';
import { game, world } from '../../client/world/state.js';
import { throneLayout } from '../../client/rooms/throne.js';

const king = () => sceneState('king');
const def = () => world.LV.def.king;
const near = (a, b, d = 2 * STEP) => Math.abs(a - b) <= d;

beforeEach(() => {
  boot();
  enterRoom('throne');
});

test('the footman comes for a player near the throne on the floor, not one high above it', () => {
  for (const [cx, feet, comes] of [
    [352, 192, true],
    [352 - 72, 192, true],
    [352 + 72, 140, true],
    [352 - 74, 192, false],
    [352, 130, false],
    [352, 60, false],
  ]) {
    boot();
    enterRoom('throne');
    const P = placePlayer(cx, feet);
    P.onGround = feet === 192;
    steps(1);
    assert.equal(king().phase === 'walk', comes, `centre ${cx}, feet ${feet}`);
  }
  boot();
  enterRoom('throne');
  secondsUntil(() => king().phase === 'walk', ['right']);
  assert.ok(Math.abs(world.P.x + world.P.w / 2 - 352) <= 72);
  assert.deepEqual(sounds, ['appear']);
});

test("walk, give, sip: the glass flies from his hands to the king's, then the big coin", () => {
  const lives = game.lives;
  const st = king();
  const lay = throneLayout(def());
  assert.deepEqual([lay.seat, lay.kh, lay.feet, lay.hands], [147.5, 50, 163.5, [352, 142.5]]);
  placePlayer(320);
  secondsUntil(() => st.phase === 'walk');
  let least = Infinity;
  const walk = secondsUntil(() => {
    least = Math.min(least, st.hx);
    return st.phase === 'give';
  });
  assert.ok(near(walk, (448 - 401.6) / 30, 2 * STEP));
  assert.equal(least, 401.6, 'never past his stop');
  assert.equal(sounds.at(-1), 'whoosh');
  const [fx, fy] = st.glass.from;
  assert.ok(Math.abs(fx - (401.6 - 0.12 * 62)) < 1e-9 && Math.abs(fy - (192 - 0.73 * 62)) < 1e-9);
  assert.deepEqual(st.glass.to, [352, 142.5]);
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'sip'),
      0.5,
    ),
  );
  assert.equal(sounds.at(-1), 'coin');
  steps(40);
  assert.ok(st.stars.length >= 8, 'eight stars rise round him');
  assert.equal(world.LV.bigReady, undefined);
  assert.ok(
    near(
      secondsUntil(() => st.phase === 'done'),
      1.6 - 40 * STEP,
    ),
  );
  assert.equal(world.LV.bigReady, true);
  steps(120);
  assert.equal(st.hx, 401.6);
  assert.deepEqual([game.lives, oneUps()], [lives, []], 'nothing else is given');
});

test('a replay plays again from the start, with the boxes spent', () => {
  placePlayer(352);
  secondsUntil(() => king().phase === 'done');
  leaveAndReenter('throne');
  assert.equal(world.LV.replay, true);
  assert.deepEqual([king().phase, king().hx], ['wait', 448]);
  assert.ok(!world.LV.g.some((row) => row.includes('?')));
  placePlayer(352);
  secondsUntil(() => king().phase === 'done');
  assert.equal(world.LV.bigReady, true);
});
