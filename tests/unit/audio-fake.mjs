// Recording stand-ins for the audio. For the audio object's own tests, the browser's audio context
// and the audio seams: every node made, every connection and every scheduled parameter change, with
// timers on a fake clock. For the game's tests, the page's audio object itself (ZTAudio), which
// records what the game asks it to play.
import { createAudio } from '../../client/audio/index.js';

class Param {
  constructor(value) {
    this.value = value;
    this.events = [];
  }
  setValueAtTime(v, t) {
    this.events.push({ type: 'set', v, t });
  }
  exponentialRampToValueAtTime(v, t) {
    this.events.push({ type: 'exp', v, t });
  }
  linearRampToValueAtTime(v, t) {
    this.events.push({ type: 'lin', v, t });
  }
  setTargetAtTime(v, t, tc) {
    this.events.push({ type: 'target', v, t, tc });
  }
  cancelScheduledValues(t) {
    this.events.push({ type: 'cancel', t });
  }
}

class Node {
  constructor(ctx, kind) {
    this.ctx = ctx;
    this.kind = kind;
    this.outs = [];
    ctx.nodes.push(this);
  }
  connect(to) {
    this.outs.push(to);
    return to;
  }
  disconnect() {
    this.outs = [];
  }
}

class Source extends Node {
  start(t = 0, offset) {
    this.startAt = t;
    this.offset = offset;
  }
  stop(t = 0) {
    this.stopAt = t;
  }
}

export class FakeContext {
  constructor({ state = 'running' } = {}) {
    this.nodes = [];
    this.currentTime = 0;
    this.sampleRate = 8000;
    this.state = state;
    this.destination = new Node(this, 'destination');
    this.nodes.length = 0; // the destination is not a scheduled node
    this.decodes = []; // pending decodeAudioData calls: { bytes, resolve, reject }
  }
  createOscillator() {
    const o = new Source(this, 'osc');
    o.type = 'sine';
    o.frequency = new Param(440);
    return o;
  }
  createGain() {
    const g = new Node(this, 'gain');
    g.gain = new Param(1);
    return g;
  }
  createBiquadFilter() {
    const f = new Node(this, 'biquad');
    f.type = 'lowpass';
    f.frequency = new Param(350);
    f.Q = new Param(1);
    return f;
  }
  createBufferSource() {
    const s = new Source(this, 'buffer');
    s.buffer = null;
    s.loop = false;
    return s;
  }
  createBuffer(channels, length, rate) {
    const data = new Float32Array(length);
    const buf = {
      numberOfChannels: channels,
      length,
      sampleRate: rate,
      getChannelData: () => data,
    };
    this.noiseBuf ||= buf; // the first buffer made is the shared noise
    return buf;
  }
  decodeAudioData(bytes) {
    return new Promise((resolve, reject) => this.decodes.push({ bytes, resolve, reject }));
  }
  resume() {
    this.state = 'running';
    return Promise.resolve();
  }
}

/** Oscillators that sound (not vibrato or wobble sources), summarised. */
export function tones(ctx) {
  return ctx.nodes
    .filter((n) => n.kind === 'osc' && n.outs.some((o) => o.kind === 'gain' && !isDepth(o)))
    .map((o) => {
      const fe = o.frequency.events;
      const g = o.outs[0].gain.events;
      const ramp = fe.find((e) => e.type === 'exp');
      return {
        w: o.type,
        f: fe[0].v,
        at: o.startAt,
        d: g.length >= 3 ? g[2].t - o.startAt : undefined,
        v: g.length >= 2 ? g[1].v : undefined,
        att: g.length >= 2 ? g[1].t - o.startAt : undefined,
        glide: ramp ? ramp.v : undefined,
        glideT: ramp ? ramp.t - o.startAt : undefined,
        vib: vibratoOf(o),
        stop: o.stopAt,
        out: o.outs[0].outs[0],
      };
    });
}

// A gain whose output is a parameter (an LFO's depth) rather than a node.
function isDepth(g) {
  return g.outs.some((o) => o instanceof Param);
}

function vibratoOf(osc) {
  const lfo = osc.ctx.nodes.find(
    (n) =>
      n.kind === 'osc' && n.outs.some((d) => d.kind === 'gain' && d.outs.includes(osc.frequency)),
  );
  return lfo ? (lfo.frequency.events[0]?.v ?? lfo.frequency.value) : undefined;
}

/** Buffer players of the noise (bursts and washes), summarised. */
export function noises(ctx, noiseBuf) {
  return ctx.nodes
    .filter((n) => n.kind === 'buffer' && n.buffer === noiseBuf)
    .map((s) => {
      const chain = [];
      let n = s.outs[0];
      while (n && n.kind === 'biquad') {
        chain.push([n.type, n.frequency.value]);
        n = n.outs[0];
      }
      return { at: s.startAt, stop: s.stopAt, loop: s.loop, filters: chain, gain: n.gain.events };
    });
}

/**
 * An audio object over fakes. Returns it with the context (made on ensure), a fake clock and
 * timer queue, the storage map, the fetch log and the log calls.
 */
export function fakeAudio({
  songs = {},
  stored = {},
  storageFails = false,
  fetchBytes,
  ctxOptions,
  random = () => 0.5,
  noAudio = false,
} = {}) {
  const h = { ctx: null, timers: [], now: 0, store: { ...stored }, fetched: [], logs: [] };
  let id = 0;
  const env = {
    makeContext: () => (noAudio ? null : (h.ctx = new FakeContext(ctxOptions))),
    storage: {
      get: (k) => (storageFails ? null : (h.store[k] ?? null)),
      set: (k, v) => {
        if (!storageFails) h.store[k] = v;
      },
    },
    fetchBytes:
      fetchBytes ||
      ((url) => {
        h.fetched.push(url);
        return Promise.resolve(new ArrayBuffer(8));
      }),
    setTimer: (fn, ms) => {
      h.timers.push({ id: ++id, fn, due: h.now + ms });
      return id;
    },
    clearTimer: (tid) => {
      h.timers = h.timers.filter((t) => t.id !== tid);
    },
    random,
    log: {
      warn: (...a) => h.logs.push(['warn', ...a]),
      error: (...a) => h.logs.push(['error', ...a]),
    },
  };
  h.audio = createAudio(env, () => songs);
  /** Moves the clock (and the audio clock) on by ms, running due timers in order. */
  h.advance = (ms) => {
    const end = h.now + ms;
    for (;;) {
      h.timers.sort((a, b) => a.due - b.due);
      const next = h.timers[0];
      if (!next || next.due > end) break;
      h.timers.shift();
      h.now = next.due;
      if (h.ctx) h.ctx.currentTime = h.now / 1000;
      next.fn();
    }
    h.now = end;
    if (h.ctx) h.ctx.currentTime = h.now / 1000;
  };
  /**
   * Wakes the audio as a first press would, at `at` seconds on both clocks, and forgets the nodes
   * of the output graph so that ctx.nodes holds only what is made from then on. Returns h.
   */
  h.wake = (at) => {
    h.audio.ensure();
    h.now = at * 1000;
    h.ctx.currentTime = at;
    h.ctx.nodes.length = 0;
    return h;
  };
  return h;
}

/** Lets pending promise callbacks run. */
export const settle = () => new Promise((r) => setTimeout(r, 0));

/**
 * The page's audio object as the game meets it, recording instead of sounding: effect names in
 * `sounds`, music and recording calls in `music` as [what, argument]. A fresh page's state (not
 * muted, Music on, no recording playing); every other member is a call that does nothing.
 * Installs it as globalThis.ZTAudio and returns { audio, sounds, music }.
 */
export function installAudioRecorder() {
  const sounds = [];
  const music = [];
  const members = {
    muted: false,
    musicOn: true,
    track: null,
    sfx: (n) => sounds.push(n),
    startMusic: (n) => music.push(['start', n]),
    stopMusic: () => music.push(['stop']),
    setSpeed: (v) => music.push(['speed', v]),
    loadTrack: (k) => music.push(['load', k]),
    playTrack: (k) => music.push(['track', k]),
    stopTrack: () => music.push(['stopTrack']),
  };
  const audio = new Proxy(members, { get: (t, k) => (k in t ? t[k] : () => undefined) });
  globalThis.ZTAudio = audio;
  return { audio, sounds, music };
}
