// The closing film: a place on the host (its layer, frames, clock, keys and controllers) with
// its own canvas, taps and sounds. Opened by the game script with the family, the game's audio
// and what to do at the end; it imports nothing of the running game. The picture is drawn from
// the film time alone, so a skip, a replay or a start part-way through need no other state; the
// film time moves with the places' clock, so holding that clock holds the film.
import { openHost } from '../places/host.js';
import { drawFilm } from './draw.js';
import { loadFilmPictures } from './load.js';
import { LAYER_CSS, buildOverlay, cardFade } from './overlay.js';
import {
  LIGHTS,
  beamSprite,
  cloudGroup,
  filmed,
  flagPictures,
  glowSprite,
  grainTile,
  makeCanvas,
  raysSprite,
  sunlit,
  vignette,
} from './paint.js';
import {
  CARD,
  CLOSED,
  MAX_DT,
  PLAYING,
  WAITING,
  begin,
  createPlayback,
  drawTime,
  keyAction,
  padAction,
  replay,
  seek,
  skip,
  tapAction,
  tick,
} from './playback.js';
import { costModel, heaviest, scaleFor } from './pace.js';
import { createSound } from './sound.js';
import { HILLS_FILM, cueSounds } from './timeline.js';

const DRAW_LOG = 600; // the draw times and sounds kept for a look at how the film runs

let film = null;

// A phone or tablet: a mobile browser, or several touch points on a window narrower than 1100 px.
function handheld(win) {
  const nav = win.navigator || {};
  return (
    /Mobi|Android|iPhone|iPad|iPod/i.test(nav.userAgent || '') ||
    ((nav.maxTouchPoints || 0) > 1 && win.innerWidth < 1100)
  );
}

// The canvas's full size is the window's times its pixel ratio; it is drawn at `scale` of that
// (see pace.js), or at the scale the probe holds it to.
function fit(f) {
  const win = f.win;
  const ratio = Math.min(win.devicePixelRatio || 1, f.phone ? 1.5 : 2);
  const vw = Math.max(1, Math.round(win.innerWidth * ratio));
  const vh = Math.max(1, Math.round(win.innerHeight * ratio));
  f.view = [vw, vh];
  f.scale = f.heldScale ?? scaleFor(f.cost, vw * vh);
  const w = Math.max(1, Math.round(vw * f.scale));
  const h = Math.max(1, Math.round(vh * f.scale));
  const cv = f.ui.canvas;
  if (cv.width !== w || cv.height !== h || !f.look.vignette) {
    cv.width = w;
    cv.height = h;
    f.g = filmContext(cv);
    f.look.vignette = vignette(w, h);
  }
}

function filmContext(cv) {
  const g = cv.getContext('2d', { alpha: false });
  g.imageSmoothingEnabled = true;
  g.imageSmoothingQuality = 'high';
  return g;
}

// The film's heaviest moments drawn off screen, finished and timed, at the full size and at half
// of it: what they cost per frame and per pixel.
function measureCost(f) {
  const [vw, vh] = f.view;
  const at = (w, h) => {
    const cv = makeCanvas(w, h);
    const g = filmContext(cv);
    // the film's own vignette when it is already made at this size (it is, at the full size)
    const own = f.look.vignette;
    const mine = own && own.width === w && own.height === h ? null : vignette(w, h);
    const look = { vignette: mine || own, grain: f.look.grain, offset: [0, 0] };
    const ms = heaviest((t) => {
      drawFilm(g, w, h, t, f.assets, look);
      g.getImageData(0, 0, 1, 1);
    });
    cv.width = cv.height = 0;
    if (mine) mine.width = mine.height = 0;
    return ms;
  };
  const full = at(vw, vh);
  return costModel(full, at(Math.round(vw / 2), Math.round(vh / 2)), vw * vh);
}

function playSounds(f, sounds) {
  for (const s of sounds) {
    f.sound.play(s);
    f.played.push({ kind: s.kind, t: Math.round(f.pb.t * 100) / 100 });
    if (f.played.length > DRAW_LOG) f.played.shift();
  }
}

function draw(f) {
  const { g, ui } = f;
  if (!g) return;
  const W = ui.canvas.width;
  const H = ui.canvas.height;
  if (!f.ready) {
    g.fillStyle = '#000';
    g.fillRect(0, 0, W, H);
    return;
  }
  // whole pixels: a fractional offset would make the canvas filter the whole screen of grain
  f.look.offset = f.look.grain
    ? [Math.floor(Math.random() * 256), Math.floor(Math.random() * 256)]
    : null;
  // the draw is timed on the wall clock: that measures its cost and moves nothing
  const t0 = performance.now();
  drawFilm(g, W, H, drawTime(f.pb), f.assets, f.look);
  // when measuring, a one-pixel read makes the canvas finish its drawing inside the timing
  if (f.measure) g.getImageData(0, 0, 1, 1);
  f.drawMs.push(performance.now() - t0);
  if (f.drawMs.length > DRAW_LOG) f.drawMs.shift();
  f.drawnT = drawTime(f.pb);
}

// One step of the places' clock: the controllers' presses first, the card's fade, then the film
// moves on by dt (nothing while the probe holds it) and plays the cues it reaches.
function step(f, dt, pads) {
  for (const p of pads) {
    p.pressed.forEach((down, k) => {
      const what = down && padAction(f.pb, k);
      if (what) act(f, what);
    });
  }
  if (film !== f) return;
  if (f.cardAt !== null) f.ui.cardOpacity(cardFade(f.ctx.t - f.cardAt));
  if (!f.ready) return;
  if (f.pb.phase !== PLAYING && f.pb.phase !== CARD) return;
  const r = tick(f.pb, f.held ? 0 : dt);
  for (const cue of r.cues) playSounds(f, cueSounds(cue, f.o.ownerMusic));
  if (r.card) showCard(f, true);
}

// The card fades in from the place time it came up at; shown again, it keeps its fade.
function showCard(f, on) {
  f.ui.card(on);
  f.ui.skipShown(!on);
  f.cardAt = on ? (f.cardAt ?? f.ctx.t) : null;
}

function act(f, what) {
  // nothing acts while the pictures load (the film has not begun)
  if (!f.ready) return;
  const pb = f.pb;
  if (what === 'begin') {
    const go = () => {
      if (film === f && begin(pb)) {
        f.ui.waiting(false);
        if (pb.phase === CARD) showCard(f, true);
      }
    };
    // a sleeping audio context is woken first, inside the tap that allows it
    f.ctx.wake().then(go);
  } else if (what === 'skip') {
    const chord = skip(pb);
    if (!chord) return;
    f.sound.stopAll();
    playSounds(f, cueSounds({ sounds: [chord] }, f.o.ownerMusic));
  } else if (what === 'replay') {
    if (!replay(pb)) return;
    f.sound.stopAll();
    callSafely(f.o.onReplay);
    showCard(f, false);
  } else if (what === 'continue') {
    if (pb.phase !== CARD) return;
    const onEnd = f.o.onEnd;
    closeFinale();
    callSafely(onEnd);
  }
}

function callSafely(fn) {
  if (typeof fn !== 'function') return;
  try {
    fn();
  } catch (e) {
    console.error(e);
  }
}

// The film as a place: made in the host's layer, its sound on the game's output.
function create(f, ctx) {
  f.ctx = ctx;
  f.ui = buildOverlay(ctx.layer, {
    onReplay: () => act(f, 'replay'),
    onContinue: () => act(f, 'continue'),
    onSkip: () => {
      const what = tapAction(f.pb);
      if (what) act(f, what);
    },
  });
  f.ui.skipShown(f.pb.phase !== CARD);
  ctx.on(ctx.layer, 'pointerdown', (e) => {
    e.preventDefault();
    const what = tapAction(f.pb);
    if (what) act(f, what);
  });
  fit(f);
  f.sound = createSound(f.o.audioCtx, f.o.out, { muted: !!f.o.muted });
  return {
    step: (dt, input) => step(f, dt, input.pads),
    draw: () => draw(f),
    key(e) {
      const what = keyAction(f.pb, e.code);
      if (!what) return;
      e.preventDefault();
      act(f, what);
    },
    resize: () => fit(f),
    dispose() {
      f.pb.phase = CLOSED;
      f.sound.close();
    },
  };
}

async function load(f) {
  const o = f.o;
  const got = await loadFilmPictures(o.chars || [], o.facesVersion ?? 1);
  if (film !== f) return;
  const members = got.members.map((m) => ({
    ...m,
    front: m.front && sunlit(m.front),
    back: m.back && sunlit(m.back),
  }));
  const cloud = got.pics.cloud;
  f.assets = {
    pics: got.pics,
    hillsWarm: filmed(got.pics.hills, 'rgb(255,190,120)', HILLS_FILM),
    members,
    heights: members.map((m) => m.h),
    groups: cloud
      ? { front: cloudGroup(cloud, members, 'front'), back: cloudGroup(cloud, members, 'back') }
      : { front: null, back: null },
    gold: glowSprite(LIGHTS.gold),
    rays: raysSprite(),
    beam: beamSprite(),
    flag: flagPictures(),
  };
  try {
    f.cost = measureCost(f);
  } catch (e) {
    // unmeasured, the film is drawn at full size
    console.error(e);
  }
  fit(f);
  f.ready = true;
  f.ui.loaded();
  if (f.pb.phase === WAITING) f.ui.waiting(true);
  else if (f.pb.phase === CARD) showCard(f, true);
}

// Every key goes to the film and none to the game (repeats are not delivered); key-ups pass on,
// so a key held as the film opened is let go in the game too.
const KEYS = { releases: false };

/** Opens the film (closing a running one first). */
export function openFinale(o = {}) {
  if (film) closeFinale();
  const win = window;
  const phone = handheld(win);
  const f = {
    o,
    win,
    phone,
    pb: createPlayback({ t: o.t, tapToStart: o.tapToStart }),
    ready: false,
    held: false,
    host: null,
    ctx: null,
    cardAt: null,
    // the grain is left out on phones and tablets
    look: { grain: phone ? null : grainTile() },
    view: [1, 1],
    scale: 1,
    cost: null,
    heldScale: null,
    measure: false,
    played: [],
    drawMs: [],
    drawnT: null,
  };
  film = f;
  try {
    f.host = openHost(
      {
        name: 'finale',
        css: LAYER_CSS,
        dataset: { finale: '' },
        // the film's own clamp (see playback.js): a slow frame must not leave it behind its music
        maxDt: MAX_DT,
        keys: KEYS,
        create: (ctx) => create(f, ctx),
      },
      { win, audioCtx: o.audioCtx },
    );
  } catch (e) {
    film = null;
    throw e;
  }
  load(f).catch((e) => {
    console.error(e);
  });
}

/** Closes the film: its frames, sounds, listeners and layer all go with its host. */
export function closeFinale() {
  const f = film;
  if (!f) return;
  film = null;
  f.host.close();
}

export function isOpen() {
  return film !== null;
}

/**
 * A look inside the running film, and a hand on its clock, for checks from outside (the e2e
 * suites, the bench): where it stands, what it has played, its draw times; seek and hold. `hold`
 * stops the film time alone (it is still drawn on every frame); the places' clock
 * (ZTPlaceClock) stops and steps the film and everything else on its host.
 */
export const filmProbe = {
  state() {
    const f = film;
    if (!f) return null;
    return {
      phase: f.pb.phase,
      t: f.pb.t,
      drawnT: f.drawnT,
      ready: f.ready,
      phone: f.phone,
      ownerMusic: !!f.o.ownerMusic,
      played: f.played.slice(),
      voices: f.sound.voices.length,
      drawMs: f.drawMs.slice(),
      canvas: [f.ui.canvas.width, f.ui.canvas.height],
      view: f.view.slice(),
      scale: f.scale,
      cost: f.cost,
      members: f.assets ? f.assets.members.filter((m) => m.back).length : 0,
    };
  },
  seek(t) {
    if (!film) return;
    seek(film.pb, t);
    showCard(film, film.pb.phase === CARD);
  },
  hold(on) {
    if (film) film.held = !!on;
  },
  /** Holds the drawing at a fraction of the full size (null: back to the measured one). */
  holdScale(s) {
    if (!film) return;
    film.heldScale = s ?? null;
    fit(film);
  },
  measure(on) {
    if (!film) return;
    film.measure = !!on;
    film.drawMs.length = 0;
  },
};
