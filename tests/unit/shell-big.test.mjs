import test from 'node:test';
import assert from 'node:assert/strict';
import { boot, sounds } from './shell-save-kit.mjs';
import { save } from '../../client/meta/save.js';
import { famBegin } from '../../client/meta/family.js';
import {
  BIG_IDS,
  ZT_BIG,
  bigCount,
  bigHas,
  bigLvlDone,
  bigMissTxt,
  bigTake,
} from '../../client/meta/bigcoins.js';
import { bigAt, bigCoinStep, bigShow } from '../../client/rooms/bigcoin.js';
import { coinRadius, coinTurn } from '../../client/shell/coin2d.js';
import { game, world, FX } from '../../client/world/state.js';

test('seventeen coins, each owned by one level', () => {
  assert.equal(BIG_IDS.length, 17);
  assert.equal(new Set(BIG_IDS).size, 17);
  assert.deepEqual(Object.keys(ZT_BIG).sort(), ['byKey', 'count', 'has', 'ids', 'take', 'value']);
});

test('taking a coin twice pays once', () => {
  const st = boot();
  game.score = 100;
  assert.equal(bigTake('plane'), true);
  assert.equal(bigTake('plane'), false);
  assert.equal(bigTake(''), false);
  assert.deepEqual([game.gelt, save.gelt, game.score], [5, 5, 5100]);
  assert.deepEqual(sounds, ['coin', 'oneup']);
  assert.deepEqual(st.stored().big, { plane: 1 });
  assert.equal(bigCount(), 1);
});

test('the missing-coin text counts and never names', () => {
  boot();
  // Level index 4 (key 1-5) has two coins, index 0 (key 1-3) three.
  assert.equal(bigMissTxt(4), '2 big coins');
  bigTake('dancestage');
  assert.equal(bigMissTxt(4), '1 big coin');
  bigTake('sarnofilm');
  assert.equal(bigMissTxt(4), '');
  assert.equal(bigLvlDone(4), true);
  assert.equal(bigMissTxt(9), '', 'an unknown level has none');
  assert.equal(bigLvlDone(9), true);
});

test('Family Play has its own store: earlier coins do not count there', () => {
  boot(JSON.stringify({ order2: true, big: { pool: 1 } }));
  assert.equal(bigHas('pool'), true);
  famBegin(true);
  assert.equal(bigHas('pool'), false);
  assert.equal(bigTake('pool'), true);
  assert.deepEqual([save.fam.big, save.big], [{ pool: 1 }, { pool: 1 }]);
});

// A room of 30 columns with its exit pipe at column 25, the player standing under the coin.
function inRoom(id) {
  world.LV = { room: id, w: 30, pipes: [{ x: 2 }, { x: 25, exit: true }] };
  world.P = { x: 360, y: 168, w: 11, h: 24, dead: 0 };
  FX.length = 0;
}

test('the room coin: shown once the scene is over, reached only by a jump, taken once', () => {
  boot();
  inRoom('swings');
  assert.deepEqual(bigAt(), { x: 368, y: 118.4 });
  bigCoinStep();
  assert.equal(bigHas('swings'), false, 'not before the scene allows it');
  bigShow();
  assert.deepEqual(sounds, ['appear']);
  assert.equal(FX.length, 22);
  bigCoinStep();
  assert.equal(bigHas('swings'), false, 'standing on the floor is too low');
  world.P.y = 120;
  bigCoinStep();
  assert.equal(bigHas('swings'), true);
  assert.match(game.banner.en, /^A big gold coin! \+5 gelt {2}\(1\/17\)$/);
  sounds.length = 0;
  // A later visit: its scene ends again, but the coin is not shown.
  inRoom('swings');
  bigShow();
  assert.deepEqual([sounds, FX.length], [[], 0]);
});

test('a room that is not one of the seventeen never shows a coin', () => {
  boot();
  inRoom('yeshiva359');
  bigShow();
  assert.equal(bigAt(), null);
  world.LV = { room: 'swings', w: 30, pipes: [] };
  assert.deepEqual(bigAt(), { x: 352, y: 118.4 }, 'no exit pipe: 8 columns from the end');
});

test('the 2D coin: half turns resting face-on, a fast spin and three quarters when shrinking', () => {
  assert.equal(coinRadius(18, 0.5), 13.5);
  assert.equal(coinTurn(0.2).ang, 0, 'resting face-on early in the half turn');
  assert.ok(Math.abs(coinTurn(1.3 - 1e-9).ang - Math.PI) < 1e-6, 'a half turn every 1.3 s');
  assert.equal(coinTurn(2, 0.5).ang, 28);
  assert.equal(coinTurn(2, 0.5).flash, 0);
});
