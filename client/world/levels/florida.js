// Shown 1-3: Florida. A street of villas and gardens; the family house stands in the middle with
// the drone box in front of it.
import { makeBuilder } from '../builder.js';

const INFO = {
  key: '1-2',
  name: '1-3',
  en: 'Florida',
  yi: 'פלארידע',
  music: 'sky',
};

// The family house: its centre (column 89) and the side gate's (column 98) in world pixels, and
// the box in front of it. The street features read this record.
const ZALTOV = { x: 89 * 16 + 8, gate: 98 * 16 + 8, boxes: [{ x: 87, y: 8, c: 'D' }] };

// Ground stretches: [first column, last column].
const GROUND = [
  [0, 40],
  [44, 70],
  [75, 118],
  [124, 160],
  [166, 195],
];

// Stone: [x0, y0, x1, y1].
const STONE = [
  // The wall-jump shaft.
  [44, 3, 45, 7],
  [49, 4, 50, 11],
  [94, 9, 96, 11],
  [100, 7, 102, 11],
  // Under the storm of spikes.
  [144, 9, 146, 11],
];

// Bricks: [x0, y0, x1, y1].
const BRICKS = [
  [20, 4, 29, 4],
  [24, 8, 29, 8],
  [51, 4, 57, 4],
  [75, 8, 80, 8],
  [78, 10, 83, 11],
  // The brick box: roof and walls around seven coins.
  [132, 8, 140, 8],
  [132, 9, 132, 11],
  [140, 9, 140, 11],
];

// Coin rows: [x, row, count].
const COINS = [
  [23, 3, 4],
  [46, 4, 3],
  [79, 9, 3],
  [121, 6, 1],
  [133, 11, 7],
];

// Boxes: [x, row, item, code].
const BOXES = [
  [10, 8, 'mega', '?'],
  [11, 8, 'grow', '?'],
  [66, 8, 'mini', '?'],
  [107, 8, 'star', '?'],
  [126, 8, 'grow', '?'],
  [127, 8, 'fire', '?'],
  [167, 8, 'coin', '?'],
  [170, 8, '1up', '?'],
];

// Entities: [type, x, row, options].
const ENTITIES = [
  ['soldier', 16],
  ['soldier', 18],
  ['hoplite', 30],
  ['soldier', 56],
  ['soldier', 60],
  ['hoplite', 64],
  ['soldier', 86],
  ['soldier', 88],
  ['soldier', 90],
  ['hoplite', 110],
  ['hoplite', 113],
  ['check', 125],
  ['soldier', 150],
  ['flyer', 154, 9],
  ['flag', 184],
  ['gate', 189],
];

export function florida() {
  const b = makeBuilder(196, 'hills');
  for (const [x0, x1] of GROUND) b.g(x0, x1);
  for (const [x0, y0, x1, y1] of STONE) b.fill(x0, y0, x1, y1, 'S');
  for (const [x0, y0, x1, y1] of BRICKS) b.fill(x0, y0, x1, y1, 'B');
  for (const [x, y, n] of COINS) b.coins(x, y, n);
  for (const [x, y, item, c] of BOXES) b.q(x, y, item, c);
  b.set(58, 4, 'M');
  for (const { x, y, c } of ZALTOV.boxes) b.set(x, y, c);
  b.r(106, 8, 'B B').r(166, 8, 'B BB B');
  b.fill(144, 8, 146, 8, '^');
  b.fill(120, 9, 122, 9, '=');
  b.col(34, 9);
  b.stairs(174, 5);
  b.pipe(37, 10, { to: 'simcha', back: 'c2' });
  b.pipe(68, 10, { id: 'c2' });
  b.pipe(116, 11, { to: 'rondelle', back: 'm2' });
  b.side(128, 10, 2, { to: 'chomp', back: 'r2' });
  b.pipe(157, 10, { id: 'm2' });
  b.pipe(180, 7, { id: 'r2' });
  for (const [type, x, y, opts] of ENTITIES) b.e(type, x, y, opts);
  b.sign(41, 12, 'שפרינג פון וואנט צו וואנט', 'Jump off walls to climb');
  return Object.assign(b, INFO, {
    time: 300,
    start: { x: 3, y: 12 },
    zaltov: { ...ZALTOV, boxes: ZALTOV.boxes.map((c) => ({ ...c })) },
  });
}
