// Canvas sizing: scale in sixteenths, the virtual size, the device pixel ratio cap.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { BASE_H, TS, computeView, resize, view } from '../../client/shell/screen.js';

const near = (a, b, eps = 0.01) => Math.abs(a - b) < eps;

test('sizing table', () => {
  const table = [
    // [innerW, innerH, ratio] -> SC, VW, VH
    [[1280, 720, 1], { SC: 3.75, VW: 341.33, VH: 192 }],
    [[1280, 700, 1], { SC: 3.625, VW: 353.1, VH: 193.1 }],
    [[1920, 1080, 1], { SC: 5.625, VW: 341.33, VH: 192 }],
    [[390, 844, 3], { SC: 13.1875, VW: 88.72, VH: 192.0 }],
    [[300, 150, 1], { SC: 1, VW: 300, VH: 150 }], // under 192 device pixels: cut at the bottom
  ];
  for (const [[w, h, r], want] of table) {
    const v = computeView(w, h, r);
    assert.equal(v.SC, want.SC, `${w}x${h}@${r} SC`);
    assert.ok(near(v.VW, want.VW), `${w}x${h}@${r} VW ${v.VW}`);
    assert.ok(near(v.VH, want.VH, 0.05), `${w}x${h}@${r} VH ${v.VH}`);
    assert.equal((v.SC * TS) % 1, 0, 'a tile is whole pixels');
    if (v.H >= BASE_H) assert.ok(v.VH >= BASE_H && v.VH < BASE_H * (1 + 1 / 12));
  }
});

test('device pixel ratio: capped at 3, 1 when missing', () => {
  assert.deepEqual(
    [4, 0, undefined, 2].map((r) => computeView(100, 100, r).DPR),
    [3, 1, 1, 2],
  );
  const v = computeView(1000.4, 500.6, 1.5);
  assert.deepEqual([v.W, v.H], [1501, 751]);
});

test('resize mutates the one view record', () => {
  const before = view;
  assert.deepEqual({ ...view }, { DPR: 1, W: 0, H: 0, SC: 1, VW: 320, VH: 192 });
  resize({ innerWidth: 1280, innerHeight: 720, devicePixelRatio: 1 });
  assert.equal(view, before);
  assert.equal(view.SC, 3.75);
});
