// The 3D adapter on the place host, which both walkable 3D places stand on. A place describes
// itself; the host gives it the layer, the clock, the keys, the controllers and closing, and this
// adapter the rest: renderer, camera, reflections, walking, figure, coin, sound, and release of
// everything it made. Usage, in a place's index.js:
//
//   import * as THREE from 'three';
//   import { definePlace } from '../three/frame.js';
//   const place = definePlace({
//     name: 'classroom', overlayId: 'yclass', hook: '__yeshiva', folder: 'yeshiva',
//     exposure: 1.05, far: 60, background: 0x9fb3c8, envBlur: 0.03, envIntensity: 0.55,
//     shadowLift: 0.003, hintTop: '20%',
//     exit: { html: '🚪 ארויס · Exit', aria: 'exit' },
//     tap: { html: '🔊', when: (S) => true },
//     keyResumes: 'overlay',
//     walk: { fwd: 1.7, back: 1.2, side: 1.2, pitchMin: -0.8, pitchMax: 0.6, rest: -0.05,
//             start: { x: 0, z: 1, yaw: 0 }, eye: (S) => 1.6, third: false },
//     envScene: (THREE) => new THREE.Scene(),
//     build(S, kit) { ...kit.solids.push([x0, z0, x1, z1]); S.sun.position.set(...) ... },
//     tick(S, dt) { ... },   // S.inp holds this step's walk inputs; S.close() leaves
//     coin: { when: (S) => S.t > 20, opts: { id: 'classroom', x, y, z, size, lightI }, bodyY: 1 },
//     sound: { file: 'shiur.mp3', warn: 'shiur', graph(ctx, out, S) { ... return { input, tap,
//              nodes } }, startWhen: (S) => true, levelGain: 6, levelEase: 0.2 },
//     soundTick(S, dt) { ... },
//     close(S) { ... },
//   });
//   export const openClass = (o) => place.open(o);
//   export const isOpen = () => place.isOpen();
//
// S.t is place time: the host's clock, stepped by hand in tests. The frame makes S.sun (a
// directional light casting shadows with a map of kit.shadowSize, its target in the scene); the
// place sets its colour, intensity, position and shadow box. Optional extras: cfg.thirdCam(S)
// (third-person camera options), cfg.camWalls { skip, extra }, cfg.key(S, event) (a key press the
// place wants too), cfg.hintHidden, and on kit: later(fn, ms) (a timer on place time),
// toggleView(), showHint(html, secs), on(target, type, fn) (a listener that goes at closing).
// S.soft is true when the place is drawn in software, for a place that builds lighter parts
// there. In software (or with the option tier: 'soft'; 'full' refuses it) cfg.soft(S, kit) may
// lighten the built scene and cfg.softLight { ambient, color } stands in for the reflections: see
// softTier in view.js and soft.js.
import * as THREE from 'three';
import { openHost } from '../host.js';
import { makeBigCoin } from './coin.js';
import { flattenInstances, mergeStill, plainerFilters } from './soft.js';
import { makePlayer3D, pickOccluders, thirdPersonCam } from './figure.js';
import { NO_DEFAULT, bindPointers } from './input.js';
import { EXIT_CSS, buildOverlay, buildPad, touchDevice } from './overlay.js';
import { makePictures } from './pictures.js';
import { makeStage } from './stage.js';
import { placeListener, soundLevel, startSound, stopSound, tryStartSound } from './sound.js';
import { frameWatch, glRendererName, softTier, softwareRenderer, watchFrame } from './view.js';
import { eyeBob, keyValues, readPads, walkStep } from './walk.js';

const FEET_BELOW_EYE = 1.6;
const COIN_MSG_S = 3.5;
const COIN_TITLE = '!א גרויסע גאלד־מטבע';
/** The controllers' buttons that close a 3D place (on their press). */
export const PAD_CLOSE = [1, 8];

/** The hint box's text when the big coin is taken. */
export function coinMessage(value) {
  return (
    `<div dir="rtl" style="font:22px 'Suez One',serif;color:#ffd76a">${COIN_TITLE}</div>` +
    `<div>A big gold coin! +${value} gelt</div>`
  );
}

const quiet = (f) => {
  try {
    f();
  } catch {
    /* closing goes on */
  }
};

/** A place on the frame: { open(options), isOpen() }. */
export function definePlace(cfg) {
  let S = null;
  const slot = {
    set: (s) => (S = s),
    is: (s) => S === s,
  };

  function open(options = {}) {
    if (S) return;
    const opts = { ...options, version: options.version ?? 1 };
    openHost(
      {
        name: cfg.name,
        id: cfg.overlayId,
        keys: { noDefault: NO_DEFAULT },
        // 'overlay': a key wakes the sound only while the tap layer asks for it.
        wakeOnKey: cfg.keyResumes === 'always' ? true : 'tap',
        padClose: PAD_CLOSE,
        tap: cfg.tap && { html: cfg.tap.html, when: () => !!S && cfg.tap.when(S) },
        create: (ctx) => createPlace(cfg, ctx, slot),
      },
      opts,
    );
  }

  return {
    open,
    isOpen: () => S !== null && S.alive,
  };
}

/** One visit: builds it all on the host's context and returns the host's place. */
function createPlace(cfg, ctx, slot) {
  const { win, doc, opts } = ctx;
  const walk = cfg.walk;
  const isTouch = touchDevice(win);
  const solids = [];
  let stage = null;
  let pics = null;
  const st = {
    opts,
    keys: ctx.held,
    yaw: walk.start.yaw,
    pitch: walk.rest,
    x: walk.start.x,
    z: walk.start.z,
    get t() {
      return ctx.t;
    },
    get alive() {
      return ctx.alive();
    },
    v: 0,
    w: 0,
    sv: 0,
    eye: 1.6,
    bob: 0,
    lastLook: -1e9,
    view: 'first',
    pad: { f: 0, t: 0 },
    inp: { f: 0, t: 0, s: 0, run: false, lookX: 0, lookY: 0 },
    renderer: null,
    scene: null,
    camera: null,
    sun: null,
    figure: null,
    camWalls: [],
    cam: { camOK: false },
    people: [],
    level: 0,
    audio: {
      ctx: opts.audioCtx || null,
      buffer: null,
      source: null,
      started: false,
      startAt: 0,
      duration: 0,
    },
    coin: null,
    place: {},
    close: () => ctx.close(),
  };
  slot.set(st);

  // Everything this visit made, in the order it goes: the sound, the place's own, the figure
  // (every picture it swaps), the scene (the coin's group still in it, its sprites' geometry
  // included), the coin, the pictures, and last the renderer, which frees each as it goes.
  function release() {
    quiet(() => stopSound(st));
    if (cfg.close) quiet(() => cfg.close(st));
    quiet(() => st.figure && st.figure.dispose());
    if (stage) quiet(() => stage.releaseScene());
    quiet(() => st.coin && st.coin.dispose());
    quiet(() => pics && pics.clear());
    if (stage) stage.dispose();
    solids.length = 0;
    if (slot.is(st)) slot.set(null);
    delete win[cfg.hook];
  }

  // A place that fails while opening leaves nothing behind; the host closes its layer and the
  // caller logs the throw and goes back.
  try {
    return build();
  } catch (e) {
    release();
    throw e;
  }

  function build() {
    st.eye = walk.eye ? walk.eye(st) : 1.6;
    const ui = buildOverlay(ctx, { hintTop: cfg.hintTop || '20%', hintHidden: cfg.hintHidden });
    st.ui = ui;
    ui.button(cfg.exit?.html ?? '✕', EXIT_CSS, () => ctx.close(), cfg.exit?.aria ?? 'exit');
    const pad = isTouch ? buildPad(doc, ctx.layer) : null;

    let hintTimer = null;
    const later = (fn, ms) => ctx.later(fn, ms / 1000);
    const showHint = (html, secs) => {
      ui.hint.innerHTML = html;
      ui.hint.style.opacity = '1';
      if (hintTimer) ctx.cancel(hintTimer);
      hintTimer = ctx.later(() => (ui.hint.style.opacity = '0'), secs);
    };
    const toggleView = walk.third
      ? () => {
          st.view = st.view === 'first' ? 'third' : 'first';
        }
      : null;

    // A browser that draws WebGL in software (a CPU shades every pixel) gets the software tier:
    // see softTier in view.js.
    const soft =
      opts.tier === 'soft' || (opts.tier !== 'full' && softwareRenderer(glRendererName(doc)));
    const tier = soft ? softTier(cfg) : null;
    st.soft = soft;
    const watch = frameWatch(soft);
    stage = makeStage(cfg, { win, canvas: ui.canvas, isTouch, soft, tier });
    const { renderer, scene, camera } = stage;
    Object.assign(st, { renderer, scene, camera, sun: stage.sun });

    pics = makePictures({
      THREE,
      folder: cfg.folder,
      version: opts.version,
      anisotropy: soft ? 1 : Math.min(8, renderer.capabilities.getMaxAnisotropy()),
      maxSize: soft ? tier.maxPicture : 0,
      lift: cfg.shadowLift ?? 0.003,
      scene,
      alive: () => ctx.alive(),
      arrived: soft
        ? () => {
            renderer.shadowMap.needsUpdate = true;
          }
        : null,
    });
    const kit = {
      THREE,
      tex: pics.tex,
      blob: pics.blob,
      solids,
      shadowSize: stage.shadowSize,
      isTouch,
      button: ui.button,
      hint: ui.hint,
      overlay: ctx.layer,
      pad,
      close: () => ctx.close(),
      later,
      on: ctx.on,
      showHint,
      toggleView,
    };
    cfg.build(st, kit);

    // The figure and the camera walls, once the scene is complete.
    if (walk.third) {
      st.figure = makePlayer3D(THREE, scene, opts.char, { glow: walk.glow, castShadow: !soft });
      const skip = (m) =>
        m === st.figure.mesh ||
        m === st.figure.blob ||
        !!(cfg.camWalls?.skip && cfg.camWalls.skip(m));
      st.camWalls = pickOccluders(THREE, scene, skip);
      if (cfg.camWalls?.extra) st.camWalls.push(...cfg.camWalls.extra(st));
    }
    // Drawn in software, every instance is a drawing of its own: still layouts become one. The
    // place may lighten itself further (fewer lamps, simpler parts).
    if (soft) {
      if (cfg.soft) cfg.soft(st, kit);
      flattenInstances(THREE, scene);
      mergeStill(THREE, scene);
      plainerFilters(THREE, scene);
    }

    // Sound: the recording fetched now, played once the context runs (a press wakes it).
    const audio = ctx.audio;
    const sound = cfg.sound;
    if (audio && sound) {
      const url = `assets/${cfg.folder}/${sound.file}?v=${opts.version}`;
      startSound(st, sound, url, () => ctx.alive());
      ctx.wake();
    }

    const lift = bindPointers(st, {
      on: ctx.on,
      canvas: ui.canvas,
      pad,
      pitchMin: walk.pitchMin,
      pitchMax: walk.pitchMax,
    });

    Object.defineProperty(win, cfg.hook, {
      configurable: true,
      get: () => ({
        get S() {
          return slot.is(st) ? st : null;
        },
      }),
    });

    const set = { ...walk, eye: 1.6 };
    const onCoin = (value) => showHint(coinMessage(value), COIN_MSG_S);

    function step(dt, input) {
      // Walking, eye and camera.
      const k = keyValues(input.held, !!walk.side);
      const p = readPads(input.pads.map((q) => q.raw));
      const inp = st.inp;
      inp.f = k.f + st.pad.f + p.f;
      inp.t = k.t + st.pad.t + p.t;
      inp.s = k.s;
      inp.run = k.run;
      inp.lookX = p.lookX;
      inp.lookY = p.lookY;
      set.eye = walk.eye ? walk.eye(st) : 1.6;
      walkStep(st, inp, dt, set, solids);
      if (st.view === 'third' && st.figure) {
        const feet = st.eye - FEET_BELOW_EYE;
        st.figure.update(dt, st.x, feet, st.z, st.v, st.w, camera, false, st.yaw);
        st.figure.setVisible(true);
        const co = { occl: st.camWalls, ...(cfg.thirdCam ? cfg.thirdCam(st) : {}) };
        thirdPersonCam(THREE, st.cam, camera, dt, st.x, feet, st.z, st.yaw, st.pitch, co);
      } else {
        camera.position.set(st.x, st.eye + eyeBob(st), st.z);
        camera.rotation.set(st.pitch, st.yaw, 0);
        st.cam.camOK = false;
        if (st.figure) st.figure.setVisible(false);
      }
      if (cfg.tick) cfg.tick(st, dt);
      if (!st.alive) return;

      // The big coin.
      if (!st.coin && cfg.coin && cfg.coin.when(st)) {
        st.coin = makeBigCoin(THREE, { ...cfg.coin.opts, scene, onTake: onCoin });
      }
      if (st.coin) st.coin.update(dt, st.x, cfg.coin.bodyY ?? 1.0, st.z);

      // Sound: the listener at the camera, the level, the place's rules.
      if (audio) {
        const c = camera.position;
        placeListener(audio.listener, c.x, c.y, c.z, st.yaw);
        if (sound) {
          tryStartSound(st, sound);
          soundLevel(st, sound);
        }
      }
      if (cfg.soundTick) cfg.soundTick(st, dt);
    }

    return {
      step,
      draw: () => stage.draw(),
      dispose: release,
      key(e) {
        if (e.code === 'Escape') {
          ctx.close();
          return;
        }
        if (e.code === 'KeyV' && toggleView) toggleView();
        if (cfg.key) cfg.key(st, e);
      },
      blur: lift,
      resize: () => stage.resize(),
      // Real frames only: a slow device's picture is made coarser once.
      framed(ms) {
        if (watchFrame(watch, ms)) stage.lower();
      },
    };
  }
}
