// Mommy's dip factory, entered through the real pipe of the Greek fortress: the whole line on
// its clock from the lever to the four dips in her arms, the vats' levels and seasoning, the
// twelve containers kept in order onto the truck's stack, the belt's tune and clack, the 1-up
// and the big coin; the player watches and nothing reacts to him; a replay gives no 1-up.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { STEP, boot, start, driver, sounds } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { ENTS, world } from '../../client/world/state.js';
import { travel } from '../../client/world/pipes.js';
import { sceneState } from '../../client/rooms/frame.js';
import { BELT_TUNE, DIPS_G, dipsLayout, stackAt } from '../../client/rooms/dips.js';
import '../../client/rooms/index.js';

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
const FORTRESS = 1; // level key 1-4: its up-pipe at column 61 leads to the dip factory
const PIPE_COL = 61;
const notes = [];
globalThis.ZTAudio.note = (m) => notes.push([m, world.LV?.dips?.all]);

let run;
function enterFactory() {
  const P = world.P;
  Object.assign(P, { x: (PIPE_COL + 1) * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => world.LV.room === 'dips', ['down']);
  until(run, () => !travel.pipe);
  sounds.length = notes.length = 0;
}

const dips = () => sceneState('dips');

// Steps to the end of the show with `move` choosing the buttons held each step; notes when each
// phase began (on the show's clock `all`), the vats' levels as each phase began, every sound
// with its time, and what the belt did.
function playShow(move = () => []) {
  const log = { starts: {}, lvl: {}, heard: [], jumps: [] };
  let phase = null;
  for (let i = 0; i < 60 * 90; i++) {
    const st = dips();
    if (st.phase !== phase) {
      phase = st.phase;
      log.starts[phase] = st.all;
      log.lvl[phase] = st.lvl.slice();
      log.cream = st.cream.slice();
    }
    if (phase === 'done') break;
    const air = st.cups.filter((c) => c.st === 'air').length;
    run(1, ...move(i));
    for (const c of st.cups)
      if (c.st === 'air' && c.t <= STEP + 1e-9) log.jumps.push({ n: c.n, to: c.to, air });
    log.heard.push(...sounds.splice(0).map((s) => [s, st.all]));
  }
  return log;
}

const near = (a, b, slack = 2 * STEP) => Math.abs(a - b) <= slack;
const when = (log, name) => log.heard.filter(([s]) => s === name).map(([, t]) => t);

beforeEach(() => {
  boot();
  start(FORTRESS);
  run = driver();
  enterFactory();
});

test('the whole line on its clock, from the lever to the dips in her arms', () => {
  const log = playShow();
  const s = log.starts;
  assert.ok(near(s.walkin, 0.8));
  assert.ok(near(s.pull - s.walkin, (DIPS_G.stand + 24) / 62), 'she walks in at 62 px/s');
  assert.ok(near(s.drop - s.pull, 1.5));
  assert.ok(s.roast - s.drop >= 3, 'the drops take at least 3 s');
  assert.ok(near(s.toss - s.roast, 2.1));
  assert.ok(s.season - s.toss > 0.3);
  assert.ok(s.mix - s.season >= 3.6);
  assert.ok(near(s.belt - s.mix, 1.6));
  assert.ok(s.bonus > s.belt && s.done > s.bonus);
  // The lever clanks 0.4 s into the pull; the roast starts with fire; the belt ends in a trumpet.
  assert.ok(near(when(log, 'lever')[0] - s.pull, 0.4));
  assert.ok(near(when(log, 'fire')[0], s.roast));
  assert.ok(near(when(log, 'belt')[0], s.belt));
  assert.ok(near(when(log, 'trumpet')[0], s.bonus));
  assert.ok(near(when(log, 'cheer')[0], s.done));
  // Every vat gets 0.72 of vegetables: 12 tomatoes, 10 jalapeños, 15 pot pieces, 6 eggplants.
  for (const v of log.lvl.season) assert.ok(near(v, 0.72, 1e-9), `vegetables ${log.lvl.season}`);
  // Then garlic (not the mushroom vat), the pour (0.14/s for 0.9 s) and the salt (0.04/s).
  const seasoned = [0.94, 0.94, 0.88, 0.94];
  log.lvl.mix.forEach((v, i) => assert.ok(near(v, seasoned[i], 1e-9), `vat ${i}: ${v}`));
  assert.deepEqual(log.cream, [1, 1, 1, 1]);
  const st = dips();
  assert.deepEqual(st.stack, [0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3], 'twelve, kept in order');
  assert.equal(st.held, 4);
  assert.ok(near(st.rx, DIPS_G.end, 1), 'she took them at the truck');
  const up = ENTS.find((e) => e.item === '1up');
  assert.ok(up && up.vx === -50, 'a 1-up pops out, moving left');
  assert.ok(near(up.x + up.w / 2, st.rx - 7, 1));
  assert.equal(world.LV.bigReady, true);
});

test('the belt: a container every 0.62 s, its tune every 0.24 s, a clack every 0.48 s', () => {
  const made = [];
  const clacks = [];
  until(run, () => dips().phase === 'belt', [], 60 * 40);
  const from = dips().all;
  sounds.length = 0;
  until(
    run,
    () => {
      const t = dips().all - from;
      while (dips().made > made.length) made.push(t);
      if (sounds.splice(0).includes('beltclack')) clacks.push(t);
      return dips().made === 12 && clacks.length >= 4;
    },
    [],
    60 * 10,
  );
  made.slice(1).forEach((t, i) => assert.ok(near(t - made[i], 0.62), `container ${i + 1}`));
  assert.ok(near(clacks[0], 1.2), `the first clack at ${clacks[0]}`);
  clacks.slice(1).forEach((t, i) => assert.ok(near(t - clacks[i], 0.48)));
  const tune = notes.map(([m]) => m);
  assert.deepEqual(tune.slice(0, 12), BELT_TUNE, 'the tune from its start: D, F sharp, A, D ...');
  assert.deepEqual(tune.slice(12, 16), BELT_TUNE.slice(0, 4), 'and round again');
  notes.slice(1).forEach(([, t], i) => assert.ok(near(t - notes[i][1], 0.24)));
});

test('a container reaching the end while another is in the air takes the next place after it', () => {
  until(run, () => dips().phase === 'belt' && dips().made >= 3, [], 60 * 40);
  const st = dips();
  const lay = dipsLayout();
  // Two filled and labelled containers pushed to just before the belt's end, 3 px apart.
  const [a, b] = st.cups;
  Object.assign(a, { x: lay.belt.end - 4.2, fill: 1, lid: 1, label: 1 });
  Object.assign(b, { x: lay.belt.end - 7.2, fill: 1, lid: 1, label: 1 });
  run(1);
  until(run, () => b.st === 'air', [], 30);
  assert.equal(a.st, 'air', 'both in the air at once');
  assert.deepEqual([a.to, b.to], [stackAt(0, lay), stackAt(1, lay)]);
  until(run, () => st.loaded === 2, [], 60);
  assert.deepEqual(st.stack, [a.dip, b.dip]);
});

test('the player may stand anywhere: walking in front of the machines changes nothing', () => {
  const still = playShow();
  boot();
  start(FORTRESS);
  run = driver();
  enterFactory();
  // Back and forth along the whole line, jumping now and then.
  const walked = playShow((i) => [
    Math.floor(i / 150) % 2 ? 'left' : 'right',
    ...(i % 90 < 10 ? ['A'] : []),
  ]);
  assert.deepEqual(Object.keys(walked.starts), Object.keys(still.starts));
  for (const [a, b] of [
    ['walkin', 'pull'],
    ['pull', 'drop'],
    ['roast', 'toss'],
    ['mix', 'belt'],
  ])
    assert.ok(near(walked.starts[b] - walked.starts[a], still.starts[b] - still.starts[a]));
  assert.deepEqual(dips().stack, [0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3]);
});

test('a replay plays the whole show again, but its 1-up vanishes at once', () => {
  const P = world.P;
  const exit = world.LV.pipes.find((p) => p.exit);
  Object.assign(P, { x: (exit.x + 1) * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => !world.LV.room, ['down']);
  until(run, () => !travel.pipe, [], 200);
  run(2);
  Object.assign(P, { x: (PIPE_COL + 1) * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => world.LV.room === 'dips', ['down']);
  until(run, () => !travel.pipe);
  assert.equal(world.LV.replay, true);
  playShow();
  assert.equal(dips().phase, 'done');
  run(1);
  assert.ok(!ENTS.some((e) => e.item === '1up'));
  assert.equal(dips().oneup.active, false);
});
