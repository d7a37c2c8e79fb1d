// The frame both walkable 3D places stand on. A place describes itself and the frame does the
// rest: overlay, renderer, camera, reflections, walking, figure, coin, sound, keys, and closing
// with everything released. Usage, in a place's index.js:
//
//   import * as THREE from 'three';
//   import { definePlace } from '../three/frame.js';
//   const place = definePlace({
//     overlayId: 'yclass', hook: '__yeshiva', folder: 'yeshiva',
//     exposure: 1.05, far: 60, background: 0x9fb3c8, envBlur: 0.03, envIntensity: 0.55,
//     shadowLift: 0.003, hintTop: '20%',
//     exit: { html: '🚪 ארויס · Exit', aria: 'exit' },
//     tap: { html: '🔊', when: (S) => true },
//     keyResumes: 'overlay',
//     walk: { fwd: 1.7, back: 1.2, side: 1.2, pitchMin: -0.8, pitchMax: 0.6, rest: -0.05,
//             start: { x: 0, z: 1, yaw: 0 }, eye: (S) => 1.6, third: false },
//     envScene: (THREE) => new THREE.Scene(),
//     build(S, kit) { ...kit.solids.push([x0, z0, x1, z1]); S.sun.position.set(...) ... },
//     tick(S, dt) { ... },   // S.inp holds this frame's walk inputs; S.close() leaves
//     coin: { when: (S) => S.t > 20, opts: { id: 'classroom', x, y, z, size, lightI }, bodyY: 1 },
//     sound: { file: 'shiur.mp3', warn: 'shiur', graph(ctx, out, S) { ... return { input, tap,
//              nodes } }, startWhen: (S) => true, levelGain: 6, levelEase: 0.2 },
//     soundTick(S, dt) { ... },
//     close(S) { ... },
//   });
//   export const openClass = (o) => place.open(o);
//   export const isOpen = () => place.isOpen();
//
// The frame makes S.sun (a directional light casting shadows with a map of kit.shadowSize, its
// target in the scene); the place sets its colour, intensity, position and shadow box.
// Optional extras: cfg.thirdCam(S) (third-person camera options), cfg.camWalls { skip, extra },
// cfg.key(S, event) (a key press the place wants too), cfg.hintHidden, and on kit: later(fn, ms)
// (a timer that does nothing once the visit is over), toggleView(), showHint(html, secs). S.soft
// is true when the place is drawn in software, for a place that builds lighter parts there.
// In software (or with the option tier: 'soft'; 'full' refuses it) cfg.soft(S, kit) may lighten
// the built scene and cfg.softLight { ambient, color } stands in for the reflections: see
// softTier in view.js and soft.js.
import * as THREE from 'three';
import { makeBigCoin } from './coin.js';
import { flattenInstances, mergeStill, plainerFilters } from './soft.js';
import { makePlayer3D, pickOccluders, thirdPersonCam } from './figure.js';
import { bindInput } from './input.js';
import { EXIT_CSS, buildOverlay, buildPad, touchDevice } from './overlay.js';
import { makePictures } from './pictures.js';
import { releaseScene } from './release.js';
import { placeListener, soundLevel, startSound, stopSound, tryStartSound } from './sound.js';
import {
  fovFor,
  frameWatch,
  glRendererName,
  lowerRatio,
  pixelRatioFor,
  softTier,
  softwareRenderer,
  watchFrame,
} from './view.js';
import { eyeBob, keyValues, readPads, walkStep } from './walk.js';

const FOV0 = 66;
const NEAR = 0.05;
const MAX_DT = 0.05;
const FEET_BELOW_EYE = 1.6;
const COIN_MSG_S = 3.5;
const COIN_TITLE = '!א גרויסע גאלד־מטבע';

/** The hint box's text when the big coin is taken. */
export function coinMessage(value) {
  return (
    `<div dir="rtl" style="font:22px 'Suez One',serif;color:#ffd76a">${COIN_TITLE}</div>` +
    `<div>A big gold coin! +${value} gelt</div>`
  );
}

const guard = (what, f) => {
  try {
    f();
  } catch (e) {
    console.error(what, e);
  }
};
const quiet = (f) => {
  try {
    f();
  } catch {
    /* closing goes on */
  }
};

/** A place on the frame: { open(options), isOpen() }. */
export function definePlace(cfg) {
  const solids = [];
  let S = null;
  let visit = 0;

  function open(options = {}) {
    if (S) return;
    const win = window;
    const doc = document;
    const my = ++visit;
    const alive = () => visit === my && S !== null && S.alive;
    const walk = cfg.walk;
    const isTouch = touchDevice(win);
    const opts = { ...options, version: options.version ?? 1 };
    const st = {
      opts,
      keys: {},
      yaw: walk.start.yaw,
      pitch: walk.rest,
      x: walk.start.x,
      z: walk.start.z,
      t: 0,
      alive: true,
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
      close: () => close(st),
    };
    S = st;
    const timers = new Set();
    let unbind = null;
    let env = null;
    let pics = null;
    let ui = null;
    let renderer = null;
    let scene = null;
    // A closing button already held when the place opens has not been pressed in it.
    let padClose = true;
    let tapDismissed = false;

    function release() {
      st.alive = false;
      if (st.raf) win.cancelAnimationFrame(st.raf);
      for (const id of timers) clearTimeout(id);
      timers.clear();
      quiet(() => stopSound(st));
      if (cfg.close) quiet(() => cfg.close(st));
      if (unbind) unbind();
      // The scene first: the coin's group is still in it then, its sprites' geometry included.
      if (scene) quiet(() => releaseScene(scene));
      quiet(() => st.coin && st.coin.dispose());
      quiet(() => env && env.dispose());
      if (renderer) {
        quiet(() => renderer.renderLists.dispose());
        quiet(() => renderer.dispose());
        quiet(() => renderer.forceContextLoss());
      }
      quiet(() => pics && pics.clear());
      if (ui) ui.overlay.remove();
      solids.length = 0;
      if (S === st) S = null;
      delete win[cfg.hook];
    }
    st.release = release;

    // A place that fails while opening leaves nothing behind; the caller logs it and goes back.
    try {
      build();
    } catch (e) {
      release();
      throw e;
    }

    function build() {
      st.eye = walk.eye ? walk.eye(st) : 1.6;

      // Overlay.
      ui = buildOverlay(doc, {
        id: cfg.overlayId,
        hintTop: cfg.hintTop || '20%',
        hintHidden: cfg.hintHidden,
        tapHtml: cfg.tap?.html,
      });
      st.ui = ui;
      ui.button(cfg.exit?.html ?? '✕', EXIT_CSS, () => close(st), cfg.exit?.aria ?? 'exit');
      const pad = isTouch ? buildPad(doc, ui.overlay) : null;

      const later = (fn, ms) => {
        const id = setTimeout(() => {
          timers.delete(id);
          if (alive()) guard('place timer', fn);
        }, ms);
        timers.add(id);
        return id;
      };
      const showHint = (html, secs) => {
        ui.hint.innerHTML = html;
        ui.hint.style.opacity = '1';
        if (st.hintTimer) clearTimeout(st.hintTimer);
        st.hintTimer = later(() => (ui.hint.style.opacity = '0'), secs * 1000);
      };
      const toggleView = walk.third
        ? () => {
            st.view = st.view === 'first' ? 'third' : 'first';
          }
        : null;

      // Renderer, camera, reflections. A browser that draws WebGL in software (a CPU shades every
      // pixel) gets the software tier: see softTier in view.js.
      const soft =
        opts.tier === 'soft' || (opts.tier !== 'full' && softwareRenderer(glRendererName(doc)));
      const tier = soft ? softTier(cfg) : null;
      st.soft = soft;
      const watch = frameWatch(soft);
      renderer = new THREE.WebGLRenderer({
        canvas: ui.canvas,
        antialias: !soft,
        powerPreference: 'high-performance',
      });
      st.renderer = renderer;
      renderer.setPixelRatio(pixelRatioFor(win.devicePixelRatio, isTouch, soft));
      renderer.outputColorSpace = THREE.SRGBColorSpace;
      renderer.toneMapping = THREE.ACESFilmicToneMapping;
      renderer.toneMappingExposure = cfg.exposure ?? 1;
      renderer.shadowMap.enabled = true;
      renderer.shadowMap.type = soft ? THREE.BasicShadowMap : THREE.PCFSoftShadowMap;
      // In software the shadows are drawn once and again only when a picture lands: the things
      // that move (the figure, breathing) cast none there.
      renderer.shadowMap.autoUpdate = !soft;
      renderer.shadowMap.needsUpdate = true;
      scene = new THREE.Scene();
      st.scene = scene;
      if (cfg.background !== undefined) scene.background = new THREE.Color(cfg.background);
      const camera = new THREE.PerspectiveCamera(FOV0, 1, NEAR, cfg.far ?? 60);
      camera.rotation.order = 'YXZ';
      st.camera = camera;
      const resize = () => {
        const w = win.innerWidth || 1;
        const h = win.innerHeight || 1;
        renderer.setSize(w, h, false);
        camera.aspect = w / h;
        camera.fov = fovFor(camera.aspect);
        camera.updateProjectionMatrix();
      };
      resize();

      const shadowSize = soft ? tier.shadowSize : isTouch ? 1024 : 2048;
      const sun = new THREE.DirectionalLight(0xffffff, 1);
      sun.castShadow = true;
      sun.shadow.mapSize.set(shadowSize, shadowSize);
      scene.add(sun, sun.target);
      st.sun = sun;

      if (cfg.envScene && !soft) {
        const pmrem = new THREE.PMREMGenerator(renderer);
        const envScene = cfg.envScene(THREE);
        env = pmrem.fromScene(envScene, cfg.envBlur ?? 0.03);
        pmrem.dispose();
        releaseScene(envScene);
        scene.environment = env.texture;
        scene.environmentIntensity = cfg.envIntensity ?? 0.55;
      } else if (cfg.envScene) {
        // The reflections' light, as even light from everywhere.
        scene.add(new THREE.AmbientLight(tier.ambientColor, tier.ambient));
      }

      pics = makePictures({
        THREE,
        folder: cfg.folder,
        version: opts.version,
        anisotropy: soft ? 1 : Math.min(8, renderer.capabilities.getMaxAnisotropy()),
        maxSize: soft ? tier.maxPicture : 0,
        lift: cfg.shadowLift ?? 0.003,
        scene,
        alive,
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
        shadowSize,
        isTouch,
        button: ui.button,
        hint: ui.hint,
        overlay: ui.overlay,
        pad,
        close: () => close(st),
        later,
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

      // Sound.
      const ctx = opts.audioCtx;
      const sound = cfg.sound;
      // The tap layer's state is kept here; the page's style is written only when it changes.
      let tapShown = false;
      const showTap = (show) => {
        if (show === tapShown) return;
        tapShown = show;
        ui.tap.style.display = show ? 'flex' : 'none';
      };
      const wake = (fromKey) => {
        if (!ctx || ctx.state === 'running') return;
        if (fromKey && cfg.keyResumes !== 'always' && !tapShown) return;
        // A press while the layer shows dismisses it; elsewhere it only asks the context to run.
        if (tapShown) tapDismissed = true;
        showTap(false);
        ctx.resume().then(
          () => alive() && sound && tryStartSound(st, sound),
          () => {},
        );
      };
      if (ctx && sound) {
        const folder = cfg.folder;
        startSound(st, sound, `assets/${folder}/${sound.file}?v=${opts.version}`, alive);
        if (ctx.state !== 'running') ctx.resume().catch(() => {});
      }
      ui.tap.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        e.stopPropagation();
        wake(false);
      });

      // Input.
      unbind = bindInput(st, {
        win,
        canvas: ui.canvas,
        pad,
        pitchMin: walk.pitchMin,
        pitchMax: walk.pitchMax,
        close: () => close(st),
        toggleView,
        wake,
        resize,
        key: cfg.key,
      });

      const set = { ...walk, eye: 1.6 };
      const getPads = () => {
        try {
          return win.navigator.getGamepads ? win.navigator.getGamepads() : [];
        } catch {
          return [];
        }
      };
      const onCoin = (value) => showHint(coinMessage(value), COIN_MSG_S);

      function step(dt) {
        // Walking, eye and camera.
        const k = keyValues(st.keys, !!walk.side);
        const p = readPads(getPads(), padClose);
        padClose = p.closeHeld;
        if (p.close) {
          close(st);
          return;
        }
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
        if (ctx) {
          placeListener(
            ctx.listener,
            camera.position.x,
            camera.position.y,
            camera.position.z,
            st.yaw,
          );
          if (sound) {
            tryStartSound(st, sound);
            soundLevel(st, sound);
          }
          showTap(ctx.state !== 'running' && !tapDismissed && (!cfg.tap?.when || cfg.tap.when(st)));
        }
        if (cfg.soundTick) cfg.soundTick(st, dt);
      }

      let last = performance.now();
      function frame() {
        if (!st.alive) return;
        const now = performance.now();
        const ms = now - last;
        last = now;
        const dt = Math.min(MAX_DT, ms / 1000);
        st.t += dt;
        guard('place frame', () => {
          step(dt);
          if (!st.alive) return;
          renderer.render(scene, camera);
          if (watchFrame(watch, ms)) {
            const ratio = lowerRatio(renderer.getPixelRatio(), soft);
            if (ratio !== renderer.getPixelRatio()) {
              renderer.setPixelRatio(ratio);
              resize();
            }
          }
        });
        if (st.alive) st.raf = win.requestAnimationFrame(frame);
      }

      Object.defineProperty(win, cfg.hook, {
        configurable: true,
        get: () => ({
          get S() {
            return S;
          },
        }),
      });

      st.raf = win.requestAnimationFrame(frame);
    }
  }

  function close(st) {
    if (!st || st !== S || !st.alive) return;
    st.release();
    const onExit = st.opts.onExit;
    if (typeof onExit === 'function') guard('place exit', () => onExit());
  }

  return {
    open,
    isOpen: () => S !== null && S.alive,
  };
}
