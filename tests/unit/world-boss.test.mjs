// The boss level: the arena closing and the camera lock, the smoke monster's stomps, attacks and
// speeds, the lava run, and the defeat sequence to the level's end.
import test from 'node:test';
import assert from 'node:assert/strict';
import * as kit from './world-flag-kit.mjs';
import { game, cam, ENTS, FX, world, seams } from '../../client/world/state.js';
import { shell } from '../../client/shell/scenes.js';
import { tile } from '../../client/world/grid.js';
import { setForm } from '../../client/world/player.js';
import { spawnFireball, startStar } from '../../client/world/player-forms.js';
import { die } from '../../client/world/player-life.js';
import { afterDeath } from '../../client/meta/progress.js';
import { BOSS, bossSpeed } from '../../client/world/boss.js';
import { OUTRO, cloudY, yhOutro } from '../../client/world/boss-outro.js';
import { BOLT, FALLING, lavaState } from '../../client/world/boss-lava.js';

const BOSS_LEVEL = 4;
const X0 = 149;
const X1 = 191;
const STEP = kit.STEP;

// The boss level, with the player at the arena's left edge (as ?arena=1 puts it), one step run
// so the fight has begun. The random source is fixed at r (his choice to throw or jump).
function arena({ r = 0.9, form = 1 } = {}) {
  globalThis.location = { search: '?arena=1' };
  kit.boot();
  kit.start(BOSS_LEVEL);
  kit.runState();
  globalThis.location = undefined;
  setForm(form);
  const run = kit.driver();
  run(1);
  seams.random = () => r;
  return { run, b: ENTS.find((e) => e.kind === 'boss'), P: world.P };
}

// The player a little above his head, falling at vy.
function dropOn(b, vy = 200) {
  const P = world.P;
  Object.assign(P, { x: b.x + b.w / 2 - P.w / 2, y: b.y - P.h - 2, vx: 0, vy, onGround: false });
}

test('entering the arena closes the way back, locks the camera and starts the fight', () => {
  const { b, P, run } = arena();
  assert.equal(b.state, 'intro');
  assert.deepEqual([b.w, b.h, b.y + b.h], [32, 50, 192]);
  assert.equal(tile(X0 - 1, 10), 'S');
  assert.equal(tile(X0 - 1, 11), 'S');
  assert.ok(world.LV.protect.has(`${X0 - 1},10`) && world.LV.protect.has(`${X0 - 1},11`));
  assert.deepEqual([cam.lockX0, cam.lockX1], [X0 * 16 - 16, X1 * 16]);
  assert.ok(kit.music.some((m) => m[0] === 'start' && m[1] === 'boss'));
  assert.ok(kit.sounds.includes('trumpet'));
  const x = b.x;
  run(Math.round(1.6 / STEP) - 2);
  assert.equal(b.state, 'intro', 'still for 1.6 s');
  assert.equal(b.x, x);
  run(2);
  assert.equal(b.state, 'walk');
  // Running back left: the closed passage stops the player; the camera keeps to the lock.
  P.inv = 99;
  run(90, 'left');
  assert.equal(P.x, X0 * 16 - 16 + 16, 'stopped by the closed gate column');
  assert.ok(cam.x >= cam.lockX0 && cam.x <= cam.lockX1);
});

test('dying in the fight starts the level again from the checkpoint with the arena open', () => {
  const { P } = arena();
  game.check = 62 * 16;
  die(false);
  assert.ok(P.dead);
  afterDeath();
  assert.equal(tile(X0 - 1, 10), '.');
  assert.equal(tile(X0 - 1, 11), '.');
  assert.equal(cam.lockX0, null);
  assert.equal(world.P.x, 62 * 16);
  assert.equal(ENTS.find((e) => e.kind === 'boss').state, 'wait');
});

test('three stomps: dizzy, dizzy, defeat, each 2000 points and a high bounce', () => {
  const { b, P, run } = arena();
  run(Math.round(1.7 / STEP));
  const seen = [];
  for (let hit = 1; hit <= 3; hit++) {
    // A stomp while he still flashes only bounces the player.
    if (b.inv > 0) {
      dropOn(b);
      run(1);
      assert.equal(b.hp, 3 - hit + 1, 'no hit while flashing');
      assert.equal(P.vy < -300 && P.vy > -330, true, `flash bounce ${P.vy}`);
      run(Math.ceil(b.inv / STEP) + 1);
    }
    const score = game.score;
    kit.sounds.length = 0;
    dropOn(b);
    run(1);
    seen.push(b.state);
    assert.equal(b.hp, 3 - hit);
    assert.equal(game.score - score, 2000);
    assert.ok(kit.sounds.includes('boss'));
    assert.ok(Math.abs(b.inv - BOSS.inv) < 0.02);
    assert.ok(P.vy < -380, `bounce ${P.vy}`);
    assert.ok(Math.abs(Math.abs(P.vx) - 110) < 1e-9, 'thrown off sideways at 110');
  }
  assert.deepEqual(seen, ['dizzy', 'dizzy', 'defeat']);
});

test('with 1 hp left he throws 3 dark fireballs in a row and walks 1.7 times faster', () => {
  const { b, P, run } = arena({ r: 0.1 });
  b.hp = 1;
  assert.equal(bossSpeed(b), 1.7);
  run(Math.round(1.7 / STEP));
  assert.equal(b.state, 'walk');
  P.x = b.x - 100; // keep him walking toward the player, well apart
  run(3);
  assert.ok(Math.abs(Math.abs(b.vx) - 34 * 1.7) < 1e-9, `walks at ${b.vx}`);
  const walkFor = BOSS.walkFor - 2 * BOSS.walkLess;
  kit.stepUntil(run, () => b.state === 'throw', [], Math.ceil(walkFor / STEP) + 2);
  P.inv = 99; // let the fire pass through
  const thrown = new Set();
  kit.stepUntil(run, () => {
    for (const e of ENTS) if (e.kind === 'darkfire') thrown.add(e);
    return b.state === 'walk';
  });
  assert.equal(thrown.size, 3);
  for (const e of thrown) assert.equal(Math.abs(e.vx), 95 + 30 * 2);
});

test('his jump: up at 370, a quake on landing throws a player standing near into the air', () => {
  const { b, P, run } = arena({ r: 0.9 });
  run(Math.round(1.7 / STEP));
  P.x = b.x - 90;
  P.inv = 99;
  kit.stepUntil(run, () => b.state === 'jump', [], 300);
  assert.ok(b.vy < -300);
  kit.sounds.length = 0;
  kit.stepUntil(run, () => b.state === 'walk', [], 200);
  assert.ok(kit.sounds.includes('pound'));
  assert.ok(cam.shake > 0.4);
  assert.equal(P.onGround, false);
  assert.ok(P.vy < 0, 'thrown up');
});

test('a running jump at him from the side is slowed so it lands on his head', () => {
  const { b, P, run } = arena();
  run(Math.round(1.5 / STEP));
  // He stands still for the last moment of his intro; the player runs at him from 100 px.
  b.state = 'dizzy';
  b.t = -99;
  P.x = b.x - 100;
  P.y = 192 - P.h;
  run(20, 'right', 'B');
  kit.stepUntil(run, () => b.hp < 3 || P.inv > 0 || P.x > b.x + b.w, ['right', 'B', 'A'], 120);
  assert.equal(b.hp, 2, 'the jump came down on his head');
});

test('a flame fireball never hurts him; a star touch does', () => {
  const { b, P, run } = arena();
  run(Math.round(1.7 / STEP));
  setForm(2);
  P.x = b.x - 40;
  P.face = 1;
  const f = spawnFireball(P);
  f.y = b.y + 20;
  run(12);
  assert.equal(f.active, false);
  assert.equal(b.hp, 3);
  startStar();
  Object.assign(P, { x: b.x - P.w + 4, y: 192 - P.h, vx: 0, onGround: true });
  run(1);
  assert.equal(b.hp, 2);
});

test('the defeat sequence, from the third stomp to the level end', () => {
  const { b, P, run } = arena({ r: 0.5 });
  run(Math.round(1.7 / STEP));
  b.hp = 1;
  dropOn(b);
  run(1);
  assert.equal(b.state, 'defeat');
  // He shrinks for 2.6 s, then is gone; the outro begins.
  kit.music.length = kit.sounds.length = 0;
  const goneAt = kit.stepUntil(run, () => b.state === 'gone', [], 400);
  assert.ok(Math.abs(goneAt * STEP - 2.6) <= 2 * STEP, `gone after ${goneAt * STEP}`);
  assert.ok(kit.sounds.includes('poof'));
  assert.ok(kit.music.some((m) => m[0] === 'stop'));
  assert.ok(yhOutro.run && Math.abs(yhOutro.run.bx - (b.x + b.w / 2)) < 1e-9);
  assert.ok(ENTS.includes(b), 'the boss stays in the list');
  const time = game.time;
  // The timeline, sampled every step: clear at 0.5, the hop after 5.2, the track at 6.2.
  const at = {};
  let darkNow = false;
  while (!yhOutro.run.done) {
    const before = { sounds: kit.sounds.length, music: kit.music.length };
    run(1);
    const t = yhOutro.run.t;
    const newSounds = kit.sounds.slice(before.sounds);
    if (newSounds.includes('clear')) at.clear = t;
    if (newSounds.includes('jump')) at.hop = t;
    if (kit.music.slice(before.music).some((m) => m[0] === 'track' && m[1] === 'cloud'))
      at.track = t;
    if (yhOutro.run.on && at.on === undefined) at.on = t;
    if (Math.abs(t - 5) < STEP / 2) at.cy5 = yhOutro.run.cy;
    if (ENTS.some((e) => e.kind === 'darkfire' && e.active)) darkNow = true;
  }
  const end = yhOutro.run.t;
  assert.ok(Math.abs(at.clear - 0.5) <= STEP, `clear at ${at.clear}`);
  assert.ok(at.hop >= 5.2 - 1e-9 && at.hop < 6.2, `hop at ${at.hop}`);
  assert.ok(at.on >= 5.4 - 1e-9 && at.on < 6.2, `on the cloud at ${at.on}`);
  assert.ok(Math.abs(at.track - 6.2) <= STEP, `cloud track at ${at.track}`);
  assert.equal(at.cy5, 186, 'the cloud rests on the bridge');
  assert.ok(Math.abs(end - OUTRO.end) <= STEP, `ends at ${end}`);
  assert.equal(darkNow, false);
  assert.equal(game.time, time, 'the timer stood still');
  assert.equal(P.dead, 0);
  assert.ok(P.y + P.h < yhOutro.run.cy, 'the player rose with the cloud');
  assert.ok(Math.abs(P.y + P.h - (yhOutro.run.cy - 8)) < 1, 'standing on its top');
  assert.ok(cam.y >= 0);
  // The level is finished: the last one, so the film's waiting scene.
  assert.equal(shell.scene, 'finale');
});

test('a player who dies while he shrinks gets no outro: the level starts again', () => {
  const { b, run } = arena();
  run(Math.round(1.7 / STEP));
  b.hp = 1;
  dropOn(b);
  run(1);
  assert.equal(b.state, 'defeat');
  die(false);
  kit.stepUntil(run, () => b.state === 'gone', [], 400);
  assert.equal(yhOutro.run, null);
  kit.stepUntil(run, () => ENTS.find((e) => e.kind === 'boss') !== b, [], 400);
  assert.equal(ENTS.find((e) => e.kind === 'boss').hp, 3, 'a fresh fight after the retry');
});

test('the cloud comes down between 1.6 and 4.0 s and rises from 6.2 s', () => {
  const table = [
    [0, -14],
    [1.6, -14],
    [2.8, 86],
    [4.0, 186],
    [6.2, 186],
    [8.8, -54],
  ];
  for (const [t, y] of table) assert.ok(Math.abs(cloudY(t) - y) < 1e-9, `t ${t}: ${cloudY(t)}`);
});

test('lightning every 3.5 to 7.5 s: a jagged bolt to half the screen, 0.45 s, with a shake', () => {
  kit.boot();
  kit.start(BOSS_LEVEL);
  const run = kit.driver();
  const lv = lavaState();
  const bolts = [];
  let last = null;
  for (let i = 0; i < 60 * 40; i++) {
    run(1);
    if (lv.bolt && lv.bolt !== last) bolts.push({ at: i * STEP, b: lv.bolt });
    last = lv.bolt;
    world.P.inv = 99;
  }
  assert.ok(bolts.length >= 5 && bolts.length <= 12, `${bolts.length} bolts in 40 s`);
  for (let k = 1; k < bolts.length; k++) {
    const gap = bolts[k].at - bolts[k - 1].at;
    assert.ok(gap >= BOLT.every[0] - STEP && gap <= BOLT.every[1] + STEP, `gap ${gap}`);
  }
  const { pts } = bolts[0].b;
  assert.equal(pts[0].y, 0);
  assert.equal(pts.at(-1).y, 96);
  assert.ok(pts[0].x >= 40 && pts[0].x <= 320 - 40);
  for (let k = 1; k < pts.length; k++) {
    const dy = pts[k].y - pts[k - 1].y;
    assert.ok(dy > 0 && dy <= 18 && Math.abs(pts[k].x - pts[k - 1].x) <= 14);
  }
});

test('fireballs fall only on the run between column 24 and the arena; one that hits hurts', () => {
  kit.boot();
  kit.start(BOSS_LEVEL);
  const run = kit.driver();
  const lv = lavaState();
  const P = world.P;
  P.x = 10 * 16; // before column 24: none
  run(60 * 5);
  assert.equal(lv.fb.length, 0);
  P.x = 30 * 16;
  P.y = 192 - P.h;
  for (const e of ENTS) if (e.kind === 'check') e.taken = true;
  setForm(1);
  kit.stepUntil(run, () => lv.fb.length > 0, [], 60 * 3);
  const f = lv.fb[0];
  assert.ok(f.r >= FALLING.r[0] && f.r <= FALLING.r[1]);
  assert.ok(f.x >= 26 * 16 && f.x <= (X0 - 2 - 3) * 16);
  // One put right over the player comes down on it.
  Object.assign(f, { x: P.x + P.w / 2, y: P.y - 30, vx: 0, vy: 100 });
  kit.stepUntil(run, () => !lv.fb.includes(f), [], 60);
  assert.equal(P.form, 0, 'hurt: big to small');
  assert.ok(FX.length > 0);
});
