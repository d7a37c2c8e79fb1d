/* global ZT */
// Blocks, items and soldiers in the real page, stepped by hand and driven with the keyboard: a
// stomp, a brick broken by a big head, a power-up coming out of its box and taken, and MEGA
// smashing its way through bricks, boxes and a pipe. Each state is photographed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { frames, openGameForFile, shot } from './harness.mjs';

// Quillan Street: flat ground from column 0 to 39, bricks and boxes on row 8 at columns 19-24,
// a sideways pipe at columns 35-38.
const LEVEL = 3;

const game = openGameForFile();

const page = () => game.page;
const step = (n) => page().evaluate((k) => ZT.step(k), n);
const state = (fn, arg) => page().evaluate(fn, arg);

// Steps one at a time, inside the page, until pred(arg) holds there; returns the steps taken.
async function stepUntil(pred, arg, max = 300) {
  const n = await state(
    ([src, a, m]) => {
      const holds = new Function('a', `return (${src})(a);`);
      for (let i = 0; i < m; i++) {
        if (holds(a)) return i;
        ZT.step(1);
      }
      return -1;
    },
    [String(pred), arg, max],
  );
  if (n < 0) throw new Error(`never: ${pred}`);
  return n;
}

// Lets the page draw the current state, then photographs it.
async function picture(name) {
  await frames(page(), 2);
  return shot(page(), name);
}

// The level loaded afresh, stepped by hand, with the soldiers near the start taken away.
async function freshLevel() {
  await state((lv) => {
    ZT.loadLevel(lv);
    ZT.go('level');
    ZT.hold(true, 11);
    ZT.game.score = 0;
    const keep = ZT.ENTS.filter((e) => e.x > 60 * 16 || !/soldier|hoplite|flyer/.test(e.kind));
    ZT.ENTS.length = 0;
    ZT.ENTS.push(...keep);
  }, LEVEL);
  await step(2);
}

// Walks right (keyboard) until the player's centre passes world x, stops, and stands with its
// centre exactly there (the slide after letting go is taken back).
async function walkTo(x) {
  await page().keyboard.down('ArrowRight');
  await stepUntil((px) => ZT.P.x + ZT.P.w / 2 >= px, x);
  await page().keyboard.up('ArrowRight');
  await stepUntil(() => Math.abs(ZT.P.vx) < 1);
  await state((px) => {
    ZT.P.x = px - ZT.P.w / 2;
    ZT.P.vx = 0;
  }, x);
}

// A jump with Space held until the player stops rising.
async function jump() {
  await page().keyboard.down('Space');
  await step(2);
  await stepUntil(() => ZT.P.vy >= 0);
  await page().keyboard.up('Space');
}

test('a soldier walking up is stomped flat and the player bounces off it', async () => {
  await freshLevel();
  await state(() => {
    ZT.ENTS.push({
      kind: 'soldier',
      x: 12 * 16 + 1,
      y: 192 - 18,
      w: 14,
      h: 18,
      vx: -30,
      vy: 0,
      anim: 0,
      active: true,
      awake: true,
    });
  });
  // The soldier put there is the one nearest the start.
  await stepUntil(() => {
    const s = ZT.ENTS.find((e) => e.kind === 'soldier' && e.x < 20 * 16);
    return s.x - (ZT.P.x + ZT.P.w) < 14;
  });
  await page().keyboard.down('Space');
  await step(6);
  await page().keyboard.up('Space');
  await stepUntil(() => ZT.ENTS.some((e) => e.kind === 'flat'), null, 120);
  await step(3);
  const after = await state(() => ({
    vy: ZT.P.vy,
    score: ZT.game.score,
    dead: ZT.P.dead,
    flat: ZT.ENTS.filter((e) => e.kind === 'flat').length,
  }));
  assert.ok(after.vy < -150, `bounced: ${after.vy}`);
  assert.deepEqual([after.score, after.dead, after.flat], [100, 0, 1]);
  await picture('blocks-1-stomp');
  await step(40);
  assert.equal(await state(() => ZT.ENTS.some((e) => e.kind === 'flat')), false);
});

test('a big head breaks a brick into four pieces; a small head only bumps it', async () => {
  await freshLevel();
  await walkTo(19 * 16 + 8);
  await jump();
  assert.equal(await state(() => ZT.tile(19, 8)), 'B', 'small: only a bump');
  await stepUntil(() => ZT.P.onGround);
  await state(() => ZT.setForm(1));
  await jump();
  await step(4);
  const seen = await state(() => ({
    cell: ZT.tile(19, 8),
    score: ZT.game.score,
  }));
  assert.deepEqual(seen, { cell: '.', score: 50 });
  await picture('blocks-2-brick');
});

test('a box sends out its power-up, which is taken and grows the player', async () => {
  await freshLevel();
  await walkTo(20 * 16 + 8);
  await jump();
  await step(12);
  const item = await state(() => {
    const e = ZT.ENTS.find((x) => x.kind === 'item');
    return e && { item: e.item, cell: ZT.tile(20, 8) };
  });
  assert.deepEqual(item, { item: 'grow', cell: 'U' });
  await picture('blocks-3-item-out');
  await stepUntil(() => ZT.P.onGround);
  // The jug sets off right, away from the player: run after it.
  await page().keyboard.down('ArrowRight');
  await stepUntil(() => ZT.P.form === 1, null, 400);
  await page().keyboard.up('ArrowRight');
  await step(12);
  await picture('blocks-4-grown');
  const got = await state(() => ({ form: ZT.P.form, frozen: ZT.game.frozen > 0 }));
  assert.deepEqual(got, { form: 1, frozen: true });
  await stepUntil(() => ZT.game.frozen === 0);
  assert.equal(await state(() => ZT.game.score), 1000);
});

test('MEGA smashes bricks, boxes and a whole pipe as it walks', async () => {
  await freshLevel();
  await walkTo(13 * 16);
  await state(() => ZT.powerUp('mega'));
  await step(20);
  await picture('blocks-5-mega-grow');
  await stepUntil(() => ZT.game.frozen === 0);
  await page().keyboard.down('ArrowRight');
  await stepUntil(() => ZT.P.x + ZT.P.w >= 21 * 16, null, 400);
  await page().keyboard.up('ArrowRight');
  // A jump into the row of boxes and bricks above.
  await jump();
  await step(3);
  await picture('blocks-6-mega-smash');
  await stepUntil(() => ZT.P.onGround);
  const row = await state(() => [19, 20, 21, 22].map((x) => ZT.tile(x, 8)).join(''));
  assert.equal(row, '....');
  // On into the sideways pipe at column 35: it goes whole, in green pieces.
  await page().keyboard.down('ArrowRight');
  await stepUntil(() => ZT.LV.pipes.find((q) => q.x === 35).broken, null, 600);
  await page().keyboard.up('ArrowRight');
  await step(8);
  await picture('blocks-7-mega-pipe');
  const pipe = await state(() => {
    const cells = [];
    for (let y = 9; y <= 11; y++) for (let x = 35; x <= 38; x++) cells.push(ZT.tile(x, y));
    return cells.join('');
  });
  assert.equal(pipe, '.'.repeat(12));
  assert.deepEqual(game.errors, []);
});
