/* global ZT */
// Each of the five levels loads in the real page, runs for a few seconds of fixed steps without an
// error, and shows its tiles on the canvas. The steps are taken by hand, drawn as they go; the
// page's own loop plays a level once at the end.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { frames, openGameForFile, playFor, shot } from './harness.mjs';

const game = openGameForFile();

// Seconds of play stepped by hand, the page drawing after every quarter second.
async function play(page, seconds) {
  for (let k = 0; k < seconds * 4; k++) {
    await page.evaluate(() => ZT.step(15));
    await frames(page, 1);
  }
}

// The colours on the canvas at world points, placed by the camera and the page's scale.
function colours(page, points) {
  return page.evaluate((pts) => {
    const cv = document.getElementById('cv');
    const SC = Math.max(1, Math.floor((cv.height / 192) * 16) / 16);
    const g = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    return pts.map(([wx, wy]) => {
      const x = Math.round((wx - ZT.cam.x) * SC);
      const y = Math.round((wy - ZT.cam.y) * SC);
      g.canvas.width = g.canvas.height = 1;
      g.drawImage(cv, x, y, 1, 1, 0, 0, 1, 1);
      return [...g.getImageData(0, 0, 1, 1).data.slice(0, 3)];
    });
  }, points);
}

// A column in the middle of each level to look at.
const MID = [100, 112, 133, 128, 150];

const LEVELS = [
  ['1-1', '1-3', 200],
  ['1-2', '1-4', 236],
  ['1-3', '1-2', 196],
  ['1-4', '1-1', 200],
  ['1-5', '1-5', 192],
];

for (const [i, [name, key, w]] of LEVELS.entries()) {
  test(`level ${name} loads, runs and shows its tiles`, async () => {
    const loaded = await game.page.evaluate((idx) => {
      ZT.hold(true);
      ZT.loadLevel(idx);
      ZT.go('level');
      const lift = ZT.ENTS.find((e) => e.kind === 'lift');
      return {
        name: ZT.LV.name,
        key: ZT.LV.key,
        w: ZT.LV.w,
        t0: lift ? lift.t : null,
        ground: ZT.tile(10, 12),
      };
    }, i);
    assert.deepEqual([loaded.name, loaded.key, loaded.w], [name, key, w]);
    // Three seconds of play: the level timer drops one unit every 0.4 s.
    await play(game.page, 3);
    const state = await game.page.evaluate(() => {
      const lift = ZT.ENTS.find((e) => e.kind === 'lift');
      return { scene: ZT.scene, time: ZT.game.time, t: lift ? lift.t : null };
    });
    assert.equal(state.scene, 'level');
    assert.ok(state.time < 300 && state.time > 280, `timer at ${state.time}`);
    if (loaded.t0 !== null) assert.ok(state.t > loaded.t0, 'the lifts move');
    // The screen follows the grid: a ground cell of column 10 turned into a ? box (gold in every
    // theme) changes what is drawn there, and turning it back restores it.
    const cell = [[168, 200]];
    const [ground] = await colours(game.page, cell);
    await game.page.evaluate(() => ZT.setTile(10, 12, '?'));
    await frames(game.page, 2);
    const [box] = await colours(game.page, cell);
    await game.page.evaluate((c) => ZT.setTile(10, 12, c), loaded.ground);
    await frames(game.page, 2);
    const [back] = await colours(game.page, cell);
    const dist = (a, c) => a.reduce((s, v, k) => s + Math.abs(v - c[k]), 0);
    assert.ok(dist(ground, box) > 60, `ground ${ground} against a box ${box}`);
    assert.ok(dist(ground, back) < 20, `ground ${ground} restored as ${back}`);
    await shot(game.page, `level-${name}`);
    // Further on, where the level shows more of its kinds of tiles.
    await game.page.evaluate((x) => {
      ZT.P.x = x;
    }, MID[i] * 16);
    await play(game.page, 1.5);
    await shot(game.page, `level-${name}-mid`);
    assert.deepEqual(game.errors, []);
  });
}

test("the page's own loop plays a level in real time", async () => {
  const was = await game.page.evaluate(() => {
    ZT.loadLevel(0);
    ZT.go('level');
    ZT.hold(false);
    return ZT.game.time;
  });
  await playFor(game.page, 1);
  const now = await game.page.evaluate(() => ({ scene: ZT.scene, time: ZT.game.time }));
  assert.equal(now.scene, 'level');
  assert.ok(now.time < was, `timer ${was} -> ${now.time}`);
  assert.deepEqual(game.errors, []);
});
