/* global ZT */
// The pool approach in the real page with its real module: the drone box in Florida, the flight
// over the house, the landing on the deck, a swim across the pool, the big coin taken and saved,
// and the way out on the left back to the street; then the place's keys and controller exits.
// The places' clock is held: the pool moves only when stepped (keys held while stepping by hand),
// so the walk and its timings come out the same on a slow machine.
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
  stepUntil,
  standUnder,
} from './harness.mjs';

const game = openGameForFile();
const FLORIDA = 2;
const MODULE = `/js/pool/pool.js?v=${PLACES.pool.version}`;

// The place's module as the game loaded it (the same address gives the same module), kept on
// the page so conditions can read its state without waiting on an import.
function grab(page) {
  return page.evaluate(async (url) => {
    window.__poolMod = await import(url);
  }, MODULE);
}

// What the conditions and checks read of the open place.
const STATE = `(() => {
  const p = window.__poolMod?._peek();
  if (!p) return null;
  const Y = p.yard;
  return { phase: p.phase, pt: p.pt, trans: !!p.trans, P: Y && { ...Y.P }, let: !!Y?.land.let,
    big: Y && { ...Y.big }, t: Y ? Y.t : 0 };
})()`;

const pool = (page) => page.evaluate(STATE);

// Steps the place until its state satisfies `cond` (an expression over `s`); the place is drawn
// at the end. A condition that needs the place closed may say so with `!s`.
async function until(page, cond, what, max = 60 * 120) {
  const n = await placeUntil(page, `(() => { const s = ${STATE}; return (${cond}); })()`, max);
  assert.ok(n >= 0, `${what}: ${cond}`);
  return n;
}

// The place drawn as it stands (its clock held), then the screen.
async function look(page, name) {
  await page.evaluate(() => window.ZTPlaceClock.place.draw());
  return shot(page, name);
}

// Holds a key down while stepping the place until its state satisfies `cond`.
async function holdWhile(page, key, cond, what, max) {
  await page.keyboard.down(key);
  try {
    await until(page, cond, what, max);
  } finally {
    await page.keyboard.up(key);
  }
}

// Waits until the game's own input (which the place reads) shows the button held or not.
const gameHeld = (page, button, on = true) =>
  page.waitForFunction(([b, on]) => !!window.ZTInput.held[b] === on, [button, on]);

test('by drone over the house into the yard, across the pool to the coin, and out on the left', async () => {
  const page = game.page;
  await holdPlaces(page);
  await standUnder(page, FLORIDA, 87);
  await picturesSettled(page);
  assert.ok((await holdKey(page, 'jump', 'ZT.drone', 60)) >= 0, 'the drone box hit');
  assert.ok((await stepUntil(page, 'ZT.scene !== "level"', 900, { anyScene: true })) >= 0);
  assert.equal(await page.evaluate(() => ZT.scene), 'pool');
  await placeOpened(page, 'pool');
  await grab(page);
  assert.ok(await page.evaluate(() => !!document.getElementById('poolLayer')));
  const pad = await page.evaluate(() => getComputedStyle(document.getElementById('pad')).zIndex);
  assert.equal(pad, '60', 'the touch pad above the place');

  // The flight: up from the street, over the fountain and the roof, down to the deck.
  await picturesSettled(page);
  for (const [at, name] of [
    [0.7, 'start'],
    [2.6, 'fountain'],
    [4.2, 'roof'],
    [6.9, 'deck'],
  ]) {
    await until(page, `s.phase === 'flight' && s.pt >= ${at}`, `the flight at ${at} s`);
    await shot(page, `pool-flight-${name}`);
  }
  // The flight ends by itself after 7.4 s; the white turn into the yard is half of 1 s.
  await until(page, `s.phase === 'yard'`, 'into the yard');
  const flown = await page.evaluate(() => window.ZTPlaceClock.place.t);
  assert.ok(Math.abs(flown - 7.9) < 0.03, `into the yard at ${flown} s`);
  await picturesSettled(page);
  await until(page, 's.t >= 0.8', 'coming down');
  await shot(page, 'pool-landing');
  await until(page, 's.let', 'let go on the deck');
  let s = await pool(page);
  assert.deepEqual([s.P.x, s.P.y, s.P.onGround], [420, 280, true]);
  await look(page, 'pool-yard');

  // Walk right into the pool and swim to the waterfall wall.
  await holdWhile(page, 'ArrowRight', 's.P.swimming', 'fell in', 60 * 15);
  await until(page, 's.P.y > 300', 'under the surface');
  await shot(page, 'pool-in-water');
  await holdWhile(page, 'ArrowRight', 's.P.x >= 1570', 'swam across', 60 * 90);
  await until(page, 'Math.abs(s.P.y - 322.1) < 3 && Math.abs(s.P.vy) < 20', 'floating');
  // A jump at the wall from the floating depth climbs out onto the waterfall wall.
  await holdWhile(page, 'KeyZ', 's.P.onGround', 'climbed out', 60 * 5);
  s = await pool(page);
  assert.deepEqual([s.P.y, s.P.swimming], [214, false], 'standing on the waterfall wall');
  await placeSteps(page, 30);
  await look(page, 'pool-on-wall');

  // On to the far end; the coin shows once 8 s have passed in the yard.
  await holdWhile(page, 'ArrowRight', 's.P.x >= 2030 && s.P.onGround', 'to the far end', 60 * 20);
  await until(page, 's.big.shown', 'the coin shows', 60 * 20);
  s = await pool(page);
  assert.ok(s.big.showT >= 8, 'not before 8 s in the yard');
  assert.equal(await page.evaluate(() => window.ZT_BIG.has('pool')), false);
  await until(page, 'Math.abs(s.P.vx) < 2', 'standing');
  await shot(page, 'pool-coin');
  await holdWhile(page, 'KeyZ', 's.big.taken', 'the coin taken', 60 * 5);
  await until(page, 's.big.vanish >= 0.3', 'the coin rising away');
  await shot(page, 'pool-coin-taken');
  const saved = await page.evaluate(() => ({
    has: window.ZT_BIG.has('pool'),
    stored: JSON.parse(localStorage.getItem('zt2_save')).big?.pool,
  }));
  assert.deepEqual(saved, { has: true, stored: 1 }, 'the coin is in the save');

  // The way back across is the same swim; the test puts the player back on the near deck and
  // walks him out on the left.
  await page.evaluate(() => {
    const P = window.__poolMod._peek().yard.P;
    Object.assign(P, { x: 160, y: 280, vx: 0, vy: 0, onGround: true });
  });
  await holdWhile(page, 'ArrowLeft', '!s', 'out on the left', 60 * 15);
  assert.equal(await page.evaluate(() => !!document.getElementById('poolLayer')), false);
  const back = await page.evaluate(() => ({
    scene: ZT.scene,
    drone: ZT.drone,
    x: ZT.P.x + ZT.P.w / 2,
    gate: ZT.LV.def.zaltov.gate,
    pad: document.getElementById('pad').style.zIndex,
  }));
  assert.equal(back.scene, 'level');
  assert.equal(back.drone, null);
  assert.ok(back.x > back.gate, 'back on the street past the gate');
  assert.equal(back.pad, '');
  assert.deepEqual(game.errors, []);
});

// Opens the real module straight, with an exit that counts its calls; `tap` taps the canvas
// at once, before its first frame.
async function openDirect(page, { tap = false } = {}) {
  await page.evaluate(
    async ([url, tap, version]) => {
      window.__exits = 0;
      (await import(url)).openPool({
        mode: 'drone',
        version,
        char: 'pirla',
        onExit: () => window.__exits++,
      });
      const cv = document.querySelector('#poolLayer canvas');
      if (tap) cv.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    },
    [MODULE, tap, PLACES.pool.version],
  );
  await grab(page);
}

test('Escape leaves the place without reaching the game; opening twice opens once', async () => {
  const page = game.page;
  await holdPlaces(page);
  await page.evaluate(() => {
    ZT.hold(false);
    ZT.loadLevel(2);
    ZT.go('level');
  });
  // A tap in the first 1.2 s does not skip the flight.
  await openDirect(page, { tap: true });
  await page.evaluate(async (url) => (await import(url)).openPool({ onExit() {} }), MODULE);
  assert.equal(await page.locator('#poolLayer').count(), 1, 'opening twice opens once');
  await placeSteps(page, 3);
  const early = await pool(page);
  assert.deepEqual([early.phase, early.trans], ['flight', false]);
  await page.evaluate(() => window.__poolMod._peek().press.tap).then((t) => assert.equal(t, false));
  await page.keyboard.press('Escape');
  await page.waitForSelector('#poolLayer', { state: 'detached' });
  await frames(page, 3);
  const after = await page.evaluate(
    async (url) => ({
      exits: window.__exits,
      open: (await import(url)).isOpen(),
      scene: ZT.scene,
    }),
    MODULE,
  );
  assert.deepEqual(
    after,
    { exits: 1, open: false, scene: 'level' },
    'Escape did not pause the game',
  );
  // The keys are the game's again.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => ZT.scene === 'pause');
  await page.evaluate(() => ZT.go('level'));
});

test('a controller: jump skips the flight after 1.2 s; select closes the place', async () => {
  const page = game.page;
  await page.addInitScript(PAD_STUB);
  await page.reload();
  await page.waitForFunction(() => window.ZT && ZT.scene === 'title');
  await holdPlaces(page);
  await page.evaluate(() => {
    ZT.loadLevel(2);
    ZT.go('pool');
  });
  const idx = await page.evaluate(() => window.__plugPad('Test pad (STANDARD GAMEPAD)'));
  await openDirect(page);
  const press = async (b, on, button) => {
    await page.evaluate(
      ([i, b, on]) => {
        const btn = window.__pads[i].buttons[b];
        btn.pressed = on;
        btn.value = on ? 1 : 0;
      },
      [idx, b, on],
    );
    await gameHeld(page, button, on);
  };
  // Held before 1.2 s, the jump does not skip; pressed again after, it does.
  await press(1, true, 'A'); // A on the right face button
  await until(page, 's.pt >= 1.1', 'early in the flight');
  assert.equal((await pool(page)).trans, false, 'not in the first 1.2 s');
  await press(1, false, 'A');
  await until(page, 's.pt >= 1.3', 'past the first 1.2 s');
  await press(1, true, 'A');
  await placeSteps(page, 1);
  assert.equal((await pool(page)).trans, true, 'skipping');
  await press(1, false, 'A');
  await until(page, `s.phase === 'yard'`, 'in the yard');
  await until(page, '!s.trans', 'the transition over');
  await look(page, 'pool-yard-skipped');
  await press(8, true, 'select');
  await placeSteps(page, 1);
  await page.waitForSelector('#poolLayer', { state: 'detached' });
  await press(8, false, 'select');
  assert.equal(await page.evaluate(() => window.__exits), 1);
});
