// The pool approach: a drone flight over the family's house on an aerial photograph, then the
// pool yard behind it, side-on, where the player lands on the deck, swims across, takes the big
// coin and walks back out on the left. It stands on the place host (layer, frames and place
// time, its keys, closing); it imports nothing of the running game and reaches it only through
// the options it is opened with and the page's ZT globals (its buttons through ZTInput).
import { openHost } from '../host.js';
import { FLIGHT, FX, KEYMAP, SCREEN_H, SKY } from './data.js';
import { canSkip, humPitch } from './flight.js';
import { createYard, stepYard } from './yard.js';
import { kidsFor } from './kids.js';
import { createSound } from './sound.js';
import { paintYard } from './paint-yard.js';
import { drawFlight } from './draw-flight.js';
import { drawYard } from './draw-yard.js';
import { playerSize } from './figures.js';
import { buildLayer } from './layer.js';

export { FLIGHT, YARD } from './data.js';

let place = null;
let host = null;

// Only the place's own keys are kept from the game, pressed and let go; the rest go on.
const KEYS = {
  take: (code) => Object.hasOwn(KEYMAP, code),
  noDefault: new Set(Object.keys(KEYMAP)),
};

/** Whether the place is open. */
export function isOpen() {
  return !!place;
}

/** Closes the place as its back button does. */
export function close() {
  host?.close();
}

/** Opens the place; ignored while it is already open. */
export function openPool(opts = {}) {
  if (place) return;
  host = openHost(
    { name: 'pool', id: 'poolLayer', keys: KEYS, create: (ctx) => create(ctx, opts) },
    opts,
  );
}

function create(ctx, opts) {
  const o = { char: 'totty', ...opts };
  if (!o.char) o.char = 'totty';
  const p = {
    ctx,
    o,
    win: ctx.win,
    rand: Math.random,
    phase: 'flight',
    pt: 0,
    keys: { left: false, right: false, jump: false, down: false },
    press: { jump: false, tap: false },
    pad: { jump: false, select: false },
    trans: null,
    yard: null,
    still: null,
    stillRes: 0,
  };
  place = p;
  try {
    p.ui = buildLayer(ctx, () => close());
    p.pics = pictures(p);
    p.sound = createSound(o.audioCtx, o.out, p.rand);
    fit(p);
    ctx.on(p.ui.canvas, 'pointerdown', () => (p.press.tap = true));
    p.sound.humOn();
  } catch (e) {
    // What was made goes again (the host takes the layer); the caller hears the throw.
    release(p);
    throw e;
  }
  return {
    step: (dt) => step(p, dt),
    draw: () => draw(p),
    dispose: () => release(p),
    key: (e) => key(p, e.code, true),
    keyUp: (e) => key(p, e.code, false),
    blur: () => {
      for (const k of Object.keys(p.keys)) p.keys[k] = false;
    },
    resize: () => fit(p),
  };
}

function pictures(p) {
  const v = p.o.version ?? 1;
  const fv = p.win.ZT_FACES_VERSION ?? 1;
  const img = (src) => {
    const i = new Image();
    i.decoding = 'async';
    i.src = src;
    return i;
  };
  const ch = (id, pose) => img(`assets/chars/${id}/${pose}.webp?v=${fv}`);
  const h3 = p.win.ZT_CHAR_H3 || {};
  const kids = {};
  for (const id of kidsFor(p.o.char)) kids[id] = ch(id, 'idle');
  return {
    aerial: img(`assets/pool/aerial.webp?v=${v}`),
    yardreal: img(`assets/pool/yardreal.webp?v=${v}`),
    drone: img(`assets/real/drone.webp?v=${v}`),
    idle: ch(p.o.char, 'idle'),
    run: ch(p.o.char, 'run'),
    jump: ch(p.o.char, 'jump'),
    kids,
    size: playerSize(h3[p.o.char]),
  };
}

function key(p, code, down) {
  const act = KEYMAP[code];
  if (act === 'close') {
    if (down) close();
    return;
  }
  if (down && act === 'jump' && !p.keys.jump) p.press.jump = true;
  p.keys[act] = down;
}

// The canvas at the window's size (at most twice its pixels); the still yard at its resolution.
function fit(p) {
  const { win, ui } = p;
  const ratio = Math.min(2, win.devicePixelRatio || 1);
  const w = Math.max(1, Math.round(win.innerWidth * ratio));
  const h = Math.max(1, Math.round(win.innerHeight * ratio));
  if (ui.canvas.width !== w || ui.canvas.height !== h) {
    ui.canvas.width = w;
    ui.canvas.height = h;
  }
  p.g = ui.canvas.getContext('2d', { alpha: false });
  p.scale = h / SCREEN_H;
  p.W = w / p.scale;
  const res = Math.min(2, Math.max(1, Math.round(p.scale * 2) / 2));
  if (p.phase === 'yard' && res !== p.stillRes) paintStill(p, res);
}

function paintStill(p, res) {
  if (p.still) p.still.width = 0;
  const doc = p.win.document;
  p.still = paintYard(
    (w, h) => Object.assign(doc.createElement('canvas'), { width: w, height: h }),
    res,
  );
  p.stillRes = res;
}

// The game's pad, controllers and touch pad through ZTInput: jump on its rising edge, select
// closes the place unless a transition runs.
function readPad(p) {
  const held = p.win.ZTInput?.held;
  if (!held) return { left: false, right: false, down: false, jump: false };
  const jump = !!(held.A || held.B || held.up);
  if (jump && !p.pad.jump) p.press.jump = true;
  p.pad.jump = jump;
  const select = !!held.select;
  if (select && !p.pad.select && !p.trans) {
    close();
    return null;
  }
  p.pad.select = select;
  return { left: !!held.left, right: !!held.right, down: !!held.down, jump };
}

function transition(p, dur, col, action) {
  if (p.trans) return;
  p.trans = { t: 0, dur, col, action, fired: false };
}

function stepTransition(p, dt) {
  const tr = p.trans;
  if (!tr) return;
  tr.t += dt;
  if (!tr.fired && tr.t >= tr.dur / 2) {
    tr.fired = true;
    tr.action();
  }
  if (tr.t >= tr.dur && p.trans === tr) p.trans = null;
}

function enterYard(p) {
  const big = p.win.ZT_BIG;
  let has = false;
  try {
    has = !!big?.has('pool');
  } catch (e) {
    console.error(e);
  }
  p.yard = createYard({
    rand: p.rand,
    take: (id) => big?.take(id),
    has,
    kids: kidsFor(p.o.char),
    h3: p.win.ZT_CHAR_H3 || {},
  });
  p.phase = 'yard';
  p.pt = 0;
  paintStill(p, Math.min(2, Math.max(1, Math.round(p.scale * 2) / 2)));
  p.sound.waterOn();
}

function update(p, dt, pad) {
  p.pt += dt;
  if (p.phase === 'flight') {
    p.sound.humPitch(humPitch(p.pt));
    const skip = canSkip(p.pt) && (p.press.jump || p.press.tap);
    if (skip || p.pt >= FLIGHT.dur) transition(p, FLIGHT.toYard, '#ffffff', () => enterYard(p));
    return;
  }
  const Y = p.yard;
  const k = p.keys;
  const inp = {
    left: k.left || pad.left,
    right: k.right || pad.right,
    down: k.down || pad.down,
    jumpHeld: k.jump || pad.jump,
    jumpPressed: p.press.jump,
  };
  stepYard(Y, inp, dt, p.W);
  for (const e of Y.events) {
    if (e.kind === 'blip') p.sound.blip(e.a, e.b, e.vol, e.len);
    else if (e.kind === 'splash') p.sound.splash(e.big);
    else if (e.kind === 'bubble') p.sound.bubble();
    else if (e.kind === 'droneOff') p.sound.humOff();
    else if (e.kind === 'leave') transition(p, FX.leave, '#000000', () => close());
  }
  Y.events.length = 0;
  if (p.rand() < FX.chirpRate * dt) p.sound.chirp();
}

function draw(p) {
  const { g } = p;
  g.setTransform(p.scale, 0, 0, p.scale, 0, 0);
  if (p.phase === 'flight') drawFlight(g, p.W, SCREEN_H, p.pt, p.pics);
  else drawYard(g, p.W, p.yard, p.pics, p.still, p.win.ZT_COIN2D);
  const veil = (col, a) => {
    if (a <= 0) return;
    g.globalAlpha = Math.min(1, a);
    g.fillStyle = col;
    g.fillRect(0, 0, p.W, SCREEN_H);
    g.globalAlpha = 1;
  };
  const t = p.ctx.t;
  if (t < FX.fadeIn) veil(`rgb(${SKY.join(',')})`, 1 - t / FX.fadeIn);
  const tr = p.trans;
  if (tr) veil(tr.col, tr.t < tr.dur / 2 ? tr.t / (tr.dur / 2) : 2 - tr.t / (tr.dur / 2));
}

/** One step of place time: the game's buttons, the flight or the yard, the transition. */
function step(p, dt) {
  const pad = readPad(p);
  if (!pad) return;
  update(p, dt, pad);
  if (place !== p) return;
  stepTransition(p, dt);
  p.press.jump = false;
  p.press.tap = false;
}

function release(p) {
  if (place === p) {
    place = null;
    host = null;
  }
  p.sound?.close();
  p.ui?.restore();
  if (p.still) p.still.width = 0;
  p.still = null;
}

// Tests and the console look in through this.
export function _peek() {
  return place;
}
