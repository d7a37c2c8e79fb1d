// The pool's pictures as built into build/game/assets: their sizes, and what lies at the points
// the flight and the yard use (the street and gate, the fountain, the roof, the pool and its
// waterfall wall, the landing spot on the deck; the yard picture's sky, wall and far edge).
import assert from 'node:assert/strict';
import path from 'node:path';
import { before, test } from 'node:test';
import sharp from 'sharp';
import { AERIAL, AERIAL_H, AERIAL_W } from '../../art/generators/pool/aerial.mjs';
import { YARDREAL, YARDREAL_H, YARDREAL_W } from '../../art/generators/pool/yardreal.mjs';
import { FLIGHT } from '../../client/places/pool/data.js';

// ZT_ASSETS points the checks at another assembled tree (a generator's scratch output).
const DIR = path.join(path.resolve(process.env.ZT_ASSETS || 'build/game/assets'), 'pool');
const pics = {};

before(async () => {
  for (const name of ['aerial', 'yardreal']) {
    const file = path.join(DIR, `${name}.webp`);
    const meta = await sharp(file).metadata();
    const { data } = await sharp(file).removeAlpha().raw().toBuffer({ resolveWithObject: true });
    pics[name] = { meta, data };
  }
});

// The mean colour of a small square round a point given as fractions of the picture.
function at(name, fx, fy, r = 4) {
  const { meta, data } = pics[name];
  const cx = Math.round(fx * (meta.width - 1));
  const cy = Math.round(fy * (meta.height - 1));
  const sum = [0, 0, 0];
  let n = 0;
  for (let y = cy - r; y <= cy + r; y++) {
    for (let x = cx - r; x <= cx + r; x++) {
      const i = (y * meta.width + x) * 3;
      for (let k = 0; k < 3; k++) sum[k] += data[i + k];
      n++;
    }
  }
  return sum.map((v) => v / n);
}

const water = ([r, g, b]) => b > r + 60 && g > r + 40;
const terracotta = ([r, g, b]) => r > g + 40 && g > b;
const stone = ([r, g, b]) => r > 170 && g > 150 && b > 120 && r - b < 70;
const grey = ([r, g, b]) => Math.max(r, g, b) - Math.min(r, g, b) < 20 && r < 140;

test('both pictures at their sizes', () => {
  assert.deepEqual([pics.aerial.meta.width, pics.aerial.meta.height], [AERIAL_W, AERIAL_H]);
  assert.deepEqual([pics.yardreal.meta.width, pics.yardreal.meta.height], [YARDREAL_W, YARDREAL_H]);
});

test('the aerial photograph has what the flight passes over where it passes', () => {
  const { pool, fall, house, fountain, land, street, gate } = AERIAL;
  const cases = [
    ['the street', grey, 0.3, (street.y0 + 1) / 2 - 0.02],
    ['the fountain’s water', water, fountain.x + fountain.r * 0.6, fountain.y],
    ['the roof', terracotta, (house.x0 + house.x1) / 2 - 0.08, (house.y0 + house.y1) / 2 - 0.05],
    ['the pool', water, (pool.x0 + pool.x1) / 2, (pool.y0 + pool.y1) / 2],
    ['the landing spot on the deck', stone, land.x, land.y],
    [
      'the waterfall wall',
      ([r, , b]) => r > 90 && r < 200 && b < r,
      (fall.x0 + fall.x1) / 2,
      pool.y0 + 0.02,
    ],
    ['the deck by the coin', stone, 0.93, land.y],
  ];
  for (const [what, is, fx, fy] of cases)
    assert.ok(is(at('aerial', fx, fy)), `${what}: ${at('aerial', fx, fy)}`);
  // the flight's ends: the gate at the bottom, the landing where the drone finishes
  const last = FLIGHT.keys.at(-1);
  assert.deepEqual([last.dx, last.dy], [land.x, land.y]);
  assert.ok(gate.y > FLIGHT.keys[0].cy - FLIGHT.keys[0].vh / 2 && gate.y < 1);
  assert.ok(pool.x0 > land.x, 'the pool begins right of the landing spot, as in the yard');
});

test('the yard picture: sky above, the wall, and the deck’s far edge along its bottom', () => {
  const [r, , b] = at('yardreal', 0.62, YARDREAL.shown + 0.05);
  assert.ok(b > r + 40 && b > 180, `sky ${r}, ${b}`);
  const wall = at('yardreal', 0.62, (YARDREAL.wallTop + YARDREAL.wallFoot) / 2 - 0.05);
  assert.ok(stone(wall), `wall ${wall}`);
  const edge = at('yardreal', 0.5, 1 - 8 / YARDREAL_H, 1);
  assert.ok(stone(edge), `the far edge ${edge}`);
});
