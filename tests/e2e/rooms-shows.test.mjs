/* global ZT, ZT_BIG */
// The three show rooms in the real page, entered from their levels with the keyboard: the
// swings with the playground recording and the coin at 12 s, the dance show to its 1-up, and the
// boxing film really playing in Chromium with its hits at their times, its play button, Skip
// and its ending; and the launcher serving the films' byte ranges.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { frames, openGameForFile, picturesSettled, shot, stepUntil } from './harness.mjs';

const game = openGameForFile();
const KEY = { right: 'ArrowRight', left: 'ArrowLeft', down: 'ArrowDown' };
const STEP = 1 / 60;

// Loads level idx with the steps held by hand and stands the player on the up-pipe at `col`.
function standOnPipe(page, idx, col) {
  return page.evaluate(
    ([idx, col]) => {
      ZT.hold(true, 5);
      ZT.loadLevel(idx);
      ZT.go('level');
      const p = ZT.LV.pipes.find((q) => q.x === col);
      Object.assign(ZT.P, { x: (p.x + p.w / 2) * 16 - ZT.P.w / 2, y: p.y * 16 - ZT.P.h });
      ZT.step(2);
    },
    [idx, col],
  );
}

const steps = (page, n) => page.evaluate((k) => ZT.step(k), n);

/** Down the pipe with the keyboard into `room`, until the player has risen out of its pipe. */
async function enter(page, idx, col, room) {
  await standOnPipe(page, idx, col);
  await page.keyboard.down(KEY.down);
  const n = await stepUntil(page, `ZT.LV.room === ${JSON.stringify(room)}`, 300);
  await page.keyboard.up(KEY.down);
  assert.ok(n >= 0, `into ${room}`);
  assert.ok((await stepUntil(page, '!ZT.travel.pipe', 200)) >= 0);
}

/** Out through the room's exit pipe with the keyboard: walk, jump onto it, go down. */
async function leave(page) {
  const exitCol = await page.evaluate(() => ZT.LV.pipes.find((p) => p.exit).x);
  await page.keyboard.down(KEY.right);
  await stepUntil(page, `ZT.P.x + ZT.P.w > ${exitCol * 16 - 24}`, 900);
  await page.keyboard.down('KeyZ');
  await stepUntil(page, `ZT.P.x + ZT.P.w / 2 > ${exitCol * 16 + 10}`, 120);
  await page.keyboard.up(KEY.right);
  await page.keyboard.up('KeyZ');
  await stepUntil(page, 'ZT.P.onGround && ZT.P.y + ZT.P.h === 160', 120);
  await page.evaluate((x) => Object.assign(ZT.P, { x: x - ZT.P.w / 2, vx: 0 }), (exitCol + 1) * 16);
  await page.keyboard.down(KEY.down);
  const n = await stepUntil(page, '!ZT.LV.room', 200);
  await page.keyboard.up(KEY.down);
  assert.ok(n >= 0, 'out of the room');
}

test('the swings: the playground recording in the room, the coin at 12 s, the recording faded outside', async () => {
  const page = game.page;
  await enter(page, 0, 97, 'swings');
  await steps(page, 2);
  assert.equal(await page.evaluate(() => window.ZTAudio.track), 'playground');
  await picturesSettled(page);
  // At the back turn, his hands on their backs; then mid-swing toward us.
  for (const [t, name] of [
    [0.05, 'swings-push'],
    [1.2, 'swings-front'],
  ]) {
    await page.evaluate((v) => (window.ZT_SWING_T = v), t);
    await steps(page, 1);
    await frames(page, 2);
    await shot(page, `room-${name}`);
  }
  await page.evaluate(() => delete window.ZT_SWING_T);
  const t = await page.evaluate(() => ZT.LV.swings.t);
  await steps(page, Math.ceil((11.9 - t) / STEP));
  assert.equal(await page.evaluate(() => !!ZT.LV.bigReady), false);
  await steps(page, 12);
  assert.equal(await page.evaluate(() => ZT.LV.bigReady), true);
  await frames(page, 2);
  await shot(page, 'room-swings-coin');
  await leave(page);
  await stepUntil(page, '!ZT.travel.pipe', 200);
  await steps(page, 2);
  assert.equal(await page.evaluate(() => window.ZTAudio.track), null, 'faded in the level');
  assert.deepEqual(game.errors, []);
});

test('the dance show: the stage opens, the routine runs, the finale gives the coin and a 1-up', async () => {
  const page = game.page;
  await enter(page, 4, 14, 'dancestage');
  await picturesSettled(page);
  assert.ok((await stepUntil(page, 'ZT.LV.stage && ZT.LV.stage.phase === "show"', 600)) >= 0);
  const lives = await page.evaluate(() => ZT.game.lives);
  await stepUntil(page, 'ZT.LV.stage.T >= 15.2', 60 * 20);
  await frames(page, 2);
  await shot(page, 'room-dancestage-circle');
  await stepUntil(page, 'ZT.LV.stage.T >= 23.1', 60 * 10);
  await frames(page, 2);
  await shot(page, 'room-dancestage-finale');
  await stepUntil(page, 'ZT.LV.stage.T >= 23.85', 120);
  assert.deepEqual(await page.evaluate(() => [ZT.game.lives, ZT.LV.bigReady]), [lives + 1, true]);
  await stepUntil(page, 'ZT.LV.stage.loops === 1', 60 * 4);
  const T = await page.evaluate(() => ZT.LV.stage.T);
  assert.ok(T >= 3.4 && T < 3.5, `the encore from the first figure: ${T}`);
  assert.deepEqual(game.errors, []);
});

// The film's record and its video, read in the page.
const filmNow = (page) =>
  page.evaluate(() => {
    const f = ZT.film;
    const v = document.querySelector('.ztf video');
    return (
      f && {
        t: f.t,
        log: f.fight.log,
        vt: v?.currentTime,
        paused: v?.paused,
        rate: v?.playbackRate,
      }
    );
  });

test('the film room: the video plays in Chromium, the intro, the hits at their video times, the ending and the coin', async () => {
  const page = game.page;
  await enter(page, 4, 17, 'sarnofilm');
  // From here the game runs on its own frames, as the video does.
  await page.evaluate(() => ZT.hold(false));
  await page.waitForFunction(() => ZT.film?.fight?.began, null, { timeout: 20000 });
  await page.waitForFunction(() => ZT.film.fight.cards.red === 'in', null, { timeout: 20000 });
  await frames(page, 20);
  await shot(page, 'room-sarnofilm-intro');
  await page.waitForFunction(() => ZT.film.fight.round === 'ROUND 1', null, { timeout: 20000 });
  await frames(page, 10);
  await shot(page, 'room-sarnofilm-round');
  await page.waitForFunction(() => ZT.film.fight.still === false, null, { timeout: 20000 });
  const a = await filmNow(page);
  assert.equal(a.rate, 1.6);
  await page.waitForFunction(() => ZT.film.fight.bursts.length > 0, null, { timeout: 20000 });
  await frames(page, 6);
  await shot(page, 'room-sarnofilm-hit');
  await page.waitForFunction(() => ZT.film.fight.log.length >= 4, null, { timeout: 30000 });
  const b = await filmNow(page);
  assert.ok(!b.paused, 'the video plays');
  // Each of the three, each at its own time (a loaded machine may let one slip by unseen).
  const words = new Set(b.log.map((l) => l.word));
  assert.deepEqual([...words].sort(), ['BAM!', 'BOOM!', 'POW!']);
  const HIT = { 'POW!': 1.3, 'BAM!': 3.0, 'BOOM!': 4.6 };
  for (const l of b.log)
    assert.ok(l.at >= HIT[l.word] && l.at <= HIT[l.word] + 0.4, `${l.word} at ${l.at}`);
  // On to the ending: the film clock is set near 45 s.
  await page.evaluate(() => (ZT.film.t = 44.9));
  await page.waitForFunction(() => ZT.film?.fight?.winner === 'in', null, { timeout: 20000 });
  await frames(page, 30);
  await shot(page, 'room-sarnofilm-winner');
  await page.waitForFunction(() => !ZT.film && ZT.LV.filmOver, null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.querySelector('.ztf')), null);
  assert.equal(await page.evaluate(() => ZT.LV.bigReady), true);
  await page.evaluate(() => ZT.hold(true, 5));
  assert.deepEqual(game.errors, []);
});

test('the film room: a refused start shows the play button, which starts it; Skip leaves by the exit pipe', async () => {
  const page = game.page;
  // The browser refuses the first start, as without a gesture.
  await page.evaluate(() => {
    const play = HTMLMediaElement.prototype.play;
    let refused = false;
    HTMLMediaElement.prototype.play = function () {
      if (refused) return play.call(this);
      refused = true;
      return Promise.reject(new DOMException('no gesture', 'NotAllowedError'));
    };
  });
  await enter(page, 4, 17, 'sarnofilm');
  await steps(page, 2);
  await page.waitForSelector('.ztf-play', { state: 'visible' });
  await shot(page, 'room-sarnofilm-play');
  await page.click('.ztf-play');
  await page.waitForFunction(() => {
    const v = document.querySelector('.ztf video');
    return v && v.currentTime > 0;
  });
  await steps(page, 2);
  assert.equal(await page.evaluate(() => ZT.film.fight.began), true);
  await page.click('.ztf-skip');
  await steps(page, 1);
  assert.deepEqual(await page.evaluate(() => [ZT.LV.room, ZT.travel.pipe?.phase, !!ZT.film]), [
    undefined,
    'out',
    false,
  ]);
  assert.equal(await page.evaluate(() => ZT_BIG.has('sarnofilm')), false);
  assert.deepEqual(game.errors, []);
});

test('the launcher serves the films in byte ranges, and both films play', async () => {
  const page = game.page;
  const ranges = await page.evaluate(async () => {
    const out = {};
    for (const f of ['sarno-box2.mp4', 'sarno-dance.mp4']) {
      const r = await fetch(`assets/film/${f}?v=1`, { headers: { Range: 'bytes=0-1' } });
      out[f] = [r.status, r.headers.get('content-range'), (await r.arrayBuffer()).byteLength];
    }
    return out;
  });
  assert.equal(ranges['sarno-dance.mp4'][1], 'bytes 0-1/9426159');
  assert.deepEqual(
    ranges['sarno-dance.mp4'].slice(0, 1).concat(ranges['sarno-dance.mp4'][2]),
    [206, 2],
  );
  assert.match(ranges['sarno-box2.mp4'][1], /^bytes 0-1\/\d+$/);
  for (const f of ['sarno-box2.mp4', 'sarno-dance.mp4']) {
    const played = await page.evaluate(async (src) => {
      const v = document.createElement('video');
      v.muted = true;
      v.src = src;
      document.body.appendChild(v);
      await v.play();
      await new Promise((r) => {
        const check = () => (v.currentTime > 0.5 ? r() : requestAnimationFrame(check));
        check();
      });
      // A seek into the middle needs the ranges.
      v.currentTime = 3;
      await new Promise((r) => v.addEventListener('seeked', r, { once: true }));
      const out = { t: v.currentTime, w: v.videoWidth, h: v.videoHeight, d: v.duration };
      v.remove();
      return out;
    }, `assets/film/${f}?v=1`);
    assert.ok(played.t >= 3 && played.w > 0, `${f}: ${JSON.stringify(played)}`);
  }
  assert.deepEqual(game.errors, []);
});
