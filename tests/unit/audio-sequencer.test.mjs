import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeAudio, tones, noises } from './audio-fake.mjs';
import { SONGS } from '../../client/audio/songs.js';
import { addRoomSongs } from '../../client/rooms/songs.js';

const midi = (f) => Math.round(12 * Math.log2(f / 440) + 69);
const near = (a, b, eps = 1e-6) => Math.abs(a - b) <= eps;

// A small song that shows every rule: a rest, a held note, a minor and a major chord.
const TINY = {
  bpm: 120,
  wave: 'sawtooth',
  vol: 0.2,
  oct: 12,
  lead: [
    [60, 1],
    [62, 0.5],
    [0, 0.5],
    [64, 0.25],
    [65, 1.75],
  ],
  chords: [
    [48, 'M', 2],
    [50, 'm', 2],
  ],
};

function started(name, songs = { tiny: TINY }, { at = 5 } = {}) {
  const h = fakeAudio({ songs }).wake(at);
  h.audio.startMusic(name);
  return h;
}

const lead = (h) =>
  tones(h.ctx)
    .filter((t) => t.w === TINY.wave)
    .sort((a, b) => a.at - b.at);

test('lead notes fall on the beat grid at bpm, one octave up, rests skipped', () => {
  const h = started('tiny');
  h.advance(4000); // a full loop (4 beats at 120 bpm = 2 s) and more
  const spb = 0.5;
  const first = lead(h).slice(0, 4);
  assert.deepEqual(
    first.map((n) => [midi(n.f), +(n.at - 5.1).toFixed(6)]),
    [
      [72, 0],
      [74, 1 * spb],
      [76, 2 * spb],
      [77, 2.25 * spb],
    ],
  );
  assert.ok(near(first[0].d, 1 * spb * 0.92), 'held note 0.92 of its length');
  assert.ok(near(first[2].d, 0.25 * spb * 0.92));
  const quick = started('q', { q: { bpm: 480, lead: [[60, 0.25]], chords: [] } });
  quick.advance(100);
  assert.ok(near(tones(quick.ctx)[0].d, 0.08), 'short notes last at least 0.08 s');
  assert.deepEqual(
    first.map((n) => n.vib),
    [5, undefined, undefined, 5],
    'vibrato on notes of a beat or longer',
  );
  assert.ok(first.every((n) => n.v === 0.2));
  // the loop restarts from the first note after 4 beats
  const again = lead(h).find((n) => near(n.at, 5.1 + 4 * spb));
  assert.ok(again && midi(again.f) === 72, 'second time round');
});

test('bass on the beat (root, fifth on odd beats), chord tones off the beat, kick and hi-hat', () => {
  const h = started('tiny');
  h.advance(2000);
  const t0 = 5.1;
  const spb = 0.5;
  const all = tones(h.ctx).filter((t) => t.at < t0 + 4 * spb - 1e-9);
  const bass = all.filter((t) => t.w === 'triangle').map((t) => [midi(t.f), (t.at - t0) / spb]);
  assert.deepEqual(
    bass.map(([m, b]) => [m, +b.toFixed(6)]),
    [
      [36, 0],
      [43, 1],
      [38, 2],
      [45, 3],
    ],
  );
  const off = all.filter((t) => t.w === 'square');
  assert.deepEqual(
    off.map((t) => [midi(t.f), +((t.at - t0) / spb).toFixed(6)]),
    [
      [52, 0.5],
      [55, 0.5],
      [52, 1.5],
      [55, 1.5],
      [53, 2.5],
      [57, 2.5],
      [53, 3.5],
      [57, 3.5],
    ],
  );
  assert.ok(off.every((t) => t.v === 0.03 && near(t.d, 0.25 * spb)));
  const kicks = all.filter((t) => t.w === 'sine');
  assert.deepEqual(
    kicks.map((k) => [k.f, k.glide, +((k.at - t0) / spb).toFixed(6)]),
    [
      [120, 45, 0],
      [120, 45, 2],
    ],
  );
  const hats = noises(h.ctx, h.ctx.noiseBuf).filter((n) => n.at < t0 + 4 * spb - 1e-9);
  assert.deepEqual(
    hats.map((n) => +((n.at - t0) / spb).toFixed(6)),
    [0.5, 1.5, 2.5, 3.5],
  );
  assert.deepEqual(hats[0].filters, [['highpass', 7000]]);
});

test('a soft song has no drums', () => {
  const h = started('tiny', { tiny: { ...TINY, soft: true } });
  h.advance(2000);
  assert.equal(tones(h.ctx).filter((t) => t.w === 'sine').length, 0);
  assert.equal(noises(h.ctx, h.ctx.noiseBuf).length, 0);
});

test('notes are scheduled at most 0.3 s ahead of the audio clock', () => {
  const h = started('tiny');
  for (let i = 0; i < 50; i++) {
    h.advance(40);
    const latest = Math.max(...tones(h.ctx).map((t) => t.at));
    assert.ok(latest < h.ctx.currentTime + 0.3 + 0.5 * 0.5, 'look-ahead bounded');
  }
});

test('setSpeed(1.3) takes effect within 0.3 s; notes already scheduled keep their times', () => {
  const song = { bpm: 120, lead: [[60, 0.5]], chords: [] };
  const h = started('eighths', { eighths: song }, { at: 0 });
  h.advance(1000);
  const before = tones(h.ctx).map((t) => t.at);
  h.audio.setSpeed(1.3);
  const switchAt = h.ctx.currentTime;
  h.advance(2000);
  const after = tones(h.ctx).map((t) => t.at);
  assert.deepEqual(after.slice(0, before.length), before, 'scheduled notes unchanged');
  const gaps = after.slice(1).map((t, i) => [after[i], t - after[i]]);
  const fast = 60 / (120 * 1.3) / 2;
  const firstFast = gaps.find(([, g]) => near(g, fast, 1e-6));
  assert.ok(firstFast, 'the faster grid appears');
  assert.ok(firstFast[0] <= switchAt + 0.3, `faster from ${firstFast[0]}, asked at ${switchAt}`);
  assert.ok(gaps.filter(([t]) => t > switchAt + 0.3).every(([, g]) => near(g, fast, 1e-6)));
});

test('startMusic with the playing name changes nothing; another name replaces it', () => {
  const h = started('tiny', { tiny: TINY, other: { ...TINY, wave: 'triangle' } });
  h.advance(500);
  const n = h.ctx.nodes.length;
  h.audio.startMusic('tiny');
  assert.equal(h.ctx.nodes.length, n, 'nothing new scheduled at once');
  assert.equal(h.audio.current, 'tiny');
  assert.equal(h.timers.length, 1, 'one tick chain');
  h.audio.startMusic('other');
  assert.equal(h.audio.current, 'other');
  assert.equal(h.timers.length, 1, 'the old chain ended');
});

test('stopMusic and tune names without a song are silence', () => {
  const h = started('tiny');
  h.audio.stopMusic();
  assert.equal(h.audio.current, null);
  const n = h.ctx.nodes.length;
  h.advance(2000);
  assert.equal(h.ctx.nodes.length, n);
  h.audio.startMusic('tiny');
  h.audio.startMusic('none');
  assert.equal(h.audio.current, null);
  assert.equal(h.timers.length, 0);
  const cold = fakeAudio({ songs: { tiny: TINY } });
  cold.audio.startMusic('tiny');
  assert.equal(cold.audio.current, null, 'no context, no music');
});

test('mega plays its last two beats without chords or drums', () => {
  const songs = addRoomSongs({ ...SONGS });
  const h = started('mega', songs, { at: 0 });
  const spb = 60 / 172;
  h.advance(31 * spb * 1000);
  const t0 = 0.1;
  const inTail = (t) => t >= t0 + 28 * spb - 1e-9 && t < t0 + 30 * spb - 1e-9;
  const tail = tones(h.ctx).filter((t) => inTail(t.at));
  assert.ok(tail.length >= 2, 'the lead still sounds');
  assert.ok(
    tail.every((t) => t.w === 'sawtooth'),
    'only the lead',
  );
  assert.equal(noises(h.ctx, h.ctx.noiseBuf).filter((n) => inTail(n.at)).length, 0);
  const beforeTail = tones(h.ctx).filter((t) => t.at >= t0 + 26 * spb && t.at < t0 + 28 * spb);
  assert.ok(
    beforeTail.some((t) => t.w === 'triangle'),
    'chords play until beat 28',
  );
  const restart = tones(h.ctx).filter((t) => near(t.at, t0 + 30 * spb, 1e-6));
  assert.ok(
    restart.some((t) => t.w === 'triangle'),
    'accompaniment returns with the loop',
  );
});

test('song notes go to the music gain, so Music off and mute silence without stopping', () => {
  const h = started('tiny');
  h.advance(300);
  const [n] = lead(h);
  const musicGain = n.out;
  assert.equal(musicGain.gain.value, 0.3);
  h.audio.setMusicOn(false);
  h.audio.setMuted(true);
  assert.deepEqual(musicGain.gain.events.at(-1), {
    type: 'target',
    v: 0,
    t: h.ctx.currentTime,
    tc: 0.05,
  });
  const master = musicGain.outs[0];
  assert.deepEqual(master.gain.events.at(-1), {
    type: 'target',
    v: 0,
    t: h.ctx.currentTime,
    tc: 0.05,
  });
  const count = lead(h).length;
  h.advance(1000);
  assert.ok(lead(h).length > count, 'the sequencer goes on');
  assert.deepEqual(h.store, { zt2_music: '0', zt2_muted: '1' });
});
