/* global ZT, ZTInput */
// The menus as the family meets them, driven by the keyboard, by taps and by a stubbed
// controller: title, mode, select, map, the level card, pause, settings, controller setup, game
// over, the Family Play cards and totals, and the ending. One browser serves the file: each test
// has a tab of its own on an origin with nothing stored. Screenshots go to build/screens/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  ORIGIN,
  PAD_STUB,
  frames,
  freshTab,
  openBrowser,
  playFor,
  shot,
  startLauncher,
} from './harness.mjs';

let launcher;
let browser;
before(async () => {
  launcher = await startLauncher();
  browser = await openBrowser({ width: 1280, height: 720 });
});
after(async () => {
  await browser?.close();
  await launcher?.stop();
});

// Console errors fail a test, except pictures not made yet (a 404 under assets/).
function watch(page) {
  const errors = [];
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    const url = m.location()?.url || '';
    if (!(/status of 404/.test(m.text()) && url.includes('/assets/'))) errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  return errors;
}

const waitScene = (page, name) =>
  page.waitForFunction((n) => window.ZT && ZT.scene === n, name, { timeout: 20000 });
const scene = (page) => page.evaluate(() => ZT.scene);
const sceneT = (page) => page.evaluate(() => ZT.shell.sceneT);

// Moves the running menu scene's clock on to `t` seconds, and the game's clock with it: where
// waiting would bring it, however few frames a loaded machine draws. Menu scenes read no other
// time.
const sceneAt = (page, t) =>
  page.evaluate((s) => {
    ZT.shell.tNow += Math.max(0, s - ZT.shell.sceneT);
    ZT.shell.sceneT = Math.max(ZT.shell.sceneT, s);
  }, t);

// The scene's clock in the next frame, read once the game has run it (the game's frame asked
// for its animation frame first): the time at which that frame saw the input given before it.
const nextFrameT = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(ZT.shell.sceneT))));

/** A tap at virtual pixels (x, y). */
async function tapV(page, x, y) {
  const v = await page.evaluate(() => ({ SC: ZT.view.SC, DPR: ZT.view.DPR }));
  await page.mouse.click((x * v.SC) / v.DPR, (y * v.SC) / v.DPR);
}

/** Presses keys one after another, a few frames apart so each is its own press. */
async function keys(page, ...list) {
  for (const k of list) {
    await page.keyboard.press(k);
    await frames(page, 3);
  }
}

// A tab of its own on the title, nothing stored; `init` runs before the game's scripts.
async function open({ init } = {}) {
  const page = await freshTab(browser, { init });
  const errors = watch(page);
  await page.goto(`${ORIGIN}/`);
  await waitScene(page, 'title');
  await page.evaluate(() => document.fonts.ready);
  return { page, errors, close: () => page.close() };
}

test("title, and holding A through a switch never runs the next scene's first row", async () => {
  const b = await open();
  const p = b.page;
  try {
    // the title's candles, lit one by one
    await sceneAt(p, 2.2);
    await frames(p, 2);
    await shot(p, 'menus-title');
    await p.keyboard.down('KeyZ');
    await waitScene(p, 'mode');
    await frames(p, 20);
    assert.equal(await scene(p), 'mode', 'Single Player was not run by the held A');
    await p.keyboard.up('KeyZ');
    await frames(p, 3);
    await shot(p, 'menus-mode');
    // Back by B, then the title's rows by keys: down to Settings, B has no way back there.
    await keys(p, 'KeyX');
    await waitScene(p, 'title');
    await keys(p, 'ArrowDown', 'ArrowDown', 'Enter');
    await waitScene(p, 'settings');
    assert.equal(await p.evaluate(() => ZT.shell.sceneData.back), 'title');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('select by keys and taps, the map walk over two dots, and the level card', async () => {
  const b = await open();
  const p = b.page;
  try {
    await keys(p, 'ArrowDown', 'Enter');
    await waitScene(p, 'select');
    await frames(p, 5);
    await shot(p, 'menus-select');
    // Row 2 column 12 (lorka), then down: the last card of row 1 (ninnaz).
    await keys(p, 'ArrowDown', 'ArrowLeft', 'ArrowLeft', 'ArrowDown', 'Enter');
    await waitScene(p, 'map');
    const chosen = await p.evaluate(() => ({
      id: ZT.CHARS[ZT.save.char].id,
      chosen: ZT.save.charChosen,
      stored: JSON.parse(localStorage.getItem('zt2_save')).char,
    }));
    assert.deepEqual(chosen, { id: 'ninnaz', chosen: true, stored: chosen.stored });
    assert.equal(chosen.stored, await p.evaluate(() => ZT.save.char));
    await frames(p, 10);
    await shot(p, 'menus-map');

    // A tap on dot 3 (index 2) walks over two dots; it ends there and is saved.
    const dot = (i) =>
      p.evaluate((k) => {
        const N = [0.12, 0.3, 0.48, 0.66, 0.86];
        const M = [0.72, 0.52, 0.7, 0.46, 0.62];
        return { x: N[k] * ZT.view.VW, y: M[k] * ZT.view.VH };
      }, i);
    const d2 = await dot(2);
    await tapV(p, d2.x, d2.y);
    await playFor(p, 0.3);
    await shot(p, 'menus-map-walk');
    await p.waitForFunction(() => ZT.save.lastNode === 2, null, { timeout: 10000 });
    // A tap on the dot the figure stands on enters it.
    await tapV(p, d2.x, d2.y);
    await waitScene(p, 'intro');
    assert.equal(await p.evaluate(() => ZT.shell.sceneData.level), 2);
    await shot(p, 'menus-intro');

    // The card cannot be skipped in its first 0.4 s; after that A starts the level.
    await p.evaluate(() => {
      ZT.go('intro', { level: 0 });
      ZTInput.keyDown('KeyZ');
    });
    const pressedAt = await nextFrameT(p);
    await p.evaluate(() => ZTInput.keyUp('KeyZ'));
    await frames(p, 2);
    assert.ok(pressedAt < 0.4, `checked within the first 0.4 s (${pressedAt})`);
    assert.equal(await scene(p), 'intro');
    await sceneAt(p, 0.45);
    await frames(p, 2);
    assert.equal(await scene(p), 'intro');
    await keys(p, 'KeyZ');
    await waitScene(p, 'level');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('pause: resume where it stood, the settings and back, the world map', async () => {
  const b = await open();
  const p = b.page;
  try {
    await p.evaluate(() => ZT.go('map'));
    await keys(p, 'Enter');
    await waitScene(p, 'intro');
    await waitScene(p, 'level');
    await p.waitForFunction(() => ZT.shell.sceneT > 0.4);
    await keys(p, 'Enter');
    await waitScene(p, 'pause');
    const x0 = await p.evaluate(() => ZT.P.x);
    await frames(p, 5);
    await shot(p, 'menus-pause');
    await sceneAt(p, 0.2);
    await keys(p, 'Enter');
    await waitScene(p, 'level');
    assert.equal(await p.evaluate(() => ZT.P.x), x0, 'the level goes on where it stood');
    // Settings from the pause menu, and Back returns to it directly.
    await keys(p, 'Enter');
    await waitScene(p, 'pause');
    await keys(p, 'ArrowDown', 'ArrowDown', 'ArrowDown', 'KeyZ');
    await waitScene(p, 'settings');
    await frames(p, 3);
    await shot(p, 'menus-settings-pause');
    await keys(p, 'KeyX');
    await waitScene(p, 'pause');
    // World map keeps the lives, written.
    await p.evaluate(() => (ZT.game.lives = 3));
    await keys(p, 'ArrowDown', 'ArrowDown', 'KeyZ');
    await waitScene(p, 'map');
    const lives = await p.evaluate(() => JSON.parse(localStorage.getItem('zt2_save')).lives);
    assert.equal(lives, 3);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('settings: reset takes two activations and leaving disarms it', async () => {
  const b = await open();
  const p = b.page;
  try {
    await p.evaluate(() => window.ZT_BIG.take('pool'));
    const stored = () => p.evaluate(() => JSON.parse(localStorage.getItem('zt2_save')));
    assert.equal((await stored()).gelt, 5);
    await keys(p, 'ArrowDown', 'ArrowDown', 'Enter');
    await waitScene(p, 'settings');
    await frames(p, 3);
    await shot(p, 'menus-settings');
    await keys(p, 'ArrowUp', 'ArrowUp', 'Enter');
    await shot(p, 'menus-settings-armed');
    assert.equal((await stored()).gelt, 5, 'one activation erases nothing');
    await keys(p, 'KeyX');
    await waitScene(p, 'title');
    await keys(p, 'ArrowDown', 'ArrowDown', 'Enter');
    await waitScene(p, 'settings');
    await keys(p, 'ArrowUp', 'ArrowUp', 'Enter');
    assert.equal((await stored()).gelt, 5, 'leaving disarmed it');
    await Promise.all([p.waitForEvent('load'), keys(p, 'Enter').catch(() => {})]);
    await waitScene(p, 'title');
    assert.deepEqual(await p.evaluate(() => [ZT.save.gelt, ZT.save.big]), [0, {}]);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('controller setup: a row waits for the next controller button and maps it', async () => {
  const b = await open({ init: PAD_STUB });
  const p = b.page;
  try {
    await p.evaluate(() => window.__plugPad('Test Pad (STANDARD GAMEPAD Vendor: 1234)'));
    await keys(p, 'ArrowDown', 'ArrowDown', 'Enter');
    await waitScene(p, 'settings');
    await keys(p, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter');
    await waitScene(p, 'remap');
    await keys(p, 'Enter');
    // While waiting, B on the keyboard does not leave.
    await keys(p, 'KeyX');
    assert.equal(await scene(p), 'remap');
    await shot(p, 'menus-remap-capturing');
    const btn = (i, on) =>
      p.evaluate(
        ([k, d]) => (window.__pads[0].buttons[k] = { pressed: d, touched: d, value: d ? 1 : 0 }),
        [i, on],
      );
    await btn(5, true);
    await frames(p, 4);
    await btn(5, false);
    await p.waitForFunction(() => ZTInput.padMap.A.join() === '5', null, { timeout: 10000 });
    await frames(p, 3);
    await shot(p, 'menus-remap');
    const stored = await p.evaluate(() => JSON.parse(localStorage.getItem('zt2_padmap')).A);
    assert.deepEqual(stored, [5]);
    await keys(p, 'KeyX');
    await waitScene(p, 'settings');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('game over: a tap leaves at once, A only after 0.8 s', async () => {
  const b = await open();
  const p = b.page;
  try {
    await p.evaluate(() => ZT.go('gameover'));
    await frames(p, 3);
    await shot(p, 'menus-gameover');
    const v = await p.evaluate(() => ZT.view);
    await tapV(p, v.VW / 2, v.VH / 2);
    await waitScene(p, 'map');
    await p.evaluate(() => {
      ZT.go('gameover');
      ZTInput.keyDown('KeyZ');
    });
    const pressedAt = await nextFrameT(p);
    await p.evaluate(() => ZTInput.keyUp('KeyZ'));
    await frames(p, 2);
    assert.ok(pressedAt < 0.8, `pressed within the first 0.8 s (${pressedAt})`);
    assert.equal(await scene(p), 'gameover');
    await sceneAt(p, 0.85);
    await keys(p, 'KeyZ');
    await waitScene(p, 'map');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('Family Play: the first card, a lost life, the totals of 22 players, the ending', async () => {
  const b = await open();
  const p = b.page;
  try {
    await keys(p, 'Enter');
    await waitScene(p, 'mode');
    await keys(p, 'ArrowDown', 'Enter');
    await waitScene(p, 'famnext');
    // The Start button: ignored in the first half second, then it starts the card.
    const v = await p.evaluate(() => ZT.view);
    const startY = 0.4 * v.VH + 30 + 46 + 11;
    // The card's clock set back to its start just before the tap, so the tap lands early
    // however slowly the page came here.
    await p.evaluate(() => (ZT.shell.sceneT = 0));
    await tapV(p, v.VW / 2, startY);
    assert.ok((await sceneT(p)) < 0.5, 'tapped within the first half second');
    assert.equal(await scene(p), 'famnext');
    await shot(p, 'menus-famnext-first');
    await sceneAt(p, 0.55);
    await tapV(p, v.VW / 2, startY);
    await waitScene(p, 'intro');
    await waitScene(p, 'level');
    assert.equal(await p.evaluate(() => ZT.game.lives), 1);
    await p.evaluate(() => ZT.fam.die());
    await waitScene(p, 'famnext');
    assert.deepEqual(await p.evaluate(() => [ZT.shell.sceneData.out, ZT.save.fam.turn]), [
      'totty',
      1,
    ]);
    await frames(p, 3);
    await shot(p, 'menus-famnext-next');

    await p.evaluate(() => {
      const coins = {};
      ZT.fam.order.forEach((id, i) => (coins[id] = (i * 37) % 120));
      ZT.save.fam.coins = coins;
      ZT.save.fam.done = true;
      ZT.go('ending');
    });
    await sceneAt(p, 2.3);
    await frames(p, 2);
    await shot(p, 'menus-ending-family');
    await keys(p, 'KeyZ');
    await waitScene(p, 'famtotals');
    await frames(p, 3);
    await shot(p, 'menus-famtotals');
    await sceneAt(p, 1.6);
    await tapV(p, v.VW / 2, v.VH / 2);
    await waitScene(p, 'title');
    const end = await p.evaluate(() => [ZT.save.fam.on, Object.keys(ZT.save.fam.last).length]);
    assert.deepEqual(end, [false, 22]);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the ending in Single Player shows the gelt and leads to the map', async () => {
  const b = await open();
  const p = b.page;
  try {
    await p.evaluate(() => ZT.go('ending'));
    await sceneAt(p, 3.2);
    await frames(p, 2);
    await shot(p, 'menus-ending');
    await keys(p, 'Enter');
    await waitScene(p, 'map');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

// Every write to storage throws, as in a browser with storage full or forbidden.
const REFUSE_WRITES = () => {
  Storage.prototype.setItem = function refuse() {
    throw new DOMException('storage refused', 'QuotaExceededError');
  };
};

test('storage refusing writes: the game plays on from memory and shows no error', async () => {
  const b = await open({ init: REFUSE_WRITES });
  const p = b.page;
  try {
    await keys(p, 'Enter');
    await waitScene(p, 'mode');
    await keys(p, 'Enter');
    await waitScene(p, 'select');
    await keys(p, 'ArrowRight', 'Enter');
    await waitScene(p, 'map');
    const st = await p.evaluate(() => ({
      id: ZT.CHARS[ZT.save.char].id,
      order2: ZT.save.order2,
      stored: localStorage.getItem('zt2_save'),
      toast: document.getElementById('toast').classList.contains('show'),
    }));
    assert.deepEqual(st, { id: 'mommy', order2: true, stored: null, toast: false });
    await keys(p, 'Enter');
    await waitScene(p, 'level');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
