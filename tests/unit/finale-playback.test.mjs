// The closing film's clock and controls: the cues played once as the film passes them (and not
// before a later start), the skip, the end card, replay, and what keys, taps and controller
// buttons do in each phase; the film's own music giving way to the recorded song.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  CARD,
  MAX_DT,
  PLAYING,
  WAITING,
  begin,
  createPlayback,
  drawTime,
  keyAction,
  padAction,
  replay,
  skip,
  tapAction,
  tick,
} from '../../client/finale/playback.js';
import {
  CUES,
  END_T,
  HOLD_T,
  SKIP_CHORD,
  SKIP_T,
  cueSounds,
} from '../../client/finale/timeline.js';
import { CARD_FADE_S, cardFade } from '../../client/finale/overlay.js';

// Runs the film in frames of dt until time `to`; returns the cue times heard and when the card
// came up.
function run(pb, to, dt = 1 / 60) {
  const heard = [];
  let card = null;
  while (pb.t < to - 1e-9) {
    const r = tick(pb, Math.min(dt, to - pb.t));
    heard.push(...r.cues.map((c) => c.t));
    if (r.card) card = pb.t;
  }
  return { heard, card };
}

test('from the start every cue plays once, in order, as its time is passed', () => {
  const pb = createPlayback();
  const { heard } = run(pb, 60, 0.033);
  assert.deepEqual(
    heard,
    CUES.map((c) => c.t),
  );
});

test('starting at 30 s passes the earlier cues silently and plays the later ones', () => {
  const pb = createPlayback({ t: 30 });
  const { heard } = run(pb, 50);
  assert.deepEqual(heard, [36.4, 39.6, END_T]);
});

test('a skip at 10 s lands at 47.6 s: all sound gives way to one chord, the card 0.6 s later', () => {
  const pb = createPlayback();
  run(pb, 10);
  assert.deepEqual(skip(pb), SKIP_CHORD);
  assert.equal(pb.t, SKIP_T);
  const { heard, card } = run(pb, 49);
  assert.deepEqual(heard, [END_T], 'the cues up to the landing stay silent');
  assert.ok(Math.abs(card - SKIP_T - 0.6) < 1 / 60 + 1e-9, `card at ${card}`);
  assert.equal(pb.phase, CARD);
});

test('no skip while waiting, on the card, or once past the landing point', () => {
  const waiting = createPlayback({ tapToStart: true });
  assert.equal(skip(waiting), null);
  const late = createPlayback({ t: SKIP_T + 0.1 });
  assert.equal(skip(late), null);
  const card = createPlayback({ t: 50 });
  assert.equal(card.phase, CARD);
  assert.equal(skip(card), null);
});

test('the card comes up once at the end; the picture moves on 8 s, then holds', () => {
  const pb = createPlayback({ t: 47 });
  const { card } = run(pb, END_T + 10);
  assert.ok(card >= END_T && card < END_T + 1 / 60 + 1e-9);
  assert.equal(drawTime(pb), HOLD_T);
  pb.t = END_T + 3;
  assert.equal(drawTime(pb), END_T + 3);
  // a long frame counts as one short one
  const before = pb.t;
  tick(pb, 2);
  assert.ok(Math.abs(pb.t - before - MAX_DT) < 1e-9);
});

test('on a slow page the film keeps pace with its music: 10 s of frames at 5 a second', () => {
  const pb = createPlayback();
  let frames = 0;
  for (; frames < 1000 && pb.t < 10 - 1e-9; frames++) tick(pb, 0.2);
  assert.equal(frames, 50);
  assert.ok(Math.abs(pb.t - 10) < 1e-9);
});

test('the card fades in over 1.6 s of place time on the ease curve, ending at exactly 1', () => {
  assert.equal(CARD_FADE_S, 1.6);
  // [seconds since the card came up, opacity]: the curve's values at 0, 1/4, 1/2 and the end
  const CASES = [
    [-1, 0],
    [0, 0],
    [0.4, 0.4085],
    [0.8, 0.8024],
    [1.6, 1],
    [9, 1],
  ];
  for (const [secs, want] of CASES) {
    assert.ok(Math.abs(cardFade(secs) - want) < 5e-4, `${secs}: ${cardFade(secs)}`);
  }
  assert.equal(cardFade(1.6), 1);
  let was = 0;
  for (let s = 0.01; s < 1.6; s += 0.01) {
    const o = cardFade(s);
    assert.ok(o > was && o < 1, `rises at ${s}`);
    was = o;
  }
});

test('replay from the card starts at 0 with every cue to come; not before the card', () => {
  const pb = createPlayback({ t: 20 });
  assert.equal(replay(pb), false);
  run(pb, 50);
  assert.equal(replay(pb), true);
  assert.equal(pb.t, 0);
  assert.equal(pb.phase, PLAYING);
  assert.deepEqual(
    run(pb, 60, 0.05).heard,
    CUES.map((c) => c.t),
  );
});

test('a waiting film starts on the first tap, and only then', () => {
  const pb = createPlayback({ t: 12, tapToStart: true });
  assert.equal(pb.phase, WAITING);
  assert.deepEqual(tick(pb, 0.05), { cues: [], card: false });
  assert.equal(pb.t, 12);
  assert.equal(tapAction(pb), 'begin');
  assert.equal(begin(pb), true);
  assert.equal(pb.phase, PLAYING);
  assert.equal(begin(pb), false);
});

test('what keys, taps and controller buttons do in each phase', () => {
  const at = (t, o) => createPlayback({ t, ...o });
  const KEYS = [
    [at(0, { tapToStart: true }), ['Space', 'Enter', 'Escape', 'KeyZ'], [null, null, null, null]],
    [at(5), ['Space', 'Enter', 'Escape', 'KeyZ'], ['skip', 'skip', 'skip', null]],
    [at(47.8), ['Space', 'Enter', 'Escape'], [null, null, null]],
    [at(49), ['Space', 'Enter', 'Escape', 'KeyZ'], ['replay', 'replay', 'continue', null]],
  ];
  for (const [pb, keys, want] of KEYS)
    assert.deepEqual(
      keys.map((k) => keyAction(pb, k)),
      want,
      `keys at ${pb.t} (${pb.phase})`,
    );
  const TAPS = [
    [at(0, { tapToStart: true }), 'begin'],
    [at(5), 'skip'],
    [at(47.8), null],
    [at(49), null],
  ];
  for (const [pb, want] of TAPS) assert.equal(tapAction(pb), want, `tap at ${pb.t}`);
  // a controller: the bottom face button or start like Enter, the right one or select like Escape
  const PADS = [
    [at(0, { tapToStart: true }), [0, 9, 1, 8, 3], ['begin', 'begin', null, null, null]],
    [at(5), [0, 9, 1, 8, 3], ['skip', 'skip', 'skip', 'skip', null]],
    [at(49), [0, 9, 1, 8, 3], ['replay', 'replay', 'continue', 'continue', null]],
  ];
  for (const [pb, buttons, want] of PADS)
    assert.deepEqual(
      buttons.map((b) => padAction(pb, b)),
      want,
    );
});

test('with the recorded song as the music: no wind and no chords, the shofar and chime stay', () => {
  const kinds = (owner) => CUES.flatMap((c) => cueSounds(c, owner).map((s) => s.kind));
  assert.deepEqual(kinds(true), ['shofar', 'shofar', 'chime']);
  assert.deepEqual(kinds(false), [
    'wind',
    'chord',
    'chord',
    'shofar',
    'chord',
    'shofar',
    'chord',
    'chime',
    'chord',
    'chord',
  ]);
  assert.deepEqual(cueSounds({ sounds: [SKIP_CHORD] }, true), []);
  assert.deepEqual(cueSounds({ sounds: [SKIP_CHORD] }, false), [SKIP_CHORD]);
});
