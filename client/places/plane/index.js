// The plane cabin: three pictures of the business cabin switched like slides, the family in
// their seats, the player's seat 1A, the take-off and the climb, the moving map on the seat's
// screen and the big coin by the seat once cruising. It stands on the place host (layer, frames
// and place time, keys, controllers, the sound prompt, closing); its own are the pictures, the
// sound and the pointer on the canvas. Closing releases all of it and calls back once.
import { openHost } from '../host.js';
import {
  COIN_ID,
  PAGE_H,
  PAGE_HOLD,
  PAGE_REDRAW,
  PAGE_W,
  PAIR_NAMES,
  PIC_H,
  PIC_W,
  SEATS,
  VIEW_PICS,
  VIEWS,
} from './data.js';
import { aftOrder, cabinIds, seatMapRows, seatPlan } from './seats.js';
import { flightData, shakeAmount } from './flight.js';
import {
  NO_DEFAULT,
  PAD_CLOSE,
  actAction,
  coinShows,
  coinSpot,
  cover,
  gesture,
  keyAction,
  padActions,
  slide,
  tapAction,
  toPicture,
} from './rules.js';
import { MESSAGES, newCabin, sit, stand, startRoll, stepCabin, takeCoin } from './state.js';
import { tartanTile, warmed } from './figure.js';
import { drawRing, drawScreen, paintAft, paintPair } from './draw.js';
import { PAGES } from './screens.js';
import { LAYER, buildLayer, fillSeatMap, hideMessage, showMessage, showView } from './layer.js';
import { chime, startSound, stepSound, stopSound } from './sound.js';

let P = null; // the open cabin
let H = null; // the host it stands on
const REPAINT_EVERY = 0.25; // s between repaints of the seated cabin while pictures arrive

export function isOpen() {
  return !!P;
}

const ready = (im) => !!im && im.complete && im.naturalWidth > 0;

function canvas(doc, w, h) {
  const c = doc.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}

// A picture requested now; `done` once it has decoded.
function picture(p, src, done) {
  const im = new Image();
  im.decoding = 'async';
  im.onload = () => {
    if (P !== p) return;
    (im.decode ? im.decode() : Promise.resolve()).then(
      () => P === p && done(im),
      () => P === p && done(im),
    );
  };
  im.onerror = () => console.warn('cabin: no picture at', src);
  im.src = src;
  p.images.push(im);
  return im;
}

function loadPictures(p) {
  const v = encodeURIComponent(p.opts.version ?? 1);
  for (const view of VIEWS) {
    p.pics[view] = picture(p, `${VIEW_PICS[view]}?v=${v}`, () => (p.dirty = true));
  }
  const fv = encodeURIComponent(p.win.ZT_FACES_VERSION || 1);
  p.face = (id) => `assets/chars/${id}/portrait.webp?v=${fv}`;
  for (const id of cabinIds(p.plan, p.opts.char)) {
    picture(p, `assets/chars/${id}/idle.webp?v=${fv}`, (im) => {
      p.members[id] = warmed(im, (w, h) => canvas(p.doc, w, h));
      p.dirty = true;
    });
    picture(p, p.face(id), () => {});
  }
  if (p.opts.char) picture(p, p.face(p.opts.char), () => {});
}

function member(p, id) {
  const pic = p.members[id];
  if (!pic) return null;
  const h3 = p.win.ZT_CHAR_H3?.[id];
  return { pic, h3: typeof h3 === 'number' && h3 > 0 ? h3 : 1.62 };
}

// The pictures with what never moves on them, painted again as pictures arrive.
function repaint(p) {
  if (!p.dirty || p.st.clock - p.paintedAt < REPAINT_EVERY) return;
  p.dirty = false;
  p.paintedAt = p.st.clock;
  if (ready(p.pics.aft)) paintAft(p.cache.aft, p.pics.aft, p.order, (id) => member(p, id), p.tile);
  if (ready(p.pics.pair)) paintPair(p.cache.pair, p.pics.pair);
}

function refreshView(p) {
  showView(p.ui, p.st.view, p.st.seated, PAIR_NAMES);
}

function say(p, m) {
  showMessage(p.ui, m);
  p.msgUntil = p.st.clock + m.secs;
}

function apply(p, events) {
  for (const e of events) {
    if (e.chime) chime(p.sound);
    if (e.say) say(p, e.say);
    if (e.take) p.win.ZT_BIG?.take?.(COIN_ID);
  }
  refreshView(p);
}

function act(p, what) {
  if (P !== p || !what) return;
  const st = p.st;
  if (what === 'close') return closePlane();
  if (what === 'prev' || what === 'next') st.view = slide(st.view, what === 'next' ? 1 : -1);
  else if (what === 'map') p.ui.map.style.display = p.ui.map.style.display === 'none' ? '' : 'none';
  else if (what === 'act') return act(p, actAction(st));
  else if (what === 'coin') return apply(p, takeCoin(st, p.win.ZT_BIG?.value ?? 5));
  else if (what === 'sit') return apply(p, sit(st));
  else if (what === 'stand') return apply(p, stand(st));
  else if (what === 'toggle') return act(p, st.seated ? 'stand' : 'sit');
  refreshView(p);
}

function size(p) {
  const dpr = Math.min(2, p.win.devicePixelRatio || 1);
  p.dpr = dpr;
  p.ui.canvas.width = Math.max(1, Math.round(p.win.innerWidth * dpr));
  p.ui.canvas.height = Math.max(1, Math.round(p.win.innerHeight * dpr));
}

// The pointer on the canvas: a swipe slides the views, a tap takes the coin or sits down.
function listen(p) {
  const { on } = p.ctx;
  const cv = p.ui.canvas;
  on(p.ui.root, 'contextmenu', (e) => e.preventDefault());
  on(cv, 'pointerdown', (e) => {
    p.down = { id: e.pointerId, x: e.clientX };
  });
  on(cv, 'pointerup', (e) => {
    const d = p.down;
    p.down = null;
    if (!d || d.id !== e.pointerId) return;
    const g = gesture(e.clientX - d.x);
    if (g !== 'tap') return act(p, g);
    const fit = cover(p.st.view, cv.width, cv.height);
    const at = toPicture(fit, e.clientX * p.dpr, e.clientY * p.dpr);
    act(p, tapAction(p.st, at, p.st.clock));
  });
  on(cv, 'pointercancel', () => (p.down = null));
}

// Keys reach the cabin alone (the host keeps them from the game); a repeat does what keyAction
// says it does.
function key(p, e) {
  const what = keyAction(e.code, e.repeat);
  if (what) {
    e.preventDefault();
    act(p, what);
  }
}

function redrawPage(p) {
  const st = p.st;
  const page = Math.floor(st.clock / PAGE_HOLD) % 2;
  if (page === p.page && st.clock - p.pageAt < PAGE_REDRAW) return;
  p.page = page;
  p.pageAt = st.clock;
  const c = p.screen.getContext('2d');
  c.save();
  // Brussels' local time on the screen is the real one, a wall clock; the flight is place time.
  PAGES[page](c, st.flight, flightData(st.flight, new Date()));
  c.restore();
}

function paint(p) {
  const cv = p.ui.canvas;
  const c = cv.getContext('2d');
  const st = p.st;
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.fillStyle = '#0a0d14';
  c.fillRect(0, 0, cv.width, cv.height);
  const pic = p.pics[st.view];
  if (!ready(pic)) {
    c.fillStyle = '#fff';
    c.font = `${Math.round(40 * p.dpr)}px Rubik, sans-serif`;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.fillText('…', cv.width / 2, cv.height / 2);
    return;
  }
  const fit = cover(st.view, cv.width, cv.height);
  const amt = st.seated ? shakeAmount(st.flight) * p.dpr : 0;
  if (amt > 0) {
    // Enlarged by 1 % about the middle so no edge shows while it shakes.
    const s = fit.s * 1.01;
    fit.x -= (PIC_W * (s - fit.s)) / 2 - (Math.random() - 0.5) * amt;
    fit.y -= (PIC_H * (s - fit.s)) / 2 - (Math.random() - 0.5) * amt;
    fit.s = s;
  }
  c.setTransform(fit.s, 0, 0, fit.s, fit.x, fit.y);
  if (st.view === 'aft') {
    c.drawImage(p.cache.aft, 0, 0);
    drawRing(c, SEATS['0A'], st.clock);
  } else if (st.view === 'pair') {
    c.drawImage(p.cache.pair, 0, 0);
  } else {
    c.drawImage(pic, 0, 0, PIC_W, PIC_H);
    drawScreen(c, p.screen);
  }
  if (coinShows(st)) {
    const s = coinSpot(st, st.clock);
    p.win.ZT_COIN2D?.(c, s.x, s.y, s.r, st.clock, s.k);
  }
}

/** One step of place time: the controllers, the cabin's clock and flight, the sound, the
 * message line's time. */
function step(p, dt, input) {
  for (const a of padActions(input.pads, p.pads)) {
    act(p, a);
    if (P !== p) return;
  }
  const events = stepCabin(p.st, dt);
  if (events.length) apply(p, events);
  stepSound(p.sound, p.st.flight, dt);
  if (p.msgUntil >= 0 && p.st.clock >= p.msgUntil) {
    p.msgUntil = -1;
    hideMessage(p.ui);
  }
}

function draw(p) {
  repaint(p);
  if (p.st.view === 'seat') redrawPage(p);
  paint(p);
}

/** Opens the cabin (nothing if it is open already). */
export function openPlane(opts = {}) {
  if (P) return;
  H = openHost(
    {
      name: 'plane',
      ...LAYER,
      // Every key is the cabin's on its way down; releases go on to the game, they only let go.
      keys: { releases: false, repeat: true, noDefault: NO_DEFAULT },
      padClose: PAD_CLOSE,
      create: (ctx) => create(ctx, opts),
    },
    opts,
  );
}

function create(ctx, opts) {
  const { win, doc } = ctx;
  const p = {
    ctx,
    opts,
    win,
    doc,
    st: newCabin(!!win.ZT_BIG?.has?.(COIN_ID)),
    plan: seatPlan(opts.char),
    pics: {},
    members: {},
    images: [],
    pads: new Map(),
    dirty: true,
    paintedAt: -Infinity,
    page: -1,
    pageAt: -Infinity,
    msgUntil: -1,
    down: null,
    dpr: 1,
  };
  p.order = aftOrder(p.plan, opts.char);
  P = p;
  try {
    p.tile = tartanTile((w, h) => canvas(doc, w, h));
    p.cache = { aft: canvas(doc, PIC_W, PIC_H), pair: canvas(doc, PIC_W, PIC_H) };
    p.screen = canvas(doc, PAGE_W, PAGE_H);
    p.ui = buildLayer(ctx, {
      exit: () => act(p, 'close'),
      seats: () => act(p, 'map'),
      sit: () => act(p, 'toggle'),
      prev: () => act(p, 'prev'),
      next: () => act(p, 'next'),
    });
    p.ui.map.style.display = 'none';
    size(p);
    loadPictures(p);
    fillSeatMap(p.ui, seatMapRows(p.plan, opts.char), p.face);
    refreshView(p);
    say(p, MESSAGES.welcome);
    p.sound = startSound(opts.audioCtx, opts.out);
    listen(p);
    win.__plane = {
      get state() {
        return p.st;
      },
      sit: () => act(p, 'sit'),
      stand: () => act(p, 'stand'),
      takeOff: () => P === p && apply(p, startRoll(p.st)),
      setView: (v) => {
        if (P !== p || !VIEWS.includes(v)) return;
        p.st.view = v;
        refreshView(p);
      },
    };
  } catch (e) {
    // Whatever was built goes again (the host takes the layer); the caller treats the throw as
    // leaving at once.
    release(p);
    throw e;
  }
  return {
    step: (dt, input) => step(p, dt, input),
    draw: () => draw(p),
    dispose: () => release(p),
    key: (e) => key(p, e),
    resize: () => size(p),
  };
}

function release(p) {
  if (P === p) {
    P = null;
    H = null;
  }
  stopSound(p.sound);
  p.sound = null;
  for (const im of p.images) {
    im.onload = null;
    im.onerror = null;
  }
  if (p.win.__plane) delete p.win.__plane;
}

/** Closes the cabin: everything it made goes, and the game is called back once. */
export function closePlane() {
  H?.close();
}
