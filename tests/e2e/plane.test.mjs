/* global ZT, ZT_BIG */
// The plane cabin in the real page: up the cloud ladder of the sky level into the real cabin
// module, its three views, sitting down in 1A, the take-off and climb, the big coin by the seat
// (kept in the save) and the ways out: the Exit button and Escape, which leaves the game running,
// not paused.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAD_STUB,
  frames,
  holdUntil as holdKey,
  openGameForFile,
  picturesSettled,
  shot,
  stepUntil as stepPage,
  steps,
  standUnder,
} from './harness.mjs';

const game = openGameForFile();
const SKY_LEVEL = 1;
const zt = (page, fn, arg) => page.evaluate(fn, arg);
const stepUntil = (page, cond, max = 900) => stepPage(page, cond, max, { anyScene: true });

async function until(page, cond, what, max) {
  const n = await stepUntil(page, cond, max);
  assert.ok(n >= 0, what);
}

// A fresh sky level, the cloud box hit, the ladder grown and climbed to the plane's door, into
// the cabin (the real module); waits until it is open.
async function board(page) {
  await standUnder(page, SKY_LEVEL, 12);
  const n = await holdKey(page, 'jump', 'ZT.sky', 60, { anyScene: true });
  assert.ok(n >= 0, 'the cloud box hit from below');
  await until(page, 'ZT.sky.phase === "ready"', 'the ladder grown', 900);
  // The box's top is where the ladder stands: straight up from there.
  await zt(page, () => {
    const P = ZT.P;
    Object.assign(P, { x: ZT.sky.lx - P.w / 2, y: ZT.sky.by * 16 - P.h, vx: 0, vy: 0 });
    ZT.P.onGround = true;
    ZT.step(1);
  });
  await holdKey(page, 'up', '["climb", "door", "come", "cabin"].includes(ZT.sky.phase)', 30, {
    anyScene: true,
  });
  await until(page, 'ZT.scene !== "level"', 'the cabin opens', 3000);
  await page.waitForFunction(() => !!window.__plane, null, { timeout: 15000 });
}

const cabin = (page) =>
  zt(page, () => {
    const layer = document.querySelector('[data-place="plane"]');
    const s = window.__plane?.state;
    return {
      open: !!layer,
      z: layer ? getComputedStyle(layer).zIndex : null,
      caption: layer?.children[1].textContent ?? null,
      message: layer?.children[2].textContent ?? null,
      sit: layer?.children[5].textContent ?? null,
      view: s?.view,
      seated: s?.seated,
      phase: s?.flight.phase,
    };
  });

// A picture point of the view as a window point (the picture covers the window).
async function windowPoint(page, view, x, y) {
  const focus = { aft: 0.42, seat: 0.36, pair: 0.33 }[view];
  const { w, h } = await zt(page, () => ({ w: innerWidth, h: innerHeight }));
  const s = Math.max(w / 1536, h / 1024);
  return { x: (w - 1536 * s) / 2 + x * s, y: (h - 1024 * s) * focus + y * s };
}

const look = async (page, name) => {
  await frames(page, 3);
  await shot(page, name);
};

test('up the cloud ladder into the cabin: the views, sitting in 1A, take-off, the coin, Exit', async () => {
  const page = game.page;
  const before = await zt(page, () => ({ gelt: ZT.save.gelt || 0, has: ZT_BIG.has('plane') }));
  assert.equal(before.has, false);
  await board(page);
  await picturesSettled(page);
  let c = await cabin(page);
  assert.equal(c.z, '40');
  assert.deepEqual([c.view, c.seated, c.phase], ['aft', false, 'gate']);
  assert.equal(c.caption, 'Business class · row 1 → 4');
  assert.match(c.message, /Zaltov Air · Business/);
  assert.match(c.message, /Welcome aboard! Your seat is 1A, by the window/);
  assert.equal(c.sit, '💺 זעץ זיך · Sit in 1A');
  await look(page, 'plane-aft');
  // The slides: right arrow on through seat and pair and round to aft; left goes back.
  const views = [];
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('ArrowRight');
    c = await cabin(page);
    views.push(c.view);
    if (c.view === 'seat') {
      assert.equal(c.caption, 'Seat 1A · your seat');
      await look(page, 'plane-seat');
    }
    if (c.view === 'pair') {
      assert.match(c.caption, /דארווא.*· row 6/);
      assert.equal(
        await zt(
          page,
          () =>
            getComputedStyle(document.querySelector('[data-place="plane"]').children[5]).display,
        ),
        'none',
      );
      await look(page, 'plane-pair');
    }
  }
  assert.deepEqual(views, ['seat', 'pair', 'aft']);
  await page.keyboard.press('ArrowLeft');
  assert.equal((await cabin(page)).view, 'pair');
  await page.keyboard.press('KeyD');
  // A swipe to the left on the picture: the next view, and never also a tap.
  const mid = await zt(page, () => ({ x: innerWidth / 2, y: innerHeight / 2 }));
  await page.mouse.move(mid.x + 100, mid.y);
  await page.mouse.down();
  await page.mouse.move(mid.x - 100, mid.y, { steps: 4 });
  await page.mouse.up();
  assert.equal((await cabin(page)).view, 'seat');
  await page.keyboard.press('ArrowLeft');
  // The seat map, then a tap on the player's own seat in the aft view sits him down.
  await page.keyboard.press('KeyM');
  const map = await zt(page, () => {
    const m = document.querySelector('[data-place="plane"] img[data-seat="1A"]');
    return {
      ring: m.style.borderColor,
      src: m.getAttribute('src'),
      n: m.parentNode.querySelectorAll('img').length,
    };
  });
  assert.match(map.src, /assets\/chars\/totty\/portrait\.webp\?v=/);
  assert.equal(map.n, 22);
  await picturesSettled(page);
  await look(page, 'plane-seatmap');
  await page.keyboard.press('KeyM');
  const seat = await windowPoint(page, 'aft', 190, 620);
  await page.mouse.click(seat.x, seat.y);
  c = await cabin(page);
  assert.deepEqual([c.view, c.seated, c.phase], ['seat', true, 'gate']);
  assert.equal(c.caption, 'Seat 1A · seat belt on');
  assert.match(c.message, /Seat belt on — we're taking off!/);
  // 3.5 s later the roll begins by itself.
  await page.waitForFunction(() => window.__plane.state.flight.phase === 'roll', null, {
    timeout: 10000,
  });
  assert.match((await cabin(page)).message, /Take-off/);
  await page.waitForFunction(() => window.__plane.state.flight.spd > 60, null, { timeout: 10000 });
  await look(page, 'plane-roll');
  // Near the end of the roll and of the climb the clock is moved on; the phases change by
  // themselves.
  await zt(page, () => (window.__plane.state.flight.t = 11.3));
  await page.waitForFunction(() => window.__plane.state.flight.phase === 'climb');
  await zt(page, () => (window.__plane.state.flight.t = 40));
  await page.waitForFunction(() => window.__plane.state.flight.alt > 25000);
  await frames(page, 40); // the screen redraws twice a second
  await look(page, 'plane-climb-screen');
  // Standing in the climb shows no coin; the flight goes on.
  await page.keyboard.press('Space');
  assert.deepEqual(
    [(await cabin(page)).seated, (await cabin(page)).view, (await cabin(page)).phase],
    [false, 'aft', 'climb'],
  );
  await zt(page, () => (window.__plane.state.flight.t = 69.8));
  await page.waitForFunction(() => window.__plane.state.flight.phase === 'cruise');
  assert.match((await cabin(page)).message, /Cruising to Brussels/);
  await page.waitForFunction(() => window.__plane.state.flight.t > 2);
  assert.equal(await zt(page, () => window.__plane.state.coin.told), false, 'waits for the seat');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.__plane.state.coin.told);
  c = await cabin(page);
  assert.deepEqual([c.seated, c.view], [true, 'seat']);
  assert.match(c.message, /A big gold coin, right by your seat — tap it/);
  // Page 0 is the moving map: wait for it to be the page shown.
  await page.waitForFunction(() => Math.floor(window.__plane.state.clock / 12) % 2 === 0, null, {
    timeout: 20000,
  });
  await frames(page, 40);
  await look(page, 'plane-cruise-map');
  // The coin, tapped where it floats by the seat.
  const coin = await windowPoint(page, 'seat', 1430, 790);
  await page.mouse.click(coin.x, coin.y);
  c = await cabin(page);
  assert.match(c.message, /A big gold coin! \+5 gelt/);
  const after = await zt(page, () => ({
    gelt: ZT.save.gelt,
    has: ZT_BIG.has('plane'),
    stored: JSON.parse(localStorage.getItem('zt2_save')).big?.plane,
  }));
  assert.deepEqual(after, { gelt: before.gelt + 5, has: true, stored: 1 });
  await frames(page, 10);
  await look(page, 'plane-coin-taken');
  // Out by the Exit button: the layer and the cabin's global go, the level takes the player
  // back out of the door.
  await page.click('[data-place="plane"] button >> nth=0');
  const out = await zt(page, () => ({
    layer: !!document.querySelector('[data-place="plane"]'),
    debug: 'window.__plane' in window && !!window.__plane,
    scene: ZT.scene,
    phase: ZT.sky.phase,
  }));
  assert.deepEqual(out, { layer: false, debug: false, scene: 'level', phase: 'out' });
  await until(page, 'ZT.sky.phase === "ready"', 'down the ladder');
  assert.deepEqual(game.errors, []);
});

test('Escape leaves the cabin and the game runs on, not paused; the coin taken stays away', async () => {
  const page = game.page;
  // Straight up to the waiting plane.
  await zt(page, () => {
    const P = ZT.P;
    Object.assign(P, { x: ZT.sky.lx - P.w / 2, y: ZT.sky.by * 16 - P.h, vx: 0, vy: 0 });
    ZT.step(1);
  });
  await holdKey(page, 'up', '["climb", "door", "cabin"].includes(ZT.sky.phase)', 30, {
    anyScene: true,
  });
  await until(page, 'ZT.scene !== "level"', 'the cabin opens again', 3000);
  await page.waitForFunction(() => !!window.__plane, null, { timeout: 15000 });
  assert.equal(await zt(page, () => window.__plane.state.flight.phase), 'gate', 'a new flight');
  // The coin in the save never shows, even seated in the cruise.
  await zt(page, () => {
    window.__plane.sit();
    Object.assign(window.__plane.state.flight, { phase: 'cruise', t: 5, alt: 37000, spd: 905 });
  });
  await frames(page, 5);
  assert.equal(await zt(page, () => window.__plane.state.coin.told), false);
  // The game's own loop runs again; Escape goes to the cabin alone.
  await zt(page, () => ZT.hold(false));
  await page.keyboard.press('Escape');
  await frames(page, 30);
  const after = await zt(page, () => ({
    open: !!document.querySelector('[data-place="plane"]'),
    scene: ZT.scene,
  }));
  assert.deepEqual(after, { open: false, scene: 'level' });
  await page.waitForFunction(() => ZT.sky.phase === 'ready', null, { timeout: 15000 });
  assert.equal(await zt(page, () => ZT.scene), 'level', 'never paused');
  await steps(page, 0);
  assert.deepEqual(game.errors, []);
});

test('a controller: the stick slides the views, button 0 sits down, button 1 leaves', async () => {
  const page = game.page;
  await game.b.context.addInitScript(PAD_STUB);
  await page.reload();
  await page.waitForFunction(() => window.ZT && ZT.scene === 'title', null, { timeout: 20000 });
  await board(page);
  const pad = await zt(page, () => window.__plugPad('Test pad'));
  await frames(page, 3);
  const set = (fn) => zt(page, fn, pad);
  await set((i) => (window.__pads[i].axes[0] = 0.9));
  await page.waitForFunction(() => window.__plane.state.view === 'seat');
  await frames(page, 5);
  assert.equal(await zt(page, () => window.__plane.state.view), 'seat', 'once per push');
  await set((i) => (window.__pads[i].axes[0] = 0));
  await set((i) => (window.__pads[i].buttons[0].pressed = true));
  await page.waitForFunction(() => window.__plane.state.seated);
  await set((i) => (window.__pads[i].buttons[0].pressed = false));
  await frames(page, 3);
  await set((i) => (window.__pads[i].buttons[1].pressed = true));
  await page.waitForFunction(() => !window.__plane);
  const after = await zt(page, () => ({
    open: !!document.querySelector('[data-place="plane"]'),
    scene: ZT.scene,
    phase: ZT.sky.phase,
  }));
  assert.deepEqual(after, { open: false, scene: 'level', phase: 'out' });
  await set((i) => (window.__pads[i].buttons[1].pressed = false));
  assert.deepEqual(game.errors, []);
});
