/* global ZT, ZT_BIG */
// The plane cabin in the real page: up the cloud ladder of the sky level into the real cabin
// module, its three views, sitting down in 1A, the take-off and climb, the big coin by the seat
// (kept in the save) and the ways out: the Exit button and Escape, which leaves the game running,
// not paused. The places' clock is held: the cabin moves only when stepped, so its timings are
// counted in steps of place time, whatever the machine's speed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PLACES } from '../../client/places/open.js';
import {
  PAD_STUB,
  frames,
  holdPlaces,
  holdUntil as holdKey,
  openGameForFile,
  picturesSettled,
  placeOpened,
  placeSteps,
  placeUntil,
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

// Steps the cabin until the condition over its state `s` holds; returns the steps taken.
async function cabinUntil(page, cond, what, max = 7200) {
  const n = await placeUntil(page, `((s) => ${cond})(window.__plane.state)`, max);
  assert.ok(n >= 0, what);
  return n;
}

const clock = (page) => zt(page, () => window.__plane.state.clock);

// A fresh sky level, the cloud box hit, the ladder grown and climbed to the plane's door, into
// the cabin (the real module); waits until it is open, its clock held.
async function board(page) {
  await holdPlaces(page);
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
  await placeOpened(page, 'plane');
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

// The cabin drawn as it stands (its clock held) and the message line's fade over, then the
// screen.
const look = async (page, name) => {
  await zt(page, () => window.ZTPlaceClock.place.draw());
  await page.waitForFunction(() => {
    const m = document.querySelector('[data-place="plane"]')?.children[2];
    return !m || getComputedStyle(m).opacity === m.style.opacity;
  });
  await shot(page, name);
};

// The pictures in, and a quarter second on, in which the cabin paints them in.
async function settled(page) {
  await picturesSettled(page);
  await placeSteps(page, 16);
}

test('up the cloud ladder into the cabin: the views, sitting in 1A, take-off, the coin, Exit', async () => {
  const page = game.page;
  const before = await zt(page, () => ({ gelt: ZT.save.gelt || 0, has: ZT_BIG.has('plane') }));
  assert.equal(before.has, false);
  await board(page);
  assert.equal(await clock(page), 0, 'the clock held from the opening');
  await settled(page);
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
  // The welcome goes after its 6 s.
  const message = () =>
    zt(page, () => document.querySelector('[data-place="plane"]').children[2].style.opacity);
  await cabinUntil(page, 's.clock >= 5.95', 'nearly six seconds in');
  assert.equal(await message(), '1');
  await cabinUntil(page, 's.clock >= 6.01', 'six seconds in');
  assert.equal(await message(), '0');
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
  await settled(page);
  await look(page, 'plane-seatmap');
  await page.keyboard.press('KeyM');
  const seat = await windowPoint(page, 'aft', 190, 620);
  await page.mouse.click(seat.x, seat.y);
  c = await cabin(page);
  assert.deepEqual([c.view, c.seated, c.phase], ['seat', true, 'gate']);
  assert.equal(c.caption, 'Seat 1A · seat belt on');
  assert.match(c.message, /Seat belt on — we're taking off!/);
  // 3.5 s of place time later the roll begins by itself; 11.5 s of roll, 70 s of climb.
  const sat = await clock(page);
  await cabinUntil(page, 's.flight.phase === "roll"', 'the roll');
  const rolled = await clock(page);
  assert.ok(Math.abs(rolled - sat - 3.5) < 0.02, `take-off 3.5 s after sitting: ${rolled - sat}`);
  assert.match((await cabin(page)).message, /Take-off/);
  await cabinUntil(page, 's.flight.spd > 60', 'speeding up');
  await look(page, 'plane-roll');
  await cabinUntil(page, 's.flight.phase === "climb"', 'the climb');
  const climbed = await clock(page);
  assert.ok(Math.abs(climbed - rolled - 11.5) < 0.02, `the roll lasts 11.5 s: ${climbed - rolled}`);
  // High in the climb, with the flight's figures the page shown (pages turn every 12 s).
  await cabinUntil(page, 's.flight.alt > 25000 && Math.floor(s.clock / 12) % 2 === 1', 'high up');
  await placeSteps(page, 31); // the screen redraws twice a second
  await look(page, 'plane-climb-screen');
  // Standing in the climb shows no coin; the flight goes on.
  await page.keyboard.press('Space');
  c = await cabin(page);
  assert.deepEqual([c.seated, c.view, c.phase], [false, 'aft', 'climb']);
  await cabinUntil(page, 's.flight.phase === "cruise"', 'cruising');
  const cruising = await clock(page);
  assert.ok(
    Math.abs(cruising - climbed - 70) < 0.02,
    `the climb lasts 70 s: ${cruising - climbed}`,
  );
  assert.match((await cabin(page)).message, /Cruising to Brussels/);
  await cabinUntil(page, 's.flight.t > 2', 'into the cruise');
  assert.equal(await zt(page, () => window.__plane.state.coin.told), false, 'waits for the seat');
  await page.keyboard.press('Enter');
  await placeSteps(page, 1);
  assert.equal(await zt(page, () => window.__plane.state.coin.told), true, 'told once seated');
  c = await cabin(page);
  assert.deepEqual([c.seated, c.view], [true, 'seat']);
  assert.match(c.message, /A big gold coin, right by your seat — tap it/);
  // The message line goes after the message's 5 s.
  await placeSteps(page, 298, { draw: false });
  assert.equal(await message(), '1');
  await placeSteps(page, 3, { draw: false });
  assert.equal(await message(), '0');
  // Page 0 is the moving map: step until it is the page shown.
  await cabinUntil(page, 'Math.floor(s.clock / 12) % 2 === 0', 'the map page');
  await placeSteps(page, 31);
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
  await placeSteps(page, 24);
  await look(page, 'plane-coin-taken');
  // It rises away in 0.9 s and is gone.
  await cabinUntil(page, 's.coin.vanish >= 0.9', 'the coin gone', 60);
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
  await placeOpened(page, 'plane');
  assert.equal(await zt(page, () => window.__plane.state.flight.phase), 'gate', 'a new flight');
  // The coin in the save never shows, even seated in the cruise.
  await zt(page, () => {
    window.__plane.sit();
    Object.assign(window.__plane.state.flight, { phase: 'cruise', t: 5, alt: 37000, spd: 905 });
  });
  await placeSteps(page, 5);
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
  // Down the ladder by hand: a scene other than the level on the way would end the steps early.
  await zt(page, () => ZT.hold(true, 5));
  assert.ok((await stepPage(page, 'ZT.sky.phase === "ready"', 1200)) >= 0, 'down, never paused');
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
  await placeSteps(page, 1); // first seen: only recorded
  const set = (fn) => zt(page, fn, pad);
  await set((i) => (window.__pads[i].axes[0] = 0.9));
  await placeSteps(page, 1);
  assert.equal(await zt(page, () => window.__plane.state.view), 'seat');
  await placeSteps(page, 5);
  assert.equal(await zt(page, () => window.__plane.state.view), 'seat', 'once per push');
  await set((i) => (window.__pads[i].axes[0] = 0));
  await set((i) => (window.__pads[i].buttons[0].pressed = true));
  await placeSteps(page, 1);
  assert.equal(await zt(page, () => window.__plane.state.seated), true);
  await set((i) => (window.__pads[i].buttons[0].pressed = false));
  await placeSteps(page, 3);
  await set((i) => (window.__pads[i].buttons[1].pressed = true));
  await placeSteps(page, 1);
  assert.equal(await zt(page, () => !!window.__plane || !!window.ZTPlaceClock.place), false);
  const after = await zt(page, () => ({
    open: !!document.querySelector('[data-place="plane"]'),
    scene: ZT.scene,
    phase: ZT.sky.phase,
  }));
  assert.deepEqual(after, { open: false, scene: 'level', phase: 'out' });
  await set((i) => (window.__pads[i].buttons[1].pressed = false));
  assert.deepEqual(game.errors, []);
});

test('a sleeping sound puts the prompt over the cabin; a tap wakes it and the prompt goes', async () => {
  const page = game.page;
  await holdPlaces(page);
  const state = await zt(
    page,
    async ([url, v]) => {
      const ctx = new AudioContext();
      await ctx.suspend();
      window.__sleepy = ctx;
      const mod = await import(url);
      window.__cabin = mod;
      mod.openPlane({ audioCtx: ctx, out: ctx.destination, char: 'totty', version: v });
      return ctx.state;
    },
    [`/js/plane/plane.js?v=${PLACES.plane.version}`, PLACES.plane.version],
  );
  assert.equal(state, 'suspended');
  await placeSteps(page, 1);
  const prompt = () =>
    zt(page, () => {
      const p = document.querySelector('[data-place="plane"]').lastElementChild;
      return { shown: getComputedStyle(p).display, text: p.textContent };
    });
  assert.deepEqual(await prompt(), { shown: 'flex', text: '🔊Tap for sound' });
  await picturesSettled(page);
  await placeSteps(page, 16);
  await look(page, 'plane-sound-prompt');
  // The tap goes to the prompt alone: the cabin does not take it as a tap on the picture.
  const seat = await windowPoint(page, 'aft', 190, 620);
  await page.mouse.click(seat.x, seat.y);
  await page.waitForFunction(() => window.__sleepy.state === 'running');
  await placeSteps(page, 1);
  assert.equal((await prompt()).shown, 'none');
  assert.equal(await zt(page, () => window.__plane.state.seated), false);
  await zt(page, () => {
    window.__cabin.closePlane();
    return window.__sleepy.close();
  });
  assert.equal(await zt(page, () => window.__cabin.isOpen()), false);
  assert.deepEqual(game.errors, []);
});
