/* global ZT */
// The boss level's drawing, read back from the canvas: fireballs falling over the lava run, the
// castle photo's own lava kept below the bridge however high the camera goes, and the outro's
// look (the words, the cloud, the light, the white-out). The page's stepping is held; the level
// is stepped by hand. Screenshots go to build/screens/boss-draw-*.png.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  ORIGIN,
  frames,
  openBrowser,
  shot,
  startLauncher,
  stepUntil as stepPageUntil,
} from './harness.mjs';

const SEED = 11;
const TS = 16;
const BRIDGE_Y = 12 * TS;

let launcher;
let b;
const errors = [];

before(async () => {
  launcher = await startLauncher();
  b = await openBrowser({ width: 1280, height: 720 });
  b.page.on('pageerror', (e) => errors.push(String(e)));
  await b.page.goto(`${ORIGIN}/?arena=1`);
  await b.page.waitForFunction(() => window.ZT && ZT.scene === 'title', null, { timeout: 20000 });
  await b.page.evaluate(() => document.fonts.ready);
});
after(async () => {
  await b?.close();
  await launcher?.stop();
});

// Lets the held page draw the state it stands in.
const settle = () => frames(b.page, 2);

const stepUntil = (cond, max) => stepPageUntil(b.page, cond, max);

// Canvas pixels [r, g, b] at points given in world coordinates (the camera subtracted here).
function pixels(points) {
  return b.page.evaluate((pts) => {
    const g = document.getElementById('cv').getContext('2d');
    const { SC } = ZT.view;
    return pts.map(([x, y]) => {
      const d = g.getImageData(
        Math.round((x - ZT.cam.x) * SC),
        Math.round((y - ZT.cam.y) * SC),
        1,
        1,
      );
      return [d.data[0], d.data[1], d.data[2]];
    });
  }, points);
}

const lavaLike = ([r, g, bl]) => r > 190 && g > 70 && bl < 90;
const luma = ([r, g, bl]) => 0.3 * r + 0.59 * g + 0.11 * bl;

function startLevel() {
  return b.page.evaluate((seed) => {
    ZT.hold(true, seed);
    Object.assign(ZT.game, { started: true, lives: 5, score: 0 });
    ZT.loadLevel(4);
    ZT.go('level');
    ZT.setForm(1);
    return { name: ZT.LV.name, arena: ZT.LV.arena, VW: ZT.view.VW, VH: ZT.view.VH };
  }, SEED);
}

test('fireballs fall over the lava run, drawn as glowing balls', async () => {
  const lv = await startLevel();
  assert.equal(lv.name, '1-5');
  await b.page.evaluate(() => {
    const P = ZT.P;
    Object.assign(P, { x: 60 * 16, y: 192 - P.h, vx: 0, vy: 0, onGround: true, inv: 60 });
  });
  // A ball well inside the view, clear of the player.
  const k = await stepUntil(
    `(ZT.LV.lava?.fb || []).some((f) => f.y > ZT.cam.y + 60 && f.y < ZT.cam.y + 150 &&
      Math.abs(f.x - ZT.P.x) > 24 && f.x > ZT.cam.x + 10 && f.x < ZT.cam.x + ZT.view.VW - 10)`,
    900,
  );
  assert.ok(k >= 0, 'a fireball came down');
  await b.page.evaluate(() => (ZT.cam.shake = 0));
  await settle();
  await shot(b.page, 'boss-draw-fireballs');
  const balls = await b.page.evaluate(() => ZT.LV.lava.fb.map((f) => [f.x, f.y]));
  const seen = await pixels(balls.filter(([, y]) => y > 0));
  assert.ok(
    seen.some(([r, g, bl]) => r > 235 && g > 170 && bl < 200),
    `a bright fiery core at a ball: ${JSON.stringify(seen)}`,
  );
});

test('the fight to the last stomp: the castle lava stays under the bridge, then the outro', async () => {
  const lv = await startLevel();
  const x0 = lv.arena.x0 * TS;
  await b.page.evaluate((x) => {
    const P = ZT.P;
    Object.assign(P, { x, y: 192 - P.h, vx: 0, vy: 0, onGround: true });
  }, x0 + 40);
  assert.ok((await stepUntil("ZT.ENTS.find((e) => e.kind === 'boss').state === 'walk'")) >= 0);
  // Throwing, the fire glows in his raised hand; his eyes glow in the hood.
  await b.page.evaluate(() => {
    const boss = ZT.ENTS.find((e) => e.kind === 'boss');
    Object.assign(ZT.P, { x: boss.x - 110, inv: 60 });
  });
  const thrown = await stepUntil(
    "ZT.ENTS.find((e) => e.kind === 'boss').state === 'throw' && ZT.ENTS.find((e) => e.kind === 'boss').t > 0.2",
    1500,
  );
  if (thrown >= 0) {
    await settle();
    await shot(b.page, 'boss-draw-throw');
  }
  await stepUntil("ZT.ENTS.find((e) => e.kind === 'boss').state === 'walk'");
  // The last stomp, from above his head.
  await b.page.evaluate(() => {
    const boss = ZT.ENTS.find((e) => e.kind === 'boss');
    boss.hp = 1;
    const P = ZT.P;
    Object.assign(P, {
      x: boss.x + boss.w / 2 - P.w / 2,
      y: boss.y - P.h - 6,
      vx: 0,
      vy: 150,
      onGround: false,
    });
  });
  assert.ok((await stepUntil("ZT.ENTS.find((e) => e.kind === 'boss').state === 'defeat'")) >= 0);
  await stepUntil("ZT.ENTS.find((e) => e.kind === 'boss').t > 1.0");
  await settle();
  await shot(b.page, 'boss-draw-smoke');

  // However high the camera stands, the strip of backdrop just above the bridge is no lava.
  for (const camY of [0, 32]) {
    const eye = await b.page.evaluate((y) => {
      ZT.cam.y = y;
      ZT.cam.shake = 0;
      return { x: ZT.cam.x };
    }, camY);
    await settle();
    const pts = [];
    for (let x = eye.x + 4; x < eye.x + lv.VW - 4; x += 6)
      for (const dy of [5, 9, 13]) pts.push([x, BRIDGE_Y - dy]);
    const px = await pixels(pts);
    const lava = px.filter(lavaLike).length;
    assert.ok(lava < px.length * 0.05, `cam.y ${camY}: ${lava} of ${px.length} look like lava`);
    if (camY === 0) await shot(b.page, 'boss-draw-camera-high');
  }
  const fightTop = await b.page.evaluate(() => ZT.cam.y);

  // Into the outro: light breaks through.
  assert.ok((await stepUntil('ZT.yh && ZT.yh.t >= 0.4', 600)) >= 0, 'the outro began');
  await settle();
  await shot(b.page, 'boss-draw-outro-smoke');
  await stepUntil('ZT.yh.t >= 2.6');
  await settle();
  await shot(b.page, 'boss-draw-light');
  const yh = await b.page.evaluate(() => ({ ...ZT.yh, VH: ZT.view.VH, cam: { ...ZT.cam } }));
  // The words, gold, centred at 0.22 of the screen height.
  const row = [];
  for (let dx = -60; dx <= 60; dx += 2)
    row.push([yh.cam.x + lv.VW / 2 + dx, yh.cam.y + 0.22 * lv.VH]);
  const gold = (await pixels(row)).filter(([r, g, bl]) => r > 220 && g > 170 && bl < 140);
  assert.ok(gold.length >= 4, `gold words: ${gold.length} gold pixels`);
  assert.ok(fightTop >= 0);

  // The cloud down on the bridge beside the player: white where it is.
  await stepUntil('ZT.yh.t >= 4.2');
  await settle();
  await shot(b.page, 'boss-draw-cloud-down');
  const cl = await b.page.evaluate(() => ZT.yh);
  const [cloud] = await pixels([[cl.cx, cl.cy + 3]]);
  assert.ok(Math.min(...cloud) > 215, `the cloud is white: ${cloud}`);

  await stepUntil('ZT.yh.t >= 5.8');
  await settle();
  await shot(b.page, 'boss-draw-on-cloud');
  await stepUntil('ZT.yh.t >= 7.5');
  await settle();
  await shot(b.page, 'boss-draw-rising');
  const rise = await b.page.evaluate(() => ({ yh: ZT.yh, P: { ...ZT.P } }));
  assert.ok(rise.yh.on, 'the player rides the cloud');
  assert.ok(rise.yh.cy < 186 - 60, 'the cloud has risen');
  await stepUntil('ZT.yh.t >= 8.4');
  await settle();
  await shot(b.page, 'boss-draw-whiteout');
  // The white-out is half way: the screen's middle is paler than the sky above the castle was.
  await stepUntil('ZT.yh.t >= 9.25');
  await settle();
  const white = await pixels([
    [rise.P.x, rise.P.y - 40],
    [yh.cam.x + 12, yh.cam.y + 20],
  ]);
  for (const p of white) assert.ok(luma(p) > 245, `white at the end: ${p}`);
  assert.deepEqual(errors, []);
  await b.page.evaluate(() => ZT.hold(false));
});
