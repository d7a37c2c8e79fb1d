// The painted backdrops by level key, then by theme. Fractions are of the picture's width (x)
// and height (y, groundAt, top).

export const REAL_BG = {
  '1-1': {
    street: 'assets/bg/1-1/street-tall.webp',
    groundAt: 1219 / 1280,
    streetH: 'fit',
    sky: ['#5f8fcb', '#c9dcef', '#f4dcb8'],
    tint: 'rgba(255,196,130,.05)',
    pin: { x: 4350 / 7124, y: 1064 / 1280, label: '337' },
    ladder: { x: 4236 / 7124, top: 372 / 1280 },
  },
  '1-2': {
    street: 'assets/bg/1-2/street.webp',
    groundAt: 0.9,
    streetH: 'fit',
    sky: ['#4a90e2', '#9cc8f2', '#d6ecfb'],
    tint: 'rgba(255,230,170,.04)',
    signs: [{ src: 'assets/bg/1-2/banner.webp', x: 0.49814, y: 0.37, w: 0.06108 }],
    house: { x: 0.49814 },
  },
  '1-4': { dayNight: true },
  sky: {
    far: 'assets/real/lv/sky-far.jpg',
    mid: 'assets/real/lv/sky-mid.webp',
    midH: 0.42,
    midY: 1.0,
    tint: 'rgba(255,190,100,.06)',
    motes: 'gold',
  },
  fort: {
    far: 'assets/real/lv/fort-far.jpg',
    mid: 'assets/real/lv/fort-mid.webp',
    midH: 0.47,
    midY: 0.875,
    tint: 'rgba(120,70,140,.07)',
    motes: 'dust',
  },
  cave: { far: 'assets/real/lv/cave-far.jpg', tint: 'rgba(40,60,110,.10)', motes: 'dust' },
  temple: { motes: 'snow' },
};

/** A level's painted-backdrop record (rooms have none). */
export function REAL_BG_FOR(L) {
  if (!L || L.room) return null;
  return REAL_BG[L.key] || REAL_BG[L.theme] || null;
}

/** The day-and-night sky's pictures. */
export const FSKY = 'assets/real/lv/fsky/';
export const FSKY_PICS = [
  'cirrus.webp',
  'cumulus.webp',
  'night.jpg',
  'saturn.webp',
  'jupiter.webp',
  'mars.webp',
];

/** The castle level's pictures. */
export const CASTLE_PICS = {
  photo: 'assets/real/castle-lava.jpg',
  lava: 'assets/real/tex/lava.jpg',
  tempterA: 'assets/real/tempter-a.webp',
  tempterB: 'assets/real/tempter-b.webp',
};

/** Every picture a backdrop record names. */
export function recordPictures(rec) {
  if (!rec) return [];
  const out = [];
  for (const k of ['far', 'mid', 'street']) if (rec[k]) out.push(rec[k]);
  for (const s of rec.signs || []) out.push(s.src);
  if (rec.dayNight) for (const p of FSKY_PICS) out.push(FSKY + p);
  return out;
}
