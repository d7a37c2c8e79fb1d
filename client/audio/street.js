// Two long sounds of the street sequences: the hum of the family's drone while it carries the
// player, and the airliner's jets as it comes in from far away and winds down at the cloud. Each
// is one small graph into the master output that stays up until it is switched off; a graph that
// cannot be built leaves its sound silent.

/** The drone's hum. */
export const HUM = {
  gain: 0.22,
  rise: 0.6,
  fall: 0.35,
  stopAfter: 0.5, // the sources stop this long after the fall
  band: 420,
  bandQ: 0.9,
  saws: [182, 187.5],
  sawCut: 1100,
  sawGain: 0.16,
  trem: 0.7,
  tremDepth: 0.3,
  tremRate: 31,
};

/** The jets. `come` is the plane's approach; the scale maps follow it. */
export const JET = {
  come: 6.8,
  points: 64,
  noiseLen: 2,
  rumbleCut: 220,
  rumbleGain: 0.9,
  roar: 300,
  roarQ: 0.7,
  roarGain: 0.7,
  whine: 1100,
  whineBand: 2400,
  whineQ: 6,
  whineGain: 0.05,
  idle: { gain: 0.16, roar: 500, whine: 1500, over: 2.5 },
  fall: 0.4,
  stopAfter: 0.6,
};

/** How big the coming plane looks at k (0 … 1) of its approach: the inverse of its distance. */
export const planeScale = (k) => 1 / (1 + 40 * Math.pow(1 - Math.min(1, Math.max(0, k)), 2.4));

/** The jets' levels at the plane's scale s. */
export const jetAt = (s) => ({
  gain: 0.02 + 0.6 * Math.pow(s, 0.7),
  roar: 260 + 900 * s,
  whine: 1000 + 1500 * s,
});

/** A soft rumble: white noise through a leaky sum, a little of the white left on top. */
export function jetNoise(ctx, random, seconds = JET.noiseLen) {
  const buf = ctx.createBuffer(1, Math.round(seconds * ctx.sampleRate), ctx.sampleRate);
  const d = buf.getChannelData(0);
  let b = 0;
  for (let i = 0; i < d.length; i++) {
    const w = random() * 2 - 1;
    b = 0.985 * b + 0.15 * w;
    d[i] = 0.6 * b + 0.12 * w;
  }
  return buf;
}

function filter(ctx, type, f, q) {
  const bq = ctx.createBiquadFilter();
  bq.type = type;
  bq.frequency.value = f;
  if (q !== undefined) bq.Q.value = q;
  return bq;
}

function gain(ctx, v, into) {
  const g = ctx.createGain();
  g.gain.value = v;
  if (into) g.connect(into);
  return g;
}

// Holds a parameter where it is now, then ramps it to v over `over` seconds.
function rampFromNow(p, v, now, over) {
  const from = p.value;
  p.cancelScheduledValues(now);
  p.setValueAtTime(from, now);
  p.linearRampToValueAtTime(v, now + over);
}

/**
 * The street's sounds over the audio object's state `au` (ctx, master, noise, muted) and seams.
 * Returns { droneHum(on), jetSound(mode) }.
 */
export function makeStreetSounds(au, env) {
  let hum = null;
  let jet = null;
  let jetBuf = null;

  function warn(what, e) {
    env.log.warn(`${what} stays silent`, e);
  }

  function humOn() {
    const ctx = au.ctx;
    if (hum || !ctx) return;
    const now = ctx.currentTime;
    const out = gain(ctx, 0, au.master);
    out.gain.setValueAtTime(0, now);
    out.gain.linearRampToValueAtTime(HUM.gain, now + HUM.rise);
    // The tremolo: a gain of 0.7 swung 0.3 either way 31 times a second.
    const trem = gain(ctx, HUM.trem, out);
    const lfo = ctx.createOscillator();
    lfo.frequency.value = HUM.tremRate;
    lfo.connect(gain(ctx, HUM.tremDepth, trem.gain));
    const src = ctx.createBufferSource();
    src.buffer = au.noise;
    src.loop = true;
    src.connect(filter(ctx, 'bandpass', HUM.band, HUM.bandQ)).connect(trem);
    const cut = filter(ctx, 'lowpass', HUM.sawCut);
    cut.connect(gain(ctx, HUM.sawGain, trem));
    const saws = HUM.saws.map((f) => {
      const o = ctx.createOscillator();
      o.type = 'sawtooth';
      o.frequency.value = f;
      o.connect(cut);
      return o;
    });
    const sources = [lfo, src, ...saws];
    for (const s of sources) s.start(now);
    hum = { out, sources };
  }

  function humOff() {
    if (!hum) return;
    const { out, sources } = hum;
    hum = null;
    const now = au.ctx.currentTime;
    rampFromNow(out.gain, 0, now, HUM.fall);
    for (const s of sources) s.stop(now + HUM.fall + HUM.stopAfter);
  }

  /** The drone's hum on or off. */
  function droneHum(on) {
    try {
      if (on) humOn();
      else humOff();
    } catch (e) {
      hum = null;
      warn('the drone hum', e);
    }
  }

  function jetCome() {
    const ctx = au.ctx;
    if (!ctx || au.muted) return;
    if (jet) jetOff();
    const now = ctx.currentTime;
    jetBuf ||= jetNoise(ctx, env.random);
    const out = gain(ctx, 0, au.master);
    const src = ctx.createBufferSource();
    src.buffer = jetBuf;
    src.loop = true;
    src.connect(filter(ctx, 'lowpass', JET.rumbleCut)).connect(gain(ctx, JET.rumbleGain, out));
    const roar = filter(ctx, 'bandpass', JET.roar, JET.roarQ);
    src.connect(roar).connect(gain(ctx, JET.roarGain, out));
    const whine = ctx.createOscillator();
    whine.type = 'sawtooth';
    whine.frequency.value = JET.whine;
    whine
      .connect(filter(ctx, 'bandpass', JET.whineBand, JET.whineQ))
      .connect(gain(ctx, JET.whineGain, out));
    // The approach as curves of a few dozen points, each a straight run to the next.
    const params = { gain: out.gain, roar: roar.frequency, whine: whine.frequency };
    const n = JET.points;
    for (let i = 0; i < n; i++) {
      const k = i / (n - 1);
      const at = jetAt(planeScale(k));
      const t = now + k * JET.come;
      for (const [name, p] of Object.entries(params)) {
        if (i === 0) p.setValueAtTime(at[name], t);
        else p.linearRampToValueAtTime(at[name], t);
      }
    }
    src.start(now);
    whine.start(now);
    jet = { params, sources: [src, whine] };
  }

  function jetIdle() {
    if (!jet) return;
    const now = au.ctx.currentTime;
    const { params } = jet;
    const { over } = JET.idle;
    for (const name of ['gain', 'roar', 'whine'])
      rampFromNow(params[name], JET.idle[name], now, over);
  }

  function jetOff() {
    if (!jet) return;
    const { params, sources } = jet;
    jet = null;
    const now = au.ctx.currentTime;
    rampFromNow(params.gain, 0, now, JET.fall);
    for (const s of sources) s.stop(now + JET.fall + JET.stopAfter);
  }

  const JET_MODES = { come: jetCome, idle: jetIdle, off: jetOff };

  /** The jets: `come` (the approach), `idle` (wound down at the cloud) or `off`. */
  function jetSound(mode) {
    try {
      JET_MODES[mode]?.();
    } catch (e) {
      jet = null;
      warn('the jets', e);
    }
  }

  return { droneHum, jetSound };
}
