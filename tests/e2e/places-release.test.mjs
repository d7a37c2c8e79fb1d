/* global ZT */
// The 3D places in the real page, counted from below three.js and the places' own code: every
// WebGL buffer, texture, framebuffer, renderbuffer and program made and not deleted, in every
// context, and every sound connection made and not undone. With a level running, five visits to
// the classroom and five to the rooftop (each stepped and drawn, so its scene is uploaded) must
// leave both counts exactly where the level had them. Then each place once in the full tier, as
// a graphics card draws it, at a small size: no errors, and a picture to look at.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  ROOT,
  holdPlaces,
  openGameForFile,
  picturesSettled,
  placeOpened,
  placeSteps,
  shot,
} from './harness.mjs';

const game = openGameForFile({ width: 480, height: 270 });

// Each 3D place's module as the game asks for it (the version from the game's table).
const OPEN_JS = fs.readFileSync(path.join(ROOT, 'client/places/open.js'), 'utf8');
const versionOf = (dir) => Number(new RegExp(`dir: '${dir}', version: (\\d+)`).exec(OPEN_JS)[1]);
const PLACES = [
  { name: 'classroom', dir: 'yeshiva', opener: 'openClass', hook: '__yeshiva' },
  { name: 'roof', dir: 'sukkah', opener: 'openRoof', hook: '__sukka' },
].map((p) => ({ ...p, url: `/js/${p.dir}/${p.dir}.js?v=${versionOf(p.dir)}` }));

// Live WebGL objects by kind, over every context: made by create*, gone by delete*. Giving up a
// context frees nothing here, but for the four 1x1 placeholder textures (2D, cube, array, 3D)
// three.js makes first thing on a context for empty samplers and keeps while the context lives:
// they go with it.
const GL_WATCH = () => {
  const KINDS = ['Buffer', 'Texture', 'Framebuffer', 'Renderbuffer', 'Program'];
  const PLACEHOLDERS = 4;
  const live = new Map();
  const made = new WeakMap();
  for (const C of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const kind of KINDS) {
      const make = C.prototype[`create${kind}`];
      const drop = C.prototype[`delete${kind}`];
      C.prototype[`create${kind}`] = function (...a) {
        const o = make.apply(this, a);
        const n = made.get(this) ?? 0;
        // Counts the context's objects while they are all textures; anything else ends the run.
        made.set(this, kind === 'Texture' && n >= 0 ? n + 1 : -1);
        const first = kind === 'Texture' && n >= 0 && n < PLACEHOLDERS;
        if (o) live.set(o, { kind, gl: this, first });
        return o;
      };
      C.prototype[`delete${kind}`] = function (o) {
        live.delete(o);
        return drop.call(this, o);
      };
    }
  }
  window.__glLive = () => {
    const out = Object.fromEntries(KINDS.map((k) => [k, 0]));
    for (const { kind, gl, first } of live.values()) {
      if (!(first && gl.isContextLost())) out[kind]++;
    }
    return out;
  };
};

// Live sound connections: each (from, output, to, input) made by connect and not yet undone by
// one of disconnect's forms.
const AUDIO_WATCH = () => {
  const edges = new Map();
  const connect = AudioNode.prototype.connect;
  const disconnect = AudioNode.prototype.disconnect;
  const mine = (n) => edges.get(n) || edges.set(n, []).get(n);
  AudioNode.prototype.connect = function (to, output = 0, input = 0) {
    const r = connect.call(this, to, output, input);
    const list = mine(this);
    if (!list.some((e) => e.to === to && e.output === output && e.input === input)) {
      list.push({ to, output, input });
    }
    return r;
  };
  AudioNode.prototype.disconnect = function (...a) {
    const r = disconnect.apply(this, a);
    const [x, output, input] = a;
    const gone =
      a.length === 0
        ? () => true
        : typeof x === 'number'
          ? (e) => e.output === x
          : (e) =>
              e.to === x &&
              (output === undefined || e.output === output) &&
              (input === undefined || e.input === input);
    edges.set(
      this,
      mine(this).filter((e) => !gone(e)),
    );
    return r;
  };
  window.__audioLive = () => {
    let n = 0;
    for (const list of edges.values()) n += list.length;
    return n;
  };
};

const S = (page, fn, arg) => page.evaluate(fn, arg);

/** Opens a place through its module's opener, as the game does, with the game's audio. */
const openPlace = (page, P, extra = {}) =>
  S(
    page,
    async ([P, extra]) => {
      const m = await import(P.url);
      m[P.opener]({
        audioCtx: window.ZTAudio.ctx,
        out: window.ZTAudio.master,
        char: 'tevan',
        version: Number(P.url.split('v=')[1]),
        onExit: () => {},
        ...extra,
      });
    },
    [P, extra],
  );
const counts = (page) => S(page, () => ({ gl: window.__glLive(), audio: window.__audioLive() }));

test('five visits to each 3D place leave the WebGL objects and sound connections of the level', async () => {
  const { page, b, errors } = game;
  await b.context.addInitScript(GL_WATCH);
  await b.context.addInitScript(AUDIO_WATCH);
  await page.reload();
  await page.waitForFunction(() => window.ZT && ZT.scene === 'title', null, { timeout: 20000 });
  await holdPlaces(page);
  // A level running, its music stopped as the game stops it for a place, its steps by hand.
  const audio = await S(page, () => {
    ZT.hold(true, 5);
    ZT.loadLevel(3);
    ZT.go('level');
    ZT.step(2);
    const ctx = window.ZTAudio.ensure();
    window.ZTAudio.stopMusic();
    return !!ctx;
  });
  assert.equal(audio, true, 'the game has its audio context');
  const baseline = await counts(page);
  const seen = [];
  for (const P of PLACES) {
    for (let v = 0; v < 5; v++) {
      await openPlace(page, P);
      await placeOpened(page, P.name);
      await picturesSettled(page);
      // A few steps drawn: the scene, its shadows and pictures uploaded; the sound's graph made.
      await placeSteps(page, 3);
      const inVisit = await counts(page);
      await S(page, (hook) => window[hook].S.close(), P.hook);
      const after = await counts(page);
      seen.push({ place: P.name, visit: v + 1, inVisit, after });
    }
  }
  console.log(JSON.stringify({ baseline, seen }, null, 1));
  for (const s of seen) {
    assert.ok(s.inVisit.gl.Buffer > baseline.gl.Buffer, `${s.place} uploaded its scene`);
    assert.ok(s.inVisit.audio > baseline.audio, `${s.place} made its sound graph`);
    assert.deepEqual(
      { gl: s.after.gl, audio: s.after.audio },
      baseline,
      `${s.place}, visit ${s.visit}: back to the level's counts`,
    );
  }
  assert.deepEqual(errors, []);
});

test('each 3D place in the full tier, as a graphics card draws it: drawn without errors', async () => {
  const { page, errors } = game;
  for (const P of PLACES) {
    await openPlace(page, P, { tier: 'full' });
    await placeOpened(page, P.name);
    await picturesSettled(page);
    await placeSteps(page, 3);
    const r = await S(
      page,
      (hook) => {
        const st = window[hook].S;
        return { soft: st.soft, env: !!st.scene.environment, shadows: st.renderer.shadowMap.type };
      },
      P.hook,
    );
    assert.deepEqual(r, { soft: false, env: true, shadows: 2 }, `${P.name} in the full tier`);
    await shot(page, `places-full-${P.name}`);
    await S(page, (hook) => window[hook].S.close(), P.hook);
  }
  assert.deepEqual(errors, []);
});
