import test from 'node:test';
import assert from 'node:assert/strict';
import { start, driver, until, sounds } from './world-player-kit.mjs';
import { game, cam, ENTS, FX, POPS, world } from '../../client/world/state.js';
import { tile, setTile } from '../../client/world/grid.js';
import { spawnDef } from '../../client/world/spawn.js';
import { setForm } from '../../client/world/player.js';
import { spawnFireball } from '../../client/world/player-forms.js';
import { enemyVsPlayer, defeat } from '../../client/world/enemies.js';
import { updateEntity } from '../../client/world/entities.js';

const STEP = 1 / 60;

// An entity of a level definition, awake from the start.
function put(type, x, opts = {}) {
  const e = spawnDef({ type, x, ...opts });
  e.awake = true;
  return e;
}

// The player dropping onto e's head at vy (pounding, spinning as given).
function dropOn(e, vy = 120, more = {}) {
  const P = world.P;
  Object.assign(P, { x: e.x, y: e.y - P.h + 3, vy, onGround: false }, more);
  enemyVsPlayer(e);
}

test('soldiers walk at 30 px/s and turn at walls; with calm at 0.65 of it', () => {
  for (const [ch, speed] of [
    ['vemmy', 30],
    ['lorkakvorn', 19.5],
  ]) {
    start('wall', { ch });
    const s = put('soldier', 9);
    s.vx = 30;
    const x0 = s.x;
    const run = driver();
    run(60);
    assert.ok(Math.abs(s.x - x0 - speed) < 0.5, `${ch}: ${s.x - x0}`);
    until(run, () => s.vx < 0, [], 600);
    assert.equal(s.x + s.w, 12 * 16, 'turned back at the wall');
  }
});

test('a soldier walks off a ledge into the pit; a hoplite turns back at the edge', () => {
  start('pit');
  const s = put('soldier', 8);
  const h = put('hoplite', 7);
  s.vx = 30;
  h.vx = 28;
  const run = driver();
  until(run, () => h.vx < 0, [], 300);
  assert.ok(h.onGround);
  assert.ok(h.x + h.w > 10 * 16 - 2 && h.x + h.w <= 10 * 16, 'turned at the edge');
  run(200);
  assert.equal(s.active, false, 'fell below the level');
});

test('a soldier far ahead sleeps until it comes near the view, then runs off screen too', () => {
  start('flat');
  const s = spawnDef({ type: 'soldier', x: 38 });
  const x0 = s.x;
  const run = driver();
  run(30);
  assert.equal(s.x, x0);
  cam.x = 38 * 16 - 320 - 40;
  updateEntity(s, STEP);
  assert.equal(s.awake, true);
  cam.x = 0;
  run(10);
  assert.ok(s.x < x0 - 5);
});

test('a stomp flattens a soldier and bounces: higher with A, 1.3 times with bounce', () => {
  const CASES = [
    ['vemmy', false, -230],
    ['vemmy', true, -330],
    ['brock', false, -299],
    ['brock', true, -429],
  ];
  for (const [ch, held, vy] of CASES) {
    const P = start('flat', { ch });
    const s = put('soldier', 10);
    driver()(1, ...(held ? ['A'] : []));
    dropOn(s);
    assert.equal(s.kind, 'flat');
    assert.equal(P.vy, vy, `${ch} ${held}`);
    assert.equal(game.score, 100);
    assert.deepEqual(POPS.at(-1).txt, '100');
  }
  // The flattened soldier lies 0.6 s.
  const s = ENTS.find((e) => e.kind === 'flat');
  driver()(35);
  assert.equal(s.active, true);
  driver()(1);
  assert.equal(s.active, false);
});

test('stomps in a row without landing score 100, 200 … 800, and no more', () => {
  const P = start('flat');
  const scores = [];
  for (let i = 0; i < 10; i++) {
    const s = put('soldier', 10);
    const before = game.score;
    dropOn(s);
    scores.push(game.score - before);
    P.vy = 100;
  }
  assert.deepEqual(scores, [100, 200, 300, 400, 500, 600, 700, 800, 800, 800]);
});

test('giggle: six sparkles over a stomped soldier', () => {
  for (const [ch, n] of [
    ['pirla', 6],
    ['vemmy', 0],
  ]) {
    start('flat', { ch });
    dropOn(put('soldier', 10));
    assert.equal(FX.filter((f) => f.type === 'spark').length, n);
  }
});

test('hoplite to shield, kicked from the side without harm, stomped to rest, up again', () => {
  const P = start('flat');
  setForm(1);
  const h = put('hoplite', 10);
  const feet = h.y + h.h;
  dropOn(h);
  assert.deepEqual(
    [h.kind, h.w, h.h, h.y + h.h, h.vx, h.t, h.grace],
    ['shield', 14, 13, feet, 0, 7, 0.2],
  );
  // Touched from the side in its grace: nothing; then a kick away from the player.
  Object.assign(P, { x: h.x - P.w + 2, y: h.y + h.h - P.h, vy: 0 });
  enemyVsPlayer(h);
  assert.equal(h.vx, 0);
  h.grace = 0;
  enemyVsPlayer(h);
  assert.deepEqual([h.vx, h.grace, P.form, sounds.at(-1)], [230, 0.25, 1, 'kick']);
  assert.equal(POPS.at(-1).txt, '400');
  // Sliding into the player in its grace does nothing; after it, it hurts.
  enemyVsPlayer(h);
  assert.equal(P.form, 1);
  h.grace = 0;
  enemyVsPlayer(h);
  assert.equal(P.form, 0, 'hurt: big to small');
  // Stomped while sliding: it rests again and the player bounces.
  P.inv = 0;
  dropOn(h);
  assert.deepEqual([h.vx, h.t, h.grace, P.vy], [0, 7, 0.2, -230]);
  // Seven seconds later it stands up as a hoplite, walking toward the player.
  P.x = 2 * 16;
  P.inv = 10;
  const run = driver();
  until(run, () => h.kind === 'hoplite', [], 600);
  assert.deepEqual([h.h, h.y + h.h, h.vx], [22, feet, -28]);
});

test('landing on a resting shield kicks it and bounces the player', () => {
  const P = start('flat');
  const h = put('hoplite', 10);
  dropOn(h);
  h.grace = 0;
  P.x = h.x - 4;
  dropOn(h, 100, { x: h.x - 4 });
  assert.equal(h.vx, 230);
  assert.equal(P.vy, -230);
});

test('a sliding shield breaks a brick, opens a box and knocks out soldiers in its way', () => {
  for (const [code, item, after] of [
    ['B', null, '.'],
    ['?', 'grow', 'U'],
    ['S', null, 'S'],
  ]) {
    start('flat');
    setTile(14, 11, code);
    if (item) world.LV.items['14,11'] = item;
    const victim = put('soldier', 12);
    victim.vx = 0;
    const h = put('hoplite', 8);
    dropOn(h);
    Object.assign(h, { vx: 230, grace: 0.25 });
    world.P.x = 2 * 16;
    const run = driver();
    until(run, () => h.vx < 0, [], 120);
    assert.equal(tile(14, 11), after, code);
    assert.equal(victim.active, false, `${code}: the soldier on the way`);
    assert.equal(h.x + h.w, 14 * 16 - 1, 'a pixel off the wall');
    const items = ENTS.filter((e) => e.kind === 'item').map((e) => e.item);
    assert.deepEqual(items, item ? [item] : []);
    assert.ok(sounds.includes(code === 'B' ? 'brick' : 'bump'));
  }
});

test('a spin or a pound finishes a hoplite outright; only the spin bounces', () => {
  for (const [more, bounce] of [
    [{ spin: true }, true],
    [{ pound: 2 }, false],
  ]) {
    const P = start('flat');
    const h = put('hoplite', 10);
    dropOn(h, 200, more);
    assert.equal(h.active, false);
    assert.equal(ENTS.filter((e) => e.kind === 'shield').length, 0);
    assert.equal(P.vy < 0, bounce);
    const flip = FX.find((f) => f.type === 'flip');
    assert.deepEqual([flip.kind, flip.vy, flip.life], ['hoplite', -220, 1.2]);
    assert.equal(game.score, 200);
    assert.ok(sounds.includes('poof'));
  }
});

test('a stomped flyer loses its wings and walks toward the player as a hoplite', () => {
  const P = start('flat');
  const f = put('flyer', 12, { y: 8 });
  P.inv = 100;
  const run = driver();
  let lo = Infinity;
  let hi = -Infinity;
  for (let i = 0; i < 420; i++) {
    run(1);
    lo = Math.min(lo, f.x - f.x0);
    hi = Math.max(hi, f.x - f.x0);
  }
  assert.deepEqual([lo, hi], [-40, 40], 'patrols 40 px either side');
  assert.equal(P.dead, 0);
  for (const [side, vx] of [
    [6, 28],
    [-6, -28],
  ]) {
    const g = put('flyer', 12, { y: 8 });
    dropOn(g, 120, { x: g.x + side });
    assert.deepEqual([g.kind, g.vx], ['hoplite', vx]);
  }
});

test('star power and MEGA knock out whatever they touch; a side touch hurts otherwise', () => {
  for (const [more, gone, form] of [
    [{ star: 5 }, true, 1],
    [{ mega: 5 }, true, 1],
    [{}, false, 0],
  ]) {
    const P = start('flat');
    setForm(1);
    Object.assign(P, more);
    const s = put('soldier', 5);
    Object.assign(P, { x: s.x - 4, y: s.y + s.h - P.h, vy: 0 });
    enemyVsPlayer(s);
    assert.equal(!s.active, gone);
    assert.equal(P.form, form);
  }
});

test('fireballs bounce along, burn the first soldier, and fizzle against a wall', () => {
  const P = start('wall');
  setForm(2);
  const s = put('soldier', 9);
  s.vx = 0;
  const f = spawnFireball(P);
  const run = driver();
  let bounced = false;
  for (let i = 0; i < 120 && f.active; i++) {
    run(1);
    if (f.vy === -190) bounced = true;
  }
  assert.equal(bounced, true);
  assert.equal(s.active, false);
  assert.ok(FX.some((e) => e.type === 'ember'));
  const g = spawnFireball(P);
  until(run, () => !g.active, [], 120);
  assert.equal(g.x + g.w, 12 * 16, 'ended at the wall');
  assert.equal(sounds.at(-1), 'bump');
  assert.equal(FX.filter((e) => e.type === 'puff' && e.col === '#ff9a2a').length, 3);
});

test('a fireball lives 2.5 s', () => {
  const P = start('flat');
  P.face = 1;
  const f = spawnFireball(P);
  f.x = 20 * 16;
  cam.x = 10 * 16;
  const run = driver();
  // Held in the view by the camera following: count the steps it lives.
  let n = 0;
  while (f.active && n < 200) {
    f.x = Math.min(f.x, cam.x + 200);
    run(1);
    n++;
  }
  assert.equal(n, 150);
});

test('a lift swings on its sine and carries a player standing on it', () => {
  const P = start('flat');
  const lift = put('lift', 6, { y: 9, dx: 3, len: 3 });
  lift.t = 0;
  updateEntity(lift, STEP);
  Object.assign(P, { x: lift.x + 10, y: lift.y - P.h - 1, vy: 0, onGround: false });
  const run = driver();
  run(5);
  assert.equal(P.onLift, lift);
  // The rider moves by the lift's motion of the step before: it keeps its place on the lift as
  // the lift stood then.
  const offset = P.x - lift.px;
  const x0 = P.x;
  run(60);
  const s = Math.sin(0.9 * lift.t);
  assert.ok(Math.abs(lift.x - (lift.x0 + 48 * s)) < 1e-9);
  assert.ok(Math.abs(P.x - lift.px - offset) < 1e-6, 'rode along');
  assert.ok(Math.abs(P.x - x0) > 20, 'and went some way');
  assert.ok(P.onGround && P.onLift === lift);
});

test('defeat never touches a boss; a removed enemy is thrown off away from the player', () => {
  start('flat');
  const boss = { kind: 'boss', x: 100, y: 100, w: 52, h: 44, active: true };
  defeat(boss, 'fire');
  assert.equal(boss.active, true);
  const s = put('soldier', 2);
  defeat(s, 'bump');
  const flip = FX.find((f) => f.type === 'flip');
  assert.equal(flip.vx, -60, 'the player is to its right');
  assert.equal(FX.filter((f) => f.type === 'puff').length, 6);
  assert.equal(FX.filter((f) => f.type === 'spark').length, 5);
});

test("the father's toilet look never changes the game's random draws", async () => {
  const { IMG } = await import('../../client/shell/assets.js');
  const { seams } = await import('../../client/world/state.js');
  const draws = [];
  for (const loaded of [false, true]) {
    start('flat', { ch: 'totty' });
    IMG.toilet1 = loaded ? { naturalWidth: 64 } : undefined;
    const base = seams.random;
    let n = 0;
    seams.random = () => (n++, base());
    const e = put('soldier', 12);
    dropOn(e);
    assert.equal(e.kind, 'flat', 'stomped');
    draws.push(n);
    FX.length = 0;
  }
  delete IMG.toilet1;
  assert.equal(draws[0], draws[1], 'the same draws with the picture loaded or not');
});
