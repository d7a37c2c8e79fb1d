// The menus' own rules that need no browser: the map walk's pace, the select grid's moves, the
// title's flames and parade, the settings' see-through steps and the mode menu's rows.
import test from 'node:test';
import assert from 'node:assert/strict';
import { boot } from './shell-save-kit.mjs';
import { SEL_ROWS, CHARS } from '../../client/shell/characters.js';
import { save } from '../../client/meta/save.js';
import { mapState, startWalk, walkStep } from '../../client/menus/map.js';
import { gridMove, gridSpot, gridLayout, cardX } from '../../client/menus/select-grid.js';
import { paradeSpot, titleFlames } from '../../client/menus/title.js';
import { nextOpacity } from '../../client/menus/settings.js';
import { modeItems } from '../../client/menus/mode.js';

test('a map walk takes 1/2.2 s per dot passed, however many it crosses', () => {
  boot();
  for (const [from, to] of [
    [0, 1],
    [0, 2],
    [4, 0],
  ]) {
    mapState.pos = from;
    mapState.walk = null;
    startWalk(to);
    const dots = Math.abs(to - from);
    // 60 frames a second: one frame short of the walk's time it is still on its way.
    const frames = Math.ceil((60 * dots) / 2.2);
    for (let i = 0; i < frames - 1; i++) assert.equal(walkStep(1 / 60), false);
    assert.equal(walkStep(1 / 60), true, `${from}->${to} ends on frame ${frames}`);
    assert.deepEqual([mapState.pos, mapState.walk, save.lastNode], [to, null, to]);
  }
});

test('select grid: rows wrap sideways; up and down keep the column within the other row', () => {
  assert.deepEqual([SEL_ROWS[0].length, SEL_ROWS[1].length], [10, 13]);
  const cases = [
    [{ r: 1, c: 11 }, 'down', { r: 0, c: 9 }],
    [{ r: 1, c: 11 }, 'up', { r: 0, c: 9 }],
    [{ r: 0, c: 3 }, 'down', { r: 1, c: 3 }],
    [{ r: 0, c: 0 }, 'left', { r: 0, c: 9 }],
    [{ r: 1, c: 12 }, 'right', { r: 1, c: 0 }],
  ];
  for (const [from, dir, want] of cases) assert.deepEqual(gridMove(from, dir), want);
  assert.deepEqual(gridSpot(CHARS.findIndex((c) => c.id === 'lorka')), { r: 1, c: 11 });
  assert.deepEqual(gridSpot(99), { r: 0, c: 0 });
});

test('select grid: rows centred, cards fitting a 341 x 192 screen', () => {
  const L = gridLayout(341.33, 192);
  assert.equal(L.ch, 50);
  const left = cardX(L, 341.33, 0, 13);
  const right = cardX(L, 341.33, 12, 13) + L.cw;
  assert.ok(Math.abs(left - (341.33 - right)) < 1e-9);
  assert.ok(left >= 0 && right <= 341.33);
});

test('title: one more flame every 1/1.2 s, all nine from about 6.7 s, over again every 8 s', () => {
  const cases = [
    [0, 1],
    [0.84, 2],
    [6.67, 9],
    [7.99, 10],
    [8.0, 1],
  ];
  for (const [t, n] of cases) assert.equal(titleFlames(t), n, `t=${t}`);
});

test('title parade: twelve from the left facing right, eleven from the right facing left', () => {
  const spots = CHARS.map((_, i) => paradeSpot(i, 341.33));
  assert.equal(spots.filter((s) => s.face === 1).length, 12);
  assert.equal(spots[22].x, 341.33 - 12);
  assert.ok(spots[11].x < 341.33 / 2 - 75 && spots[12].x > 341.33 / 2 + 75, 'clear of the menu');
});

test('settings: see-through steps of 0.15, back to 0.3 from 0.8 on', () => {
  const cases = [
    [0.3, 0.45],
    [0.45, 0.6],
    [0.75, 0.9],
    [0.8, 0.3],
    [0.9, 0.3],
  ];
  for (const [a, b] of cases) assert.equal(nextOpacity(a), b);
});

test('mode menu: continue and new rows only when a game can be continued', () => {
  assert.deepEqual(
    modeItems(false).map((r) => r.en),
    ['Single Player', 'Family Play', 'Back'],
  );
  assert.deepEqual(
    modeItems(true).map((r) => r.en),
    ['Single Player', 'Family Play: continue', 'New Family Play', 'Back'],
  );
});
