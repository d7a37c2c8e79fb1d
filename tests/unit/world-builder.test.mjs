import test from 'node:test';
import assert from 'node:assert/strict';
import { makeBuilder } from '../../client/world/builder.js';

const grid = (b) => b.rows.map((r) => r.join(''));

test('a fresh builder is 14 rows of air and chains every operation', () => {
  const b = makeBuilder(6, 'hills');
  assert.equal(b.h, 14);
  assert.equal(b.theme, 'hills');
  assert.deepEqual(grid(b), Array(14).fill('......'));
  assert.equal(b.g(0, 5).r(0, 1, 'o').fill(0, 2, 1, 2, 'S').coins(3, 3, 2), b);
});

test('writing outside the grid with any operation changes nothing and raises nothing', () => {
  const b = makeBuilder(4, 'hills');
  const before = JSON.stringify(grid(b));
  b.set(-1, 0, '#')
    .set(4, 0, '#')
    .set(0, -1, '#')
    .set(0, 14, '#')
    .set(1.5, 3, '#')
    .g(-5, -1)
    .g(4, 9)
    .r(4, 3, 'BBB')
    .r(0, 14, 'BBB')
    .fill(-3, -3, -1, 20, 'S')
    .col(10, 0, 13)
    .coins(-9, 5, 3)
    .stairs(-4, 3)
    .gap(20, 22, 11, true)
    .q(-1, 8, 'grow', '?');
  assert.equal(JSON.stringify(grid(b)), before);
  assert.deepEqual(b.items, { '-1,8': 'grow' }, 'the item map may name any cell; the grid stays');
});

test('r writes rightwards, clipped at the edge, and a space keeps the cell under it', () => {
  const b = makeBuilder(8, 'hills');
  b.r(0, 8, 'oooooooo').r(1, 8, '==  =').r(6, 8, 'BBBB');
  assert.equal(grid(b)[8], 'o==oo=BB');
});

test('g fills ground from its top row to the bottom; col and fill cover inclusive ranges', () => {
  const b = makeBuilder(6, 'hills');
  b.g(1, 2, 10).col(4, 9).fill(0, 0, 0, 1, 'B');
  const g = grid(b);
  assert.deepEqual(
    g.map((r) => r[1]),
    [...'..........####'],
  );
  assert.deepEqual(
    g.map((r) => r.slice(4, 6)),
    ['..', '..', '..', '..', '..', '..', '..', '..', '..', 'CC', 'CC', 'CC', '..', '..'],
  );
  assert.equal(g[0][0] + g[1][0] + g[2][0], 'BB.');
});

test('stairs rise or fall over n columns standing on their base; n = 0 writes nothing', () => {
  const up = makeBuilder(4, 'hills').stairs(0, 3);
  assert.deepEqual(grid(up).slice(9, 12), ['..S.', '.SS.', 'SSS.']);
  const down = makeBuilder(4, 'hills').stairs(1, 3, -1, 10, 'B');
  assert.deepEqual(grid(down).slice(8, 12), ['.B..', '.BB.', '.BBB', '....']);
  const none = makeBuilder(4, 'hills').stairs(1, 0);
  assert.deepEqual(grid(none), Array(14).fill('....'));
});

test('an upright pipe measures its depth in its left column at the moment of the call', () => {
  const cases = [
    // [what is under the pipe, top row, expected height, why]
    ['pit', 8, 6, 'over a pit it runs down to row 13'],
    ['ground', 10, 2, 'on ground it stops above row 12'],
    ['stone', 4, 5, 'on a stone block at row 9 it stops above it'],
    ['right-only', 10, 4, 'ground under the right column only does not stop it'],
  ];
  for (const [under, top, h, why] of cases) {
    const b = makeBuilder(6, 'hills');
    if (under === 'ground') b.g(0, 5);
    if (under === 'stone') b.fill(2, 9, 3, 9, 'S');
    if (under === 'right-only') b.g(3, 3);
    b.pipe(2, top, { to: 'x' });
    assert.deepEqual(b.pipes.at(-1), { x: 2, y: top, w: 2, h, dir: 'up', to: 'x' }, why);
    for (let y = top; y < top + h; y++) assert.equal(b.cell(2, y) + b.cell(3, y), 'PP', why);
  }
  const mini = makeBuilder(4, 'hills').g(0, 3, 11).pipe(1, 10, { mini: true });
  assert.deepEqual(mini.pipes[0], { x: 1, y: 10, w: 1, h: 1, dir: 'up', mini: true });
  assert.equal(grid(mini)[10], '.P..');
});

test('a sideways pipe lies on the ground with a riser behind it down to the ground', () => {
  const b = makeBuilder(8, 'hills').g(0, 7).side(2, 10, 2, { to: 'room', back: 'z' });
  assert.deepEqual(b.pipes[0], {
    x: 2,
    y: 10,
    w: 2,
    h: 2,
    dir: 'left',
    riser: { x: 4, y: 9, h: 3 },
    to: 'room',
    back: 'z',
  });
  assert.deepEqual(grid(b).slice(8, 12), ['........', '....PP..', '..PPPP..', '..PPPP..']);
  // Only ground stops the riser: over stone it keeps going down to the last row.
  const s = makeBuilder(8, 'hills').fill(4, 12, 5, 13, 'S').side(2, 10, 2);
  assert.equal(s.pipes[0].riser.h, 5);
});

test('gap makes a low wall with a one-row tunnel under it, with or without coins', () => {
  const b = makeBuilder(5, 'hills').gap(1, 3, 11, true);
  assert.deepEqual(grid(b).slice(9, 12), ['.SSS.', '.SSS.', '.ooo.']);
  const c = makeBuilder(5, 'hills').fill(0, 11, 4, 11, 'o').gap(1, 3, 11, false);
  assert.equal(grid(c)[11], 'o...o');
});

test('q records an item and writes the code only when given; e and sign append records', () => {
  const b = makeBuilder(4, 'hills').q(1, 8, 'grow', '?').q(2, 8, 'coin');
  assert.deepEqual(b.items, { '1,8': 'grow', '2,8': 'coin' });
  assert.equal(grid(b)[8], '.?..');
  b.e('soldier', 3).e('lift', 1, 9, { dx: 2 }).sign(0, 12, 'יי', 'en');
  assert.deepEqual(b.ents, [
    { type: 'soldier', x: 3, y: 12 },
    { type: 'lift', x: 1, y: 9, dx: 2 },
  ]);
  assert.deepEqual(b.signs, [{ x: 0, y: 12, yi: 'יי', en: 'en' }]);
});
