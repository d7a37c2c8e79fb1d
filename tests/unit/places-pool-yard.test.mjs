// The pool yard's rules against its geometry: the drone's landing, walking and jumping on the
// deck and the waterfall wall, falling in, swimming, climbing out, the big coin, the children
// and the way out.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { CHILDREN, DEPTHS, TUBES, YARD } from '../../client/places/pool/data.js';
import { FLOAT_Y, createYard, footTop, solidTop, stepYard } from '../../client/places/pool/yard.js';
import { kidsFor } from '../../client/places/pool/kids.js';
import { mulberry32 } from '../../art/lib/rng.mjs';

const DT = 1 / 60;
const NONE = { left: false, right: false, down: false, jumpHeld: false, jumpPressed: false };

// A yard with the drone's landing done; `takes` records the coin calls.
function landed({ has = false, char = 'totty', dt = DT, kids = kidsFor(char) } = {}) {
  const takes = [];
  const Y = createYard({ rand: mulberry32(9), take: (id) => takes.push(id), has, kids });
  run(Y, 1.6 + dt, {}, dt);
  Y.events.length = 0;
  return { Y, takes };
}

// Steps for `secs` (or until `until(Y)`) with buttons held; a jump is pressed on the first step.
function run(Y, secs, held = {}, dt = DT, until = null) {
  const n = Math.round(secs / dt);
  for (let i = 0; i < n; i++) {
    const inp = { ...NONE, ...held, jumpPressed: !!held.jumpHeld && i === 0 };
    stepYard(Y, inp, dt);
    if (until?.(Y)) return i + 1;
  }
  return n;
}

const put = (Y, fields) => Object.assign(Y.P, { vx: 0, vy: 0, ...fields });
const kinds = (Y) => Y.events.map((e) => e.kind);

test('what holds the player: the wall top over its span, nothing over open water, else the deck', () => {
  const cases = [
    [0, 280],
    [420, 280],
    [520, 280],
    [520.5, null],
    [1000, null],
    [1599.5, null],
    [1600, 214],
    [1630, 214],
    [1656, 214],
    [1656.5, 280],
    [2150, 280],
  ];
  for (const [x, top] of cases) assert.equal(solidTop(x), top, `x ${x}`);
  // the feet: a toe on the coping holds; a top above the feet does not
  assert.equal(footTop(523, 280), 280);
  assert.equal(footTop(530, 280), null);
  assert.equal(footTop(1660, 214), 214);
  assert.equal(footTop(1660, 280), 280);
});

test('the drone sets the player down on the deck at 420 after 1.6 s; till then he cannot move', () => {
  const Y = createYard({ rand: mulberry32(1), kids: [] });
  run(Y, 0.8, { right: true, jumpHeld: true });
  assert.equal(Y.P.x, YARD.droneLand);
  assert.equal(Y.land.let, false);
  assert.ok(Y.land.y > -80 && Y.land.y < 280 - 96, 'coming down');
  near(Y.P.y, Y.land.y + 96);
  run(Y, 0.8 + DT);
  assert.equal(Y.land.let, true);
  assert.deepEqual([Y.P.x, Y.P.y, Y.P.onGround], [420, 280, true]);
  assert.deepEqual(Y.events[0], { kind: 'blip', a: 660, b: 990, vol: 0.05, len: 0.15 });
  // then it climbs away to the right, its hum fading at 3.2 s
  const { x, y } = Y.land;
  run(Y, 1.7);
  assert.ok(Y.land.x > x && Y.land.y < y);
  assert.ok(kinds(Y).includes('droneOff'));
});

function near(a, b, eps = 1e-6) {
  assert.ok(Math.abs(a - b) <= eps, `${a} ≉ ${b}`);
}

test('walking eases to 125 a second; a held jump rises 69.6 at any frame rate, a tap less', () => {
  for (const dt of [1 / 60, 1 / 30, 0.05]) {
    const { Y } = landed({ dt });
    run(Y, 1, { left: true }, dt);
    near(Y.P.vx, -125, 0.01);
    let top = 280;
    run(Y, 1, { jumpHeld: true }, dt, (y) => {
      top = Math.min(top, y.P.y);
      return y.P.onGround;
    });
    near(280 - top, 400 ** 2 / (2 * 1150), 1.5);
    const blip = Y.events.find((e) => e.kind === 'blip');
    assert.deepEqual(blip, { kind: 'blip', a: 520, b: 780, vol: 0.05, len: 0.12 });
  }
  const { Y } = landed();
  stepYard(Y, { ...NONE, jumpHeld: true, jumpPressed: true }, DT);
  let top = 280;
  run(Y, 1, {}, DT, (y) => {
    top = Math.min(top, y.P.y);
    return y.P.onGround;
  });
  assert.ok(280 - top < 0.7 * 69.6, `a short tap jumps low (${280 - top})`);
});

test('falling into the water: a splash as strong as the fall, the speed cut to 0.35', () => {
  const cases = [
    // speed entering, big splash
    [100, false],
    [120, false],
    [200, true],
    [450, true],
  ];
  for (const [vy, big] of cases) {
    const { Y } = landed({ kids: [] });
    put(Y, { x: 1000, y: 293, vy, onGround: false });
    stepYard(Y, NONE, DT);
    assert.equal(Y.P.swimming, true);
    const s = Math.min(1.6, (vy + 1150 * DT) / 300 + 0.5);
    assert.deepEqual(Y.events.at(-1), { kind: 'splash', big });
    near(Y.P.vy, 0.35 * (vy + 1150 * DT), 1e-6);
    assert.equal(Y.fx.drops.length, Math.round(26 * s));
    assert.equal(Y.ripples.length, 1);
  }
  // walking off the deck's edge falls in
  const { Y } = landed();
  run(Y, 3, { right: true }, DT, (y) => y.P.swimming);
  assert.equal(Y.P.swimming, true);
  assert.ok(Y.P.x > 520 && Y.P.x < 600);
});

test('swimming: floats at the depth with the head out, stays inside the walls and above the floor', () => {
  const { Y } = landed();
  put(Y, { x: 1000, y: 330, swimming: true });
  run(Y, 8);
  near(Y.P.y, FLOAT_Y, 1.5);
  near(FLOAT_Y, 288 + 0.55 * 62);
  run(Y, 25, { left: true });
  near(Y.P.vx, -55, 0.5);
  assert.equal(Y.P.x, 520 + 9);
  run(Y, 4, { down: true, right: true });
  assert.ok(Y.P.y <= 354 && Y.P.y > FLOAT_Y + 10, `diving (${Y.P.y})`);
  run(Y, 25, { right: true });
  assert.equal(Y.P.x, 1600 - 9);
  assert.ok(Y.P.swimming);
});

test('a jump in the middle swims up; at a wall from the floating depth it climbs out', () => {
  const { Y } = landed();
  put(Y, { x: 1000, y: FLOAT_Y, swimming: true });
  run(Y, DT, { jumpHeld: true });
  assert.ok(Y.P.vy < -140 && Y.P.vy > -150, `a stroke up (${Y.P.vy})`);
  assert.ok(kinds(Y).includes('bubble'));
  run(Y, 3);
  assert.equal(Y.P.swimming, true, 'still in the water');
  // climbs: onto the deck at the left wall, onto the waterfall wall at the right one
  for (const [x, top, side] of [
    [560, 280, -1],
    [529, 280, -1],
    [1561, 214, 1],
    [1591, 214, 1],
  ]) {
    const { Y } = landed();
    put(Y, { x, y: FLOAT_Y + 5, swimming: true });
    run(Y, 2, { jumpHeld: true }, DT, (y) => y.P.onGround);
    assert.deepEqual([Y.P.onGround, Y.P.y, Y.P.swimming, Y.P.climbing], [true, top, false, false]);
    assert.ok(side < 0 ? Y.P.x < 526 : Y.P.x >= 1594 && Y.P.x <= 1662, `out at ${Y.P.x}`);
  }
  // too far down, or too far from the wall: only a stroke
  for (const [x, y] of [
    [540, FLOAT_Y + 20],
    [580, FLOAT_Y],
  ]) {
    const { Y } = landed();
    put(Y, { x, y, swimming: true });
    run(Y, 1.5, { jumpHeld: true });
    assert.equal(Y.P.swimming, true, `still swimming from ${x}, ${y}`);
  }
});

test('the waterfall wall stops a walker from the side; a held jump gets him on top', () => {
  const { Y } = landed();
  put(Y, { x: 1760, y: 280, onGround: true });
  run(Y, 2, { left: true });
  assert.equal(Y.P.x, 1656 + 6);
  run(Y, 1, { left: true, jumpHeld: true }, DT, (y) => y.P.onGround);
  assert.deepEqual([Y.P.y, Y.P.onGround], [214, true]);
  // and off its left side into the pool
  run(Y, 3, { left: true }, DT, (y) => y.P.swimming);
  assert.equal(Y.P.swimming, true);
});

test('the coin shows 8 s into the yard once the player is down, unless already taken', () => {
  const { Y } = landed();
  run(Y, 8 - Y.t - 2 * DT);
  assert.equal(Y.big.shown, false);
  run(Y, 3 * DT);
  assert.equal(Y.big.shown, true);
  assert.ok(Y.big.showT >= 8 && Y.big.showT < 8 + 2 * DT);
  assert.deepEqual(Y.events.at(-1), { kind: 'blip', a: 784, b: 1568, vol: 0.08, len: 0.2 });
  assert.equal(Y.fx.sparks.length, 14);
  // taken before: never shows
  const had = landed({ has: true }).Y;
  run(had, 12);
  assert.equal(had.big.shown, false);
  // the drone still holding the player at 8 s: not yet
  const late = createYard({ rand: mulberry32(2), kids: [] });
  late.land.t = -10;
  run(late, 9);
  assert.deepEqual([late.land.let, late.big.shown], [false, false]);
});

test('the coin is taken by a jump up to it, once, and rises away shrinking', () => {
  const { Y, takes } = landed();
  put(Y, { x: 2050, y: 280, onGround: true });
  run(Y, 9);
  assert.equal(Y.big.shown, true);
  assert.equal(Y.big.taken, false, 'standing under it does not reach it');
  run(Y, 0.5, { jumpHeld: true }, DT, (y) => y.big.taken);
  assert.equal(Y.big.taken, true);
  assert.deepEqual(takes, ['pool']);
  assert.deepEqual(Y.events.at(-1), { kind: 'blip', a: 988, b: 1976, vol: 0.1, len: 0.25 });
  run(Y, 2, { jumpHeld: true });
  assert.deepEqual(takes, ['pool']);
  assert.equal(Y.big.vanish, 0.9);
  // beside it, out of reach
  const off = landed().Y;
  put(off, { x: 2050 - 40, y: 280, onGround: true });
  run(off, 9);
  run(off, 0.6, { jumpHeld: true });
  assert.equal(off.big.taken, false);
});

test('the children: all but the player, spread along the pool at their depths, staying in it', () => {
  const Y = createYard({ rand: mulberry32(4), kids: kidsFor('pirla') });
  const ids = Y.kids.map((k) => k.id);
  assert.deepEqual(
    ids,
    CHILDREN.filter((c) => c !== 'pirla'),
  );
  assert.equal(Y.kids[0].x, 570);
  assert.equal(Y.kids.at(-1).x, 1540);
  assert.deepEqual(
    Y.kids.map((k) => k.z),
    DEPTHS.slice(0, 8),
  );
  assert.equal(Y.kids.find((k) => k.id === 'yubi').tube, TUBES[8]);
  for (const k of Y.kids) assert.ok(Math.abs(k.vx) >= 8 && Math.abs(k.vx) <= 20);
  for (let i = 0; i < 60 * 60; i++) {
    stepYard(Y, NONE, DT);
    for (const k of Y.kids) {
      assert.ok(k.x >= 546 && k.x <= 1566, `${k.id} at ${k.x}`);
      assert.ok(k.z >= 0.08 && k.z <= 0.92, `${k.id} at depth ${k.z}`);
    }
  }
  assert.equal(landed().Y.kids.length, 9);
});

test('walking left at the yard’s left end leaves, once', () => {
  const { Y } = landed();
  run(Y, 8, { left: true }, DT, (y) => y.leaving);
  assert.equal(Y.leaving, true);
  assert.ok(Y.P.x <= 26);
  run(Y, 1, { left: true });
  assert.equal(kinds(Y).filter((k) => k === 'leave').length, 1);
});
