// A man singing words: a glottal source (a band-limited buzz with breath, vibrato and a little
// jitter) through a cascade of four formant resonators that glide from sound to sound, plus
// shaped noise for the consonants. Sung one syllable per note; the consonants lead into the beat
// so the vowel lands on it. Controls run at one value per BLOCK samples.
import { SR, mtof, wavetable } from '../../lib/dsp.mjs';

const BLOCK = 64;

// Male sung vowels and voiced consonants: four formants [Hz] and the loudness of the voice.
// prettier-ignore
const SOUNDS = {
  a: { f: [700, 1130, 2500, 3300], v: 1 },
  e: { f: [500, 1750, 2500, 3300], v: 0.9 },
  i: { f: [300, 2150, 2800, 3400], v: 0.75 },
  v: { f: [260, 1300, 2300, 3200], v: 0.22 },
  m: { f: [250, 1050, 2200, 3200], v: 0.3 },
  b: { f: [220, 900, 2200, 3200], v: 0.12 },
  g: { f: [240, 1700, 2400, 3200], v: 0.1 },
  y: { f: [280, 2200, 2850, 3400], v: 0.6 },
};
const BW = [70, 90, 130, 180];

// Unvoiced noises: [centre Hz, Q, level, seconds].
// prettier-ignore
const NOISES = {
  s: [6200, 1.6, 0.5, 0.09],
  ch: [1900, 1.4, 0.45, 0.1],
  h: [1200, 0.7, 0.22, 0.07],
  t: [4200, 1.2, 0.7, 0.025],
};

/**
 * Breaks a syllable into onset, vowel and coda: "mach" -> m / a / ch, "cha" -> ch / a,
 * "yi" -> y / i, "ach" -> - / a / ch.
 */
export function splitSyllable(syl) {
  const m = /^(ch|[a-z]?)([aei])(ch)?$/.exec(syl);
  if (!m) throw new Error(`cannot sing "${syl}"`);
  return { onset: m[1] || '', vowel: m[2], coda: m[3] || '' };
}

/**
 * Renders one singer into a mono buffer of n samples. `notes`: [{ t, d, m, syl }] with t and d
 * in seconds (syl '-' carries the last vowel to a new pitch). `who`: { shift (formant scale),
 * cents, late (seconds), vib, breath, gain }.
 */
export function sing(notes, n, who, rand) {
  const frames = Math.ceil(n / BLOCK) + 2;
  const f0 = new Float32Array(frames);
  const amp = new Float32Array(frames);
  const F = [0, 1, 2, 3].map(() => new Float32Array(frames));
  const nAmp = new Float32Array(frames);
  const nFreq = new Float32Array(frames).fill(3000);
  const nQ = new Float32Array(frames).fill(1);
  const fr = (sec) => Math.max(0, Math.min(frames - 1, Math.round((sec * SR) / BLOCK)));
  const setSound = (a, b, key, level) => {
    const s = SOUNDS[key];
    for (let k = a; k < b; k++) {
      for (let j = 0; j < 4; j++) F[j][k] = s.f[j] * who.shift;
      amp[k] = s.v * level;
    }
  };
  const setNoise = (a, b, key, level) => {
    const [c, q, l] = NOISES[key];
    for (let k = a; k < b; k++) {
      const x = (k - a) / Math.max(1, b - a);
      nAmp[k] = l * level * Math.sin(Math.PI * Math.min(1, x * 1.3 + 0.05));
      nFreq[k] = c;
      nQ[k] = q;
    }
  };
  let lastVowel = 'a';
  for (const note of notes) {
    const t0 = note.t + who.late + (rand() - 0.5) * 0.03;
    const t1 = t0 + note.d - 0.02;
    const level = note.v ?? 1;
    const hz = mtof(note.m) * Math.pow(2, who.cents / 1200);
    // Pitch: a quick scoop into the note from a little below.
    const a = fr(t0 - 0.06);
    const b = fr(t1);
    for (let k = a; k < b; k++) {
      const since = ((k - fr(t0)) * BLOCK) / SR;
      f0[k] = hz * (since < 0 ? 0.985 : 1 - 0.015 * Math.exp(-since / 0.03));
    }
    if (note.syl === '-') {
      setSound(fr(t0), b, lastVowel, level);
      continue;
    }
    const { onset, vowel, coda } = splitSyllable(note.syl);
    lastVowel = vowel;
    let vStart = fr(t0);
    if (NOISES[onset]) {
      const len = NOISES[onset][3];
      setNoise(fr(t0 - len), fr(t0 + 0.01), onset, level);
      if (onset === 'h') setSound(fr(t0 - len), fr(t0), vowel, 0.05);
    } else if (onset) {
      const len = onset === 'b' || onset === 'g' ? 0.045 : 0.07;
      setSound(fr(t0 - len), fr(t0), onset, level);
      if (onset === 'g') setNoise(fr(t0 - 0.012), fr(t0 + 0.008), 'h', level * 1.5);
      vStart = fr(t0);
    }
    let vEnd = b;
    if (coda) {
      const len = Math.min(NOISES[coda][3], note.d * 0.35);
      vEnd = fr(t1 - len);
      setNoise(vEnd, b, coda, level);
    }
    setSound(vStart, vEnd, vowel, level);
    // "ta": the closure before the release.
    if (onset === 't') for (let k = fr(t0 - 0.05); k < fr(t0 - 0.01); k++) amp[k] = 0;
  }
  // Glide the formants and the loudness from sound to sound.
  const glide = (arr, tau) => {
    const k = 1 - Math.exp(-BLOCK / (tau * SR));
    let y = arr[0];
    for (let i = 0; i < arr.length; i++) {
      y += k * (arr[i] - y);
      arr[i] = y;
    }
  };
  for (let j = 0; j < 4; j++) {
    let last = SOUNDS.a.f[j] * who.shift;
    for (let k = 0; k < frames; k++) {
      if (F[j][k] === 0) F[j][k] = last;
      else last = F[j][k];
    }
    glide(F[j], 0.025);
  }
  glide(amp, 0.018);
  glide(nAmp, 0.006);
  let lastF0 = 110;
  for (let k = 0; k < frames; k++) {
    if (f0[k] === 0) f0[k] = lastF0;
    else lastF0 = f0[k];
  }
  glide(f0, 0.012);
  return render(n, { f0, amp, F, nAmp, nFreq, nQ }, who, rand);
}

const buzzTables = new Map();
function buzz(top) {
  if (!buzzTables.has(top)) {
    // A glottal buzz: harmonics falling about 12 dB an octave, a gentle lift near 3 kHz.
    buzzTables.set(
      top,
      wavetable(
        100,
        (k, hz) => (1 / Math.pow(k, 1.05)) * (1 + 0.6 * Math.exp(-((hz - 3000) ** 2) / 8e5)),
        top,
      ),
    );
  }
  return buzzTables.get(top);
}

function render(n, C, who, rand) {
  const out = new Float32Array(n);
  const table = buzz(Math.round(who.top ?? 9000));
  const T = table.length - 1;
  const res = [0, 1, 2, 3].map(() => ({ a: 0, b: 0, c: 0, y1: 0, y2: 0 }));
  let ph = rand();
  let np = { b0: 0, b2: 0, a1: 0, a2: 0, x1: 0, x2: 0, y1: 0, y2: 0 };
  const vibHz = who.vib * (0.92 + rand() * 0.16);
  const vibPh = rand() * 6.28;
  let jitter = 0;
  let breath = 0;
  let lastY = 0;
  for (let k = 0; k * BLOCK < n; k++) {
    // Block coefficients: Klatt-style resonators, unity gain at 0 Hz, in cascade.
    for (let j = 0; j < 4; j++) {
      const r = Math.exp((-Math.PI * BW[j]) / SR);
      const c = -r * r;
      const b = 2 * r * Math.cos((2 * Math.PI * C.F[j][k]) / SR);
      res[j].a = 1 - b - c;
      res[j].b = b;
      res[j].c = c;
    }
    {
      const w = (2 * Math.PI * C.nFreq[k]) / SR;
      const al = Math.sin(w) / (2 * C.nQ[k]);
      const a0 = 1 + al;
      np = { ...np, b0: al / a0, b2: -al / a0, a1: (-2 * Math.cos(w)) / a0, a2: (1 - al) / a0 };
    }
    const a0 = C.amp[k];
    const a1 = C.amp[k + 1] ?? a0;
    const f = C.f0[k];
    const na0 = C.nAmp[k];
    const na1 = C.nAmp[k + 1] ?? na0;
    jitter = jitter * 0.9 + (rand() - 0.5) * 0.004;
    const end = Math.min(n, (k + 1) * BLOCK);
    for (let s = k * BLOCK, i = 0; s < end; s++, i++) {
      const t = s / SR;
      const x = i / BLOCK;
      const vib = 1 + who.vibDepth * Math.sin(6.2832 * vibHz * t + vibPh) + jitter;
      ph += (f * vib * T) / SR;
      if (ph >= T) ph -= T;
      const p = ph | 0;
      const src = table[p] + (table[p + 1] - table[p]) * (ph - p);
      breath = breath * 0.6 + (rand() - 0.5);
      let y = (src + breath * who.breath) * (a0 + (a1 - a0) * x);
      for (let j = 0; j < 4; j++) {
        const R = res[j];
        const v = R.a * y + R.b * R.y1 + R.c * R.y2;
        R.y2 = R.y1;
        R.y1 = v;
        y = v;
      }
      // The consonants' hiss.
      const wn = rand() * 2 - 1;
      const nv = np.b0 * wn + np.b2 * np.x2 - np.a1 * np.y1 - np.a2 * np.y2;
      np.x2 = np.x1;
      np.x1 = wn;
      np.y2 = np.y1;
      np.y1 = nv;
      // The lips radiate the highs more strongly than the lows.
      const lip = y - 0.96 * lastY;
      lastY = y;
      out[s] = (lip * 3 + nv * (na0 + (na1 - na0) * x) * 2.2) * who.gain;
    }
  }
  return out;
}
