// Effect recipes of the platform game: name -> (kit, t0) scheduling the sound from t0.
// Tone arguments: wave, Hz, start, length, peak, { glide, glideT, att, vib }.
import { hz } from './voice.js';

// The level-clear fanfare: [pitch, offset, length]; each note doubled an octave lower.
const CLEAR = [
  [67, 0, 0.15],
  [72, 0.15, 0.15],
  [76, 0.3, 0.15],
  [79, 0.45, 0.15],
  [84, 0.6, 0.15],
  [88, 0.75, 0.15],
  [91, 0.9, 0.45],
  [88, 1.35, 0.45],
  [68, 1.8, 0.15],
  [72, 1.95, 0.15],
  [75, 2.1, 0.15],
  [80, 2.25, 0.15],
  [84, 2.4, 0.15],
  [87, 2.55, 0.15],
  [92, 2.7, 0.6],
];

export const GAME_EFFECTS = {
  jump: (k, t) => k.tone('square', 280, t, 0.16, 0.14, { glide: 640, glideT: 0.13 }),
  bigjump: (k, t) => k.tone('square', 200, t, 0.2, 0.15, { glide: 520, glideT: 0.17 }),
  spin: (k, t) => {
    for (let i = 0; i <= 3; i++) k.tone('triangle', 500 + 180 * i, t + 0.035 * i, 0.06, 0.14);
    k.noise(t, 0.18, 0.07, 3000);
  },
  coin: (k, t) => {
    k.tone('square', 988, t, 0.07, 0.13);
    k.tone('square', 1319, t + 0.06, 0.22, 0.13);
  },
  bump: (k, t) => k.tone('square', 160, t, 0.08, 0.2, { glide: 90 }),
  brick: (k, t) => {
    k.noise(t, 0.22, 0.35, 300, 4000);
    k.tone('square', 220, t, 0.08, 0.15, { glide: 70 });
  },
  appear: (k, t) => k.run([60, 64, 67, 72, 64, 67, 72, 76], 'square', t, 0.04, 0.06, 0.08),
  grow: (k, t) => k.run([60, 67, 64, 72, 67, 76, 72, 79], 'square', t, 0.05, 0.07, 0.12),
  shrink: (k, t) => k.run([79, 72, 76, 67, 72, 64, 67, 60], 'square', t, 0.05, 0.07, 0.12),
  fire: (k, t) => {
    k.tone('square', 900, t, 0.06, 0.12, { glide: 300 });
    k.noise(t, 0.05, 0.1, 2000);
  },
  stomp: (k, t) => k.tone('square', 380, t, 0.12, 0.22, { glide: 100, glideT: 0.1 }),
  flush: (k, t) => {
    k.tone('square', 520, t, 0.05, 0.16, { glide: 260 });
    k.wash({
      q: 2.2,
      freq: [
        [1800, t + 0.04],
        [260, t + 0.95],
      ],
      gain: [
        [0.0001, t + 0.04],
        [0.55, t + 0.12],
        [0.0001, t + 1.05],
      ],
      start: t + 0.04,
      stop: t + 1.1,
    });
    for (let i = 0; i <= 5; i++) {
      const f = 700 - 80 * i;
      k.tone('sine', f, t + 0.35 + 0.09 * i, 0.07, 0.12, { glide: 220 - 20 * i, glideT: 0.06 });
    }
    k.tone('triangle', 300, t + 0.95, 0.25, 0.08, { glide: 900, glideT: 0.22 });
  },
  kick: (k, t) => {
    k.tone('square', 600, t, 0.07, 0.2, { glide: 200 });
    k.noise(t, 0.06, 0.15, 1000);
  },
  poof: (k, t) => {
    k.noise(t, 0.3, 0.25, 600, 5000);
    k.tone('sine', 900, t, 0.25, 0.07, { glide: 1800 });
  },
  oneup: (k, t) => k.run([76, 79, 88, 84, 86, 91], 'square', t, 0.08, 0.1, 0.12),
  hurt: (k, t) => k.run([72, 67, 72, 67], 'square', t, 0.06, 0.06, 0.12),
  die: (k, t) => {
    k.tone('square', 600, t, 0.3, 0.15, { glide: 200 });
    k.run([71, 77, 77, 77, 76, 74, 72], 'square', t + 0.4, 0.16, 0.14, 0.13);
  },
  pound: (k, t) => {
    k.noise(t, 0.3, 0.35, 60, 1500);
    k.tone('sine', 140, t, 0.3, 0.4, { glide: 40 });
  },
  pause: (k, t) => k.run([76, 72, 76, 72], 'square', t, 0.07, 0.06, 0.1),
  click: (k, t) => k.tone('square', 660, t, 0.05, 0.1),
  select: (k, t) => {
    k.tone('triangle', 523, t, 0.08, 0.2);
    k.tone('triangle', 784, t + 0.07, 0.18, 0.2);
  },
  flag: (k, t) => k.tone('square', 300, t, 0.9, 0.12, { glide: 1200, glideT: 0.85 }),
  check: (k, t) => k.run([67, 72, 76, 79], 'triangle', t, 0.08, 0.3, 0.22),
  clear: (k, t) => {
    for (const [m, at, d] of CLEAR) {
      k.tone('square', hz(m), t + at, d, 0.1);
      k.tone('triangle', hz(m - 12), t + at, d, 0.18);
    }
  },
  boss: (k, t) => {
    k.tone('sawtooth', 90, t, 0.5, 0.25, { glide: 60 });
    k.noise(t, 0.4, 0.2, 100, 900);
  },
  trumpet: (k, t) => {
    k.tone('sawtooth', 233, t, 0.12, 0.18);
    k.tone('sawtooth', 311, t + 0.12, 0.5, 0.2, { glide: 330, glideT: 0.4, vib: 7 });
  },
  light: (k, t) => {
    k.run([62, 66, 69, 74, 78, 81, 86], 'triangle', t, 0.06, 1.2, 0.14);
    k.noise(t, 0.4, 0.08, 3000);
  },
  pipe: (k, t) => {
    for (let i = 0; i <= 2; i++) {
      const o = { glide: hz(50 - 5 * i), glideT: 0.09 };
      k.tone('square', hz(55 - 5 * i), t + 0.11 * i, 0.1, 0.14, o);
    }
  },
  megagrow: (k, t) => {
    [48, 52, 55, 60, 64, 67, 72, 76, 79, 84].forEach((m, i) => {
      k.tone('square', hz(m), t + 0.06 * i, 0.12, 0.12);
      k.tone('triangle', hz(m - 12), t + 0.06 * i, 0.12, 0.2);
    });
    k.noise(t + 0.55, 0.4, 0.2, 80, 1200);
  },
  megastomp: (k, t) => {
    k.noise(t, 0.5, 0.45, 40, 900);
    k.tone('sine', 110, t, 0.5, 0.55, { glide: 30, glideT: 0.45 });
    k.tone('square', 70, t, 0.2, 0.15, { glide: 40 });
  },
  megastep: (k, t) => {
    k.tone('sine', 90, t, 0.18, 0.4, { glide: 40, glideT: 0.16 });
    k.noise(t, 0.1, 0.12, 40, 600);
  },
  mini: (k, t) => k.run([84, 88, 91, 96, 91, 96, 100], 'sine', t, 0.045, 0.06, 0.13),
  vine: (k, t) => k.tone('square', 400, t, 0.4, 0.1, { glide: 900 }),
};
