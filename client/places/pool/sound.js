// The pool's sounds, made on the game's audio context into one gain of the place's own on the
// game's master output (muting acts there): the drone's hum, the water, birds, splashes, blips
// and bubbles. Without a context, or when the graph fails, the place is just silent.

const NOISE_S = 2;

/** The noise: white noise mixed with a smoothed random walk, for a fuller, softer hiss. */
export function noiseSamples(n, rand = Math.random) {
  const d = new Float32Array(n);
  let walk = 0;
  for (let i = 0; i < n; i++) {
    const w = rand() * 2 - 1;
    walk = 0.97 * walk + 0.03 * (rand() * 2 - 1);
    d[i] = 0.6 * w + 2 * walk;
  }
  return d;
}

function guard(f) {
  try {
    return f();
  } catch {
    return null;
  }
}

export function createSound(ctx, out, rand = Math.random) {
  if (!ctx || !out) return silent();
  const bus = guard(() => {
    const g = ctx.createGain();
    g.gain.value = 1;
    g.connect(out);
    return g;
  });
  if (!bus) return silent();
  let noise = null;
  const noiseBuffer = () => {
    if (noise) return noise;
    const n = Math.round(ctx.sampleRate * NOISE_S);
    noise = ctx.createBuffer(1, n, ctx.sampleRate);
    noise.getChannelData(0).set(noiseSamples(n, rand));
    return noise;
  };
  const loopNoise = () => {
    const src = ctx.createBufferSource();
    src.buffer = noiseBuffer();
    src.loop = true;
    return src;
  };
  const filter = (type, f, q) => {
    const b = ctx.createBiquadFilter();
    b.type = type;
    b.frequency.value = f;
    if (q !== undefined) b.Q.value = q;
    return b;
  };
  const running = () => ctx.state === 'running';
  let hum = null;
  let water = null;

  // An envelope gain: up from silence to `peak` at `at`, down to silence by `end`.
  function env(peak, at, end, t0) {
    const g = ctx.createGain();
    g.gain.setValueAtTime(0.0001, t0);
    g.gain.exponentialRampToValueAtTime(peak, t0 + at);
    g.gain.exponentialRampToValueAtTime(0.0001, t0 + end);
    g.gain.setValueAtTime(0, t0 + end + 0.01);
    g.connect(bus);
    return g;
  }

  const api = {
    humOn() {
      if (hum) return;
      hum = guard(() => {
        const t = ctx.currentTime;
        const g = ctx.createGain();
        g.gain.setValueAtTime(0, t);
        g.gain.linearRampToValueAtTime(0.24, t + 0.4);
        g.connect(bus);
        const trem = ctx.createGain();
        trem.gain.value = 0.7;
        trem.connect(g);
        const lfo = ctx.createOscillator();
        lfo.frequency.value = 31;
        const depth = ctx.createGain();
        depth.gain.value = 0.3;
        lfo.connect(depth).connect(trem.gain);
        const n = loopNoise();
        n.connect(filter('bandpass', 420, 0.9)).connect(trem);
        const lp = filter('lowpass', 1100);
        const saws = ctx.createGain();
        saws.gain.value = 0.16;
        lp.connect(saws).connect(trem);
        const o1 = ctx.createOscillator();
        const o2 = ctx.createOscillator();
        o1.type = o2.type = 'sawtooth';
        o1.frequency.value = 182;
        o2.frequency.value = 187.5;
        o1.connect(lp);
        o2.connect(lp);
        const srcs = [lfo, n, o1, o2];
        srcs.forEach((s) => s.start(t));
        return { g, o1, o2, srcs };
      });
    },
    humPitch(f) {
      if (!hum) return;
      guard(() => {
        const t = ctx.currentTime;
        hum.o1.frequency.setTargetAtTime(f, t, 0.05);
        hum.o2.frequency.setTargetAtTime(f + 5.5, t, 0.05);
      });
    },
    humOff() {
      const h = hum;
      hum = null;
      if (!h) return;
      guard(() => {
        const t = ctx.currentTime;
        h.g.gain.cancelScheduledValues(t);
        h.g.gain.setValueAtTime(h.g.gain.value, t);
        h.g.gain.linearRampToValueAtTime(0, t + 0.6);
        h.srcs.forEach((s) => s.stop(t + 1.4));
      });
    },
    waterOn() {
      if (water) return;
      water = guard(() => {
        const t = ctx.currentTime;
        const g = ctx.createGain();
        g.gain.setValueAtTime(0, t);
        g.gain.linearRampToValueAtTime(0.09, t + 1.5);
        g.connect(bus);
        const n = loopNoise();
        n.connect(filter('highpass', 180)).connect(filter('lowpass', 900)).connect(g);
        n.start(t);
        return { g, n };
      });
    },
    waterOff() {
      const w = water;
      water = null;
      if (!w) return;
      guard(() => {
        const t = ctx.currentTime;
        w.g.gain.cancelScheduledValues(t);
        w.g.gain.setValueAtTime(w.g.gain.value, t);
        w.g.gain.linearRampToValueAtTime(0, t + 0.5);
        w.n.stop(t + 0.6);
      });
    },
    chirp() {
      if (!running()) return;
      guard(() => {
        const n = 2 + Math.floor(rand() * 3);
        const f = 2600 + rand() * 1400;
        for (let i = 0; i < n; i++) {
          const t = ctx.currentTime + i * 0.11;
          const o = ctx.createOscillator();
          o.frequency.setValueAtTime(f, t);
          o.frequency.exponentialRampToValueAtTime(f * 1.35, t + 0.06);
          o.connect(env(0.035, 0.01, 0.08, t));
          o.start(t);
          o.stop(t + 0.1);
        }
      });
    },
    splash(big) {
      guard(() => {
        const t = ctx.currentTime;
        const end = big ? 0.9 : 0.4;
        const n = loopNoise();
        const lp = filter('lowpass', big ? 3800 : 2400);
        lp.frequency.setValueAtTime(big ? 3800 : 2400, t);
        lp.frequency.exponentialRampToValueAtTime(300, t + 0.7);
        n.connect(lp).connect(env(big ? 0.7 : 0.3, 0.02, end, t));
        n.start(t);
        n.stop(t + end + 0.05);
        const o = ctx.createOscillator();
        o.frequency.setValueAtTime(180, t);
        o.frequency.exponentialRampToValueAtTime(60, t + 0.25);
        o.connect(env(big ? 0.35 : 0.12, 0.01, 0.25, t));
        o.start(t);
        o.stop(t + 0.3);
      });
    },
    blip(a, b, vol, len) {
      guard(() => {
        const t = ctx.currentTime;
        const o = ctx.createOscillator();
        o.type = 'square';
        o.frequency.setValueAtTime(a, t);
        o.frequency.setValueAtTime(b, t + 0.4 * len);
        const g = ctx.createGain();
        g.gain.setValueAtTime(vol, t);
        g.gain.exponentialRampToValueAtTime(0.0001, t + len);
        g.gain.setValueAtTime(0, t + len + 0.005);
        g.connect(bus);
        o.connect(g);
        o.start(t);
        o.stop(t + len + 0.02);
      });
    },
    bubble() {
      if (!running()) return;
      guard(() => {
        const t = ctx.currentTime;
        const f = 500 + rand() * 500;
        const o = ctx.createOscillator();
        o.frequency.setValueAtTime(f, t);
        o.frequency.exponentialRampToValueAtTime(f * 2.2, t + 0.07);
        o.connect(env(0.04, 0.01, 0.09, t));
        o.start(t);
        o.stop(t + 0.1);
      });
    },
    /** Silences and stops the loops and unhooks the place's output. */
    close() {
      for (const x of [hum, water]) {
        if (!x) continue;
        guard(() => x.g.gain.setValueAtTime(0, ctx.currentTime));
        for (const s of x.srcs || [x.n]) guard(() => s.stop());
      }
      hum = water = null;
      guard(() => bus.disconnect());
    },
    get humming() {
      return !!hum;
    },
  };
  return api;
}

function silent() {
  const nop = () => {};
  return {
    humOn: nop,
    humPitch: nop,
    humOff: nop,
    waterOn: nop,
    waterOff: nop,
    chirp: nop,
    splash: nop,
    blip: nop,
    bubble: nop,
    close: nop,
    humming: false,
  };
}
