// The places' sound: the recording fetched and decoded (dropped when the visit has ended),
// played looping into the place's own graph, an analyser for the loudness that sways the
// singers and speakers, and the listener that stands at the camera.

/** Loudness from 512 time-domain bytes: every fourth, RMS times the gain, at most 1. */
export function loudness(bytes, gain) {
  let sum = 0;
  let n = 0;
  for (let i = 0; i < bytes.length; i += 4) {
    const v = (bytes[i] - 128) / 128;
    sum += v * v;
    n++;
  }
  return n ? Math.min(1, Math.sqrt(sum / n) * gain) : 0;
}

/** The listener at (x, y, z) facing the heading yaw, through the params where they exist. */
export function placeListener(listener, x, y, z, yaw) {
  const fx = -Math.sin(yaw);
  const fz = -Math.cos(yaw);
  if (listener.positionX) {
    listener.positionX.value = x;
    listener.positionY.value = y;
    listener.positionZ.value = z;
    listener.forwardX.value = fx;
    listener.forwardY.value = 0;
    listener.forwardZ.value = fz;
    listener.upX.value = 0;
    listener.upY.value = 1;
    listener.upZ.value = 0;
  } else {
    listener.setPosition(x, y, z);
    listener.setOrientation(fx, 0, fz, 0, 1, 0);
  }
}

/**
 * Sets up the sound of a visit on S.audio. cfg: { file, warn, graph(ctx, out, S), startWhen(S),
 * levelGain, levelEase }. url: the recording's address. alive(): still this visit.
 */
export function startSound(S, cfg, url, alive) {
  const ctx = S.opts.audioCtx;
  const out = S.opts.out || ctx.destination;
  const g = cfg.graph(ctx, out, S);
  const analyser = ctx.createAnalyser();
  analyser.fftSize = 512;
  g.tap.connect(analyser);
  Object.assign(S.audio, { graph: g, analyser, bytes: new Uint8Array(512) });
  fetch(url)
    .then((r) => {
      if (!r.ok) throw new Error(`${r.status} ${url}`);
      return r.arrayBuffer();
    })
    .then((data) => (alive() ? ctx.decodeAudioData(data) : null))
    .then((buffer) => {
      if (!buffer || !alive()) return;
      S.audio.buffer = buffer;
      S.audio.duration = buffer.duration;
    })
    .catch((e) => {
      if (alive()) console.warn(cfg.warn, e);
    });
}

/** Starts the loop once decoded, the context runs and the place wants it. */
export function tryStartSound(S, cfg) {
  const a = S.audio;
  if (!a || a.started || !a.buffer || !a.graph || a.ctx.state !== 'running') return false;
  if (cfg.startWhen && !cfg.startWhen(S)) return false;
  const src = a.ctx.createBufferSource();
  src.buffer = a.buffer;
  src.loop = true;
  src.connect(a.graph.input);
  src.start();
  Object.assign(a, { source: src, started: true, startAt: a.ctx.currentTime });
  return true;
}

/** Per frame: the loudness level, eased. */
export function soundLevel(S, cfg) {
  const a = S.audio;
  if (!a || !a.analyser) return;
  a.analyser.getByteTimeDomainData(a.bytes);
  const lv = loudness(a.bytes, cfg.levelGain ?? 6);
  S.level += (lv - S.level) * (cfg.levelEase ?? 0.2);
}

/** Stops the loop and disconnects every node of the chain; failures are swallowed. */
export function stopSound(S) {
  const a = S.audio;
  if (!a) return;
  const quiet = (f) => {
    try {
      f();
    } catch {
      /* already stopped or never connected */
    }
  };
  if (a.source) {
    quiet(() => a.source.stop());
    quiet(() => a.source.disconnect());
  }
  const g = a.graph || {};
  for (const n of [a.analyser, g.tap, g.input, ...(g.nodes || [])]) {
    if (n) quiet(() => n.disconnect());
  }
  a.source = null;
  a.buffer = null;
}
