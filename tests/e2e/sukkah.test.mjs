/* global ZT */
// The rooftop sukkah in the real page: up the ladder of 337 from the street, along the roof and
// through the walkway and the door with the keyboard, the song starting at the first step
// inside, the big coin ten seconds later (saved), back to the ladder and down with Enter; five
// visits that leave the renderer's counts where they were.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  frames,
  holdUntil,
  openGameForFile,
  shot,
  standUnder,
  stepUntil,
  steps,
} from './harness.mjs';

const game = openGameForFile({ width: 960, height: 540 });
const QUILLAN = 3;
const BOX_COL = 122;

const S = (page, f, arg) => page.evaluate(f, arg);
const state = (page) =>
  S(page, () => {
    const s = window.__sukka?.S;
    return s && { x: s.x, z: s.z, yaw: s.yaw, t: s.t, view: s.view };
  });

// The street's sequences pass through the rooftop's waiting scene: step whatever the scene.
const until = async (page, cond, what, max = 900) =>
  assert.ok((await stepUntil(page, cond, max, { anyScene: true })) >= 0, what);

/** From the street, up the grown ladder of 337, until the rooftop is open. */
async function upTheLadder(page) {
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
  await page.waitForFunction(() => window.__sukka?.S?.t > 0.3, null, { timeout: 60000 });
}

/**
 * Walks the body to (x, z) with the arrow keys: turning toward the point, then forward; keys
 * are held between looks at the state, as a player holds them.
 */
async function walkTo(page, x, z, { near = 0.2, timeout = 120000 } = {}) {
  const held = new Set();
  const hold = async (keys) => {
    for (const k of [...held]) if (!keys.includes(k)) (await page.keyboard.up(k), held.delete(k));
    for (const k of keys) if (!held.has(k)) (await page.keyboard.down(k), held.add(k));
  };
  const t0 = Date.now();
  try {
    for (;;) {
      const s = await state(page);
      assert.ok(s, 'the rooftop is open');
      const dx = x - s.x;
      const dz = z - s.z;
      const d = Math.hypot(dx, dz);
      if (d < near) return s;
      assert.ok(Date.now() - t0 < timeout, `walked to ${x}, ${z} (stuck at ${s.x}, ${s.z})`);
      let diff = Math.atan2(-dx, -dz) - s.yaw;
      diff = Math.atan2(Math.sin(diff), Math.cos(diff));
      const keys = [];
      if (Math.abs(diff) > 0.06) keys.push(diff > 0 ? 'ArrowLeft' : 'ArrowRight');
      if (Math.abs(diff) < 0.35) keys.push('ArrowUp');
      await hold(keys);
      await frames(page, 1);
    }
  } finally {
    await hold([]);
  }
}

/** Turns on the spot toward the heading yaw, with the keys. */
async function turnTo(page, yaw) {
  for (let i = 0; i < 400; i++) {
    const s = await state(page);
    let diff = yaw - s.yaw;
    diff = Math.atan2(Math.sin(diff), Math.cos(diff));
    if (Math.abs(diff) < 0.08) break;
    const k = diff > 0 ? 'ArrowLeft' : 'ArrowRight';
    await page.keyboard.down(k);
    await frames(page, 1);
    await page.keyboard.up(k);
  }
  await frames(page, 12);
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
  assert.deepEqual([start.x, start.z, start.view], [3.4, 9.75, 'first']);
  assert.equal(await downShown(page), true, 'the climb-down button at the ladder');
  await page.waitForFunction(() => window.__sukka.S.place.wait.count === 0, null, {
    timeout: 30000,
  });
  await frames(page, 4);
  await shot(page, 'sukkah-roof-start');
  // Along the roof to the walkway between the cage and the bulkhead.
  await walkTo(page, 6.25, 7.0);
  assert.equal(await downShown(page), false, 'away from the ladder');
  await walkTo(page, 6.25, 5.0);
  await turnTo(page, 0);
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
  await turnTo(page, -0.35);
  await shot(page, 'sukkah-door-table');
  const inside = await S(page, () => window.__sukka.S.place.firstIn);
  assert.ok(inside !== null, 'the first step inside is noted');
  // The song: its source started, the gain rising toward the inside volume.
  await page.waitForFunction(() => window.__sukka.S.audio.started, null, { timeout: 30000 });
  const g1 = await S(page, () => window.__sukka.S.place.song.g);
  await frames(page, 10);
  const g2 = await S(page, () => window.__sukka.S.place.song.g);
  assert.ok(g2 > g1 && g2 <= 1.5, `the gain rises (${g1} -> ${g2})`);
  // Third person inside, by the aisle behind the men.
  await walkTo(page, 2.7, -2.2);
  await turnTo(page, 0.2);
  await page.keyboard.press('KeyV');
  await frames(page, 20);
  assert.equal((await state(page)).view, 'third');
  await shot(page, 'sukkah-inside-third');
  await page.keyboard.press('KeyV');
  // The coin: 10 s after the first step, just inside the door; walking into it takes it.
  await page.waitForFunction(() => !!window.__sukka.S.coin, null, { timeout: 90000 });
  const t = await S(page, () => window.__sukka.S.t - window.__sukka.S.place.firstIn);
  assert.ok(t >= 10 && t < 10.5, `the coin came ${t} s after the first step`);
  await walkTo(page, 3.0, -1.1, { near: 0.3 });
  await page.waitForFunction(() => window.__sukka.S.coin.got, null, { timeout: 10000 });
  const saved = await S(page, () => ({
    has: window.ZT_BIG.has('roof337'),
    stored: (localStorage.getItem('zt2_save') || '').includes('roof337'),
  }));
  assert.deepEqual(saved, { has: true, stored: true }, 'the coin is in the save');
  // Back out through the door and the walkway to the ladder.
  await walkTo(page, 3.4, -0.3);
  await walkTo(page, 3.4, 0.6);
  const out = await S(page, () => ({
    inside: window.__sukka.S.place.inside,
    started: window.__sukka.S.audio.started,
  }));
  assert.deepEqual(out, { inside: false, started: true }, 'out again, the song still playing');
  await walkTo(page, 6.25, 0.6);
  await walkTo(page, 6.25, 7.0);
  await walkTo(page, 3.4, 9.5, { near: 0.3 });
  assert.equal(await downShown(page), true);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !window.__sukka, null, { timeout: 10000 });
  assert.equal(await S(page, () => !!document.getElementById('sukka')), false, 'overlay gone');
  await until(page, 'ZT.ladder.phase === "ready" && ZT.scene === "level"', 'down the ladder');
  const P = await S(page, () => ({ x: ZT.P.x + ZT.P.w / 2, feet: ZT.P.y + ZT.P.h }));
  assert.deepEqual(P, { x: await S(page, () => ZT.ladder.lx), feet: 192 }, 'on the street');
  await S(page, () => ZT.hold(false));
  assert.deepEqual(game.errors, []);
});

test('five visits leave nothing behind: the renderer counts at the same moment are equal', async () => {
  const page = game.page;
  const counts = [];
  for (let v = 0; v < 5; v++) {
    await S(page, async () => {
      const m = await import('./js/sukkah/sukkah.js?v=38');
      m.openRoof({ char: 'tevan', version: 38, onExit: () => {} });
    });
    await page.waitForFunction(
      () => window.__sukka?.S?.t > 0.5 && window.__sukka.S.place.wait.count === 0,
      null,
      { timeout: 60000 },
    );
    await frames(page, 3);
    counts.push(
      await S(page, () => {
        const i = window.__sukka.S.renderer.info;
        return { ...i.memory, programs: i.programs.length };
      }),
    );
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !window.__sukka && !document.getElementById('sukka'));
  }
  assert.ok(counts[0].geometries > 50 && counts[0].textures > 20, JSON.stringify(counts[0]));
  assert.deepEqual(counts[4], counts[0], 'visit 5 as visit 1');
  assert.deepEqual(game.errors, []);
});
