// The boxing film room through the real up-pipe of the castle level, with a stand-in overlay
// whose video clock the test moves: the film alone steps, the intro's moments on its clock
// (and its wait for the announcer), the hits against the video clock, the ending and the coin,
// Skip, replays and the page being hidden.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { PIPES, STEP, boot, enterRoom, sounds, steps } from './rooms-kit.mjs';
import { FakeContext, settle } from './audio-fake.mjs';
import { music } from './world-player-kit.mjs';
import { game, world } from '../../client/world/state.js';
import { travel } from '../../client/world/pipes.js';
import { bigHas, bigTake } from '../../client/meta/bigcoins.js';
import {
  FIGHT,
  SKIP_AFTER,
  crossedHits,
  currentFilm,
  filmIO,
  forgetFilmSounds,
} from '../../client/rooms/film.js';
import { fitRect, burstLook } from '../../client/rooms/film-view.js';

PIPES.sarnofilm = [4, 17];

// The stand-in overlay: a video whose clock moves only when the test steps with it playing.
let view;
let ctx;
filmIO.open = (film, hooks) => {
  const video = {
    currentTime: 0,
    duration: FIGHT.loop,
    paused: true,
    playbackRate: 1,
    preservesPitch: false,
    refuse: false,
    play() {
      if (this.refuse) return Promise.reject(new Error('no gesture'));
      this.paused = false;
      return Promise.resolve();
    },
    pause() {
      this.paused = true;
    },
  };
  const me = { film, hooks, video, plays: 0, closed: false };
  me.tryPlay = () => {
    me.plays++;
    video.play().catch(() => {});
  };
  me.sync = () => {};
  me.close = () => (me.closed = true);
  view = me;
  return me;
};
filmIO.fetch = () => Promise.resolve(new ArrayBuffer(8));
filmIO.audio = () => ({ ctx, out: ctx.destination });

/** Steps n times, the video's clock running while it plays (wrapping at its length). */
function play(n, ...held) {
  for (let i = 0; i < n; i++) {
    steps(1, ...held);
    const v = view?.video;
    if (v && !v.paused && !view.closed) {
      v.currentTime = (v.currentTime + STEP * v.playbackRate) % v.duration;
    }
  }
}
const seconds = (s) => Math.round(s / STEP);
const fight = () => currentFilm()?.fight;
// The recordings decode when the test says: each pending decode resolved with a named buffer.
async function decodeAll() {
  await settle();
  for (const d of ctx.decodes.splice(0)) d.resolve({ bytes: d.bytes });
  await settle();
}
// The buffer sources started, with their gains.
const started = () =>
  ctx.nodes
    .filter((n) => n.kind === 'buffer' && n.startAt !== undefined)
    .map((n) => n.outs[0].gain.value);

beforeEach(() => {
  boot();
  forgetFilmSounds();
  ctx = new FakeContext();
  view = null;
  enterRoom('sarnofilm');
});

/** Into the room, the film open and really playing, the recordings decoded. */
async function filmPlaying() {
  play(1);
  assert.ok(currentFilm(), 'the film opens in the first step out of the pipe');
  await decodeAll();
  view.hooks.started();
  play(1);
}

test('the film opens over the level: the tune stops, the level does not step, a press in the first 0.6 s skips nothing', async () => {
  const P = world.P;
  const before = { x: P.x, time: game.time };
  music.length = 0;
  play(1);
  assert.deepEqual(music, [['stop']]);
  assert.equal(view.film.rec.src, 'assets/film/sarno-box2.mp4?v=1');
  assert.equal(view.plays, 1, 'it tries to play at once');
  play(seconds(SKIP_AFTER) - 2, 'right');
  play(1, 'right', 'A');
  play(seconds(2), 'right');
  assert.deepEqual([P.x, game.time, world.LV.room], [before.x, before.time, 'sarnofilm']);
  assert.ok(currentFilm() && !view.closed);
});

test('Skip after 0.6 s (any action button, or the button) leaves through the exit pipe without a coin; the next entry is a replay that plays the film again', async () => {
  for (const how of ['B', 'start', 'button']) {
    await filmPlaying();
    play(seconds(1));
    if (how === 'button') view.hooks.skip();
    play(1, ...(how === 'button' ? [] : [how]));
    assert.ok(view.closed, `${how}: the overlay goes`);
    assert.equal(currentFilm(), null);
    assert.equal(world.LV.room, undefined, `${how}: back in the level`);
    assert.ok(travel.pipe?.phase === 'out', `${how}: rising out of the pipe went in by`);
    assert.equal(bigHas('sarnofilm'), false);
    steps(120);
    enterRoom('sarnofilm', { fresh: false });
    assert.equal(world.LV.replay, true);
    const first = view;
    play(1);
    assert.notEqual(view, first, `${how}: a new film opens`);
  }
});

test('the intro runs on its clock from the announcer: cards, ROUND 1, BOX!, then the clip at 1.6x', async () => {
  await filmPlaying();
  const f = fight();
  assert.equal(view.video.paused, true, 'held under the still');
  assert.deepEqual(started(), [FIGHT.gain.intro], 'the announcer starts');
  const at = (s) => play(seconds(s) - seconds(f.it));
  const cases = [
    [3.6, { red: 'hidden', blue: 'hidden', round: null }],
    [3.7, { red: 'in', blue: 'hidden', round: null }],
    [6.1, { red: 'in', blue: 'in', round: null }],
    [9.25, { red: 'out', blue: 'out', round: 'ROUND 1' }],
    [10.4, { red: 'out', blue: 'out', round: 'BOX!' }],
  ];
  for (const [s, want] of cases) {
    at(s);
    assert.deepEqual({ red: f.cards.red, blue: f.cards.blue, round: f.round }, want, `at ${s} s`);
    assert.equal(f.still, true);
  }
  assert.ok(f.shake > 0, 'BOX! jolts the picture');
  play(seconds(0.15));
  const v = view.video;
  assert.deepEqual(
    [f.it, f.still, f.round, v.paused, v.playbackRate, v.preservesPitch],
    [-1, false, null, false, FIGHT.speed, true],
  );
});

test('the intro waits for its recording at most 3 s, then runs silent', async () => {
  play(1);
  view.hooks.started();
  play(1);
  const f = fight();
  play(seconds(2.9));
  assert.equal(f.it, 0, 'still waiting');
  play(seconds(0.2));
  play(seconds(3.67));
  assert.equal(f.cards.red, 'in');
  assert.deepEqual(started(), []);
});

test('hits against the video clock: a burst, the punch and a jolt at each of the three, once a loop, also after the wrap', async () => {
  await filmPlaying();
  play(seconds(10.6));
  const f = fight();
  assert.equal(f.still, false);
  const t0 = view.video.currentTime;
  play(seconds((2 * FIGHT.loop) / FIGHT.speed));
  assert.ok(view.video.currentTime < t0 + 0.1, 'two loops went round');
  assert.deepEqual(
    f.log.map((b) => b.word),
    ['POW!', 'BAM!', 'BOOM!', 'POW!', 'BAM!', 'BOOM!'],
  );
  f.log.forEach((b, i) => {
    const h = FIGHT.hits[i % 3];
    assert.ok(b.at >= h.t && b.at <= h.t + 0.05, `${b.word} at ${b.at}`);
  });
  assert.equal(started().filter((g) => g === FIGHT.gain.punch).length, 6);
  // A burst lives 0.8 s.
  assert.ok(f.bursts.length <= 1);
});

test('crossing a hit time, by the video clock', () => {
  const cases = [
    // prev, cur, words
    [1.2, 1.3, ['POW!']],
    [1.3, 1.35, []],
    [2.9, 3.1, ['BAM!']],
    [7.45, 0.02, []],
    [7.45, 1.31, ['POW!']], // round the wrap
    [7.45, 1.8, []], // more than 0.4 s past the hit: nothing
    [1.0, 3.01, ['BAM!']],
    [4.5, 4.7, ['BOOM!']],
    [1.25, 1.29, []],
  ];
  for (const [prev, cur, words] of cases)
    assert.deepEqual(
      crossedHits(prev, cur, FIGHT.loop).map((h) => h.word),
      words,
      `${prev} -> ${cur}`,
    );
});

test('45 s after opening: the ending, the winner at 3.5 s, the film gone at 9 s; the player stays with the coin to take', async () => {
  await filmPlaying();
  const f = fight();
  const film = currentFilm();
  // Steps until cond holds; returns the clock read then.
  const until = (cond, clock) => {
    for (let i = 0; i < seconds(60) && !cond(); i++) play(1);
    return clock();
  };
  const t = until(
    () => f.win >= 0,
    () => film.t,
  );
  assert.ok(t >= FIGHT.end && t < FIGHT.end + 2 * STEP, `the ending at ${t}`);
  assert.deepEqual(
    [f.still, f.winner, view.video.paused, f.spots],
    [true, 'hidden', true, { red: 0, blue: 2 }],
  );
  assert.equal(started().at(-1), FIGHT.gain.win);
  const w = until(
    () => f.winner === 'in',
    () => f.win,
  );
  assert.ok(w >= FIGHT.card && w < FIGHT.card + 2 * STEP, `the winner at ${w}`);
  const shown = view;
  const end = until(
    () => shown.closed,
    () => f.win,
  );
  assert.ok(end >= FIGHT.out && end < FIGHT.out + 2 * STEP, `closed at ${end}`);
  assert.deepEqual(
    [world.LV.room, world.LV.filmOver, world.LV.bigReady],
    ['sarnofilm', true, true],
  );
  assert.ok(sounds.includes('appear'));
  const x = world.P.x;
  steps(20, 'right');
  assert.ok(world.P.x > x, 'the room plays like a plain room');
});

test('a natural end with the coin already saved leaves through the exit pipe', async () => {
  bigTake('sarnofilm');
  await filmPlaying();
  play(seconds(FIGHT.end + FIGHT.out) + 2);
  assert.ok(view.closed);
  assert.equal(world.LV.room, undefined);
});

test('hidden during the intro and shown again: the still holds; during the clip it plays on', async () => {
  await filmPlaying();
  play(seconds(5));
  const plays = view.plays;
  view.hooks.visibility(true);
  view.hooks.visibility(false);
  assert.deepEqual([view.plays, view.video.paused], [plays, true]);
  play(seconds(6));
  assert.equal(fight().still, false);
  view.hooks.visibility(true);
  assert.equal(view.video.paused, true);
  view.hooks.visibility(false);
  assert.equal(view.video.paused, false);
});

test('the overlay: the layer fits the video letterboxed; a burst springs 0.2 -> 1.25 -> 1 and fades by 0.8 s', () => {
  assert.deepEqual(fitRect(1152, 768, 1280, 720), { x: 100, y: 0, w: 1080, h: 720 });
  assert.deepEqual(fitRect(1152, 768, 600, 800), { x: 0, y: 200, w: 600, h: 400 });
  const looks = [0, 0.1, 0.2, 0.45, 0.8].map((a) => burstLook(a));
  assert.deepEqual(
    looks.map((l) => Number(l.scale.toFixed(2))),
    [0.2, 1.25, 1, 1, 1],
  );
  assert.deepEqual(
    looks.map((l) => Number(l.opacity.toFixed(2))),
    [1, 1, 0.86, 0.5, 0],
  );
});
