/* global ZT, ZT_BIG */
// Three rooms in the real page, entered from their levels by the keyboard and played to their
// ends: the sea show (down the sideways pipe of 1-2, carried along, out again with its big coin),
// the copy room (Ninna's copier started, the ten copies caught) and the dip factory (watched to
// the four dips in Mommy's arms); the big coins taken and saved; the key moments on screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  frames,
  holdUntil,
  openGameForFile,
  picturesSettled,
  shot,
  standAtPipe,
  stepUntil,
  steps,
} from './harness.mjs';

const game = openGameForFile();
const KEY = { right: 'ArrowRight', left: 'ArrowLeft', down: 'ArrowDown', jump: 'KeyZ' };

// Steps to a moment, lets the pictures settle and the page draw, and keeps a screenshot.
async function moment(page, cond, name, max = 3000) {
  assert.ok((await stepUntil(page, cond, max)) >= 0, name);
  await picturesSettled(page);
  await frames(page, 2);
  await shot(page, name);
}

const savedBig = (page) =>
  page.evaluate(() => JSON.stringify(JSON.parse(localStorage.getItem('zt2_save')).big));

test('the sea: down the sideways pipe, carried through the chase to the spit, out with the coin', async () => {
  const page = game.page;
  await standAtPipe(page, 2, 128);
  assert.ok((await holdUntil(page, 'right', 'ZT.LV.room === "chomp"')) >= 0, 'in');
  await stepUntil(page, '!ZT.travel.pipe');
  const lives = await page.evaluate(() => ZT.game.lives);
  await moment(page, 'ZT.LV.chomp.phase === "swim" && ZT.LV.chomp.t > 1', 'sea-chase');
  await moment(page, 'ZT.LV.chomp.lunge > 0.5', 'sea-lunge');
  await moment(page, 'ZT.LV.chomp.phase === "catch" && ZT.LV.chomp.t > 0.8', 'sea-catch');
  await moment(page, 'ZT.LV.chomp.phase === "full" && ZT.LV.chomp.t > 0.8', 'sea-full');
  await moment(page, 'ZT.LV.chomp.phase === "spit" && ZT.LV.chomp.t > 1', 'sea-spit');
  await moment(page, 'ZT.LV.chomp.phase === "yay" && ZT.LV.chomp.t > 0.25', 'sea-coin');
  await moment(page, 'ZT.LV.chomp.phase === "down" && ZT.LV.chomp.t > 0.3', 'sea-down');
  assert.ok((await stepUntil(page, '!ZT.LV.room', 120)) >= 0, 'back in the level');
  await stepUntil(page, '!ZT.travel.pipe');
  await frames(page, 2);
  await shot(page, 'sea-back');
  const back = await page.evaluate(() => ({
    lives: ZT.game.lives,
    right: ZT.P.x + ZT.P.w,
    coin: ZT_BIG.has('chomp'),
  }));
  assert.equal(back.lives, lives + 1);
  assert.ok(back.right <= 128 * 16, 'out left of the mouth it went in by');
  assert.equal(back.coin, true);
  assert.ok((await savedBig(page)).includes('chomp'), 'the coin is saved');
  assert.deepEqual(game.errors, []);
});

// Jumps at the big coin's column (two columns before the exit pipe) until it is taken.
async function takeCoin(page, room) {
  const x = await page.evaluate(() => (ZT.LV.pipes.find((p) => p.exit).x - 2) * 16);
  const dir = await page.evaluate((cx) => (ZT.P.x + ZT.P.w / 2 < cx ? 'right' : 'left'), x);
  await holdUntil(page, dir, `Math.abs(ZT.P.x + ZT.P.w / 2 - ${x}) < 6`, 900);
  await stepUntil(page, 'Math.abs(ZT.P.vx) < 1', 120);
  await page.keyboard.down(KEY.jump);
  const took = await stepUntil(page, `ZT_BIG.has("${room}")`, 120);
  await page.keyboard.up(KEY.jump);
  assert.ok(took >= 0, `${room}: the big coin is taken`);
  assert.ok((await savedBig(page)).includes(room), `${room}: and saved`);
}

test('the copy room: Ninna starts the copier, the ten copies caught, the big coin taken', async () => {
  const page = game.page;
  await standAtPipe(page, 3, 136);
  assert.ok((await holdUntil(page, 'down', 'ZT.LV.room === "copyroom"')) >= 0, 'in');
  await stepUntil(page, '!ZT.travel.pipe');
  await picturesSettled(page);
  await frames(page, 2);
  await shot(page, 'copy-wait');
  await holdUntil(page, 'right', 'ZT.LV.copy.phase === "press"', 900);
  await moment(page, 'ZT.LV.copy.phase === "press" && ZT.LV.copy.t > 0.2', 'copy-press');
  await moment(page, 'ZT.LV.copy.phase === "feed" && ZT.LV.copy.t > 0.5', 'copy-feed');
  await moment(page, 'ZT.LV.copy.made === 3 && ZT.LV.copy.t > 0.1', 'copy-copying');
  // Catch each copy: run at the nearest one still crawling until it sits.
  let shots = 0;
  for (let guard = 0; guard < 400; guard++) {
    const next = await page.evaluate(() => {
      const st = ZT.LV.copy;
      const cx = ZT.P.x + ZT.P.w / 2;
      const free = st.babies.filter((b) => b.st === 'crawl' && !b.got);
      free.sort((a, b) => Math.abs(a.x - cx) - Math.abs(b.x - cx));
      return { got: st.got, x: free[0]?.x ?? null, cx };
    });
    if (next.got === 10) break;
    if (next.got >= 4 && !shots++) {
      await frames(page, 2);
      await shot(page, 'copy-catching');
    }
    if (next.x === null) {
      await steps(page, 2);
      continue;
    }
    await holdUntil(
      page,
      next.x < next.cx ? 'left' : 'right',
      `ZT.LV.copy.got > ${next.got} || Math.abs(ZT.P.x + ZT.P.w / 2 - ${next.x}) < 3`,
      240,
    );
  }
  assert.equal(await page.evaluate(() => ZT.LV.copy.got), 10, 'all ten caught');
  await moment(page, 'ZT.LV.copy.phase === "wave" && ZT.LV.copy.t > 0.9', 'copy-wave');
  assert.equal(await page.evaluate(() => ZT.LV.bigReady), true);
  await takeCoin(page, 'copyroom');
  assert.deepEqual(game.errors, []);
});

test('the dip factory: watched from the floor to the dips in her arms, the big coin taken', async () => {
  const page = game.page;
  await standAtPipe(page, 1, 61);
  assert.ok((await holdUntil(page, 'down', 'ZT.LV.room === "dips"')) >= 0, 'in');
  await stepUntil(page, '!ZT.travel.pipe');
  // Walk along with the work: by the vats, by the belt, by the truck.
  await holdUntil(page, 'right', 'ZT.P.x > 190', 600);
  await moment(page, 'ZT.LV.dips.phase === "pull" && ZT.LV.dips.t > 0.9', 'dips-pull');
  await moment(page, 'ZT.LV.dips.phase === "drop" && ZT.LV.dips.t > 1.6', 'dips-drop');
  await moment(page, 'ZT.LV.dips.phase === "roast" && ZT.LV.dips.t > 1.4', 'dips-roast');
  await moment(page, 'ZT.LV.dips.phase === "season" && ZT.LV.dips.t > 1.8', 'dips-pour');
  await moment(page, 'ZT.LV.dips.phase === "season" && ZT.LV.dips.t > 2.9', 'dips-salt');
  await holdUntil(page, 'right', 'ZT.P.x > 470', 600);
  await moment(page, 'ZT.LV.dips.phase === "belt" && ZT.LV.dips.loaded >= 2', 'dips-belt');
  await holdUntil(page, 'right', 'ZT.P.x > 540', 600);
  await moment(page, 'ZT.LV.dips.phase === "bonus" && ZT.LV.dips.held >= 2', 'dips-bonus');
  await moment(page, 'ZT.LV.dips.phase === "done" && ZT.LV.dips.t > 0.3', 'dips-done');
  const end = await page.evaluate(() => ({
    stack: ZT.LV.dips.stack.length,
    held: ZT.LV.dips.held,
    big: ZT.LV.bigReady,
  }));
  assert.deepEqual(end, { stack: 12, held: 4, big: true });
  await takeCoin(page, 'dips');
  await page.evaluate(() => ZT.hold(false));
  assert.deepEqual(game.errors, []);
});
