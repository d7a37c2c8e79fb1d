// Gelka and her five little pupils. Gelka teaching (one arm raised, a foot pointed, singing the
// count), sad (head down, hands together) and reaching up to the sign; each girl in a dance pose
// of her own. Gelka's three pictures share one scale and one crop, so she keeps her size as they
// change; so do the girls'.
import { LOOKS } from '../chars/looks.mjs';
import { cutout, paintPerson } from '../cast/person.mjs';
import { STUDIO_ART } from '../../../client/rooms/scene-art.js';

const PI = Math.PI;

// Units of headroom above the head for a raised hand.
const GELKA = { h: 448, top: 0.12, look: LOOKS.gelka };
const GIRL = { h: 290, top: 0.08 };

const GELKA_POSES = {
  teach: {
    turn: 0.28,
    arms: [
      { up: -0.6, lo: -1.0 },
      { up: PI - 0.5, lo: PI - 0.15 },
    ],
    legs: [
      { th: 0.02, sh: 0 },
      { th: 0.22, sh: 0.16, foot: 0.5 },
    ],
    mouth: 'open',
  },
  sad: {
    turn: 0.16,
    tilt: 0.22,
    arms: [
      { hand: [0.005, 0.5], bend: 1 },
      { hand: [0.03, 0.5], bend: -1 },
    ],
    legs: [
      { th: 0, sh: 0 },
      { th: 0.02, sh: 0 },
    ],
    mouth: 'sad',
  },
  reach: {
    turn: 0.45,
    tilt: -0.14,
    arms: [
      { up: -0.3, lo: -0.15 },
      { up: PI - 0.32, lo: PI - 0.2 },
    ],
    legs: [
      { th: -0.04, sh: 0 },
      { th: 0.06, sh: 0.02, foot: 0.3 },
    ],
    mouth: 'sad',
  },
};
export const GELKA_NAMES = Object.keys(GELKA_POSES);

// The girls: their looks (little girls of six in dance dresses) and their poses.
const girl = (hair, head, dress, trim, shoes, more = {}) => ({
  m: 1.1,
  build: 'child',
  female: true,
  skin: more.skin ?? '#f4c9ad',
  hair,
  head: { kind: 'hair', ...head },
  top: dress,
  trim,
  lower: { kind: 'dress', color: dress, len: 0.74, flare: 1.5, ...more.lower },
  legs: '#fbf4f0',
  shoes,
});
const GIRLS = [
  girl('#c99a4e', { style: 'pony', bow: '#ff5fa2' }, '#f48fb8', '#ffffff', '#ff8ac0', {
    lower: { frill: '#fff0f7' },
  }),
  girl('#3b2418', { style: 'braid', bow: '#ffffff' }, '#33c2bb', '#e6fffb', '#1f8f8a', {
    skin: '#f1c7a3',
  }),
  girl('#9c3f1d', { style: 'curls', bow: '#7a3bc0' }, '#b58ae6', '#f3e8ff', '#7a3bc0', {
    lower: { dots: '#ffffff' },
  }),
  girl('#241a15', { style: 'bun', bow: '#ffc928' }, '#ffd23f', '#fff8d8', '#e8a010', {
    skin: '#e8b48e',
  }),
  girl('#e2c06e', { style: 'pigtails', bow: '#3f8cff' }, '#ff7a5a', '#ffe6dc', '#d84a2a'),
];
const GIRL_POSES = [
  // Arms rounded over the head.
  {
    arms: [
      { up: -2.55, lo: 2.45 },
      { up: 2.55, lo: -2.45 },
    ],
    legs: [
      { th: -0.03, sh: 0 },
      { th: 0.03, sh: 0 },
    ],
  },
  // One arm up, one out, a knee raised.
  {
    arms: [
      { up: -1.0, lo: -2.6 },
      { up: PI - 0.35, lo: PI - 0.1 },
    ],
    legs: [
      { th: 0, sh: 0 },
      { th: 1.25, sh: -0.25, foot: 0.9 },
    ],
  },
  // Arms out and lifted, on her toes.
  {
    arms: [
      { up: -0.8, lo: -2.5 },
      { up: 0.8, lo: 2.5 },
    ],
    legs: [
      { th: -0.05, sh: 0, foot: -0.5 },
      { th: 0.05, sh: 0, foot: 0.5 },
    ],
  },
  // Hands on her hips, a foot pointed out.
  {
    arms: [
      { hand: [-0.095, 0.46], bend: 1 },
      { hand: [0.095, 0.46], bend: -1 },
    ],
    legs: [
      { th: 0, sh: 0 },
      { th: 0.42, sh: 0.3, foot: 0.9 },
    ],
  },
  // Both arms up in a V, hopping.
  {
    arms: [
      { up: -2.62, lo: -2.7 },
      { up: 2.62, lo: 2.7 },
    ],
    legs: [
      { th: -0.12, sh: 0.1 },
      { th: 0.14, sh: -0.1 },
    ],
  },
];
export const GIRL_COUNT = GIRLS.length;

function picture(h, top, aspect, look, posture) {
  const W = Math.round(h * aspect);
  const hp = (h - 6) / (1 + top);
  return cutout(W, h, hp, W / 2, h - 3 - hp, (g, lw) =>
    paintPerson(g, look, { view: 'front', mouth: 'open', ...posture }, lw),
  );
}

export const drawGelka = (name) =>
  picture(GELKA.h, GELKA.top, STUDIO_ART.gelkaAspect, GELKA.look, GELKA_POSES[name]);

export const drawGirl = (i) =>
  picture(GIRL.h, GIRL.top, STUDIO_ART.girlAspect, GIRLS[i], { turn: 0.3, ...GIRL_POSES[i] });
