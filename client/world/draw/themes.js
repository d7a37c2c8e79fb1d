// Colour sets by theme, ground materials, and the darkness test used by the player's glow. The
// room themes published by the rooms script are merged in on first use.
import { getRooms } from '../../shell/globals.js';
import { REAL_BG_FOR } from './realbg.js';

const BRICK = ['#c0522c', '#7d2f16', '#e98a5c'];

/** Level themes; rooms add theirs (with flags such as checker, wood, crate, snack). */
export const THEMES = {
  hills: {
    sky: ['#6ec6ff', '#bfe9ff'],
    ground: ['#c98d4b', '#a8703a', '#7a4f28'],
    top: '#58b837',
    top2: '#3d8f25',
    brick: BRICK,
    stone: ['#a39a8c', '#6f685d', '#cfc6b6'],
    plat: ['#c99a5b', '#8a6230'],
    col: ['#efe6d2', '#b8ab90'],
  },
  cave: {
    sky: ['#141a33', '#2a2346'],
    ground: ['#6d6a8a', '#55526f', '#3a3852'],
    top: '#8f8bb4',
    top2: '#6d6a8a',
    brick: ['#7b5a8a', '#4a3458', '#a487b3'],
    stone: ['#6b6880', '#45435a', '#9794ad'],
    plat: ['#8a7a9a', '#5a4a6a'],
    col: ['#b8b4d0', '#7a7694'],
    flatTop: true,
  },
  sky: {
    sky: ['#ff9a6b', '#ffe0a0'],
    ground: ['#e2c69a', '#c4a574', '#9c7d4f'],
    top: '#7cc448',
    top2: '#5a9a30',
    brick: ['#d0703c', '#8d3f1c', '#f2a070'],
    stone: ['#d8c8a8', '#a8946e', '#f2e6cc'],
    plat: ['#d8b07a', '#9a7040'],
    col: ['#f6eedc', '#c8b898'],
    cloud: true,
  },
  fort: {
    sky: ['#0d1030', '#2b2560'],
    ground: ['#8a8a96', '#6c6c78', '#4a4a55'],
    top: '#a3a3b3',
    top2: '#7d7d8c',
    brick: ['#b8a27a', '#7c6a48', '#e0cca0'],
    stone: ['#e8ecf6', '#aab6cc', '#ffffff'],
    plat: ['#f2f6ff', '#c4d0e6'],
    col: ['#f4efe2', '#c2b89e'],
    cloud: true,
  },
  temple: {
    sky: ['#0b0f2a', '#26306b'],
    ground: ['#d6b97c', '#b8985a', '#8c6f3a'],
    top: '#e8d29a',
    top2: '#c9ad6c',
    brick: ['#8a3a2a', '#4e1c14', '#b8604a'],
    stone: ['#4a4450', '#2a2630', '#6a6472'],
    plat: ['#7a5a3a', '#4a3420'],
    col: ['#d9c8a0', '#a08a60'],
  },
};

for (const [id, t] of Object.entries(THEMES)) t.id = id;

let merged = false;
function mergeRoomThemes() {
  if (merged) return;
  const rooms = getRooms().themes;
  if (!rooms || !Object.keys(rooms).length) return;
  for (const [id, t] of Object.entries(rooms)) THEMES[id] = { ...THEMES.hills, ...t, id };
  merged = true;
}

/** The colour set of a level or room. */
export function themeOf(L) {
  mergeRoomThemes();
  return THEMES[L?.theme] || THEMES.hills;
}

// Ground materials: body texture, cap kind (grass, snow, cloud: wavy; stone: flat), the flat
// cap's texture and the washes laid over the cap and the body.
const M = (body, cap, capTex, capShade, bodyShade) => ({ body, cap, capTex, capShade, bodyShade });
const OAK_ROOM = M('oak', 'stone', 'oak');
export const MAT = {
  hills: M('soil', 'grass'),
  sky: M('soil', 'grass'),
  '1-1': M('cobble', 'stone', 'granite', 'rgba(40,40,45,.22)'),
  street359: M('cobble', 'stone', 'granite', 'rgba(40,40,45,.22)'),
  '1-2': M('sandstone', 'stone', 'limestone', 'rgba(60,50,30,.18)'),
  '1-5': M('basalt', 'stone', 'basalt', 'rgba(255,120,40,.10)'),
  cave: M('caverock', 'stone', 'caverock'),
  fort: M('sandstone', 'stone', 'limestone'),
  temple: M('limestone', 'stone', 'limestone'),
  kitchen: M('checker', 'stone', 'oak', null, 'rgba(70,45,20,.42)'),
  living: M('oak', 'stone', 'darkplank'),
  simcha: M('oak', 'stone', 'darkplank'),
  dancestage: M('oak', 'stone', 'darkplank'),
  cellar: M('cobble', 'stone', 'granite'),
  roof: M('roof', 'snow'),
  toys: OAK_ROOM,
  dollhouse: OAK_ROOM,
  cookiejar: OAK_ROOM,
  toystore: OAK_ROOM,
  copyroom: OAK_ROOM,
  rondelle: OAK_ROOM,
  sedra: OAK_ROOM,
  gallery: OAK_ROOM,
  paint: OAK_ROOM,
  clouds: M('cloud', 'cloud'),
  workshop: M('darkplank', 'stone', 'oak'),
  backyard: M('snow', 'snow'),
  treasure: M('cobble', 'stone', 'sandstone'),
  throne: M('sandstone', 'stone', 'limestone'),
  dips: M('granite', 'stone', 'granite', null, 'rgba(120,125,130,.35)'),
  chomp: M('sandstone', 'stone', 'sandstone', null, 'rgba(30,110,150,.18)'),
};
export const CAP_SHADE = 'rgba(255,255,255,.18)';

/** A level's material by key, then theme, else hills; a room's by its theme. */
export function matOf(L) {
  if (!L) return MAT.hills;
  if (L.room) return MAT[L.theme] || MAT.hills;
  return MAT[L.key] || MAT[L.theme] || MAT.hills;
}

const lum = (hex) => {
  const n = parseInt(hex.slice(1), 16);
  return (0.3 * (n >> 16) + 0.59 * ((n >> 8) & 255) + 0.11 * (n & 255)) / 255;
};

/** Dark levels and rooms get the player's glow; a painted-backdrop level only in a cave. */
const DARK = new WeakMap(); // by level record: its look never changes

export function isDark(L) {
  if (DARK.has(L)) return DARK.get(L);
  const sky = themeOf(L).sky;
  let dark = (lum(sky[0]) + lum(sky[sky.length - 1])) / 2 < 0.3;
  if (!L.room && REAL_BG_FOR(L)) dark = L.theme === 'cave';
  DARK.set(L, dark);
  return dark;
}
