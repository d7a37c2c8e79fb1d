/* global ZT */
// A scripted run through the first screens of level 1-1 with the keyboard: run, jump onto a box,
// spin onto a ledge, jump and pound onto the next one. The page's real-time stepping is held and
// the level is stepped by hand between key events, so the same inputs replayed in node through
// the same modules must give the same player, step for step, to the last bit.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { frames, openGameForFile, shot } from './harness.mjs';
import { LEVELS } from '../../client/world/levels/index.js';
import { CHARS } from '../../client/shell/characters.js';
import { view } from '../../client/shell/screen.js';
import { seeded } from '../../client/shell/sky.js';
import { game, world, who, seams } from '../../client/world/state.js';
import { loadLevel } from '../../client/world/loader.js';
import { levelStep } from '../../client/world/step.js';
import { makeKeys } from '../../client/world/player-keys.js';

const SEED = 11;
const STEP = 1 / 60;

// [steps, ...buttons held], with a name where a picture is taken at the segment's end.
const ROUTE = [
  [20, 'right', 'B'],
  [30, 'right', 'B', 'A'],
  [11, 'right', 'B', 'on-box'],
  [1, 'right', 'B', 'Y'],
  [24, 'right', 'B', 'spinning'],
  [46, 'right', 'B', 'on-ledge'],
  [18, 'right', 'B'],
  [30, 'right', 'B', 'A'],
  [4, 'right'],
  [1, 'down'],
  [6, 'wind-up'],
  [34, 'pounded'],
  [30, 'right', 'end'],
];
const BUTTONS = ['left', 'right', 'down', 'A', 'B', 'X', 'Y'];
const KEY = {
  left: 'ArrowLeft',
  right: 'ArrowRight',
  down: 'ArrowDown',
  A: 'KeyZ',
  B: 'KeyX',
  X: 'KeyC',
  Y: 'KeyV',
};

const segments = ROUTE.map(([n, ...rest]) => ({
  n,
  held: rest.filter((b) => BUTTONS.includes(b)),
  name: rest.find((b) => !BUTTONS.includes(b)),
}));

// The player's plain fields (numbers, flags, strings); records such as the lift ridden are left out.
function plain(P) {
  const out = {};
  for (const [k, v] of Object.entries(P)) if (v === null || typeof v !== 'object') out[k] = v;
  delete out.onLandTiles;
  return out;
}

// The same route in node, through the same modules, on a screen of the page's size.
function nodeTrace(VW, VH) {
  globalThis.ZT_LEVELS = LEVELS;
  Object.assign(view, { VW, VH });
  Object.assign(who, { ch: CHARS[0], family: false });
  Object.assign(game, { check: null, carryForm: 0, lives: 5 });
  seams.random = seeded(SEED);
  loadLevel(0);
  const keys = makeKeys();
  return segments.map(({ n, held }) => {
    const rec = Object.fromEntries(held.map((b) => [b, true]));
    const steps = [];
    for (let i = 0; i < n; i++) {
      levelStep(STEP, keys(rec));
      steps.push(plain(world.P));
    }
    return steps;
  });
}

const browserGame = openGameForFile();

test('a keyboard run through 1-1 ends exactly where the same inputs end in node', async () => {
  const page = browserGame.page;
  const screen = await page.evaluate((seed) => {
    ZT.hold(true, seed);
    ZT.loadLevel(0);
    ZT.go('level');
    return { VW: ZT.view.VW, VH: ZT.view.VH, name: ZT.LV.name };
  }, SEED);
  assert.equal(screen.name, '1-1');
  const want = nodeTrace(screen.VW, screen.VH);

  const down = new Set();
  const got = [];
  for (const [i, seg] of segments.entries()) {
    for (const btn of [...down])
      if (!seg.held.includes(btn)) {
        await page.keyboard.up(KEY[btn]);
        down.delete(btn);
      }
    for (const btn of seg.held)
      if (!down.has(btn)) {
        await page.keyboard.down(KEY[btn]);
        down.add(btn);
      }
    got.push(
      await page.evaluate((n) => {
        const steps = [];
        for (let k = 0; k < n; k++) {
          ZT.step(1);
          const out = {};
          for (const [key, v] of Object.entries(ZT.P))
            if (v === null || typeof v !== 'object') out[key] = v;
          delete out.onLandTiles;
          steps.push(out);
        }
        return steps;
      }, seg.n),
    );
    assert.deepEqual(got[i], want[i], `segment ${i} (${seg.held.join('+') || 'nothing'})`);
    if (seg.name) {
      // Let the held page draw the state it stands in.
      await frames(page, 2);
      await shot(page, `player-${String(i).padStart(2, '0')}-${seg.name}`);
    }
  }
  for (const btn of down) await page.keyboard.up(KEY[btn]);

  // What the route did, read from the trace: every phase happened where it should.
  const flat = got.flat();
  const at = (name) =>
    got
      .slice(0, segments.findIndex((s) => s.name === name) + 1)
      .flat()
      .at(-1);
  const feet = (p) => p.y + p.h;
  assert.ok(at('on-box').onGround && feet(at('on-box')) === 128, 'stands on a box');
  assert.ok(at('spinning').spin && !at('spinning').onGround, 'spin jump');
  assert.ok(at('on-ledge').onGround && feet(at('on-ledge')) === 160, 'on the first ledge');
  assert.equal(at('wind-up').pound, 1);
  assert.ok(
    flat.some((p) => p.pound === 2 && p.vy === 440),
    'the pound falls',
  );
  const end = flat.at(-1);
  assert.ok(end.onGround && feet(end) === 128 && end.x > 480, 'on the high ledge');
  assert.equal(end.dead, 0);
  const still = await page.evaluate(() => {
    ZT.hold(false);
    return ZT.scene;
  });
  assert.equal(still, 'level');
  assert.deepEqual(browserGame.errors, []);
});
