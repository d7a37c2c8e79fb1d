// Shown 1-4: Quillan Street. A city street in front of its painted block, with the turn-around
// box across from the yeshiva building 359 and the ladder box in front of building 337.
import { makeBuilder } from '../builder.js';

const INFO = {
  key: '1-1',
  name: '1-4',
  en: 'Quillan Street',
  yi: 'קווילאן גאס',
  music: 'level',
};

// Ground stretches: [first column, last column].
const GROUND = [
  [0, 62],
  [66, 104],
  [108, 150],
  [156, 199],
];

// Box rows: [x, row, codes] (a space leaves the cell as it is).
const BOX_ROWS = [
  [19, 8, 'B?B?B'],
  [74, 4, 'BMB'],
  [72, 8, 'BBB?BBB'],
  [139, 8, '?B?'],
];

// Boxes: [x, row, item, code].
const BOXES = [
  [14, 8, 'mega', '?'],
  [20, 8, 'grow'],
  [22, 8, 'coin'],
  [21, 4, 'mini', '?'],
  [66, 8, '1up', 'H'],
  [75, 8, 'grow'],
  [75, 4, 'multi'],
  [101, 8, 'grow', '?'],
  [102, 8, 'fire', '?'],
  [139, 8, 'coin'],
  [141, 8, 'star'],
];

// Coin rows: [x, row, count].
const COINS = [
  [95, 7, 3],
  [52, 9, 3],
  [127, 11, 6],
];

// Entities: [type, x, row, options].
const ENTITIES = [
  ['soldier', 24],
  ['soldier', 33],
  ['soldier', 41],
  ['soldier', 43],
  ['hoplite', 80],
  ['soldier', 86],
  ['soldier', 88],
  ['check', 100],
  ['flyer', 119, 8],
  ['soldier', 122],
  ['hoplite', 143],
  ['soldier', 147],
  ['soldier', 170],
  ['soldier', 173],
  ['flag', 186],
  ['gate', 191],
];

export function quillan() {
  const b = makeBuilder(200, 'hills');
  for (const [x0, x1] of GROUND) b.g(x0, x1);
  for (const [x, y, s] of BOX_ROWS) b.r(x, y, s);
  for (const [x, y, item, c] of BOXES) b.q(x, y, item, c);
  b.set(70, 8, 'F').set(122, 8, 'L');
  for (const [x, y, n] of COINS) b.coins(x, y, n);
  b.col(28, 10).col(46, 8);
  b.stairs(92, 3).stairs(158, 6).fill(164, 6, 165, 11, 'S').stairs(176, 4);
  // The MINI tunnel and the coin vault, reached by pounding through its bricks.
  b.gap(112, 116, 11, true);
  b.fill(126, 9, 126, 11, 'S').fill(133, 9, 133, 11, 'S').fill(127, 9, 132, 9, 'B');
  b.side(35, 10, 2, { to: 'toystore', back: 'l1' });
  b.pipe(50, 10, { id: 'l1' });
  b.pipe(59, 10, { to: 'throne', back: 'k1' });
  b.pipe(97, 10, { id: 'k1' });
  b.pipe(136, 10, { to: 'copyroom', back: 'm1' });
  b.pipe(167, 10, { id: 'm1' });
  for (const [type, x, y, opts] of ENTITIES) b.e(type, x, y, opts);
  b.sign(4, 12, '↓ + A = ברעכן ציגל', 'Down + A breaks bricks');
  b.sign(56, 12, 'האלט B = לויפן', 'Hold B to run');
  b.sign(110, 12, 'Y = דרייען', 'Y = spin jump');
  return Object.assign(b, INFO, { time: 300, start: { x: 3, y: 12 } });
}
