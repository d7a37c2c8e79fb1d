import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { start, driver, until, sounds, music, byId } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { game, ENTS, FX, BUMPS, world, who } from '../../client/world/state.js';
import { tile, setTile } from '../../client/world/grid.js';
import { loadLevel } from '../../client/world/loader.js';
import { buildRoom } from '../../client/world/build.js';
import { spawnDef } from '../../client/world/spawn.js';
import { setForm } from '../../client/world/player.js';
import { powerUp } from '../../client/world/player-forms.js';
import { bumpTile, breakBrick, hitBlock } from '../../client/world/blocks.js';
import { getCoin } from '../../client/world/coins.js';
import { megaSmash } from '../../client/world/mega.js';
import { save, coinsTaken } from '../../client/meta/save.js';
import { spawnItem } from '../../client/world/items.js';

const notJump = (s) => !/jump/.test(s);

// A fresh save: no coins taken in either mode, Single Player.
function resetCoinMemory() {
  save.sc = {};
  save.gelt = 0;
  delete save.fam;
  who.family = false;
}

beforeEach(resetCoinMemory);

// Jumps straight up from under column x (A held) and lands again; returns how many cells
// jumped up (bump animations) on the way.
function jumpUnder(x) {
  const P = world.P;
  P.x = x * 16 + 8 - P.w / 2;
  const run = driver();
  const bumps = new Set();
  const step = (held) => {
    run(1, ...held);
    for (const b of BUMPS) bumps.add(b);
  };
  step(['A']);
  for (let i = 0; i < 120 && !(P.vy >= 0); i++) step(['A']);
  for (let i = 0; i < 120 && !P.onGround; i++) step([]);
  return bumps.size;
}

test('head hits: what each block does when a head strikes it from below', () => {
  // [what, code, box item, form, cell after, sounds, bumped, item out, gelt]
  const CASES = [
    ['small head on a brick', 'B', null, 0, 'B', ['bump'], 1, null, 0],
    ['big head on a brick', 'B', null, 1, '.', ['brick', 'bump'], 0, null, 0],
    ['? with grow, small', '?', 'grow', 0, 'U', ['bump', 'appear'], 1, 'grow', 0],
    ['? with grow, big: the lamp', '?', 'grow', 1, 'U', ['bump', 'appear'], 1, 'fire', 0],
    ['? with nothing: a coin', '?', null, 0, 'U', ['bump', 'coin'], 1, null, 1],
    ['? with a coin', '?', 'coin', 0, 'U', ['bump', 'coin'], 1, null, 1],
    ['coin brick', 'M', 'multi', 0, 'U', ['bump', 'coin'], 1, null, 1],
    ['hidden box', 'H', 'star', 0, 'U', ['bump', 'appear'], 1, 'star', 0],
    ['used box', 'U', null, 0, 'U', ['bump'], 0, null, 0],
    ['stone', 'S', null, 0, 'S', ['bump'], 0, null, 0],
  ];
  for (const [what, code, item, form, after, sfx, bumped, out, gelt] of CASES) {
    resetCoinMemory();
    start('flat', { ch: 'vemmy' });
    setForm(form);
    setTile(8, 8, code);
    if (item) world.LV.items['8,8'] = item;
    sounds.length = 0;
    const seen = jumpUnder(8);
    assert.equal(tile(8, 8), after, `${what}: cell`);
    assert.deepEqual(sounds.filter(notJump), sfx, `${what}: sounds`);
    assert.equal(seen, bumped, `${what}: bump`);
    const items = ENTS.filter((e) => e.kind === 'item');
    assert.deepEqual(
      items.map((e) => e.item),
      out ? [out] : [],
      `${what}: item`,
    );
    assert.equal(game.gelt, gelt, `${what}: gelt`);
    if (code === 'B' && form) assert.equal(FX.filter((f) => f.type === 'debris').length, 4);
  }
});

test('a box gives its item once; a coin brick counts its hits and gives one coin', () => {
  start('flat');
  setTile(8, 8, '?');
  world.LV.items['8,8'] = 'mini';
  jumpUnder(8);
  jumpUnder(8);
  assert.equal(ENTS.filter((e) => e.kind === 'item').length, 1);
  setTile(12, 8, 'M');
  jumpUnder(12);
  jumpUnder(12);
  assert.equal(world.LV.multi['12,8'].n, 1);
  assert.equal(game.gelt, 1);
  assert.equal(tile(12, 8), 'U');
});

test('a hidden box lets a body pass through from above and the side, and opens from below', () => {
  const P = start('flat');
  setTile(7, 11, 'H');
  world.LV.items['7,11'] = '1up';
  const run = driver();
  run(90, 'right');
  assert.ok(P.x > 7 * 16 + 16, 'walked through it');
  assert.equal(tile(7, 11), 'H');
  setTile(10, 8, 'H');
  world.LV.items['10,8'] = '1up';
  jumpUnder(10);
  assert.equal(tile(10, 8), 'U');
  assert.deepEqual(
    ENTS.filter((e) => e.kind === 'item').map((e) => e.item),
    ['1up'],
  );
});

test('an item rises 0.55 s, sets off away from the player, turns at walls; the lamp stays', () => {
  const P = start('flat');
  setTile(20, 11, 'S'); // a wall on the item's way right
  P.x = 9 * 16; // left of the box's centre
  const jar = spawnItem('grow', 12, 8);
  const lamp = spawnItem('fire', 14, 8);
  assert.deepEqual([jar.x, jar.y, jar.vx, jar.ey, jar.emerge], [193, 128, 55, 112, 0.55]);
  P.x = 30 * 16;
  const flipped = spawnItem('grow', 16, 8);
  assert.equal(flipped.vx, -55, 'the player right of the box: it sets off left');
  P.x = 4 * 16;
  const run = driver();
  run(16);
  assert.ok(jar.y > 112 && jar.y < 126, 'half way out');
  assert.equal(jar.x, 193, 'no sideways move while rising');
  run(18);
  assert.equal(jar.y, 112, 'one tile above the box');
  // It walks off the box, falls to the ground and turns back at the wall.
  until(run, () => jar.vx < 0, [], 900);
  assert.equal(jar.x + jar.w, 20 * 16);
  assert.equal(jar.onGround, true);
  assert.deepEqual([lamp.x, lamp.y], [14 * 16 + 1, 112]);
});

test('an item is taken only once it is almost out of its box', () => {
  const P = start('flat');
  // Rising out of the ground row, right inside the standing player.
  const e = spawnItem('grow', 4, 11);
  P.x = e.x;
  const run = driver();
  run(19);
  assert.equal(e.active, true);
  assert.equal(P.form, 0);
  until(run, () => !e.active, [], 60);
  assert.ok(Math.abs(e.emerge - 0.2) < 1e-6);
  assert.equal(P.form, 1);
  assert.equal(game.score, 1000);
});

test('the dreidel bounces and the tiny jar hops along the ground', () => {
  start('flat');
  const star = spawnItem('star', 12, 10);
  const mini = spawnItem('mini', 20, 10);
  const tops = { star: [], mini: [] };
  const run = driver();
  for (let i = 0; i < 240; i++) {
    run(1);
    if (star.vy === -280) tops.star.push(star.vy);
    if (mini.vy === -150) tops.mini.push(mini.vy);
  }
  assert.ok(tops.star.length >= 2, 'the star landed and bounced again');
  assert.ok(tops.mini.length >= 2, 'the jar hopped more than once');
});

test('breaking a brick defeats a soldier standing on it and throws an item up', () => {
  start('flat');
  setTile(10, 9, 'B');
  setTile(9, 9, 'S');
  setTile(11, 9, 'S');
  const soldier = spawnDef({ type: 'soldier', x: 10, y: 9 });
  const item = spawnItem('grow', 10, 8);
  Object.assign(item, { emerge: 0, y: 9 * 16 - 14, vx: 0 });
  item.x = 10 * 16 + 6; // its centre right of the cell's centre: thrown right
  setTile(10, 8, '.');
  const score = game.score;
  breakBrick(10, 9);
  assert.equal(tile(10, 9), '.');
  assert.equal(soldier.active, false);
  assert.deepEqual([item.vy, item.vx], [-200, 60]);
  assert.equal(game.score - score, 50 + 200);
  assert.ok(FX.some((f) => f.type === 'flip'));
});

test('a knock from below takes the coin on top of the cell', () => {
  start('flat');
  setTile(10, 9, 'B');
  setTile(10, 8, 'o');
  bumpTile(10, 9);
  assert.equal(tile(10, 8), '.');
  assert.equal(game.gelt, 1);
  assert.ok(FX.some((f) => f.type === 'coinpop'));
});

// Takes every small coin of the running level with the player's body, and every coin box with
// a hit; returns the gelt it paid.
function takeEverything() {
  const L = world.LV;
  const P = world.P;
  const before = game.gelt;
  const run = driver();
  for (let y = 0; y < L.h; y++)
    for (let x = 0; x < L.w; x++) {
      const c = tile(x, y);
      if (c === 'o') {
        P.star = 100; // nothing on the way may end the run
        Object.assign(P, { x: x * 16 + 2, y: y * 16 - 4, vx: 0, vy: 0 });
        // A checkpoint on the way may freeze the world while the player grows.
        for (let i = 0; i < 60 && tile(x, y) === 'o'; i++) run(1);
      } else if (c === 'M' || (c === '?' && (L.items[`${x},${y}`] ?? 'coin') === 'coin')) {
        hitBlock(x, y, true);
      }
    }
  return game.gelt - before;
}

const countCoins = () => world.LV.g.flat().filter((c) => c === 'o').length;

test('the five levels hold 100 small coins, each taken at most once per save', () => {
  let paid = 0;
  for (let lv = 0; lv < 5; lv++) {
    start(lv);
    paid += takeEverything();
    assert.equal(countCoins(), 0, `level ${lv}: every coin taken`);
  }
  assert.equal(paid, 100);
  // Every later load, from the start or a checkpoint, keeps them gone and their boxes used.
  for (let lv = 0; lv < 5; lv++) {
    start(lv);
    loadLevel(lv, true);
    assert.equal(countCoins(), 0);
    const L = world.LV;
    for (const [k, item] of Object.entries(L.items)) {
      const [x, y] = k.split(',').map(Number);
      if (item === 'coin' || item === 'multi') assert.equal(tile(x, y), 'U', `box ${k}`);
    }
    assert.equal(takeEverything(), 0);
  }
  assert.equal(save.gelt, 100);
  // Family Play keeps its own store: every coin is there again.
  save.fam = { on: true, turn: 0, sc: {} };
  who.family = true;
  let family = 0;
  for (let lv = 0; lv < 5; lv++) {
    start(lv, { family: true });
    family += countCoins();
  }
  assert.equal(family, 94);
  // There the gelt goes to the family member on turn as well.
  assert.equal(takeEverything(), 20);
  assert.equal(Object.values(save.fam.coins).join(), '20');
  assert.equal(save.gelt, 120);
});

test('a coin taken before a death is gone after the restart, its box used', () => {
  start(3);
  const L = world.LV;
  const box = Object.keys(L.items).find((k) => L.items[k] === 'coin');
  const [bx, by] = box.split(',').map(Number);
  hitBlock(bx, by, true);
  // The first coin of the grid, taken by touch.
  const cy = L.g.findIndex((row) => row.includes('o'));
  const cx = L.g[cy].indexOf('o');
  Object.assign(world.P, { x: cx * 16 + 2, y: cy * 16 - 4, vy: 0 });
  driver()(1);
  assert.equal(game.gelt, 2);
  world.P.dead = 1;
  loadLevel(3, true);
  assert.equal(tile(cx, cy), '.');
  assert.equal(tile(bx, by), 'U');
  assert.deepEqual(coinsTaken('1-1'), { [box]: 1, [`${cx},${cy}`]: 1 });
});

test('rooms store nothing; a replay visit pays nothing; a silent coin pays nothing', () => {
  globalThis.ZT_ROOMS = {
    box: { en: 'Box', yi: 'קעסטל', music: 'room', build: () => makeBuilder(24, 'shop').g(0, 23) },
  };
  start('flat');
  world.LV = buildRoom('box');
  getCoin(50, 50, false, 3, 8);
  getCoin(50, 50, false, 3, 8);
  assert.equal(game.gelt, 2, 'a room keeps no store');
  world.LV.replay = true;
  getCoin(50, 50, false, 4, 8);
  world.LV.replay = false;
  getCoin(50, 50, true, 5, 8);
  assert.equal(game.gelt, 2);
  assert.equal(game.score, 400);
});

test('MEGA smashes a whole pipe, but not a room exit pipe, the flag base or ground', () => {
  start(0);
  const L = world.LV;
  const p = L.pipes[0];
  const score = game.score;
  assert.equal(megaSmash(p.x + 1, p.y + 1, false), true);
  assert.equal(p.broken, true);
  for (let y = p.y; y < p.y + p.h; y++)
    for (let x = p.x; x < p.x + p.w; x++) assert.equal(tile(x, y), '.');
  assert.equal(game.score - score, 200);
  const pole = ENTS.find((e) => e.kind === 'flag');
  assert.equal(megaSmash(pole.tx, 11, false), false);
  assert.equal(tile(pole.tx, 11), 'S');
  assert.equal(megaSmash(0, 12, false), false);
  assert.equal(tile(0, 12), '#');

  globalThis.ZT_ROOMS = {
    box: {
      en: 'Box',
      yi: 'קעסטל',
      music: 'room',
      build: () =>
        makeBuilder(24, 'shop').g(0, 23).pipe(2, 10, { id: 'in' }).pipe(19, 10, { exit: true }),
    },
  };
  world.LV = buildRoom('box');
  assert.equal(megaSmash(19, 10, false), false);
  assert.equal(tile(19, 10), 'P');
  assert.equal(megaSmash(2, 11, false), true, 'the entry pipe is not protected');
  assert.equal(tile(3, 10), '.');
});

test('MEGA walking through boxes: the star is lost, the coin box pays', () => {
  const P = start('flat');
  setTile(10, 10, '?');
  world.LV.items['10,10'] = 'star';
  setTile(13, 9, '?');
  setTile(16, 10, 'B');
  powerUp('mega');
  assert.deepEqual([P.w, P.h, game.frozen], [40, 92, 0.9]);
  assert.deepEqual(music.at(-1), ['start', 'mega']);
  const run = driver();
  run(60, 'right');
  until(run, (p) => p.x > 18 * 16, ['right']);
  assert.deepEqual([tile(10, 10), tile(13, 9), tile(16, 10)], ['.', '.', '.']);
  assert.equal(ENTS.filter((e) => e.kind === 'item').length, 0);
  assert.equal(game.gelt, 1);
});

test('MEGA lasts 12 s, 24 s with the ability mega; a second jar refills without a freeze', () => {
  for (const [ch, time] of [
    ['vemmy', 12],
    ['tevan', 24],
  ]) {
    const P = start('flat', { ch });
    powerUp('mega');
    assert.equal(P.mega, time);
    const run = driver();
    until(run, () => game.frozen === 0);
    run(120);
    assert.ok(Math.abs(P.mega - (time - 2)) < 1e-6);
    powerUp('mega');
    assert.equal(P.mega, time);
    assert.equal(game.frozen, 0);
  }
});

test('MEGA landing heavily knocks out the soldiers around', () => {
  const P = start('flat');
  powerUp('mega');
  const run = driver();
  run(60);
  const near = spawnDef({ type: 'soldier', x: 12 });
  const far = spawnDef({ type: 'soldier', x: 30 });
  for (const e of [near, far]) e.awake = true;
  P.y -= 60;
  P.vy = 200;
  P.onGround = false;
  until(run, (p) => p.onGround);
  assert.equal(near.active, false);
  assert.equal(far.active, true);
  assert.ok(sounds.includes('megastomp'));
});

test('star power quickens the music and is taken from its item', () => {
  const P = start('flat', { ch: byId('vemmy').id });
  const e = spawnItem('star', 4, 10);
  const run = driver();
  run(34);
  Object.assign(P, { x: e.x, y: e.y });
  run(1);
  assert.equal(e.active, false);
  assert.ok(P.star > 9);
  assert.deepEqual(music.at(-1), ['speed', 1.3]);
});

test('the tiny jar makes the player MINI, who alone fits through a gap and takes its coins', () => {
  for (const [mini, through] of [
    [false, false],
    [true, true],
  ]) {
    const P = start('flat');
    world.LV.g.forEach((row, y) => {
      for (let x = 10; x <= 13; x++) if (y === 9 || y === 10) row[x] = 'S';
      for (let x = 10; x <= 13; x++) if (y === 11) row[x] = 'o';
    });
    const run = driver();
    if (mini) {
      const jar = spawnItem('mini', 4, 11);
      until(run, () => !jar.active);
      assert.equal(P.form, 3);
      assert.deepEqual([P.w, P.h], [6, 11]);
    }
    run(200, 'right');
    assert.equal(P.x > 14 * 16, through);
    assert.equal(game.gelt, through ? 4 : 0);
  }
});
