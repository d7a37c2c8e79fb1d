// The rooftop's layout and its people: metres, y up, the roof's deck at 0. x runs across the
// building (+x toward Dunmore Street, -x toward Kelso Avenue), z from the street (+10.2) to the
// back of the building (-10.2), where the sukkah stands. Behaviour reads these tables; adding a
// person is adding a line, and the table grows by itself.

/** The roof of 337 Quillan Street. */
export const ROOF = {
  x0: 1.6,
  x1: 8.9,
  z0: -10.2,
  z1: 10.2,
  parapet: 0.95, // sides and back
  frontParapet: 0.8, // along the street
  railing: 1.0, // on top of the parapet
  ladder: { x: 3.4, z: 10.2 },
  start: { x: 3.4, z: 9.75, yaw: 0 },
  bulkhead: { x0: 7.0, x1: 8.9, z0: 1.0, z1: 6.2, h: 2.65, slope: 0.02 },
  tile: 0.6, // one 2 ft paver; lines at x = x0 + 0.6 n
  gap: 2.5, // tiles of open walkway between the bulkhead and the cage
  cage: { x0: 1.66, x1: 5.5, z0: 2.9, z1: 6.2, h: 1.85 },
  flats: [
    { x0: 4.6, x1: 5.7, z0: 7.3, z1: 8.4 },
    { x0: 6.6, x1: 7.6, z0: -0.15, z1: 0.65 },
  ],
  bin: { x: 2.0, z: 8.7 },
  chairs: [
    { x: 6.6, z: 8.6, turn: 2.6 },
    { x: 7.6, z: 7.9, turn: 2.3 },
    { x: 7.9, z: 9.3, turn: 3.2 },
  ],
  nb: { left: -0.3, right: 0.25 }, // the neighbours' roofs (Kelso side, Dunmore side)
};

/** The sukkah at the back of the roof; the door is an opening in its front wall. */
export const SUKKA = {
  x0: 1.95,
  x1: 8.55,
  z0: -10.0,
  z1: 0.2,
  wallH: 2.75,
  door: { x0: 2.5, x1: 4.3 },
  floorY: 0.06, // the oak deck
};

/** The long table: its length follows the larger side's count. */
export const TABLE = {
  x: 5.25,
  w: 2.2,
  head: -8.3,
  topY: 0.76,
  spacing: 0.62,
  minLen: 3.6,
  endPad: 0.8,
  firstSeat: 0.75, // seat 0's distance from the head end
  rowOff: 0.36, // a row sits this far outside the table's edge
};

/** The big gold coin, just inside the door on the left. */
export const BIGCOIN = { id: 'roof337', x: 3.0, y: 1.6, z: -1.1, size: 0.75, lightI: 1.2 };

/**
 * Who sits where, each side from the head down. side: head | men | women | floor; h: seated
 * height (floor to the top of the head or hat); lift: how far the seat raises a small child's
 * picture; seat: chair | high | bouncer. Children without a seated picture have cf (the part of
 * their standing picture kept, cut at the hips) and the colours of their legs and shoes.
 */
export const PEOPLE = [
  { id: 'totty', side: 'head', h: 1.46, seat: 'chair', sings: true },
  { id: 'tevan', side: 'men', h: 1.45, seat: 'chair', sings: true },
  { id: 'benzo', side: 'men', h: 1.45, seat: 'chair', sings: true },
  { id: 'brock', side: 'men', h: 1.45, seat: 'chair', sings: true },
  { id: 'haskon', side: 'men', h: 1.45, seat: 'chair', sings: true },
  { id: 'quentel', side: 'men', h: 1.4, seat: 'chair', sings: true },
  { id: 'darvo', side: 'men', h: 1.38, seat: 'chair', sings: true },
  { id: 'yubi', side: 'men', h: 0.82, lift: 0.3, seat: 'chair', sings: true },
  { id: 'lorkakvorn', side: 'men', h: 0.92, lift: 0.08, seat: 'chair' },
  { id: 'pirla', side: 'men', h: 0.72, lift: 0.36, seat: 'high' },
  { id: 'sarnoz', side: 'men', h: 0.98, seat: 'chair', cf: 0.56, legs: '#1b1b1f', shoes: '#111' },
  { id: 'mommy', side: 'women', h: 1.26, seat: 'chair' },
  { id: 'orlina', side: 'women', h: 1.26, seat: 'chair' },
  { id: 'tamsi', side: 'women', h: 0.88, seat: 'high', cf: 0.56, legs: '#1b1b1f', shoes: '#111' },
  { id: 'vemmy', side: 'women', h: 1.26, seat: 'chair' },
  { id: 'gelka', side: 'women', h: 1.26, seat: 'chair' },
  { id: 'ulma', side: 'women', h: 1.27, seat: 'chair' },
  { id: 'lorkaz', side: 'women', h: 0.8, lift: 0.17, seat: 'chair' },
  { id: 'ninnaz', side: 'women', h: 0.6, lift: 0.36, seat: 'high' },
  { id: 'kesho', side: 'women', h: 1.16, seat: 'chair' },
  { id: 'ninna', side: 'women', h: 1.08, seat: 'chair' },
  { id: 'lorka', side: 'women', h: 0.98, seat: 'chair' },
  {
    id: 'benzobaby',
    side: 'floor',
    by: 'orlina',
    h: 0.64,
    seat: 'bouncer',
    cf: 0.6,
    legs: '#f4f4f2',
  },
];

/** Seated pictures (assets/sukka/people/<id>.webp): aspect (width / height) and where across
 * the picture the head sits. Men look to the right of their picture, women to the left. */
export const PEOPLE_META = {
  totty: { aspect: 0.53, head: 0.528 },
  lorka: { aspect: 0.5333, head: 0.477 },
  ninna: { aspect: 0.46, head: 0.536 },
  vemmy: { aspect: 0.5278, head: 0.418 },
  brock: { aspect: 0.4922, head: 0.329 },
  quentel: { aspect: 0.4589, head: 0.336 },
  benzo: { aspect: 0.5244, head: 0.419 },
  darvo: { aspect: 0.4611, head: 0.361 },
  tevan: { aspect: 0.4367, head: 0.276 },
  haskon: { aspect: 0.4844, head: 0.279 },
  ulma: { aspect: 0.4489, head: 0.418 },
  orlina: { aspect: 0.4133, head: 0.516 },
  kesho: { aspect: 0.5033, head: 0.413 },
  gelka: { aspect: 0.4911, head: 0.47 },
  lorkaz: { aspect: 0.4422, head: 0.555 },
  ninnaz: { aspect: 0.5189, head: 0.645 },
  yubi: { aspect: 0.4633, head: 0.295 },
  mommy: { aspect: 0.4222, head: 0.356 },
  pirla: { aspect: 0.49, head: 0.385 },
  lorkakvorn: { aspect: 0.4411, head: 0.344 },
};

/** Aspects (width / height) of the table's and the decorations' pictures. */
export const ITEMS_META = {
  challah: 1.7786,
  becher: 0.6816,
  candles: 0.3984,
  centerpiece: 1.2444,
  decanter: 0.4375,
  chand: 0.9375,
  garland: 1.6598,
  arr: 0.5637,
  sconce: 1.3432,
};

/** The hanging decorations on the 2048 x 1536 sheet deco.webp: [left, top, width, height] px. */
export const DECO_SHEET = { w: 2048, h: 1536 };
export const DECO_META = {
  'ball-w': [4, 15, 504, 738],
  'ball-p': [516, 43, 504, 681],
  'ball-g': [1028, 36, 504, 696],
  'ball-r': [1540, 43, 504, 681],
  'ball-b': [4, 861, 503, 582],
  fruit1: [643, 772, 250, 760],
  fruit2: [1144, 772, 272, 760],
  lantern: [1638, 772, 308, 760],
};

/** Where the tall flower arrangements and the corner drapes stand (the same points as above). */
export const ARRANGEMENTS = [
  [7.95, -0.45],
  [2.57, -9.38],
  [7.93, -9.38],
  [4.75, -0.25],
];
export const DRAPES = [
  [2.15, -9.8],
  [8.35, -9.8],
  [8.35, 0.0],
  [4.25, -9.82],
  [6.25, -9.82],
];

const sq = (x, z, s) => [x - s / 2, z - s / 2, x + s / 2, z + s / 2];

/** Walk-blocking rectangles [x0, z0, x1, z1] (the body's radius is added when tested). The
 * table, the father's chair, the seated rows and the bouncer follow the family's count and are
 * added by the seating (seating.js). */
export const SOLIDS = [
  // roof edges
  [-3.4, -15.2, 1.65, 15.2],
  [8.85, -15.2, 13.9, 15.2],
  [-3.4, -15.2, 13.9, -10.15],
  [-3.4, 10.15, 13.9, 15.2],
  // bulkhead, skylight cage, bin
  [7.0, 1.0, 9.9, 6.22],
  [1.66, 2.9, 5.5, 6.2],
  [1.7, 8.4, 2.3, 9.0],
  // lounge chairs
  ...ROOF.chairs.map((c) => sq(c.x, c.z, 0.7)),
  // sukkah walls, 0.16 thick; the front wall either side of the door
  [1.95, -10.08, 8.55, -9.92],
  [1.87, -10.0, 2.03, 0.2],
  [8.47, -10.0, 8.63, 0.2],
  [1.95, 0.12, 2.5, 0.28],
  [4.3, 0.12, 8.55, 0.28],
  // corner drapes
  ...DRAPES.map(([x, z]) => sq(x, z, 0.5)),
  // tall flower arrangements
  ...ARRANGEMENTS.map(([x, z]) => sq(x, z, 0.56)),
];
