// Shown 1-5: the castle of the Yetzer Hara. A run over lava (every pit is lava), then the boss
// arena on the castle bridge. No flag and no gate: the level ends with the boss.
import { makeBuilder } from '../builder.js';

const INFO = {
  key: '1-5',
  name: '1-5',
  en: 'The Yetzer Hara',
  yi: 'דער יצר הרע',
  music: 'boss',
};

// The fight's span in tile columns: from behind the gate column to the right wall.
const ARENA = { x0: 149, x1: 191 };

// Ground stretches: [first column, last column].
const GROUND = [
  [0, 24],
  [28, 33],
  [42, 50],
  [59, 66],
  [85, 96],
  [103, 110],
  [127, 191],
];

// Stone: [x0, y0, x1, y1]. Pillars stand in the lava down to the bottom row.
const STONE = [
  [37, 10, 38, 13],
  [70, 9, 71, 13],
  [75, 7, 76, 13],
  [80, 9, 81, 13],
  [113, 9, 114, 9],
  [118, 8, 119, 8],
  [123, 9, 124, 9],
  // The gate column (its passage, rows 10-11, closes when the fight starts) and the right wall.
  [148, 0, 148, 9],
  [191, 0, 191, 11],
];

// Coin rows: [x, row, count].
const COINS = [
  [75, 5, 2],
  [43, 8, 3],
  [29, 9, 4],
  [90, 9, 3],
  [104, 9, 5],
  [128, 9, 3],
];

// Boxes: [x, row, item].
const BOXES = [
  [8, 8, 'grow'],
  [12, 8, 'fire'],
  [17, 6, 'mega'],
  [63, 8, 'grow'],
  [64, 8, 'fire'],
  [88, 8, 'grow'],
  [133, 8, 'grow'],
];

// Entities: [type, x, row, options].
const ENTITIES = [
  ['soldier', 47],
  ['lift', 52, 10, { dx: 3, len: 3 }],
  ['check', 62],
  ['hoplite', 90],
  ['soldier', 94],
  ['lift', 98, 9, { dy: 3, len: 3 }],
  ['flyer', 108, 8],
  ['soldier', 139],
  ['boss', 180],
];

export function yetzer() {
  const b = makeBuilder(192, 'temple');
  for (const [x0, x1] of GROUND) b.g(x0, x1);
  for (const [x0, y0, x1, y1] of STONE) b.fill(x0, y0, x1, y1, 'S');
  for (const [x, y, n] of COINS) b.coins(x, y, n);
  for (const [x, y, item] of BOXES) b.q(x, y, item, '?');
  b.fill(158, 8, 160, 8, '=').fill(178, 8, 180, 8, '=');
  b.pipe(14, 10, { to: 'dancestage', back: 'b5' });
  b.pipe(17, 10, { id: 'b5', to: 'sarnofilm' });
  for (const [type, x, y, opts] of ENTITIES) b.e(type, x, y, opts);
  b.sign(22, 12, '!אכטונג: לאווע', 'Watch out: lava!');
  return Object.assign(b, INFO, { time: 300, start: { x: 3, y: 12 }, bossArena: { ...ARENA } });
}
