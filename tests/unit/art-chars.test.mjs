// The family's pictures as the game and the places use them (reads the built tree: make build).
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import sharp from 'sharp';
import { CHARS } from '../../client/shell/characters.js';

const DIR = process.env.ZT_CHARS_DIR ?? path.resolve('build/game/assets/chars');
const POSES = ['idle', 'run', 'jump', 'back', 'portrait'];

// Width / height the places assume before a picture loads, and how far a body may differ:
// small children stand wider (big heads, arms out), the baby widest (arms out for balance).
const ASPECT = { idle: 0.3, run: 0.65, jump: 0.5, back: 0.32 };
const GROUPS = {
  grown: { tol: 0.22, of: (c) => !c.h3 },
  small: { tol: 0.6, of: (c) => c.h3 > 0.7 },
  baby: { tol: 1.35, of: (c) => c.h3 <= 0.7 },
};

// Where the places cut and re-pose the standing pictures of the seated and swinging children:
// hips and knees, shoulders, hands' height and half spread (fractions of height and width), and
// the colour of the legs the places draw in code under the cut.
const SEATED = [
  { id: 'tamsi', hips: 0.55, knees: 0.77, hands: 0.63, spread: 0.37, legs: '#1b1b1f' },
  { id: 'sarnoz', hips: 0.55, knees: 0.77, hands: 0.63, spread: 0.37, legs: '#1b1b1f' },
  { id: 'benzobaby', hips: 0.6, knees: 0.74, hands: 0.63, spread: 0.41, legs: '#f4f4f2' },
];

const cache = new Map();
async function pic(id, pose) {
  const key = `${id}/${pose}`;
  if (!cache.has(key)) {
    const file = path.join(DIR, id, `${pose}.webp`);
    const meta = await sharp(file).metadata();
    const { data, info } = await sharp(file)
      .ensureAlpha()
      .raw()
      .toBuffer({ resolveWithObject: true });
    cache.set(key, { meta, data, w: info.width, h: info.height });
  }
  return cache.get(key);
}

const alphaAt = (p, x, y) => p.data[(y * p.w + x) * 4 + 3];
const rgbAt = (p, x, y) => [0, 1, 2].map((i) => p.data[(y * p.w + x) * 4 + i]);
function opaqueInRow(p, y) {
  let n = 0;
  for (let x = 0; x < p.w; x++) if (alphaAt(p, x, y) > 128) n++;
  return n;
}
function opaqueInCol(p, x) {
  let n = 0;
  for (let y = 0; y < p.h; y++) if (alphaAt(p, x, y) > 8) n++;
  return n;
}
const hex = (s) => [1, 3, 5].map((i) => parseInt(s.slice(i, i + 2), 16));
const dist = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);

test('every character has all five pictures, transparent webp', async () => {
  for (const c of CHARS) {
    for (const pose of POSES) {
      const p = await pic(c.id, pose);
      assert.equal(p.meta.format, 'webp', `${c.id}/${pose}`);
      assert.ok(p.meta.hasAlpha, `${c.id}/${pose} has alpha`);
      assert.ok(alphaAt(p, 0, 0) === 0, `${c.id}/${pose} corner is transparent`);
    }
  }
});

test('standing pictures rest on the bottom edge with clear margins above and beside', async () => {
  for (const c of CHARS) {
    for (const pose of ['idle', 'run', 'jump', 'back']) {
      const p = await pic(c.id, pose);
      const at = `${c.id}/${pose}`;
      assert.ok(opaqueInRow(p, p.h - 1) >= 3, `${at}: the soles touch the bottom row`);
      for (let k = 1; k <= 4; k++)
        assert.ok(opaqueInRow(p, p.h - 1 - k) >= 3, `${at}: row ${k} up`);
      assert.equal(opaqueInRow(p, 0), 0, `${at}: top row clear`);
      assert.equal(opaqueInCol(p, 0), 0, `${at}: left column clear`);
      assert.equal(opaqueInCol(p, p.w - 1), 0, `${at}: right column clear`);
    }
  }
});

test('aspects stay near what the places assume', async () => {
  for (const [name, grp] of Object.entries(GROUPS)) {
    for (const c of CHARS.filter(grp.of)) {
      for (const [pose, want] of Object.entries(ASPECT)) {
        const p = await pic(c.id, pose);
        const got = p.w / p.h;
        assert.ok(got >= want * 0.9, `${c.id}/${pose} (${name}): ${got.toFixed(3)} not too narrow`);
        assert.ok(got <= want * (1 + grp.tol), `${c.id}/${pose} (${name}): ${got.toFixed(3)}`);
      }
    }
  }
});

test('portraits are squares with the face in the middle', async () => {
  for (const c of CHARS) {
    const p = await pic(c.id, 'portrait');
    assert.equal(p.w, p.h, c.id);
    assert.ok(p.w >= 128, c.id);
    assert.ok(alphaAt(p, p.w >> 1, Math.round(p.h * 0.45)) > 200, `${c.id}: face in the middle`);
  }
});

test('heights follow the roster: one scale of pixels per metre, grown-ups by size', async () => {
  const h = {};
  for (const c of CHARS) h[c.id] = (await pic(c.id, 'idle')).h;
  for (const c of CHARS) assert.equal((await pic(c.id, 'back')).h, h[c.id], `${c.id}: back`);
  for (const c of CHARS) assert.equal((await pic(c.id, 'run')).h, h[c.id], `${c.id}: run`);
  for (const c of CHARS) assert.equal((await pic(c.id, 'jump')).h, h[c.id], `${c.id}: jump`);
  const kids = CHARS.filter((c) => c.h3);
  const grown = CHARS.filter((c) => !c.h3);
  // Children with a height in metres: pixels per metre alike within a few percent.
  const ppm = kids.map((c) => h[c.id] / c.h3);
  assert.ok(Math.max(...ppm) / Math.min(...ppm) < 1.08, `pixels per metre ${ppm.map(Math.round)}`);
  for (const a of kids) {
    for (const b of kids) if (a.h3 > b.h3) assert.ok(h[a.id] > h[b.id], `${a.id} > ${b.id}`);
  }
  for (const a of grown) {
    for (const b of grown) if (a.scale > b.scale) assert.ok(h[a.id] > h[b.id], `${a.id} > ${b.id}`);
    for (const b of kids) assert.ok(h[a.id] > h[b.id], `${a.id} taller than ${b.id}`);
  }
  // The baby is tiny beside the father.
  assert.ok(h.benzobaby < h.totty * 0.4, `${h.benzobaby} vs ${h.totty}`);
});

/**
 * Centroid of skin-coloured pixels in a box: the rule the swings use to find hands, made strict
 * enough to pass over a red dress.
 */
function skin(p, x0, x1, y0, y1) {
  let n = 0;
  let sx = 0;
  let sy = 0;
  for (let y = Math.round(y0); y < y1; y++) {
    for (let x = Math.round(x0); x < x1; x++) {
      const [r, g, b] = rgbAt(p, x, y);
      if (alphaAt(p, x, y) > 200 && r > 80 && r > g + 8 && r > b + 18 && g > 110 && b > 70) {
        n++;
        sx += x;
        sy += y;
      }
    }
  }
  return n ? { n, x: sx / n / p.w, y: sy / n / p.h } : { n };
}

/** Share of the opaque pixels of a row band, across [x0, x1], near a colour or its shades. */
function share(p, colour, y0, y1, x0 = 0, x1 = 1) {
  let n = 0;
  let near = 0;
  for (let y = Math.round(y0 * p.h); y < y1 * p.h; y++) {
    for (let x = Math.round(x0 * p.w); x < x1 * p.w; x++) {
      if (alphaAt(p, x, y) < 200) continue;
      n++;
      if (dist(rgbAt(p, x, y), hex(colour)) < 90) near++; // shading included
    }
  }
  return n ? near / n : 0;
}

for (const s of SEATED) {
  test(`${s.id}: hands, hips and legs where the places cut and re-pose the picture`, async () => {
    const p = await pic(s.id, 'idle');
    // Hands: skin below the shoulders, one each side of the middle, at the table's height.
    const top = p.h * 0.42;
    for (const [side, x0, x1] of [
      [-1, 0, p.w / 2],
      [1, p.w / 2, p.w],
    ]) {
      const hand = skin(p, x0, x1, top, p.h);
      assert.ok(hand.n > 10, `${s.id}: a hand at side ${side}`);
      assert.ok(Math.abs(hand.y - s.hands) < 0.06, `${s.id}: hand height ${hand.y.toFixed(3)}`);
      const spread = Math.abs(hand.x - 0.5);
      assert.ok(Math.abs(spread - s.spread) < 0.1, `${s.id}: hand spread ${spread.toFixed(3)}`);
    }
    // The lower legs (knees down) are in the colour the places draw legs in.
    assert.ok(share(p, s.legs, s.knees + 0.04, 0.9, 0.3, 0.7) > 0.45, `${s.id}: leg colour`);
  });
}

for (const id of ['sarnoz', 'benzobaby']) {
  test(`${id}: the legs begin at the hip line`, async () => {
    const s = SEATED.find((r) => r.id === id);
    const p = await pic(id, 'idle');
    let first = null;
    for (let y = s.hips - 0.15; y < 0.9 && first === null; y += 0.005) {
      if (share(p, s.legs, y, y + 0.005, 0.3, 0.7) > 0.5) first = y;
    }
    assert.ok(first !== null && Math.abs(first - s.hips) < 0.04, `${id}: legs from ${first}`);
  });
}

test('tevan stands as the swings expect: arms from the shoulders to the hands, dark coat', async () => {
  const p = await pic('tevan', 'idle');
  // Reference frame of the swings: 73 wide, 260 high; hands at (24, 157) and (61, 152).
  assert.ok(Math.abs(p.w / p.h - 73 / 260) < 0.02, `aspect ${(p.w / p.h).toFixed(3)}`);
  for (const [hx, hy] of [
    [24, 157],
    [61, 152],
  ]) {
    const r = 9;
    const hand = skin(
      p,
      ((hx - r) / 73) * p.w,
      ((hx + r) / 73) * p.w,
      ((hy - r) / 260) * p.h,
      ((hy + r) / 260) * p.h,
    );
    assert.ok(hand.n > 20, `a hand near (${hx}, ${hy})`);
    assert.ok(
      Math.abs(hand.x * 73 - hx) < 5 && Math.abs(hand.y * 260 - hy) < 6,
      `hand ${hx},${hy}`,
    );
  }
  // Below the hands the coat is dark.
  assert.ok(share(p, '#252429', 0.64, 0.72, 0.3, 0.6) > 0.6, 'coat colour below the hands');
});
