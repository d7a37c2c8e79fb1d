// Haskon's picture gallery through the real sideways pipe: the drawings launched from his screen
// one at a time and hung in order, row by row, each with its landing note; the end after the
// 24th; the wall's slots and the drawings' fitted sizes; a replay.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import {
  STEP,
  boot,
  decode,
  enterRoom,
  leaveAndReenter,
  notes,
  oneUps,
  sceneState,
  secondsUntil,
  sounds,
  steps,
  undecodeAll,
} from './rooms-kit.mjs';
import { world } from '../../client/world/state.js';
import { DRAWINGS, LANDING, deskBox, fitted, slotAt } from '../../client/rooms/gallery.js';

const gallery = () => sceneState('gallery');
const def = () => world.LV.def.gallery;

beforeEach(() => {
  undecodeAll();
  boot();
  enterRoom('hgallery');
});

test('one drawing in the air at a time: launched from 1.6 s every 1.15 s, hung in order with its note', () => {
  const st = gallery();
  const launched = [];
  const landed = [];
  let most = 0;
  let clock = -STEP; // seconds in the room when the condition is checked
  secondsUntil(() => {
    clock += STEP;
    if (st.made > launched.length) launched.push(clock);
    if (st.hung.length > landed.length) landed.push(clock);
    most = Math.max(most, st.fly.length);
    return st.done;
  });
  assert.equal(most, 1);
  assert.equal(launched.length, 24);
  launched.forEach((t, i) => assert.ok(Math.abs(t - (1.6 + 1.15 * i)) <= 2 * STEP, `launch ${i}`));
  assert.ok(Math.abs(landed.at(-1) - 29.2) <= 3 * STEP, 'the last lands at about 29.2 s');
  assert.deepEqual(st.hung, [...Array(24).keys()], 'row by row from the top left');
  assert.deepEqual(
    notes,
    st.hung.map((i) => LANDING[i % 12]),
  );
  assert.deepEqual(notes.slice(0, 4), [67, 71, 74, 72]);
  assert.equal(sounds.filter((s) => s === 'whoosh').length, 24);
});

test('the full wall: 1.4 s later a 1-up drops right of the desk and the big coin may show', () => {
  const st = gallery();
  secondsUntil(() => st.done);
  assert.equal(world.LV.bigReady, undefined);
  assert.ok(Math.abs(secondsUntil(() => oneUps().length > 0) - 1.4) <= 2 * STEP);
  const [u] = oneUps();
  const d = deskBox(def());
  assert.ok(Math.abs(u.x + u.w / 2 - (d.x + d.w + 14)) < 1 && u.vx > 0 && u.vy < 0);
  assert.equal(world.LV.bigReady, true);
  steps(120);
  assert.equal(oneUps().length, 1);
});

test('the wall: eight slots a row, three rows; a drawing fitted to its slot less its mat', () => {
  const d = def();
  for (const [i, at] of [
    [0, [185, 74]],
    [7, [535, 74]],
    [8, [185, 109]],
    [23, [535, 144]],
  ])
    assert.deepEqual(slotAt(d, i), at, `slot ${i}`);
  assert.deepEqual(fitted(d, null), [42, 20.8], 'before its picture decodes');
  for (const [w, h, size] of [
    [320, 200, [41.6, 26]],
    [420, 200, [42, 20]],
    [200, 200, [26, 26]],
  ])
    assert.deepEqual(fitted(d, { naturalWidth: w, naturalHeight: h }), size);
});

test('the desk stands its chair leg on its column; the drawings fly from the middle of its screen', () => {
  const d = def();
  decode('assets/real/rooms/gallery/desk.webp', 300, 500);
  const b = deskBox(d);
  assert.ok(Math.abs(b.x + 0.047 * b.w - 80) < 1e-9 && Math.abs(b.y + 0.995 * 84 - 192) < 1e-9);
  assert.deepEqual(b.screen, [b.x + 0.796 * b.w, b.y + 0.287 * 84]);
  assert.equal(DRAWINGS.length, 24);
  assert.equal(new Set(DRAWINGS).size, 24);
});

test('a replay fills the wall again from empty; its 1-up vanishes at once', () => {
  secondsUntil(() => gallery().oneup);
  leaveAndReenter('hgallery');
  assert.equal(world.LV.replay, true);
  assert.deepEqual([gallery().hung, gallery().made], [[], 0]);
  secondsUntil(() => gallery().oneup);
  steps(1);
  assert.deepEqual(oneUps(), []);
});
