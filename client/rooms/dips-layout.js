// The dip factory's tables and the points of its pictures, shared by the scene's step and its
// drawing. World pixels; the floor is y = 192; x values are centres unless said otherwise.
import { FLOOR, decoded, picWidth } from './frame.js';

/** The four dips, in vat order. */
export const DIPS = [
  { key: 'tomato', name: 'Tomato', raw: '#c4301c', done: 'rgb(226,98,31)', h: 7, n: 12 },
  { key: 'jalapeno', name: 'Jalapeño', raw: '#4f8a2a', done: '#a9cf6c', h: 5, n: 10 },
  { key: 'mushroom', name: 'Mushroom', raw: '#7a6248', done: '#c2a983', h: 7, n: 10 },
  { key: 'eggplant', name: 'Roasted Eggplant', raw: '#8a7458', done: '#cbb894', h: 6, n: 6 },
];
/** Onions that go into the pot with the mushrooms. */
export const DIPS_ONIONS = 5;

export const DIPS_G = {
  lever: 104,
  leverH: 42,
  stand: 84,
  vats: [146, 188, 230, 272],
  vatH: 46,
  pot: 312,
  potH: 50,
  roast: 352,
  roastH: 30,
  watch: 374,
  belt0: 396,
  beltH: 20,
  fill: 440,
  cap: 526,
  machH: 84,
  truckL: 604,
  truckH: 60,
  end: 592,
  cupH: 9,
  cupLoadH: 8, // in the truck and in her arms
  cups: 12,
};

/** Timings and speeds of the show. */
export const DIPS_T = {
  waitFor: 0.8,
  walkIn: 62,
  walk: 46,
  walkEnd: 52,
  pullFor: 1.5,
  dropAbove: 128, // things appear this high above the floor
  fall: 320,
  dropMin: 3,
  roastFor: 2.1,
  charFor: 1.8,
  seasonFor: 3.6,
  mixFor: 1.6,
  every: 0.62, // a new container on the belt
  beltSpeed: 38,
  clackEvery: 0.48,
  clackFirst: 1.2,
  noteEvery: 0.24,
  gap: 10, // containers on the belt keep at least this far apart
};
/** The belt's tune, looped while it runs. */
export const BELT_TUNE = [62, 66, 69, 74, 71, 69, 66, 69, 67, 71, 69, 62];

// Width / height of each picture until it has decoded.
const ASPECT = {
  vat: 40 / 46,
  filler: 61 / 84,
  truck: 140 / 60,
  pot: 33 / 50,
  belt: 96 / 20,
  lever: 24 / 42,
  roast: 44 / 30,
  cup: 0.95,
};

const PIC_KEYS = [
  'lever',
  'vat',
  'roast',
  'belt',
  'filler',
  'truck',
  'tomato',
  'jalapeno',
  'mushroom',
  'eggplant',
  'pot',
  'garlic',
  'onion',
  'oil',
  'salt',
  'mayo',
  'cup',
  'cup_tomato',
  'cup_jalapeno',
  'cup_mushroom',
  'cup_eggplant',
];
export const DIPS_PICS = Object.fromEntries(
  PIC_KEYS.map((k) => [k, `assets/real/rooms/dips/${k}.webp`]),
);

/** Heights of what falls (the vegetables' from the table). */
export const PIECE_H = { onion: 6, garlic: 4, salt: 1 };

const width = (key, h, find) => picWidth(find(DIPS_PICS[key]), h, ASPECT[key]);

/** Every point of the factory the scene needs, from the pictures' proportions. */
export function dipsLayout(find = decoded) {
  const G = DIPS_G;
  const vw = width('vat', G.vatH, find);
  const vatTop = FLOOR - G.vatH;
  const pw = width('pot', G.potH, find);
  const potTop = FLOOR - G.potH;
  const mw = width('filler', G.machH, find);
  const machTop = FLOOR - G.machH;
  const tw = width('truck', G.truckH, find);
  const truckTop = FLOOR - G.truckH;
  const bw = width('belt', G.beltH, find);
  const doorL = G.truckL + 2.5;
  const capL = G.cap - 0.57 * mw;
  return {
    vat: {
      w: vw,
      top: vatTop,
      rim: vatTop + 0.075 * G.vatH,
      rx: 0.44 * vw,
      ry: Math.max(1.8, 0.04 * G.vatH),
    },
    pot: {
      w: pw,
      left: G.pot - 0.513 * pw,
      top: potTop,
      rim: potTop + 0.085 * G.potH,
      rx: 0.29 * pw,
      ry: Math.max(1.2, 0.022 * G.potH),
      flame: potTop + 0.47 * G.potH,
    },
    roast: { w: width('roast', G.roastH, find), grate: FLOOR - 0.86 * G.roastH },
    mach: {
      w: mw,
      top: machTop,
      nozzle: machTop + 0.63 * G.machH,
      capL,
      pressX: capL + 0.78 * mw,
      pressY: machTop + 0.54 * G.machH,
    },
    truck: {
      w: tw,
      top: truckTop,
      boxTop: truckTop + 0.012 * G.truckH,
      floor: truckTop + 0.68 * G.truckH,
      doorL,
      doorR: G.truckL + 38,
      boxR: G.truckL + 0.7 * tw,
    },
    belt: { w: bw, top: FLOOR - G.beltH + 0.06 * G.beltH, end: G.belt0 + 2 * bw },
  };
}

/** Where container n of the truck's stack stands (its bottom middle). */
export function stackAt(n, lay) {
  return {
    x: lay.truck.doorL + 6.5 + 11 * (n % 3),
    y: lay.truck.floor - 8.6 * Math.floor(n / 3),
  };
}

function rgbOf(col) {
  if (col.startsWith('#')) {
    const v = parseInt(col.slice(1), 16);
    return [v >> 16, (v >> 8) & 255, v & 255];
  }
  return col.match(/\d+/g).map(Number);
}

/** A vat's dip colour: from raw to finished, channel by channel, by its seasoning level. */
export function dipColour(i, cream) {
  const a = rgbOf(DIPS[i].raw);
  const b = rgbOf(DIPS[i].done);
  const k = Math.min(1, Math.max(0, cream));
  const ch = a.map((v, j) => Math.round(v + (b[j] - v) * k));
  return `rgb(${ch.join(',')})`;
}
