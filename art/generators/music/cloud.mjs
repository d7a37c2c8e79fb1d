// "Cloud rise": about 55 s of strings, harp and choir in D major that lifts the family from the
// boss's bridge to Jerusalem. It grows from a quiet pedal to a choir singing the opening of
// Maoz Tzur, and settles on a wide D major chord.
import { SR, hall, dcBlock, normalize, biquad } from '../../lib/dsp.mjs';
import { strings, choir, harp } from './voices.mjs';

export const CLOUD_SECONDS = 55;

// Voicings: bass note, then bass-tenor-alto-soprano chord tones.
const V = {
  D: [38, 50, 57, 62, 66],
  G: [43, 55, 59, 62, 67],
  Bm: [47, 54, 59, 62, 66],
  A: [45, 52, 57, 61, 64],
  Asus: [45, 52, 57, 62, 64],
  Em: [40, 52, 55, 59, 64],
};

// [start s, length s, chord]; one beat is one second.
const CHORDS = [
  [0, 4, 'D'],
  [4, 4, 'G'],
  [8, 4, 'Bm'],
  [12, 4, 'G'],
  [16, 4, 'A'],
  [20, 2, 'Bm'],
  [22, 2, 'A'],
  [24, 4, 'G'],
  [28, 2, 'Asus'],
  [30, 2, 'A'],
  [32, 3, 'D'],
  [35, 1, 'G'],
  [36, 1, 'D'],
  [37, 1, 'A'],
  [38, 2, 'D'],
  [40, 1, 'G'],
  [41, 1, 'A'],
  [42, 2, 'D'],
  [44, 1, 'A'],
  [45, 2, 'D'],
  [47, 2, 'G'],
  [49, 2, 'A'],
  [51, 4, 'D'],
];

// The first violins' line: [MIDI, beats] from 8 s; from 32 s the opening of Maoz Tzur in D.
const MELODY = [
  [78, 2],
  [76, 1],
  [74, 1],
  [74, 2],
  [71, 1],
  [74, 1],
  [76, 2],
  [73, 1],
  [76, 1],
  [78, 2],
  [76, 1],
  [73, 1],
  [74, 1],
  [79, 2],
  [78, 1],
  [76, 2],
  [81, 2],
  // ma-oz tzur ye-shu-a-ti, le-cha na-eh le-sha-be-ach
  [74, 1],
  [69, 1],
  [74, 1],
  [79, 1],
  [78, 1],
  [76, 1],
  [74, 1.5],
  [81, 0.5],
  [83, 1],
  [76, 1],
  [78, 0.5],
  [79, 0.5],
  [78, 1],
  [76, 1],
  [74, 2],
  // the last climb
  [79, 1],
  [81, 1],
  [81, 1],
  [85, 1],
  [86, 4],
];
const MELODY_FROM = 8;
const MAOZ_FROM = 32;

// How full the ensemble plays at time t (0..1.1).
function intensity(t) {
  const pts = [
    [0, 0.28],
    [8, 0.42],
    [16, 0.55],
    [24, 0.75],
    [32, 1],
    [46, 1],
    [51, 1.1],
    [55, 1.1],
  ];
  for (let i = 1; i < pts.length; i++) {
    const [t1, v1] = pts[i];
    const [t0, v0] = pts[i - 1];
    if (t <= t1) return v0 + ((v1 - v0) * (t - t0)) / (t1 - t0);
  }
  return pts[pts.length - 1][1];
}

// A rising cymbal swell that crests at `peak` seconds.
function swell(stereo, rand, peak, len, v) {
  const n = Math.round((len + 1.2) * SR);
  const s0 = Math.round((peak - len) * SR);
  const mono = new Float32Array(n);
  for (let i = 0; i < n; i++) mono[i] = rand() * 2 - 1;
  biquad(mono, 'highpass', 3500, 0.7);
  biquad(mono, 'peak', 7000, 1, 6);
  const top = len * SR;
  for (let i = 0; i < n; i++) {
    const g = i < top ? Math.pow(i / top, 3) : Math.exp(-(i - top) / (0.35 * SR));
    mono[i] *= v * g;
  }
  for (let i = 0; i < n && s0 + i < stereo[0].length; i++) {
    stereo[0][s0 + i] += mono[i] * 0.9;
    stereo[1][s0 + i] += mono[i];
  }
}

/** Renders the piece; returns [left, right]. */
export function cloudRise(rand) {
  const len = Math.round(CLOUD_SECONDS * SR);
  const dry = [new Float32Array(len), new Float32Array(len)];

  for (const [t, d, name] of CHORDS) {
    const [bass, ...satb] = V[name];
    const I = intensity(t);
    const last = t >= 51;
    const hold = last ? d - 0.2 : d + 0.15; // overlap a little for legato
    strings(dry, rand, { m: bass, t, d: hold, v: 0.2 * I, pan: 0.35, players: 3, att: 0.4 });
    strings(dry, rand, { m: bass + 12, t, d: hold, v: 0.13 * I, pan: 0.25, players: 3 });
    for (const [k, m] of satb.slice(1).entries()) {
      strings(dry, rand, { m, t, d: hold, v: 0.075 * I, pan: -0.3 + 0.2 * k, players: 3 });
    }
    if (t >= 16) {
      const vowel = t < 24 ? ['u', 'u'] : t < 32 ? ['u', 'a'] : ['a', 'a'];
      const parts = ['bass', 'tenor', 'alto', 'soprano'];
      satb.forEach((m, k) => {
        // from the Maoz Tzur line on, the sopranos sing the melody instead
        if (k === 3 && t >= MAOZ_FROM) return;
        const v = (t < 24 ? 0.05 : 0.075) * I * (last ? 1.2 : 1);
        const [from, to] = vowel;
        choir(dry, rand, { part: parts[k], m, t, d: hold, v, pan: -0.45 + 0.3 * k, from, to });
      });
      if (last) {
        choir(dry, rand, { part: 'soprano', m: 78, t, d: hold, v: 0.08, pan: 0.2 });
        choir(dry, rand, { part: 'soprano', m: 81, t: t + 0.4, d: hold - 0.4, v: 0.07 });
      }
    }
    // harp arpeggios climbing through the chord: eighths at first, sixteenths from 16 s
    const step = t < 16 ? 0.5 : 0.25;
    const tones = [satb[0], satb[1], satb[2], satb[3], satb[1] + 12, satb[2] + 12, satb[3] + 12];
    const count = Math.round((last ? 2 : d) / step);
    for (let i = 0; i < count; i++) {
      const m = tones[i % tones.length] + (last ? 12 : 0);
      const v = (0.05 + 0.03 * I) * (i % 4 === 0 ? 1 : 0.75);
      harp(dry, rand, { m, t: t + i * step, v, pan: -0.5 + (i % tones.length) * 0.15 });
    }
  }

  let at = MELODY_FROM;
  for (const [m, beats] of MELODY) {
    const I = intensity(at);
    const d = beats * 0.98;
    const final = at >= 51;
    const rel = final ? 0.8 : 0.5;
    strings(dry, rand, {
      m,
      t: at,
      d: final ? 3.6 : d,
      v: 0.14 * I,
      pan: -0.15,
      players: 5,
      att: 0.12,
      rel,
    });
    if (at >= MAOZ_FROM) {
      choir(dry, rand, {
        part: 'soprano',
        m,
        t: at,
        d: final ? 3.6 : d,
        v: 0.11 * I,
        att: 0.1,
        rel,
      });
    }
    at += beats;
  }

  swell(dry, rand, 32, 3.5, 0.05);
  swell(dry, rand, 51, 3, 0.06);

  const wet = hall(dry, { room: 0.88, damp: 0.3 });
  const out = [new Float32Array(len), new Float32Array(len)];
  for (let c = 0; c < 2; c++) {
    for (let i = 0; i < len; i++) out[c][i] = dry[c][i] * 0.75 + wet[c][i] * 0.45;
  }
  // a soft fade-in over the first second, and the last chord fading away from 52.5 s
  const fadeIn = SR;
  const fadeFrom = Math.round(52.5 * SR);
  for (let i = 0; i < len; i++) {
    let g = 1;
    if (i < fadeIn) g = i / fadeIn;
    if (i > fadeFrom) g *= 0.5 + 0.5 * Math.cos((Math.PI * (i - fadeFrom)) / (len - fadeFrom));
    out[0][i] *= g;
    out[1][i] *= g;
  }
  dcBlock(out);
  // peaks at -4.4 dB: with the track's gain it sits a little above the game's synthesized songs
  normalize(out, 0.6);
  return out;
}
