/* global ZT */
// The rooftop sukkah in the real page: up the ladder of 337 from the street, along the roof and
// through the walkway and the door with the keyboard, the song starting at the first step
// inside, the big coin ten seconds of place time later (saved), back at the ladder and down with
// Enter (what five visits leave behind is counted in places-release.test.mjs). The places'
// clock is held: the rooftop moves only as the test steps it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  holdPlaces,
  holdUntil,
  openGameForFile,
  picturesSettled,
  placeOpened,
  placeSteps,
  placeUntil,
  shot,
  standUnder,
  stepUntil,
  steps,
} from './harness.mjs';

const game = openGameForFile({ width: 960, height: 540 });
const QUILLAN = 3;
const BOX_COL = 122;
// A step of place time that sums exactly: the coin's ten seconds are met to the step.
const DT = 1 / 64;
// Steps between looks at the state while walking.
const LOOK_EVERY = 4;

const S = (page, f, arg) => page.evaluate(f, arg);
const step = (page, n, draw = true) => placeSteps(page, n, { dt: DT, draw });
const state = (page) =>
  S(page, () => {
    const s = window.__sukka?.S;
    return s && { x: s.x, z: s.z, yaw: s.yaw, t: s.t, view: s.view };
  });
// Moves the body through the rooftop's hook, where the walk is not what is tested.
const stand = (page, x, z, yaw) =>
  S(page, (p) => Object.assign(window.__sukka.S, p, { v: 0, w: 0 }), { x, z, yaw });

// The street's sequences pass through the rooftop's waiting scene: step whatever the scene.
const until = async (page, cond, what, max = 900) =>
  assert.ok((await stepUntil(page, cond, max, { anyScene: true })) >= 0, what);

// Steps the rooftop until a condition over the page holds.
async function stepTo(page, cond, max = 1200) {
  const n = await placeUntil(page, cond, max, { dt: DT });
  assert.ok(n >= 0, `${cond}: not in ${max} steps (${JSON.stringify(await state(page))})`);
}

/** From the street, up the grown ladder of 337, until the rooftop is open. */
async function upTheLadder(page) {
  await holdPlaces(page);
  await standUnder(page, QUILLAN, BOX_COL);
  await holdUntil(page, 'KeyZ', 'ZT.ladder', 60, { anyScene: true });
  await until(page, 'ZT.ladder.phase === "ready"', 'the ladder grown');
  await S(page, () => {
    Object.assign(ZT.P, { x: ZT.ladder.lx - ZT.P.w / 2, vx: 0 });
    ZT.step(1);
  });
  await page.keyboard.down('ArrowUp');
  await steps(page, 1);
  await page.keyboard.up('ArrowUp');
  await until(page, 'ZT.ladder.phase === "top" && ZT.ladder.went', 'climbed to the roof');
  await placeOpened(page, 'roof', { timeout: 60000 });
}

/**
 * Walks the body to (x, z) with the arrow keys: turning toward the point, then forward; keys
 * are held while the clock is stepped between looks at the state, as a player holds them.
 */
async function walkTo(page, x, z, { near = 0.2, max = 2000 } = {}) {
  const held = new Set();
  const hold = async (keys) => {
    for (const k of [...held]) if (!keys.includes(k)) (await page.keyboard.up(k), held.delete(k));
    for (const k of keys) if (!held.has(k)) (await page.keyboard.down(k), held.add(k));
  };
  try {
    let s = await state(page);
    for (let n = 0; ; n += LOOK_EVERY) {
      assert.ok(s, 'the rooftop is open');
      const dx = x - s.x;
      const dz = z - s.z;
      if (Math.hypot(dx, dz) < near) return s;
      assert.ok(n < max, `walked to ${x}, ${z} (stuck at ${s.x}, ${s.z})`);
      let diff = Math.atan2(-dx, -dz) - s.yaw;
      diff = Math.atan2(Math.sin(diff), Math.cos(diff));
      const keys = [];
      if (Math.abs(diff) > 0.06) keys.push(diff > 0 ? 'ArrowLeft' : 'ArrowRight');
      if (Math.abs(diff) < 0.35) keys.push('ArrowUp');
      await hold(keys);
      s = await S(
        page,
        ([k, dt]) => {
          window.ZTPlaceClock.place.step(k, dt);
          const st = window.__sukka?.S;
          return st && { x: st.x, z: st.z, yaw: st.yaw };
        },
        [LOOK_EVERY, DT],
      );
    }
  } finally {
    await hold([]);
  }
}

const downShown = (page) =>
  S(page, () => {
    const b = document.querySelector('#sukka button[aria-label="climb down"]');
    return !!b && b.style.display !== 'none';
  });

test('up the ladder, through the walkway into the sukkah, the song, the coin, and down again', async () => {
  const page = game.page;
  await upTheLadder(page);
  const start = await state(page);
  assert.deepEqual([start.x, start.z, start.view, start.t], [3.4, 9.75, 'first', 0]);
  await picturesSettled(page);
  await step(page, 1);
  assert.equal(await S(page, () => window.__sukka.S.place.wait.count), 0, 'every picture in');
  assert.equal(await downShown(page), true, 'the climb-down button at the ladder');
  await step(page, 4);
  await shot(page, 'sukkah-roof-start');
  // Along the roof to the walkway between the cage and the bulkhead.
  await walkTo(page, 6.25, 7.0);
  assert.equal(await downShown(page), false, 'away from the ladder');
  await walkTo(page, 6.25, 5.0);
  await stand(page, 6.25, 5.0, 0);
  await step(page, 12);
  await shot(page, 'sukkah-walkway');
  const before = await S(page, () => {
    const s = window.__sukka.S;
    return { started: s.audio.started, g: s.place.song?.g ?? null, firstIn: s.place.firstIn };
  });
  assert.deepEqual(before, { started: false, g: 0, firstIn: null }, 'silent before the door');
  await walkTo(page, 6.25, 0.6);
  await walkTo(page, 3.4, 0.6);
  // In the door, looking at the table.
  await walkTo(page, 3.4, -0.3);
  const firstIn = await S(page, () => window.__sukka.S.place.firstIn);
  assert.ok(firstIn !== null, 'the first step inside is noted');
  await stand(page, 3.4, -0.3, -0.35);
  await step(page, 12);
  await shot(page, 'sukkah-door-table');
  // The song: its source started once decoded, the gain rising toward the inside volume.
  await page.waitForFunction(() => window.__sukka.S.audio.buffer, null, { timeout: 30000 });
  await step(page, 1, false);
  const g1 = await S(page, () => window.__sukka.S.audio.started && window.__sukka.S.place.song.g);
  await step(page, 10, false);
  const g2 = await S(page, () => window.__sukka.S.place.song.g);
  assert.ok(g1 > 0 && g2 > g1 && g2 <= 1.5, `the song started, its gain rising (${g1} -> ${g2})`);
  // Third person inside, by the aisle behind the men.
  await stand(page, 2.7, -2.2, 0.2);
  await page.keyboard.press('KeyV');
  await step(page, 20);
  assert.equal((await state(page)).view, 'third');
  await shot(page, 'sukkah-inside-third');
  await page.keyboard.press('KeyV');
  // The coin: 10 s of place time after the first step inside, just inside the door.
  assert.equal(await S(page, () => window.__sukka.S.coin), null, 'no coin yet');
  await stepTo(page, 'window.__sukka.S.coin', 800);
  const t = await S(page, () => window.__sukka.S.t);
  assert.equal(t - firstIn, 10, 'the coin on the step ten seconds after the first step inside');
  // Brought within its reach, the body takes it.
  await stand(page, 3.0, -0.9, 0);
  await stepTo(page, 'window.__sukka.S.coin.got', 60);
  const saved = await S(page, () => ({
    has: window.ZT_BIG.has('roof337'),
    stored: (localStorage.getItem('zt2_save') || '').includes('roof337'),
  }));
  assert.deepEqual(saved, { has: true, stored: true }, 'the coin is in the save');
  // Out through the door again; the song goes on.
  await stand(page, 3.4, 0.6, 0);
  await step(page, 2);
  const out = await S(page, () => ({
    inside: window.__sukka.S.place.inside,
    started: window.__sukka.S.audio.started,
  }));
  assert.deepEqual(out, { inside: false, started: true }, 'out again, the song still playing');
  // At the ladder, down with Enter.
  await stand(page, 3.4, 9.5, 0);
  await step(page, 2);
  assert.equal(await downShown(page), true);
  await page.keyboard.press('Enter');
  assert.equal(await S(page, () => !!window.__sukka), false, 'closed');
  assert.equal(await S(page, () => !!document.getElementById('sukka')), false, 'overlay gone');
  await until(page, 'ZT.ladder.phase === "ready" && ZT.scene === "level"', 'down the ladder');
  const P = await S(page, () => ({ x: ZT.P.x + ZT.P.w / 2, feet: ZT.P.y + ZT.P.h }));
  assert.deepEqual(P, { x: await S(page, () => ZT.ladder.lx), feet: 192 }, 'on the street');
  await S(page, () => ZT.hold(false));
  assert.deepEqual(game.errors, []);
});
