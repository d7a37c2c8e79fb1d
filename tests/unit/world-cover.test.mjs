// The rows at the bottom of the view that opaque tiles cover edge to edge: the level frame leaves
// the backdrop out there, so a cell that lets anything through must end the covered rows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { view } from '../../client/shell/screen.js';
import { BUMPS } from '../../client/world/state.js';
import { coveredFrom, drawTiles } from '../../client/world/draw/tiles.js';

setCanvasMaker((w, h) => createCanvas(w, h));
Object.assign(view, { W: 320, H: 192, SC: 1, VW: 320, VH: 192 });

// A 22 x 12 level, empty above the two given bottom rows; the camera at eye.
function cover(row10, row11, eye = { x: 0, y: 0 }, h = 12) {
  const g = Array.from({ length: h }, () => '.'.repeat(22));
  g[10] = row10;
  g[11] = row11;
  const L = { g, w: 22, h, theme: 'hills' };
  drawTiles(createCanvas(320, 192).getContext('2d'), L, eye, 320, 192, 0);
  return coveredFrom(L, eye, 320, 192, 0);
}

const full = (c) => c.repeat(22);
const withAt = (c, i, x) => full(c).slice(0, i) + x + full(c).slice(i + 1);

test('the backdrop is covered from the highest row of opaque ground down', () => {
  const cases = [
    ['two rows of ground', full('#'), full('#'), 160],
    ['bricks on ground', full('B'), full('#'), 160],
    ['a pit in the lower row', full('#'), withAt('#', 7, '.'), Infinity],
    ['a gap in the upper row', withAt('#', 20, '.'), full('#'), 176],
    ['a coin in the upper row', withAt('B', 3, 'o'), full('#'), 176],
    ['a box that shows its shine', withAt('B', 3, '?'), full('#'), 176],
    ['a hidden box', withAt('B', 3, 'H'), full('#'), 176],
  ];
  for (const [what, r10, r11, want] of cases) assert.equal(cover(r10, r11), want, what);
});

test('a bumped cell, a view beyond the level and pictures not in use cover nothing', () => {
  BUMPS.push({ x: 4, y: 11, t: 0.05 });
  try {
    assert.equal(cover(full('#'), full('#')), Infinity, 'the bump lifts a bottom cell');
  } finally {
    BUMPS.length = 0;
  }
  assert.equal(cover(full('#'), full('#'), { x: 0, y: 16 }), Infinity, 'the view reaches below');
  assert.equal(cover(full('#'), full('#'), { x: 40, y: 0 }), Infinity, 'and past the right edge');
  const L = { g: [full('#')], w: 22, h: 1, theme: 'hills' };
  assert.equal(coveredFrom(L, { x: 0, y: -176 }, 320, 192, 0), Infinity, 'not drawn yet');
});
