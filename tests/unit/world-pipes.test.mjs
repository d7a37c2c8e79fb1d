// Pipe travel: who may go in where, the trip into a room and back out of the very pipe one went
// in by, the lock after coming out, and replays of a room within one visit of the level.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { STEP, start, driver, until, sounds, music } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { game, ENTS, world } from '../../client/world/state.js';
import { setForm, FORM } from '../../client/world/player.js';
import { travel, checkPipes, REPLAY } from '../../client/world/pipes.js';
import { die } from '../../client/world/player-life.js';
import '../../client/meta/progress.js';

// A room of the rooms' kind: ground, an entry pipe at column 2 (id `in`), the exit at w − 5, and
// a coin, a hidden 1-up and a question box to show what a replay takes away.
const ROOM_W = 30;
function testRoom() {
  const b = makeBuilder(ROOM_W, 'toystore').g(0, ROOM_W - 1);
  b.pipe(2, 10, { id: 'in' });
  b.pipe(ROOM_W - 5, 10, { exit: true });
  b.set(10, 8, 'o').set(12, 8, 'H').set(14, 8, '?');
  b.items['14,8'] = 'grow';
  return b;
}
globalThis.ZT_ROOMS = {
  test: { yi: 'א צימער', en: 'A Room', theme: 'toystore', music: 'room_toys', build: testRoom },
};

// A level with every kind of pipe, 60 columns of flat ground at row 12.
const UP = 10; // an upright pipe to the room, whose way back is the pipe `b`
const MINI = 18; // a mini pipe to the room
const SIDE = 26; // a sideways pipe's mouth to the room
const BACK = 40; // the pipe `b`, leading nowhere itself
const NOWHERE = 48; // a pipe to a room that does not exist
function pipeLevel() {
  const b = makeBuilder(60, 'hills').g(0, 59);
  b.pipe(UP, 10, { to: 'test', back: 'b' });
  b.pipe(MINI, 11, { mini: true, to: 'test' });
  b.side(SIDE, 10, 3, { to: 'test' });
  b.pipe(BACK, 10, { id: 'b' });
  b.pipe(NOWHERE, 10, { to: 'nowhere' });
  return Object.assign(b, { start: { x: 4, y: 12 }, name: 'fix-pipes', key: 'fix-pipes' });
}
globalThis.ZT_LEVELS.push(() => Object.assign(pipeLevel(), { time: 300, music: 'level' }));
const LEVEL = globalThis.ZT_LEVELS.length - 1;

const held = (...b) => ({ held: Object.fromEntries(b.map((k) => [k, true])), pressed: {} });

// The player standing with his centre at cx and his feet at `feet`.
function standAt(cx, feet) {
  const P = world.P;
  Object.assign(P, { x: cx - P.w / 2, y: feet - P.h, onGround: true, vx: 0, vy: 0 });
}

beforeEach(() => {
  start(LEVEL);
  travel.pipeLock = false;
});

test('who goes in: the centre well onto an upright pipe, feet on its top; the mouth of a sideways one', () => {
  const top = 10 * 16;
  const cases = [
    // [what, form, mega, centre x, feet, buttons, the pipe entered (its column) or null]
    ['on the middle', FORM.small, false, UP * 16 + 16, top, ['down'], UP],
    ['centre 5 px inside the left edge', FORM.small, false, UP * 16 + 5, top, ['down'], UP],
    ['centre 4.9 px inside', FORM.small, false, UP * 16 + 4.9, top, ['down'], null],
    ['centre 5 px inside the right edge', FORM.big, false, UP * 16 + 27, top, ['down'], UP],
    ['centre 4.9 px inside the right edge', FORM.big, false, UP * 16 + 27.1, top, ['down'], null],
    ['feet 1.5 px off the top', FORM.small, false, UP * 16 + 16, top + 1.5, ['down'], UP],
    ['feet 2 px off the top', FORM.small, false, UP * 16 + 16, top - 2, ['down'], null],
    ['without down', FORM.small, false, UP * 16 + 16, top, ['right'], null],
    ['MEGA', FORM.big, true, UP * 16 + 16, top, ['down'], null],
    ['a mini pipe as MINI, 3 px in', FORM.mini, false, MINI * 16 + 3, 11 * 16, ['down'], MINI],
    ['a mini pipe as MINI, 2.9 px in', FORM.mini, false, MINI * 16 + 2.9, 11 * 16, ['down'], null],
    ['a mini pipe, small', FORM.small, false, MINI * 16 + 8, 11 * 16, ['down'], null],
    ['a mini pipe, big', FORM.big, false, MINI * 16 + 8, 11 * 16, ['down'], null],
    ['a pipe leading nowhere', FORM.small, false, NOWHERE * 16 + 16, top, ['down'], null],
    ['a pipe without a room', FORM.small, false, BACK * 16 + 16, top, ['down'], null],
  ];
  // A sideways mouth: the right edge from the mouth x − 1 to x + 2, feet on its bottom row.
  const mouth = SIDE * 16;
  const ground = 12 * 16;
  for (const [d, right, want] of [
    ['at the mouth − 1', mouth - 1, SIDE],
    ['at the mouth + 2', mouth + 2, SIDE],
    ['at the mouth − 1.1', mouth - 1.1, null],
    ['at the mouth + 2.1', mouth + 2.1, null],
  ])
    cases.push([`sideways, ${d}`, FORM.small, false, right - 5.5, ground, ['right'], want]);
  for (const [what, form, mega, cx, feet, buttons, want] of cases) {
    start(LEVEL);
    setForm(form);
    world.P.mega = mega ? 5 : 0;
    standAt(cx, feet);
    checkPipes(held(...buttons));
    assert.equal(travel.pipe?.p.x ?? null, want, what);
  }
});

test('a trip: down into the room with its title and tune, out of the exit, up out of the same pipe', () => {
  const run = driver();
  const P = world.P;
  standAt(UP * 16 + 16, 160);
  run(1, 'down');
  assert.equal(travel.pipe.phase, 'in');
  assert.ok(sounds.includes('pipe'));
  run(30, 'down');
  assert.ok(Math.abs(P.y - (160 - P.h + 30 * STEP * ((P.h + 2) / 0.7))) < 0.5, 'sinking');
  until(run, () => world.LV.room === 'test', ['down']);
  assert.deepEqual(game.banner && [game.banner.yi, game.banner.en], ['א צימער', 'A Room']);
  assert.deepEqual(music.at(-1), ['start', 'room_toys']);
  assert.equal(
    travel.stash.ent,
    travel.stash.LV.pipes.find((p) => p.x === UP),
  );
  assert.equal(travel.pipe.phase, 'out', 'rising out of the entry pipe');
  until(run, () => !travel.pipe, [], 120);
  assert.deepEqual([P.x + P.w / 2, P.y + P.h], [2 * 16 + 16, 160], 'standing on the entry pipe');

  // The entry pipe cannot be entered; the exit leads back.
  const time = game.time;
  run(30, 'down');
  assert.ok(game.time < time, 'the level clock runs in rooms');
  assert.equal(travel.pipe, null);
  standAt((ROOM_W - 5) * 16 + 16, 160);
  run(1, 'down');
  until(run, () => !world.LV.room, ['down']);
  assert.equal(world.LV.name, 'fix-pipes');
  assert.deepEqual(music.at(-1), ['start', 'level']);
  until(run, () => !travel.pipe, ['down'], 120);
  assert.equal(P.x + P.w / 2, UP * 16 + 16, 'out of the pipe gone into, not the back pipe');
  assert.equal(P.y + P.h, 160);

  // Still holding down: locked. Released and pressed again: in.
  run(30, 'down');
  assert.equal(travel.pipe, null, 'the lock holds while down stays held');
  run(1);
  run(1, 'down');
  assert.equal(travel.pipe?.phase, 'in');
});

test('sideways: walked into on the right, walked out of leftward to stand left of the mouth', () => {
  const run = driver();
  const P = world.P;
  standAt(SIDE * 16 - 6, 192);
  run(1, 'right');
  assert.equal(travel.pipe?.dir, 'right');
  until(run, () => world.LV.room === 'test', ['right']);
  until(run, () => !travel.pipe);
  standAt((ROOM_W - 5) * 16 + 16, 160);
  until(run, () => !world.LV.room, ['down']);
  assert.equal(travel.pipe.side, true);
  assert.equal(P.face, -1);
  until(run, () => !travel.pipe);
  assert.deepEqual([P.x, P.y + P.h], [SIDE * 16 - P.w - 2, 192]);
});

test('the way back when the pipe gone into is broken: its back pipe, else the ground there', () => {
  const run = driver();
  for (const [breakBack, wantX] of [
    [false, BACK * 16 + 16],
    [true, UP * 16],
  ]) {
    start(LEVEL);
    standAt(UP * 16 + 16, 160);
    until(run, () => world.LV.room === 'test', ['down']);
    until(run, () => !travel.pipe);
    travel.stash.ent.broken = true;
    if (breakBack) travel.stash.LV.pipes.find((p) => p.id === 'b').broken = true;
    standAt((ROOM_W - 5) * 16 + 16, 160);
    until(run, () => !world.LV.room, ['down']);
    until(run, () => !travel.pipe, [], 120);
    const P = world.P;
    assert.equal(breakBack ? P.x : P.x + P.w / 2, wantX, breakBack ? 'on the ground' : 'back pipe');
  }
});

test('replays: a second entry in one visit has no coins, 1-up blocks or boxes; a death forgets', () => {
  const run = driver();
  const enter = () => {
    standAt(UP * 16 + 16, 160);
    until(run, () => world.LV.room === 'test', ['down']);
    until(run, () => !travel.pipe);
  };
  const leave = () => {
    standAt((ROOM_W - 5) * 16 + 16, 160);
    until(run, () => !world.LV.room, ['down']);
    until(run, () => !travel.pipe, [], 120);
    run(1);
  };
  const cells = () => [10, 12, 14].map((x) => world.LV.g[8][x]);
  enter();
  assert.deepEqual([cells(), REPLAY()], [['o', 'H', '?'], false]);
  leave();
  enter();
  assert.deepEqual([cells(), REPLAY()], [['.', '.', 'U'], true]);
  // An item appearing on a replay is gone in the same step.
  ENTS.push({
    kind: 'item',
    item: '1up',
    x: 200,
    y: 100,
    w: 14,
    h: 14,
    vx: 0,
    vy: 0,
    active: true,
  });
  run(1);
  assert.ok(!ENTS.some((e) => e.kind === 'item'));
  die();
  until(run, () => world.LV.name === 'fix-pipes' && !world.P.dead, [], 400);
  enter();
  assert.deepEqual([cells(), REPLAY()], [['o', 'H', '?'], false], 'after a death: a first visit');
});
