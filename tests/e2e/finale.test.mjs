/* global ZT */
// The closing film in the real game: reached by beating the boss from the arena, photographed at
// ten moments by seeking (build/screens/finale-*.png), skipped to its end card and on to the
// ending, replayed from 0, started by the page address (`finale`, with `auto` and `t`), driven by
// keys, taps and a controller, and drawn as finely as the page allows at 1920 × 1080. The film's
// module is asked where it stands through its probe. The places' clock is held and the film is
// stepped by hand to the moments checked, so a slow page sees the same film.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ORIGIN,
  PAD_STUB,
  filmReady,
  FINALE_MODULE,
  frames,
  holdPlaces,
  openGameForFile,
  placeSteps,
  placeUntil,
  shot,
  stepUntil,
} from './harness.mjs';
import { coverPlate } from '../../client/finale/cover.js';
import { DOME, END_T, FLAG, GATE, HOUSE, SKIP_T, filmAt } from '../../client/finale/timeline.js';
import { scaleFor } from '../../client/finale/pace.js';

const game = openGameForFile();
const MODULE = FINALE_MODULE;

// The film module's probe, published on the page for the checks below.
async function probe(page) {
  await page.evaluate((url) => import(url).then((m) => (window.__film = m)), MODULE);
}
const state = (page) => page.evaluate(() => window.__film?.filmProbe.state() ?? null);
// The film's state in a condition for placeUntil.
const FILM = 'window.__film.filmProbe.state()';
const CARD_SHOWN = "getComputedStyle(document.querySelector('[data-role=card]')).opacity === '1'";

// Steps the held film until the condition holds, and says so when it never does.
async function filmUntil(page, cond, max = 3600) {
  const n = await placeUntil(page, cond, max);
  assert.ok(n >= 0, `the film never came to ${cond}`);
  return n;
}

// Steps the film n times while it is open (a step may close it).
function stepWhileOpen(page, n) {
  return page.evaluate((n) => window.ZTPlaceClock.place?.step(n, 1 / 60, true), n);
}

// Opens the film on a held clock through the game's starter and waits until its pictures are in.
async function open(page, opts) {
  await holdPlaces(page);
  await page.evaluate((o) => ZT.startFinale(o), opts);
  await filmReady(page);
}

// Shows the film still at time t, drawn once.
async function still(page, t) {
  await page.evaluate((t) => {
    window.__film.filmProbe.hold(true);
    window.__film.filmProbe.seek(t);
    window.ZTPlaceClock.place.draw();
  }, t);
}

// Canvas pixels [r, g, b] of the film at points given as fractions of the screen.
function pixels(page, pts) {
  return page.evaluate((pts) => {
    const c = document.querySelector('[data-finale] canvas');
    const g = c.getContext('2d');
    return pts.map(([u, v]) => [
      ...g
        .getImageData(Math.round(u * (c.width - 1)), Math.round(v * (c.height - 1)), 1, 1)
        .data.slice(0, 3),
    ]);
  }, pts);
}

const luma = ([r, g, b]) => 0.3 * r + 0.59 * g + 0.11 * b;
const cloudy = (p) => Math.min(...p) > 140;
const blue = ([r, g, b]) => b > r + 60 && b > g + 30;
const white = (p) => Math.min(...p) > 200;

// A point of a plate (fractions) on the screen (fractions) at film time t, as the film lays it.
function onScreen(t, which, u, v, [W, H]) {
  const f = filmAt(t);
  const m = coverPlate(W, H, 1920, 1080, f[which].plate);
  const [x, y] = m.at(u, v);
  return [x / W, y / H, m];
}

// A grid of points over the flag's cloth at time t.
function clothGrid(t, size) {
  const [fx, fy, m] = onScreen(t, 'jlm', FLAG.x, FLAG.y, size);
  const cw = (FLAG.w * m.w) / size[0];
  const ch = (FLAG.w * FLAG.aspect * m.w) / size[1];
  const top = fy - (FLAG.pole * m.h) / size[1];
  const pts = [];
  for (let i = 1; i < 8; i++)
    for (let j = 1; j < 8; j++) pts.push([fx + (cw * i) / 8, top + (ch * j) / 8]);
  return pts;
}

test('the boss beaten from the arena leads into the film, over the black waiting scene', async () => {
  const { page } = game;
  await page.goto(`${ORIGIN}/?arena=1`);
  await holdPlaces(page);
  await page.waitForFunction(() => window.ZT && ZT.scene === 'title', null, { timeout: 20000 });
  await page.evaluate(() => {
    ZT.hold(true, 7);
    Object.assign(ZT.game, { started: true, lives: 5, score: 0 });
    ZT.loadLevel(4);
    ZT.go('level');
    ZT.setForm(1);
    const A = ZT.LV.arena;
    Object.assign(ZT.P, { x: A.x0 * 16 + 40, y: 192 - ZT.P.h, vx: 0, vy: 0, onGround: true });
  });
  assert.ok(
    (await stepUntil(page, "ZT.ENTS.find((e) => e.kind === 'boss').state === 'walk'")) >= 0,
  );
  // the last stomp, from just above his head
  await page.evaluate(() => {
    const boss = ZT.ENTS.find((e) => e.kind === 'boss');
    boss.hp = 1;
    Object.assign(ZT.P, {
      x: boss.x + boss.w / 2 - ZT.P.w / 2,
      y: boss.y - ZT.P.h - 6,
      vx: 0,
      vy: 150,
      onGround: false,
    });
  });
  assert.ok(
    (await stepUntil(page, "ZT.ENTS.find((e) => e.kind === 'boss').state === 'defeat'")) >= 0,
  );
  // the defeat and the outro run until the level hands over
  await stepUntil(page, 'false', 60 * 20);
  assert.equal(await page.evaluate(() => ZT.scene), 'finale');
  await page.evaluate(() => ZT.hold(false));
  await filmReady(page);
  const s = await state(page);
  assert.equal(s.members, 23, 'the whole family');
  // the places' clock is held: the film stands at its start until it is stepped
  assert.ok(
    s.phase === 'playing' && s.t === 0,
    `the film plays from its start (${s.phase} ${s.t})`,
  );
  const layer = await page.evaluate(() => {
    const el = document.querySelector('[data-finale]');
    const cs = getComputedStyle(el);
    return { z: cs.zIndex, pos: cs.position, w: el.clientWidth, h: el.clientHeight };
  });
  assert.deepEqual(layer, { z: '30', pos: 'fixed', w: 1280, h: 720 });
  await filmUntil(page, `${FILM}.t > 1.5`);
  await shot(page, 'finale-from-boss');
  // let go, the page's frames move the film on by themselves
  const t1 = (await state(page)).t;
  await holdPlaces(page, false);
  await page.waitForFunction((t1) => window.__film.filmProbe.state().t > t1 + 0.1, t1);
  await holdPlaces(page);
  // the game's own canvas underneath stays black
  const under = await page.evaluate(() => [
    ...document.getElementById('cv').getContext('2d').getImageData(40, 40, 1, 1).data.slice(0, 3),
  ]);
  assert.deepEqual(under, [0, 0, 0]);
  assert.deepEqual(game.errors, []);
});

// [t, name, points as fractions of the screen for the check (given the canvas size), the check]
const MOMENTS = [
  [
    3,
    'rising',
    () => [
      [0.5, 0.9],
      [0.5, 0.04],
    ],
    ([cl, sky]) => cloudy(cl) && sky[2] > sky[1],
  ],
  [8, 'flying', () => [[0.42, 0.8]], ([cl]) => cloudy(cl)],
  [16, 'jerusalem', () => [[0.5, 0.5]], () => true],
  [21.5, 'flag', (sz) => clothGrid(21.5, sz), (px) => px.some(blue) && px.some(white)],
  [24, 'beam', (sz) => [onScreen(24, 'jlm', DOME[0], DOME[1], sz)], ([p]) => white(p)],
  [
    27,
    'into-light',
    (sz) => [onScreen(27, 'jlm', DOME[0], DOME[1], sz)],
    ([p]) => Math.min(...p) > 230,
  ],
  [32, 'house-coming', () => [[0.5, 0.5]], () => true],
  [
    37.5,
    'house-settled',
    (sz) => [onScreen(37.5, 'jlm', HOUSE.x, HOUSE.y - 0.08, sz), ...clothGrid(37.5, sz)],
    ([h, ...cloth]) => luma(h) > 200 && !cloth.some(blue),
  ],
  [41.5, 'house-close', () => [[0.5, 0.45]], ([p]) => luma(p) > 200],
  [46.5, 'gates', (sz) => [onScreen(46.5, 'gate', GATE[0], GATE[1], sz)], ([p]) => luma(p) > 240],
];

test('ten moments of the film, found by seeking, photographed and checked', async () => {
  const { page } = game;
  const size = (await state(page)).canvas;
  const seen = {};
  for (const [t, name, where, ok] of MOMENTS) {
    await still(page, t);
    const s = await state(page);
    assert.equal(s.drawnT, t, `drawn at ${t}`);
    await shot(page, `finale-${String(t).replace('.', '_')}-${name}`);
    const pts = where(size).map((p) => p.slice(0, 2));
    seen[t] = await pixels(page, pts);
    assert.ok(ok(seen[t]), `${name} at ${t}: ${JSON.stringify(seen[t].slice(0, 6))}`);
  }
  // the beam: above the dome it is far brighter than before the light came
  const above = (t) => onScreen(t, 'jlm', DOME[0], DOME[1] - 0.15, size).slice(0, 2);
  await still(page, 21.5);
  const [before] = await pixels(page, [above(21.5)]);
  await still(page, 24);
  const [during] = await pixels(page, [above(24)]);
  assert.ok(luma(during) > luma(before) + 30, `beam ${before} -> ${during}`);
});

test('the picture is a function of the film time alone: a moment seen again is the same', async () => {
  const { page } = game;
  const grid = [];
  for (let u = 0.05; u < 1; u += 0.1) for (let v = 0.05; v < 1; v += 0.1) grid.push([u, v]);
  await still(page, 30.5);
  const a = await pixels(page, grid);
  await still(page, 44);
  const b = await pixels(page, grid);
  await still(page, 30.5);
  const c = await pixels(page, grid);
  const mean = (x, y) => x.reduce((s, p, i) => s + Math.abs(luma(p) - luma(y[i])), 0) / x.length;
  assert.ok(mean(a, c) < 4, `again: ${mean(a, c)} (only the grain differs)`);
  assert.ok(mean(a, b) > 20, `another moment differs: ${mean(a, b)}`);
  await page.evaluate(() => window.__film.filmProbe.hold(false));
});

test('skip lands by the end, the card follows, and Escape goes on to the ending', async () => {
  const { page } = game;
  await open(page, { t: 10 });
  // a key pressed during the film never reaches the game's own input
  await page.keyboard.down('ArrowRight');
  await frames(page, 3);
  assert.equal(await page.evaluate(() => window.ZTInput.held.right), false);
  await page.keyboard.up('ArrowRight');
  await page.keyboard.press('Space');
  const s = await state(page);
  assert.equal(s.t, SKIP_T, 'landed by the end');
  assert.ok(
    s.played.some((p) => p.kind === 'chord' && p.t === SKIP_T),
    'the skip chord',
  );
  assert.ok(!s.played.some((p) => p.kind === 'shofar'), 'the cues up to there stay silent');
  // the card 0.6 s after the landing, faded in over 1.6 s of the places' clock
  const toCard = await filmUntil(page, `${FILM}.phase === 'card'`);
  assert.ok(Math.abs(toCard - (END_T - SKIP_T) * 60) <= 1, `the card after ${toCard} steps`);
  const opacity = () =>
    page.evaluate(() => getComputedStyle(document.querySelector('[data-role=card]')).opacity);
  await placeSteps(page, 48);
  const half = Number(await opacity());
  assert.ok(half > 0.5 && half < 1, `half way: ${half}`);
  await filmUntil(page, CARD_SHOWN, 60);
  const marks = await page.evaluate(() => ({
    skip: getComputedStyle(document.querySelector('[data-role=skip]')).display,
    replay: document.querySelector('[data-role=replay]').textContent,
    cont: document.querySelector('[data-role=continue]').textContent,
  }));
  assert.deepEqual(marks, { skip: 'none', replay: '⟲', cont: '▶' });
  await shot(page, 'finale-card');
  // the picture moves on under the card, then holds
  const t1 = (await state(page)).drawnT;
  await placeSteps(page, 10);
  assert.ok((await state(page)).drawnT > t1);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => ZT.scene === 'ending');
  const gone = await page.evaluate(() => ({
    open: window.__film.isOpen(),
    layer: !!document.querySelector('[data-finale]'),
  }));
  assert.deepEqual(gone, { open: false, layer: false });
  await page.waitForFunction(() => ZT.shell.sceneT > 0.6);
  await shot(page, 'finale-ending');
  assert.deepEqual(game.errors, []);
});

test('replay from the card starts at 0; with the cloud song as the music it starts again', async () => {
  const { page } = game;
  // a key press first, so the page may make sound
  await page.keyboard.press('Shift');
  await open(page, { t: 47.9, ownerMusic: true });
  await filmUntil(page, `${FILM}.phase === 'card'`);
  const kinds = (await state(page)).played.map((p) => p.kind);
  assert.ok(
    !kinds.includes('chord') && !kinds.includes('wind'),
    `the song carries the music: ${kinds}`,
  );
  await page.click('[data-role=replay]');
  const s = await state(page);
  assert.equal(s.phase, 'playing');
  assert.equal(s.t, 0, 'from the start');
  assert.equal(s.voices, 0, 'every sound stopped');
  const ui = await page.evaluate(() => ({
    card: getComputedStyle(document.querySelector('[data-role=card]')).display,
    skip: getComputedStyle(document.querySelector('[data-role=skip]')).display,
  }));
  assert.deepEqual(ui, { card: 'none', skip: 'flex' });
  await page.waitForFunction(() => window.ZTAudio.track === 'cloud', null, { timeout: 15000 });
  // a tap anywhere skips again; the shofar was never heard on the way
  await page.mouse.click(300, 300);
  assert.equal((await state(page)).t, SKIP_T, 'the tap skips');
  await filmUntil(page, `${FILM}.phase === 'card'`);
  await page.keyboard.press('Enter');
  assert.ok((await state(page)).t < 0.5, 'Enter on the card replays too');
  await page.evaluate(() => window.__film.closeFinale());
  assert.deepEqual(game.errors, []);
});

test('the page address starts the film: with auto at t, or waiting for a tap', async () => {
  const { page } = game;
  await page.goto(`${ORIGIN}/?finale=1&auto=1&t=30`);
  await holdPlaces(page);
  await filmReady(page);
  await probe(page);
  const s = await state(page);
  assert.equal(s.phase, 'playing');
  assert.ok(s.t >= 30 && s.t < 33, `starts at 30: ${s.t}`);
  // the earlier cues pass silently, the later ones play as the film reaches them
  await filmUntil(page, `${FILM}.t > 36.6`);
  const heard = (await state(page)).played;
  assert.deepEqual(
    heard.map((p) => p.kind),
    ['chime'],
  );
  assert.ok(heard[0].t >= 36.4);

  await page.goto(`${ORIGIN}/?finale=1`);
  await holdPlaces(page);
  await filmReady(page);
  // its clock runs, the film waits
  await placeSteps(page, 10);
  const waiting = await state(page);
  assert.equal(waiting.phase, 'waiting');
  assert.equal(waiting.t, 0);
  await page.keyboard.press('Space');
  assert.equal((await state(page)).phase, 'waiting', 'keys do not start it');
  await shot(page, 'finale-tap-to-start');
  await page.mouse.click(640, 360);
  // the tap wakes the sound first, then the film begins
  await page.waitForFunction(() => window.__film.filmProbe.state().phase === 'playing');
  await filmUntil(page, `${FILM}.t > 0.2`);
  await page.evaluate(() => window.__film.closeFinale());
  assert.deepEqual(game.errors, []);
});

test('a controller skips the film and leaves the card', async () => {
  const { page } = game;
  await page.addInitScript(PAD_STUB);
  await page.goto(`${ORIGIN}/?finale=1&auto=1&t=5`);
  await holdPlaces(page);
  await filmReady(page);
  const pad = await page.evaluate(() => window.__plugPad('Test pad'));
  const press = async (k) => {
    await page.evaluate(({ pad, k }) => (window.__pads[pad].buttons[k].pressed = true), { pad, k });
    await stepWhileOpen(page, 2);
    await page.evaluate(({ pad, k }) => (window.__pads[pad].buttons[k].pressed = false), {
      pad,
      k,
    });
    await stepWhileOpen(page, 2);
  };
  // the pad is seen once before its presses count
  await placeSteps(page, 2);
  await press(0);
  assert.ok((await state(page)).t >= SKIP_T, 'the bottom face button skips');
  await filmUntil(page, `${FILM}.phase === 'card'`);
  await press(1);
  await page.waitForFunction(() => ZT.scene === 'ending');
  assert.equal(await page.evaluate(() => window.__film.isOpen()), false);
});

// How finely the film is drawn follows what its heaviest moments cost on this page (timed once
// the pictures are in): a large window may be drawn at a fraction of its size, the same picture
// stretched over it. The figures themselves are printed by tools/bench-finale.mjs.
test('the canvas is as fine as the page can draw the film, and the picture is the same', async () => {
  const { page } = game;
  await page.goto(`${ORIGIN}/?finale=1&auto=1`);
  await holdPlaces(page);
  await filmReady(page);
  await page.setViewportSize({ width: 1920, height: 1080 });
  await page.waitForFunction(() => window.__film.filmProbe.state().view[0] === 1920);
  const big = await state(page);
  const { a, b } = big.cost;
  assert.ok(a >= 0 && b > 0, `measured: ${a} ms a frame, ${b} ms a pixel`);
  assert.equal(big.scale, scaleFor(big.cost, 1920 * 1080));
  assert.deepEqual(big.canvas, [Math.round(1920 * big.scale), Math.round(1080 * big.scale)]);
  // the same moment at the chosen size and at full size: the same picture, only finer
  const grid = [];
  for (let u = 0.05; u < 1; u += 0.1) for (let v = 0.05; v < 1; v += 0.1) grid.push([u, v]);
  const at = async (s) => {
    await page.evaluate((s) => window.__film.filmProbe.holdScale(s), s);
    await still(page, 24);
    return { size: (await state(page)).canvas, px: await pixels(page, grid) };
  };
  const full = await at(1);
  assert.deepEqual(full.size, [1920, 1080]);
  const half = await at(0.5);
  assert.deepEqual(half.size, [960, 540]);
  const diff =
    full.px.reduce((s, p, i) => s + Math.abs(luma(p) - luma(half.px[i])), 0) / grid.length;
  assert.ok(diff < 6, `full and half size differ by ${diff} on average`);
  // back to the measured choice, and a smaller window needs no coarser drawing
  await page.evaluate(() => window.__film.filmProbe.holdScale(null));
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.waitForFunction(() => window.__film.filmProbe.state().view[0] === 1280);
  const small = await state(page);
  assert.equal(small.scale, scaleFor(big.cost, 1280 * 720));
  assert.ok(small.scale >= big.scale);
  await page.evaluate(() => window.__film.closeFinale());
});
