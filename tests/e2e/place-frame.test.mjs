/* global ZT */
// The 3D place frame on the real page, without the real places: a small place on the frame
// (client/places/three/demo.js) is bundled as the benchmark bundles it and served under the
// game's origin, importing the served three.js. The places' clock is held and stepped by hand.
// Keys withheld from the game, Escape that closes without pausing, the coin taken by walking,
// controllers, the tap-to-hear layer and the keys that wake the sound, a recording that arrives
// too late, and five visits that leave nothing behind.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { bundleDemo } from '../../tools/bench-place.mjs';
import { wav } from '../../tools/render-audio.mjs';
import {
  PAD_STUB,
  holdPlaces,
  openGame,
  picturesSettled,
  placeSteps,
  placeUntil,
  shot,
} from './harness.mjs';

const game = {};
const DEMO_JS = /\/js\/framedemo\/framedemo\.js/;
const SOUND = /\/assets\/yeshiva\/frame-demo\.wav/;

// A short soft tone: something decodeAudioData takes.
function tone(seconds = 0.5, rate = 22050) {
  const n = Math.round(seconds * rate);
  const pcm = Buffer.alloc(n * 2);
  for (let i = 0; i < n; i++) pcm.writeInt16LE(Math.round(Math.sin(i / 8) * 4000), i * 2);
  return wav(pcm, rate);
}

// How the recording is answered: 'now', or held until the test lets it go.
const sound = { mode: 'now', held: [], asked: 0, heard: null };

before(async () => {
  const js = await bundleDemo();
  Object.assign(game, await openGame({ width: 480, height: 270 }));
  const { page, b } = game;
  await b.context.addInitScript(PAD_STUB);
  await page.route(DEMO_JS, (route) =>
    route.fulfill({ status: 200, contentType: 'text/javascript', body: js }),
  );
  await page.route(SOUND, (route) => {
    sound.asked++;
    const answer = () => route.fulfill({ status: 200, contentType: 'audio/wav', body: tone() });
    if (sound.mode === 'now') return answer();
    sound.held.push(answer);
    sound.heard?.();
  });
  await page.reload();
  await page.waitForFunction(() => window.ZT && ZT.scene === 'title', null, { timeout: 20000 });
  await holdPlaces(page);
  await page.evaluate(async () => {
    window.__demo = await import('/js/framedemo/framedemo.js');
    // Counts the recordings started, and the exits.
    window.__starts = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...a) {
      window.__starts++;
      return start.apply(this, a);
    };
    // Counts the demo recording's bodies read, so a test can wait until a late one was seen.
    window.__bodies = 0;
    const body = Response.prototype.arrayBuffer;
    Response.prototype.arrayBuffer = function () {
      const mine = /frame-demo\.wav/.test(this.url);
      return body.call(this).then((data) => {
        if (mine) window.__bodies++;
        return data;
      });
    };
    window.__open = (extra = {}) => {
      window.__exits = 0;
      window.__demo.openDemo({
        version: 3,
        char: 'totty',
        onExit: () => window.__exits++,
        ...extra,
      });
      return window.__framedemo.S;
    };
  });
});

after(async () => game.close?.());

const S = (page, fn, arg) => page.evaluate(fn, arg);
// What arrives outside the places' clock (a recording, a woken context) is waited for.
const waitFor = (page, fn, arg) => page.waitForFunction(fn, arg, { timeout: 30000 });
// Steps the place until the condition holds; short of it, the place's state says where it stood.
async function stepTo(page, cond, max = 900) {
  const n = await placeUntil(page, cond, max);
  if (n >= 0) return n;
  const st = await S(page, () => {
    const s = window.__framedemo?.S;
    return s && { t: s.t, x: s.x, z: s.z, yaw: s.yaw, v: s.v, keys: s.keys, coin: !!s.coin };
  });
  return assert.fail(`${cond}: not in ${max} steps; place: ${JSON.stringify(st)}`);
}
const tapShown = (page) => S(page, () => window.__framedemo.S.ui.tap.style.display);

test('the place lays its layer over the page; opening twice does nothing; the exit closes once', async () => {
  const { page, errors } = game;
  const r = await S(page, () => {
    const a = window.__open();
    window.__demo.openDemo({ onExit: () => (window.__exits += 100) });
    const o = document.getElementById('framedemo');
    return {
      same: window.__framedemo.S === a,
      layers: document.querySelectorAll('#framedemo').length,
      canvas: !!o.querySelector('canvas'),
      z: getComputedStyle(o).zIndex,
      open: window.__demo.isOpen(),
      clock: window.ZTPlaceClock.place?.name,
    };
  });
  assert.deepEqual(r, {
    same: true,
    layers: 1,
    canvas: true,
    z: '40',
    open: true,
    clock: 'framedemo',
  });
  assert.equal(await placeSteps(page, 5, { dt: 0.25 }), 1.25, 'place time is the stepped clock');
  assert.equal(await S(page, () => window.__framedemo.S.t), 1.25);
  // No audio context: silent, and no tap layer.
  assert.equal(await tapShown(page), 'none');
  await page.click('#framedemo button[aria-label="exit"]');
  const after = await S(page, () => ({
    exits: window.__exits,
    open: window.__demo.isOpen(),
    layer: !!document.getElementById('framedemo'),
    hook: '__framedemo' in window,
    clock: window.ZTPlaceClock.place,
  }));
  assert.deepEqual(after, { exits: 1, open: false, layer: false, hook: false, clock: null });
  assert.deepEqual(errors, []);
});

test('keys go to the place, not the game; Escape closes it and does not pause the level', async () => {
  const { page } = game;
  await S(page, () => {
    ZT.hold(true, 5);
    ZT.loadLevel(0);
    ZT.go('level');
    ZT.ENTS.length = 0;
    ZT.step(2);
    window.__open({ coinAfter: 999 });
  });
  const x0 = await S(page, () => ZT.P.x);
  await page.keyboard.down('ArrowRight');
  await placeSteps(page, 3);
  const held = await S(page, () => {
    ZT.step(30);
    return {
      place: window.__framedemo.S.keys.ArrowRight === true,
      game: !!window.ZTInput.held.right,
      x: ZT.P.x,
      yaw: window.__framedemo.S.yaw,
    };
  });
  await page.keyboard.up('ArrowRight');
  assert.equal(held.place, true);
  assert.equal(held.game, false);
  assert.equal(held.x, x0, 'the game player stood still');
  assert.ok(held.yaw < 0, 'the place turned right');
  await page.keyboard.press('Escape');
  const r = await S(page, () => {
    ZT.step(3);
    return { exits: window.__exits, open: window.__demo.isOpen(), scene: ZT.scene };
  });
  assert.deepEqual(r, { exits: 1, open: false, scene: 'level' });
  // With the place gone the game hears the keys again.
  await page.keyboard.down('ArrowRight');
  const moved = await S(page, () => {
    ZT.step(20);
    return ZT.P.x;
  });
  await page.keyboard.up('ArrowRight');
  assert.ok(moved > x0, 'the control: the game moves when no place is open');
  await S(page, () => ZT.go('title'));
});

test('walking into the coin with the keyboard takes it once, saved; the wall stops the body', async () => {
  const { page } = game;
  const before = await S(page, () => window.ZT_BIG.has('classroom'));
  assert.equal(before, false);
  await S(page, () => window.__open());
  await picturesSettled(page);
  await stepTo(page, 'window.__framedemo.S.coin');
  await page.keyboard.down('ArrowUp');
  await stepTo(page, 'window.__framedemo.S.coin.got');
  await placeSteps(page, 10);
  await shot(page, 'place-frame-coin-taken');
  const [hint, shown] = await S(page, () => {
    const h = window.__framedemo.S.ui.hint;
    return [h.textContent, h.style.opacity];
  });
  assert.equal(shown, '1');
  assert.ok(hint.includes('A big gold coin! +5 gelt'), hint);
  assert.ok(hint.includes('!א גרויסע גאלד־מטבע'), hint);
  // On to the wall: held 0.26 m in front of it.
  await stepTo(page, 'window.__framedemo.S.z < -3.6');
  await placeSteps(page, 20);
  await page.keyboard.up('ArrowUp');
  const r = await S(page, () => ({
    z: window.__framedemo.S.z,
    has: window.ZT_BIG.has('classroom'),
    saved: JSON.parse(localStorage.getItem('zt2_save')).big.classroom,
  }));
  // A step that would enter the wall is not taken: the body stops within one step of it.
  assert.ok(r.z >= -4.0 + 0.26 && r.z < -4.0 + 0.26 + 1.7 / 60, `held at the wall: z ${r.z}`);
  assert.deepEqual([r.has, r.saved], [true, 1]);
  // The hint goes after its 3.5 s of place time.
  await placeSteps(page, 210, { draw: false });
  assert.equal(await S(page, () => window.__framedemo.S.ui.hint.style.opacity), '0');
  await S(page, () => window.__framedemo.S.close());
  // Taken before: the next visit shows no coin.
  await S(page, () => window.__open({ coinAfter: 0 }));
  await placeSteps(page, 5);
  assert.equal(await S(page, () => window.__framedemo.S.coin.group), null);
  await S(page, () => window.__framedemo.S.close());
});

test('controllers: the stick walks, button 1 closes on its press', async () => {
  const { page } = game;
  await S(page, () => {
    window.__pad = window.__pads[window.__plugPad('test pad')] ?? window.__pads.at(-1);
    window.__open({ coinAfter: 999 });
  });
  const z0 = await S(page, () => window.__framedemo.S.z);
  await S(page, () => (window.__pad.axes[1] = -1));
  await stepTo(page, `window.__framedemo.S.z < ${z0 - 0.3}`);
  await S(page, () => {
    window.__pad.axes[1] = 0;
    window.__pad.buttons[1].pressed = true;
    window.__pad.buttons[1].value = 1;
  });
  await placeSteps(page, 1);
  assert.deepEqual(await S(page, () => [window.__demo.isOpen(), window.__exits]), [false, 1]);
  // Still held when the next visit opens: no close until it is pressed again.
  await S(page, () => window.__open({ coinAfter: 999 }));
  await placeSteps(page, 5);
  assert.equal(await S(page, () => window.__demo.isOpen()), true);
  await S(page, () => {
    window.__pad.buttons[1].pressed = false;
    window.__pad.buttons[1].value = 0;
  });
  await placeSteps(page, 2);
  assert.equal(await S(page, () => window.__demo.isOpen()), true);
  await S(page, () => {
    window.__pad.buttons[8].pressed = true;
  });
  await placeSteps(page, 1);
  assert.deepEqual(await S(page, () => [window.__demo.isOpen(), window.__exits]), [false, 1]);
  await S(page, () => {
    window.__pad.buttons[8].pressed = false;
    window.__pad.connected = false;
  });
});

test('a suspended context shows the tap layer; a press wakes it and starts the recording', async () => {
  const { page } = game;
  sound.mode = 'now';
  const r = await S(page, async () => {
    const ctx = new AudioContext();
    await ctx.suspend();
    window.__ctx = ctx;
    // Stays asleep until the tap: the page may otherwise wake it by itself.
    const resume = ctx.resume.bind(ctx);
    ctx.resume = () => (window.__wakeOK ? resume() : new Promise(() => {}));
    window.__starts = 0;
    window.__open({ audioCtx: ctx, out: ctx.destination, coinAfter: 999 });
    return ctx.state;
  });
  assert.equal(r, 'suspended');
  await placeSteps(page, 2);
  assert.equal(await tapShown(page), 'flex');
  await waitFor(page, () => window.__framedemo.S.audio.buffer);
  await placeSteps(page, 2);
  await shot(page, 'place-frame-tap');
  assert.equal(await S(page, () => window.__starts), 0, 'nothing plays while asleep');
  await S(page, () => (window.__wakeOK = true));
  await page.mouse.click(240, 135);
  await waitFor(page, () => window.__ctx.state === 'running');
  await placeSteps(page, 1);
  const after = await S(page, () => ({
    tap: window.__framedemo.S.ui.tap.style.display,
    started: window.__framedemo.S.audio.started,
    starts: window.__starts,
  }));
  assert.deepEqual(after, { tap: 'none', started: true, starts: 1 });
  await S(page, () => window.__framedemo.S.close());
});

test('a key wakes the sound only while the tap layer asks for a press', async () => {
  const { page } = game;
  const opened = await S(page, async () => {
    const ctx = new AudioContext();
    await ctx.suspend();
    window.__sleepy = ctx;
    window.__resumes = 0;
    ctx.resume = () => {
      window.__resumes++;
      return new Promise(() => {});
    };
    window.__open({ audioCtx: ctx, out: ctx.destination, coinAfter: 999 });
    return window.__resumes;
  });
  const seen = async () =>
    S(page, () => [window.__framedemo.S.ui.tap.style.display, window.__resumes]);
  await placeSteps(page, 2);
  assert.deepEqual(await seen(), ['flex', opened]);
  await page.keyboard.press('KeyW');
  assert.deepEqual(await seen(), ['none', opened + 1], 'the key dismissed the layer and woke');
  await placeSteps(page, 2);
  await page.keyboard.press('KeyW');
  assert.deepEqual(await seen(), ['none', opened + 1], 'no layer: a key does not wake');
  await S(page, () => {
    window.__framedemo.S.close();
    return window.__sleepy.close();
  });
});

test('a recording that arrives after the place closed is never played', async () => {
  const { page } = game;
  sound.mode = 'hold';
  sound.held.length = 0;
  const asked = sound.asked;
  const request = new Promise((r) => (sound.heard = r));
  const bodies = await S(page, () => {
    window.__starts = 0;
    window.__decodes = 0;
    const dec = window.__ctx.decodeAudioData.bind(window.__ctx);
    window.__ctx.decodeAudioData = (...a) => {
      window.__decodes++;
      return dec(...a);
    };
    window.__open({ audioCtx: window.__ctx, out: window.__ctx.destination, coinAfter: 999 });
    return window.__bodies;
  });
  await request;
  assert.equal(sound.asked, asked + 1, 'the recording was asked for');
  await S(page, () => window.__framedemo.S.close());
  for (const answer of sound.held.splice(0)) await answer();
  // Its body read by the closed visit, which drops it.
  await waitFor(page, (n) => window.__bodies > n, bodies);
  assert.deepEqual(await S(page, () => [window.__starts, window.__decodes]), [0, 0]);
  // The control: answered in time, it plays.
  sound.mode = 'now';
  await S(page, () => window.__open({ audioCtx: window.__ctx, out: window.__ctx.destination }));
  await waitFor(page, () => window.__framedemo.S.audio.buffer);
  await placeSteps(page, 1);
  assert.deepEqual(await S(page, () => [window.__starts, window.__decodes]), [1, 1]);
  await S(page, () => window.__framedemo.S.close());
});

test('five visits leave nothing behind: counts equal, everything released, contexts given up', async () => {
  const { page, errors } = game;
  const visits = [];
  // The full tier (reflections, soft shadows every frame), as a graphics card draws it: the most
  // there is to release.
  for (let i = 0; i < 5; i++) {
    await S(page, () =>
      window.__open({
        audioCtx: window.__ctx,
        out: window.__ctx.destination,
        coinAfter: 0.1,
        tier: 'full',
      }),
    );
    await placeSteps(page, 38, { draw: false });
    await placeSteps(page, 2);
    const v = await S(page, () => {
      const st = window.__framedemo.S;
      window.__renderer = st.renderer;
      const m = st.renderer.info.memory;
      return { geometries: m.geometries, textures: m.textures };
    });
    await S(page, () => window.__framedemo.S.close());
    v.after = await S(page, () => {
      const r = window.__renderer;
      return {
        geometries: r.info.memory.geometries,
        textures: r.info.memory.textures,
        lost: r.getContext().isContextLost(),
        layers: document.querySelectorAll('#framedemo, #framedemo canvas').length,
      };
    });
    visits.push(v);
  }
  assert.ok(visits[0].geometries >= 4 && visits[0].textures >= 3, JSON.stringify(visits[0]));
  assert.deepEqual(
    [visits[4].geometries, visits[4].textures],
    [visits[0].geometries, visits[0].textures],
  );
  for (const v of visits) {
    assert.deepEqual(v.after, { geometries: 0, textures: 0, lost: true, layers: 0 });
  }
  assert.deepEqual(errors, []);
});

test('in software (this browser) the place is drawn in the software tier', async () => {
  const { page } = game;
  await S(page, () => window.__open({ coinAfter: 0 }));
  await placeSteps(page, 40);
  const soft = await S(page, () => {
    const st = window.__framedemo.S;
    const r = st.renderer;
    const lights = [];
    st.scene.traverse((o) => o.isLight && lights.push(o.type));
    const out = {
      soft: st.soft,
      ratio: r.getPixelRatio(),
      env: st.scene.environment,
      autoShadows: r.shadowMap.autoUpdate,
      basicShadows: r.shadowMap.type === 0,
      ambient: lights.includes('AmbientLight'),
      figureCasts: !!st.figure?.mesh.castShadow,
    };
    st.close();
    return out;
  });
  assert.deepEqual(soft, {
    soft: true,
    ratio: 0.5,
    env: null,
    autoShadows: false,
    basicShadows: true,
    ambient: true,
    figureCasts: false,
  });
});

test('the view: first person, then third person with the figure; pictures to look at', async () => {
  const { page, errors } = game;
  await S(page, () => window.__open({ coinAfter: 0 }));
  await picturesSettled(page);
  await placeSteps(page, 60);
  await shot(page, 'place-frame-first');
  await page.keyboard.press('KeyV');
  await page.keyboard.down('ArrowLeft');
  await placeSteps(page, 20);
  await page.keyboard.up('ArrowLeft');
  await placeSteps(page, 20);
  const r = await S(page, () => {
    const st = window.__framedemo.S;
    return { view: st.view, fig: st.figure.mesh.visible, walls: st.camWalls.length };
  });
  assert.deepEqual(r, { view: 'third', fig: true, walls: 1 });
  await shot(page, 'place-frame-third');
  await S(page, () => window.__framedemo.S.close());
  assert.deepEqual(errors, []);
});
