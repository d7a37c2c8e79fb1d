// The on-screen pad: geometry, direction sectors, face-button reach, when it shows, and a level's
// start kept clear of it on a phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createInput } from '../../client/input/index.js';
import { padShown } from '../../client/input/overlay.js';
import { dirsAt, leftCluster, touchButtons, touchLayout } from '../../client/input/touch.js';
import { driver, start } from './world-player-kit.mjs';
import { LEVELS } from '../../client/world/levels/index.js';
import { loadLevel } from '../../client/world/loader.js';
import { ENEMY, WALK } from '../../client/world/enemies.js';
import { ENTS, cam, world } from '../../client/world/state.js';
import { computeView, view } from '../../client/shell/screen.js';

const CFG = { swap: false, size: 1, opacity: 0.45, show: 'auto' };
const pressedBy = (lay, ...pts) => {
  const r = touchButtons(
    lay,
    pts.map(([x, y]) => ({ x, y })),
  );
  return Object.keys(r).filter((k) => r[k]);
};

test('layout of a 844 x 390 phone', () => {
  const lay = touchLayout(844, 390, CFG);
  const base = Math.min(0.25 * 390, 0.135 * 844, 125); // 97.5
  assert.equal(lay.dR, 0.95 * base);
  assert.equal(lay.bR, 0.36 * base);
  assert.equal(lay.m, Math.max(14, 0.22 * base));
  assert.equal(lay.dpad.x, 10 + lay.m + lay.dR);
  assert.equal(lay.dpad.y, 390 - 10 - lay.m - lay.dR);
  assert.equal(lay.face.x, 844 - 10 - lay.m - lay.dR);
  const off = 1.45 * lay.bR;
  const want = { X: [0, -off], A: [off, 0], B: [0, off], Y: [-off, 0] };
  for (const [k, [dx, dy]] of Object.entries(want)) {
    const b = lay.btn[k];
    assert.ok(Math.abs(b.x - lay.face.x - dx) < 1e-9 && Math.abs(b.y - lay.face.y - dy) < 1e-9, k);
    assert.equal(b.r, lay.bR);
  }
  assert.equal(lay.zoneL.r * 2, 2 * lay.dR + 2.4 * lay.m);
  const swapped = touchLayout(844, 390, { ...CFG, swap: true, size: 0.8 });
  assert.equal(swapped.dpad.x, 844 - 10 - swapped.m - swapped.dR);
  assert.equal(swapped.zoneL.x, swapped.dpad.x, 'zoneL follows the direction pad');
  assert.ok(Math.abs(swapped.dR - 0.8 * lay.dR) < 1e-9);
});

test('direction sectors', () => {
  const R = 100;
  const at = (deg, k = 0.8) => {
    const a = (deg * Math.PI) / 180;
    return dirsAt(k * R * Math.cos(a), k * R * Math.sin(a), R).sort();
  };
  const table = [
    [0, ['right']],
    [45, ['down', 'right']], // 45 degrees below right
    [67, ['down', 'right']],
    [68, ['down']],
    [90, ['down']],
    [135, ['down', 'left']],
    [180, ['left']],
    [-45, ['right', 'up']],
    [-90, ['up']],
    [-135, ['left', 'up']],
  ];
  for (const [deg, want] of table) assert.deepEqual(at(deg), want, `${deg} degrees`);
  assert.deepEqual(at(45, 0.17), [], 'within 0.18 of the radius nothing');
  assert.deepEqual(at(45, 0.19), ['down', 'right']);
});

test('face buttons: between two both press; otherwise nearest up to 1.9 radii', () => {
  const lay = touchLayout(844, 390, CFG);
  const { A, X, B } = lay.btn;
  assert.deepEqual(pressedBy(lay, [(A.x + X.x) / 2, (A.y + X.y) / 2]), ['A', 'X']);
  assert.deepEqual(pressedBy(lay, [A.x + 1.5 * A.r, A.y]), ['A']);
  assert.deepEqual(pressedBy(lay, [A.x + 1.95 * A.r, A.y]), []);
  assert.deepEqual(pressedBy(lay, [B.x, B.y + 1.2 * B.r]), ['B']);
});

test('a direction finger and a face finger together', () => {
  const lay = touchLayout(1024, 600, CFG);
  const d = lay.dpad;
  const got = pressedBy(lay, [d.x - 0.5 * d.r, d.y], [lay.btn.Y.x, lay.btn.Y.y]);
  assert.deepEqual(got, ['left', 'Y']);
  // just outside 1.6 radii of the direction pad a finger is a face touch (none near here)
  assert.deepEqual(pressedBy(lay, [d.x, d.y - 1.61 * d.r]), []);
});

test('visibility: override, setting, touch and controllers', () => {
  const s = (o) => ({ override: null, touchSeen: false, known: {}, ...o });
  const table = [
    [s({}), 'auto', false],
    [s({ touchSeen: true }), 'auto', true],
    [s({ touchSeen: true, known: { 0: 'pad' } }), 'auto', false],
    [s({}), 'on', true],
    [s({ touchSeen: true }), 'off', false],
    [s({ override: 'shown' }), 'off', true],
    [s({ override: 'hidden', touchSeen: true }), 'on', false],
  ];
  for (const [st, show, want] of table) {
    assert.equal(padShown(st, { ...CFG, show }), want, JSON.stringify([st, show]));
  }
});

test('toggleKeys flips the pad from what shows, and a controller connect drops the override', () => {
  const inp = createInput({ storage: { getItem: () => null, setItem() {} } });
  assert.equal(inp.toggleKeys(), 'shown');
  assert.equal(inp.toggleKeys(), 'hidden');
  inp.padConnected({ index: 0, id: 'pad' });
  assert.equal(inp.toggleKeys(), 'shown', 'with a controller the automatic pad is hidden');
});

// A phone held sideways with the pad showing: the level's start stands right of the pad. The pad's
// pieces as boxes (CSS px) and a body's box on screen.
function phone(W, H) {
  const lay = touchLayout(W, H, CFG);
  globalThis.ZTInput = { padCover: () => leftCluster(lay) };
  Object.assign(view, computeView(W, H, 1));
  const round = (b) => ({ x0: b.x - b.r, x1: b.x + b.r, y0: b.y - b.r, y1: b.y + b.r });
  return [round(lay.dpad), ...Object.values(lay.btn).map(round)];
}
const onScreen = (e) => {
  const k = view.SC / view.DPR;
  return {
    x0: (e.x - cam.x) * k,
    x1: (e.x + e.w - cam.x) * k,
    y0: (e.y - cam.y) * k,
    y1: (e.y + e.h - cam.y) * k,
  };
};
const under = (pads, b) =>
  pads.some((p) => b.x0 < p.x1 && p.x0 < b.x1 && b.y0 < p.y1 && p.y0 < b.y1);

test("at each level's start on a phone the camera looks past the edge; the player is not moved", () => {
  for (const [W, H] of [
    [844, 390],
    [740, 360],
    [915, 412],
  ])
    for (let i = 0; i < LEVELS.length; i++) {
      start(i);
      const pads = phone(W, H);
      loadLevel(i);
      const P = world.P;
      const what = `${W}x${H} level ${i}`;
      assert.equal(P.x, world.LV.start.x * 16, `${what}: the player at his own start`);
      assert.ok(cam.x < 0, `${what}: the camera left of the edge (${cam.x})`);
      assert.ok(!under(pads, onScreen(P)), `${what}: ${JSON.stringify(onScreen(P))}`);
    }
  delete globalThis.ZTInput;
});

test('1-1 on a phone: the player and the soldier walking up stay clear of the pad for 5 s', () => {
  start(0);
  const pads = phone(844, 390);
  loadLevel(0);
  const run = driver();
  const P = world.P;
  // Whoever can reach him in 5 s at a walk: within 5 s of walking and a tile's slack.
  const near = ENTS.filter(
    (e) => ENEMY.has(e.kind) && Math.abs(e.x - P.x) <= 5 * WALK.soldier + 2 * 16,
  );
  assert.deepEqual(
    near.map((e) => e.kind),
    ['soldier'],
  );
  const camAt = cam.x;
  for (let s = 0; s <= 5 * 60; s++) {
    for (const e of [P, ...near])
      assert.ok(!under(pads, onScreen(e)), `${e.kind || 'player'} at ${s} steps`);
    run(1);
  }
  // He stood still: the soldier has walked right up to him, the camera has not moved.
  assert.ok(near[0].x - (P.x + P.w) < 1, `the soldier reached him (${near[0].x}, ${P.x})`);
  assert.equal(cam.x, camAt);
});

test('the pad hidden (the keyboard taken up), the camera eases back to the level edge', () => {
  start(0);
  phone(844, 390);
  loadLevel(0);
  const run = driver();
  run(30);
  assert.ok(cam.x < 0);
  delete globalThis.ZTInput;
  const from = cam.x;
  run(1);
  assert.ok(cam.x > from && cam.x < 0, `eased, not jumped (${from} -> ${cam.x})`);
  run(120);
  assert.ok(Math.abs(cam.x) < 1, `back at the edge (${cam.x})`);
});
