/* global ZT */
// The pipes and rooms in the real page, driven by the keyboard with the steps held by hand: in
// each level with pipes, onto a pipe, down into its room with its title, out through the exit
// and up out of the same pipe; the simcha keys played with the feet to the big coin; and every
// pipe room's arrival on screen, its title, wall and floor each seen to be drawn.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas, loadImage } from '@napi-rs/canvas';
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
const KEY = { right: 'ArrowRight', left: 'ArrowLeft', down: 'ArrowDown' };

// Every pipe room: the level's index in play order, the pipe's column, and its kind.
const PIPES = [
  [0, 15, 'sedra'],
  [0, 55, 'paint'],
  [0, 97, 'swings'],
  [1, 61, 'dips'],
  [1, 164, 'hgallery'],
  [2, 37, 'simcha'],
  [2, 116, 'rondelle'],
  [2, 128, 'chomp'],
  [3, 35, 'toystore'],
  [3, 59, 'throne'],
  [3, 136, 'copyroom'],
  [4, 14, 'dancestage'],
  [4, 17, 'sarnofilm'],
];

const enterKey = (dir) => (dir === 'up' ? 'down' : 'right');

test('in each level with pipes: down a pipe into its room, out of the exit, up the same pipe', async () => {
  const page = game.page;
  for (const [idx, col, room] of [PIPES[0], PIPES[4], PIPES[5], PIPES[8], PIPES[11]]) {
    const dir = await standAtPipe(page, idx, col);
    assert.ok((await holdUntil(page, enterKey(dir), 'ZT.LV.room')) >= 0, `${room}: in`);
    const arrived = await page.evaluate(() => ({
      room: ZT.LV.room,
      banner: ZT.game.banner?.en,
      rising: ZT.travel.pipe?.phase,
    }));
    assert.equal(arrived.room, room);
    assert.equal(arrived.rising, 'out');
    assert.ok(arrived.banner, `${room}: its title shows`);
    await stepUntil(page, '!ZT.travel.pipe');
    // Walk right to the exit pipe, jump up onto it and go down it.
    const exitCol = await page.evaluate(() => ZT.LV.pipes.find((p) => p.exit).x);
    await page.keyboard.down(KEY.right);
    await stepUntil(page, `ZT.P.x + ZT.P.w > ${exitCol * 16 - 24}`, 900);
    await page.keyboard.down('KeyZ');
    await stepUntil(page, `ZT.P.x + ZT.P.w / 2 > ${exitCol * 16 + 10}`, 120);
    await page.keyboard.up(KEY.right);
    await page.keyboard.up('KeyZ');
    const onTop = await stepUntil(page, 'ZT.P.onGround && ZT.P.y + ZT.P.h === 160', 120);
    assert.ok(onTop >= 0, `${room}: up on the exit pipe`);
    // Stop on its middle, as a player would.
    await page.evaluate(
      (x) => Object.assign(ZT.P, { x: x - ZT.P.w / 2, vx: 0 }),
      (exitCol + 1) * 16,
    );
    await steps(page, 2);
    assert.ok((await holdUntil(page, 'down', '!ZT.LV.room')) >= 0, `${room}: out`);
    await stepUntil(page, '!ZT.travel.pipe');
    const back = await page.evaluate(() => ({
      cx: ZT.P.x + ZT.P.w / 2,
      feet: ZT.P.y + ZT.P.h,
      lock: ZT.travel.pipeLock,
    }));
    if (dir === 'up') assert.equal(back.cx, (col + (room === 'paint' ? 0.5 : 1)) * 16, room);
    else assert.ok(back.cx < col * 16, `${room}: left of the mouth`);
  }
  assert.deepEqual(game.errors, []);
});

test('the simcha keys played with the feet to the end; the big coin taken and saved', async () => {
  const page = game.page;
  await standAtPipe(page, 2, 37);
  await holdUntil(page, 'down', 'ZT.LV.room === "simcha"');
  await stepUntil(page, '!ZT.travel.pipe');
  const tune = [4, 4, 5, 6, 5, 4, 3, 2, 3, 1, 2, 0];
  for (const k of tune) {
    const mid = (6 + 4.5 * k) * 16 + 24;
    // Walk to the key's middle, then jump in place: the landing plays it.
    const key = await page.evaluate((m) => (ZT.P.x + ZT.P.w / 2 < m ? 'right' : 'left'), mid);
    await page.keyboard.down(KEY[key]);
    await stepUntil(page, `Math.abs(ZT.P.x + ZT.P.w / 2 - ${mid}) < 6`, 600);
    await page.keyboard.up(KEY[key]);
    await stepUntil(page, 'Math.abs(ZT.P.vx) < 1', 120);
    const before = await page.evaluate(() => ZT.LV.band.i);
    await page.keyboard.down('KeyZ');
    await steps(page, 4);
    await page.keyboard.up('KeyZ');
    await stepUntil(page, 'ZT.P.onGround', 200);
    await steps(page, 1);
    assert.equal(await page.evaluate(() => ZT.LV.band.i), before + 1, `key ${k}`);
  }
  assert.equal(await page.evaluate(() => ZT.LV.band.phase), 'cheer');
  await stepUntil(page, 'ZT.LV.bigReady', 120);
  await frames(page, 2);
  await shot(page, 'room-simcha-cheer');
  // The coin floats two columns before the exit pipe, a jump up.
  await page.evaluate(() => {
    const exit = ZT.LV.pipes.find((p) => p.exit);
    ZT.P.x = (exit.x - 2) * 16 - ZT.P.w / 2;
  });
  await page.keyboard.down('KeyZ');
  const took = await stepUntil(page, 'ZT_BIG.has("simcha")', 120);
  await page.keyboard.up('KeyZ');
  assert.ok(took >= 0, 'the big coin is taken');
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('zt2_save')).big);
  assert.ok(JSON.stringify(saved).includes('simcha'), 'and saved');
  assert.deepEqual(game.errors, []);
});

// How each room looks on arrival: its own wall (a photo) with its floor's tiles over it, a scene
// covering the whole screen, or the film's layer over the page.
const LOOK = { dancestage: 'scene', swings: 'scene', sarnofilm: 'film' };

// A region of the screen (virtual px) as RGBA pixels, from a screenshot.
async function grab(page, r) {
  const k = await page.evaluate(() => ZT.view.SC / ZT.view.DPR);
  const clip = {
    x: Math.round(r.x * k),
    y: Math.round(r.y * k),
    width: Math.round(r.w * k),
    height: Math.round(r.h * k),
  };
  const im = await loadImage(await page.screenshot({ clip }));
  const g = createCanvas(im.width, im.height).getContext('2d');
  g.drawImage(im, 0, 0);
  return g.getImageData(0, 0, im.width, im.height).data;
}

/**
 * How much a region changes (mean difference per channel, 0-255) when `change` runs in the page
 * and the held game is drawn again without a step; `undo` puts things back.
 */
async function changedBy(page, r, change, undo) {
  const a = await grab(page, r);
  await page.evaluate(change);
  await frames(page, 2);
  const b = await grab(page, r);
  await page.evaluate(undo);
  await frames(page, 2);
  let sum = 0;
  for (let i = 0; i < a.length; i += 4)
    for (let j = 0; j < 3; j++) sum += Math.abs(a[i + j] - b[i + j]);
  return sum / ((a.length / 4) * 3);
}

// Held, a frame drawn again is the same to the pixel: more than this is a layer's own drawing.
const DRAWN = 3;

test('every pipe room on arrival: its title, its wall and the tiles of its floor', async () => {
  const page = game.page;
  for (const [idx, col, room] of PIPES) {
    const dir = await standAtPipe(page, idx, col);
    await holdUntil(page, enterKey(dir), 'ZT.LV.room');
    assert.equal(await page.evaluate(() => ZT.LV.room), room);
    await stepUntil(page, '!ZT.travel.pipe');
    await steps(page, 30);
    await picturesSettled(page);
    await shot(page, `room-${room}`);
    const look = LOOK[room] || 'wall';
    const at = await page.evaluate(() => ({
      bg: ZT.art.bg,
      banner: ZT.game.banner && {
        en: ZT.game.banner.en,
        yi: ZT.game.banner.yi,
        t: ZT.game.banner.t,
      },
      title: { en: ZT.LV.def.en, yi: ZT.LV.def.yi || undefined },
      film: !!document.querySelector('.ztf'),
      VW: ZT.view.VW,
      VH: ZT.view.VH,
      floor: 192 - ZT.cam.y,
    }));
    // The title: the room's own words, in the banner at its full strength.
    assert.deepEqual({ en: at.banner?.en, yi: at.banner?.yi || undefined }, at.title, room);
    assert.ok(at.banner.t > 0.3 && at.banner.t < 2.5, `${room}: the banner at ${at.banner.t}`);
    if (look === 'film') {
      assert.ok(at.film, `${room}: the film's layer covers the room`);
      continue;
    }
    assert.equal(at.bg, look === 'scene' ? 'scene' : 'room', `${room}: its own backdrop`);
    const bannerY = room === 'swings' ? at.VH - 44 : 28;
    const title = await changedBy(
      page,
      { x: at.VW / 2 - 110, y: bannerY, w: 220, h: 36 },
      () => {
        window.__kept = ZT.game.banner;
        ZT.game.banner = null;
      },
      () => (ZT.game.banner = window.__kept),
    );
    assert.ok(title > DRAWN, `${room}: the banner is drawn (${title.toFixed(1)})`);
    if (look === 'scene') continue;
    // The wall: its photo is what shows between the bar and the floor (the painted stand-in
    // differs from it).
    const wall = await changedBy(
      page,
      { x: 0, y: 70, w: at.VW, h: at.floor - 80 },
      () => {
        window.__kept = ZT.LV.def.bgImage;
        delete ZT.LV.def.bgImage;
      },
      () => (ZT.LV.def.bgImage = window.__kept),
    );
    assert.ok(wall > DRAWN, `${room}: the wall's photo is drawn (${wall.toFixed(1)})`);
    // The floor: its two rows of tiles in view, taken away, leave another picture.
    const tiles = await changedBy(
      page,
      { x: 0, y: at.floor, w: at.VW, h: at.VH - at.floor },
      () => {
        const kept = (window.__kept = []);
        const c0 = Math.floor(ZT.cam.x / 16);
        const c1 = Math.ceil((ZT.cam.x + ZT.view.VW) / 16);
        for (const r of [12, 13])
          for (let c = c0; c <= c1; c++) {
            kept.push([c, r, ZT.tile(c, r)]);
            ZT.setTile(c, r, '.');
          }
      },
      () => window.__kept.forEach(([c, r, t]) => ZT.setTile(c, r, t)),
    );
    assert.ok(tiles > DRAWN, `${room}: the floor's tiles are drawn (${tiles.toFixed(1)})`);
  }
  await page.evaluate(() => ZT.hold(false));
  assert.deepEqual(game.errors, []);
});
