// The classroom's layout: room constants, the student pictures, the seats, the teacher and the
// walk-blocking rectangles. Pure data and small pure rules; the scene code reads these.
// Metres, y up, floor at 0; the stage is toward -z, the windows on the left wall (-x), the door
// on the right wall (+x).

export const ROOM = { x0: -3.8, x1: 3.8, z0: -5.0, z1: 4.0, h: 3.2 };
export const TABLE_H = 0.76;
/** Three windows in the left wall: centres along z, width, sill and head heights, wall depth. */
export const WIN = { zs: [-2.3, 0.0, 2.2], w: 1.3, y0: 1.12, y1: 2.86, depth: 0.2 };
export const START = { x: 0, z: 1.0, yaw: 0 };
export const STAGE = { x0: -1.6, x1: 1.6, z0: -5.0, z1: -3.6, h: 0.28 };
/** The trigger point of the door, 0.3 m in front of the right wall. */
export const DOOR = { x: 3.5, z: -3.15, w: 1.0, h: 2.15 };
export const TEACHER = { x: 0, y: STAGE.h, z: -4.45 };
/** Where the lesson's voice comes from (the teacher's mouth). */
export const MOUTH = { x: 0, y: 1.95, z: -4.35 };
export const COIN = { id: 'classroom', x: -3.15, y: 1.6, z: -3.85, size: 0.75, lightI: 1.0 };
/** Place time after which the coin appears (one run of the teacher's film). */
export const COIN_AFTER = 20;

/** Walking speeds and view limits for the shared walking controls. */
export const WALK = { fwd: 1.7, back: 1.2, side: 1.2, pitchMin: -0.8, pitchMax: 0.6, rest: -0.05 };
export const EYE = 1.6;

/**
 * Student pictures (cut-outs in assets/yeshiva/). kind: 'seat' (from the table top up) or
 * 'stand' (full height); h metres; ar width/height; base: fraction of h below the table top;
 * gaze: which way he looks in his picture (R, L, or F toward the viewer); row he was made for;
 * flag: 'writes' | 'sefer' (holds a book) | 'asleep' | ''.
 */
const FIG_ROWS = [
  ['lk-sd1a.webp', 'seat', 0.589, 0.8384, 0, 'R', 'side', ''],
  ['lk-sd1b.webp', 'seat', 0.6, 0.9171, 0, 'R', 'side', ''],
  ['lk-sd1c.webp', 'seat', 0.655, 0.7544, 0, 'R', 'side', ''],
  ['lk-sd2a.webp', 'seat', 0.629, 0.8655, 0, 'R', 'side', 'writes'],
  ['lk-sd2b.webp', 'seat', 0.6, 0.893, 0, 'R', 'side', ''],
  ['lk-sd2c.webp', 'seat', 0.544, 0.8914, 0, 'R', 'side', ''],
  ['lk-sd3a.webp', 'seat', 0.6, 0.8373, 0, 'R', 'side', 'sefer'],
  ['lk-sd3b.webp', 'seat', 0.626, 0.8457, 0, 'R', 'side', ''],
  ['lk-sd3c.webp', 'seat', 0.569, 0.9318, 0, 'R', 'side', ''],
  ['lk-sd4a.webp', 'seat', 0.597, 0.8535, 0, 'R', 'side', 'writes'],
  ['lk-sd4b.webp', 'seat', 0.636, 0.6756, 0, 'R', 'side', ''],
  ['lk-sd4c.webp', 'seat', 0.6, 0.6973, 0, 'R', 'side', ''],
  ['lk-bk1a.webp', 'seat', 0.6, 0.9306, 0, 'L', 'back', 'writes'],
  ['lk-bk1b.webp', 'seat', 0.595, 0.8544, 0, 'L', 'back', ''],
  ['lk-bk1c.webp', 'seat', 0.632, 0.7934, 0, 'L', 'back', ''],
  ['lk-bk2a.webp', 'seat', 0.6, 0.7562, 0, 'L', 'back', ''],
  ['lk-bk2b.webp', 'seat', 0.61, 0.8434, 0, 'F', 'back', ''],
  ['lk-bk2c.webp', 'seat', 0.574, 0.7712, 0, 'L', 'back', ''],
  ['lk-st1a.webp', 'stand', 1.8, 0.3467, 0, 'R', 'side', ''],
  ['lk-st1b.webp', 'stand', 1.744, 0.3503, 0, 'R', 'side', ''],
  ['lk-st1c.webp', 'stand', 1.767, 0.3071, 0, 'R', 'side', ''],
  ['lk-st1d.webp', 'stand', 1.722, 0.372, 0, 'R', 'side', ''],
  ['ch-c1.webp', 'seat', 0.307, 1.7248, 0.03, 'F', 'back', 'asleep'],
];
export const FIG = FIG_ROWS.map(([file, kind, h, ar, base, gaze, row, flag]) => ({
  file,
  kind,
  h,
  ar,
  base,
  gaze,
  row,
  flag,
}));

/** Picture record by file name. */
export const FIG_BY_FILE = Object.fromEntries(FIG.map((f) => [f.file, f]));

/** Which picture sits at each seat, by seat number (left row from the front, back row from the
 * left, right row from the front). Two pictures sit twice (sd2b, sd3b). */
const SEAT_PICS = [
  ...['sd1a', 'sd2a', 'sd2b', 'st1a', 'sd3b', 'sd4b', 'sd3a', 'sd1c'],
  ...['bk1b', 'bk2a', 'bk1a', 'bk2b', 'bk1c', 'bk2c', 'c1', 'st1c'],
  ...['sd1b', 'sd2c', 'sd4a', 'sd3c', 'st1b', 'sd4c', 'sd2b', 'sd3b'],
].map((s) => (s === 'c1' ? 'ch-c1.webp' : `lk-${s}.webp`));

/**
 * The 24 seats: number n, row ('left' | 'back' | 'right'), position on the bench line (x, z)
 * and the direction he faces toward the middle (dx, dz), and the picture he takes.
 */
export const SEATS = SEAT_PICS.map((file, n) => {
  const i = n % 8;
  if (n < 8) return { n, row: 'left', x: -3.1, z: -2.3 + 0.66 * i, dx: 1, dz: 0, file };
  if (n < 16) return { n, row: 'back', x: -2.45 + 0.7 * i, z: 3.3, dx: 0, dz: -1, file };
  return { n, row: 'right', x: 3.1, z: -2.3 + 0.66 * i, dx: -1, dz: 0, file };
});

/** The twenty-fifth student, standing at the front right bookcase with an open book. */
export const STANDER = { file: 'lk-st1d.webp', x: 2.55, z: -4.22, a: -0.5, tint: '#e8e2da' };

/** Tints multiplied into the pictures, cycling by seat number. */
export const TINTS = ['#ece6dd', '#e6e0d8', '#f0e9df', '#e2ddd6', '#ebe4da'];

/** The teacher: still, film (silent, on green) and the card and lectern around it. */
export const TOTTY = {
  still: 'totty.webp',
  stillW: 640,
  stillH: 960,
  films: { mp4: 'totty.mp4', webm: 'totty.webm' },
  filmW: 540,
  filmH: 810,
  filmSecs: 20,
  aspect: 2 / 3,
  cardH: 1.12,
  lift: 0.85,
  key: '#00ff00',
  lectern: { w: 0.55, h: 0.86, d: 0.32, x: -0.005, topW: 0.63, topD: 0.42 },
};

/** The lesson's recording. */
export const SHIUR = 'shiur.mp3';

/** Walk-blocking rectangles [x0, z0, x1, z1]; the body's radius is added when testing. */
export const SOLIDS = [
  [-3.7, -5.0, -1.7, -4.55], // front bookcases
  [1.7, -5.0, 3.7, -4.55],
  [-3.0, -2.6, -2.4, 2.65], // tables: left, right, back
  [2.4, -2.6, 3.0, 2.65],
  [-3.0, 2.65, 3.0, 3.2],
  [-4, -2.75, -2.4, 4], // benches and the students behind the tables
  [2.4, -2.75, 4, 4],
  [-4, 2.6, 4, 4],
  [-9, -9, -3.55, 9], // walls, kept 0.25 away
  [3.55, -9, 9, 9],
  [-9, -9, 9, -4.75],
  [-9, 3.75, 9, 9],
  [3.3, -4.5, 3.8, -4.1], // waste bin by the door
  [0.65, -4.9, 1.25, -4.3], // chair on the stage
  [2.3, -4.42, 2.8, -4.02], // the student standing at the front bookcase
  [-0.45, -4.9, 0.45, -4.0], // the lectern
];
