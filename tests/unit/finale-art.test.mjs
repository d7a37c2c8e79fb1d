// The closing film's pictures, as built into build/game/assets by `make build`: each at the size
// the film lays out, the points the film draws onto where the painting put them, and the empty
// mountain top meeting the Jerusalem plate without a seam.
import test from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import sharp from 'sharp';
import {
  DOME,
  EPATCH,
  FLAG,
  GATE,
  HOUSE,
  PICS,
  TEMPLE_LIGHT,
} from '../../client/finale/timeline.js';
import { JLM } from '../../art/generators/finale/jlm.mjs';
import { GATE_LIGHT, TEMPLE_LIGHT as PAINTED_LIGHT } from '../../art/generators/finale/house.mjs';

const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');
const file = (name) => path.join(ASSETS, PICS[name].replace(/^assets\//, ''));

async function pixels(name) {
  const { data, info } = await sharp(file(name))
    .ensureAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  const at = (x, y) => {
    const i = (Math.round(y) * info.width + Math.round(x)) * 4;
    return [data[i], data[i + 1], data[i + 2], data[i + 3]];
  };
  return { ...info, at };
}

const SIZES = [
  ['hills', 1920, 1080],
  ['jlm', 1920, 1080],
  ['temple2', 1920, 1080],
  ['gate', 1920, 1080],
  ['cloud', 1039, 484],
  ['jlm_e', 492, 349],
  ['house', 910, 358],
];

test('every picture of the film exists at the size it is laid out at', async () => {
  for (const [name, w, h] of SIZES) {
    const m = await sharp(file(name)).metadata();
    assert.deepEqual([m.width, m.height], [w, h], name);
  }
  const wisp = await sharp(file('wisp')).metadata();
  assert.ok(wisp.width >= 2 * wisp.height && wisp.hasAlpha, 'the wisp is long and see-through');
});

test('the film and the painting agree on where things stand', () => {
  assert.deepEqual(JLM.dome, [DOME[0] * 1920, DOME[1] * 1080]);
  assert.deepEqual(JLM.epatch.slice(0, 2), EPATCH);
  assert.deepEqual(JLM.house, [HOUSE.x * 1920, HOUSE.y * 1080]);
  assert.deepEqual(JLM.flagFoot, [FLAG.x * 1920, FLAG.y * 1080]);
  assert.deepEqual(PAINTED_LIGHT, TEMPLE_LIGHT);
  assert.deepEqual(GATE_LIGHT, GATE);
});

const gold = ([r, g, b]) => r > 200 && g > 140 && b < 120 && r - b > 110;
const diff = (a, b) =>
  Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));

test('the empty mountain top: the dome gone, everything else the plate’s own pixels', async () => {
  const plate = await pixels('jlm');
  const patch = await pixels('jlm_e');
  const [ex, ey] = EPATCH;
  const [dx, dy] = JLM.dome;
  assert.ok(gold(plate.at(dx, dy)), 'the plate has the golden dome');
  assert.ok(!gold(patch.at(dx - ex, dy - ey)), 'the patch has none');
  assert.equal(patch.at(dx - ex, dy - ey)[3], 255, 'and is solid there');
  assert.equal(patch.at(0, 0)[3], 0, 'its edge melts away');
  // away from the dome the two are the same picture (up to the compression of each)
  let worst = 0;
  for (let y = 4; y < patch.height - 4; y += 7) {
    for (let x = 4; x < patch.width - 4; x += 7) {
      if (Math.abs(x + ex - dx) < 130 && Math.abs(y + ey - dy) < 160) continue;
      if (patch.at(x, y)[3] < 250) continue;
      worst = Math.max(worst, diff(patch.at(x, y), plate.at(x + ex, y + ey)));
    }
  }
  assert.ok(worst < 40, `largest difference ${worst}`);
});

test('the points the film draws onto lie on the painted places', async () => {
  const jlm = await pixels('jlm');
  // the flag's foot on the hillside: earth colours there and below, not the evening sky's
  const [fx, fy] = JLM.flagFoot;
  const earthy = ([r, g, b]) => g - b > 20 && r >= g;
  for (const dy of [0, 15, 30])
    assert.ok(earthy(jlm.at(fx, fy + dy)), `land at ${dy} px under the foot`);
  assert.ok(!earthy(jlm.at(fx, 330)), 'sky above it');
  // the light pours out of the gate, and the stair below it is lit stone
  const gate = await pixels('gate');
  const g = gate.at(GATE[0] * 1920, GATE[1] * 1080);
  assert.ok(g[0] > 245 && g[1] > 235 && g[2] > 200, `gate light ${g}`);
  // the cloud is solid where the rows stand and clear round its edge
  const cloud = await pixels('cloud');
  for (const v of [0.2, 0.35]) assert.equal(cloud.at(0.5 * 1039, v * 484)[3], 255, `cloud at ${v}`);
  assert.equal(cloud.at(2, 2)[3], 0);
  assert.equal(cloud.at(1036, 481)[3], 0);
  // the House stands on its bottom edge, clear above its roofs at the sides
  const house = await pixels('house');
  assert.equal(house.at(455, 350)[3], 255, 'its foot in the middle of the bottom edge');
  assert.ok(house.at(20, 20)[3] < 60 && house.at(890, 20)[3] < 60);
});
