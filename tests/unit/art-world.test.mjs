// The pictures of the platform world, as built into build/game/assets by `make build`: each
// exists with the size its layout needs, cut-outs keep a transparent margin, the pictures the
// game repeats join their own edges, and the points the game draws onto sit where it expects.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { WICKS } from '../../art/generators/sprites/menorah.mjs';
import { TEXN } from '../../art/generators/tex/textures.mjs';
import { DRONE_ROTORS } from '../../art/generators/real/drone.mjs';
import { TEMPTER_EYES, TEMPTER_HAND_B } from '../../art/generators/real/boss.mjs';
import { PLANE_DOOR } from '../../art/generators/airliner.mjs';

// ZT_ASSETS points the checks at another assembled tree (a generator's scratch output).
const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');

// Every picture made for the world: size, and what its edges must be.
//  cut: transparent all round (a sprite); sky: clear top, solid foot (a strip or layer);
//  solid: no transparency (jpg); tileX: the game repeats it side by side.
const ART = [
  ['soldier1.webp', 120, 156, 'cut'],
  ['soldier2.webp', 120, 156, 'cut'],
  ['soldier-flat.webp', 144, 66, 'cut'],
  ['gelt.webp', 96, 96, 'cut'],
  ['dreidel.webp', 96, 136, 'cut'],
  ['jug.webp', 104, 128, 'cut'],
  ['menorah.webp', 900, 310, 'cut'],
  ['amphora.webp', 96, 144, 'cut'],
  ['crate.webp', 128, 128, 'cut'],
  ['thorns.webp', 192, 96, 'cut'],
  ['bg-night.jpg', 2048, 768, 'solid', 'tileX'],
  ['bg-city.webp', 2048, 560, 'sky', 'tileX'],
  ['real/tex/atlas.jpg', 1536, 1024, 'solid'],
  ['real/tex/lava.jpg', 256, 256, 'solid', 'tileXY'],
  ['real/spr/megajar.webp', 112, 144, 'cut'],
  ['real/spr/minijar.webp', 96, 112, 'cut'],
  ['real/spr/donut.webp', 128, 112, 'cut'],
  ['real/spr/latke.webp', 128, 96, 'cut'],
  ['real/spr/cookie.webp', 112, 112, 'cut'],
  ['real/spr/lamp.webp', 144, 112, 'cut'],
  ['real/spr/shield.webp', 128, 128, 'cut'],
  ['real/spr/toilet1.webp', 128, 160, 'cut'],
  ['real/spr/toilet2.webp', 128, 160, 'cut'],
  ['real/spr/toilet-fly1.webp', 184, 176, 'cut'],
  ['real/spr/toilet-fly2.webp', 184, 176, 'cut'],
  ['real/spr/toilet-flat.webp', 160, 64, 'cut'],
  ['real/spr/toilet-lid.webp', 144, 64, 'cut'],
  ['real/lv/sky-far.jpg', 2048, 1152, 'solid'],
  ['real/lv/sky-mid.webp', 2048, 640, 'sky'],
  ['real/lv/fort-far.jpg', 2048, 1152, 'solid'],
  ['real/lv/fort-mid.webp', 2048, 720, 'sky'],
  ['real/lv/cave-far.jpg', 2048, 1152, 'solid'],
  ['real/lv/fsky/night.jpg', 2048, 1024, 'solid'],
  ['real/lv/fsky/cirrus.webp', 2048, 512, 'cutTopBottom', 'tileX'],
  ['real/lv/fsky/cumulus.webp', 2048, 768, 'cutTopBottom', 'tileX'],
  ['real/lv/fsky/saturn.webp', 192, 96, 'cut'],
  ['real/lv/fsky/jupiter.webp', 96, 96, 'cut'],
  ['real/lv/fsky/mars.webp', 48, 48, 'cut'],
  ['real/castle-lava.jpg', 2048, 1152, 'solid'],
  ['real/tempter-a.webp', 256, 400, 'cut'],
  ['real/tempter-b.webp', 256, 400, 'cut'],
  ['real/drone.webp', 256, 128, 'cut'],
  ['bg/1-1/street-tall.webp', 7124, 1280, 'sky'],
  ['bg/1-2/street.webp', 6144, 1152, 'sky'],
  ['bg/1-2/banner.webp', 376, 150, 'cut'],
  ['plane/plane-closed.webp', 1659, 454, 'cut'],
  ['plane/plane-open.webp', 1659, 454, 'cut'],
];

// Atlas cells the game repeats unmirrored across 4 × 4 tiles; the mirrored ones (and the two
// box faces, each drawn whole into one tile) need no seam of their own.
const TEXM = ['cloud', 'sandstone', 'limestone', 'oak', 'checker', 'roof', 'cobble', 'darkplank'];
const WHOLE = ['crateGold', 'crateUsed'];
const WRAPPING = TEXN.filter((t) => !TEXM.includes(t) && !WHOLE.includes(t));

const cache = new Map();
async function pixels(rel) {
  if (!cache.has(rel)) {
    const { data, info } = await sharp(path.join(ASSETS, rel))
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

function lineAlpha(p, horizontal, k) {
  let max = 0;
  const n = horizontal ? p.w : p.h;
  for (let i = 0; i < n; i++) max = Math.max(max, at(p, horizontal ? i : k, horizontal ? k : i)[3]);
  return max;
}

function lineMinAlpha(p, k) {
  let min = 255;
  for (let i = 0; i < p.w; i++) min = Math.min(min, at(p, i, k)[3]);
  return min;
}

/**
 * How well a rectangle of a picture wraps: the mean colour difference across its seam (last
 * column against the first, or last row against the first) divided by the mean difference
 * between neighbouring columns (rows) inside it. About 1 for a seamless picture.
 */
function seamRatio(p, [x0, y0, w, h], vertical = false) {
  const diff = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);
  const n = vertical ? h : w;
  const m = vertical ? w : h;
  const cell = (i, j) => (vertical ? at(p, x0 + j, y0 + i) : at(p, x0 + i, y0 + j));
  const lineDiff = (a, b) => {
    let s = 0;
    for (let j = 0; j < m; j++) s += diff(cell(a, j), cell(b, j));
    return s / m;
  };
  let inside = 0;
  for (let i = 0; i < n - 1; i++) inside += lineDiff(i, i + 1);
  inside /= n - 1;
  return lineDiff(n - 1, 0) / Math.max(1, inside);
}

// A seamless picture measures about 1; a cut edge measured 6 to 8 on these pictures.
const SEAM_MAX = 2.5;

test('every world picture exists with the size its layout needs', async () => {
  for (const [rel, w, h] of ART) {
    assert.ok(fs.existsSync(path.join(ASSETS, rel)), `${rel} is missing`);
    const meta = await sharp(path.join(ASSETS, rel)).metadata();
    assert.deepEqual([meta.width, meta.height], [w, h], rel);
  }
});

test('sizes the game computes with: atlas cells, street fractions, the plane box', async () => {
  const atlas = await sharp(path.join(ASSETS, 'real/tex/atlas.jpg')).metadata();
  assert.equal(atlas.width / 6, 256);
  assert.ok(TEXN.length === 19 && Math.ceil(TEXN.length / 6) * 256 <= atlas.height);
  // The plane is fitted to 553 × 151.2 units; the picture keeps that shape within 0.2 %.
  const plane = await sharp(path.join(ASSETS, 'plane/plane-open.webp')).metadata();
  assert.ok(Math.abs(plane.width / plane.height / (553 / 151.2) - 1) < 0.002);
  // The banner is 0.06108 of the Florida strip wide.
  const strip = await sharp(path.join(ASSETS, 'bg/1-2/street.webp')).metadata();
  const banner = await sharp(path.join(ASSETS, 'bg/1-2/banner.webp')).metadata();
  assert.ok(Math.abs(banner.width / strip.width - 0.06108) < 0.001);
});

test('cut-outs keep a clear margin; strips and layers a clear sky over a solid foot', async () => {
  for (const [rel, , , edge] of ART) {
    const p = await pixels(rel);
    if (edge === 'cut') {
      for (const [hz, k] of [
        [true, 0],
        [true, p.h - 1],
        [false, 0],
        [false, p.w - 1],
      ]) {
        assert.ok(
          lineAlpha(p, hz, k) <= 8,
          `${rel}: border ${hz ? 'row' : 'column'} ${k} not clear`,
        );
      }
    } else if (edge === 'cutTopBottom') {
      assert.ok(lineAlpha(p, true, 0) <= 8 && lineAlpha(p, true, p.h - 1) <= 8, rel);
    } else if (edge === 'sky') {
      assert.ok(lineAlpha(p, true, 0) <= 8, `${rel}: top row not clear`);
      assert.ok(lineMinAlpha(p, p.h - 1) >= 250, `${rel}: foot not solid`);
    } else {
      assert.ok(lineMinAlpha(p, 0) === 255 && lineMinAlpha(p, p.h - 1) === 255, rel);
    }
  }
});

test('pictures the game repeats side by side join their own edges', async () => {
  for (const [rel, , , , tile] of ART) {
    if (!tile) continue;
    const p = await pixels(rel);
    const r = seamRatio(p, [0, 0, p.w, p.h]);
    assert.ok(r <= SEAM_MAX, `${rel}: left/right seam ${r.toFixed(2)}× the inside`);
    if (tile === 'tileXY') {
      const v = seamRatio(p, [0, 0, p.w, p.h], true);
      assert.ok(v <= SEAM_MAX, `${rel}: top/bottom seam ${v.toFixed(2)}× the inside`);
    }
  }
});

test('every atlas texture repeated unmirrored wraps both ways; the measure catches a cut', async () => {
  const p = await pixels('real/tex/atlas.jpg');
  const box = (name) => {
    const i = TEXN.indexOf(name);
    return [(i % 6) * 256, Math.floor(i / 6) * 256, 256, 256];
  };
  for (const name of WRAPPING) {
    for (const vertical of [false, true]) {
      const r = seamRatio(p, box(name), vertical);
      assert.ok(
        r <= SEAM_MAX,
        `${name}: ${vertical ? 'top/bottom' : 'left/right'} seam ${r.toFixed(2)}`,
      );
    }
  }
  // Half a texture does not wrap (its seam cuts through the pattern), and the measure says so.
  const [x0, y0] = box('basalt');
  assert.ok(seamRatio(p, [x0, y0, 128, 256]) > SEAM_MAX * 2);
});

test('the soldiers’ crests meet the recolour rule, and nothing else on them does', async () => {
  const rule = ([r, g, b, a]) => a > 0 && r > 120 && r > 1.7 * g && r > 1.7 * b;
  for (const rel of ['soldier1.webp', 'soldier2.webp']) {
    const p = await pixels(rel);
    let opaque = 0;
    let red = 0;
    let low = 0;
    for (let y = 0; y < p.h; y++) {
      for (let x = 0; x < p.w; x++) {
        const c = at(p, x, y);
        if (c[3] > 0) opaque++;
        if (rule(c)) {
          red++;
          if (y > p.h * 0.4) low++;
        }
      }
    }
    assert.ok(red / opaque > 0.06, `${rel}: crest covers ${((100 * red) / opaque).toFixed(1)} %`);
    assert.equal(low, 0, `${rel}: ${low} red pixels below the helmet`);
  }
});

test('points the game draws onto lie on the pictures', async () => {
  const dark = (c) => c[3] > 200 && c[0] + c[1] + c[2] < 200;
  const menorah = await pixels('menorah.webp');
  for (const [fx, fy] of WICKS) {
    // The wick: a dark stroke just under the point where the flame is drawn.
    const hit = [1, 2, 3, 4, 5, 6].some((d) =>
      dark(at(menorah, fx * menorah.w, fy * menorah.h + d)),
    );
    assert.ok(hit, `no wick under ${fx}, ${fy}`);
  }
  const drone = await pixels('real/drone.webp');
  for (const [fx, fy] of DRONE_ROTORS) assert.ok(at(drone, fx * drone.w, fy * drone.h)[3] > 200);
  for (const rel of ['real/tempter-a.webp', 'real/tempter-b.webp']) {
    const t = await pixels(rel);
    for (const [fx, fy] of TEMPTER_EYES) assert.ok(dark(at(t, fx * t.w, fy * t.h)), `${rel} eyes`);
  }
  const tb = await pixels('real/tempter-b.webp');
  assert.ok(at(tb, TEMPTER_HAND_B[0] * tb.w, TEMPTER_HAND_B[1] * tb.h + 4)[3] > 200, 'raised hand');
  for (const rel of ['plane/plane-closed.webp', 'plane/plane-open.webp']) {
    const pl = await pixels(rel);
    const x = PLANE_DOOR.x * pl.w;
    assert.ok(at(pl, x, PLANE_DOOR.sill * pl.h - 10)[3] > 200, `${rel}: door sill`);
  }
  const open = await pixels('plane/plane-open.webp');
  const inside = at(open, PLANE_DOOR.x * open.w, PLANE_DOOR.sill * open.h - 20);
  assert.ok(inside[0] > 200 && inside[2] < 170, 'open door shows the warm cabin light');
});

test('Quillan Street: the ladder column of 337 is a blank pier up to its roof line', async () => {
  const p = await pixels('bg/1-1/street-tall.webp');
  const x = (4236 / 7124) * p.w;
  const roof = (372 / 1280) * p.h;
  const ground = (1219 / 1280) * p.h;
  // The cornice's ink edge sits on the roof line.
  const edge = [-1, 0, 1].map((d) => at(p, x, roof + d)).some((c) => c[0] + c[1] + c[2] < 240);
  assert.ok(edge, 'roof line edge');
  const col = [];
  for (let y = roof + 60; y < ground - 30; y += 4) col.push(at(p, x, y));
  assert.ok(col.every((c) => c[3] === 255));
  // No window frame, sill or sign crosses it: only the pier's own soft shading changes.
  const lum = col.map((c) => c[0] + c[1] + c[2]);
  const step = Math.max(...lum.slice(1).map((l, i) => Math.abs(l - lum[i])));
  assert.ok(Math.min(...lum) > 300, 'an ink line crosses the pier');
  assert.ok(step < 40, `pier jumps by ${step}: a window or sign stands in the column`);
  // And the sky above the roofs is left to the game.
  assert.equal(at(p, x, 4)[3], 0);
});

test('Florida: the family house is centred where the banner hangs, on plain wall', async () => {
  const p = await pixels('bg/1-2/street.webp');
  const cx = 0.49814 * p.w;
  const half = (0.06108 * p.w) / 2;
  const band = [];
  for (let x = cx - half; x < cx + half; x += 6) {
    for (let y = 0.33 * p.h; y < 0.41 * p.h; y += 6) band.push(at(p, x, y));
  }
  assert.ok(
    band.every((c) => c[3] === 255 && c[0] > 200 && c[1] > 190),
    'wall behind the banner',
  );
});
