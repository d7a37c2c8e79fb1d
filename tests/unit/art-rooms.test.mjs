// The secret rooms' pictures, as built into build/game/assets by `make build`: the back walls
// have the sizes the game lays out, join their own edges, are lit as their themes say, the lake's
// horizon sits where the game draws its scene against it, and Benzo's band-stage cut-outs stand
// on their bottom edge with the microphone where the game looks for it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import sharp from 'sharp';

// ZT_ASSETS points the checks at another assembled tree (a generator's scratch output).
const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');
const DIR = 'real/rooms';

// Every wall, whether the game needs it at an aspect of exactly 1.5, and how it is lit.
const WALLS = [
  ['toystore.jpg', false, 'light'],
  ['copyroom.jpg', false, 'light'],
  ['dips.jpg', false, 'light'],
  ['gallery.jpg', false, 'light'],
  ['paint.jpg', false, null],
  ['sedra_lake.jpg', false, null],
  ['throne.jpg', false, 'dark'],
  ['simcha.jpg', false, 'dark'],
  ['rondelle.jpg', false, 'dark'],
  ['chomp.jpg', false, 'dark'],
  ['swings-bg.jpg', true, 'dark'],
  ['dancestage2.jpg', true, 'dark'],
];
const BENZO = ['benzo_play1.webp', 'benzo_play2.webp', 'benzo_cheer.webp'];
// The game's numbers: the room's floor begins at row 192 of 224; the lake's horizon; the
// microphone 0.12 of the width right of the middle and 0.8 of the height above the feet.
const FLOOR = 192 / 224;
const HORIZON = 0.41;
const MIC = [0.62, 0.2];

const cache = new Map();
async function pixels(rel) {
  if (!cache.has(rel)) {
    const file = path.join(ASSETS, DIR, rel);
    const { data, info } = await sharp(file)
      .ensureAlpha()
      .raw()
      .toBuffer({ resolveWithObject: true });
    cache.set(rel, { data, w: info.width, h: info.height });
  }
  return cache.get(rel);
}

const at = (p, x, y) => {
  const i = (Math.round(y) * p.w + Math.round(x)) * 4;
  return [p.data[i], p.data[i + 1], p.data[i + 2], p.data[i + 3]];
};
const luma = (c) => 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];

/** Mean colour jump between columns a and b over the rows above the floor. */
function columnJump(p, a, b) {
  const rows = Math.round(p.h * FLOOR);
  let s = 0;
  for (let y = 0; y < rows; y++) {
    const u = at(p, a, y);
    const v = at(p, b, y);
    s += Math.abs(u[0] - v[0]) + Math.abs(u[1] - v[1]) + Math.abs(u[2] - v[2]);
  }
  return s / rows;
}

/**
 * How a wall of width w joins itself when repeated: the jump from its last column to its first,
 * against the jumps between neighbouring columns just inside both edges (busy edges jump too).
 */
function seam(p, w = p.w) {
  let near = 0;
  for (let k = 0; k < 8; k++) near += columnJump(p, k, k + 1) + columnJump(p, w - 2 - k, w - 1 - k);
  return { jump: columnJump(p, w - 1, 0), near: near / 16 };
}
// A seamless wall jumps across its seam no more than beside it (or by a few levels of grain).
const joins = ({ jump, near }) => jump <= Math.max(6, 2 * near);

test('every room picture exists with the size the game lays out', async () => {
  for (const [file, exact] of WALLS) {
    const meta = await sharp(path.join(ASSETS, DIR, file)).metadata();
    assert.equal(meta.format, 'jpeg', file);
    assert.equal(meta.height, 1024, file);
    const aspect = meta.width / meta.height;
    if (exact) assert.equal(aspect, 1.5, file);
    else assert.ok(aspect >= 1.5 && aspect <= 1.8, `${file}: aspect ${aspect}`);
  }
  for (const file of BENZO) {
    const meta = await sharp(path.join(ASSETS, DIR, 'simcha', file)).metadata();
    assert.ok(meta.format === 'webp' && meta.hasAlpha, file);
    assert.equal(meta.height, 512, file);
    assert.ok(Math.abs(meta.width / meta.height - 0.55) < 0.03, `${file}: ${meta.width} wide`);
  }
});

test('walls join their own edges; the measure catches a cut', async () => {
  for (const [file] of WALLS) {
    const s = seam(await pixels(file));
    assert.ok(
      joins(s),
      `${file}: jumps ${s.jump.toFixed(1)} at the seam, ${s.near.toFixed(1)} beside it`,
    );
  }
  // The throne hall cut at its middle: the canopy's backdrop against the pillar on the edge.
  const half = await pixels('throne.jpg');
  assert.ok(!joins(seam(half, half.w / 2)));
});

test('dark rooms are darker than every light room', async () => {
  const mean = async (file) => {
    const p = await pixels(file);
    let s = 0;
    let n = 0;
    for (let y = 0; y < p.h * FLOOR; y += 4) {
      for (let x = 0; x < p.w; x += 4, n++) s += luma(at(p, x, y));
    }
    return s / n;
  };
  const lum = {};
  for (const [file, , light] of WALLS) if (light) lum[file] = [light, await mean(file)];
  const of = (kind) =>
    Object.values(lum)
      .filter(([k]) => k === kind)
      .map(([, l]) => l);
  const darkest = Math.min(...of('light'));
  assert.ok(Math.max(...of('dark')) < darkest * 0.5, JSON.stringify(lum));
});

test('the lake meets the sky at 0.41 of the height', async () => {
  // The strongest change of brightness down the open water, between the hills and the sun.
  const p = await pixels('sedra_lake.jpg');
  const row = (y) => {
    let s = 0;
    for (let x = Math.round(p.w * 0.3); x < p.w * 0.42; x++) s += luma(at(p, x, y));
    return s;
  };
  let best = { jump: 0, y: 0 };
  for (let y = Math.round(p.h * 0.25); y < p.h * 0.6; y++) {
    const jump = Math.abs(row(y + 1) - row(y));
    if (jump > best.jump) best = { jump, y: y + 0.5 };
  }
  assert.ok(Math.abs(best.y - HORIZON * p.h) <= 3, `horizon at ${best.y}`);
  // Sky above, darker water below.
  assert.ok(row(best.y - 10) > row(best.y + 10) * 1.2);
});

test('Benzo stands on the bottom edge, clear all round, with the microphone in place', async () => {
  const pics = {};
  for (const file of BENZO) pics[file] = await pixels(`simcha/${file}`);
  for (const [file, p] of Object.entries(pics)) {
    for (const [x, y] of [
      [0, 0],
      [p.w - 1, 0],
      [0, p.h - 1],
      [p.w - 1, p.h - 1],
    ]) {
      assert.equal(at(p, x, y)[3], 0, `${file}: corner ${x},${y}`);
    }
    let top = 0;
    let soles = 0;
    for (let x = 0; x < p.w; x++) {
      top = Math.max(top, at(p, x, 0)[3]);
      if (at(p, x, p.h - 1)[3] > 200) soles++;
    }
    assert.ok(top <= 8, `${file}: top row not clear`);
    assert.ok(soles >= 10, `${file}: nothing stands on the bottom row`);
    // His body down the middle, and the microphone's head where the game expects it.
    for (const y of [0.3, 0.6, 0.9]) assert.ok(at(p, p.w / 2, p.h * y)[3] > 240, `${file} body`);
    const mic = at(p, MIC[0] * p.w, MIC[1] * p.h);
    const silver = mic[3] > 240 && Math.min(...mic.slice(0, 3)) > 150;
    assert.ok(
      silver && Math.max(...mic.slice(0, 3)) - Math.min(...mic.slice(0, 3)) < 40,
      `${file}: mic ${mic}`,
    );
  }
  // Only the cheer has a hand up in the top-left corner; the two playing poses differ.
  const raised = (p) => {
    let n = 0;
    for (let y = 0; y < p.h * 0.15; y++)
      for (let x = 0; x < p.w * 0.3; x++) if (at(p, x, y)[3] > 200) n++;
    return n;
  };
  assert.ok(raised(pics['benzo_cheer.webp']) > 200);
  assert.equal(raised(pics['benzo_play1.webp']), 0);
  assert.equal(raised(pics['benzo_play2.webp']), 0);
  const [a, b] = [pics['benzo_play1.webp'], pics['benzo_play2.webp']];
  let differ = 0;
  for (let i = 3; i < a.data.length; i += 4) if (Math.abs(a.data[i] - b.data[i]) > 128) differ++;
  assert.ok(differ > 500, `the playing poses differ in ${differ} pixels`);
});
