// The simcha keys, played with the feet through the real pipe from Florida: only landings play,
// the tune counts right notes and ignores wrong ones, and the end gives the 1-up and the big coin
// once per visit of the level; afterwards the keys play for fun.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { STEP, boot, start, driver, sounds } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { ENTS, world, cam } from '../../client/world/state.js';
import { travel } from '../../client/world/pipes.js';
import { sceneState } from '../../client/rooms/frame.js';
import { BAND, NIGGUN, bandLayout } from '../../client/rooms/simcha.js';
import { bigHas } from '../../client/meta/bigcoins.js';
import '../../client/rooms/index.js';

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
const FLORIDA = 2; // level key 1-2: its up-pipe at column 37 leads to the simcha
const notes = [];
globalThis.ZTAudio.note = (m, wrong) => notes.push(wrong ? ['wrong', m] : m);

let run;
function enterSimcha() {
  start(FLORIDA);
  run = driver();
  const P = world.P;
  Object.assign(P, { x: 38 * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => world.LV.room === 'simcha', ['down']);
  until(run, () => !travel.pipe);
  notes.length = sounds.length = 0;
}

const def = () => world.LV.def.band;
const band = () => sceneState('band');

// The player dropped from above onto the middle of key k (or any x), stepping until he lands.
function landOn(k, x = bandLayout(def()).keys[k].mid) {
  const P = world.P;
  Object.assign(P, { x: x - P.w / 2, y: 120, vx: 0, vy: 0, onGround: false });
  run(1);
  until(run, () => P.onGround);
  run(2);
}

beforeEach(() => {
  boot();
  enterSimcha();
});

test('the layout from the record: keys 48 wide every 72 px, the riser round his column', () => {
  const lay = bandLayout(def());
  assert.deepEqual(
    lay.keys.map((k) => k.left),
    [96, 168, 240, 312, 384, 456, 528],
  );
  assert.deepEqual([lay.stage.x0, lay.stage.x1, lay.stage.top], [248, 424, 178]);
});

test('only landings play: a repeated note needs two; standing or walking on keys plays nothing', () => {
  landOn(4);
  assert.deepEqual([notes, band().i], [[69], 1]);
  run(30);
  assert.equal(notes.length, 1, 'standing still plays it once');
  landOn(4);
  assert.deepEqual([notes, band().i], [[69, 69], 2]);
  run(40, 'right');
  assert.equal(notes.length, 2, 'walking along the keys plays nothing');
  landOn(0, bandLayout(def()).keys[0].right + 12);
  assert.equal(notes.length, 2, 'a landing in the gap between keys plays nothing');
});

test('a wrong key: a low soft tone and its flash; the count stays', () => {
  landOn(4);
  landOn(0);
  assert.deepEqual(notes, [69, ['wrong', BAND.wrongNote]]);
  assert.deepEqual([band().i, band().bad[0] > 0.9], [1, true]);
});

test('the tune to its end: the cheer, then the 1-up and the big coin at 0.9 s, free play at 3.2 s', () => {
  for (const k of NIGGUN.slice(0, -1)) landOn(k);
  assert.equal(band().i, 11);
  landOn(NIGGUN.at(-1));
  assert.deepEqual([band().phase, band().i], ['cheer', 12]);
  assert.ok(sounds.includes('cheer'));
  assert.ok(cam.shake > 0);
  assert.ok(!ENTS.some((e) => e.item === '1up'), 'nothing yet');
  const t = band().t;
  run(Math.ceil((BAND.giveAt - t) / STEP) + 1);
  const oneUp = ENTS.find((e) => e.item === '1up');
  assert.ok(oneUp && oneUp.vx === 40, 'a 1-up falls, moving right');
  assert.equal(world.LV.bigReady, true, 'the big coin may show');
  assert.ok(sounds.includes('appear'));
  until(run, () => band().phase === 'free', [], 300);
  notes.length = 0;
  landOn(2);
  assert.deepEqual([notes, band().i], [[66], 12], 'keys play for fun; nothing is counted');
  assert.equal(bigHas('simcha'), false, 'the coin is taken by touch, not given');
});

test('a replay plays the whole game again, but its 1-up vanishes at once', () => {
  const P = world.P;
  Object.assign(P, { x: 40 * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => !world.LV.room, ['down']);
  until(run, () => !travel.pipe, [], 200);
  run(1);
  Object.assign(P, { x: 38 * 16 - P.w / 2, y: 160 - P.h, onGround: true });
  until(run, () => world.LV.room === 'simcha', ['down']);
  until(run, () => !travel.pipe);
  assert.equal(world.LV.replay, true);
  for (const k of NIGGUN) landOn(k);
  until(run, () => band().oneup, [], 120);
  run(1);
  assert.ok(!ENTS.some((e) => e.item === '1up'));
});
