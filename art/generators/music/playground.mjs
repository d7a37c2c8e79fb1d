// "Playground evening": a seamless 40 s loop of a playground at dusk: soft air, crickets
// starting up, a few birds settling, children playing in the distance, and a swing's chain
// squeaking as it goes. Events are laid on a circle so the loop has no seam.
import { SR, biquad, hall, dcBlock, normalize } from '../../lib/dsp.mjs';

export const PLAYGROUND_SECONDS = 40;
const SWING_PERIOD = 2.5; // 16 swings per loop

// Children's vowels: three formants [Hz, gain, Q], an adult soprano's raised for small bodies.
const KID_VOWELS = {
  a: [
    [1000, 1, 6],
    [1450, 0.6, 8],
    [3300, 0.15, 10],
  ],
  e: [
    [600, 1, 6],
    [2500, 0.35, 10],
    [3500, 0.15, 10],
  ],
  i: [
    [380, 1, 6],
    [3000, 0.3, 10],
    [3900, 0.15, 12],
  ],
  o: [
    [560, 1, 6],
    [1000, 0.5, 8],
    [3300, 0.08, 10],
  ],
  u: [
    [420, 1, 6],
    [950, 0.3, 8],
    [3100, 0.05, 10],
  ],
};

/** Adds a short mono event into a circular loop buffer at time t (wrapping at the end). */
function place(loop, ev, t, gain = 1) {
  const s0 = Math.round(t * SR);
  const n = loop.length;
  for (let i = 0; i < ev.length; i++) loop[(s0 + i) % n] += ev[i] * gain;
}

function placeStereo(pair, ev, t, pan, gain = 1) {
  const gl = Math.cos(((pan + 1) * Math.PI) / 4);
  const gr = Math.sin(((pan + 1) * Math.PI) / 4);
  place(pair[0], ev, t, gain * gl);
  place(pair[1], ev, t, gain * gr);
}

// A glottal buzz following f0(t) (seconds within the syllable), shaped by a vowel's formants.
function syllable(rand, { dur, f0, vowel, breath = 0.08, consonant = false }) {
  const n = Math.round(dur * SR);
  const src = new Float32Array(n);
  let ph = 0;
  for (let i = 0; i < n; i++) {
    const f = f0(i / SR);
    ph += f / SR;
    if (ph >= 1) ph -= 1;
    // a soft sawtooth with a little breath
    src[i] = 1 - 2 * ph + breath * (rand() * 2 - 1);
  }
  const out = new Float32Array(n);
  for (const [fc, g, q] of KID_VOWELS[vowel]) {
    const band = biquad(Float32Array.from(src), 'bandpass', fc, q);
    for (let i = 0; i < n; i++) out[i] += band[i] * g;
  }
  const att = Math.min(n / 3, 0.025 * SR);
  const rel = Math.min(n / 2, 0.06 * SR);
  for (let i = 0; i < n; i++) {
    let e = 1;
    if (i < att) e = i / att;
    if (n - i < rel) e *= (n - i) / rel;
    out[i] *= e;
  }
  if (consonant) {
    const k = Math.round(0.035 * SR);
    const burst = new Float32Array(k);
    for (let i = 0; i < k; i++) burst[i] = (rand() * 2 - 1) * (1 - i / k);
    biquad(burst, 'highpass', 2500, 0.7);
    const pad = new Float32Array(n + k);
    pad.set(burst, 0);
    for (let i = 0; i < n; i++) pad[k + i] += out[i];
    return pad;
  }
  return out;
}

// One child's call: a few syllables (talk), a laugh, or a long happy shout.
function childCall(rand) {
  const kind = rand();
  const pitch = 280 + rand() * 140;
  const parts = [];
  if (kind < 0.22) {
    const count = 4 + Math.floor(rand() * 4);
    for (let k = 0; k < count; k++) {
      const f = pitch * (1.35 - 0.05 * k);
      parts.push([0.17 * k, syllable(rand, { dur: 0.12, f0: () => f, vowel: 'a', breath: 0.5 })]);
    }
  } else if (kind < 0.42) {
    const up = rand() < 0.5;
    const dur = 0.6 + rand() * 0.5;
    const f0 = (t) => pitch * (1.2 + (up ? 0.5 : 0.3) * Math.sin((Math.PI * t) / dur));
    parts.push([0, syllable(rand, { dur, f0, vowel: rand() < 0.5 ? 'i' : 'e', breath: 0.1 })]);
  } else {
    const count = 2 + Math.floor(rand() * 4);
    let at = 0;
    const vowels = Object.keys(KID_VOWELS);
    for (let k = 0; k < count; k++) {
      const dur = 0.09 + rand() * 0.2;
      const a = pitch * (0.95 + rand() * 0.25);
      const b = a * (k === count - 1 ? 0.8 : 1.05);
      const f0 = (t) => a + ((b - a) * t) / dur;
      const vowel = vowels[Math.floor(rand() * vowels.length)];
      parts.push([at, syllable(rand, { dur, f0, vowel, consonant: rand() < 0.5 })]);
      at += dur + 0.03 + rand() * 0.06;
    }
  }
  const total = Math.max(...parts.map(([t, b]) => Math.round(t * SR) + b.length));
  const out = new Float32Array(total);
  for (const [t, b] of parts) {
    const s0 = Math.round(t * SR);
    for (let i = 0; i < b.length; i++) out[s0 + i] += b[i];
  }
  return out;
}

// A songbird: either quick falling twitters or a slower fluting phrase.
function birdPhrase(rand) {
  const twitter = rand() < 0.55;
  const notes = twitter ? 3 + Math.floor(rand() * 6) : 3 + Math.floor(rand() * 3);
  const segs = [];
  let at = 0;
  for (let k = 0; k < notes; k++) {
    const dur = twitter ? 0.04 + rand() * 0.05 : 0.14 + rand() * 0.18;
    const f1 = twitter ? 3600 + rand() * 1800 : 1500 + rand() * 1100;
    const f2 = twitter ? f1 * (0.6 + rand() * 0.2) : f1 * (0.85 + rand() * 0.35);
    segs.push({ at, dur, f1, f2 });
    at += dur + (twitter ? 0.03 + rand() * 0.04 : 0.06 + rand() * 0.12);
  }
  const out = new Float32Array(Math.round((at + 0.05) * SR));
  let ph = 0;
  for (const { at: s, dur, f1, f2 } of segs) {
    const s0 = Math.round(s * SR);
    const n = Math.round(dur * SR);
    for (let i = 0; i < n; i++) {
      const u = i / n;
      const f =
        f1 *
        Math.pow(f2 / f1, u) *
        (1 + (twitter ? 0 : 0.02 * Math.sin(2 * Math.PI * 28 * (i / SR))));
      ph += f / SR;
      const env = Math.sin(Math.PI * u) ** 1.5;
      out[s0 + i] += env * (Math.sin(2 * Math.PI * ph) + 0.15 * Math.sin(4 * Math.PI * ph));
    }
  }
  return out;
}

// A cricket's chirp: three short pulses of a high tone.
function chirp(f) {
  const pulse = Math.round(0.014 * SR);
  const gap = Math.round(0.011 * SR);
  const out = new Float32Array(3 * (pulse + gap));
  for (let k = 0; k < 3; k++) {
    for (let i = 0; i < pulse; i++) {
      out[k * (pulse + gap) + i] =
        Math.sin((Math.PI * i) / pulse) * Math.sin((2 * Math.PI * f * i) / SR);
    }
  }
  return out;
}

// The swing's chain squeaking against its hook: stick-slip pulses rung through the metal.
function creak(rand, f1, f2, dur) {
  const n = Math.round(dur * SR);
  const src = new Float32Array(n);
  let ph = 0;
  for (let i = 0; i < n; i++) {
    const u = i / n;
    ph += ((f1 + (f2 - f1) * u) * (1 + 0.03 * (rand() - 0.5))) / SR;
    if (ph >= 1) {
      ph -= 1;
      src[i] = 0.6 + 0.4 * rand();
    }
  }
  const a = biquad(Float32Array.from(src), 'bandpass', 1900, 6);
  const b = biquad(Float32Array.from(src), 'bandpass', 3300, 8);
  const out = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    const u = i / n;
    out[i] = (a[i] + 0.6 * b[i]) * Math.sin(Math.PI * u) ** 2;
  }
  return out;
}

/** Renders the loop; returns [left, right], exactly PLAYGROUND_SECONDS long. */
export function playgroundEvening(rand) {
  const L = PLAYGROUND_SECONDS;
  const len = Math.round(L * SR);
  const near = [new Float32Array(len), new Float32Array(len)]; // swing, crickets
  const far = [new Float32Array(len), new Float32Array(len)]; // children, birds

  // children: five or six voices around the playground, some nearer than others
  const kids = Array.from({ length: 6 }, () => ({
    pan: rand() * 1.6 - 0.8,
    level: 0.35 + rand() * 0.5,
  }));
  for (let t = rand() * 0.5; t < L; t += 0.7 + rand() * 1.6) {
    const kid = kids[Math.floor(rand() * kids.length)];
    placeStereo(far, childCall(rand), t, kid.pan, 0.7 * kid.level);
  }
  for (let t = 1 + rand() * 2; t < L; t += 2.5 + rand() * 4.5) {
    placeStereo(far, birdPhrase(rand), t, rand() * 1.8 - 0.9, 0.05 + rand() * 0.05);
  }
  for (const [f, pan, every] of [
    [4500, -0.6, 0.82],
    [4800, 0.7, 0.95],
  ]) {
    const c = chirp(f);
    for (let t = rand() * every; t < L - 0.01; t += every * (0.97 + rand() * 0.06)) {
      placeStereo(near, c, t, pan, 0.012);
    }
  }
  for (let k = 0; k < L / SWING_PERIOD; k++) {
    const t = k * SWING_PERIOD;
    placeStereo(near, creak(rand, 620, 470, 0.42), t + 0.05, 0.35, 0.45);
    placeStereo(near, creak(rand, 760, 900, 0.3), t + SWING_PERIOD / 2 + 0.08, 0.3, 0.28);
  }

  // Every filter runs over two turns of the loop and the second turn is kept, so filter states
  // and reverb tails wrap around the seam.
  const twice = (c) => {
    const d = new Float32Array(2 * len);
    d.set(c, 0);
    d.set(c, len);
    return d;
  };
  const far2 = far.map(twice);
  const near2 = near.map(twice);
  // distance: the far layer loses its highs and sits deep in the reverb
  for (const c of far2) {
    biquad(c, 'lowpass', 3200, 0.7);
    biquad(c, 'highpass', 180, 0.7);
  }
  const farWet = hall(far2, { room: 0.84, damp: 0.45 });
  const nearWet = hall(near2, { room: 0.7, damp: 0.5 });

  // air: softly moving low noise; its first second is crossfaded with what follows its end,
  // so it runs on across the seam
  const X = SR;
  const raw = new Float32Array(len + X);
  let b = 0;
  for (let i = 0; i < raw.length; i++) {
    b = 0.985 * b + 0.015 * (rand() * 2 - 1);
    raw[i] = b;
  }
  biquad(raw, 'lowpass', 700, 0.7);
  const air1 = raw.slice(0, len);
  for (let i = 0; i < X; i++) {
    const w = i / X;
    air1[i] = raw[i] * Math.sqrt(w) + raw[len + i] * Math.sqrt(1 - w);
  }
  const air = twice(air1);

  const mix = [new Float32Array(2 * len), new Float32Array(2 * len)];
  for (let c = 0; c < 2; c++) {
    for (let i = 0; i < 2 * len; i++) {
      const t = (i % len) / SR;
      const gust = 0.7 + 0.3 * Math.sin((2 * Math.PI * 3 * t) / L + c);
      mix[c][i] =
        far2[c][i] * 0.55 +
        farWet[c][i] * 0.9 +
        near2[c][i] * 0.8 +
        nearWet[c][i] * 0.35 +
        air[i] * 0.5 * gust;
    }
  }
  dcBlock(mix);
  const out = mix.map((c) => c.slice(len));
  // an ambience under the scene, not over it
  normalize(out, 0.4);
  return out;
}
