/* global ZT */
// Six room scenes in the real page, each entered from its level by the keyboard with the steps
// held by hand, played to its end and its big coin jumped for and saved: the dance studio, the
// lake deck, the gallery, the paint shop, the toy store and the throne hall; each coin seen in
// front of its room before the jump. Screenshots of the key moments go to build/screens/.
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
const KEY = { right: 'ArrowRight', left: 'ArrowLeft', down: 'ArrowDown', jump: 'KeyZ' };

/** Down the pipe into the room, until the player is out of the entry pipe. */
async function enter(page, [idx, col, room]) {
  const dir = await standAtPipe(page, idx, col);
  const inside = await holdUntil(page, dir === 'up' ? 'down' : 'right', `ZT.LV.room === "${room}"`);
  assert.ok(inside >= 0, `into ${room}`);
  assert.ok((await stepUntil(page, '!ZT.travel.pipe', 200)) >= 0);
}

/** Walks (by the keys) until the player's centre is within 4 px of x, and stops. */
async function walkTo(page, x) {
  const cx = 'ZT.P.x + ZT.P.w / 2';
  const from = await page.evaluate(() => ZT.P.x + ZT.P.w / 2);
  const dir = from < x ? 'right' : 'left';
  assert.ok((await holdUntil(page, dir, `Math.abs(${cx} - ${x}) < 4`, 1200)) >= 0, `to ${x}`);
  await stepUntil(page, 'Math.abs(ZT.P.vx) < 1 && ZT.P.onGround', 200);
}

/** A screenshot once every picture asked for has arrived. */
async function look(page, name) {
  await picturesSettled(page);
  await frames(page, 2);
  await shot(page, name);
}

/**
 * The share of gold pixels on screen within 10 px of the big coin's centre: drawn over every
 * prop of the room, its disc reads gold.
 */
async function goldAtCoin(page) {
  const at = await page.evaluate(() => {
    const k = ZT.view.SC / ZT.view.DPR;
    const x = (ZT.LV.pipes.find((p) => p.exit).x - 2) * 16 - ZT.cam.x;
    return { k, x: x * k, y: (7.4 * 16 - ZT.cam.y) * k };
  });
  const R = 10 * at.k;
  const clip = { x: at.x - R, y: at.y - R, width: 2 * R, height: 2 * R };
  const im = await loadImage(await page.screenshot({ clip }));
  const g = createCanvas(im.width, im.height).getContext('2d');
  g.drawImage(im, 0, 0);
  const d = g.getImageData(0, 0, im.width, im.height).data;
  let gold = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] > 150 && d[i] - d[i + 2] > 40) gold++;
  return gold / (d.length / 4);
}

/** Under the room's big coin, seen whole, a jump for it; then it is in the save. */
async function takeCoin(page, room) {
  assert.ok((await stepUntil(page, 'ZT.LV.bigReady', 60 * 60)) >= 0, `${room}: the coin shows`);
  const x = await page.evaluate(() => (ZT.LV.pipes.find((p) => p.exit).x - 2) * 16);
  await walkTo(page, x);
  await look(page, `scene-${room}-coin`);
  const gold = await goldAtCoin(page);
  assert.ok(gold > 0.5, `${room}: the coin in front of the room (gold share ${gold.toFixed(2)})`);
  await page.keyboard.down(KEY.jump);
  const took = await stepUntil(page, `ZT_BIG.has("${room}")`, 90);
  await page.keyboard.up(KEY.jump);
  assert.ok(took >= 0, `${room}: the big coin is taken`);
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('zt2_save')).big);
  assert.ok(JSON.stringify(saved).includes(room), `${room}: and saved`);
}

test('the dance studio: the letter read over the top bar, the girls shooed, the sign turned off', async () => {
  const page = game.page;
  await enter(page, [2, 116, 'rondelle']);
  await steps(page, 90);
  await look(page, 'scene-rondelle-dance');
  // Walking up to Gelka brings the letter.
  await holdUntil(page, 'right', 'ZT.LV.dance.phase === "letterIn"', 900);
  assert.ok((await stepUntil(page, 'ZT.LV.dance.phase === "read" && ZT.LV.dance.t > 3', 600)) >= 0);
  await look(page, 'scene-rondelle-letter');
  await stepUntil(page, 'ZT.LV.dance.phase === "shoo" && ZT.LV.dance.t > 3', 900);
  await look(page, 'scene-rondelle-shoo');
  await stepUntil(page, 'ZT.LV.dance.phase === "off" && ZT.LV.dance.off >= 3', 60 * 30);
  await look(page, 'scene-rondelle-off');
  assert.ok((await stepUntil(page, 'ZT.LV.dance.oneup', 60 * 10)) >= 0);
  await look(page, 'scene-rondelle-end');
  await takeCoin(page, 'rondelle');
  assert.deepEqual(game.errors, []);
});

test('the lake deck: the sun sinks, the cap burns, the tongs hold it up', async () => {
  const page = game.page;
  await enter(page, [0, 15, 'sedra']);
  await stepUntil(page, 'ZT.LV.sedra.t > 7', 60 * 10);
  await look(page, 'scene-sedra-learn');
  await stepUntil(page, 'ZT.LV.sedra.phase === "hands" && ZT.LV.sedra.t > 1.5', 60 * 10);
  await look(page, 'scene-sedra-hand');
  await stepUntil(page, 'ZT.LV.sedra.phase === "yarm" && ZT.LV.sedra.t > 1.9', 60 * 5);
  await look(page, 'scene-sedra-cap');
  assert.ok((await stepUntil(page, 'ZT.LV.sedra.oneup', 60 * 10)) >= 0);
  await look(page, 'scene-sedra-hold');
  await takeCoin(page, 'sedra');
  assert.deepEqual(game.errors, []);
});

test('the gallery: the drawings fly from the screen to the wall until it is full', async () => {
  const page = game.page;
  await enter(page, [1, 164, 'hgallery']);
  await stepUntil(page, 'ZT.LV.gallery.hung.length >= 11 && ZT.LV.gallery.fly.length', 60 * 20);
  await steps(page, 20);
  await look(page, 'scene-gallery-hanging');
  assert.ok((await stepUntil(page, 'ZT.LV.gallery.oneup', 60 * 30)) >= 0);
  await look(page, 'scene-gallery-full');
  assert.equal(await page.evaluate(() => ZT.LV.gallery.hung.length), 24);
  await takeCoin(page, 'hgallery');
  assert.deepEqual(game.errors, []);
});

test('the paint shop: Vemmy sprayed purple, the room purple behind her, a purple 1-up', async () => {
  const page = game.page;
  await enter(page, [0, 55, 'paint']);
  assert.equal(await page.evaluate(() => ZT.P.form), 3, 'a MINI player watches');
  await stepUntil(page, 'ZT.LV.paint.phase === "spray" && ZT.LV.paint.t > 2.6', 60 * 12);
  await look(page, 'scene-paint-spray');
  await stepUntil(page, 'ZT.LV.paint.phase === "walk" && ZT.LV.paint.t > 1.2', 60 * 6);
  await look(page, 'scene-paint-walk');
  assert.ok((await stepUntil(page, 'ZT.LV.paint.oneup', 60 * 6)) >= 0);
  await steps(page, 10);
  await look(page, 'scene-paint-done');
  await takeCoin(page, 'paint');
  assert.deepEqual(game.errors, []);
});

test('the toy store: walking up to Lorka sends a present to little Lorka', async () => {
  const page = game.page;
  await enter(page, [3, 35, 'toystore']);
  await steps(page, 30);
  await look(page, 'scene-toystore-wait');
  assert.ok((await holdUntil(page, 'right', 'ZT.LV.host.given', 600)) >= 0);
  await stepUntil(page, 'ZT.LV.host.gift && ZT.LV.host.gift.age > 0.3', 60);
  await look(page, 'scene-toystore-flying');
  await stepUntil(
    page,
    'ZT.LV.host.gift && ZT.LV.host.gift.opened && ZT.LV.host.gift.openT > 0.3',
    90,
  );
  await look(page, 'scene-toystore-open');
  await takeCoin(page, 'toystore');
  assert.deepEqual(game.errors, []);
});

test('the throne hall: the footman brings the cola and King Yubi sips', async () => {
  const page = game.page;
  await enter(page, [3, 59, 'throne']);
  await steps(page, 30);
  await look(page, 'scene-throne-wait');
  assert.ok((await holdUntil(page, 'right', 'ZT.LV.king.phase === "walk"', 600)) >= 0);
  await stepUntil(page, 'ZT.LV.king.phase === "give" && ZT.LV.king.t > 0.25', 200);
  await look(page, 'scene-throne-give');
  await stepUntil(page, 'ZT.LV.king.phase === "sip" && ZT.LV.king.t > 0.8', 200);
  await look(page, 'scene-throne-sip');
  await takeCoin(page, 'throne');
  await page.evaluate(() => ZT.hold(false));
  assert.deepEqual(game.errors, []);
});
