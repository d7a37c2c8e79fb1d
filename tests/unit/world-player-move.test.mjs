// The player's movement driven by button records through fixed steps of 1/60 s: speeds, jump
// heights, the jump's forgiveness, abilities that change movement, wall slides, spins, pounds
// and crawling.
import test from 'node:test';
import assert from 'node:assert/strict';
import { world, cam, ENTS, FX } from '../../client/world/state.js';
import { tile, setTile } from '../../client/world/grid.js';
import { setCrouch, setForm } from '../../client/world/player.js';
import { landPound } from '../../client/world/player-pound.js';
import { STEP, start, driver, until, sounds } from './world-player-kit.mjs';

const GROUND = 192;
const close = (a, b, why, eps = 1e-6) => assert.ok(Math.abs(a - b) <= eps, `${why}: ${a} vs ${b}`);

test('top speeds: walk, run, run with fast, reached at the stated accelerations', () => {
  const cases = [
    // [character, buttons, top speed, acceleration]
    ['totty', ['right'], 88, 330],
    ['totty', ['right', 'B'], 152, 420],
    ['totty', ['right', 'X'], 152, 420],
    ['vemmy', ['right', 'B'], 172, 420],
    ['vemmy', ['right'], 88, 330],
  ];
  for (const [ch, held, top, acc] of cases) {
    start('flat', { ch });
    const run = driver();
    const steps = Math.ceil(top / (acc * STEP));
    run(steps - 1, ...held);
    close(world.P.vx, (steps - 1) * acc * STEP, `${ch} ${held} still speeding up`);
    run(1, ...held);
    assert.equal(world.P.vx, top, `${ch} ${held} top after ${steps} steps`);
    run(30, ...held);
    assert.equal(world.P.vx, top, `${ch} ${held} stays at the top`);
  }
});

test('letting go of run slows toward the walk limit; letting go stops; reversing skids', () => {
  start('flat', { ch: 'totty' });
  const run = driver();
  run(40, 'right', 'B');
  run(1, 'right');
  close(world.P.vx, 152 - 300 * STEP, 'over the walk limit it falls by 300/s');
  run(60, 'right');
  assert.equal(world.P.vx, 88);
  run(1);
  close(world.P.vx, 88 - 380 * STEP, 'no direction: 380/s');
  run(1, 'left');
  close(world.P.vx, 88 - 380 * STEP - 900 * STEP, 'skidding: 900/s');
  assert.equal(world.P.skid, true);
  assert.equal(world.P.face, -1, 'faces the direction held');
  assert.ok(
    FX.some((f) => f.type === 'puff'),
    'a skid faster than 60 px/s raises dust',
  );
});

// The apex of a jump by the stated rule: each step vy grows by g(vy)·dt, then y by vy·dt.
function ruleApex(jv, g) {
  let vy = -jv;
  let y = 0;
  let top = 0;
  for (let i = 0; vy <= 0; i++) {
    vy += g(vy, i) * STEP;
    y += vy * STEP;
    top = Math.min(top, y);
  }
  return -top;
}
const HOLD = (rise) => (vy) => (vy < 0 ? rise : 1500) / (Math.abs(vy) < 60 ? 2 : 1);
// A tap: held in the take-off step only, then released.
const TAP = (vy, i) => (i === 0 ? 700 : 1500);

// Jumps from standing: the apex above the ground.
function jumpApex(ch, holdSteps, extra = []) {
  const P = start('flat', { ch });
  const run = driver();
  run(1, ...extra);
  const top0 = P.y;
  let top = P.y;
  run(1, 'A', ...extra);
  for (let i = 1; i < 120 && !world.P.onGround; i++) {
    run(1, ...(i < holdSteps ? ['A'] : []), ...extra);
    top = Math.min(top, world.P.y);
  }
  assert.ok(world.P.onGround, 'landed again');
  return top0 - top;
}

test('jump heights: a tap against a full hold, and the abilities jump and float', () => {
  const cases = [
    ['totty', 1, ruleApex(318, TAP)],
    ['totty', 200, ruleApex(318, HOLD(700))],
    ['gelka', 1, ruleApex(318 * 1.08, TAP)],
    ['gelka', 200, ruleApex(318 * 1.08, HOLD(700))],
    ['orlina', 200, ruleApex(318, HOLD(620))],
  ];
  for (const [ch, hold, want] of cases) close(jumpApex(ch, hold), want, `${ch} hold ${hold}`);
  // The sizes the rule gives, so the table above is about the game and not about itself.
  close(ruleApex(318, TAP), 318 ** 2 / 3000, 'a tap rises about v²/2g', 3);
  close(ruleApex(318, HOLD(700)), (318 ** 2 - 60 ** 2) / 1400 + 60 ** 2 / 700, 'a hold', 4);
  assert.ok(ruleApex(318 * 1.08, HOLD(700)) > ruleApex(318, HOLD(700)) + 10);
});

test('take-off speed: 318 + 0.2·|vx|, times 1.08 for jump, MEGA; 0.92 for MINI', () => {
  const cases = [
    ['totty', 0, () => {}, 318],
    ['gelka', 0, () => {}, 318 * 1.08],
    ['totty', 152, () => {}, 318 + 0.2 * 152],
    ['totty', 0, () => setForm(3), 318 * 0.92],
    ['gelka', 0, () => (world.P.mega = 5), 318 * 1.08 * 1.08],
  ];
  for (const [ch, vx, prep, jv] of cases) {
    const P = start('flat', { ch });
    prep();
    P.vx = vx;
    const run = driver();
    const held = vx ? ['right', 'B'] : [];
    run(1, 'A', ...held);
    // The take-off step already adds one step of rising gravity (700, or 0.55 of it as MINI).
    const g = 700 * (P.form === 3 && !(P.mega > 0) ? 0.55 : 1);
    close(P.vy, -jv + g * STEP, `${ch} vx ${vx} form ${P.form}`);
    assert.equal(sounds.at(-1), P.form === 0 ? 'jump' : 'bigjump');
  }
});

test('falling: at most 300 px/s, 150 as MINI, 120 for float with A held', () => {
  const cases = [
    ['totty', [], 0, 300],
    ['orlina', [], 0, 300],
    ['orlina', ['A'], 0, 120],
    ['totty', [], 3, 150],
  ];
  for (const [ch, held, form, cap] of cases) {
    const P = start('pit', { ch });
    if (form) setForm(form);
    P.x = 15 * 16;
    P.onGround = false;
    const run = driver();
    let most = 0;
    for (let i = 0; i < 40; i++) {
      run(1, ...held);
      most = Math.max(most, P.vy);
    }
    assert.equal(most, cap, `${ch} ${held} form ${form}`);
  }
});

test('coyote time after a ledge and a buffered press before landing', () => {
  // Walking off the ledge at column 9: a press within 0.1 s still jumps, later it does not.
  for (const [late, jumps] of [
    [5, true],
    [7, false],
  ]) {
    const P = start('pit', { ch: 'totty' });
    const run = driver();
    until(run, (p) => !p.onGround, ['right']);
    run(late - 1, 'right');
    run(1, 'right', 'A');
    assert.equal(P.vy < 0, jumps, `pressed ${late} steps after leaving the ground`);
  }
  // Pressed while falling, a few steps before landing: the jump happens on landing.
  for (const [early, jumps] of [
    [6, true],
    [9, false],
  ]) {
    const P = start('flat', { ch: 'totty' });
    const run = driver();
    P.y -= 40;
    P.onGround = false;
    const steps = until(run, (p) => p.onGround) - 1;
    start('flat', { ch: 'totty' });
    const run2 = driver();
    world.P.y -= 40;
    world.P.onGround = false;
    run2(steps - early);
    run2(1, 'A');
    run2(early + 1, 'A');
    assert.equal(world.P.vy < 0, jumps, `pressed ${early} steps before landing`);
  }
});

test('double jump: once per airtime, at 0.86 of the jump, never while MEGA, on a wall or pounding', () => {
  const P = start('flat', { ch: 'ulma' });
  const run = driver();
  run(1, 'A');
  run(20);
  run(1, 'A');
  close(P.vy, -0.86 * 318 + 700 * STEP, 'the double jump');
  run(10);
  const vy = P.vy;
  run(1, 'A');
  assert.ok(P.vy > vy, 'a third press does nothing');
  until(run, (p) => p.onGround);
  run(1, 'A');
  run(20);
  run(1, 'A');
  assert.ok(P.djUsed, 'landing made it available again');

  // Not while MEGA.
  start('flat', { ch: 'ulma' });
  const r2 = driver();
  world.P.mega = 5;
  r2(1, 'A');
  r2(10);
  const v2 = world.P.vy;
  r2(1, 'A');
  assert.ok(world.P.vy > v2 && !world.P.djUsed, 'MEGA has no double jump');

  // Not while pounding: the press is ignored during the wind-up and the fall.
  start('flat', { ch: 'ulma' });
  const r3 = driver();
  r3(1, 'A');
  r3(15);
  r3(1, 'down');
  r3(1, 'A');
  assert.equal(world.P.pound, 1);
  assert.equal(world.P.vy, 0);
  assert.ok(!world.P.djUsed);

  // Not with a plain character.
  start('flat', { ch: 'totty' });
  const r4 = driver();
  r4(1, 'A');
  r4(20);
  const v4 = world.P.vy;
  r4(1, 'A');
  assert.ok(world.P.vy > v4, 'no double jump without the ability');
});

test('wall slide at most 70 px/s; the wall jump takes the press, not the double jump', () => {
  const P = start('wall', { ch: 'ulma' });
  P.x = 165;
  const run = driver();
  run(1, 'A', 'right');
  until(run, (p) => p.wallSide === 1, ['right', 'A']);
  run(20, 'right');
  assert.equal(P.vy, 70);
  assert.equal(P.x + P.w, 12 * 16, 'against the wall');
  assert.equal(P.face, 1);
  run(1, 'right', 'A');
  assert.equal(P.vx, -155);
  close(P.vy, -300 + 700 * STEP, 'the wall jump');
  assert.equal(P.face, -1);
  assert.equal(P.djUsed, false, 'the double jump is still there');
  // No steering for 0.13 s (the 8 steps after the jump's): holding right does not slow the push.
  run(8, 'right');
  assert.equal(P.vx, -155);
  run(1, 'right');
  assert.ok(P.vx > -155, 'steering again');
});

test('spins: a spin jump, the extra twirl with spin, one twirl after an ordinary jump', () => {
  const cases = [
    // [character, first button, twirls allowed in the air]
    ['totty', 'Y', 0],
    ['kesho', 'Y', 1],
    ['totty', 'A', 1],
    ['kesho', 'A', 1],
  ];
  for (const [ch, first, twirls] of cases) {
    const P = start('flat', { ch });
    const run = driver();
    run(1, first);
    if (first === 'Y') {
      close(P.vy, -0.93 * 318 + 700 * STEP, `${ch} spin jump`);
      assert.equal(P.spin, true);
    }
    let got = 0;
    for (let k = 0; k < 3; k++) {
      run(12);
      const before = sounds.filter((s) => s === 'spin').length;
      run(1, 'Y');
      if (sounds.filter((s) => s === 'spin').length > before) {
        got++;
        assert.ok(P.vy <= -150 + 1500 * 0.3 * STEP, 'a twirl lifts to at least 150 px/s');
      }
    }
    assert.equal(got, twirls, `${ch} after ${first}`);
  }
});

test('ground pound: 0.17 s wind-up in place, then 440 px/s down; shake and reach by ability', () => {
  for (const [ch, shake] of [
    ['vemmy', 0.22],
    ['totty', 0.4],
  ]) {
    const P = start('flat', { ch });
    const run = driver();
    run(1, 'A', 'right');
    run(18, 'A', 'right');
    run(1, 'down');
    assert.deepEqual([P.pound, P.vx, P.vy], [1, 0, 0]);
    const y = P.y;
    run(9, 'down');
    assert.equal(P.y, y, 'still during the wind-up');
    run(1);
    assert.deepEqual([P.pound, P.vy], [2, 440]);
    until(run, (p) => p.onGround);
    assert.equal(P.pound, 0);
    assert.equal(sounds.at(-1), 'pound');
    close(cam.shake, shake - STEP, `${ch} shake after one camera step`);
  }
  // The reach: soldiers standing on the ground, centres 40, 100, 120 px away; one 30 px higher.
  const reach = (ch) => {
    const P = start('flat', { ch });
    ENTS.length = 0;
    const pc = P.x + P.w / 2;
    const feet = P.y + P.h;
    const at = (dx, dy = 0) => ({
      kind: 'soldier',
      x: pc + dx - 7,
      y: feet - 18 + dy,
      w: 14,
      h: 18,
      onGround: true,
      active: true,
      dx,
    });
    // A flyer never stands on the ground, so it is never pounded.
    ENTS.push(at(40), at(-100), at(120), at(30, -30), {
      ...at(20),
      kind: 'flyer',
      onGround: false,
    });
    return landPound().map((e) => e.dx);
  };
  assert.deepEqual(reach('vemmy'), [40]);
  assert.deepEqual(reach('totty'), [40, -100]);
});

test('pound hop: down + A on the ground hops 250 px/s and turns into a pound near its top', () => {
  const P = start('flat', { ch: 'totty' });
  const run = driver();
  run(1, 'down');
  assert.equal(P.crouch, true);
  run(1, 'down', 'A');
  close(P.vy, -250 + 1500 * STEP, 'the hop');
  assert.equal(P.crouch, false, 'the hop stands up');
  assert.equal(P.poundHop, true);
  const steps = until(run, (p) => p.pound === 1);
  // vy rises from -225 by 25 a step and passes -40 after 8 more steps; the pound starts in the
  // step after, which sees that speed before its own gravity.
  assert.equal(steps, 9);
});

test('crouching slows to a stop; crawl moves at 62 px/s under a low ceiling', () => {
  for (const [ch, vx] of [
    ['ninnaz', 62],
    ['benzobaby', 62],
    ['vemmy', 0],
  ]) {
    const P = start('corridor', { ch });
    P.x = 10 * 16;
    const run = driver();
    run(30, 'down', 'right');
    assert.equal(P.crouch, true);
    assert.equal(P.h, 17);
    assert.equal(P.vx, vx, ch);
    const x = P.x;
    run(60, 'down', 'right');
    close(P.x - x, vx, `${ch} one second of crawling`, 1e-9);
  }
  // Standing up needs a free row at the new head.
  const P = start('flat', { ch: 'totty' });
  setForm(1);
  setCrouch(true);
  assert.equal(P.h, 18);
  setTile(4, 10, 'S');
  setCrouch(false);
  assert.equal(P.crouch, true, 'no room: stays crouched');
  setTile(4, 10, '.');
  setCrouch(false);
  assert.deepEqual([P.crouch, P.h, P.y + P.h], [false, 31, GROUND]);
});

test('a pound breaks a bridge of bricks and falls on through; over stone it lands', () => {
  const P = start('bricks', { ch: 'vemmy' });
  P.x = 8 * 16 + 10;
  P.y = 100;
  P.onGround = false;
  const run = driver();
  run(1, 'down');
  until(run, (p) => p.onGround);
  assert.deepEqual([tile(8, 10), tile(9, 10)], ['.', '.'], 'the bricks broke');
  assert.equal(P.y + P.h, 13 * 16, 'on the stone floor under them');
  assert.equal(P.pound, 0);
  assert.ok(sounds.includes('brick') && sounds.at(-1) === 'pound');
});

test('head hits: the nearest cell is struck; a brick breaks for big and only bumps for small', () => {
  for (const [form, broken] of [
    [0, false],
    [1, true],
  ]) {
    const P = start('blocks', { ch: 'totty' });
    setForm(form);
    // Under the seam of the two bricks, more under column 13 than 12.
    P.x = 13 * 16 - 4;
    const run = driver();
    run(1, 'A');
    until(run, (p) => p.vy >= 0, ['A']);
    assert.equal(tile(13, 8) === '.', broken, `form ${form}`);
    assert.equal(tile(12, 8), 'B', 'the farther brick stays');
    assert.equal(P.jumpHeld, false);
  }
});

test('a lift carries the player standing on it and is left by walking off', () => {
  const P = start('flat', { ch: 'totty' });
  ENTS.length = 0;
  const lift = { kind: 'lift', x: 48, y: 150, w: 48, h: 8, active: true };
  Object.assign(lift, { x0: 48, y0: 150, dx: 48, dy: 0, t: 0, px: 48, py: 150 });
  ENTS.push(lift);
  P.x = 60;
  P.y = 140 - P.h;
  P.onGround = false;
  const run = driver();
  until(run, (p) => p.onLift === lift);
  assert.equal(P.y + P.h, lift.y);
  // The player steps before the entities, so it follows the lift's motion one step late: its
  // place on the lift, before the lift's own move of the step, stays the same.
  const onLift = () => P.x - lift.px;
  const at = onLift();
  run(30);
  assert.ok(lift.x > 60, 'the lift moved');
  close(onLift(), at, 'carried along', 1e-9);
  assert.equal(P.onGround, true);
  until(run, (p) => !p.onLift, ['left', 'B']);
  assert.ok(P.x + P.w <= lift.x || P.y + P.h > lift.y);
});
