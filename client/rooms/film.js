// A room that plays a film over the whole window (a room record with a `film` record): while it
// runs, its step is the whole level step. The boxing film (`fight`) is dressed as a broadcast:
// an intro over the still with the announcer, the corner cards, "ROUND 1" and "BOX!", then the
// clip on repeat at 1.6 times its speed with a burst, a punch and a jolt at each of its three
// punches, and 45 s after the film opened the ending with the winner's card. Skip (or any
// action button after the first 0.6 s) leaves through the exit pipe.
//
// The film's state is plain data here; the overlay (film-view.js) is built from it and shows it
// each frame, and tells it what the page did (the video started, Skip was clicked, the page was
// hidden). Tests hand in a view of their own with a video clock they move.
import { getAudio } from '../shell/globals.js';
import { extendZT } from '../shell/zt.js';
import { world, seams } from '../world/state.js';
import { registerFeature } from '../world/features.js';
import { registerDraw } from '../world/draw/registry.js';
import { travel, warp } from '../world/pipes.js';
import { bigHas } from '../meta/bigcoins.js';
import { bigShow } from './bigcoin.js';
import { openFilmView } from './film-view.js';

export const FIGHT = {
  still: 'assets/film/sarno-box2-hold.jpg?v=1',
  // The intro's moments, on the intro clock; they match the announcer's recording.
  intro: [
    ['red', 3.67],
    ['blue', 6.04],
    ['round', 9.22],
    ['box', 10.38],
    ['play', 10.5],
  ],
  introWait: 3, // the intro waits this long at most for its recording
  hits: [
    { t: 1.3, word: 'POW!', at: [0.55, 0.3], col: '#ffe600' },
    { t: 3.0, word: 'BAM!', at: [0.31, 0.4], col: '#ff8a00' },
    { t: 4.6, word: 'BOOM!', at: [0.48, 0.42], col: '#00e5ff' },
  ],
  near: 0.4, // a hit shows only this soon after it was crossed (no burst for a seek)
  loop: 7.5, // the clip's length until the video knows it
  speed: 1.6,
  end: 45,
  card: 3.5,
  out: 9,
  burstLife: 0.8,
  jolt: { round: 0.35, box: 0.3, hit: 0.22, ending: 0.35, card: 0.3 },
  joltPx: 15,
  sounds: {
    intro: 'assets/sfx/box-intro.mp3?v=1',
    punch: 'assets/sfx/box-punch.mp3?v=1',
    win: 'assets/sfx/box-win.mp3?v=1',
  },
  gain: { intro: 1.6, punch: 1.4, win: 1.6 },
};
/** Pressing one of these skips the film once it has run this long. */
export const SKIP_AFTER = 0.6;
const SKIP_KEYS = ['start', 'select', 'A', 'B', 'X', 'Y'];
const FILM_ORDER = 290; // after pipe trips (200) and the street sequences

/**
 * The page's side of a film, replaced by tests. `open(film, hooks)` builds the overlay and
 * returns its view ({ video, tryPlay(), sync(film), close() }); `fetch(url)` gets a recording's
 * bytes; `audio()` is where the fight's recordings play ({ ctx, out }).
 */
export const filmIO = {
  open: typeof document !== 'undefined' ? openFilmView : null,
  fetch: (url) =>
    fetch(url).then((r) => {
      if (!r.ok) throw new Error(`${url}: ${r.status}`);
      return r.arrayBuffer();
    }),
  audio: () => ({ ctx: getAudio().ctx, out: getAudio().master }),
};

// The fight's recordings by address: { state: 'loading' | 'ready' | 'failed', buffer }, decoded
// once and kept for later visits.
const SOUNDS = new Map();

function usableCtx() {
  const { ctx, out } = filmIO.audio();
  return ctx && typeof ctx.decodeAudioData === 'function' && out ? { ctx, out } : null;
}

function loadSound(url) {
  const a = usableCtx();
  if (!a || SOUNDS.has(url)) return;
  const rec = { state: 'loading', buffer: null };
  SOUNDS.set(url, rec);
  Promise.resolve()
    .then(() => filmIO.fetch(url))
    .then((bytes) => a.ctx.decodeAudioData(bytes))
    .then((buffer) => Object.assign(rec, { state: 'ready', buffer }))
    .catch((e) => {
      // A recording that cannot be had leaves its moment silent.
      rec.state = 'failed';
      console.warn(`film sound ${url} is missing`, e);
    });
}

const soundState = (key) => SOUNDS.get(FIGHT.sounds[key])?.state ?? 'failed';

/** Plays a fight recording through the game's output; returns a handle to stop it, or null. */
function playSound(key) {
  const rec = SOUNDS.get(FIGHT.sounds[key]);
  const a = usableCtx();
  if (!a || rec?.state !== 'ready') return null;
  const src = a.ctx.createBufferSource();
  src.buffer = rec.buffer;
  const g = a.ctx.createGain();
  g.gain.value = FIGHT.gain[key];
  src.connect(g);
  g.connect(a.out);
  src.start();
  return {
    stop() {
      try {
        src.stop();
      } catch {
        /* already over */
      }
    },
  };
}

/** Tests: forgets the decoded recordings. */
export function forgetFilmSounds() {
  SOUNDS.clear();
}

// ---- The film record ---------------------------------------------------------------------

/** The one film on screen, or null. */
let FILM = null;

export function currentFilm() {
  return FILM;
}

/** Whether the running room's film holds the level step: it has one and it has not ended. */
export function filmBusy() {
  const L = world.LV;
  return !!(L?.room && L.def?.film && !L.filmOver);
}

function newFight() {
  return {
    began: false,
    it: -1, // the intro's clock; -1 outside the intro
    win: -1, // the ending's clock; -1 before it
    wait: 0,
    gaveUp: false,
    done: {},
    introSound: null,
    last: 0,
    shake: 0,
    dx: 0,
    dy: 0,
    // What the overlay shows.
    still: true,
    dim: 1,
    spots: { red: 0, blue: 0 },
    cards: { red: 'hidden', blue: 'hidden' },
    round: null,
    bursts: [],
    winner: null,
    // Every burst shown, with the video time it was shown at.
    log: [],
  };
}

/** Opens the film of record `rec`: the tune stops, the overlay goes over the page. */
export function filmStart(rec) {
  getAudio().stopMusic();
  FILM = { rec, t: 0, done: false, started: false, skip: false, ended: false, view: null };
  FILM.still = rec.fight ? FIGHT.still : null;
  if (rec.fight) {
    FILM.fight = newFight();
    Object.values(FIGHT.sounds).forEach(loadSound);
  }
  const film = FILM;
  FILM.view = filmIO.open?.(film, {
    started: () => (film.started = true),
    skip: () => (film.skip = true),
    ended: () => (film.ended = true),
    visibility: (hidden) => filmVisibility(film, hidden),
  });
  FILM.view?.tryPlay();
  return FILM;
}

/** The page was hidden or shown: the clip pauses, and plays on unless the still is showing. */
export function filmVisibility(film, hidden) {
  if (film !== FILM || film.done || !film.view) return;
  const f = film.fight;
  if (hidden) film.view.video.pause();
  else if (!f || !f.began || (f.it < 0 && f.win < 0)) film.view.tryPlay();
}

function jolt(f, d) {
  f.shake = Math.max(f.shake, d);
}

function moment(film, name) {
  const f = film.fight;
  const v = film.view?.video;
  if (name === 'red' || name === 'blue') {
    f.cards[name] = 'in';
    f.spots[name] = 1;
  } else if (name === 'round') {
    f.cards.red = f.cards.blue = 'out';
    f.spots.red = f.spots.blue = 0;
    f.round = 'ROUND 1';
    jolt(f, FIGHT.jolt.round);
  } else if (name === 'box') {
    f.round = 'BOX!';
    jolt(f, FIGHT.jolt.box);
  } else if (name === 'play') {
    f.round = null;
    f.dim = 0;
    f.still = false;
    f.it = -1;
    if (v) {
      // From the loop's first frame, the one the still shows.
      v.currentTime = 0;
      v.playbackRate = FIGHT.speed;
      v.preservesPitch = true;
      film.view.tryPlay();
    }
    f.last = 0;
  }
}

function introStep(film, dt) {
  const f = film.fight;
  // The recording starts the moment it is ready and the clock with it; before the first card
  // a late recording still catches up.
  if (!f.introSound && f.it < FIGHT.intro[0][1] && soundState('intro') === 'ready') {
    f.introSound = playSound('intro');
    f.it = 0;
  }
  if (!f.introSound && !f.gaveUp) {
    f.wait += dt;
    if (soundState('intro') !== 'loading' || f.wait >= FIGHT.introWait) f.gaveUp = true;
    else return;
  }
  f.it += dt;
  for (const [name, at] of FIGHT.intro) {
    if (f.done[name] || f.it < at) continue;
    f.done[name] = true;
    moment(film, name);
    if (f.it < 0) return;
  }
}

/** Which hits the clip passed going from video time prev to cur (wrapping at dur). */
export function crossedHits(prev, cur, dur) {
  const wrapped = cur < prev;
  return FIGHT.hits.filter((h) => {
    const crossed = wrapped ? h.t > prev || h.t <= cur : h.t > prev && h.t <= cur;
    if (!crossed) return false;
    const since = h.t <= cur ? cur - h.t : cur + dur - h.t;
    return since <= FIGHT.near;
  });
}

function hitStep(film) {
  const f = film.fight;
  const v = film.view?.video;
  if (!v) return;
  const cur = v.currentTime;
  const dur = Number.isFinite(v.duration) && v.duration > 0 ? v.duration : FIGHT.loop;
  for (const h of crossedHits(f.last, cur, dur)) {
    f.bursts.push({ hit: h, age: 0 });
    f.log.push({ word: h.word, at: cur });
    playSound('punch');
    jolt(f, FIGHT.jolt.hit);
  }
  f.last = cur;
}

function beginEnding(film) {
  const f = film.fight;
  f.introSound?.stop();
  f.introSound = null;
  f.it = -1;
  playSound('win');
  film.view?.video.pause();
  f.bursts.length = 0;
  f.round = null;
  f.cards.red = f.cards.blue = 'gone';
  f.still = true;
  f.spots.red = 0;
  f.spots.blue = 2;
  f.dim = 1;
  f.winner = 'hidden';
  f.win = 0;
  jolt(f, FIGHT.jolt.ending);
}

function endingStep(film, dt) {
  const f = film.fight;
  const was = f.win;
  f.win += dt;
  if (was < FIGHT.card && f.win >= FIGHT.card) {
    f.winner = 'in';
    jolt(f, FIGHT.jolt.card);
  }
  if (f.win >= FIGHT.out) filmEnd(true);
}

/** One step of the fight dressing. */
export function fightStep(film, dt) {
  const f = film.fight;
  for (let i = f.bursts.length - 1; i >= 0; i--)
    if ((f.bursts[i].age += dt) >= FIGHT.burstLife) f.bursts.splice(i, 1);
  if (f.shake > 0) {
    f.shake = Math.max(0, f.shake - dt);
    const r = FIGHT.joltPx * f.shake;
    f.dx = f.shake > 0 ? (seams.random() * 2 - 1) * r : 0;
    f.dy = f.shake > 0 ? (seams.random() * 2 - 1) * r : 0;
  }
  if (!f.began) {
    if (!film.started) return;
    // The video really plays: hold it under the still and start the intro.
    f.began = true;
    film.view?.video.pause();
    f.it = 0;
  }
  if (f.win >= 0) endingStep(film, dt);
  else if (film.t >= FIGHT.end) beginEnding(film);
  else if (f.it >= 0) introStep(film, dt);
  else hitStep(film);
}

/**
 * Ends the film (once): the overlay goes. A natural end in a room whose coin is not yet in the
 * save leaves the player in the room with the coin to take; otherwise he leaves through the exit
 * pipe, as if he had gone down it.
 */
export function filmEnd(natural) {
  const film = FILM;
  if (!film || film.done) return;
  film.done = true;
  film.view?.video.pause();
  film.fight?.introSound?.stop();
  film.view?.close();
  FILM = null;
  const L = world.LV;
  if (!L?.room) return;
  if (natural && !bigHas(L.room)) {
    L.filmOver = true;
    if (L.music === 'none') getAudio().stopMusic();
    else getAudio().startMusic(L.music);
    bigShow();
    return;
  }
  const exit = (L.pipes || []).find((p) => p.exit);
  if (exit && travel.stash) warp(exit);
  else L.filmOver = true;
}

/** The level step while the room's film runs. */
export function filmStep(dt, input) {
  const L = world.LV;
  if (!FILM) {
    filmStart(L.def.film);
    return;
  }
  const film = FILM;
  film.t += dt;
  if (film.fight) fightStep(film, dt);
  else if (film.ended) filmEnd(true);
  if (film.done) return;
  const pressed = input?.pressed || {};
  if (film.skip || (film.t > SKIP_AFTER && SKIP_KEYS.some((k) => pressed[k]))) filmEnd(false);
}

registerFeature({
  id: 'film',
  order: FILM_ORDER,
  // A load of any level or room takes down a film that was still on screen.
  reset() {
    if (!FILM) return;
    FILM.done = true;
    FILM.fight?.introSound?.stop();
    FILM.view?.close();
    FILM = null;
  },
  busy: filmBusy,
  takeover: filmStep,
});
registerDraw('fades', 'film', () => FILM?.view?.sync(FILM));

extendZT({
  get film() {
    return FILM;
  },
});
