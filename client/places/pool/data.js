// The pool approach's tables: the drone's flight over the aerial photograph, the yard's
// geometry in scene units (the screen is always 360 units tall), the children floating in the
// pool and the rules' numbers. Behaviour reads these; nothing here touches the page.

/** The flight: keyframes over the aerial photograph, as fractions of the picture. `t` is the
 * share of the duration; (cx, cy) the view's centre, vh the share of the picture's height on
 * screen, (dx, dy) the drone and ds its size factor. */
export const FLIGHT = {
  dur: 7.4,
  keys: [
    { t: 0, cx: 0.5, cy: 0.86, vh: 0.3, dx: 0.5, dy: 1.04, ds: 1.3 },
    { t: 0.22, cx: 0.5, cy: 0.66, vh: 0.36, dx: 0.5, dy: 0.7, ds: 1.2 },
    { t: 0.46, cx: 0.5, cy: 0.4, vh: 0.42, dx: 0.5, dy: 0.36, ds: 1.1 },
    { t: 0.72, cx: 0.52, cy: 0.22, vh: 0.36, dx: 0.55, dy: 0.21, ds: 0.9 },
    { t: 1, cx: 0.58, cy: 0.14, vh: 0.24, dx: 0.64, dy: 0.15, ds: 0.6 },
  ],
  skipAfter: 1.2,
  toYard: 1.0, // the white transition into the yard
};

/** The yard, in scene units (y downward). */
export const YARD = {
  w: 2150,
  ground: 280, // the deck's front edge, where the player walks
  back: 224, // the far edge of the deck and pool
  pool: { x0: 520, x1: 1600, surf: 288, floor: 354 },
  fall: { x0: 1600, x1: 1656, top: 214 }, // the stone waterfall wall; one can stand on it
  big: { x: 2050, y: 178, after: 8 },
  exitX: 24,
  droneLand: 420,
};

/** The screen's height in scene units. */
export const SCREEN_H = 360;

/** The player's moves. */
export const MOVE = {
  h: 62, // the player's height
  walk: 125,
  walkEase: 10,
  jump: 400,
  gravity: 1150,
  cut: 900, // extra gravity while rising fast with the jump let go
  cutAbove: 120,
  swim: 55,
  swimEase: 3,
  float: 0.55, // of the height below the surface: the feet when floating
  buoy: 180,
  sink: 220,
  damp: 0.25, // the water keeps this share of the vertical speed per second
  stroke: 150,
  climb: 430,
  climbNear: 8, // of the floating depth
  climbWall: 40, // of either pool wall
  climbClear: 10, // a climb onto the higher wall top clears it by this much
  dive: 240,
  inside: 9, // a swimmer stays this far inside the pool's walls
  leaveSurf: 300, // rising out of the surface faster than this ends swimming
  intoBelow: 6, // below the surface by this much, the player is in the water
  left: 8, // the yard's left end for the player's middle
  exitAfter: 1, // the yard can be left after this long
};

/** The drone setting the player down in the yard. */
export const LANDING = {
  dur: 1.6,
  fromY: -80,
  hang: 34 + 62, // the player's feet this far under the drone
  drift: 60,
  climb: 60, // the climb away speeds up by this per second, per second
  soundOff: 3.2,
};

/** The big coin. */
export const COIN = {
  bob: 4,
  near: 26,
  mid: 31 + 18,
  vanish: 0.9,
  rise: 60,
  radius: 24,
  sparksShow: 14,
  sparksTake: 16,
};

/** The children floating in the pool, in this order (without the current player). */
export const CHILDREN = [
  'lorka',
  'lorkaz',
  'lorkakvorn',
  'ninnaz',
  'sarnoz',
  'tamsi',
  'benzobaby',
  'pirla',
  'yubi',
];
export const DEPTHS = [0.2, 0.62, 0.38, 0.85, 0.28, 0.7, 0.5, 0.15, 0.78];

/** Swim rings by the child's place in the list: main colour, second colour, striped. */
export const TUBES = [
  ['#ff5fa2', '#ffd1e6', false],
  ['#2f8cff', '#cfe6ff', false],
  ['#ffd21f', '#fff3b0', false],
  ['#ff4b3e', '#ffffff', true],
  ['#28c98a', '#c9ffe9', false],
  ['#a45cff', '#ffffff', true],
  ['#ff9a1f', '#ffe3c0', false],
  ['#1fc6e0', '#ffffff', true],
  ['#ff5fa2', '#fff27a', true],
];

export const KIDS = {
  spreadFrom: 50, // from the pool's left wall
  spreadLess: 110, // the span is the pool's length less this
  speed: [8, 20],
  turn: [2, 6],
  reverse: 0.4,
  minX: 26, // from the left wall
  maxX: 34, // short of the waterfall wall
  z: [0.08, 0.92],
  drift: 0.05, // the most depth drift per second
  splashRate: 0.35,
  splashDrops: 8,
  h: 100, // the drawn height at scale 1 for a grown-up's height
  defaultH3: 1.3,
};

export const PLAYER_H3 = 1.62;

/** Colours. */
export const SKY = [214, 236, 251];
export const FLIGHT_SKY = '#9cc8f2';

/** Keys by physical code: what each does in the place. */
export const KEYMAP = {
  ArrowLeft: 'left',
  KeyA: 'left',
  ArrowRight: 'right',
  KeyD: 'right',
  ArrowUp: 'jump',
  KeyW: 'jump',
  Space: 'jump',
  KeyZ: 'jump',
  KeyX: 'jump',
  ArrowDown: 'down',
  KeyS: 'down',
  Escape: 'close',
};

export const FX = {
  ripple: 1.6,
  chirpRate: 0.25,
  bubbleRate: 4,
  rippleRate: 2.5,
  fadeIn: 0.6,
  transition: 0.9,
  leave: 0.8,
};
