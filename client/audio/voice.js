// The two sound primitives every effect, note and song is built from: an enveloped oscillator
// tone and a burst of the shared white noise, plus the looping washes and wobbling voices a few
// longer effects need. All times are absolute audio-clock seconds.

const FLOOR = 0.0001; // exponential ramps cannot reach 0

/** Frequency of MIDI note m. */
export const hz = (m) => 440 * Math.pow(2, (m - 69) / 12);

/** One second of mono white noise at the context's rate, made once per context. */
export function makeNoise(ctx, random = Math.random) {
  const buf = ctx.createBuffer(1, ctx.sampleRate, ctx.sampleRate);
  const d = buf.getChannelData(0);
  for (let i = 0; i < d.length; i++) d[i] = random() * 2 - 1;
  return buf;
}

/**
 * Tone: wave w at f Hz from t for d s peaking at v. Options: glide (target Hz), glideT (time to
 * reach it, the whole tone by default), att (attack, 0.005 s), vib (vibrato rate in Hz).
 */
export function tone(ctx, dest, w, f, t, d, v, o = {}) {
  const osc = ctx.createOscillator();
  osc.type = w;
  osc.frequency.setValueAtTime(f, t);
  if (o.glide) osc.frequency.exponentialRampToValueAtTime(o.glide, t + (o.glideT ?? d));
  if (o.vib) {
    const lfo = ctx.createOscillator();
    const depth = ctx.createGain();
    lfo.frequency.setValueAtTime(o.vib, t);
    depth.gain.setValueAtTime(f * 0.012, t);
    lfo.connect(depth);
    depth.connect(osc.frequency);
    lfo.start(t);
    lfo.stop(t + d + 0.05);
  }
  const g = ctx.createGain();
  g.gain.setValueAtTime(FLOOR, t);
  g.gain.exponentialRampToValueAtTime(v, t + (o.att ?? 0.005));
  g.gain.exponentialRampToValueAtTime(FLOOR, t + d);
  osc.connect(g);
  g.connect(dest);
  osc.start(t);
  osc.stop(t + d + 0.02);
  return osc;
}

function filter(ctx, type, f, q) {
  const bq = ctx.createBiquadFilter();
  bq.type = type;
  bq.frequency.value = f;
  if (q !== undefined) bq.Q.value = q;
  return bq;
}

/** Noise burst from t for d s starting at v, through an optional high-pass and low-pass. */
export function noise(ctx, dest, buf, t, d, v, hp, lp) {
  const src = ctx.createBufferSource();
  src.buffer = buf;
  let node = src;
  for (const [type, f] of [
    ['highpass', hp],
    ['lowpass', lp],
  ]) {
    if (!f) continue;
    const bq = filter(ctx, type, f);
    node.connect(bq);
    node = bq;
  }
  const g = ctx.createGain();
  g.gain.setValueAtTime(v, t);
  g.gain.exponentialRampToValueAtTime(FLOOR, t + d);
  node.connect(g);
  g.connect(dest);
  src.start(t);
  src.stop(t + d + 0.02);
  return src;
}

// Applies a list of [value, time, how] points to a parameter: the first is set, the rest ramp
// ('exp' by default, 'lin' for linear, 'set' to jump and hold).
function curve(param, points) {
  points.forEach(([v, at, how], i) => {
    if (i === 0 || how === 'set') param.setValueAtTime(v, at);
    else if (how === 'lin') param.linearRampToValueAtTime(v, at);
    else param.exponentialRampToValueAtTime(v, at);
  });
}

/**
 * Looping noise through one band-pass whose centre follows `freq` points, shaped by `gain`
 * points, playing from `start` to `stop` (absolute times).
 */
export function wash(ctx, dest, buf, { q, freq, gain, start, stop }) {
  const src = ctx.createBufferSource();
  src.buffer = buf;
  src.loop = true;
  const bp = ctx.createBiquadFilter();
  bp.type = 'bandpass';
  bp.Q.value = q;
  curve(bp.frequency, freq);
  const g = ctx.createGain();
  curve(g.gain, gain);
  src.connect(bp);
  bp.connect(g);
  g.connect(dest);
  src.start(start);
  src.stop(stop);
  return src;
}

/**
 * A wobbling voice: an oscillator following `freq` points, its frequency shaken by an LFO of
 * `wob` = [rate, depth in Hz], through one filter `{ type, f, q }`, shaped by `gain` points.
 */
export function buzz(ctx, dest, { wave, freq, wob, filt, gain, start, stop }) {
  const osc = ctx.createOscillator();
  osc.type = wave;
  curve(osc.frequency, freq);
  const lfo = ctx.createOscillator();
  const depth = ctx.createGain();
  lfo.frequency.value = wob[0];
  depth.gain.value = wob[1];
  lfo.connect(depth);
  depth.connect(osc.frequency);
  const bq = filter(ctx, filt.type, filt.f, filt.q);
  const g = ctx.createGain();
  curve(g.gain, gain);
  osc.connect(bq);
  bq.connect(g);
  g.connect(dest);
  for (const o of [osc, lfo]) {
    o.start(start);
    o.stop(stop);
  }
  return osc;
}

/** A kit bound to one context, destination and noise buffer: what recipes and songs play on. */
export function kit(ctx, dest, buf, random = Math.random) {
  return {
    ctx,
    random,
    tone: (w, f, t, d, v, o) => tone(ctx, dest, w, f, t, d, v, o),
    noise: (t, d, v, hp, lp) => noise(ctx, dest, buf, t, d, v, hp, lp),
    wash: (opts) => wash(ctx, dest, buf, opts),
    buzz: (opts) => buzz(ctx, dest, opts),
    /** Pitches in turn, the k-th at t + step * k, each a tone of d s at v. */
    run: (list, w, t, step, d, v, o) =>
      list.forEach((m, k) => tone(ctx, dest, w, hz(m), t + step * k, d, v, o)),
  };
}
