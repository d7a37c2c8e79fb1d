// Instrument voices for the recordings: a bowed string section, a choir singing on vowels, and
// a harp. Each adds a few detuned players into a stereo pair.
import { SR, mtof, wavetable, addVoice, envelope } from '../../lib/dsp.mjs';

// Formants of sung vowels per voice part: [Hz, dB, bandwidth] (measured averages of trained
// singers; the choir's colour comes from these peaks on a sloping glottal source).
const FORMANTS = {
  soprano: {
    a: [
      [800, 0, 80],
      [1150, -6, 90],
      [2900, -32, 120],
      [3900, -20, 130],
      [4950, -50, 140],
    ],
    u: [
      [350, 0, 50],
      [600, -20, 60],
      [2700, -17, 170],
      [2900, -14, 180],
      [3300, -26, 200],
    ],
  },
  alto: {
    a: [
      [800, 0, 80],
      [1150, -4, 90],
      [2800, -20, 120],
      [3500, -36, 130],
      [4950, -60, 140],
    ],
    u: [
      [325, 0, 50],
      [700, -12, 60],
      [2530, -30, 170],
      [3500, -40, 180],
      [4950, -64, 200],
    ],
  },
  tenor: {
    a: [
      [650, 0, 80],
      [1080, -6, 90],
      [2650, -7, 120],
      [2900, -8, 130],
      [3250, -22, 140],
    ],
    u: [
      [350, 0, 40],
      [600, -20, 60],
      [2700, -17, 100],
      [2900, -14, 120],
      [3300, -26, 120],
    ],
  },
  bass: {
    a: [
      [600, 0, 60],
      [1040, -7, 70],
      [2250, -9, 110],
      [2450, -9, 120],
      [2750, -20, 130],
    ],
    u: [
      [350, 0, 40],
      [600, -20, 80],
      [2400, -32, 100],
      [2675, -28, 120],
      [2950, -36, 120],
    ],
  },
};

const tables = new Map();
function cached(key, make) {
  if (!tables.has(key)) tables.set(key, make());
  return tables.get(key);
}

function vowelTable(part, vowel, m) {
  return cached(`${part}/${vowel}/${m}`, () => {
    const f = FORMANTS[part][vowel];
    return wavetable(mtof(m), (n, hz) => {
      let a = 0;
      for (const [fc, db, bw] of f) {
        const x = (hz - fc) / (bw * 0.75);
        a += Math.pow(10, db / 20) / (1 + x * x);
      }
      return (a + 0.002) / Math.pow(n, 0.6);
    });
  });
}

function stringTable(m) {
  return cached(`str/${m}`, () =>
    wavetable(mtof(m), (n, hz) => {
      const body = 1 + 0.8 / (1 + ((hz - 290) / 120) ** 2) + 0.6 / (1 + ((hz - 3000) / 900) ** 2);
      return (body / n) * Math.exp(-hz / 6500);
    }),
  );
}

function harpTable(m) {
  return cached(`harp/${m}`, () =>
    wavetable(mtof(m), (n) => [0, 1, 0.35, 0.12, 0.06, 0.03][n] || 0),
  );
}

// A player's pitch: the note with a slow drift and a vibrato that fades in after the attack.
function pitchOf(m, rand, { cents = 6, vibHz = 5.4, vibDepth = 0.004, vibIn = 0.5 } = {}) {
  const base = mtof(m) * Math.pow(2, ((rand() * 2 - 1) * cents) / 1200);
  const rate = vibHz * (0.9 + rand() * 0.2);
  const ph = rand() * 6.283;
  const drift = rand() * 6.283;
  return (i) => {
    const t = i / SR;
    const v = vibDepth * Math.min(1, t / vibIn) * Math.sin(6.283 * rate * t + ph);
    return base * (1 + v + 0.0015 * Math.sin(0.7 * t + drift));
  };
}

// Adds a voice rendered from sample 0 into the stereo pair at s0, panned (-1 left .. 1 right).
function spread(stereo, mono, s0, pan) {
  const [l, r] = stereo;
  const gl = Math.cos(((pan + 1) * Math.PI) / 4);
  const gr = Math.sin(((pan + 1) * Math.PI) / 4);
  const end = Math.min(mono.length, l.length - s0);
  for (let i = Math.max(0, -s0); i < end; i++) {
    l[s0 + i] += mono[i] * gl;
    r[s0 + i] += mono[i] * gr;
  }
}

/**
 * A section of bowed strings holding MIDI note m from t to t + d seconds at level v, with
 * `players` detuned players spread around `pan`.
 */
export function strings(stereo, rand, { m, t, d, v, pan = 0, players = 4, att = 0.5, rel = 1.2 }) {
  const n = Math.round((d + rel) * SR);
  const s0 = Math.round(t * SR);
  const tab = stringTable(m);
  for (let p = 0; p < players; p++) {
    const mono = new Float32Array(n);
    const env = envelope(n, att * (0.8 + rand() * 0.4), rel);
    const g = v / Math.sqrt(players);
    addVoice(mono, tab, 0, n, pitchOf(m, rand, { cents: 7 }), (i) => g * env(i), rand());
    spread(stereo, mono, s0, Math.max(-1, Math.min(1, pan + (rand() - 0.5) * 0.5)));
  }
}

/**
 * Choir singers of one part on note m, crossfading from the vowel `from` to `to` over the note
 * (u = "oo", a = "ah").
 */
export function choir(
  stereo,
  rand,
  { part, m, t, d, v, pan = 0, singers = 4, from = 'a', to = from, att = 0.35, rel = 0.9 },
) {
  const n = Math.round((d + rel) * SR);
  const s0 = Math.round(t * SR);
  const ta = vowelTable(part, from, m);
  const tb = vowelTable(part, to, m);
  for (let p = 0; p < singers; p++) {
    const mono = new Float32Array(n);
    const env = envelope(n, att * (0.8 + rand() * 0.5), rel);
    const pitch = pitchOf(m, rand, { cents: 9, vibHz: 5.6, vibDepth: 0.006 });
    const g = v / Math.sqrt(singers);
    const ph = rand();
    const mix = (i) => Math.min(1, i / (d * SR));
    addVoice(mono, ta, 0, n, pitch, (i) => g * env(i) * (1 - mix(i)), ph);
    if (tb !== ta) addVoice(mono, tb, 0, n, pitch, (i) => g * env(i) * mix(i), ph);
    spread(stereo, mono, s0, Math.max(-1, Math.min(1, pan + (rand() - 0.5) * 0.6)));
  }
}

/** A plucked harp string: a quick attack and a long exponential ring. */
export function harp(stereo, rand, { m, t, v, pan = 0, ring = 2.2 }) {
  const n = Math.round(ring * SR);
  const mono = new Float32Array(n);
  const k = 4.6 / n;
  const f = mtof(m);
  addVoice(
    mono,
    harpTable(m),
    0,
    n,
    () => f,
    (i) => v * Math.min(1, i / 60) * Math.exp(-i * k),
    rand(),
  );
  spread(stereo, mono, Math.round(t * SR), pan);
}
