// Effect recipes of the rooms and the street features: the dip factory's machines, the sea
// room's fish, doors, cheers and whooshes. Same form as effects.js: (kit, t0).
import { hz } from './voice.js';

/**
 * The fish's gulp, d s long at level v: rushing water, a low gargling voice and a string of
 * bubbles, all from t.
 */
export function gulp(k, t, d, v) {
  k.wash({
    q: 3,
    freq: [
      [2400, t],
      [380, t + 0.9 * d],
    ],
    gain: [
      [0.0001, t],
      [0.8 * v, t + 0.25 * d],
      [0.0001, t + d],
    ],
    start: t,
    stop: t + d + 0.05,
  });
  k.buzz({
    wave: 'square',
    freq: [
      [70, t],
      [130, t + 0.7 * d],
      [85, t + d],
    ],
    wob: [11, 9],
    filt: { type: 'lowpass', f: 650, q: 5 },
    gain: [
      [0.0001, t],
      [0.75 * v, t + 0.08],
      [0.0001, t + d],
    ],
    start: t,
    stop: t + d + 0.05,
  });
  const n = Math.round(12 * d);
  for (let i = 0; i < n; i++) {
    const f = 260 + k.random() * 260;
    k.tone('sine', f, t + 0.05 + (i * 0.8 * d) / n, 0.05, 0.22 * v, { glide: 2.6 * f });
  }
}

export const SCENE_EFFECTS = {
  spring: (k, t) => k.tone('triangle', 220, t, 0.25, 0.25, { glide: 880, glideT: 0.2, vib: 12 }),
  creak: (k, t) => {
    k.tone('triangle', 1320, t, 0.26, 0.022, { glide: 1080, glideT: 0.24, att: 0.03, vib: 7 });
    k.tone('sine', 2210, t + 0.02, 0.18, 0.01, { glide: 1900, att: 0.03 });
  },
  lever: (k, t) => {
    for (let i = 0; i <= 4; i++) {
      k.tone('square', 1500 - 120 * i, t + 0.07 * i, 0.025, 0.09);
      k.noise(t + 0.07 * i, 0.03, 0.12, 2500);
    }
    k.noise(t + 0.4, 0.35, 0.45, 80, 2200);
    k.tone('triangle', 180, t + 0.4, 0.5, 0.35, { glide: 120 });
    k.tone('sine', 620, t + 0.42, 0.6, 0.08, { vib: 9 });
  },
  belt: (k, t) => {
    k.tone('sawtooth', 55, t, 1.4, 0.12, { glide: 110, glideT: 0.8, att: 0.15 });
    k.tone('square', 110, t, 1.4, 0.04, { glide: 220, glideT: 0.8, att: 0.15 });
    for (let i = 0; i <= 9; i++) k.noise(t + 0.3 + 0.1 * i, 0.05, 0.12, 400, 2500);
  },
  beltclack: (k, t) => {
    k.noise(t, 0.05, 0.08, 500, 2500);
    k.tone('sine', 70, t, 0.12, 0.08);
  },
  lid: (k, t) => {
    k.noise(t, 0.03, 0.4, 2500, 9000);
    k.tone('square', 1800, t, 0.025, 0.12, { glide: 900 });
    k.noise(t + 0.04, 0.02, 0.25, 3000, 9000);
  },
  stamp: (k, t) => {
    k.noise(t, 0.06, 0.3, 300, 3000);
    k.tone('sine', 220, t, 0.08, 0.18, { glide: 120 });
  },
  sizzle: (k, t) => k.noise(t, 0.6, 0.1, 3000, 9000),
  plop: (k, t) => {
    k.tone('sine', 380, t, 0.12, 0.3, { glide: 140 });
    k.noise(t, 0.08, 0.15, 200, 1500);
  },
  chuuu: (k, t) => gulp(k, t, 1.15, 0.5),
  chuu: (k, t) => gulp(k, t, 0.55, 0.3),
  chomp: (k, t) => {
    [
      [0, 300],
      [0.12, 240],
    ].forEach(([at, f]) => {
      k.noise(t + at, 0.03, 0.45, 1800, 7000);
      k.tone('square', f, t + at, 0.08, 0.22, { glide: 0.3 * f });
      k.tone('sine', 140, t + at, 0.14, 0.45, { glide: 45 });
    });
    k.tone('sine', 160, t + 0.3, 0.16, 0.35, { glide: 520 });
    k.tone('sine', 420, t + 0.44, 0.1, 0.2, { glide: 150 });
  },
  burp: (k, t) =>
    k.buzz({
      wave: 'sawtooth',
      freq: [
        [110, t],
        [70, t + 0.6],
      ],
      wob: [28, 25],
      filt: { type: 'lowpass', f: 700, q: 6 },
      gain: [
        [0.0001, t],
        [0.5, t + 0.04],
        [0.0001, t + 0.65],
      ],
      start: t,
      stop: t + 0.7,
    }),
  spit: (k, t) => {
    k.tone('sine', 300, t, 0.12, 0.4, { glide: 1100 });
    k.noise(t, 0.15, 0.3, 1500, 8000);
    for (let i = 0; i <= 4; i++) {
      const o = { glide: 1400 + 200 * i };
      k.tone('sine', 600 + 180 * i, t + 0.12 + 0.05 * i, 0.06, 0.12, o);
    }
  },
  bubble: (k, t) => {
    for (let i = 0; i <= 1; i++) {
      const f = 200 + k.random() * 120;
      k.tone('sine', f, t + 0.09 * i, 0.09, 0.16, { glide: 3.5 * f });
    }
  },
  door: (k, t) => {
    k.tone('square', 1200, t, 0.03, 0.12, { glide: 700 });
    k.noise(t, 0.05, 0.2, 2000);
    // the hinge's long groan
    k.buzz({
      wave: 'sawtooth',
      freq: [
        [95, t + 0.12],
        [150, t + 0.55, 'lin'],
        [80, t + 1.0, 'lin'],
      ],
      wob: [23, 18],
      filt: { type: 'bandpass', f: 900, q: 6 },
      gain: [
        [0.0001, t + 0.12],
        [0.5, t + 0.2],
        [0.5, t + 0.8, 'set'],
        [0.0001, t + 1.05],
      ],
      start: t + 0.12,
      stop: t + 1.1,
    });
    k.noise(t + 1.0, 0.25, 0.3, 60, 700);
    k.tone('sine', 90, t + 1.0, 0.25, 0.3, { glide: 50 });
  },
  cheer: (k, t) => {
    for (let i = 0; i <= 2; i++) k.noise(t + 0.12 * i, 0.9, 0.16, 500, 3000);
    [62, 66, 69, 74, 78, 81, 86].forEach((m, i) => {
      k.tone('sine', hz(m), t + 0.07 * i, 0.5, 0.14, { vib: 6 });
      k.tone('triangle', hz(m - 12), t + 0.07 * i, 0.4, 0.08);
    });
    for (const m of [62, 66, 69, 74])
      k.tone('sine', hz(m), t + 0.55, 1.2, 0.1, { vib: 5, att: 0.02 });
  },
  whoosh: (k, t) => {
    k.wash({
      q: 1.5,
      freq: [
        [300, t],
        [2400, t + 0.6],
        [300, t + 1.2],
      ],
      gain: [
        [0.0001, t],
        [0.4, t + 0.55],
        [0.0001, t + 1.25],
      ],
      start: t,
      stop: t + 1.3,
    });
    k.run([67, 71, 74, 79], 'triangle', t + 0.5, 0.06, 0.25, 0.1);
  },
};
