// The one host every place and the closing film stand on. It owns what they all need once: the
// full-window layer, the animation-frame loop with its clamped dt, the place's clock, key
// capture, the controllers' press edges and closing buttons, waking the audio and the
// tap-to-hear layer, and closing with everything it made released.
//
// A place is a create call that receives the host's context and returns
//   { step(dt, input), draw(), dispose(), key?(e), keyUp?(e), resize? () }
// step moves the place on by dt seconds of place time; draw reads the state and paints it.
//
// The clock: in play it runs on animation frames. window.ZTPlaceClock is the hand on it from
// outside (tests, the console): `held = true` stops every place's clock, now and for places
// opened later; `place.step(n, dt, draw)` steps the open place by hand. Place time, timers
// (ctx.later) and whatever a place schedules from ctx.t follow this clock alone.

const MAX_DT = 0.05;
// How long a wake waits for a sleeping audio context (place time, seconds).
const WAKE_WAIT = 0.5;
const LAYER_CSS =
  'position:fixed;inset:0;z-index:40;background:#000;touch-action:none;user-select:none;' +
  '-webkit-user-select:none;overflow:hidden;font-family:Rubik,"ZT Emoji",sans-serif;';
const TAP_CSS =
  'position:absolute;inset:0;z-index:2;background:rgba(0,0,0,.45);color:#fff;' +
  'font:bold 20px Rubik,"ZT Emoji",sans-serif;' +
  'display:none;align-items:center;justify-content:center;' +
  'flex-direction:column;text-align:center;cursor:pointer;';

const guard = (what, f) => {
  try {
    return f();
  } catch (e) {
    console.error(what, e);
    return undefined;
  }
};

/** The page's hand on the places' clock, made on first use. */
export function placeClock(win = globalThis) {
  if (!win.ZTPlaceClock) win.ZTPlaceClock = { held: false, place: null };
  return win.ZTPlaceClock;
}

/**
 * Controllers' press edges: `was` maps a pad's index to its buttons last seen. A pad seen for the
 * first time reports no presses, so a button held as the place opens was not pressed in it.
 */
export function padEdges(list, was) {
  const pads = [];
  for (const g of list || []) {
    if (!g || g.connected === false) continue;
    const buttons = (g.buttons || []).map((b) => !!(b && (b.pressed ?? b)));
    const prev = was.get(g.index);
    const pressed = buttons.map((down, k) => !!prev && down && !prev[k]);
    was.set(g.index, buttons);
    pads.push({ index: g.index, axes: g.axes || [], buttons, pressed, raw: g });
  }
  return pads;
}

/**
 * Opens a place on a new host and returns its handle { ctx, close(), alive() }.
 * desc, the place as it describes itself: {
 *   name, id (the layer's element id), css (added to the layer's style), dataset,
 *   create(ctx) -> place,
 *   maxDt (the clamp of a frame's dt; default 0.05 s),
 *   keys: { take(code) (withheld from the game; default all), releases (withhold key-ups too;
 *           default true), repeat (deliver repeats; default false), noDefault: Set of codes },
 *   wakeOnKey (default true; 'tap': only while the tap-to-hear layer shows),
 *   padClose: buttons that close the place (default none),
 *   tap: { html, when() } the tap-to-hear layer, shown while the audio sleeps and when() holds,
 * }
 * opts: { audioCtx, onExit, ... } as the game opens places; the place reads them from ctx.opts.
 */
export function openHost(desc, opts = {}) {
  const win = opts.win || window;
  const doc = win.document;
  const clock = placeClock(win);
  const keys = { take: () => true, releases: true, repeat: false, noDefault: null, ...desc.keys };
  const off = [];
  const timers = [];
  const padsWas = new Map();
  let place = null;
  let alive = true;
  let raf = 0;
  let last = null;
  let tapShown = false;
  let tapDismissed = false;

  const layer = doc.createElement('div');
  if (desc.id) layer.id = desc.id;
  layer.style.cssText = LAYER_CSS + (desc.css || '');
  for (const [k, v] of Object.entries(desc.dataset || {})) layer.dataset[k] = v;

  const on = (target, type, fn, o) => {
    target.addEventListener(type, fn, o);
    off.push(() => target.removeEventListener(type, fn, o));
  };

  const audio = opts.audioCtx || null;
  /**
   * Asks a sleeping audio context to run; must be called inside a press to be allowed. Settles
   * once it runs, or after WAKE_WAIT of place time: a browser without a sound device keeps the
   * context asleep and never answers, and what waits on the wake goes on, silent.
   */
  const wake = () => {
    if (!audio || audio.state === 'running' || audio.state === 'closed' || !audio.resume) {
      return Promise.resolve();
    }
    return new Promise((done) => {
      // asked at once: some browsers allow it only inside the press itself
      let asked;
      try {
        asked = audio.resume();
      } catch (e) {
        asked = Promise.reject(e);
      }
      Promise.resolve(asked).then(done, done);
      ctx.later(done, WAKE_WAIT);
    });
  };

  let tap = null;
  const showTap = (show) => {
    if (!tap || show === tapShown) return;
    tapShown = show;
    tap.style.display = show ? 'flex' : 'none';
  };

  const ctx = {
    win,
    doc,
    opts,
    layer,
    audio,
    /** Place time in seconds: the host's clock, stepped or on frames. */
    t: 0,
    /** The keys held now, by code. */
    held: {},
    on,
    wake,
    /** Runs fn once place time has moved on by secs (nothing once the place has closed). */
    later(fn, secs) {
      const timer = { at: ctx.t + secs, fn };
      timers.push(timer);
      return timer;
    },
    cancel(timer) {
      const i = timers.indexOf(timer);
      if (i >= 0) timers.splice(i, 1);
    },
    /** The tap-to-hear layer's element (null without desc.tap), for a place that reads it. */
    tap: null,
    /** Whether the tap-to-hear layer was dismissed by a press. */
    get tapDismissed() {
      return tapDismissed;
    },
    /** A button in the layer that takes its press for itself. */
    button(html, css, onPress, aria) {
      const b = doc.createElement('button');
      b.type = 'button';
      b.style.cssText = css || '';
      b.innerHTML = html;
      if (aria) b.setAttribute('aria-label', aria);
      on(b, 'pointerdown', (e) => {
        e.preventDefault();
        e.stopPropagation();
        onPress(e);
      });
      layer.appendChild(b);
      return b;
    },
    close: () => close(true),
    alive: () => alive,
  };

  if (desc.tap) {
    tap = doc.createElement('div');
    tap.style.cssText = TAP_CSS + (desc.tap.css || '');
    tap.innerHTML = desc.tap.html || '';
    layer.appendChild(tap);
    ctx.tap = tap;
    on(tap, 'pointerdown', (e) => {
      e.preventDefault();
      e.stopPropagation();
      tapDismissed = true;
      showTap(false);
      wake();
    });
  }

  // Keys are caught on their way down, before the game's input sees them.
  on(
    win,
    'keydown',
    (e) => {
      if (!alive || !keys.take(e.code)) return;
      e.stopImmediatePropagation();
      if (keys.noDefault?.has(e.code)) e.preventDefault();
      const wakes = desc.wakeOnKey ?? true;
      if (wakes === true || (wakes === 'tap' && tapShown)) {
        if (tapShown) tapDismissed = true;
        showTap(false);
        wake();
      }
      ctx.held[e.code] = true;
      if (e.repeat && !keys.repeat) return;
      if (place?.key) guard(`${desc.name} key`, () => place.key(e));
    },
    true,
  );
  on(
    win,
    'keyup',
    (e) => {
      if (!alive || !keys.take(e.code)) return;
      if (keys.releases) e.stopImmediatePropagation();
      if (keys.noDefault?.has(e.code)) e.preventDefault();
      delete ctx.held[e.code];
      if (place?.keyUp) guard(`${desc.name} key`, () => place.keyUp(e));
    },
    true,
  );
  on(win, 'blur', () => {
    for (const k of Object.keys(ctx.held)) delete ctx.held[k];
    if (place?.blur) guard(`${desc.name} blur`, () => place.blur());
  });
  on(win, 'resize', () => place?.resize && guard(`${desc.name} resize`, () => place.resize()));
  on(layer, 'pointerdown', () => wake(), true);

  const getPads = () => {
    try {
      return win.navigator.getGamepads ? win.navigator.getGamepads() : [];
    } catch {
      return [];
    }
  };

  /** One step of place time: controllers, timers, the place. */
  function step(dt) {
    if (!alive) return;
    ctx.t += dt;
    const pads = padEdges(getPads(), padsWas);
    if (desc.padClose && pads.some((p) => desc.padClose.some((k) => p.pressed[k]))) {
      close(true);
      return;
    }
    if (pads.some((p) => p.pressed.some(Boolean))) wake();
    for (let i = 0; i < timers.length;) {
      if (timers[i].at <= ctx.t) {
        const [timer] = timers.splice(i, 1);
        guard(`${desc.name} timer`, timer.fn);
        if (!alive) return;
      } else i++;
    }
    guard(`${desc.name} step`, () => place.step(dt, { held: ctx.held, pads }));
    if (!alive) return;
    if (tap) {
      const sleeping = !!audio && audio.state !== 'running';
      showTap(sleeping && !tapDismissed && (!desc.tap.when || !!desc.tap.when()));
    }
  }

  function draw() {
    if (alive) guard(`${desc.name} draw`, () => place.draw());
  }

  function frame(now) {
    if (!alive) return;
    raf = win.requestAnimationFrame(frame);
    const ms = last === null ? 0 : Math.max(0, now - last);
    last = now;
    if (clock.held) return;
    step(Math.min(desc.maxDt ?? MAX_DT, ms / 1000));
    draw();
    if (place?.framed) guard(`${desc.name} frame`, () => place.framed(ms));
  }

  const handle = {
    name: desc.name,
    get t() {
      return ctx.t;
    },
    /** n steps of dt seconds, drawn once after the last when `andDraw`. */
    step(n = 1, dt = 1 / 60, andDraw = false) {
      for (let i = 0; i < n && alive; i++) step(dt);
      if (andDraw) draw();
      return ctx.t;
    },
    draw,
    alive: () => alive,
    close: () => close(true),
    ctx,
  };

  function close(callBack) {
    if (!alive) return;
    alive = false;
    win.cancelAnimationFrame(raf);
    timers.length = 0;
    if (place) guard(`${desc.name} dispose`, () => place.dispose());
    for (const f of off.splice(0)) f();
    layer.remove();
    if (clock.place === handle) clock.place = null;
    if (callBack && typeof opts.onExit === 'function') {
      guard(`${desc.name} exit`, () => opts.onExit());
    }
  }

  // A place that fails while opening leaves nothing behind; the caller hears the throw.
  doc.body.appendChild(layer);
  try {
    place = desc.create(ctx);
  } catch (e) {
    close(false);
    throw e;
  }
  clock.place = handle;
  raf = win.requestAnimationFrame(frame);
  return handle;
}
