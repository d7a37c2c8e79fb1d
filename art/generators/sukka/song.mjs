// The men's song at the table: "ve-samachta be-chagecha ve-hayita ach sameach" to a lively tune
// in a freygish mode on C (C Db E F G Ab Bb), 32 bars of four beats, sung by six men together:
// four on the tune, two an octave under it, one of them adding thirds in the second half; hands
// clapping on two and four and fists on the table on one and three; all in a small room. The
// loop is exact: what rings past its end is folded back onto its start.
import { SR, biquad, dcBlock, hall, normalize } from '../../lib/dsp.mjs';
import { sing } from './singer.mjs';

export const SONG_SECONDS = 66;
export const BARS = 32;
export const BEAT = SONG_SECONDS / (BARS * 4);

const W1 = ['ve', 'sa', 'mach', 'ta', 'be', 'cha', 'ge', 'cha'];
const W2 = ['ve', 'ha', 'yi', 'ta', 'ach', 'sa', 'me', 'ach'];

// Bars as [MIDI, beats] with the words laid on in order ('-' holds the vowel, 0 a rest).
// prettier-ignore
const PHRASES = {
  a1: [[55, .5], [60, .5], [60, 1], [58, .5], [60, .5], [61, 1], [60, 1], [58, .5], [56, .5], [55, 2]],
  a2: [[55, .5], [56, .5], [58, 1], [56, .5], [55, .5], [53, .5], [52, .5], [53, 1], [55, 3]],
  a3: [[55, .5], [56, .5], [58, 1], [56, .5], [55, .5], [53, .5], [52, .5], [48, 2], [0, 2]],
  b1: [[60, .5], [64, .5], [65, 1], [64, .5], [65, .5], [67, 1], [65, .5], [64, .5], [61, 1], [60, 2]],
  b2: [[60, .5], [61, .5], [64, 1], [61, .5], [60, .5], [58, 1], [56, .5], [58, .5], [60, 3]],
  b3: [[58, .5], [60, .5], [61, 1], [60, .5], [58, .5], [56, .5], [55, .5], [56, 1], [55, 1], [53, 2]],
  b4: [[55, .5], [56, .5], [58, .5], [56, .5], [55, .5], [53, .5], [52, .5], [53, .5], [48, 4]],
};
// Which words each phrase sings.
const WORDS = { a1: W1, a2: W2, a3: W2, b1: W1, b2: W1, b3: W2, b4: W2 };
const FORM = ['a1', 'a2', 'a1', 'a3', 'b1', 'b2', 'b3', 'b4'];

/** The tune as notes { t, d, m, syl, bar } over the whole loop (the form sung twice). */
export function tune() {
  const notes = [];
  let beat = 0;
  for (let round = 0; round < 2; round++) {
    for (const name of FORM) {
      const words = WORDS[name];
      let w = 0;
      for (const [m, d] of PHRASES[name]) {
        if (m) {
          // A note after the phrase's words are used up carries the last vowel.
          const syl = w < words.length ? words[w++] : '-';
          // Leaning into one and three, lighter off the beat.
          const v = beat % 2 === 0 ? 1 : beat % 1 === 0 ? 0.88 : 0.78;
          notes.push({ t: beat * BEAT, d: d * BEAT, m, syl, round, v });
        }
        beat += d;
      }
    }
  }
  if (beat !== BARS * 4) throw new Error(`the tune is ${beat} beats long`);
  return notes;
}

// Thirds above the tune in the mode (C Db E F G Ab Bb).
const SCALE = [0, 1, 4, 5, 7, 8, 10];
function thirdAbove(m) {
  const pc = ((m % 12) + 12) % 12;
  const i = SCALE.indexOf(pc);
  if (i < 0) return m + 3;
  const j = i + 2;
  return m - pc + SCALE[j % 7] + (j >= 7 ? 12 : 0);
}

// prettier-ignore
const MEN = [
  { pan: -0.55, shift: 1.0, cents: -6, late: 0.0, vib: 5.3, vibDepth: 0.007, breath: 0.05, gain: 0.9 },
  { pan: -0.15, shift: 0.95, cents: 9, late: 0.022, vib: 5.8, vibDepth: 0.009, breath: 0.08, gain: 0.85 },
  { pan: 0.3, shift: 1.04, cents: -12, late: -0.015, vib: 4.9, vibDepth: 0.006, breath: 0.06, gain: 0.8 },
  { pan: 0.65, shift: 0.98, cents: 14, late: 0.035, vib: 6.1, vibDepth: 0.01, breath: 0.1, gain: 0.75 },
  { pan: -0.35, shift: 0.9, cents: 4, late: 0.012, vib: 5.0, vibDepth: 0.006, breath: 0.04, gain: 1.1, octave: -12 },
  { pan: 0.45, shift: 0.92, cents: -8, late: 0.028, vib: 5.5, vibDepth: 0.008, breath: 0.06, gain: 1.0, octave: -12, thirds: true },
];

function peakTo(c, p) {
  let m = 0;
  for (let i = 0; i < c.length; i++) m = Math.max(m, Math.abs(c[i]));
  for (let i = 0; i < c.length; i++) c[i] *= p / (m || 1);
  return c;
}

/** One group clap: a few fast noise bursts through the hands' hollow ring. */
function clap(rand) {
  const n = Math.round(0.12 * SR);
  const c = new Float32Array(n);
  for (let b = 0; b < 3; b++) {
    const s0 = Math.round((b * 0.008 + rand() * 0.003) * SR);
    const decay = b === 2 ? 0.03 : 0.006;
    for (let i = s0; i < n; i++) c[i] += (rand() * 2 - 1) * Math.exp(-(i - s0) / (decay * SR));
  }
  biquad(c, 'bandpass', 1100 + rand() * 500, 1.3);
  biquad(c, 'highpass', 500, 0.7);
  return peakTo(c, 1);
}

/** A fist on a laden table: a low thump, the top's knock and the cutlery's rattle. */
function bang(rand) {
  const n = Math.round(0.3 * SR);
  const c = new Float32Array(n);
  const f = 85 + rand() * 20;
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    c[i] = Math.sin(2 * Math.PI * f * t * (1 - t * 0.6)) * Math.exp(-t / 0.07) * 1.2;
  }
  const knock = new Float32Array(n);
  for (let i = 0; i < n; i++) knock[i] = (rand() * 2 - 1) * Math.exp(-i / (0.012 * SR));
  biquad(knock, 'bandpass', 420, 1.5);
  const rattle = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    rattle[i] = (rand() * 2 - 1) * Math.exp(-t / 0.05) * (0.5 + 0.5 * Math.sin(t * 380)) * 0.12;
  }
  biquad(rattle, 'highpass', 5000, 0.7);
  for (let i = 0; i < n; i++) c[i] += knock[i] * 1.4 + rattle[i];
  return peakTo(c, 1);
}

function place(chans, buf, t, gain, pan) {
  const s0 = Math.round(t * SR);
  const gl = Math.cos(((pan + 1) * Math.PI) / 4) * gain;
  const gr = Math.sin(((pan + 1) * Math.PI) / 4) * gain;
  for (let i = 0; i < buf.length; i++) {
    const s = s0 + i;
    if (s < 0 || s >= chans[0].length) continue;
    chans[0][s] += buf[i] * gl;
    chans[1][s] += buf[i] * gr;
  }
}

/** The loop as a stereo pair, exactly SONG_SECONDS long. */
export function vesamachta(rand) {
  const L = Math.round(SONG_SECONDS * SR);
  const TAIL = Math.round(3 * SR);
  // A little before the start, for the consonants that lead into the first beat.
  const PRE = Math.round(0.5 * SR);
  const n = PRE + L + TAIL;
  const t0 = PRE / SR;
  const dry = [new Float32Array(n), new Float32Array(n)];
  const voices = [new Float32Array(n), new Float32Array(n)];
  const notes = tune();
  for (const who of MEN) {
    const line = notes.map((x) => {
      let m = x.m + (who.octave ?? 0);
      if (who.thirds && x.round === 1) m = thirdAbove(x.m) - 12 + 12 * (x.m < 58 ? 1 : 0);
      return { ...x, t: x.t + t0, m };
    });
    const top = who.octave ? 6000 : 9000;
    const mono = sing(line, n, { ...who, top }, rand);
    place(voices, mono, 0, 1, who.pan);
  }
  // The voices at a steady loudness; hands and fists are laid over them at their own.
  let q = 0;
  for (let i = 0; i < n; i++) q += voices[0][i] ** 2 + voices[1][i] ** 2;
  const k = 0.14 / Math.sqrt(q / (2 * n));
  for (let c = 0; c < 2; c++) for (let i = 0; i < n; i++) dry[c][i] = voices[c][i] * k;
  // Hands and fists; a little late or early each, and busier in the second half.
  const claps = Array.from({ length: 6 }, () => clap(rand));
  const bangs = Array.from({ length: 3 }, () => bang(rand));
  for (let b = 0; b < BARS * 4; b++) {
    const t = t0 + b * BEAT;
    const strong = b % 2 === 0;
    if (strong) {
      for (let k = 0; k < 2; k++)
        place(dry, bangs[(b + k) % 3], t + (rand() - 0.5) * 0.02, 0.3, k ? 0.3 : -0.25);
    } else {
      for (let k = 0; k < 4; k++)
        place(dry, claps[(b * 3 + k) % 6], t + (rand() - 0.5) * 0.03, 0.16, -0.7 + k * 0.45);
    }
    if (b >= 64 && rand() < 0.5) place(dry, claps[b % 6], t + BEAT / 2, 0.08, 0.2);
  }
  // A small room: the hall's tail kept short and low.
  const wet = hall(dry, { room: 0.72, damp: 0.5 });
  const out = [0, 1].map((c) => {
    const o = new Float32Array(n);
    for (let i = 0; i < n; i++) o[i] = dry[c][i] + wet[c][i] * 0.35;
    return o;
  });
  dcBlock(out);
  // Fold what rings past the end back onto the start, and what leads in before the start onto
  // the end: the loop joins itself exactly.
  const loop = out.map((o) => {
    const x = o.slice(PRE, PRE + L);
    for (let i = 0; i < TAIL; i++) x[i] += o[PRE + L + i];
    for (let i = 0; i < PRE; i++) x[L - PRE + i] += o[i];
    return x;
  });
  // Loud enough to carry: peaks rounded off gently.
  normalize(loop, 1.25);
  for (const c of loop) for (let i = 0; i < c.length; i++) c[i] = Math.tanh(c[i]) * 0.98;
  return loop;
}
