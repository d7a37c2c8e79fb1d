import test from 'node:test';
import assert from 'node:assert/strict';
import { makeBuilder } from '../../client/world/builder.js';
import { world } from '../../client/world/state.js';
import { tile, setTile, solid, lvKey } from '../../client/world/grid.js';
import { moveX, moveY, groundAhead, overlap } from '../../client/world/physics.js';

// A small running level from builder calls: 12 columns, ground on rows 12-13.
function useGrid(build) {
  const b = makeBuilder(12, 'hills').g(0, 11);
  build(b);
  world.LV = { w: b.w, h: b.h, g: b.rows.map((r) => r.slice()) };
  world.P = null;
}

const body = (x, y, w = 10, h = 10, extra = {}) => ({ x, y, w, h, vx: 0, vy: 0, ...extra });

test('reads outside the grid: air above and below, wall beside; writes outside do nothing', () => {
  useGrid((b) => b.set(0, 0, 'B').set(11, 13, 'B'));
  const cases = [
    [-1, 0, 'S'],
    [12, 5, 'S'],
    [-100, 13, 'S'],
    [0, -1, '.'],
    [-1, -1, '.'],
    [5, 14, '.'],
    [12, 14, '.'],
    [0, 0, 'B'],
    [11, 13, 'B'],
  ];
  for (const [x, y, c] of cases) assert.equal(tile(x, y), c, `${x},${y}`);
  assert.equal(solid(-1, 3), true);
  assert.equal(solid(3, -1), false);
  const before = JSON.stringify(world.LV.g);
  setTile(-1, 0, 'o');
  setTile(12, 0, 'o');
  setTile(0, 14, 'o');
  assert.equal(JSON.stringify(world.LV.g), before);
  setTile(3, 3, 'o');
  assert.equal(tile(3, 3), 'o');
  assert.equal(lvKey({ key: '1-3', name: '1-1' }), '1-3');
  assert.equal(lvKey({ name: 'Toy Store' }), 'Toy Store');
});

test('a falling body lands on a one-way platform only when it came from above', () => {
  // Platform cell (5, 8): its top is y = 128.
  const cases = [
    // [feet before the move, dy, lands]
    [120, 10, true],
    [128, 3, true],
    [128.5, 2, true],
    [128.6, 2, false],
    [131, 2, false],
  ];
  for (const [feet, dy, lands] of cases) {
    useGrid((b) => b.set(5, 8, '='));
    const e = body(82, feet - 10, 10, 10, { vy: 100 });
    moveY(e, dy);
    assert.equal(e.onGround, lands, `feet ${feet}`);
    if (lands) assert.deepEqual([e.y, e.vy], [118, 0]);
    else assert.equal(e.y, feet - 10 + dy);
  }
  // Jumping up through it from below, then falling back: it holds on the way down.
  useGrid((b) => b.set(5, 8, '='));
  const e = body(82, 130, 10, 10);
  for (let i = 0; i < 10; i++) moveY(e, -4);
  assert.equal(e.hitHead, null);
  for (let i = 0; i < 10 && !e.onGround; i++) moveY(e, 3);
  assert.equal(e.y + e.h, 128);
});

test('the player rising under a corner slides past with 5 px of overlap and bumps with 6', () => {
  // Block at (5, 5): x 80..96, y 80..96; the player's head rises from y 97 to 95.
  const cases = [
    // [x, expected x after, bumped]
    [74, 69, false], // right edge 5 px under the block's left corner
    [75, 75, true], // 6 px
    [91, 96, false], // left edge 5 px under the block's right corner
    [90, 90, true],
  ];
  for (const [x, after, bumped] of cases) {
    useGrid((b) => b.set(5, 5, 'S'));
    const P = body(x, 97, 11, 24, { vy: -200 });
    world.P = P;
    moveY(P, -2);
    assert.equal(P.x, after, `x ${x}`);
    assert.equal(P.hitHead !== null, bumped, `x ${x}`);
    assert.equal(P.y, bumped ? 96 : 95);
    if (bumped) assert.deepEqual([P.vy, P.hitHead], [0, { row: 5, xs: [5] }]);
  }
  // No slide when the cell beside is solid too, nor for a body that is not the player.
  useGrid((b) => b.set(5, 5, 'S').set(4, 5, 'B'));
  world.P = body(74, 97, 11, 24);
  moveY(world.P, -2);
  assert.deepEqual(world.P.hitHead, { row: 5, xs: [4, 5] });
  useGrid((b) => b.set(5, 5, 'S'));
  const enemy = body(74, 97, 11, 24);
  moveY(enemy, -2);
  assert.deepEqual([enemy.x, enemy.hitHead], [74, { row: 5, xs: [5] }]);
});

test('a hidden box stops only the player head coming from below it', () => {
  // Hidden box at (5, 5): x 80..96, y 80..96.
  const run = (who, e, move) => {
    useGrid((b) => b.set(5, 5, 'H'));
    if (who === 'player') world.P = e;
    move(e);
    return e;
  };
  const fromBelow = run('player', body(82, 96, 11, 24), (e) => moveY(e, -3));
  assert.deepEqual([fromBelow.y, fromBelow.hitHead], [96, { row: 5, xs: [5] }]);
  const slightlyInside = run('player', body(82, 95.5, 11, 24), (e) => moveY(e, -3));
  assert.deepEqual(slightlyInside.hitHead, { row: 5, xs: [5] }, 'up to 0.5 px inside counts');
  const inside = run('player', body(82, 94, 11, 24), (e) => moveY(e, -3));
  assert.equal(inside.hitHead, null);
  const falling = run('player', body(82, 60, 11, 24), (e) => moveY(e, 6));
  assert.deepEqual([falling.onGround, falling.y], [false, 66]);
  const walking = run('player', body(70, 76, 11, 24), (e) => moveX(e, 4));
  assert.deepEqual([walking.x, walking.hitWall], [74, 0]);
  const enemy = run('enemy', body(82, 96, 11, 24), (e) => moveY(e, -3));
  assert.equal(enemy.hitHead, null);
});

test('moveX stops at walls and level edges and names the cell that stopped it', () => {
  useGrid((b) => b.fill(6, 10, 6, 11, 'S'));
  const e = body(84, 172, 10, 20);
  moveX(e, 3);
  assert.deepEqual([e.x, e.hitWall, e.wallTile], [86, 1, { x: 6, y: 10 }]);
  const l = body(114, 172, 10, 20);
  moveX(l, -3);
  assert.deepEqual([l.x, l.hitWall, l.wallTile], [112, -1, { x: 6, y: 10 }], 'the top cell first');
  const edge = body(2, 100, 10, 10);
  moveX(edge, -5);
  assert.deepEqual([edge.x, edge.hitWall], [0, -1]);
  const right = body(185, 100, 10, 10);
  moveX(right, 5);
  assert.deepEqual([right.x, right.hitWall], [182, 1]);
});

test('moveY lands on solid ground, bumps heads, and dy = 0 tests nothing', () => {
  useGrid(() => {});
  const e = body(20, 180, 10, 10, { vy: 300 });
  moveY(e, 5);
  assert.deepEqual([e.y, e.vy, e.onGround], [182, 0, true]);
  moveY(e, 0);
  assert.equal(e.onGround, false);
  // A body with a landing hook that says "fall on" keeps falling through the cells it names.
  useGrid((b) => b.fill(2, 8, 3, 8, 'B'));
  const seen = [];
  const pounder = body(40, 112, 10, 10, {
    vy: 400,
    onLandTiles: (ty, xs) => {
      seen.push([ty, ...xs]);
      return true;
    },
  });
  moveY(pounder, 7);
  assert.deepEqual([pounder.y, pounder.onGround, seen], [119, false, [[8, 2, 3]]]);
});

test('groundAhead looks just past the leading foot; overlap is strict', () => {
  useGrid((b) => b.fill(6, 12, 11, 13, '.').set(8, 12, '='));
  const onEdge = body(86, 182, 10, 10);
  assert.equal(groundAhead(onEdge, 1), false);
  assert.equal(groundAhead(onEdge, -1), true);
  assert.equal(groundAhead(body(120, 182, 10, 10), 1), true, 'a one-way platform is ground');
  const a = { x: 0, y: 0, w: 10, h: 10 };
  assert.equal(overlap(a, { x: 10, y: 0, w: 5, h: 5 }), false);
  assert.equal(overlap(a, { x: 9.9, y: 9.9, w: 5, h: 5 }), true);
  assert.equal(overlap(a, { x: 0, y: -5, w: 10, h: 5 }), false);
});
