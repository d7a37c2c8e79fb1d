// The film's sounds, all made here into a gain of its own on the game's master node: a hall
// (a generated reverb) beside a dry path, a wind, sung chords, the shofar and a chime. Every
// voice is kept until it ends so a skip, a replay or closing can silence them all at once.
import { seeded } from './rand.js';

const HALL_S = 3.2;
const NOISE_S = 2;
const midi = (m) => 440 * 2 ** ((m - 69) / 12);

/** The sound graph over an audio context (or a silent stand-in without one). */
export function createSound(ctx, out, { muted = false } = {}) {
  if (!ctx || !out) return { play() {}, stopAll() {}, close() {}, voices: [] };
  const rand = seeded(29);
  const main = ctx.createGain();
  main.gain.value = muted ? 0 : 1;
  main.connect(out);
  const dry = ctx.createGain();
  dry.gain.value = 0.8;
  dry.connect(main);
  const hall = ctx.createConvolver();
  hall.buffer = impulse(ctx, rand);
  const wet = ctx.createGain();
  wet.gain.value = 0.55;
  hall.connect(wet);
  wet.connect(main);
  const noise = noiseBuffer(ctx, rand);
  const voices = [];

  // A voice: its sources (to stop) and its output gain (to cut loose), dropped when it ends.
  function voice(len, into) {
    const v = { sources: [], out: ctx.createGain(), until: ctx.currentTime + len + 0.2 };
    for (const n of into) v.out.connect(n);
    voices.push(v);
    return v;
  }
  function src(v, node, t0, t1) {
    node.start(t0);
    node.stop(t1);
    v.sources.push(node);
    return node;
  }
  function prune() {
    const now = ctx.currentTime;
    for (let i = voices.length - 1; i >= 0; i--) if (voices[i].until < now) voices.splice(i, 1);
  }

  const RECIPES = {
    wind({ len }) {
      const t0 = ctx.currentTime + 0.02;
      const v = voice(len, [dry]);
      const n = ctx.createBufferSource();
      n.buffer = noise;
      n.loop = true;
      const bp = filter('bandpass', 500, 0.6);
      const sweep = ctx.createOscillator();
      sweep.frequency.value = 0.15;
      const depth = ctx.createGain();
      depth.gain.value = 260;
      sweep.connect(depth);
      depth.connect(bp.frequency);
      const g = v.out.gain;
      g.setValueAtTime(0, t0);
      g.linearRampToValueAtTime(0.1, t0 + 3);
      g.setValueAtTime(0.1, t0 + len - 3);
      g.linearRampToValueAtTime(0, t0 + len);
      n.connect(bp);
      bp.connect(v.out);
      src(v, n, t0, t0 + len + 0.05);
      src(v, sweep, t0, t0 + len + 0.05);
    },

    chord({ notes, len, vol, tone }) {
      const t0 = ctx.currentTime + 0.02;
      const v = voice(len, [dry, hall]);
      const lp = filter('lowpass', tone === 'bright' ? 2400 : 1300, 0.7);
      const aah = filter('peaking', 800, 1);
      aah.gain.value = 6;
      lp.connect(aah);
      aah.connect(v.out);
      const g = v.out.gain;
      g.setValueAtTime(0, t0);
      g.linearRampToValueAtTime(vol, t0 + Math.min(3, 0.35 * len));
      g.setValueAtTime(vol, t0 + 0.65 * len);
      g.linearRampToValueAtTime(0, t0 + len);
      const each = 0.18 / notes.length;
      for (const m of notes) {
        const lfo = ctx.createOscillator();
        lfo.frequency.value = 4.6 + rand();
        const vib = ctx.createGain();
        vib.gain.value = 4; // cents
        lfo.connect(vib);
        src(v, lfo, t0, t0 + len + 0.05);
        for (const cents of [-6, 5]) {
          const o = ctx.createOscillator();
          o.type = 'sawtooth';
          o.frequency.value = midi(m);
          o.detune.value = cents;
          vib.connect(o.detune);
          const ng = ctx.createGain();
          ng.gain.value = each;
          o.connect(ng);
          ng.connect(lp);
          src(v, o, t0, t0 + len + 0.05);
        }
      }
    },

    shofar({ len, long }) {
      const t0 = ctx.currentTime + 0.02;
      const end = t0 + len;
      const f = 311;
      const v = voice(len, [dry, hall]);
      v.out.gain.value = 0.55;
      const o = ctx.createOscillator();
      o.type = 'sawtooth';
      const fr = o.frequency;
      // breathy and low, a rise, the jump to the note, and the turn up at the end of the blast
      fr.setValueAtTime(0.66 * f, t0);
      fr.linearRampToValueAtTime(0.7 * f, t0 + 0.12);
      fr.setValueAtTime(0.97 * f, t0 + 0.16);
      fr.linearRampToValueAtTime(f, t0 + 0.35);
      fr.setValueAtTime(f, end - 0.45);
      fr.exponentialRampToValueAtTime(1.5 * f, end - 0.12);
      const waver = ctx.createOscillator();
      waver.frequency.value = 5.2;
      const wd = ctx.createGain();
      wd.gain.setValueAtTime(0, t0);
      wd.gain.linearRampToValueAtTime(10.4, t0 + 1); // 0.6 % in cents
      waver.connect(wd);
      wd.connect(o.detune);
      const lp = filter('lowpass', 900, 2);
      lp.frequency.setValueAtTime(900, t0);
      lp.frequency.exponentialRampToValueAtTime(3200, t0 + 0.3);
      const sat = ctx.createWaveShaper();
      sat.curve = tanhCurve(2.2);
      const f1 = filter('peaking', 1150, 3);
      f1.gain.value = 10;
      const f2 = filter('peaking', 2400, 4);
      f2.gain.value = 7;
      const env = ctx.createGain();
      const eg = env.gain;
      const swell = long ? 0.42 : 0.38;
      eg.setValueAtTime(0, t0);
      eg.linearRampToValueAtTime(0.5, t0 + 0.08);
      eg.linearRampToValueAtTime(0.35, t0 + 0.2);
      eg.linearRampToValueAtTime(swell, t0 + 0.7 * len);
      eg.linearRampToValueAtTime(0.45, end - 0.06);
      eg.linearRampToValueAtTime(0, end);
      const uneven = ctx.createOscillator();
      uneven.frequency.value = 2.3;
      const ud = ctx.createGain();
      ud.gain.value = 0.04;
      uneven.connect(ud);
      ud.connect(eg);
      o.connect(lp);
      lp.connect(sat);
      sat.connect(f1);
      f1.connect(f2);
      f2.connect(env);
      env.connect(v.out);
      const breath = ctx.createBufferSource();
      breath.buffer = noise;
      breath.loop = true;
      const bb = filter('bandpass', 1800, 1.2);
      const bg = ctx.createGain();
      bg.gain.value = 0.12;
      breath.connect(bb);
      bb.connect(bg);
      bg.connect(env);
      for (const s of [o, waver, uneven, breath]) src(v, s, t0, end + 0.05);
    },

    chime() {
      const t0 = ctx.currentTime + 0.02;
      const v = voice(4.2, [dry, hall]);
      [74, 78, 81, 86, 90].forEach((m, k) => {
        const at = t0 + k * 0.12;
        const o = ctx.createOscillator();
        o.frequency.value = midi(m);
        const g = ctx.createGain();
        g.gain.setValueAtTime(0, at);
        g.gain.linearRampToValueAtTime(0.08, at + 0.02);
        g.gain.exponentialRampToValueAtTime(0.0001, at + 3.5);
        o.connect(g);
        g.connect(v.out);
        src(v, o, at, at + 3.6);
      });
    },
  };

  function filter(type, freq, q) {
    const f = ctx.createBiquadFilter();
    f.type = type;
    f.frequency.value = freq;
    f.Q.value = q;
    return f;
  }

  function stopAll() {
    for (const v of voices) {
      for (const s of v.sources) {
        try {
          s.stop();
        } catch {
          /* already stopped */
        }
      }
      v.out.disconnect();
    }
    voices.length = 0;
  }

  return {
    voices,
    /** Plays one sound of a cue; a recipe that throws is logged and the film goes on. */
    play(sound) {
      try {
        prune();
        RECIPES[sound.kind]?.(sound);
      } catch (e) {
        console.error(e);
      }
    },
    stopAll,
    close() {
      stopAll();
      main.disconnect();
    },
  };
}

// The hall's echo: stereo noise dying away as (1 − i / length)^2.6.
function impulse(ctx, rand) {
  const len = Math.round(HALL_S * ctx.sampleRate);
  const buf = ctx.createBuffer(2, len, ctx.sampleRate);
  for (let ch = 0; ch < 2; ch++) {
    const d = buf.getChannelData(ch);
    for (let i = 0; i < len; i++) d[i] = (rand() * 2 - 1) * (1 - i / len) ** 2.6;
  }
  return buf;
}

function noiseBuffer(ctx, rand) {
  const len = Math.round(NOISE_S * ctx.sampleRate);
  const buf = ctx.createBuffer(1, len, ctx.sampleRate);
  const d = buf.getChannelData(0);
  for (let i = 0; i < len; i++) d[i] = rand() * 2 - 1;
  return buf;
}

function tanhCurve(k, n = 1024) {
  const c = new Float32Array(n);
  for (let i = 0; i < n; i++) c[i] = Math.tanh(k * ((i / (n - 1)) * 2 - 1));
  return c;
}
