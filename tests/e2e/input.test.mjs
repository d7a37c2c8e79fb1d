/* global ZT, ZTInput */
// Input in the real page: the keyboard, a controller (stubbed through navigator.getGamepads) and
// the on-screen pad on a touch device, each driving ZTInput. The touch device's tests share one
// browser, a tab each.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ORIGIN, PAD_STUB, freshTab, openBrowser, shot, startLauncher } from './harness.mjs';

let launcher;
let phone;
before(async () => {
  launcher = await startLauncher();
});
after(async () => {
  await phone?.close();
  await launcher?.stop();
});

// A tab of its own on a touch device; `init` runs before the game's scripts.
async function touchTab(init) {
  phone ||= await openBrowser({ width: 844, height: 390, hasTouch: true, isMobile: true });
  const page = await freshTab(phone, { init });
  return { page, context: phone.context, close: () => page.close() };
}

const waitScene = (page, name) =>
  page.waitForFunction((n) => window.ZT && window.ZT.scene === n, name, { timeout: 20000 });

// A menu-style scene of the test's own that records every press it sees, one entry per press.
async function probeScene(page, name = 'probe') {
  await page.evaluate((n) => {
    window.__presses = [];
    ZT.SCENES[n] = {
      draw() {
        for (const b of ZTInput.BTNS) if (ZTInput.pressed[b]) window.__presses.push(b);
      },
    };
    ZT.go(n);
  }, name);
}

const held = (page) => page.evaluate(() => ZTInput.BTNS.filter((b) => ZTInput.held[b]));

async function heldBecomes(page, want) {
  await page
    .waitForFunction(
      (w) => JSON.stringify(ZTInput.BTNS.filter((b) => ZTInput.held[b])) === JSON.stringify(w),
      want,
      { timeout: 10000 },
    )
    .catch(() => {});
  assert.deepEqual(await held(page), want);
}

test('keyboard keys drive ZTInput by physical key', async () => {
  const b = await openBrowser();
  try {
    await b.page.goto(`${ORIGIN}/`);
    await waitScene(b.page, 'title');
    await probeScene(b.page);
    const kb = b.page.keyboard;
    await kb.down('ArrowRight');
    await kb.down('KeyZ');
    await heldBecomes(b.page, ['right', 'A']);
    await kb.down('Space'); // a second key of A: no new press
    await kb.up('KeyZ'); // releases A although Space is down
    await heldBecomes(b.page, ['right']);
    await kb.up('Space');
    await kb.up('ArrowRight');
    await kb.press('Enter');
    await kb.press('KeyV'); // taps that may land in one frame: each still one press
    // Both taps are seen first: until the next frame polls them, held is still empty from before.
    await b.page.waitForFunction(
      () => ['Y', 'start'].every((p) => window.__presses.includes(p)),
      null,
      { timeout: 10000 },
    );
    await heldBecomes(b.page, []);
    const presses = await b.page.evaluate(() => window.__presses);
    assert.deepEqual(presses.slice(0, 2), ['right', 'A']);
    assert.deepEqual(presses.slice(2).sort(), ['Y', 'start']);
    assert.equal(await b.page.evaluate(() => ZTInput.lastSource), 'keys');
  } finally {
    await b.close();
  }
});

test('a controller connects, hides the automatic touch pad, and drives ZTInput', async () => {
  const b = await touchTab(PAD_STUB);
  try {
    await b.page.goto(`${ORIGIN}/`);
    await waitScene(b.page, 'title');
    await probeScene(b.page, 'level'); // the pad shows only in the level scene
    const ui = () =>
      b.page.evaluate(() => {
        const vis = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
        const toastEl = document.getElementById('toast');
        return {
          pad: vis('pad'),
          keys: vis('bKeys'),
          toast: toastEl.classList.contains('show') ? toastEl.textContent : '',
        };
      });
    assert.deepEqual(await ui(), { pad: true, keys: true, toast: '' });
    await b.page.evaluate(() => window.__plugPad('Test Controller (STANDARD GAMEPAD)'));
    const after = await ui();
    assert.deepEqual(after, {
      pad: false,
      keys: true,
      toast: '🎮 קאנטראלער פארבונדן · Controller connected',
    });
    await shot(b.page, 'controller-connected');
    assert.deepEqual(await b.page.evaluate(() => ZTInput.connectedPads()), [
      'Test Controller (STANDARD GAMEPAD)',
    ]);

    const set = (fn) => b.page.evaluate(fn);
    await set(() => (window.__pads[0].buttons[1] = { pressed: true, value: 1 }));
    await heldBecomes(b.page, ['A']);
    await set(() => {
      window.__pads[0].buttons[1] = { pressed: false, value: 0 };
      window.__pads[0].buttons[7] = { pressed: false, value: 0.9 }; // a trigger runs
      window.__pads[0].axes[0] = -0.8;
      window.__pads[0].axes[1] = 0.7;
    });
    await heldBecomes(b.page, ['left', 'down', 'B']);
    await set(() => {
      window.__pads[0].buttons[7] = { pressed: false, value: 0 };
      window.__pads[0].axes[0] = 0;
      window.__pads[0].axes[1] = 0;
    });
    await heldBecomes(b.page, []);
    assert.equal(await b.page.evaluate(() => ZTInput.lastSource), 'pad');
    const presses = await b.page.evaluate(() => window.__presses);
    assert.deepEqual(presses, ['A', 'left', 'down', 'B']);

    // The keys button brings the touch pad back.
    await b.page.tap('#bKeys');
    assert.equal((await ui()).pad, true);
  } finally {
    await b.close();
  }
});

test('on a touch device the pad shows in the level only and its buttons press ZTInput', async () => {
  const b = await touchTab();
  try {
    await b.page.goto(`${ORIGIN}/`);
    await waitScene(b.page, 'title');
    const padShows = () =>
      b.page.evaluate(() => getComputedStyle(document.getElementById('pad')).display !== 'none');
    assert.equal(await padShows(), false, 'not on the title');
    await probeScene(b.page, 'level');
    assert.equal(await padShows(), true, 'in the level');
    await shot(b.page, 'touch-pad-844x390');

    const cdp = await b.context.newCDPSession(b.page);
    const centre = (sel) =>
      b.page.evaluate((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2, r: r.width / 2 };
      }, sel);
    const touch = (type, points) =>
      cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i })),
      });

    const a = await centre('#bA');
    const d = await centre('#dpad');
    // 45 degrees below right on the direction pad, and A with another finger.
    const diag = { x: d.x + 0.5 * d.r * Math.SQRT1_2, y: d.y + 0.5 * d.r * Math.SQRT1_2 };
    await touch('touchStart', [diag, a]);
    await heldBecomes(b.page, ['right', 'down', 'A']);
    assert.equal(await b.page.evaluate(() => document.getElementById('dpad').dataset.dir), 'dr');
    await touch('touchEnd', []);
    await heldBecomes(b.page, []);

    const start = await centre('#bStart');
    const seen = await b.page.evaluate(() => window.__presses.length);
    await touch('touchStart', [start]);
    await touch('touchEnd', []);
    await b.page.waitForFunction((n) => window.__presses.length > n, seen, { timeout: 10000 });
    const presses = await b.page.evaluate(() => window.__presses);
    assert.deepEqual(presses.slice(-1), ['start']);
    assert.equal(await b.page.evaluate(() => ZTInput.lastSource), 'touch');

    await b.page.evaluate(() => ZT.go('title'));
    assert.equal(await padShows(), false, 'hidden again outside the level');
  } finally {
    await b.close();
  }
});
