// The game's audio: the output graph, sound effects, keyboard notes, the song sequencer and the
// recorded tracks, behind one object. `createAudio(env, songs)` builds it over a set of seams
// (see env.js); the page builds one over the browser's.
import { makeNoise, kit, hz } from './voice.js';
import { GAME_EFFECTS } from './effects.js';
import { SCENE_EFFECTS } from './effects-scenes.js';
import { makeSequencer } from './sequencer.js';
import { makeTracks } from './tracks.js';
import { makeStreetSounds } from './street.js';

export const EFFECTS = { ...GAME_EFFECTS, ...SCENE_EFFECTS };

// Recordings that stand in for an effect of the same name once decoded.
export const CLIPS = {
  cheep: { url: 'assets/sfx/cheep-hungry.mp3?v=1', vol: 1.6, fallback: 'chuu' },
};

export const LEVELS = { master: 0.9, music: 0.3, sfx: 0.5 };
const KEY_MUTED = 'zt2_muted';
const KEY_MUSIC = 'zt2_music';

/**
 * Builds the audio object. `env`: { makeContext, storage, fetchBytes, setTimer, clearTimer,
 * random, log }. `songs`: () => the song table, read when a song starts (the rooms script adds
 * tunes after this one loads).
 */
export function createAudio(env, songs = () => ({})) {
  const au = {
    ctx: null,
    master: null,
    musicGain: null,
    sfxGain: null,
    noise: null,
    muted: env.storage.get(KEY_MUTED) === '1',
    musicOn: env.storage.get(KEY_MUSIC) !== '0',
    play: null, // the song being sequenced
    timer: null,
    speed: 1,
    curTrack: null,
  };
  const clips = {};
  const seq = makeSequencer(au, env, songs, () => kit(au.ctx, au.musicGain, au.noise, env.random));
  const tracks = makeTracks(au, env);
  const street = makeStreetSounds(au, env);

  for (const [name, c] of Object.entries(CLIPS)) {
    const s = (clips[name] = { bytes: null, buffer: null, decoding: false });
    env
      .fetchBytes(c.url)
      .then((b) => (s.bytes = b))
      .catch((e) => env.log.warn(`clip ${name} could not be fetched`, e));
  }

  function decodeClips() {
    for (const [name, s] of Object.entries(clips)) {
      if (!s.bytes || s.decoding || s.buffer) continue;
      s.decoding = true;
      Promise.resolve(au.ctx.decodeAudioData(s.bytes))
        .then((buf) => (s.buffer = buf))
        .catch((e) => env.log.warn(`clip ${name} could not be decoded`, e))
        .finally(() => {
          s.bytes = null;
          s.decoding = false;
        });
    }
  }

  function gainNode(value, into) {
    const g = au.ctx.createGain();
    g.gain.value = value;
    g.connect(into);
    return g;
  }

  function ensure() {
    if (!au.ctx) {
      let ctx = null;
      try {
        ctx = env.makeContext();
      } catch (e) {
        env.log.warn('no audio', e);
      }
      if (!ctx) return null;
      au.ctx = ctx;
      au.master = gainNode(au.muted ? 0 : LEVELS.master, ctx.destination);
      au.musicGain = gainNode(au.musicOn ? LEVELS.music : 0, au.master);
      au.sfxGain = gainNode(LEVELS.sfx, au.master);
      au.noise = makeNoise(ctx, env.random);
      tracks.decodeAll();
    }
    wake();
    return au.ctx;
  }

  // Resumes a context the browser suspended; only a user gesture lets that succeed.
  function wake() {
    const ctx = au.ctx;
    if (ctx && ctx.state === 'suspended' && ctx.resume) {
      Promise.resolve()
        .then(() => ctx.resume())
        .catch(() => {});
    }
  }

  // The live context for a sound now, or null when there is none or sound is muted.
  function live() {
    if (!au.ctx || au.muted) return null;
    wake();
    return au.ctx;
  }

  function sfx(name) {
    const ctx = live();
    if (!ctx) return;
    decodeClips();
    const t = ctx.currentTime + 0.01;
    const clip = CLIPS[name];
    if (clip) {
      const buf = clips[name].buffer;
      if (buf) {
        const src = ctx.createBufferSource();
        src.buffer = buf;
        src.connect(gainNode(clip.vol, au.sfxGain));
        src.start(t);
        return;
      }
      name = clip.fallback;
    }
    const recipe = Object.prototype.hasOwnProperty.call(EFFECTS, name) ? EFFECTS[name] : null;
    if (!recipe) return;
    try {
      recipe(kit(ctx, au.sfxGain, au.noise, env.random), t);
    } catch (e) {
      env.log.error(`sound ${name} failed`, e);
    }
  }

  function note(m, wrong) {
    const ctx = live();
    if (!ctx) return;
    const k = kit(ctx, au.sfxGain, au.noise, env.random);
    const t = ctx.currentTime + 0.01;
    const f = hz(m);
    if (wrong) {
      k.tone('sine', f, t, 0.32, 0.14, { glide: 0.92 * f, att: 0.01 });
      return;
    }
    k.tone('sine', f, t, 0.85, 0.3, { att: 0.012, vib: 5 });
    k.tone('sine', f / 2, t, 0.85, 0.14);
    k.tone('triangle', f * 2, t, 0.45, 0.06);
  }

  function setMuted(m) {
    au.muted = !!m;
    env.storage.set(KEY_MUTED, au.muted ? '1' : '0');
    if (au.ctx) {
      const v = au.muted ? 0 : LEVELS.master;
      au.master.gain.setTargetAtTime(v, au.ctx.currentTime, 0.05);
    }
  }

  function setMusicOn(m) {
    au.musicOn = !!m;
    env.storage.set(KEY_MUSIC, au.musicOn ? '1' : '0');
    if (!au.ctx) return;
    const v = au.musicOn ? LEVELS.music : 0;
    au.musicGain.gain.setTargetAtTime(v, au.ctx.currentTime, 0.05);
    tracks.followMusic();
  }

  return {
    ensure,
    sfx,
    note,
    startMusic: seq.startMusic,
    stopMusic: seq.stopMusic,
    setSpeed: seq.setSpeed,
    loadTrack: tracks.loadTrack,
    playTrack: tracks.playTrack,
    stopTrack: tracks.stopTrack,
    setMuted,
    setMusicOn,
    droneHum: street.droneHum,
    jetSound: street.jetSound,
    get current() {
      return au.play ? au.play.name : null;
    },
    get track() {
      return tracks.current();
    },
    get muted() {
      return au.muted;
    },
    get musicOn() {
      return au.musicOn;
    },
    get ctx() {
      return au.ctx;
    },
    get master() {
      return au.master;
    },
  };
}
