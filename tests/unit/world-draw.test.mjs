// The drawing's pure parts: easing, the day-and-night sky's maths, atlas cells, tile variants
// and cache keys, lava runs, the street strip's geometry, the banner's fade and the player's
// drawing height and pose.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { smooth01 } from '../../client/world/draw/pics.js';
import {
  SKY_KEYS,
  skyPhase,
  sunHeight,
  skyColors,
  nightOf,
  warmthOf,
  cloudWeights,
} from '../../client/world/draw/skycycle.js';
import { atlasRect, texSpan, spanCell, TEXN } from '../../client/world/draw/atlas.js';
import {
  tileVariant,
  depthAbove,
  cloudOpen,
  stormFlash,
  tileKey,
  TOP,
  LEFT,
  RIGHT,
  BOTTOM,
} from '../../client/world/draw/tilevariant.js';
import { lavaRuns } from '../../client/world/draw/castle.js';
import { fitHeight, stripX } from '../../client/world/draw/streetbg.js';
import { REAL_BG, REAL_BG_FOR } from '../../client/world/draw/realbg.js';
import { matOf, isDark } from '../../client/world/draw/themes.js';
import { bannerAlpha } from '../../client/world/draw/hud.js';
import { drawHeight, poseOf, charScale } from '../../client/world/draw/player.js';

const near = (a, b, eps = 1e-9) => Math.abs(a - b) <= eps;

test('smooth01 clamps and eases', () => {
  for (const [k, want] of [
    [-1, 0],
    [0, 0],
    [0.5, 0.5],
    [0.25, 0.15625],
    [1, 1],
    [3, 1],
  ])
    assert.ok(near(smooth01(k), want), `${k}`);
});

test('the sky phase: 45 s cycle begun 0.06 in, a fixed phase wins', () => {
  assert.ok(near(skyPhase(10, 10), 0.06));
  assert.ok(near(skyPhase(10 + 45 * 0.94, 10), 0, 1e-9) || near(skyPhase(10 + 45 * 0.94, 10), 1));
  assert.ok(near(skyPhase(999, 3, 0.8), 0.8));
  assert.ok(near(skyPhase(0, 0, 1.25), 0.25));
});

test('the sun is up for phase < 0.58, highest at 0.29, lowest at 0.79', () => {
  assert.ok(near(sunHeight(0.29), 1));
  assert.ok(near(sunHeight(0.79), -1));
  assert.ok(near(sunHeight(0), 0));
  assert.ok(sunHeight(0.1) > 0 && sunHeight(0.6) < 0);
  // Lingers near the horizon: |e| below |sin| away from the ends.
  assert.ok(sunHeight(0.1) < Math.sin((Math.PI * 0.1) / 0.58));
});

test('sky colours are the keys at the keys and linear between', () => {
  const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));
  for (const [e, ...cols] of SKY_KEYS) assert.deepEqual(skyColors(e), cols.map(hex), `e ${e}`);
  // Halfway between 0 and 0.12: each channel halfway (rounded).
  const mid = skyColors(0.06);
  const a = SKY_KEYS[3].slice(1).map(hex);
  const b = SKY_KEYS[4].slice(1).map(hex);
  mid.forEach((c, j) =>
    c.forEach((v, n) => assert.ok(Math.abs(v - (a[j][n] + b[j][n]) / 2) <= 0.5)),
  );
  assert.deepEqual(skyColors(-5), SKY_KEYS[0].slice(1).map(hex));
  assert.deepEqual(skyColors(5), SKY_KEYS[6].slice(1).map(hex));
});

test('night, warmth and cloud weights by sun height', () => {
  assert.equal(nightOf(1), 0);
  assert.equal(nightOf(-1), 1);
  assert.ok(near(nightOf(0.02 - 0.12), 0.5));
  assert.ok(near(warmthOf(0.05), 0.9));
  assert.equal(warmthOf(-0.07), 0);
  assert.equal(warmthOf(0.5), 0);
  for (const e of [-1, -0.05, 0, 0.05, 0.1, 0.3, 1]) {
    const w = cloudWeights(e);
    assert.ok(w.day >= 0 && w.night >= 0 && w.warm >= 0);
    assert.ok(near(w.day + w.night + w.warm, 1), `e ${e}`);
  }
  assert.equal(cloudWeights(1).day, 1);
  assert.equal(cloudWeights(-1).night, 1);
});

test('atlas cells: 6 per row, in the texture order', () => {
  assert.equal(TEXN.length, 19);
  assert.deepEqual(atlasRect('soil', 1536), { x: 0, y: 0, s: 256 });
  assert.deepEqual(atlasRect('roof', 1536), { x: 256, y: 256, s: 256 });
  assert.deepEqual(atlasRect('basalt', 1536), { x: 0, y: 768, s: 256 });
  assert.deepEqual(atlasRect('books', 768), { x: 640, y: 256, s: 128 });
  assert.equal(atlasRect('nothing', 1536), null);
  assert.equal(texSpan('cloud'), 8);
  assert.equal(texSpan('granite'), 4);
  assert.deepEqual(spanCell('granite', 9, -1), [1, 3]);
  assert.deepEqual(spanCell('cobble', 9, 17), [1, 1]);
});

const grid = (rows) => rows.map((r) => [...r]);

test('tile variants: open sides of ground and columns, the box cycle', () => {
  const g = grid(['..CC', '.##C', '####']);
  assert.equal(tileVariant(g, '#', 1, 1), TOP | LEFT);
  assert.equal(tileVariant(g, '#', 2, 1), TOP | RIGHT);
  // Column 0 and the last column never count as open to the side.
  assert.equal(tileVariant(g, '#', 0, 2), TOP);
  assert.equal(tileVariant(g, '#', 3, 2), TOP);
  // Columns ignore the border exception.
  assert.equal(tileVariant(g, 'C', 3, 0), TOP | RIGHT);
  assert.equal(tileVariant(g, 'C', 3, 1), LEFT | RIGHT);
  assert.deepEqual(
    [0, 0.17, 0.34, 0.5, 0.67].map((t) => tileVariant(g, '?', 0, 0, t)),
    [0, 1, 2, 3, 0],
  );
  assert.equal(tileVariant(g, 'B', 0, 0, 3), 0);
});

test('depth under like cells, cloud banks open sides, storm flashes', () => {
  const g = grid(['S..', 'S#.', 'S#.', '.S.']);
  assert.equal(depthAbove(g, 1, 2, '#', 4), 1);
  assert.equal(depthAbove(g, 0, 2, 'S#', 5), 2);
  assert.equal(depthAbove(g, 0, 2, 'S#', 1), 1);
  assert.equal(cloudOpen(g, 0, 0), TOP | LEFT | RIGHT);
  assert.equal(cloudOpen(g, 0, 1), LEFT | RIGHT);
  assert.equal(cloudOpen(g, 0, 2), LEFT | RIGHT | BOTTOM);
  assert.equal(cloudOpen(g, 1, 3), TOP | LEFT | RIGHT | BOTTOM);
  assert.equal(stormFlash(0, 0), true);
  assert.equal(stormFlash(0.5, 0), false);
});

test('tile picture keys: span position only with the atlas', () => {
  assert.equal(tileKey('#', 1, 2, 0, true, 9, 12), '#1.2.0.1.4');
  assert.equal(tileKey('#', 1, 2, 0, true, 17, 4), tileKey('#', 1, 2, 0, true, 9, 12));
  assert.equal(tileKey('#', 1, 0, 0, false, 9, 12), tileKey('#', 1, 0, 0, false, 3, 1));
  assert.notEqual(tileKey('?', 0, 0, 0, true, 0, 0), tileKey('?', 1, 0, 0, true, 0, 0));
});

test('lava lies in the columns whose two bottom rows are open', () => {
  const g = grid(['......', '#..#..', '#..#..']);
  assert.deepEqual(lavaRuns(g, 0, 5), [
    [1, 2],
    [4, 5],
  ]);
  assert.deepEqual(lavaRuns(g, 2, 4), [
    [2, 2],
    [4, 4],
  ]);
  assert.deepEqual(lavaRuns(grid(['..', '#.', '..']), 0, 1), [[1, 1]]);
});

test('the street strip meets the ground and crosses the level once', () => {
  const rec = REAL_BG['1-1'];
  // At the camera's resting height its top is the screen's top.
  const h = fitHeight(rec, 192, 14);
  assert.ok(near(rec.groundAt * h, 161));
  assert.ok(near(stripX(7000, 341, 0, 3200), 0));
  assert.ok(near(stripX(7000, 341, 3200 - 341, 3200), -(7000 - 341)));
  assert.ok(near(stripX(7000, 341, 99999, 3200), -(7000 - 341)));
  assert.ok(near(stripX(7000, 400, 10, 300), 0));
});

test('backdrop records and materials by key, then theme', () => {
  assert.equal(REAL_BG_FOR({ key: '1-3', theme: 'sky' }), REAL_BG.sky);
  assert.equal(REAL_BG_FOR({ key: '1-4', theme: 'fort' }).dayNight, true);
  assert.equal(REAL_BG_FOR({ room: 'x', key: '1-1', theme: 'hills' }), null);
  assert.equal(matOf({ key: '1-5', theme: 'temple' }).body, 'basalt');
  assert.equal(matOf({ key: '9-9', theme: 'cave' }).body, 'caverock');
  assert.equal(matOf({ room: 'r', key: '1-1', theme: 'kitchen' }).body, 'checker');
  assert.equal(matOf({ key: 'zz', theme: 'nope' }).body, 'soil');
});

test('darkness: by the sky colours, a painted level only in a cave', () => {
  assert.equal(isDark({ theme: 'cave', key: 'q' }), true);
  assert.equal(isDark({ theme: 'hills', key: 'q' }), false);
  // The fortress sky is dark but its level has a painted backdrop.
  assert.equal(isDark({ theme: 'fort', key: '1-4' }), false);
  assert.equal(isDark({ theme: 'fort', key: 'other', room: 'r' }), true);
  const L = { theme: 'cave', key: 'q' };
  isDark(L);
  L.theme = 'hills';
  assert.equal(isDark(L), true, 'cached on the level');
});

test('the banner fades in over 0.3 s and out from 2.5 s to 3 s', () => {
  for (const [t, a] of [
    [0, 0],
    [0.15, 0.5],
    [0.3, 1],
    [2.5, 1],
    [2.75, 0.5],
    [3, 0],
    [4, 0],
  ])
    assert.ok(near(bannerAlpha(t), a), `t ${t}`);
});

test('the player drawing height by form and transformation', () => {
  const ch = { scale: 1 };
  const P = (o) => ({ ch, form: 0, mega: 0, megaGrow: 0, grow: 0, miniT: 0, ...o });
  assert.equal(charScale({ scale: 0.62, ds: 0.78 }), (0.9 + 0.062) * 0.78);
  assert.equal(drawHeight(P({})), 30);
  assert.equal(drawHeight(P({ form: 2 })), 40);
  assert.equal(drawHeight(P({ form: 3 })), 13);
  assert.ok(near(drawHeight(P({ mega: 5 })), 117));
  assert.deepEqual(
    [0.6, 0.55].map((g) => drawHeight(P({ grow: g }))),
    [30, 40],
  );
  // Growing MEGA steps up in sixths, flickering 0.17 lower on odd beats.
  assert.ok(near(drawHeight(P({ megaGrow: 0.45 }), 0), 30 + 87 * 0.5));
  assert.ok(near(drawHeight(P({ megaGrow: 0.45 }), 0.05), 30 + 87 * 0.33));
});

test('the pose: jump in the air or dead, run and idle alternate every 9 px', () => {
  const P = (o) => ({ onGround: true, dead: 0, flag: 0, vx: 0, runT: 0, ...o });
  assert.equal(poseOf(P({ onGround: false })), 'jump');
  assert.equal(poseOf(P({ dead: 0.2 })), 'jump');
  assert.equal(poseOf(P({ vx: 5 })), 'idle');
  assert.equal(poseOf(P({ vx: 50, runT: 4 })), 'idle');
  assert.equal(poseOf(P({ vx: 50, runT: 10 })), 'run');
  assert.equal(poseOf(P({ vx: -50, runT: 19 })), 'idle');
});
