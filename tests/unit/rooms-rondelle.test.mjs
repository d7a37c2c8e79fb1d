// Gelka's dance studio through the real up-pipe of Florida: when the letter comes (the player
// near her, never before 2.5 s, or at 14 s anyway), the story from the letter to the dark studio,
// the sign's place on the back wall, the close-up's timing and size, the reward and a replay.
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
  placePlayer,
  sceneState,
  secondsUntil,
  sounds,
  steps,
  undecodeAll,
} from './rooms-kit.mjs';
import { world } from '../../client/world/state.js';
import { DANCE, DANCE_TUNE, signRect } from '../../client/rooms/rondelle-step.js';
import { zoomOf, zoomRect } from '../../client/rooms/rondelle.js';

const dance = () => sceneState('dance');
const def = () => world.LV.def.dance;

beforeEach(() => {
  undecodeAll();
  boot();
  enterRoom('rondelle');
});

test('a player who stays by the entry pipe starts nothing: the girls dance to the tune until 14 s', () => {
  const t = secondsUntil(() => dance().phase !== 'dance');
  assert.ok(Math.abs(t - 14) <= 2 * STEP, `the letter came at ${t} s`);
  assert.equal(dance().phase, 'letterIn');
  assert.ok(sounds.includes('door'));
  assert.deepEqual(notes.slice(0, 4), [67, 71, 74, 71]);
  assert.equal(notes.length, Math.ceil(14 / DANCE.tuneEvery), 'one note every 0.28 s');
  assert.deepEqual(notes.slice(16, 20), DANCE_TUNE.slice(0, 4), 'the tune loops');
});

test('coming near Gelka starts the letter, but never before 2.5 s', () => {
  // Beside her from the first step: the letter waits for 2.5 s.
  placePlayer(def().gelka * 16 - 40);
  assert.ok(Math.abs(secondsUntil(() => dance().phase !== 'dance') - 2.5) <= 2 * STEP);
  // Walking up to her later: the letter comes as he reaches 8 columns from her.
  boot();
  enterRoom('rondelle');
  steps(60 * 4);
  secondsUntil(() => dance().phase !== 'dance', ['right']);
  const P = world.P;
  const gap = def().gelka * 16 - (P.x + P.w / 2);
  assert.ok(gap <= 128 && gap > 120, `started ${gap} px from her`);
});

test('the story: the letter read, the girls out in turn, Gelka at the sign turning it off', () => {
  const d = def();
  const st = dance();
  secondsUntil(() => st.phase === 'letterIn');
  const walkIn = secondsUntil(() => st.phase === 'read');
  assert.equal(st.letter.x, (d.door - 2.5) * 16, 'it stops 2.5 columns left of the door');
  assert.ok(Math.abs(walkIn - (624 - 520) / 34) < 3 * STEP);
  assert.ok(Math.abs(secondsUntil(() => st.phase === 'shoo') - 11.2) <= 2 * STEP);
  assert.ok(sounds.includes('whoosh'));
  // The girls start out in turn, 0.35 s apart, and the shoo lasts until the last is out.
  const outAt = [];
  const shoo = secondsUntil(() => {
    st.girls.forEach((g, i) => g.out && outAt[i] === undefined && (outAt[i] = st.t));
    return st.phase === 'letterOut';
  });
  outAt.forEach((t, i) => assert.ok(Math.abs(t - (0.6 + 0.35 * i)) <= 2 * STEP, `girl ${i}`));
  assert.ok(Math.abs(shoo - (0.6 + (576 - 128) / 46)) < 0.1, 'until the last is past the door');
  assert.ok(st.girls.every((g) => g.gone));
  sounds.length = 0;
  assert.ok(secondsUntil(() => st.phase === 'sad') < 1.5);
  assert.deepEqual(sounds, ['door']);
  assert.ok(Math.abs(secondsUntil(() => st.phase === 'walk') - 3) <= 2 * STEP);
  secondsUntil(() => st.phase === 'off');
  const s = signRect(d);
  assert.ok(Math.abs(st.px - (s.x + s.w / 2 - 26)) <= 2, 'beside the sign');
  // Seven strips, one every 0.55 s, each with a click; the darkness never past 0.5.
  const offs = [];
  let darkest = 0;
  sounds.length = 0;
  const off = secondsUntil(() => {
    if (st.off > offs.length) offs.push(st.t);
    darkest = Math.max(darkest, st.dark);
    return st.phase === 'end';
  });
  offs.forEach((t, i) => assert.ok(Math.abs(t - 0.55 * (i + 1)) <= 2 * STEP, `strip ${i}`));
  assert.deepEqual([offs.length, st.off, sounds.filter((n) => n === 'click').length], [7, 7, 7]);
  assert.ok(darkest <= 0.5 && darkest >= 0.49);
  assert.ok(Math.abs(off - 4.4) <= 2 * STEP);
});

test('the end: at 0.8 s a 1-up drops beside her, moving left and up, and the big coin may show', () => {
  const st = dance();
  secondsUntil(() => st.phase === 'end');
  assert.equal(world.LV.bigReady, undefined);
  const t = secondsUntil(() => oneUps().length > 0);
  assert.ok(Math.abs(t - 0.8) <= 2 * STEP);
  const [u] = oneUps();
  assert.deepEqual([u.vx, u.x + u.w / 2 < st.px], [-40, true]);
  assert.equal(world.LV.bigReady, true);
  assert.equal(st.face, -1);
  steps(60 * 3);
  assert.equal(oneUps().length, 1, 'only one');
});

test('the sign follows the back wall as it slides with the camera, or waits at its fixed place', () => {
  const d = def();
  const L = world.LV;
  const aspect = 2.56;
  assert.deepEqual(signRect(d, L, 0, 0), { x: 288, y: 14, w: 120, h: 120 / aspect });
  decode(L.def.bgImage, 2048, 1024); // drawn 384 wide on the 320 × 192 screen
  const span = L.w * 16 - 320;
  for (const [camX, left] of [
    [0, 0],
    [span / 2, span / 2 - 32],
    [span, span - 64],
    [span + 40, span + 40 - 64],
  ]) {
    const s = signRect(d, L, camX, 32);
    assert.ok(Math.abs(s.x - (left + 0.305 * 384)) < 1e-9, `at ${camX}`);
    assert.ok(Math.abs(s.w - 0.39 * 384) < 1e-9);
    assert.ok(Math.abs(s.y - (32 + 0.13 * 192)) < 1e-9);
  }
});

test('the close-up: in over 0.7 s, held to 10.5 s, out by 11.2 s, 0.94 of the screen high', () => {
  for (const [t, e] of [
    [0, 0],
    [0.35, 0.5],
    [0.7, 1],
    [5, 1],
    [10.5, 1],
    [10.85, 0.5],
    [11.2, 0],
  ])
    assert.ok(Math.abs(zoomOf(t) - e) < 1e-9, `at ${t} s`);
  const stage = { x: 200, y: 113, w: 46, h: 62 };
  assert.deepEqual(zoomRect(stage, 0, 0.75, 320, 192), stage);
  const full = zoomRect(stage, 1, 0.75, 320, 192);
  assert.ok(Math.abs(full.h - 0.94 * 192) < 1e-9);
  assert.ok(
    Math.abs(full.x + full.w / 2 - 160) < 1e-9 && Math.abs(full.y + full.h / 2 - 96) < 1e-9,
  );
});

test('a replay tells the whole story again, but its 1-up vanishes at once', () => {
  placePlayer(def().gelka * 16 - 40);
  secondsUntil(() => dance().phase === 'end');
  secondsUntil(() => dance().oneup);
  leaveAndReenter('rondelle');
  assert.equal(world.LV.replay, true);
  assert.equal(dance().phase, 'dance');
  placePlayer(def().gelka * 16 - 40);
  secondsUntil(() => dance().oneup);
  steps(1);
  assert.deepEqual(oneUps(), []);
});
