// Walking in the 3D places: blocking against the floor rectangles, the arrow pad's rule, two
// controllers read together, and the buttons that close a place on their press.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  BODY_R,
  blocked,
  keyValues,
  padValues,
  readPads,
  walkStep,
} from '../../client/places/three/walk.js';
import { PAD_CLOSE } from '../../client/places/three/frame.js';
import { padEdges } from '../../client/places/host.js';

const SET = {
  fwd: 1.7,
  back: 1.2,
  side: 1.2,
  pitchMin: -0.8,
  pitchMax: 0.6,
  rest: -0.05,
  eye: 1.6,
};
const state = (o) => ({
  yaw: 0,
  pitch: 0,
  x: 0,
  z: 0,
  v: 0,
  w: 0,
  sv: 0,
  eye: 1.6,
  bob: 0,
  lastLook: -9,
  t: 0,
  ...o,
});
const walk = (S, inp, secs, solids, set = SET) => {
  for (let i = 0; i < secs * 60; i++) {
    S.t += 1 / 60;
    walkStep(S, inp, 1 / 60, set, solids);
  }
  return S;
};

test('a point is blocked strictly inside a rectangle grown by the body', () => {
  const R = [[0, 0, 1, 1]];
  for (const [x, z, want] of [
    [0.5, 0.5, true],
    [-BODY_R + 0.01, 0.5, true],
    [-BODY_R, 0.5, false], // on the grown edge: free
    [1.3, 1.3, false],
    [0.5, 1 + BODY_R - 0.01, true],
  ]) {
    assert.equal(blocked(x, z, R), want, `${x}, ${z}`);
  }
});

test('walking straight ahead eases up to speed along the heading', () => {
  const S = walk(state(), { f: 1 }, 2, []);
  assert.ok(Math.abs(S.v - 1.7) < 0.01);
  assert.ok(S.z < -2.5 && Math.abs(S.x) < 1e-9, `z ${S.z}`);
  assert.ok(S.bob > 0);
  const run = walk(state(), { f: 1, run: true }, 2, []);
  assert.ok(Math.abs(run.v - 1.7 * 1.6) < 0.02);
  const backS = walk(state(), { f: -1 }, 2, []);
  assert.ok(Math.abs(backS.v + 1.2) < 0.01 && backS.z > 1.5);
});

test('the body slides along a wall it walks into at a slant, and stops in a corner', () => {
  // A wall across the way ahead (z < -1), walked at 45 degrees to the left.
  const wall = [[-9, -3, 9, -1]];
  const S = walk(state({ yaw: Math.PI / 4 }), { f: 1 }, 3, wall);
  assert.ok(Math.abs(S.z - (-1 + BODY_R)) < 0.05, `held at the wall, z ${S.z}`);
  assert.ok(S.x < -2.5, `slid along it, x ${S.x}`);
  // A second wall to the left closes a corner: the body stays out of both.
  const corner = [...wall, [-9, -3, -1, 9]];
  const C = walk(state({ yaw: Math.PI / 4 }), { f: 1 }, 3, corner);
  assert.ok(!blocked(C.x, C.z, corner));
  assert.ok(Math.abs(C.x - (-1 + BODY_R)) < 0.05 && Math.abs(C.z - (-1 + BODY_R)) < 0.05);
});

test('side steps, turning and looking; walking levels the view unless just dragged', () => {
  const S = walk(state(), { s: 1 }, 1, []);
  assert.ok(S.x > 0.5 && Math.abs(S.z) < 1e-9, 'KeyE steps right');
  const T = walk(state(), { t: 1 }, 1, []);
  assert.ok(T.yaw > 1.2 && T.yaw < 1.9, `turned left ${T.yaw}`);
  const L = walk(state(), { lookY: 1 }, 2, []);
  assert.equal(L.pitch, SET.pitchMin, 'looking is held in the pitch range');
  const lev = walk(state({ pitch: 0.5 }), { f: 1 }, 3, []);
  assert.ok(Math.abs(lev.pitch - SET.rest) < 0.01);
  const dragged = walk(state({ pitch: 0.5, lastLook: 0 }), { f: 1 }, 1, []);
  assert.equal(dragged.pitch, 0.5);
});

test('the eye eases to the wanted height', () => {
  const S = walk(state(), {}, 1, [], { ...SET, eye: 1.88 });
  assert.ok(Math.abs(S.eye - 1.88) < 0.001);
});

test('keys: arrows and WASD walk and turn, Q and E step only where asked', () => {
  assert.deepEqual(keyValues({ ArrowUp: true, KeyA: true, ShiftLeft: true }), {
    f: 1,
    t: 1,
    s: 0,
    run: true,
  });
  assert.deepEqual(keyValues({ KeyS: true, ArrowDown: true, KeyD: true, KeyE: true }), {
    f: -1,
    t: -1,
    s: 0,
    run: false,
  });
  assert.equal(keyValues({ KeyQ: true }, true).s, -1);
});

test('the arrow pad: centre, sides, corners, and opposite fingers', () => {
  const cases = [
    ['centre', [{ x: 0.05, y: -0.08 }], 0, 0],
    ['nothing', [], 0, 0],
    ['up side', [{ x: 0.02, y: -0.4 }], 1, 0],
    ['right side', [{ x: 0.4, y: 0 }], 0, -1],
    ['up side, a little left', [{ x: -0.17, y: -0.45 }], 1, 0],
    ['upper left corner', [{ x: -0.35, y: -0.35 }], 1, 1],
    ['lower right corner', [{ x: 0.3, y: 0.38 }], -1, -1],
    [
      'up and down cancel',
      [
        { x: 0, y: -0.4 },
        { x: 0, y: 0.4 },
      ],
      0,
      0,
    ],
    [
      'two ups clamp',
      [
        { x: 0, y: -0.4 },
        { x: 0, y: -0.3 },
      ],
      1,
      0,
    ],
  ];
  for (const [name, fingers, f, t] of cases) {
    const r = padValues(fingers);
    assert.deepEqual([r.f, r.t], [f, t], name);
    assert.deepEqual(r.lit, { up: f > 0, down: f < 0, left: t > 0, right: t < 0 }, name);
  }
});

const pad = (axes = [0, 0, 0, 0], pressed = []) => ({
  connected: true,
  axes,
  buttons: Array.from({ length: 17 }, (_, i) => ({
    pressed: pressed.includes(i),
    value: pressed.includes(i) ? 1 : 0,
  })),
});

test('two controllers add up; small axis values are ignored', () => {
  const r = readPads([pad([0.1, -0.5, 0.3, 0]), pad([0, -0.3, 0, -0.15], [14]), null]);
  assert.ok(Math.abs(r.f - 0.8) < 1e-9);
  assert.equal(r.t, 1);
  assert.equal(r.lookX, 0.3);
  assert.equal(r.lookY, 0);
  assert.equal(readPads([pad(undefined, [12]), pad(undefined, [13, 15])]).f, 0);
});

test('the closing buttons (1 and 8) count on their press edge, on any controller', () => {
  const was = new Map();
  const seen = [];
  for (const pads of [
    [pad(undefined, [1]), pad()], // held as the place opens: not a press
    [pad(), pad()],
    [pad(undefined, [1]), pad()],
    [pad(undefined, [1]), pad(undefined, [8])], // the second controller's own press
    [pad(undefined, [1]), pad(undefined, [8])], // both still held: none
    [pad(undefined, [0, 2, 3]), pad()], // other buttons do not close
    [pad(), pad(undefined, [8])],
  ]) {
    const edges = padEdges(
      pads.map((p, index) => ({ ...p, index })),
      was,
    );
    seen.push(edges.some((p) => PAD_CLOSE.some((k) => p.pressed[k])));
  }
  assert.deepEqual(seen, [false, false, true, true, false, false, true]);
});
