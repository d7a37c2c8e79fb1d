// Small offline DSP kit for the recorded music and sounds: band-limited wavetable voices,
// biquad filters, a stereo hall reverb and mp3 encoding through ffmpeg. Everything runs on
// Float32Array buffers at SR; randomness comes from the caller's seeded generator.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

export const SR = 44100;
const TABLE = 4096;

export const mtof = (m) => 440 * Math.pow(2, (m - 69) / 12);

/** One cycle of a waveform whose n-th harmonic (n from 1) has amplitude amp(n, n * f0). */
export function wavetable(f0, amp, maxHz = 15000) {
  const t = new Float32Array(TABLE + 1);
  const top = Math.max(1, Math.floor(maxHz / f0));
  for (let n = 1; n <= top; n++) {
    const a = amp(n, n * f0);
    if (Math.abs(a) < 1e-5) continue;
    for (let i = 0; i < TABLE; i++) t[i] += a * Math.sin((2 * Math.PI * n * i) / TABLE);
  }
  let peak = 0;
  for (let i = 0; i < TABLE; i++) peak = Math.max(peak, Math.abs(t[i]));
  for (let i = 0; i < TABLE; i++) t[i] /= peak || 1;
  t[TABLE] = t[0];
  return t;
}

/**
 * Adds a wavetable voice into `out` from sample s0 for n samples. `freq(i)` and `gain(i)` give
 * the frequency and amplitude at sample i of the voice; `phase` is the start phase (0..1).
 */
export function addVoice(out, table, s0, n, freq, gain, phase = 0) {
  let ph = phase * TABLE;
  const end = Math.min(out.length, s0 + n);
  for (let s = Math.max(0, s0), i = s - s0; s < end; s++, i++) {
    const k = ph | 0;
    const fr = ph - k;
    out[s] += gain(i) * (table[k] + (table[k + 1] - table[k]) * fr);
    ph += (freq(i) * TABLE) / SR;
    if (ph >= TABLE) ph -= TABLE;
  }
}

/** An attack / hold / release envelope over n samples (times in seconds). */
export function envelope(n, att, rel, curve = 2) {
  const a = Math.max(1, att * SR);
  const r = Math.max(1, rel * SR);
  return (i) => {
    let g = 1;
    if (i < a) g = Math.pow(i / a, curve);
    const left = n - i;
    if (left < r) g *= Math.pow(Math.max(0, left / r), curve);
    return g;
  };
}

/** RBJ biquad; type 'lowpass' | 'highpass' | 'bandpass' | 'peak'. Processes in place. */
export function biquad(buf, type, f, q = 0.707, gainDb = 0) {
  const w = (2 * Math.PI * f) / SR;
  const cw = Math.cos(w);
  const al = Math.sin(w) / (2 * q);
  const A = Math.pow(10, gainDb / 40);
  let b0, b1, b2, a0, a1, a2;
  if (type === 'lowpass') [b0, b1, b2] = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2];
  else if (type === 'highpass') [b0, b1, b2] = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2];
  else if (type === 'bandpass') [b0, b1, b2] = [al, 0, -al];
  else [b0, b1, b2] = [1 + al * A, -2 * cw, 1 - al * A];
  if (type === 'peak') [a0, a1, a2] = [1 + al / A, -2 * cw, 1 - al / A];
  else [a0, a1, a2] = [1 + al, -2 * cw, 1 - al];
  let x1 = 0,
    x2 = 0,
    y1 = 0,
    y2 = 0;
  for (let i = 0; i < buf.length; i++) {
    const x = buf[i];
    const y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    buf[i] = y;
  }
  return buf;
}

/** One-pole low-pass whose cut-off follows fc(i); in place. */
export function sweepLowpass(buf, fc) {
  let y = 0;
  for (let i = 0; i < buf.length; i++) {
    const a = 1 - Math.exp((-2 * Math.PI * fc(i)) / SR);
    y += a * (buf[i] - y);
    buf[i] = y;
  }
  return buf;
}

// A classic comb-and-allpass hall: eight damped combs in parallel, four allpasses in series,
// the right channel's delays spread a little longer for width.
const COMBS = [1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617];
const ALLPASSES = [556, 441, 341, 225];

function reverbChannel(input, spread, room, damp) {
  const out = new Float32Array(input.length);
  for (const d0 of COMBS) {
    const d = d0 + spread;
    const line = new Float32Array(d);
    let idx = 0;
    let store = 0;
    for (let i = 0; i < input.length; i++) {
      const y = line[idx];
      store = y * (1 - damp) + store * damp;
      line[idx] = input[i] * 0.015 + store * room;
      out[i] += y;
      if (++idx === d) idx = 0;
    }
  }
  for (const d0 of ALLPASSES) {
    const d = d0 + spread;
    const line = new Float32Array(d);
    let idx = 0;
    for (let i = 0; i < out.length; i++) {
      const b = line[idx];
      const x = out[i];
      out[i] = b - x;
      line[idx] = x + b * 0.5;
      if (++idx === d) idx = 0;
    }
  }
  return out;
}

/** Stereo hall over a stereo pair: returns [left, right] wet signals. */
export function hall([l, r], { room = 0.86, damp = 0.35 } = {}) {
  const mono = new Float32Array(l.length);
  for (let i = 0; i < l.length; i++) mono[i] = (l[i] + r[i]) * 0.5;
  return [reverbChannel(mono, 0, room, damp), reverbChannel(mono, 23, room, damp)];
}

/** Scales a set of channels so the loudest sample sits at `peak`. */
export function normalize(chans, peak = 0.89) {
  let m = 0;
  for (const c of chans) for (let i = 0; i < c.length; i++) m = Math.max(m, Math.abs(c[i]));
  const k = m ? peak / m : 1;
  for (const c of chans) for (let i = 0; i < c.length; i++) c[i] *= k;
}

/** Removes any DC offset with a gentle high-pass at 20 Hz. */
export function dcBlock(chans) {
  for (const c of chans) biquad(c, 'highpass', 20, 0.707);
}

/** Encodes channels (1 or 2) of float PCM into an mp3 file with ffmpeg's LAME encoder. */
export function writeMp3(file, chans, kbps = 160) {
  const n = chans[0].length;
  const inter = new Float32Array(n * chans.length);
  for (let i = 0; i < n; i++) {
    for (let c = 0; c < chans.length; c++) inter[i * chans.length + c] = chans[c][i];
  }
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const args = ['-hide_banner', '-loglevel', 'error', '-y', '-f', 'f32le', '-ar', String(SR)];
  args.push('-ac', String(chans.length), '-i', 'pipe:0', '-c:a', 'libmp3lame', '-b:a', `${kbps}k`);
  args.push('-map_metadata', '-1', file);
  const r = spawnSync('ffmpeg', args, { input: Buffer.from(inter.buffer), maxBuffer: 1 << 28 });
  if (r.status !== 0) throw new Error(`ffmpeg failed: ${r.stderr}`);
}
