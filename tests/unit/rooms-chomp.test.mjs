// The sea show, entered through the real sideways pipe of Florida: it carries the player itself
// (the level clock stands, keys change nothing), waits for its pictures (8 s at most), chases
// with lunges, catches, carries, spits Orlina out by the exit pipe, gives its direct 1-up once
// per visit of the level and takes the player back out of the pipe he came in by.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { STEP, boot, start, driver, sounds } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { game, world } from '../../client/world/state.js';
import { travel } from '../../client/world/pipes.js';
import { realLayer, setImageMaker } from '../../client/world/draw/pics.js';
import { SCENES, shell } from '../../client/shell/scenes.js';
import { sceneState } from '../../client/rooms/frame.js';
import { CHOMP, CHOMP_PICS } from '../../client/rooms/chomp.js';
import { mouthOf } from '../../client/rooms/chomp-layout.js';
import { bigHas } from '../../client/meta/bigcoins.js';
import '../../client/rooms/index.js';

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
const FLORIDA = 2; // level key 1-2: its sideways pipe at column 128 leads to the sea
const MOUTH_COL = 128;

// Pictures decode only when a test says so, at the size given.
const IMAGES = new Map();
setImageMaker(() => {
  const im = { naturalWidth: 0, naturalHeight: 0, zOk: false };
  return new Proxy(im, {
    set(t, k, v) {
      t[k] = v;
      if (k === 'src') IMAGES.set(String(v).replace(/[?&]v=\w+$/, ''), t);
      return true;
    },
  });
});
function decodeAll() {
  const paths = [CHOMP_PICS.fish, CHOMP_PICS.open, ROOMS.chomp.bgImage];
  const sizes = [
    [416, 320],
    [416, 320],
    [1536, 1024],
  ];
  // The game requests them with the level's art (a page-only module here), then they decode.
  paths.forEach((p, i) => {
    realLayer(p);
    Object.assign(IMAGES.get(p), {
      naturalWidth: sizes[i][0],
      naturalHeight: sizes[i][1],
      zOk: true,
    });
  });
}
function undecodeAll() {
  for (const im of IMAGES.values()) Object.assign(im, { naturalWidth: 0, zOk: false });
}

let run;
function enterSea(held = []) {
  const P = world.P;
  Object.assign(P, { x: MOUTH_COL * 16 - P.w, y: 192 - P.h, onGround: true, vx: 0 });
  until(run, () => world.LV.room === 'chomp', ['right']);
  until(run, () => !travel.pipe, held);
  sounds.length = 0;
}

const show = () => sceneState('chomp');

// Steps the show to its end, noting when each phase began (the show's own clock `all`), what the
// player did and what sounded; `held` buttons are held throughout.
function playShow(held = []) {
  const log = { starts: {}, path: [], time: game.time, floor: false, heard: [] };
  let phase = null;
  for (let i = 0; i < 60 * 60 && world.LV.room === 'chomp'; i++) {
    const st = show();
    if (st.phase !== phase) {
      phase = st.phase;
      log.starts[phase] = st.all;
    }
    const P = world.P;
    log.path.push([P.x, P.y]);
    // Never down to the floor nor at a wall: he sinks only into the exit pipe at the end.
    const low = P.y + P.h > 192 - 1;
    if ((low && st.phase !== 'down') || P.x < 0 || P.x + P.w > ROOMS.chomp.w * 16) log.floor = true;
    run(1, ...held);
    log.heard.push(...sounds.splice(0));
  }
  log.time = [log.time, game.time];
  return log;
}

const near = (a, b, slack = 2 * STEP) => Math.abs(a - b) <= slack;

beforeEach(() => {
  boot();
  start(FLORIDA);
  run = driver();
  undecodeAll();
});

test('with its pictures decoded: every phase for its time, and back out of the sideways pipe', () => {
  decodeAll();
  enterSea();
  const lives = game.lives;
  const log = playShow();
  const s = log.starts;
  assert.ok(near(s.swim, 2), `waits 2 s (${s.swim})`);
  assert.ok(near(s.full - s.catch, 1.15), 'the catch takes 1.15 s');
  assert.ok(near(s.spit - s.full, 1.6), 'the fish carries her 1.6 s');
  assert.ok(near(s.yay - s.spit, 1.5), 'the spit takes 1.5 s');
  assert.ok(near(s.down - s.yay, 2.2), 'she bobs on the pipe 2.2 s');
  // The swim lasts until she reaches x 1600: about 1552 px at 64 to 74 px/s, lunges included.
  assert.ok(s.catch - s.swim > 18 && s.catch - s.swim < 26, `the chase (${s.catch - s.swim})`);
  for (const name of ['bubble', 'cheep', 'chuuu', 'chomp', 'burp', 'spit', 'pipe'])
    assert.ok(log.heard.includes(name), name);
  assert.equal(game.lives, lives + 1, 'one life, given directly');
  assert.deepEqual(log.time[1], log.time[0], 'the level clock stood still');
  assert.equal(log.floor, false, 'the player never touched the floor or left the room');
  // Out of the pipe he went in by: walking out left of its mouth, in the level.
  assert.equal(world.LV.room, undefined);
  assert.equal(travel.pipe?.side, true);
  until(run, () => !travel.pipe);
  assert.ok(world.P.x + world.P.w <= MOUTH_COL * 16);
  assert.equal(travel.roomCache.has('chomp'), true, 'the room counts as visited');
});

test('the player swims through the big coin on the way to the pipe; it is taken and kept', () => {
  decodeAll();
  enterSea();
  assert.equal(bigHas('chomp'), false);
  playShow();
  assert.equal(bigHas('chomp'), true);
});

test('without its pictures the show waits 8 s, Orlina swimming in place, then starts anyway', () => {
  enterSea();
  let swimAt = null;
  const xs = [];
  until(
    run,
    () => {
      const st = show();
      if (st.t > 2.5 && st.phase === 'wait') xs.push(st.bx);
      if (st.phase === 'swim') swimAt = st.all;
      return swimAt !== null;
    },
    [],
    60 * 10,
  );
  assert.ok(near(swimAt, 8), `starts at 8 s (${swimAt})`);
  assert.ok(
    xs.every((x) => near(x, CHOMP.x0, 0.01)),
    'Orlina stays at her start',
  );
});

test('the lunges: the first 3.2 s into the chase, each opening the mouth and pulling her back', () => {
  decodeAll();
  enterSea();
  until(run, () => show().phase === 'swim', [], 200);
  const from = show().all;
  const st = show();
  let lungeAt = null;
  let pulled = false;
  let prev = st.bx;
  until(
    run,
    () => {
      if (lungeAt === null && st.lunge > 0) lungeAt = st.all - from;
      if (st.lunge > 0.3 && st.lunge < 0.9) {
        assert.equal(st.open, 1, 'the mouth wide open');
        if (st.bx - prev < st.spd * STEP - 26 * STEP + 1e-6) pulled = true;
      }
      prev = st.bx;
      return st.kicked;
    },
    [],
    60 * 6,
  );
  assert.ok(near(lungeAt, 3.2), `first lunge (${lungeAt})`);
  assert.ok(sounds.includes('cheep'), 'the recorded fish sound');
  assert.ok(pulled, 'the water pulls her back');
  assert.equal(st.spd, 150, 'she kicks free at 1.0 s');
  const m = mouthOf(st);
  assert.ok(m.x > st.fx, 'the mouth is at the front of the fish, toward her');
});

test('keys change nothing: the show moves the player the same with every button held', () => {
  decodeAll();
  enterSea();
  const still = playShow().path;
  boot();
  start(FLORIDA);
  run = driver();
  enterSea(['right', 'A', 'down']);
  const pressed = playShow(['left', 'A', 'B', 'up']).path;
  assert.equal(pressed.length, still.length);
  assert.deepEqual(pressed, still);
});

test('a second entry plays the whole show again and ends with a coin sound, no 1-up', () => {
  decodeAll();
  enterSea();
  playShow();
  until(run, () => !travel.pipe);
  const lives = game.lives;
  run(2);
  until(run, () => world.LV.room === 'chomp', ['right'], 300);
  until(run, () => !travel.pipe);
  assert.equal(world.LV.replay, true);
  assert.equal(show().phase, 'wait', 'from its start');
  const log = playShow();
  assert.ok(log.starts.yay > 0 && log.starts.down > 0, 'to its end');
  assert.equal(game.lives, lives);
  assert.ok(log.heard.includes('coin'));
});

test('START opens the pause menu during the show', () => {
  decodeAll();
  enterSea();
  const had = SCENES.pause;
  SCENES.pause = SCENES.pause || {};
  try {
    until(run, () => show().phase === 'swim', [], 200);
    shell.scene = 'level';
    run(1, 'start');
    assert.equal(shell.scene, 'pause');
  } finally {
    if (!had) delete SCENES.pause;
  }
});
