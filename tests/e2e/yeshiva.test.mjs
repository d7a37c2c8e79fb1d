/* global ZT */
// The classroom in the real page: in from the street through the door of 359, the teacher's film
// keyed on his card, the lesson's sound graph, four views of the room, the coin after 20 s walked
// to with the keyboard, out by the door and by Escape (what five visits leave behind is counted
// in places-release.test.mjs). The places' clock is held: the classroom moves only as the test
// steps it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  holdPlaces,
  holdUntil as holdKey,
  openGameForFile,
  picturesSettled,
  placeOpened,
  placeSteps,
  placeUntil,
  shot,
  stepUntil as stepPage,
  steps,
  standUnder,
} from './harness.mjs';

const game = openGameForFile({ width: 960, height: 540 });
const QUILLAN = 3;
const zt = (page, fn, arg) => page.evaluate(fn, arg);
const stepUntil = (page, cond, max = 900) => stepPage(page, cond, max, { anyScene: true });
const St = (page, fn, arg) => page.evaluate(fn, arg);

async function until(page, cond, what, max) {
  assert.ok((await stepUntil(page, cond, max)) >= 0, what);
}

// A step of place time that sums exactly: the coin's 20 s are met to the step.
const DT = 1 / 64;
const step = (page, n, draw = true) => placeSteps(page, n, { dt: DT, draw });

// Waits on what comes outside the place's clock: the recording decoded, the film playing.
async function waitFor(page, fn, arg, timeout = 60000) {
  await page.waitForFunction(fn, arg, { timeout, polling: 100 });
}

// Steps the classroom until a condition over the page holds.
async function stepTo(page, cond, max = 2400) {
  const n = await placeUntil(page, cond, max, { dt: DT });
  if (n >= 0) return n;
  const st = await St(page, () => {
    const s = window.__yeshiva?.S;
    return s && { t: s.t, x: s.x, z: s.z, yaw: s.yaw, keys: s.keys };
  });
  return assert.fail(`${cond}: not in ${max} steps; classroom: ${JSON.stringify(st)}`);
}

// Holds a key while stepping until a condition over the classroom holds, then lets it go.
async function holdWhile(page, key, cond) {
  await page.keyboard.down(key);
  try {
    await stepTo(page, cond);
  } finally {
    await page.keyboard.up(key);
  }
}

// The turned street of 359 with the steps held by hand, the player at its door, up pressed.
async function throughTheDoor(page) {
  const onStreet = await zt(page, () => ZT.LV?.room === 'yeshiva359' && ZT.scene === 'level');
  if (!onStreet) {
    await standUnder(page, QUILLAN, 70);
    assert.ok((await holdKey(page, 'KeyZ', 'ZT.flip', 60, { anyScene: true })) >= 0, 'box hit');
    await until(page, '!ZT.flip', 'the turn ends');
    assert.equal(await zt(page, () => ZT.LV.room), 'yeshiva359');
  }
  await until(page, '!ZT.door', 'no door running');
  const d = await zt(page, () => ZT.LV.def.door);
  await zt(page, (x) => Object.assign(ZT.P, { x: x - ZT.P.w / 2, vx: 0 }), (d.x0 + d.x1) / 2);
  await steps(page, 2);
  await page.keyboard.down('ArrowUp');
  await steps(page, 1);
  await page.keyboard.up('ArrowUp');
  await holdPlaces(page);
  await until(page, 'ZT.scene !== "level"', 'the classroom opens', 300);
  await placeOpened(page, 'classroom', { timeout: 60000 });
}

const look = async (page, name, x, z, yaw, pitch = -0.05) => {
  await St(page, ([x, z, yaw, pitch]) => Object.assign(window.__yeshiva.S, { x, z, yaw, pitch }), [
    x,
    z,
    yaw,
    pitch,
  ]);
  await step(page, 8);
  return shot(page, name);
};

test('in through the door of 359: the keyed film, the lesson, four views of the room', async () => {
  const { page, errors } = game;
  await throughTheDoor(page);
  // The opening hint's six seconds of place time, over before the views are taken.
  await step(page, 6.5 / DT, false);
  // The lesson's graph: panner with its cone at the teacher, the reverb, the analyser; the
  // recording decoded, then started on the next step.
  await waitFor(page, () => window.__yeshiva.S.audio.buffer);
  await step(page, 1, false);
  const audio = await St(page, () => {
    const a = window.__yeshiva.S.audio;
    const p = a.graph.panner;
    return {
      panner: p instanceof PannerNode,
      cone: [p.coneInnerAngle, p.coneOuterAngle, p.coneOuterGain, p.refDistance, p.rolloffFactor],
      at: [p.positionX.value, p.positionY.value, p.positionZ.value].map((v) => +v.toFixed(3)),
      verb: a.graph.verb instanceof ConvolverNode && a.graph.verb.buffer.duration > 0.85,
      analyser: a.analyser instanceof AnalyserNode,
      decoded: a.buffer.duration > 130,
      started: a.started && a.source instanceof AudioBufferSourceNode,
    };
  });
  assert.deepEqual(audio, {
    panner: true,
    cone: [200, 330, 0.55, 1.3, 1.35],
    at: [0, 1.95, -4.35],
    verb: true,
    analyser: true,
    decoded: true,
    started: true,
  });
  // The film plays and the card shows it keyed: a point of the card beside his head, where
  // the film is pure green, shows the wall behind instead (once a frame of it is there).
  await waitFor(page, () => window.__yeshiva.S.place.teacher.filmTex?.version > 0);
  const px = await St(page, () => {
    const S = window.__yeshiva.S;
    Object.assign(S, { x: 0, z: -2.2, yaw: 0, pitch: 0.05 });
    S.camera.position.set(0, 1.6, -2.2);
    S.camera.rotation.set(0.05, 0, 0);
    S.camera.updateMatrixWorld();
    const card = S.place.teacher.card;
    card.updateMatrixWorld();
    const R = S.renderer;
    const gl = R.getContext();
    const size = R.getDrawingBufferSize(new S.camera.position.constructor());
    const read = (u, v) => {
      // (u, v) on the card: 0..1 across, 0..1 up.
      const p = card.geometry.parameters;
      const w = new S.camera.position.constructor((u - 0.5) * p.width, v * p.height, 0);
      card.localToWorld(w).project(S.camera);
      const x = Math.round(((w.x + 1) / 2) * size.x);
      const y = Math.round(((w.y + 1) / 2) * size.y);
      R.render(S.scene, S.camera);
      const out = new Uint8Array(4);
      gl.readPixels(x, y, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, out);
      return [...out.slice(0, 3)];
    };
    return { corner: read(0.06, 0.95), corner2: read(0.94, 0.9) };
  });
  for (const [r, g, b] of Object.values(px)) {
    assert.ok(g - Math.max(r, b) < 40, `green shows through the key: ${[r, g, b]}`);
  }
  await picturesSettled(page);
  await waitFor(page, () => getComputedStyle(window.__yeshiva.S.ui.hint).opacity === '0');
  await look(page, 'yeshiva-start', 0, 1, 0);
  await look(page, 'yeshiva-stage', 0.9, -4.0, Math.PI, -0.12);
  await look(page, 'yeshiva-windows', -1.6, 0.4, 1.25, 0);
  await look(page, 'yeshiva-door', 1.6, -3.3, -1.45, 0);
  assert.deepEqual(errors, []);
});

test('the coin comes after 20 s; walked to with the keyboard it is taken and saved', async () => {
  const { page } = game;
  await St(page, () => Object.assign(window.__yeshiva.S, { x: 0, z: 1, yaw: 0, pitch: -0.05 }));
  // Forward to the front aisle, a quarter turn left, then along it into the front left corner.
  await holdWhile(page, 'ArrowUp', 'window.__yeshiva.S.z < -3.2');
  await step(page, 2);
  await holdWhile(page, 'ArrowLeft', 'window.__yeshiva.S.yaw > 1.2');
  // The turn eases out; squared up to face the left wall, as a look drag would.
  await St(page, () => Object.assign(window.__yeshiva.S, { yaw: Math.PI / 2, w: 0 }));
  // None up to 20 s of place time; it comes with the first step past them.
  await stepTo(page, 'window.__yeshiva.S.t >= 20');
  assert.equal(await St(page, () => window.__yeshiva.S.coin), null, 'no coin at 20 s');
  await step(page, 1);
  const t = await St(page, () => window.__yeshiva.S.coin && window.__yeshiva.S.t);
  assert.equal(t, 20 + DT, 'the coin on the first step past 20 s');
  await holdWhile(page, 'ArrowUp', 'window.__yeshiva.S.coin.got');
  await step(page, 3);
  const r = await St(page, () => ({
    has: window.ZT_BIG.has('classroom'),
    saved: JSON.parse(localStorage.getItem('zt2_save')).big.classroom,
    hint: window.__yeshiva.S.ui.hint.textContent,
  }));
  assert.deepEqual([r.has, r.saved], [true, 1]);
  assert.ok(r.hint.includes('A big gold coin!'), r.hint);
});

test('out by walking into the door; on the next visit by Escape, and the level goes on', async () => {
  const { page } = game;
  // Along the front aisle to the door, facing it: backing into it does not leave.
  await St(page, () => Object.assign(window.__yeshiva.S, { x: 3.0, z: -3.2, yaw: Math.PI / 2 }));
  await holdWhile(page, 'ArrowDown', 'window.__yeshiva.S.x > 3.15');
  await step(page, 5);
  assert.equal(await St(page, () => !!window.__yeshiva?.S), true, 'still inside after backing');
  await St(page, () => Object.assign(window.__yeshiva.S, { x: 2.6, z: -3.2, yaw: -Math.PI / 2 }));
  await holdWhile(page, 'ArrowUp', '!window.__yeshiva?.S');
  await until(page, 'ZT.scene === "level" && !ZT.door', 'back on the street, the door shut', 600);
  // Again, the coin stays taken; Escape leaves and the level is not paused.
  await throughTheDoor(page);
  await stepTo(page, 'window.__yeshiva.S.t > 20.5');
  const coin = await St(page, () => {
    const c = window.__yeshiva.S.coin;
    return c && { group: c.group, got: c.got };
  });
  assert.deepEqual(coin, { group: null, got: true }, 'taken before: nothing to see');
  await page.keyboard.press('Escape');
  assert.equal(await St(page, () => !!window.__yeshiva?.S), false, 'closed by Escape');
  await steps(page, 3);
  assert.equal(await zt(page, () => ZT.scene), 'level');
});
