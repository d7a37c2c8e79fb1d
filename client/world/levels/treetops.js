// Shown 1-1: the olive treetops. A run high in the air over open pits: short stretches of
// ground, one-way ledges and moving lifts.
import { makeBuilder } from '../builder.js';

const INFO = {
  key: '1-3',
  name: '1-1',
  en: 'Olive Treetops',
  yi: 'אויבן אויף די איילבערט־ביימער',
  music: 'sky',
};

// Ground stretches: [first column, last column, top row].
const GROUND = [
  [0, 18, 12],
  [54, 62, 11],
  [92, 98, 10],
  [120, 132, 11],
  [170, 180, 10],
  [190, 199, 12],
];

// One-way ledges: [x, row, length].
const LEDGES = [
  [22, 10, 5],
  [30, 8, 5],
  [38, 10, 4],
  [72, 9, 6],
  [102, 8, 3],
  [108, 6, 3],
  [114, 8, 3],
  [148, 9, 4],
  [162, 8, 5],
];

// Coin rows: [x, row, count].
const COINS = [
  [31, 7, 4],
  [38, 9, 4],
  [72, 8, 6],
  [162, 7, 5],
];

// Boxes: [x, row, item, code].
const BOXES = [
  [8, 8, 'grow', '?'],
  [11, 8, 'mini', '?'],
  [57, 7, 'mega', '?'],
  [97, 4, 'grow', '?'],
  [98, 4, 'fire', '?'],
  [109, 2, 'star', '?'],
  [172, 6, '1up', 'H'],
];

// Entities: [type, x, row, options].
const ENTITIES = [
  ['soldier', 13],
  ['flyer', 36, 8],
  ['lift', 44, 9, { dx: 5, len: 3 }],
  ['hoplite', 60, 11],
  ['lift', 66, 8, { dy: 3, len: 3 }],
  ['flyer', 80, 7],
  ['flyer', 86, 9],
  ['lift', 82, 10, { dx: 4, len: 3 }],
  ['check', 95, 10],
  ['flyer', 112, 5],
  ['soldier', 126, 11],
  ['hoplite', 130, 11],
  ['lift', 136, 9, { dx: 6, len: 2 }],
  ['flyer', 152, 8],
  ['lift', 156, 7, { dy: 4, len: 3 }],
  ['soldier', 176, 10],
  ['lift', 183, 9, { dx: 3, len: 3 }],
  ['flag', 195],
];

export function treetops() {
  const b = makeBuilder(200, 'sky');
  for (const [x0, x1, top] of GROUND) b.g(x0, x1, top);
  for (const [x, y, n] of LEDGES) b.fill(x, y, x + n - 1, y, '=');
  for (const [x, y, n] of COINS) b.coins(x, y, n);
  for (const [x, y, item, c] of BOXES) b.q(x, y, item, c);
  b.r(56, 7, 'B B').r(123, 7, 'BBMBB');
  b.stairs(191, 3);
  b.pipe(15, 10, { to: 'sedra', back: 'h3' });
  b.pipe(55, 10, { mini: true, to: 'paint', back: 'j3' });
  b.pipe(97, 8, { id: 'h3', to: 'swings' });
  b.pipe(178, 8, { id: 'j3' });
  for (const [type, x, y, opts] of ENTITIES) b.e(type, x, y, opts);
  b.sign(4, 12, 'האלט B = לויפן', 'Hold B to run');
  b.sign(17, 12, 'Y = דרייען', 'Y = spin jump');
  return Object.assign(b, INFO, { time: 300, start: { x: 3, y: 12 } });
}
