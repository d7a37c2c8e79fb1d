/* global ZT */
// The street boxes in the real page, hit with the keyboard and played with the steps held by
// hand: the turn-around box and the door of 359, the ladder of building 337, the drone of the
// family house and the cloud ladder with its plane, each to the moment its place opens and back.
// The place modules are stand-ins served in their stead (recording how they were opened, left
// when the test says); one is missing on purpose to show the way a place that is not there goes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PLACES } from '../../client/places/open.js';
import {
  frames,
  holdUntil as holdKey,
  openGameForFile,
  picturesSettled,
  shot,
  stepUntil as stepPage,
  steps,
  standUnder,
} from './harness.mjs';

const game = openGameForFile();
const KEY = { right: 'ArrowRight', left: 'ArrowLeft', up: 'ArrowUp', jump: 'KeyZ' };
const LEVEL = { sky: 1, florida: 2, quillan: 3 };
// The place modules' addresses beside the game script.
const PLACE_JS = /\/js\/(sukkah|pool|yeshiva|plane)\/\1\.js\?v=(\d+)$/;
const missing = new Set();

// A stand-in place: it records its options and leaves when the test calls window.__leave().
const STUB = `
const opened = (name) => (o) => {
  window.__place = { name, version: o.version, mode: o.mode ?? null, char: o.char,
    muted: o.muted, ctx: !!o.audioCtx, out: !!o.out, scene: window.ZT.scene };
  window.__leave = () => o.onExit();
};
export const openRoof = opened('roof');
export const openPool = opened('pool');
export const openClass = opened('classroom');
export const openPlane = opened('plane');
export const isOpen = () => !!window.__place;
export const close = () => {};
`;

// Serves the stand-ins in the place modules' stead (once, on the page the file opened).
let routed = false;
async function servePlaces(page) {
  if (routed) return;
  routed = true;
  await page.route(PLACE_JS, (route) => {
    const dir = PLACE_JS.exec(route.request().url())[1];
    if (missing.has(dir)) return route.fulfill({ status: 404, body: 'not here' });
    return route.fulfill({ status: 200, contentType: 'text/javascript', body: STUB });
  });
}

const zt = (page, fn, arg) => page.evaluate(fn, arg);
// The street's sequences go through the places' waiting scenes: step whatever the scene.
const stepUntil = (page, cond, max = 900) => stepPage(page, cond, max, { anyScene: true });

async function until(page, cond, what, max) {
  const n = await stepUntil(page, cond, max);
  assert.ok(n >= 0, what);
  return n;
}

// Holds a key while stepping until the condition holds, then lets it go.
async function holdUntil(page, key, cond, what, max = 600) {
  const n = await holdKey(page, KEY[key], cond, max, { anyScene: true });
  assert.ok(n >= 0, what);
  return n;
}

// A fresh level with the steps held by hand and the player standing under column `col`.
async function underBox(page, idx, col) {
  await servePlaces(page);
  await standUnder(page, idx, col);
}

// Walks to x (the player's centre) and stands there (the slide of the stop taken back).
async function walkTo(page, x) {
  const dir = await zt(page, (x) => (ZT.P.x + ZT.P.w / 2 < x ? 'right' : 'left'), x);
  const cond =
    dir === 'right' ? `ZT.P.x + ZT.P.w / 2 >= ${x - 2}` : `ZT.P.x + ZT.P.w / 2 <= ${x + 2}`;
  await holdUntil(page, dir, cond, `walked to ${x}`);
  await stepUntil(page, 'Math.abs(ZT.P.vx) < 1', 120);
  await zt(page, (x) => Object.assign(ZT.P, { x: x - ZT.P.w / 2, vx: 0 }), x);
  await steps(page, 1);
}

// Presses up once (down for a step, then up).
async function pressUp(page) {
  await page.keyboard.down(KEY.up);
  await steps(page, 1);
  await page.keyboard.up(KEY.up);
  await steps(page, 1);
}

// Waits for the stand-in place to open; returns what it was opened with.
async function placeOpened(page, name) {
  await page.waitForFunction((n) => window.__place?.name === n, name, { timeout: 10000 });
  return zt(page, () => window.__place);
}

// Leaves the stand-in place; the level scene is back.
async function leavePlace(page) {
  await zt(page, () => {
    window.__place = null;
    window.__leave();
  });
  assert.equal(await zt(page, () => ZT.scene), 'level');
}

const look = async (page, name) => {
  await frames(page, 2);
  await shot(page, name);
};

test('the turn-around box turns the street like a card; the door of 359 opens onto the classroom', async () => {
  const page = game.page;
  await underBox(page, LEVEL.quillan, 70);
  await picturesSettled(page);
  await holdUntil(page, 'jump', 'ZT.flip', 'the box hit from below', 60);
  // Half way through the turn, before the other side shows.
  await until(page, 'ZT.flip.t >= 0.45', 'turning');
  await look(page, 'street-flip-halfway');
  await until(page, 'ZT.flip.switched', 'switched');
  await steps(page, 6);
  await look(page, 'street-flip-other-side');
  await until(page, '!ZT.flip', 'the turn ends');
  assert.equal(await zt(page, () => ZT.LV.room), 'yeshiva359');
  // To the door and up: it opens, the player walks in, the classroom opens.
  const door = await zt(page, () => ZT.LV.def.door);
  await walkTo(page, (door.x0 + door.x1) / 2);
  await pressUp(page);
  assert.equal(await zt(page, () => ZT.door?.phase), 'open');
  await until(page, 'ZT.door.t >= 0.8', 'the door opening');
  await picturesSettled(page);
  await look(page, 'street-door-open');
  await until(page, 'ZT.scene !== "level"', 'the classroom opens', 60);
  const cls = await placeOpened(page, 'classroom');
  assert.deepEqual(
    [cls.version, cls.scene, cls.ctx, cls.out],
    [PLACES.classroom.version, 'classroom', true, true],
  );
  await look(page, 'street-door-waiting');
  await leavePlace(page);
  await until(page, '!ZT.door', 'the door closes behind');
  // And back round to the level, under the box.
  await walkTo(page, 27.5 * 16);
  await holdUntil(page, 'jump', 'ZT.flip', 'the box on this side', 60);
  await until(page, '!ZT.flip', 'turned back');
  const back = await zt(page, () => ({ room: ZT.LV.room || null, x: ZT.P.x + ZT.P.w / 2 }));
  assert.deepEqual(back, { room: null, x: 70.5 * 16 });
  assert.deepEqual(game.errors, []);
});

test('the ladder of 337 grows up the façade; a rooftop not there yet says so; climbed to it and back', async () => {
  const page = game.page;
  await underBox(page, LEVEL.quillan, 122);
  await picturesSettled(page);
  await holdUntil(page, 'jump', 'ZT.ladder', 'the box hit from below', 60);
  await until(page, 'ZT.ladder.phase === "grow" && ZT.ladder.t >= 1.2', 'growing');
  await look(page, 'street-ladder-growing');
  await until(page, 'ZT.ladder.phase === "ready"', 'grown');
  const lx = await zt(page, () => ZT.ladder.lx);
  const climbButton = () => zt(page, () => !!document.querySelector('#bClimb.on'));
  assert.equal(await climbButton(), false);
  await walkTo(page, lx);
  assert.equal(await climbButton(), true, 'the climb button at the ladder');
  // The rooftop's module is missing: the player is told, and climbs back down.
  missing.add('sukkah');
  await pressUp(page);
  assert.equal(await zt(page, () => ZT.ladder.phase), 'climb');
  assert.equal(await climbButton(), false, 'gone while climbing');
  await until(page, 'ZT.ladder.phase === "top"', 'at the roof line');
  await look(page, 'street-ladder-top');
  await until(page, 'ZT.ladder.went', 'off to the roof', 60);
  await page.waitForFunction(() => ZT.ladder.phase === 'down' && ZT.scene === 'level');
  const toast = await zt(page, () => document.getElementById('toast').textContent);
  assert.match(toast, /Not open yet/);
  await steps(page, 12);
  // The toast slides in.
  await frames(page, 20);
  await look(page, 'street-ladder-not-open');
  await until(page, 'ZT.ladder.phase === "ready"', 'back down');
  // Now it is there: up again (a fresh press), into the stand-in rooftop, and back.
  missing.delete('sukkah');
  await pressUp(page);
  await until(page, 'ZT.scene !== "level"', 'the rooftop opens');
  const roof = await placeOpened(page, 'roof');
  assert.deepEqual([roof.version, roof.scene], [PLACES.roof.version, 'roof']);
  await leavePlace(page);
  await until(page, 'ZT.ladder.phase === "ready"', 'down again');
  const P = await zt(page, () => ({ x: ZT.P.x + ZT.P.w / 2, feet: ZT.P.y + ZT.P.h }));
  assert.deepEqual(P, { x: lx, feet: 192 });
  assert.deepEqual(game.errors, []);
});

test('the drone comes for the player, lifts him over the house into the pool, and back past the gate', async () => {
  const page = game.page;
  await underBox(page, LEVEL.florida, 87);
  await picturesSettled(page);
  await holdUntil(page, 'jump', 'ZT.drone', 'the box hit from below', 60);
  await until(page, 'ZT.drone.phase === "grab"', 'the drone comes');
  await steps(page, 10);
  await look(page, 'street-drone-grab');
  await until(page, 'ZT.drone.phase === "lift" && ZT.drone.t >= 1.0', 'lifting');
  await look(page, 'street-drone-lifting');
  await until(page, 'ZT.scene !== "level"', 'the pool opens');
  const pool = await placeOpened(page, 'pool');
  assert.deepEqual([pool.version, pool.mode, pool.scene], [PLACES.pool.version, 'drone', 'pool']);
  await leavePlace(page);
  const back = await zt(page, () => ({
    drone: ZT.drone,
    feet: ZT.P.y + ZT.P.h,
    gate: ZT.LV.def.zaltov.gate,
    x: ZT.P.x + ZT.P.w / 2,
    banner: ZT.game.banner?.en,
  }));
  assert.equal(back.drone, null);
  assert.equal(back.feet, 192);
  assert.ok(back.x > back.gate && back.x <= back.gate + 22, 'just past the gate');
  assert.equal(back.banner, 'Back on the street — keep going!');
  await steps(page, 20);
  await look(page, 'street-drone-back');
  assert.deepEqual(game.errors, []);
});

test('the cloud ladder grows into the sky; the plane comes, opens its door; the cabin; back down', async () => {
  const page = game.page;
  await underBox(page, LEVEL.sky, 12);
  await holdUntil(page, 'jump', 'ZT.sky', 'the box hit from below', 60);
  await until(page, 'ZT.sky.phase === "grow" && ZT.sky.t >= 2.5', 'growing');
  await look(page, 'street-sky-growing');
  await until(page, 'ZT.sky.phase === "ready"', 'grown');
  // From the street beside the box: a hop onto it, then up.
  const lx = await zt(page, () => ZT.sky.lx);
  await walkTo(page, lx - 20);
  await pressUp(page);
  assert.equal(await zt(page, () => ZT.sky.phase), 'hop');
  await until(page, 'ZT.sky.phase === "come"', 'at the top, the plane coming');
  await picturesSettled(page);
  for (const [at, name] of [
    [0.15, 'glint'],
    [0.7, 'arriving'],
    [0.9, 'near'],
  ]) {
    await until(page, `ZT.sky.plane >= ${at}`, `the plane at ${at}`);
    await look(page, `street-plane-${name}`);
  }
  await until(page, 'ZT.sky.phase === "door" && ZT.sky.t >= 1.1', 'the door open');
  await look(page, 'street-plane-door-open');
  await until(page, 'ZT.scene !== "level"', 'the cabin opens');
  const cabin = await placeOpened(page, 'plane');
  assert.deepEqual([cabin.version, cabin.scene], [PLACES.plane.version, 'plane']);
  await leavePlace(page);
  await until(page, 'ZT.sky.phase === "out" && ZT.sky.t >= 0.6', 'out of the door');
  await look(page, 'street-plane-back');
  await until(page, 'ZT.sky.phase === "ready"', 'down the ladder');
  const after = await zt(page, () => ({ plane: ZT.sky.plane, door: ZT.sky.door }));
  assert.deepEqual(after, { plane: 1, door: 1 });
  // Up again: the plane waits with its door open; straight in.
  await pressUp(page);
  await until(page, '["door", "cabin"].includes(ZT.sky.phase)', 'straight to the door');
  await until(page, 'ZT.scene !== "level"', 'in again');
  await placeOpened(page, 'plane');
  await leavePlace(page);
  await zt(page, () => ZT.hold(false));
  assert.deepEqual(game.errors, []);
});
