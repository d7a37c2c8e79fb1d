import test from 'node:test';
import assert from 'node:assert/strict';
import { LEVELS } from '../../client/world/levels/index.js';
import { SOLID, MEGA_BREAK } from '../../client/world/tiles.js';

const count = (L, c) => L.rows.flat().filter((x) => x === c).length;

test('the five levels in order of play: keys, shown names, sizes, themes, music, time, start', () => {
  const want = [
    ['1-3', '1-1', 'Olive Treetops', 'אויבן אויף די איילבערט־ביימער', 200, 'sky', 'sky'],
    ['1-4', '1-2', 'The Greek Fortress', 'די גריכישע פעסטונג', 236, 'fort', 'fort'],
    ['1-2', '1-3', 'Florida', 'פלארידע', 196, 'hills', 'sky'],
    ['1-1', '1-4', 'Quillan Street', 'קווילאן גאס', 200, 'hills', 'level'],
    ['1-5', '1-5', 'The Yetzer Hara', 'דער יצר הרע', 192, 'temple', 'boss'],
  ];
  assert.equal(LEVELS.length, 5);
  LEVELS.forEach((f, i) => {
    const L = f();
    const [key, name, en, yi, w, theme, music] = want[i];
    assert.deepEqual(
      { key: L.key, name: L.name, en: L.en, yi: L.yi, w: L.w, theme: L.theme, music: L.music },
      { key, name, en, yi, w, theme, music },
    );
    assert.equal(L.h, 14);
    assert.equal(L.rows.length, 14);
    assert.ok(L.rows.every((r) => r.length === w));
    assert.equal(L.time, 300);
    assert.deepEqual(L.start, { x: 3, y: 12 });
  });
});

test('the grids hold 94 coins and the boxes 6 more: exactly 100 small coins', () => {
  const perLevel = LEVELS.map((f) => count(f(), 'o'));
  assert.deepEqual(perLevel, [19, 20, 18, 17, 20]);
  let boxCoins = 0;
  for (const f of LEVELS) {
    const L = f();
    // Every ? and hidden box names its item (one without would pay a coin), and no item sits
    // on a cell that is not a box.
    L.rows.forEach((row, y) =>
      row.forEach((c, x) => {
        if (c === '?' || c === 'H') assert.ok(L.items[`${x},${y}`], `${L.key} ${x},${y}`);
      }),
    );
    for (const [k, item] of Object.entries(L.items)) {
      const [x, y] = k.split(',').map(Number);
      assert.ok('?HM'.includes(L.rows[y][x]), `${L.key} item ${item} at ${k}`);
      if (item === 'coin') boxCoins++;
    }
    boxCoins += count(L, 'M');
  }
  assert.equal(boxCoins, 6);
  assert.equal(perLevel.reduce((a, b) => a + b) + boxCoins, 100);
});

test('pipes: places, sizes and where they lead', () => {
  const pipes = LEVELS.map((f) =>
    f().pipes.map((p) => [p.x, p.y, p.w, p.h, p.dir, p.to ?? '', p.id ?? p.back ?? '']),
  );
  assert.deepEqual(pipes, [
    [
      [15, 10, 2, 2, 'up', 'sedra', 'h3'],
      [55, 10, 1, 1, 'up', 'paint', 'j3'],
      [97, 8, 2, 2, 'up', 'swings', 'h3'],
      [178, 8, 2, 2, 'up', '', 'j3'],
    ],
    [
      [61, 10, 2, 2, 'up', 'dips', 't4'],
      [122, 10, 2, 2, 'up', '', 't4'],
      [164, 10, 2, 2, 'left', 'hgallery', 'w4'],
      [204, 10, 2, 2, 'up', '', 'w4'],
    ],
    [
      [37, 10, 2, 2, 'up', 'simcha', 'c2'],
      [68, 10, 2, 2, 'up', '', 'c2'],
      [116, 11, 2, 1, 'up', 'rondelle', 'm2'],
      [128, 10, 2, 2, 'left', 'chomp', 'r2'],
      [157, 10, 2, 2, 'up', '', 'm2'],
      [180, 7, 2, 5, 'up', '', 'r2'],
    ],
    [
      [35, 10, 2, 2, 'left', 'toystore', 'l1'],
      [50, 10, 2, 2, 'up', '', 'l1'],
      [59, 10, 2, 2, 'up', 'throne', 'k1'],
      [97, 10, 2, 2, 'up', '', 'k1'],
      [136, 10, 2, 2, 'up', 'copyroom', 'm1'],
      [167, 10, 2, 2, 'up', '', 'm1'],
    ],
    [
      [14, 10, 2, 2, 'up', 'dancestage', 'b5'],
      [17, 10, 2, 2, 'up', 'sarnofilm', 'b5'],
    ],
  ]);
  const risers = LEVELS.flatMap((f) =>
    f()
      .pipes.filter((p) => p.riser)
      .map((p) => p.riser),
  );
  assert.deepEqual(risers, [
    { x: 166, y: 9, h: 3 },
    { x: 130, y: 9, h: 3 },
    { x: 37, y: 9, h: 3 },
  ]);
});

test('the special records: the family house, the boss arena, the street boxes', () => {
  const [sky, fort, florida, street, boss] = LEVELS.map((f) => f());
  assert.deepEqual(florida.zaltov, { x: 1432, gate: 1576, boxes: [{ x: 87, y: 8, c: 'D' }] });
  assert.equal(florida.rows[8][87], 'D');
  assert.deepEqual(boss.bossArena, { x0: 149, x1: 191 });
  assert.equal(fort.rows[8][12], 'Q');
  assert.deepEqual([street.rows[8][70], street.rows[8][122], street.rows[8][66]], ['F', 'L', 'H']);
  for (const L of [sky, fort, street, boss]) assert.equal(L.zaltov, undefined);
  for (const L of [sky, fort, florida, street]) assert.equal(L.bossArena, undefined);
  // Flags and gates: the boss level has neither, the treetops no gate.
  const kinds = (L, t) => L.ents.filter((e) => e.type === t).map((e) => e.x);
  assert.deepEqual(
    LEVELS.map((f) => kinds(f(), 'flag')),
    [[195], [224], [184], [186], []],
  );
  assert.deepEqual(
    LEVELS.map((f) => kinds(f(), 'gate')),
    [[], [229], [189], [191], []],
  );
  assert.deepEqual(kinds(boss, 'boss'), [180]);
  assert.deepEqual(
    LEVELS.map((f) => f().signs.map((s) => [s.x, s.y, s.en])),
    [
      [
        [4, 12, 'Hold B to run'],
        [17, 12, 'Y = spin jump'],
      ],
      [[120, 12, 'Down in the air = ground pound']],
      [[41, 12, 'Jump off walls to climb']],
      [
        [4, 12, 'Down + A breaks bricks'],
        [56, 12, 'Hold B to run'],
        [110, 12, 'Y = spin jump'],
      ],
      [[22, 12, 'Watch out: lava!']],
    ],
  );
});

test('two calls of a level function give independent records with equal content', () => {
  for (const f of LEVELS) {
    const a = f();
    const b = f();
    assert.deepEqual(a, b);
    a.rows[12][0] = 'B';
    a.items['0,0'] = 'star';
    a.ents[0].x = -1;
    a.pipes[0].x = -1;
    a.signs[0].en = 'changed';
    if (a.zaltov) a.zaltov.boxes[0].c = 'X';
    if (a.bossArena) a.bossArena.x0 = 0;
    assert.deepEqual(f(), b, 'a changed record leaves later calls alone');
  }
});

test('tile sets: what stops bodies and what a MEGA player smashes', () => {
  assert.deepEqual([...SOLID].sort().join(''), '#?BCDFJKLMPQSU'.split('').sort().join(''));
  assert.deepEqual([...MEGA_BREAK].sort().join(''), '?BCHJKMPSU'.split('').sort().join(''));
});
