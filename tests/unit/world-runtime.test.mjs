import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { LEVELS } from '../../client/world/levels/index.js';
import { makeBuilder } from '../../client/world/builder.js';
import { view } from '../../client/shell/screen.js';
import { CHARS } from '../../client/shell/characters.js';
import { game, cam, ENTS, FX, POPS, BUMPS, world, who } from '../../client/world/state.js';
import { stepEffects } from '../../client/world/effects.js';
import { tile } from '../../client/world/grid.js';
import { loadLevel } from '../../client/world/loader.js';
import { buildRoom, findGround } from '../../client/world/build.js';
import { spawnDef } from '../../client/world/spawn.js';
import { levelStep, IDLE } from '../../client/world/step.js';
import { updateCamera } from '../../client/world/camera.js';
import { yhOutro } from '../../client/world/boss-outro.js';
import { registerFeature, boxAction } from '../../client/world/features.js';
import { installAudioRecorder } from './audio-fake.mjs';

const STEP = 1 / 60;

// The page globals the runtime reads: the levels, a room table, and an audio recorder.
globalThis.ZT_LEVELS = LEVELS;
globalThis.ZT_ROOMS = {
  box: {
    en: 'Test Room',
    yi: 'פרובע',
    theme: 'shop',
    music: 'room',
    build: () => makeBuilder(24, 'shop').g(0, 23).pipe(2, 10, { id: 'in' }),
  },
};
const { sounds, music } = installAudioRecorder();

const byId = (id) => CHARS.find((c) => c.id === id);
const steps = (n) => {
  for (let i = 0; i < n; i++) levelStep(STEP, IDLE);
};

beforeEach(() => {
  Object.assign(view, { VW: 320, VH: 192 });
  Object.assign(who, { ch: CHARS[0], family: false });
  Object.assign(game, { check: null, carryForm: 0, time: 300 });
  sounds.length = music.length = 0;
  delete globalThis.location;
});

test('loading a level makes a running copy and spawns its entities and signs', () => {
  const L = loadLevel(3);
  assert.equal(world.LV, L);
  assert.deepEqual(
    [L.idx, L.key, L.name, L.w, L.h, L.theme, L.arena],
    [3, '1-1', '1-4', 200, 14, 'hills', null],
  );
  assert.deepEqual(L.def, { zaltov: null });
  L.g[12][0] = '.';
  L.pipes[0].x = -1;
  assert.equal(LEVELS[3]().rows[12][0], '#', 'play changes only the copy');
  assert.equal(loadLevel(3).pipes[0].x, 35);
  const kinds = ENTS.map((e) => e.kind);
  assert.equal(kinds.filter((k) => k === 'sign').length, 3);
  assert.equal(kinds.filter((k) => k === 'soldier').length, 10);
  assert.ok(ENTS.every((e) => e.active));
  // The flag's base is a protected stone block.
  assert.equal(tile(186, 11), 'S');
  assert.ok(world.LV.protect.has('186,11'));
  assert.deepEqual(music.slice(-2), [
    ['speed', 1],
    ['start', 'level'],
  ]);
  assert.equal(game.time, 300);
  assert.equal(loadLevel(2).def.zaltov.x, 1432);
  assert.deepEqual(loadLevel(4).arena, { x0: 149, x1: 191 });
  assert.deepEqual(music.slice(-3), [
    ['speed', 1],
    ['start', 'boss'],
    ['load', 'cloud'],
  ]);
});

test('every entity type spawns its record; an unknown type spawns nothing', () => {
  loadLevel(0);
  ENTS.length = 0;
  const cases = [
    ['soldier', { x: 33, y: 174, w: 14, h: 18, vx: -30 }],
    ['hoplite', { x: 33, y: 170, w: 14, h: 22, vx: -28 }],
    ['flyer', { x: 33, y: 170, w: 14, h: 22, vx: -20, baseY: 170, x0: 32 }],
    ['lift', { x: 32, y: 192, w: 32, h: 8, x0: 32, y0: 192, dx: 48, dy: 0, px: 32, py: 192 }],
    ['check', { x: 32, y: 160, w: 12, h: 32, taken: false }],
    ['gate', { x: 32, y: 144, w: 48, h: 48 }],
    ['boss', { x: 32, y: 148, w: 52, h: 44, hp: 3, state: 'wait', face: -1, awake: true }],
  ];
  for (const [type, want] of cases) {
    const e = spawnDef({ type, x: 2, y: 12, dx: 3, len: 2 });
    assert.equal(e.kind, type);
    assert.equal(e.active, true);
    for (const [k, v] of Object.entries(want)) assert.equal(e[k], v, `${type}.${k}`);
  }
  const flag = spawnDef({ type: 'flag', x: 7 });
  assert.deepEqual([flag.x, flag.y, flag.w, flag.h, flag.flagY, flag.tx], [118, 48, 4, 128, 52, 7]);
  assert.equal(tile(7, 11), 'S');
  const n = ENTS.length;
  assert.equal(spawnDef({ type: 'dragon', x: 1 }), null);
  assert.equal(ENTS.length, n);
});

test('findGround: the first solid or one-way cell from row 2 down, else the top of row 12', () => {
  loadLevel(0);
  const cases = [
    [15 * 16, 160, 'the pipe top at row 10'],
    [100 * 16, 192, 'a pit: no ground at all'],
    [108 * 16, 96, 'a one-way ledge at row 6'],
    [193 * 16, 144, 'the top of the stairs'],
    [95 * 16 - 6, 160, 'the column is taken at x + 6'],
    [109 * 16, 32, 'the star box at row 2 is searched'],
  ];
  for (const [px, y, why] of cases) assert.equal(findGround(px), y, why);
  world.LV.g[1][100] = 'S';
  assert.equal(findGround(100 * 16), 192, 'rows 0 and 1 are never searched');
});

test('the camera follows with look-ahead, stays in the level and in a lock', () => {
  loadLevel(0);
  const P = world.P;
  const settle = () => {
    for (let i = 0; i < 600; i++) updateCamera(STEP);
  };
  P.x = 1000;
  P.face = 1;
  settle();
  assert.ok(Math.abs(cam.x - (1000 + P.w / 2 - 0.42 * 320 + 22)) < 0.01);
  P.face = -1;
  P.vx = -100;
  settle();
  assert.ok(Math.abs(cam.x - (1000 + P.w / 2 - 0.42 * 320 - 22 - 15)) < 0.01);
  P.x = 3190;
  settle();
  assert.ok(Math.abs(cam.x - (200 * 16 - 320)) < 0.01, 'never past the level end');
  P.x = 10;
  settle();
  assert.ok(cam.x >= 0 && cam.x < 0.01);
  // A lock keeps the camera between its bounds, however the player moves.
  Object.assign(cam, { lockX0: 2384, lockX1: 3072 });
  P.x = 2000;
  settle();
  assert.equal(cam.x, 2384, 'clamped exactly to the lock');
  P.x = 3100;
  settle();
  assert.ok(cam.x <= 3072 - 320 && cam.x > 3072 - 320 - 0.01);
  Object.assign(cam, { lockX0: null, lockX1: null });
  // One step moves a fraction 7·dt of the way.
  P.x = 1000;
  P.face = 1;
  P.vx = 0;
  cam.x = 500;
  updateCamera(STEP);
  const target = 1000 + P.w / 2 - 0.42 * 320 + 22;
  assert.ok(Math.abs(cam.x - (500 + (target - 500) * (7 / 60))) < 1e-9);
});

test('the camera follows a fall only once the feet near the bottom of the picture', () => {
  loadLevel(0);
  const P = world.P;
  cam.y = 0;
  P.onGround = false;
  P.y = 100;
  updateCamera(STEP);
  assert.equal(cam.y, 0, 'in the air with the feet high on the screen: stays');
  P.y = 0.78 * 192 + 1 - P.h;
  updateCamera(STEP);
  assert.ok(cam.y > 0, 'feet more than 0.78 of the screen down: follows');
});

test('a level shorter than the screen sits on its bottom with a fixed negative camera y', () => {
  Object.assign(view, { VW: 400, VH: 240 });
  loadLevel(1);
  updateCamera(STEP);
  assert.equal(cam.y, 224 - 240);
  world.P.y = 10;
  world.P.onGround = true;
  for (let i = 0; i < 60; i++) updateCamera(STEP);
  assert.equal(cam.y, -16);
});

test('the timer: one unit per 0.4 s, the warning at 100, death (not a pit) at 0', () => {
  loadLevel(0);
  steps(23);
  assert.equal(game.time, 300);
  steps(1);
  assert.equal(game.time, 299);
  steps(24 * 9);
  assert.equal(game.time, 290);
  game.time = 101;
  steps(24);
  assert.equal(game.time, 100);
  assert.deepEqual(sounds, ['pause']);
  game.time = 1;
  steps(24);
  assert.equal(game.time, 0);
  assert.ok(world.P.dead > 0);
  assert.equal(world.P.vy, -330);
  assert.ok(sounds.includes('die'));
  steps(60);
  assert.equal(game.time, 0, 'a dead player stops the clock');
});

test('the timer runs on inside a room and the player dies there', () => {
  loadLevel(2);
  game.time = 3;
  world.LV = buildRoom('box');
  assert.deepEqual(
    [world.LV.idx, world.LV.room, world.LV.name, world.LV.theme, world.LV.arena],
    [2, 'box', 'Test Room', 'shop', null],
  );
  assert.deepEqual(world.LV.start, { x: 4, y: 12 });
  steps(24 * 3);
  assert.equal(game.time, 0);
  assert.ok(world.P.dead > 0);
});

test('the clock ability adds 100 units, but not in Family Play', () => {
  who.ch = byId('yubi');
  loadLevel(1);
  assert.equal(game.time, 400);
  who.family = true;
  loadLevel(1);
  assert.equal(game.time, 300);
});

test('abilities applied at load: big, guard, star; a carried form comes first', () => {
  who.ch = byId('benzo');
  loadLevel(0);
  assert.deepEqual([world.P.form, world.P.h, world.P.y + world.P.h], [1, 31, 192]);
  who.ch = byId('haskon');
  loadLevel(0);
  assert.deepEqual([world.P.form, world.P.guard], [0, true]);
  who.ch = byId('darvo');
  loadLevel(0);
  assert.equal(world.P.star, 6);
  assert.deepEqual(music.slice(-1), [['speed', 1.3]]);
  who.ch = byId('totty');
  game.carryForm = 3;
  loadLevel(0);
  assert.deepEqual([world.P.form, world.P.w, world.P.h], [3, 6, 11]);
});

test('a checkpoint makes a small player big and freezes the world; a big one only records it', () => {
  for (const [form, wantForm, frozen] of [
    [0, 1, 0.6],
    [1, 1, 0],
    [2, 2, 0],
  ]) {
    game.check = null;
    loadLevel(3);
    const P = world.P;
    if (form) {
      P.form = form;
      P.w = 13;
      P.h = 31;
      P.y = 192 - 31;
    }
    const check = ENTS.find((e) => e.kind === 'check');
    P.x = check.x - P.w;
    steps(1);
    assert.equal(game.check, null, 'touching edges do not pass it');
    P.x += 1;
    sounds.length = 0;
    steps(1);
    assert.equal(game.check, 1600);
    assert.ok(check.taken);
    assert.equal(P.form, wantForm);
    assert.equal(game.frozen, frozen);
    assert.equal(P.y + P.h, 192, 'the feet stay on the ground');
    assert.deepEqual(sounds, form ? ['check'] : ['check', 'grow']);
    assert.equal(FX.filter((f) => f.type === 'spark').length, 10);
  }
});

test('a restart from a checkpoint stands the player on the ground found in its column', () => {
  loadLevel(0);
  const check = ENTS.find((e) => e.kind === 'check');
  world.P.x = check.x;
  steps(1);
  assert.equal(game.check, 95 * 16);
  loadLevel(0, true);
  const P = world.P;
  assert.deepEqual([P.x, P.y + P.h, P.form], [95 * 16, 160, 0]);
  assert.ok(ENTS.find((e) => e.kind === 'check').taken, 'it does not fire again');
  steps(5);
  assert.equal(P.form, 0);
  // Without fromCheck, or with no stored checkpoint, the player starts at the level's start.
  loadLevel(0);
  assert.deepEqual([world.P.x, world.P.y + world.P.h], [48, 192]);
  game.check = null;
  loadLevel(0, true);
  assert.equal(world.P.x, 48);
});

test('the page query arena=1 starts the boss level inside its arena', () => {
  globalThis.location = { search: '?arena=1' };
  loadLevel(4);
  assert.equal(world.P.x, 149 * 16 + 24);
  assert.equal(world.P.y + world.P.h, 192);
  loadLevel(0);
  assert.equal(world.P.x, 48, 'a level without an arena ignores it');
});

// A sequence of the kind a pipe trip or a street feature is: it holds the step while on, after
// any freeze, and steps the effects itself.
const seq = { on: false, steps: 0, resets: 0 };
registerFeature({
  id: 'test-sequence',
  order: 500,
  reset: () => ((seq.on = false), (seq.resets += 1)),
  busy: () => seq.on,
  takeover(dt) {
    seq.steps += 1;
    stepEffects(dt);
  },
});

test('a busy sequence holds the step: what still runs under each one', () => {
  const cases = [
    // [set-up, lifts move, timer runs, effects age]
    ['frozen', () => (game.frozen = 0.6), false, false, false],
    ['tally', () => (game.state = 'tally'), true, false, true],
    ['outro', () => (yhOutro.run = { phase: 'rise', t: 0 }), false, false, true],
    ['a sequence', () => (seq.on = true), false, false, true],
    ['a sequence and a freeze', () => ((seq.on = true), (game.frozen = 1)), false, false, false],
    ['nothing busy', () => {}, true, true, true],
  ];
  for (const [what, setUp, liftsMove, timerRuns, effectsAge] of cases) {
    loadLevel(0);
    const lift = ENTS.find((e) => e.kind === 'lift');
    const t0 = lift.t;
    FX.push({ type: 'ember', x: 0, y: 0, t: 0, life: 1 });
    setUp();
    steps(24);
    assert.equal(lift.t > t0, liftsMove, `${what}: lifts`);
    assert.equal(game.time < 300, timerRuns, `${what}: timer`);
    assert.equal(FX[0].t > 0, effectsAge, `${what}: effects`);
  }
  loadLevel(0);
  seq.steps = 0;
  seq.on = true;
  game.state = 'tally';
  steps(3);
  assert.equal(seq.steps, 0, 'the level-clear count comes first');
  game.state = 'play';
  steps(3);
  assert.equal(seq.steps, 3, 'then the sequence alone');
  const resets = seq.resets;
  loadLevel(0);
  assert.deepEqual([seq.on, seq.resets], [false, resets + 1], 'a load resets every feature');
  assert.equal(boxAction('%'), undefined, 'a code nothing answers');

  loadLevel(0);
  game.frozen = 0.1;
  world.P.grow = 0.6;
  world.P.miniT = -0.2;
  steps(6);
  assert.ok(Math.abs(world.P.grow - 0.5) < 1e-9, 'a freeze counts the grow timer down');
  assert.equal(game.frozen, 0);
  steps(1);
  assert.deepEqual([world.P.grow, world.P.miniT], [0, 0], 'after the freeze they are cleared');
});

test('a banner lasts 3 s', () => {
  loadLevel(0);
  game.banner = { yi: 'א', en: 'a', t: 0 };
  steps(179);
  assert.ok(game.banner);
  steps(2);
  assert.equal(game.banner, null);
});

test('floating texts rise 30 px/s for 0.9 s, bumps last 0.18 s, particles their own life', () => {
  POPS.length = BUMPS.length = FX.length = 0;
  POPS.push({ x: 0, y: 100, t: 0, txt: '100' });
  BUMPS.push({ x: 3, y: 8, t: 0 });
  FX.push({ type: 'spark', x: 0, y: 0, vx: 60, vy: 0, t: 0, life: 0.3 });
  const run = (n) => {
    for (let i = 0; i < n; i++) stepEffects(STEP);
  };
  run(10);
  assert.deepEqual([POPS.length, BUMPS.length, FX.length], [1, 1, 1]);
  assert.ok(Math.abs(POPS[0].y - 95) < 1e-9);
  assert.ok(FX[0].x > 0 && FX[0].vx < 60, 'a spark flies out and slows');
  run(1);
  assert.equal(BUMPS.length, 0);
  run(8);
  assert.equal(FX.length, 0);
  run(34);
  assert.equal(POPS.length, 1);
  run(2);
  assert.equal(POPS.length, 0);
});
