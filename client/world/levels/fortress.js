// Shown 1-2: the Greek fortress in the clouds. The ground is cloud, stone is a cloud bank and
// spikes are storm clouds. The first 36 columns stay open for the cloud ladder and the plane.
import { makeBuilder } from '../builder.js';

const INFO = {
  key: '1-4',
  name: '1-2',
  en: 'The Greek Fortress',
  yi: 'די גריכישע פעסטונג',
  music: 'fort',
};

// Ground stretches: [first column, last column].
const GROUND = [
  [0, 66],
  [70, 100],
  [106, 156],
  [162, 196],
  [202, 235],
];

// Stone: [x0, y0, x1, y1].
const STONE = [
  [72, 5, 84, 5],
  [96, 10, 100, 11],
  [150, 9, 152, 10],
  [154, 7, 156, 11],
  // The brick chamber: roof, left wall, right wall.
  [108, 6, 116, 6],
  [108, 7, 108, 11],
  [116, 7, 116, 9],
];

// Storm clouds: [x, count] on row 11.
const SPIKES = [
  [50, 2],
  [56, 2],
  [128, 4],
  [180, 5],
];

// Coin rows: [x, row, count].
const COINS = [
  [76, 9, 5],
  [84, 9, 4],
  [110, 11, 5],
  [150, 11, 3],
  [170, 9, 3],
];

// Boxes: [x, row, item, code].
const BOXES = [
  [12, 8, undefined, 'Q'],
  [44, 8, 'grow', '?'],
  [93, 8, 'mega', '?'],
  [136, 8, 'grow', '?'],
  [137, 8, 'fire', '?'],
  [146, 8, 'mini', '?'],
  [148, 8, 'fire', '?'],
  [186, 4, '1up', 'H'],
];

// Entities: [type, x, row, options].
const ENTITIES = [
  ['hoplite', 59],
  ['soldier', 65],
  ['soldier', 82],
  ['hoplite', 88],
  ['lift', 101, 10, { dx: 2, len: 3 }],
  ['check', 125],
  ['flyer', 136, 8],
  ['soldier', 140],
  ['soldier', 143],
  ['lift', 157, 8, { dy: 3, len: 3 }],
  ['hoplite', 170],
  ['hoplite', 174],
  ['flyer', 176, 8],
  ['lift', 197, 9, { dx: 2, len: 3 }],
  ['soldier', 207],
  ['hoplite', 210],
  ['flag', 224],
  ['gate', 229],
];

export function fortress() {
  const b = makeBuilder(236, 'fort');
  for (const [x0, x1] of GROUND) b.g(x0, x1);
  for (const [x0, y0, x1, y1] of STONE) b.fill(x0, y0, x1, y1, 'S');
  b.fill(76, 6, 80, 8, 'B').fill(109, 9, 115, 9, 'B');
  for (const [x, n] of SPIKES) b.fill(x, 11, x + n - 1, 11, '^');
  for (const [x, y, n] of COINS) b.coins(x, y, n);
  for (const [x, y, item, c] of BOXES) {
    if (item) b.q(x, y, item, c);
    else b.set(x, y, c);
  }
  b.r(92, 8, 'B B').r(147, 8, 'B');
  // A space in r() leaves its cell as it was.
  b.r(127, 8, '===  ').r(131, 7, '=====').r(179, 8, '=======');
  b.stairs(188, 4).stairs(214, 5);
  b.pipe(61, 10, { to: 'dips', back: 't4' });
  b.pipe(122, 10, { id: 't4' });
  b.side(164, 10, 2, { to: 'hgallery', back: 'w4' });
  b.pipe(204, 10, { id: 'w4' });
  for (const [type, x, y, opts] of ENTITIES) b.e(type, x, y, opts);
  b.sign(120, 12, '↓ אין דער לופט = שטאמפן', 'Down in the air = ground pound');
  return Object.assign(b, INFO, { time: 300, start: { x: 3, y: 12 } });
}
