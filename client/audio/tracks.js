// Recorded tracks: fetched once, decoded once the context exists, played one at a time through
// a gain of their own into the master node. A music track follows the Music setting; an
// ambience track only the master mute.

export const TRACKS = {
  cloud: { url: 'assets/music/cloud-rise.mp3?v=1', vol: 0.55, loop: false, kind: 'music' },
  playground: {
    url: 'assets/music/playground-evening.mp3?v=1',
    vol: 0.9,
    loop: true,
    kind: 'ambience',
  },
};

export function makeTracks(au, env) {
  // per key: { bytes, buffer, loading, decoding, wanted }
  const held = {};
  const slot = (k) => (held[k] ||= { bytes: null, buffer: null });

  function start(k) {
    const ctx = au.ctx;
    const def = TRACKS[k];
    const src = ctx.createBufferSource();
    src.buffer = slot(k).buffer;
    src.loop = def.loop;
    const gain = ctx.createGain();
    gain.gain.value = def.kind === 'music' && !au.musicOn ? 0 : def.vol;
    src.connect(gain);
    gain.connect(au.master);
    src.start(ctx.currentTime + 0.02);
    const cur = { key: k, src, gain, vol: def.vol, kind: def.kind };
    src.onended = () => {
      if (au.curTrack === cur) au.curTrack = null;
    };
    au.curTrack = cur;
  }

  function decode(k) {
    const s = slot(k);
    if (!au.ctx || !s.bytes || s.decoding || s.buffer) return;
    s.decoding = true;
    const bytes = s.bytes;
    s.bytes = null;
    Promise.resolve(au.ctx.decodeAudioData(bytes))
      .then((buf) => {
        s.buffer = buf;
        if (s.wanted) {
          s.wanted = false;
          start(k);
        }
      })
      .catch((e) => {
        s.wanted = false;
        s.broken = true; // a recording that cannot be decoded stays silent for good
        env.log.warn(`track ${k} could not be decoded`, e);
      })
      .finally(() => {
        s.decoding = false;
      });
  }

  function loadTrack(k) {
    const def = TRACKS[k];
    const s = def && slot(k);
    if (!def || s.loading || s.bytes || s.buffer || s.decoding || s.broken) return;
    s.loading = true;
    env
      .fetchBytes(def.url)
      .then((bytes) => {
        s.bytes = bytes;
        decode(k);
      })
      .catch((e) => {
        s.wanted = false;
        env.log.warn(`track ${k} could not be fetched`, e);
      })
      .finally(() => {
        s.loading = false;
      });
  }

  function fadeOut(fade) {
    const cur = au.curTrack;
    if (!cur) return;
    au.curTrack = null;
    const now = au.ctx.currentTime;
    const g = cur.gain.gain;
    g.cancelScheduledValues(now);
    g.setValueAtTime(g.value, now);
    g.linearRampToValueAtTime(0, now + fade);
    cur.src.stop(now + fade + 0.05);
  }

  function cancelWants() {
    for (const s of Object.values(held)) s.wanted = false;
  }

  return {
    loadTrack,
    /** Starts k now if decoded, else as soon as it is, unless stopped or replaced before. */
    playTrack(k) {
      if (!au.ctx || !TRACKS[k]) return;
      fadeOut(0.3);
      cancelWants();
      const s = slot(k);
      if (s.buffer) return start(k);
      s.wanted = true;
      loadTrack(k);
      decode(k);
    },
    stopTrack(fade = 1.2) {
      cancelWants();
      if (au.ctx) fadeOut(fade);
    },
    /** The playing track's key, else a wanted one's, else null. */
    current() {
      if (au.curTrack) return au.curTrack.key;
      return Object.keys(held).find((k) => held[k].wanted) || null;
    },
    /** Decodes whatever arrived before the context existed. */
    decodeAll() {
      Object.keys(held).forEach(decode);
    },
    /** Music on/off: a playing music track follows; ambience does not. */
    followMusic() {
      const cur = au.curTrack;
      if (!cur || cur.kind !== 'music') return;
      cur.gain.gain.setTargetAtTime(au.musicOn ? cur.vol : 0, au.ctx.currentTime, 0.05);
    },
  };
}
