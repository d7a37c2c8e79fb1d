// The cabin's sound into the game's master output: the engines' roar (looped brown noise through
// a low-pass) and their whine, following the flight, and the two-tone cabin chime. Every node
// made is kept so closing can stop and disconnect it.
import { engineLevel } from './flight.js';

/** Three seconds of brown noise with a little white in it. */
function brownNoise(ctx) {
  const n = Math.floor(3 * ctx.sampleRate);
  const buf = ctx.createBuffer(1, n, ctx.sampleRate);
  const d = buf.getChannelData(0);
  let v = 0;
  for (let i = 0; i < n; i++) {
    const w = Math.random() * 2 - 1;
    v = v * 0.985 + 0.015 * w;
    d[i] = v * 6 + 0.02 * w;
  }
  return buf;
}

/** Starts the engines; returns the sound record (null without a context). */
export function startSound(ctx, out) {
  if (!ctx || !out) return null;
  const s = { ctx, nodes: new Set(), sources: new Set(), k: { gain: 0, lp: 180, wg: 0, wf: 1500 } };
  const keep = (n) => (s.nodes.add(n), n);
  const noise = keep(ctx.createBufferSource());
  noise.buffer = brownNoise(ctx);
  noise.loop = true;
  s.lp = keep(ctx.createBiquadFilter());
  s.lp.type = 'lowpass';
  s.lp.frequency.value = 180;
  s.gain = keep(ctx.createGain());
  s.gain.gain.value = 0;
  noise.connect(s.lp).connect(s.gain).connect(out);
  const whine = keep(ctx.createOscillator());
  whine.type = 'sawtooth';
  whine.frequency.value = 1900;
  const bp = keep(ctx.createBiquadFilter());
  bp.type = 'bandpass';
  bp.frequency.value = 2400;
  bp.Q.value = 8;
  s.wgain = keep(ctx.createGain());
  s.wgain.gain.value = 0;
  s.whine = whine;
  whine.connect(bp).connect(s.wgain).connect(out);
  noise.start();
  whine.start();
  s.sources.add(noise).add(whine);
  s.out = out;
  return s;
}

const toward = (v, to, rate, dt) => v + (to - v) * Math.min(1, rate * dt);

/** Moves the engines toward the flight's level. */
export function stepSound(s, flight, dt) {
  if (!s) return;
  const k = engineLevel(flight);
  const q = s.k;
  q.gain = toward(q.gain, 0.55 * k, 2, dt);
  q.lp = toward(q.lp, 180 + 700 * k, 2, dt);
  q.wg = toward(q.wg, flight.phase === 'gate' ? 0.004 : 0.004 + 0.012 * k, 2, dt);
  q.wf = toward(q.wf, 1500 + 1800 * k, 1, dt);
  s.gain.gain.value = q.gain;
  s.lp.frequency.value = q.lp;
  s.wgain.gain.value = q.wg;
  s.whine.frequency.value = q.wf;
}

/** The cabin chime: 659.3 Hz, then 523.3 Hz 0.55 s later. */
export function chime(s) {
  if (!s) return;
  const { ctx } = s;
  const t0 = ctx.currentTime;
  [659.3, 523.3].forEach((f, i) => {
    const t = t0 + 0.55 * i;
    const o = ctx.createOscillator();
    const g = ctx.createGain();
    o.frequency.value = f;
    g.gain.setValueAtTime(0, t);
    g.gain.linearRampToValueAtTime(0.22, t + 0.02);
    g.gain.exponentialRampToValueAtTime(0.0001, t + 1.42);
    o.connect(g).connect(s.out);
    o.start(t);
    o.stop(t + 1.5);
    s.nodes.add(o).add(g);
    s.sources.add(o);
    o.onended = () => {
      o.disconnect();
      g.disconnect();
      s.nodes.delete(o);
      s.nodes.delete(g);
      s.sources.delete(o);
    };
  });
}

/** Stops and disconnects every node. */
export function stopSound(s) {
  if (!s) return;
  for (const src of s.sources) {
    try {
      src.onended = null;
      src.stop();
    } catch {
      /* never started or already stopped */
    }
  }
  for (const n of s.nodes) n.disconnect();
  s.sources.clear();
  s.nodes.clear();
}
