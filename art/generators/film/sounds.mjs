// The boxing broadcast's sounds, made here: a hall crowd murmuring and cheering, the ring bell,
// a drum roll and a cymbal, a glove's thump, a brass fanfare, and the announcer, spoken by the
// Debian speech synthesizer (espeak-ng) and put through a hall's loudspeakers. Every placed
// word lands with its first sound exactly where it is asked to, so the game's cues match.
import { spawnSync } from 'node:child_process';
import {
  SR,
  mtof,
  wavetable,
  addVoice,
  envelope,
  biquad,
  sweepLowpass,
  hall,
} from '../../lib/dsp.mjs';

export const track = (seconds) => [
  new Float32Array(Math.round(seconds * SR)),
  new Float32Array(Math.round(seconds * SR)),
];

/** Adds mono `src` into stereo `dst` from time t (s), panned -1..1, scaled by `gain`. */
export function place(dst, src, t, pan = 0, gain = 1) {
  const s0 = Math.round(t * SR);
  const gl = gain * Math.sqrt((1 - pan) / 2);
  const gr = gain * Math.sqrt((1 + pan) / 2);
  for (let i = 0; i < src.length; i++) {
    const j = s0 + i;
    if (j < 0) continue;
    if (j >= dst[0].length) break;
    dst[0][j] += src[i] * gl;
    dst[1][j] += src[i] * gr;
  }
}

function noise(rand, n) {
  const out = new Float32Array(n);
  for (let i = 0; i < n; i++) out[i] = rand() * 2 - 1;
  return out;
}

/**
 * A hall crowd, `seconds` long: a murmur of many voices (noise shaped by voice-like bands and a
 * slow unsteady swell) and cheers that rise at the given times ({ t, len, amt }). With `loop`,
 * the sound is made twice over and the second turn kept, so its end runs into its start.
 */
export function crowd(rand, seconds, { cheers = [], level = 0.25, loop = false } = {}) {
  const len = Math.round(seconds * SR);
  const turns = loop ? 2 : 1;
  const n = len * turns;
  const out = track(seconds);
  for (let ch = 0; ch < 2; ch++) {
    const base = noise(rand, n);
    const murmur = new Float32Array(n);
    for (const [f, q, g] of [
      [350, 1.2, 1],
      [900, 1.5, 0.7],
      [2300, 2, 0.35],
    ]) {
      const b = biquad(Float32Array.from(base), 'bandpass', f, q);
      for (let i = 0; i < n; i++) murmur[i] += b[i] * g;
    }
    // Slow swells: a few sines whose periods divide the length, so a loop meets itself.
    const swell = (i) =>
      0.75 +
      0.15 * Math.sin((2 * Math.PI * 3 * i) / len + ch) +
      0.1 * Math.sin((2 * Math.PI * 7 * i) / len + 2 * ch);
    const cheer = biquad(biquad(noise(rand, n), 'bandpass', 1400, 0.8), 'peak', 2800, 1, 6);
    for (let i = 0; i < len; i++) {
      const j = i + (turns - 1) * len;
      const t = i / SR;
      let c = 0;
      for (const k of cheers) {
        const u = (t - k.t) / k.len;
        if (u > 0 && u < 1) c += k.amt * Math.min(1, u * 6) * (1 - u) ** 1.5;
      }
      out[ch][i] = level * (murmur[j] * swell(i) + cheer[j] * c);
    }
  }
  return out;
}

/** A bright bell struck once: inharmonic partials ringing down over `ring` seconds. */
export function bell(rand, { f = 1250, ring = 1.4 } = {}) {
  const n = Math.round(ring * SR);
  const out = new Float32Array(n);
  const parts = [
    [1, 1, 1],
    [2.32, 0.6, 0.7],
    [4.25, 0.35, 0.45],
    [6.63, 0.2, 0.3],
    [0.5, 0.3, 1.3],
  ];
  for (const [r, a, d] of parts) {
    const w = (2 * Math.PI * f * r) / SR;
    for (let i = 0; i < n; i++)
      out[i] += a * Math.sin(w * i) * Math.exp(-i / (SR * ring * 0.35 * d));
  }
  const click = biquad(noise(rand, 400), 'highpass', 3000);
  for (let i = 0; i < 400; i++) out[i] += click[i] * (1 - i / 400) * 0.6;
  return out;
}

/** A glove landing: a low thump falling in pitch, a slap on top. */
export function thump(rand, { deep = 1 } = {}) {
  const n = Math.round(0.42 * SR);
  const out = new Float32Array(n);
  let ph = 0;
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    ph += (2 * Math.PI * (55 + 110 * Math.exp(-t * 22)) * deep) / SR;
    out[i] = Math.sin(ph) * Math.exp(-t * 11);
  }
  const body = sweepLowpass(noise(rand, n), (i) => 2600 * Math.exp(-i / (SR * 0.03)) + 300);
  const slap = biquad(noise(rand, n), 'highpass', 1800);
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    out[i] += 0.9 * body[i] * Math.exp(-t * 30) + 0.5 * slap[i] * Math.exp(-t * 90);
  }
  return out;
}

/** A snare roll from soft to loud over `len` seconds. */
export function drumRoll(rand, len) {
  const n = Math.round(len * SR);
  const out = new Float32Array(n);
  const hit = Math.round(0.034 * SR);
  for (let s = 0; s < n; s += hit) {
    const g = 0.25 + 0.75 * (s / n) ** 1.5;
    for (let i = 0; i < hit * 2 && s + i < n; i++)
      out[s + i] += g * (rand() * 2 - 1) * Math.exp(-i / (SR * 0.012)) * (0.85 + 0.3 * rand());
  }
  return biquad(biquad(out, 'bandpass', 2600, 0.7), 'peak', 220, 1, 8);
}

/** A cymbal crash. */
export function crash(rand, len = 2.4) {
  const n = Math.round(len * SR);
  const out = biquad(noise(rand, n), 'highpass', 4200);
  for (let i = 0; i < n; i++) out[i] *= Math.exp(-i / (SR * len * 0.25));
  return out;
}

/**
 * Brass playing `notes` ([midi, start, length] in seconds) into stereo `dst` from t0: a few
 * detuned bright voices whose tone opens as they swell.
 */
export function brass(dst, rand, notes, t0, gain = 0.18) {
  for (const [m, s, d] of notes) {
    const f0 = mtof(m);
    const table = wavetable(f0, (k) => 1 / k ** 1.1, 9000);
    const n = Math.round((d + 0.15) * SR);
    for (let p = 0; p < 3; p++) {
      const v = new Float32Array(n);
      const det = 1 + (p - 1) * 0.004;
      const env = envelope(n, 0.05, 0.15);
      addVoice(v, table, 0, n, (i) => f0 * det * (1 + 0.004 * Math.sin(i / 1500)), env, rand());
      sweepLowpass(v, (i) => 700 + 3500 * Math.min(1, i / (SR * 0.12)));
      place(dst, v, t0 + s, (p - 1) * 0.4, gain);
    }
  }
}

/** Reads a 16-bit mono WAV buffer into floats at the game's rate (espeak-ng speaks at 22 kHz). */
function readWav(buf) {
  let off = 12;
  let rate = 22050;
  let data = null;
  while (off + 8 <= buf.length) {
    const id = buf.toString('ascii', off, off + 4);
    let size = buf.readUInt32LE(off + 4);
    if (id === 'fmt ') rate = buf.readUInt32LE(off + 12);
    if (id === 'data') {
      // espeak-ng streams to a pipe and leaves the data size unset: take what is there.
      if (size === 0 || off + 8 + size > buf.length) size = buf.length - off - 8;
      data = buf.subarray(off + 8, off + 8 + size);
      break;
    }
    off += 8 + size;
  }
  const n = Math.floor(data.length / 2);
  const src = new Float32Array(n);
  for (let i = 0; i < n; i++) src[i] = data.readInt16LE(i * 2) / 32768;
  return { src, rate };
}

/**
 * The announcer saying `text`: espeak-ng's voice, deepened and slowed by `lower` (playback
 * rate < 1), through loudspeaker bands. Returns mono samples starting at the first sound.
 */
export function announce(text, { speed = 150, pitch = 38, lower = 0.86, voice = 'en-us+m3' } = {}) {
  const r = spawnSync(
    'espeak-ng',
    ['-v', voice, '-s', String(speed), '-p', String(pitch), '--stdout', text],
    {
      maxBuffer: 1 << 26,
    },
  );
  if (r.status !== 0) throw new Error(`espeak-ng failed: ${r.stderr}`);
  const { src, rate } = readWav(r.stdout);
  const step = (rate / SR) * lower;
  const n = Math.floor(src.length / step);
  const out = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    const x = i * step;
    const k = Math.floor(x);
    const a = src[k] ?? 0;
    const b = src[k + 1] ?? a;
    out[i] = a + (b - a) * (x - k);
  }
  biquad(out, 'highpass', 160);
  biquad(out, 'peak', 2400, 1, 5);
  biquad(out, 'lowpass', 6500);
  let peak = 0;
  for (const v of out) peak = Math.max(peak, Math.abs(v));
  for (let i = 0; i < n; i++) out[i] = Math.tanh((2.2 * out[i]) / (peak || 1)) / Math.tanh(2.2);
  // From its first sound, so placing it at a cue puts the word's start on the cue.
  let first = 0;
  while (first < n && Math.abs(out[first]) < 0.04) first++;
  return out.subarray(Math.max(0, first - Math.round(0.005 * SR)));
}

/** The announcer's lines ([text, t, options]) placed into dst, with the hall's echo. */
export function speak(dst, lines, { wet = 0.3, gain = 0.9 } = {}) {
  const dry = track(dst[0].length / SR);
  for (const [text, t, opt] of lines) place(dry, announce(text, opt), t, 0, gain);
  const [l, r] = hall(dry, { room: 0.8, damp: 0.4 });
  for (let i = 0; i < dst[0].length; i++) {
    dst[0][i] += dry[0][i] + wet * l[i];
    dst[1][i] += dry[1][i] + wet * r[i];
  }
}

/** Fades the last `len` seconds of a stereo pair to silence (a recording cut at its cue). */
export function fadeOut(chans, len) {
  const n = chans[0].length;
  const k = Math.round(len * SR);
  for (const c of chans) for (let i = 0; i < k; i++) c[n - 1 - i] *= i / k;
}
