// The sukkah's picture tables: who sits at the table (seated height and lift in metres), each
// seated picture's aspect and where its head sits across, the table things' aspects, and the
// regions of the hanging decorations' sheet. The rooftop scene lays its cards out by the same
// numbers.
// prettier-ignore
export const PEOPLE = [
  { id: 'totty', side: 'head', h: 1.46, sings: true },
  { id: 'tevan', side: 'men', h: 1.45, sings: true },
  { id: 'benzo', side: 'men', h: 1.45, sings: true },
  { id: 'brock', side: 'men', h: 1.45, sings: true },
  { id: 'haskon', side: 'men', h: 1.45, sings: true },
  { id: 'quentel', side: 'men', h: 1.4, sings: true },
  { id: 'darvo', side: 'men', h: 1.38, sings: true },
  { id: 'yubi', side: 'men', h: 0.82, lift: 0.3, sings: true },
  { id: 'lorkakvorn', side: 'men', h: 0.92, lift: 0.08 },
  { id: 'pirla', side: 'men', h: 0.72, lift: 0.36, seat: 'high' },
  { id: 'sarnoz', side: 'men', h: 0.98 },
  { id: 'mommy', side: 'women', h: 1.26 },
  { id: 'orlina', side: 'women', h: 1.26 },
  { id: 'tamsi', side: 'women', h: 0.88, seat: 'high' },
  { id: 'vemmy', side: 'women', h: 1.26 },
  { id: 'gelka', side: 'women', h: 1.26 },
  { id: 'ulma', side: 'women', h: 1.27 },
  { id: 'lorkaz', side: 'women', h: 0.8, lift: 0.17 },
  { id: 'ninnaz', side: 'women', h: 0.6, lift: 0.36, seat: 'high' },
  { id: 'kesho', side: 'women', h: 1.16 },
  { id: 'ninna', side: 'women', h: 1.08 },
  { id: 'lorka', side: 'women', h: 0.98 },
  { id: 'benzobaby', side: 'floor', h: 0.64, seat: 'bouncer' },
];

// prettier-ignore
export const PEOPLE_META = {
  totty: { aspect: 0.53, head: 0.528 }, ulma: { aspect: 0.4489, head: 0.418 },
  lorka: { aspect: 0.5333, head: 0.477 }, orlina: { aspect: 0.4133, head: 0.516 },
  ninna: { aspect: 0.46, head: 0.536 }, kesho: { aspect: 0.5033, head: 0.413 },
  vemmy: { aspect: 0.5278, head: 0.418 }, gelka: { aspect: 0.4911, head: 0.47 },
  brock: { aspect: 0.4922, head: 0.329 }, lorkaz: { aspect: 0.4422, head: 0.555 },
  quentel: { aspect: 0.4589, head: 0.336 }, ninnaz: { aspect: 0.5189, head: 0.645 },
  benzo: { aspect: 0.5244, head: 0.419 }, yubi: { aspect: 0.4633, head: 0.295 },
  darvo: { aspect: 0.4611, head: 0.361 }, mommy: { aspect: 0.4222, head: 0.356 },
  tevan: { aspect: 0.4367, head: 0.276 }, pirla: { aspect: 0.49, head: 0.385 },
  haskon: { aspect: 0.4844, head: 0.279 }, lorkakvorn: { aspect: 0.4411, head: 0.344 },
};

// prettier-ignore
export const ITEMS_META = {
  challah: 1.7786, becher: 0.6816, candles: 0.3984, centerpiece: 1.2444, decanter: 0.4375,
  chand: 0.9375, garland: 1.6598, arr: 0.5637, sconce: 1.3432,
};

// [left, top, width, height] on the 2048 x 1536 sheet.
// prettier-ignore
export const DECO_META = {
  'ball-w': [4, 15, 504, 738], 'ball-p': [516, 43, 504, 681], 'ball-g': [1028, 36, 504, 696],
  'ball-r': [1540, 43, 504, 681], 'ball-b': [4, 861, 503, 582], fruit1: [643, 772, 250, 760],
  fruit2: [1144, 772, 272, 760], lantern: [1638, 772, 308, 760],
};
