// The closing film's timeline as a function of the film time: which plates and layers show at
// the film's moments, how the family walks into the gates, and how a plate covers the screen.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  END_T,
  HOLD_T,
  T,
  filmAt,
  platesAt,
  walkOrder,
  walkStart,
  walkers,
  WALK_FOR,
} from '../../client/finale/timeline.js';
import { coverPlate } from '../../client/finale/cover.js';

const between = (v, lo, hi) => v > lo && v < hi;

test('the plates that show at each moment of the film', () => {
  const CASES = [
    [0, ['hills']],
    [10, ['hills']],
    [15.5, ['hills', 'jlm']],
    [17, ['jlm']],
    [T.light0, ['jlm']],
    [T.desc0, ['jlm']],
    [40, ['jlm', 'temple2']],
    [42, ['temple2']],
    [44, ['temple2', 'gate']],
    [46, ['gate']],
    [END_T, ['gate']],
    [HOLD_T + 20, ['gate']],
  ];
  for (const [t, plates] of CASES) assert.deepEqual(platesAt(t), plates, `t = ${t}`);
});

// [t, what must hold of filmAt(t), why]
const LAYERS = [
  [0, (f) => f.black === 1 && f.hills.cloud.y > 1.2, 'black, the cloud still under the screen'],
  [
    3,
    (f) => between(f.hills.cloud.y, 0.66, 1.25) && f.hills.cloud.back === 0,
    'rising, family from the front',
  ],
  [3, (f) => f.hills.wisps.length === 0 && f.black === 0, 'no wisps yet; faded in'],
  [7, (f) => between(f.hills.cloud.back, 0, 1) && f.hills.wisps.length === 3, 'turning; wisps'],
  [10, (f) => f.hills.cloud.back === 1 && f.hills.wisps.every((w) => w.a > 0), 'seen from behind'],
  [16, (f) => between(f.jlm.a, 0, 1) && between(f.jlm.cloud.a, 0, 1), 'Jerusalem fading in'],
  [
    21.5,
    (f) => f.jlm.flag === 1 && f.jlm.empty === 0 && f.jlm.beam === 0,
    'the flag; no light yet',
  ],
  [23, (f) => f.jlm.beam > 0 && f.jlm.glow > 0 && f.jlm.flag === 1, 'the beam comes down'],
  [
    26,
    (f) => between(f.jlm.flag, 0, 1) && between(f.jlm.empty, 0, 1),
    'dome and flag turn to light',
  ],
  [
    26,
    (f) => between(f.jlm.sparks, 0, 1) && between(f.brighten, 0, 0.12),
    'sparks, a gentle brightening',
  ],
  [
    28.5,
    (f) => f.jlm.flag === 0 && f.jlm.empty === 1 && f.jlm.house === null,
    'gone; no House yet',
  ],
  [
    29.5,
    (f) => between(f.jlm.house.a, 0, 1) && between(f.jlm.house.p, 0, 0.1),
    'the House appears high up',
  ],
  [T.land, (f) => f.jlm.house.p === 1 && f.jlm.house.sway === 0, 'the House has settled'],
  [38, (f) => f.jlm.house.cloud === 0 && f.jlm.house.rest > 0, 'its cloud melted, light on it'],
  [38, (f) => f.jlm.cloud.glide > 0 && f.jlm.beam < 0.4, 'the family glides; the beam fades'],
  [40, (f) => between(f.temple.a, 0, 1) && f.temple.cloud.a === 1, 'the close view fades in'],
  [43.5, (f) => between(f.temple.cloud.a, 0, 1) && f.gate.walkers.length > 0, 'the walk begins'],
  [
    END_T,
    (f) => f.gate.light === 1 && between(f.gate.veil, 0, 0.35),
    'full light, the veil rising',
  ],
];

test('the layers of each scene at the film’s moments', () => {
  const heights = Array(23).fill(1.62);
  for (const [t, ok, why] of LAYERS) assert.ok(ok(filmAt(t, heights)), `t = ${t}: ${why}`);
});

test('the film never whites out, and holds its last picture after the end', () => {
  for (let t = 0; t <= HOLD_T; t += 0.1) {
    const f = filmAt(t);
    assert.ok(f.brighten <= 0.12 + 1e-9, `brightening at ${t}`);
    if (f.gate) assert.ok(f.gate.veil <= 0.35 + 1e-9, `veil at ${t}`);
  }
  assert.deepEqual(filmAt(HOLD_T + 30), filmAt(HOLD_T));
  assert.notDeepEqual(filmAt(HOLD_T - 1), filmAt(HOLD_T));
});

test('the family walks in by index mod 5, then index, in waves of six', () => {
  const order = walkOrder(23);
  assert.deepEqual(order.slice(0, 7), [0, 5, 10, 15, 20, 1, 6]);
  assert.deepEqual(
    [...order].sort((a, b) => a - b),
    [...Array(23).keys()],
  );
  assert.equal(walkStart(0), T.walk0);
  assert.ok(Math.abs(walkStart(5) - (T.walk0 + 5 * 0.35)) < 1e-9);
  assert.ok(Math.abs(walkStart(6) - (T.walk0 + 0.6)) < 1e-9);
  const heights = Array.from({ length: 23 }, (_, i) => (i === 0 ? 1.8 : 1.62));
  // just after the walk begins only the first is on the stair, full size and at the foot
  const first = walkers(T.walk0 + 0.01, heights);
  assert.deepEqual(
    first.map((w) => w.i),
    [0],
  );
  assert.ok(Math.abs(first[0].h - 0.36 * (1.8 / 1.62)) < 0.01);
  // later: the far ones (further along) come first, so the near ones cover them
  const mid = walkers(46, heights);
  for (let k = 1; k < mid.length; k++) assert.ok(mid[k - 1].d >= mid[k].d);
  // one who has walked the whole way in has gone into the light
  const late = walkers(walkStart(0) + WALK_FOR * 1.05, heights);
  assert.ok(!late.some((w) => w.i === 0));
  // lanes spread across the stair, no two alike
  const lanes = new Set(walkers(60, heights).map((w) => w.x0.toFixed(4)));
  assert.equal(lanes.size, walkers(60, heights).length);
});

test('a plate covers the screen: no edge shows, the chosen point centred where it can be', () => {
  const CASES = [
    [1280, 720, { zoom: 1.04, fu: 0.5, fv: 0.5 }],
    [1920, 1080, { zoom: 1.25, fu: 0.5, fv: 0.4 }],
    [800, 1200, { zoom: 1, fu: 0.9, fv: 0.1 }],
    [2560, 1080, { zoom: 1.02, fu: 0.05, fv: 0.95 }],
  ];
  for (const [sw, sh, p] of CASES) {
    const m = coverPlate(sw, sh, 1920, 1080, p);
    assert.ok(m.x <= 0 && m.y <= 0, 'no gap at the top left');
    assert.ok(m.x + m.w >= sw - 1e-6 && m.y + m.h >= sh - 1e-6, 'no gap at the bottom right');
    // the point sits at the centre unless the plate is held against an edge
    const [cx, cy] = m.at(p.fu, p.fv);
    const near = (a, b) => Math.abs(a - b) < 1e-6;
    assert.ok(near(cx, sw / 2) || near(m.x, 0) || near(m.x + m.w, sw), `x for ${sw}×${sh}`);
    assert.ok(near(cy, sh / 2) || near(m.y, 0) || near(m.y + m.h, sh), `y for ${sw}×${sh}`);
  }
  const m = coverPlate(1280, 720, 1920, 1080, { zoom: 1.2, fu: 0.5, fv: 0.45 });
  assert.deepEqual(
    m.at(0.5, 0.45).map((v) => Math.round(v)),
    [640, 360],
  );
});
