// The toy store through the real sideways pipe of Quillan Street: the gift given only to a player
// who walks up to Lorka (not one passing above), its flight to little Lorka Zaltov wherever the
// player stands, its opening with the big coin and no life for the player, and a replay.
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
import { giftTarget } from '../../client/rooms/toystore.js';

const host = () => sceneState('hostess');
const def = () => world.LV.def.hostess;

beforeEach(() => {
  boot();
  enterRoom('toystore');
});

test('she gives when the player walks up to her on the floor, not when he passes above', () => {
  // The player's centre and feet for one step, and whether that gives the present.
  for (const [cx, feet, gives] of [
    [120, 192, true],
    [139, 192, true],
    [101, 170, true],
    [142, 192, false],
    [96, 192, false],
    [120, 150, false],
    [120, 96, false],
  ]) {
    boot();
    enterRoom('toystore');
    const P = placePlayer(cx, feet);
    P.onGround = feet === 192;
    steps(1);
    assert.equal(host().given, gives, `centre ${cx}, feet ${feet}`);
  }
  // Walking in from the pipe with the keys: the present leaves as he reaches her.
  boot();
  enterRoom('toystore');
  secondsUntil(() => host().given, ['right']);
  assert.ok(Math.abs(world.P.x + world.P.w / 2 - 120) <= 20);
  assert.equal(sounds[0], 'whoosh');
});

test('the present flies to the little girl wherever he stands, opens there, and gives him no life', () => {
  for (const stand of [120, 105]) {
    boot();
    enterRoom('toystore');
    const lives = game.lives;
    placePlayer(stand);
    secondsUntil(() => host().given);
    placePlayer(40); // walking away changes nothing
    const st = host();
    const flight = secondsUntil(() => st.gift.opened);
    assert.ok(flight <= 0.75 + STEP, `opened after ${flight} s`);
    const [tx, ty] = giftTarget(def());
    assert.ok(Math.abs(st.gift.x - tx) <= 6 && Math.abs(st.gift.y - ty) <= 8, 'at her middle');
    assert.ok(Math.abs(ty - (192 - 0.55 * 29.28)) < 1e-9, 'her middle: 0.55 of her 29.28 px');
    assert.deepEqual([st.kwave > 1.5, world.LV.bigReady], [true, true]);
    assert.ok(sounds.includes('oneup'));
    assert.ok(st.hearts.length >= 10);
    assert.ok(Math.abs(secondsUntil(() => !st.gift) - 1.1) <= 2 * STEP, 'open for 1.1 s');
    steps(60);
    assert.deepEqual([game.lives, oneUps()], [lives, []], 'the present is hers');
  }
});

test('a replay plays again from the start, with the boxes spent', () => {
  placePlayer(120);
  secondsUntil(() => host().given);
  secondsUntil(() => !host().gift);
  leaveAndReenter('toystore');
  const L = world.LV;
  assert.equal(L.replay, true);
  assert.equal(host().given, false);
  assert.ok(!L.g.some((row) => row.includes('?')), 'no question box left');
  placePlayer(120);
  secondsUntil(() => host().gift?.opened);
  assert.equal(L.bigReady, true);
});
