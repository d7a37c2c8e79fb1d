// The look-ahead song player: a 40 ms timer schedules every half-beat step that falls within
// the next 0.3 s of the audio clock, so notes keep time whatever the frame rate does.
import { hz } from './voice.js';

const TICK_MS = 40;
const AHEAD = 0.3;
const KICK = { glide: 45, glideT: 0.09 };

/** Notes or chords with their start and length in beats; the last item is the beat count. */
function expand(list, lenAt) {
  let pos = 0;
  const out = list.map((item) => {
    const e = { item, start: pos, len: item[lenAt] };
    pos += e.len;
    return e;
  });
  return { items: out, total: pos };
}

/** Prepares a song for playing: expanded lead and chords and the loop length. */
export function prepare(song) {
  const lead = expand(song.lead, 1);
  const chords = expand(song.chords, 2);
  return {
    song,
    lead: lead.items,
    chords: chords.items,
    loop: Math.max(lead.total, chords.total),
  };
}

/**
 * Schedules one half-beat step at play.next: lead notes starting before bl + 0.5, then the
 * chord's bass or off-beat tones and the drums. `k` is a kit into the music gain.
 */
export function step(play, k, spb) {
  const { song, lead, chords } = play;
  const bl = play.beat - play.loopStart;
  const t = play.next;
  while (play.leadIdx < lead.length && lead[play.leadIdx].start < bl + 0.5) {
    const n = lead[play.leadIdx++];
    const [p, beats] = n.item;
    if (!p) continue;
    const at = t + (n.start - bl) * spb;
    const o = beats >= 1 ? { vib: 5 } : undefined;
    const d = Math.max(0.08, beats * spb * 0.92);
    k.tone(song.wave || 'square', hz(p + (song.oct || 0)), at, d, song.vol ?? 0.1, o);
  }
  const c = chords.find((e) => bl >= e.start && bl < e.start + e.len);
  if (c) {
    const [root, quality] = c.item;
    const within = bl - c.start;
    const half = Math.round(2 * within) % 2;
    const beatNo = Math.round(within);
    if (half === 0) {
      const bass = root - 12 + (beatNo % 2 ? 7 : 0);
      k.tone('triangle', hz(bass), t, 0.45 * spb, 0.32);
      if (!song.soft && beatNo % 2 === 0) k.tone('sine', 120, t, 0.1, 0.4, KICK);
    } else {
      k.tone('square', hz(root + (quality === 'm' ? 3 : 4)), t, 0.25 * spb, 0.03);
      k.tone('square', hz(root + 7), t, 0.25 * spb, 0.03);
      if (!song.soft) k.noise(t, 0.03, 0.08, 7000);
    }
  }
  play.last = t;
  play.next += spb / 2;
  play.beat += 0.5;
  if (play.beat - play.loopStart >= play.loop) {
    play.loopStart = play.beat;
    play.leadIdx = 0;
  }
}

/**
 * The sequencer over the shared state record `au` ({ ctx, speed, play, ... }), reading songs
 * from `songs()` and playing on `musicKit()`.
 */
export function makeSequencer(au, env, songs, musicKit) {
  function tick(play) {
    if (au.play !== play) return; // another song started, or the music stopped
    const ctx = au.ctx;
    const k = musicKit();
    const spb = 60 / (play.song.bpm * au.speed);
    // A new tempo also moves the step already queued, so it holds from the last scheduled one.
    if (play.spb !== spb && play.last != null) play.next = play.last + spb / 2;
    play.spb = spb;
    try {
      while (play.next < ctx.currentTime + AHEAD) step(play, k, spb);
    } catch (e) {
      env.log.error('music step failed', e);
    }
    au.timer = env.setTimer(() => tick(play), TICK_MS);
  }

  function stopMusic() {
    if (au.timer != null) env.clearTimer(au.timer);
    au.timer = null;
    au.play = null;
  }

  function startMusic(name) {
    if (!au.ctx) return;
    if (au.play && au.play.name === name) return;
    stopMusic();
    const song = songs()[name];
    if (!song) return; // a tune name without a song means silence
    const play = prepare(song);
    Object.assign(play, {
      name,
      next: au.ctx.currentTime + 0.1,
      beat: 0,
      leadIdx: 0,
      loopStart: 0,
    });
    au.play = play;
    tick(play);
  }

  return {
    startMusic,
    stopMusic,
    setSpeed(v) {
      au.speed = v;
    },
  };
}
