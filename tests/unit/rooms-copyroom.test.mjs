// Ninna's copy room, entered through the real pipe of Quillan Street with the player driven by
// button records: the copier starts when he walks up to Ninna on the floor, feeds the little
// girl in, makes ten copies on its clock; he catches them by touch; the tenth starts the waving
// and, 0.7 s later, the 1-up from the tray and the big coin.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { STEP, boot, start, driver, sounds } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { ENTS, world } from '../../client/world/state.js';
import { travel } from '../../client/world/pipes.js';
import { sceneState } from '../../client/rooms/frame.js';
import { COPY, copierLayout } from '../../client/rooms/copyroom.js';
import { bigHas } from '../../client/meta/bigcoins.js';
import '../../client/rooms/index.js';

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
const QUILLAN = 3; // level key 1-1: its up-pipe at column 136 leads to the copy room
const PIPE_COL = 136;

let run;
function enterCopyRoom() {
  const P = world.P;
  Object.assign(P, { x: (PIPE_COL + 1) * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => world.LV.room === 'copyroom', ['down']);
  until(run, () => !travel.pipe);
  sounds.length = 0;
}

const copy = () => sceneState('copier');
const lay = () => copierLayout(world.LV.def.copier);
const cx = () => world.P.x + world.P.w / 2;

// Walks (by the right or left button) until his centre is past x, then lets go and stops.
function walkTo(x) {
  const dir = cx() < x ? 'right' : 'left';
  until(run, () => (dir === 'right' ? cx() >= x : cx() <= x), [dir], 900);
  until(run, () => Math.abs(world.P.vx) < 1, [], 120);
}

// Steps until the phase is `name`; returns the seconds taken.
const phaseIn = (name, max = 60 * 12) => until(run, () => copy().phase === name, [], max) * STEP;

beforeEach(() => {
  boot();
  start(QUILLAN);
  run = driver();
  enterCopyRoom();
});

test('the copier waits for the player on the floor by Ninna, not on a shelf above her', () => {
  // A shelf over Ninna for this test (row 6, its top 96 px: feet up there are far off the floor).
  const row = world.LV.g[6];
  for (let c = 15; c <= 19; c++) row[c] = '=';
  const P = world.P;
  Object.assign(P, { x: 15 * 16, y: 96 - P.h, vx: 0, vy: 0, onGround: true });
  run(2);
  walkTo(19 * 16 + 6);
  assert.equal(copy().phase, 'wait', 'walking along the shelf over her');
  Object.assign(P, { x: 8 * 16, y: 192 - P.h, vx: 0, onGround: true });
  walkTo(lay().ninna - COPY.near - 30);
  assert.equal(copy().phase, 'wait');
  run(30, 'right');
  assert.equal(copy().phase, 'press', 'walking past her on the floor');
  assert.ok(sounds.includes('appear'));
});

test('the copying on its clock: feed 1.15 s, ten copies 0.35 s in and 0.65 s apart, pop 0.5 s', () => {
  until(run, () => copy().phase === 'press', ['right'], 600);
  // Back onto the entry pipe, out of the copies' way, to watch.
  const P = world.P;
  Object.assign(P, { x: 48 - P.w / 2, y: 160 - P.h, vx: 0, vy: 0, onGround: true });
  assert.ok(Math.abs(phaseIn('feed') - COPY.pressFor) <= STEP);
  run(Math.round(0.45 / STEP));
  assert.ok(Math.abs(copy().sink - 0.5) < 0.03, 'sliding in');
  assert.ok(Math.abs(phaseIn('copy') - (COPY.feedFor - 0.45)) <= 2 * STEP);
  assert.deepEqual([copy().lid, copy().sink], [1, 1], 'in, and the lid shut');
  // When each copy is made, in seconds from the start of `copy`.
  const at = [];
  let t = 0;
  until(
    run,
    () => {
      while (copy().made > at.length) at.push(t);
      t += STEP;
      return copy().phase === 'pop';
    },
    [],
    60 * 10,
  );
  assert.equal(copy().made, 10);
  assert.equal(sounds.filter((s) => s === 'whoosh').length, 11, 'the feed and each copy');
  assert.ok(Math.abs(at[0] - 0.35) <= 2 * STEP, `first at ${at[0]}`);
  for (let i = 1; i < 10; i++) assert.ok(Math.abs(at[i] - at[i - 1] - 0.65) <= 2 * STEP);
  assert.ok(Math.abs(t - at[9] - 0.9) <= 2 * STEP, 'pop 0.9 s after the tenth');
  assert.ok(Math.abs(phaseIn('play') - COPY.popFor) <= 2 * STEP);
  assert.deepEqual([copy().lid, copy().sink], [0, 0], 'the lid open, the little girl back up');
  assert.equal(copy().got, 0, 'nobody caught from the pipe');
});

test('standing where they land catches each as it lands; the tenth starts the waving', () => {
  walkTo(lay().ninna);
  walkTo(lay().tray1 + 24);
  const caughtAt = [];
  until(
    run,
    () => {
      for (const b of copy().babies) if (b.got && !caughtAt[b.k]) caughtAt[b.k] = b.x;
      return copy().got === 10;
    },
    [],
    60 * 12,
  );
  assert.equal(copy().phase, 'wave');
  // The tenth lands while the lid is opening again or the little girl is rising.
  assert.ok(copy().sink > 0 || copy().lid > 0, 'caught before the copier had opened');
  for (const b of copy().babies) assert.equal(b.st, 'sit');
  assert.ok(caughtAt.slice(1).every((x) => x > lay().tray1 && x < lay().tray1 + 45));
  run(Math.round(0.68 / STEP));
  assert.equal(world.LV.bigReady, undefined, 'not yet');
  run(3);
  const up = ENTS.find((e) => e.item === '1up');
  assert.ok(up, 'a 1-up pops out of the tray');
  assert.equal(up.vx, 60);
  assert.ok(up.x + up.w / 2 < lay().tray1 + 5);
  assert.equal(world.LV.bigReady, true);
  assert.equal(copy().hearts.filter((h) => h.y < lay().glassY).length >= 8, true);
  until(run, () => copy().lid === 0 && copy().sink === 0, [], 60);
  assert.equal(bigHas('copyroom'), false, 'taken by touch, not given');
});

test('a jump over a crawling copy without touching it catches nothing; landing on it does', () => {
  walkTo(lay().ninna);
  const P = world.P;
  Object.assign(P, { x: 48 - P.w / 2, y: 160 - P.h, vx: 0, vy: 0, onGround: true });
  until(run, () => copy().babies.some((b) => b.st === 'crawl'), [], 60 * 4);
  const b = copy().babies.find((x) => x.st === 'crawl');
  // Held in the air over it, his feet just above its top, for half a second as it crawls.
  for (let i = 0; i < 30; i++) {
    Object.assign(P, { x: b.x - P.w / 2, y: b.y - COPY.crawlH - P.h - 0.5, vy: 0 });
    run(1);
  }
  assert.equal(b.got, false);
  Object.assign(P, { x: b.x - P.w / 2, y: b.y - COPY.crawlH - P.h + 2, vy: 0 });
  run(1);
  assert.equal(b.got, true);
  assert.equal(copy().got, 1);
  assert.equal(copy().hearts.length, 3, 'three hearts rise from it');
});

test('crawling copies keep to the floor between the pipes and turn back at its ends', () => {
  walkTo(lay().ninna);
  const P = world.P;
  Object.assign(P, { x: 48 - P.w / 2, y: 160 - P.h, vx: 0, vy: 0, onGround: true });
  let lo = Infinity;
  let hi = -Infinity;
  let turned = 0;
  const last = new Map();
  for (let i = 0; i < 60 * 90; i++) {
    run(1);
    for (const b of copy().babies) {
      if (b.st !== 'crawl') continue;
      lo = Math.min(lo, b.x);
      hi = Math.max(hi, b.x);
      const was = last.get(b);
      if (was && Math.sign(was) !== Math.sign(b.vx) && (b.x <= 64 || b.x >= 592)) turned++;
      last.set(b, b.vx);
    }
  }
  assert.ok(lo >= 64 && hi <= 592, `within 64..592 (${lo}..${hi})`);
  assert.ok(turned > 0, 'some turned back at an end');
});

test('a replay plays the whole scene again, but its 1-up vanishes at once', () => {
  const P = world.P;
  const exit = world.LV.pipes.find((p) => p.exit);
  Object.assign(P, { x: (exit.x + 1) * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => !world.LV.room, ['down']);
  until(run, () => !travel.pipe, [], 200);
  run(2);
  Object.assign(P, { x: (PIPE_COL + 1) * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => world.LV.room === 'copyroom', ['down']);
  until(run, () => !travel.pipe);
  assert.equal(world.LV.replay, true);
  assert.equal(copy().phase, 'wait');
  walkTo(lay().ninna);
  walkTo(lay().tray1 + 24);
  until(run, () => copy().oneup, [], 60 * 14);
  assert.ok(!ENTS.some((e) => e.item === '1up'));
  assert.equal(world.LV.bigReady, true);
});
