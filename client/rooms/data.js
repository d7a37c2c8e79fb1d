// The secret rooms as plain data: the rooms' tile themes, the motes that float in each room, and
// every room a pipe (or the turned-around street) leads to. The rooms script publishes these
// tables and the game builds a room from its record on every entry. Layouts are laid with the
// levels script's builder (ZT_BUILDER), read when a room is built, so this bundle holds no copy
// of it and no state of its own.

// Shared colour rows of the room themes.
const WHITE_COL = ['#fff', '#ddd'];
const GOLD_STONE = ['#ffd76a', '#e0a830', '#b07a10'];
const WARM = {
  brick: ['#8a5a3a', '#5a3420', '#b8845c'],
  stone: GOLD_STONE,
  plat: ['#c9a04a', '#7a5a20'],
};
const DECK = ['#a8743e', '#8a5a2e', '#5e3a1a'];
const DECK_TOP = ['#c08a50', '#8a5a2e'];

/** Room themes: tile colours and the drawing flags of the code-drawn tiles. */
export const ROOM_THEMES = {
  toystore: theme(
    ['#fff4e0', '#ffe2f0'],
    ['#f2d7a8', '#d8b47e', '#b48a52'],
    ['#ffcf5a', '#e09a2a'],
    {
      brick: ['#ff8a7a', '#d0544a', '#ffc0b0'],
      stone: GOLD_STONE,
      plat: ['#e8434a', '#a8242a'],
      wood: true,
    },
  ),
  throne: theme(['#5a0c14', '#2a0408'], ['#efe6d6', '#c9b48a', '#9a7f4e'], ['#d4a73a', '#9a6e12'], {
    brick: ['#b0182a', '#7a0c18', '#e04a5a'],
    stone: GOLD_STONE,
    plat: ['#e0b040', '#9a6e12'],
  }),
  copyroom: theme(
    ['#f4f7fb', '#dfe7f0'],
    ['#c9d3de', '#a9b5c3', '#8592a3'],
    ['#e8edf3', '#a9b5c3'],
    {
      brick: ['#9fb3c8', '#6f8399', '#cfdbe8'],
      stone: GOLD_STONE,
      plat: ['#ffffff', '#b8c4d2'],
    },
  ),
  simcha: theme(['#2a1a10', '#120a06'], ['#6a4528', '#4a2e18', '#2e1c0e'], ['#8a5e36', '#4a2e18'], {
    ...WARM,
    wood: true,
  }),
  rondelle: theme(
    ['#2a2030', '#141018'],
    ['#c99a62', '#a87a46', '#7a5430'],
    ['#d8aa70', '#a87a46'],
    {
      ...WARM,
      wood: true,
    },
  ),
  sedra: theme(['#5a2a40', '#ff9a50'], DECK, DECK_TOP, { ...WARM, wood: true }),
  gallery: theme(['#efe4d0', '#d9c8aa'], DECK, DECK_TOP, { ...WARM, wood: true }),
  dancestage: theme(
    ['#1a1240', '#0a0820'],
    ['#c98a4a', '#a86a30', '#7a4a20'],
    ['#e0a060', '#a86a30'],
    {
      ...WARM,
      wood: true,
    },
  ),
  paint: theme(['#4a2a6a', '#b98ae0'], ['#8a8a90', '#6a6a70', '#4a4a50'], ['#a0a0a8', '#6a6a70'], {
    brick: WARM.brick,
    stone: ['#c9a0ff', '#9a60e0', '#6a30b0'],
    plat: ['#b080e0', '#6a3a9a'],
    wood: true,
  }),
  dips: theme(['#e8edf2', '#c9d2dc'], ['#9aa2ac', '#7a828c', '#5a626c'], ['#b8c0ca', '#7a828c'], {
    brick: ['#9fb3c8', '#6f8399', '#cfdbe8'],
    stone: ['#c8d0da', '#9aa4b2', '#6c7686'],
    plat: ['#c0c8d2', '#7a8494'],
  }),
  chomp: theme(['#0b5a86', '#06304e'], ['#e6cf98', '#c9ad6e', '#a08850'], ['#f0dca8', '#c9ad6e'], {
    brick: ['#e07a5a', '#a8483a', '#ffb09a'],
    stone: ['#7ac8d8', '#4a98b0', '#2a6a88'],
    plat: ['#e8a070', '#a86a40'],
  }),
  street359: theme(
    ['#6ec6ff', '#bfe9ff'],
    ['#9a9a9a', '#7a7a7a', '#5a5a5a'],
    ['#b0b0b0', '#8a8a8a'],
    {
      brick: ['#d9783a', '#a24f22', '#f2a46a'],
      stone: ['#d8c59a', '#b29a6b', '#8a744a'],
      plat: ['#a0662f', '#6e4320'],
      col: ['#f1ead8', '#c9bfa6'],
    },
  ),
};

/** Motes floating in a room, by room id; every room not named here has dust. */
export const ROOM_FX = { toystore: 'gold', throne: 'gold', simcha: 'gold', chomp: 'snow' };

const ROOM_PICS = 'assets/real/rooms/';
const FRAMES = ['frames'];

// Tiles beyond the frame: shelves [x, row, length], boxes [x, row, item], bricks [x, row]. The
// other pipe rooms are bare: their scenes bring everything else.
const FURNISH = {
  toystore: {
    shelves: [
      [14, 9, 5],
      [20, 6, 5],
      [26, 9, 5],
      [31, 6, 4],
    ],
    boxes: [
      [22, 2, 'grow'],
      [36, 9, 'fire'],
    ],
    bricks: [
      [34, 9],
      [35, 9],
    ],
  },
  throne: {
    shelves: [
      [7, 9, 4],
      [11, 6, 4],
      [29, 9, 4],
      [33, 6, 4],
    ],
    boxes: [
      [13, 2, 'grow'],
      [35, 2, '1up'],
      [30, 5, 'fire'],
    ],
    bricks: [
      [28, 5],
      [29, 5],
    ],
  },
  copyroom: {
    shelves: [
      [6, 9, 4],
      [29, 9, 4],
      [9, 6, 3],
      [33, 6, 3],
    ],
    boxes: [
      [11, 2, 'grow'],
      [35, 2, 'fire'],
    ],
    bricks: [
      [33, 2],
      [34, 2],
    ],
  },
};

// The pipe rooms: titles, theme, tune, back-wall picture (under ROOM_PICS), width in columns,
// the painted wall shown until the picture is decoded, and the scene record with its layout
// numbers (columns, pixel heights and fractions of the scene's pictures).
const PIPE_ROOMS = {
  toystore: {
    en: 'The Toy Store',
    yi: 'די שפילצייג קראם',
    theme: 'toystore',
    music: 'room_toys',
    pic: 'toystore.jpg',
    w: 44,
    bg: wall('#fff4e0', '#ffe2f0', 'stripes', FRAMES),
    hostess: { ch: 'lorka', x: 7.5, pile: 10.6, kid: 'lorkaz', kx: 13.2 },
  },
  throne: {
    en: 'King Yubi',
    yi: 'קעניג יובי',
    theme: 'throne',
    music: 'room_royal',
    pic: 'throne.jpg',
    w: 44,
    bg: wall('#7a0c18', '#3a0408', 'stripes', FRAMES),
    king: { x: 22, h: 100, helperFrom: 28, helperTo: 25.1 },
  },
  copyroom: {
    en: "Ninna's Copy Room",
    yi: 'נינאס קאפיר־צימער',
    theme: 'copyroom',
    music: 'room_cozy',
    pic: 'copyroom.jpg',
    w: 44,
    bg: wall('#f4f7fb', '#dfe7f0', 'stripes', FRAMES),
    copier: {
      x: 22,
      h: 112,
      ninna: 17.2,
      babies: 10,
      minX: 4,
      maxX: 37,
      top: 0.745,
      babyDx: -0.08,
      glassW: 0.5,
      btnX: 0.237,
      btnY: 0.646,
      trayX: 0.2,
      trayEnd: 0.47,
      trayY: 0.585,
    },
  },
  simcha: {
    en: "Benzo Yarik's Simcha",
    yi: 'בענזא יאריקס שמחה',
    theme: 'simcha',
    music: 'none',
    pic: 'simcha.jpg',
    w: 44,
    bg: wall('#3a2414', '#1e120a', 'stripes', FRAMES),
    band: { x: 21, key0: 6, keyGap: 4.5, keyW: 3, stageW: 11, stageH: 14, micX: 0.12, micY: 0.8 },
  },
  rondelle: {
    en: "Gelka's Rondelle",
    yi: 'געלקאס ראנדעל',
    theme: 'rondelle',
    music: 'none',
    pic: 'rondelle.jpg',
    w: 42,
    bg: wall('#2a2030', '#141018', 'stripes', FRAMES),
    dance: {
      gelka: 26,
      girls: [8, 11, 14, 17, 20],
      door: 35,
      trigger: 8,
      maxDance: 14,
      gelkaH: 104,
      girlH: 58,
      signX: 18,
      signFx: 0.305,
      signFy: 0.13,
      signFw: 0.39,
    },
  },
  chomp: {
    en: 'Orlina and the Giant Chomp Fish',
    yi: 'ארלינא און דער ריזיקער טשאמפ־פיש',
    theme: 'chomp',
    music: 'none',
    pic: 'chomp.jpg',
    w: 120,
    bg: wall('#0b5a86', '#06304e', 'none'),
    chomp: {},
  },
  sedra: {
    en: "Zevvo's Mavir Sedra",
    yi: 'זעוואס מעביר סדרה',
    theme: 'sedra',
    music: 'none',
    pic: 'sedra_lake.jpg',
    w: 40,
    bg: wall('#5a2a40', '#ff9a50', 'stripes', FRAMES),
    sedra: { x: 12, h: 76, sunDx: 7, sunR: 8, sink: 9, tableH: 40, tableDx: 34 },
  },
  paint: {
    en: "Vemmy's Purple Paint Shop",
    yi: 'וועמיס לילא פארב־קראם',
    theme: 'paint',
    music: 'none',
    pic: 'paint.jpg',
    w: 40,
    bg: wall('#4a2a6a', '#b98ae0', 'stripes', FRAMES),
    paint: { mx: 13, mh: 74, rh: 42, end: 20 },
  },
  swings: {
    en: 'The Swings',
    yi: 'די שאקלען',
    theme: 'dancestage',
    music: 'none',
    pic: 'swings-bg.jpg',
    w: 40,
    bg: wall('#1b1530', '#0a0820', 'none'),
    swings: true,
  },
  dips: {
    en: "Mommy's Shabbos Dip Factory",
    yi: '',
    theme: 'dips',
    music: 'none',
    pic: 'dips.jpg',
    w: 52,
    bg: wall('#e8edf2', '#c9d2dc', 'tiles'),
    dips: {},
  },
  hgallery: {
    en: "Haskon's Picture Gallery",
    yi: 'האסקאנס בילדער־גאלעריע',
    theme: 'gallery',
    music: 'none',
    pic: 'gallery.jpg',
    w: 40,
    bg: wall('#efe4d0', '#d9c8aa', 'stripes', FRAMES),
    gallery: {
      x: 5,
      h: 84,
      wallX: 10,
      cols: 8,
      slotW: 50,
      slotH: 32,
      gapY: 3,
      rowTop: 134,
      wait: 1.6,
      every: 1.15,
      flyT: 1.1,
    },
  },
  dancestage: {
    en: 'Lorka Kvorn & Pirla: The Dance Show',
    yi: '',
    theme: 'dancestage',
    music: 'room_dance',
    pic: 'dancestage2.jpg',
    w: 40,
    bg: wall('#1a1240', '#0a0820', 'none'),
    // Each dancer's height as a fraction of the stage picture's drawn height.
    stage: { lorkakvorn: 0.34, pirla: 0.28 },
  },
  sarnofilm: {
    en: 'Sarno & Brock Almer Boxing',
    yi: 'סארנא און בראק אלמער באקסן',
    theme: 'dancestage',
    music: 'none',
    w: 40,
    bg: wall('#1a1240', '#0a0820', 'none'),
    film: {
      src: 'assets/film/sarno-box2.mp4?v=1',
      webm: 'assets/film/sarno-box2.webm?v=1',
      loop: true,
      fight: true,
    },
  },
};

// The other side of Quillan Street, reached by the turn-around box: no pipes and no frame.
const STREET_ROOM = {
  en: '359 Quillan St · Ohrvald Yeshiva',
  yi: '359 קווילאן גאס · ארוואלדער ישיבה',
  theme: 'street359',
  music: 'level',
  // The picture is 208 world pixels high, its bottom on the ground line: one to one with the room.
  street: { src: 'assets/yeshiva/quillan359.webp', h: 208 },
  // The yeshiva's door in world pixels: the player opens it standing in front of it.
  door: { x0: 516, x1: 552, y0: 157, y1: 190 },
  w: 55,
  flipBox: [27, 8],
  coins: [
    [9, 9, 3],
    [44, 9, 3],
  ],
};

function theme(sky, ground, [top, top2], rest) {
  return { sky, ground, top, top2, col: WHITE_COL, flatTop: true, ...rest };
}

function wall(top, bottom, pattern, decor = []) {
  return { wall: [top, bottom], pattern, decor };
}

/** The motes of a room. */
export function motesOf(id) {
  return ROOM_FX[id] || 'dust';
}

// The levels script's builder, read when a room is built.
function builder(w, themeId) {
  return globalThis.ZT_BUILDER(w, themeId);
}

/**
 * Every pipe room's frame: ground across rows 12-13, the entry pipe `in` at column 2 (the player
 * only rises out of it) and the exit pipe at column w - 5, both standing on the ground at row 10.
 */
export function room(w, themeId) {
  return builder(w, themeId)
    .g(0, w - 1)
    .pipe(2, 10, { id: 'in' })
    .pipe(w - 5, 10, { exit: true });
}

function furnish(b, { shelves = [], boxes = [], bricks = [] } = {}) {
  for (const [x, y, n] of shelves) b.fill(x, y, x + n - 1, y, '=');
  for (const [x, y] of bricks) b.set(x, y, 'B');
  for (const [x, y, item] of boxes) b.q(x, y, item, '?');
  return b;
}

function pipeRoom(id, { pic, w, ...rec }) {
  return {
    ...rec,
    ...(pic ? { bgImage: ROOM_PICS + pic } : {}),
    motes: motesOf(id),
    build: () => furnish(room(w, rec.theme), FURNISH[id]),
  };
}

function streetRoom({ w, flipBox, coins, ...rec }) {
  return {
    ...rec,
    motes: motesOf('yeshiva359'),
    build() {
      const b = builder(w, rec.theme).g(0, w - 1);
      b.set(...flipBox, 'F');
      for (const [x, y, n] of coins) b.coins(x, y, n);
      return b;
    },
  };
}

/** The rooms by id. */
export const ROOMS = {
  ...Object.fromEntries(Object.entries(PIPE_ROOMS).map(([id, r]) => [id, pipeRoom(id, r)])),
  yeshiva359: streetRoom(STREET_ROOM),
};
