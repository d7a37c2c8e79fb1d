// The ladder of building 337 and the cloud ladder with its plane: each sequence's timeline and
// positions driven by button records; holding up climbs once and pressing again climbs again;
// the ladder stands right of its box when it can; a hop from the street, a climb at once from
// the box; back from the cabin the plane waits with its door open; a rooftop that cannot load
// leaves the player on the street with the song playing.
import test from 'node:test';
import assert from 'node:assert/strict';
import {
  LV,
  STEP,
  begin,
  centre,
  feet,
  hitBox,
  hums,
  music,
  opened,
  sounds,
  soundsOver,
  standAt,
  steps,
  until,
} from './world-street-kit.mjs';
import { cam, game, world, FX } from '../../client/world/state.js';
import { setTile, tile } from '../../client/world/grid.js';
import { placeLink } from '../../client/world/placelink.js';
import { openPlace, placeIO } from '../../client/places/open.js';
import { flip } from '../../client/world/street/flip.js';
import { ladder, ladderBox, LADDER, roofLine } from '../../client/world/street/ladder.js';
import { sky, SKY, SKY_TOP, SKY_CAM, SKY_COME } from '../../client/world/street/sky.js';
import { REAL_BG } from '../../client/world/draw/realbg.js';
import { view } from '../../client/shell/screen.js';
import { DOOR_FRAC, PIC, doorRectAt, planeAt } from '../../client/world/draw/street-sky-plane.js';
import { PLANE_DOOR, PLANE_W, PLANE_H } from '../../art/generators/airliner.mjs';

const near = (a, b, eps = 1e-6) => Math.abs(a - b) <= eps;
const BOX = 122; // the ladder box of building 337, at row 8
const CLOUD = 12; // the cloud box of the sky level, at row 8

test('the roof line is where the painted façade has its roof, for the strip as tall as it fits', () => {
  const rec = REAL_BG['1-1'];
  for (const VH of [192, 216]) {
    begin(LV.quillan);
    view.VH = VH;
    // The strip puts its ground on the ground line and its top at the screen's top at rest.
    const restCam = 14 * 16 - VH;
    const h = (192 - restCam + 1) / rec.groundAt;
    assert.ok(near(roofLine(world.LV), 193 - h * (rec.groundAt - rec.ladder.top)), `VH ${VH}`);
  }
  view.VH = 192;
  assert.ok(near(roofLine(world.LV), 193 - 161 * (847 / 1219)), 'about 81 px down');
});

test('the ladder pops to the box, grows to the roof with a knock every 12 px, then is ready', () => {
  for (const [blocked, col] of [
    [false, BOX + 1],
    [true, BOX - 1],
  ]) {
    const run = begin(LV.quillan);
    if (blocked) setTile(BOX + 1, 8, 'B');
    const score = game.score;
    hitBox(run, BOX, () => ladder.run);
    const L = ladder.run;
    assert.equal(L.lx, col * 16 + 8, blocked ? 'left when the right is taken' : 'right of it');
    assert.deepEqual([tile(BOX, 8), game.score - score, sounds.at(-1)], ['U', 200, 'appear']);
    assert.ok(near(L.top, roofLine(world.LV)));
    run(steps(LADDER.pop));
    assert.deepEqual([L.phase, near(L.len, 64)], ['pop', true], 'up to the box at 0.35 s');
    assert.deepEqual(soundsOver(run, steps(LADDER.growAt - LADDER.pop)), ['vine']);
    assert.equal(L.phase, 'grow');
    run(steps(LADDER.grow / 2));
    assert.ok(near(L.len, 64 + (192 - L.top - 64) / 2, 0.5), 'half way at half time');
    const rest = soundsOver(run, steps(LADDER.grow / 2));
    assert.equal(L.phase, 'ready');
    assert.equal(L.len, 192 - L.top);
    const knocks = Math.floor((192 - L.top - 64) / 12);
    assert.equal(L.rung, knocks);
    assert.deepEqual(rest.slice(-1), ['oneup']);
    assert.equal(game.banner.en, 'Climb up to the roof!');
    assert.ok(cam.shake > 0);
    // While it grew the camera went to the ladder, at the bottom.
    assert.ok(Math.abs(cam.x + view.VW / 2 - L.lx) < 4 && near(cam.y, 32, 0.5));
    // The player, left in the air by the hit, came down to the street meanwhile.
    assert.ok(world.P.onGround && near(feet(), 192));
  }
});

test('holding up climbs once; letting go and pressing again climbs again after the way down', () => {
  const run = begin(LV.quillan);
  hitBox(run, BOX, () => ladder.run);
  until(run, () => ladder.run.phase === 'ready', [], 400);
  const L = ladder.run;
  const P = world.P;
  // Walking up to it with up held does not climb; standing at it, up newly held does.
  standAt(L.lx - 30);
  until(run, () => ladder.near, ['right', 'up'], 120);
  run(5, 'up');
  assert.equal(L.phase, 'ready');
  run(1);
  assert.deepEqual(soundsOver(run, 1, 'up'), ['jump']);
  assert.deepEqual([L.phase, centre()], ['climb', L.lx]);
  // Up at 46 px/s, turning every tenth of a second, to the roof line.
  const y0 = P.y;
  const faces = new Set();
  run(30, 'up');
  assert.ok(near(y0 - P.y, 30 * STEP * LADDER.climb, 1e-6));
  for (let i = 0; i < 12; i++) {
    run(1, 'up');
    faces.add(P.face);
  }
  assert.deepEqual([...faces].sort(), [-1, 1]);
  const n = until(run, () => L.phase === 'top', ['up'], 300);
  assert.ok(near((n + 42) * STEP, (192 - L.top) / LADDER.climb, 2 * STEP), 'climbed at 46 px/s');
  assert.equal(feet(), L.top);
  assert.equal(sounds.at(-1), 'door');
  // The screen darkens; at 0.7 s the rooftop opens, once.
  until(run, () => opened.length, ['up'], 60);
  assert.ok(near(L.t, LADDER.roofAt, 1.5 * STEP));
  assert.deepEqual(
    opened.map((o) => o.place),
    ['roof'],
  );
  run(30, 'up');
  music.length = 0;
  opened[0].leave();
  opened[0].leave();
  assert.deepEqual(music, [['start', world.LV.music]], 'the song again, once');
  assert.deepEqual([L.phase, feet(), P.hidden], ['down', L.top, false]);
  // 0.4 s at the top, then down at 60 px/s to the street, facing right.
  run(steps(LADDER.downAfter) - 1, 'up');
  assert.equal(feet(), L.top);
  const down = until(run, () => L.phase === 'ready', ['up'], 300);
  assert.ok(near(down * STEP, (192 - L.top) / LADDER.down + STEP, 2 * STEP));
  assert.deepEqual([feet(), P.face, P.onGround], [192, 1, true]);
  // Still holding up: no second climb.
  run(60, 'up');
  assert.equal(L.phase, 'ready');
  run(1);
  run(1, 'up');
  assert.equal(L.phase, 'climb', 'pressed again: up again');
  // Let go on the way: a press in the very first step after the way down counts.
  until(run, () => opened.length === 2, [], 600);
  opened[1].leave();
  until(run, () => L.phase === 'ready', [], 600);
  run(1, 'up');
  assert.equal(L.phase, 'climb', 'a press right after the way down');
});

test('a used ladder box, or one hit while the street turns, only bumps', () => {
  const run = begin(LV.quillan);
  hitBox(run, BOX, () => ladder.run);
  until(run, () => ladder.run.phase === 'ready', [], 400);
  const before = { ...ladder.run };
  for (const [what, set] of [
    ['a ladder already stands', () => {}],
    ['the street turns', () => (flip.run = { t: 0, fromX: 70, fromY: 8, switched: false })],
  ]) {
    set();
    sounds.length = 0;
    ladderBox(BOX, 8);
    assert.deepEqual(sounds, ['bump'], what);
    assert.deepEqual(ladder.run, before);
    flip.run = null;
  }
  // The cell is a used box now: the head's ordinary bump.
  standAt((BOX + 0.5) * 16);
  run(1);
  sounds.length = 0;
  until(run, () => sounds.includes('bump'), ['A'], 60);
  assert.equal(tile(BOX, 8), 'U');
});

test('a rooftop that cannot load leaves the player on the street with the song playing', async () => {
  const run = begin(LV.quillan);
  const { warn } = console;
  placeLink.open = (place, leave) => openPlace(place, leave);
  placeIO.load = () => Promise.reject(new Error('not there'));
  delete placeIO.modules.roof;
  hitBox(run, BOX, () => ladder.run);
  until(run, () => ladder.run.phase === 'ready', [], 400);
  standAt(ladder.run.lx);
  run(1);
  const logged = [];
  console.warn = (...a) => logged.push(a.join(' '));
  try {
    run(1, 'up');
    until(run, () => ladder.run.went, [], 600);
    await new Promise((r) => setImmediate(r));
  } finally {
    console.warn = warn;
  }
  assert.equal(ladder.run.phase, 'down', 'left at once');
  assert.ok(
    logged.some((l) => l.includes('roof')),
    'noted in the console',
  );
  until(run, () => ladder.run.phase === 'ready', [], 600);
  assert.deepEqual(music.at(-1), ['start', world.LV.music]);
  assert.deepEqual([feet(), world.P.hidden], [192, false]);
});

// The cloud ladder, grown and ready, with the player where `at` puts him.
function cloudReady(at) {
  const run = begin(LV.sky);
  hitBox(run, CLOUD, () => sky.run);
  until(run, () => sky.run.phase === 'ready', [], 600);
  at(sky.run);
  run(1);
  return run;
}

test('the cloud ladder: 6 px, then up to the sky in 5 s with a knock every 16 px; puffs', () => {
  const run = begin(LV.sky);
  hitBox(run, CLOUD, () => sky.run);
  const S = sky.run;
  assert.deepEqual([S.lx, tile(CLOUD, 8), sounds.at(-1)], [CLOUD * 16 + 8, 'U', 'appear']);
  run(steps(SKY.pop));
  assert.ok(near(S.len, SKY.popLen));
  run(steps(SKY.growAt - SKY.pop));
  assert.equal(S.phase, 'grow');
  run(steps(SKY.puffsOver) - steps(SKY.growAt));
  assert.equal(S.puffs, 9, 'nine puffs in the first 1.4 s');
  assert.ok(FX.filter((f) => f.type === 'puff').length >= 1);
  run(steps(SKY.grow / 2) - steps(SKY.puffsOver) + steps(SKY.growAt));
  assert.ok(near(S.len, 6 + 258 / 2, 0.5), 'half way at half time');
  // The camera climbs with the tip, 70 px above it.
  assert.ok(Math.abs(cam.y - (128 - S.len - 70)) < 30);
  const rest = soundsOver(run, steps(SKY.grow / 2));
  assert.deepEqual([S.phase, S.len, 128 - S.len], ['ready', 264, SKY_TOP]);
  assert.equal(S.rung, Math.floor(258 / 16));
  assert.equal(rest.at(-1), 'oneup');
  assert.equal(game.banner.en, 'Climb up the clouds!');
});

test('near the cloud ladder: on the box within 12 px, on the street within 26 px', () => {
  for (const [where, dx, y, want] of [
    ['on the box', 12, 128, true],
    ['on the box, too far', 13, 128, false],
    ['on the street', 26, 192, true],
    ['on the street, too far', 27, 192, false],
  ]) {
    cloudReady((S) => standAt(S.lx + dx, y));
    assert.equal(sky.near, want, where);
  }
});

test('from the street a hop onto the box first; on the box the climb at once', () => {
  for (const [where, dx, y] of [
    ['street', -20, 192],
    ['box', 6, 128],
  ]) {
    const run = cloudReady((S) => standAt(S.lx + dx, y));
    const S = sky.run;
    assert.deepEqual(soundsOver(run, 1, 'up'), ['jump']);
    if (where === 'box') {
      assert.deepEqual([S.phase, centre()], ['climb', S.lx]);
      continue;
    }
    assert.equal(S.phase, 'hop');
    // The arc: out to the side of the start and up above the box before landing on it.
    let out = 0;
    let high = 192;
    for (let i = 0; i < steps(SKY.hop) - 1; i++) {
      run(1);
      out = Math.min(out, centre() - (S.hx + (S.lx - S.hx) * (S.t / SKY.hop)));
      high = Math.min(high, feet() - (192 + (128 - 192) * (S.t / SKY.hop)));
    }
    assert.ok(near(out, -SKY.hopOut, 0.1) && near(high, -SKY.hopUp, 0.1));
    run(1);
    assert.deepEqual([S.phase, centre(), feet()], ['climb', S.lx, 128]);
  }
});

test('the plane comes, opens its door, the cabin opens; back, it waits open and climbing goes in', () => {
  const run = cloudReady((S) => standAt(S.lx, 128));
  const S = sky.run;
  const P = world.P;
  run(1, 'up');
  const up = until(run, () => S.phase !== 'climb', [], 600);
  assert.ok(near(up * STEP, 264 / SKY.climb, 2 * STEP), 'up at 54 px/s');
  assert.deepEqual([S.phase, feet(), P.face], ['come', SKY_TOP, 1]);
  assert.deepEqual(hums, [['jetSound', 'come']]);
  run(steps(SKY_COME / 2));
  assert.ok(S.plane > 0.49 && S.plane < 0.51);
  run(steps(SKY_COME / 2));
  assert.deepEqual([S.phase, S.plane], ['door', 1]);
  assert.deepEqual(hums.at(-1), ['jetSound', 'idle']);
  assert.ok(near(cam.y, SKY_CAM, 1), 'the camera at the plane');
  // The door: open over 0.9 s with its sound at 0.25 s; the walk from 1.0 s; in at 1.95 s.
  assert.deepEqual(soundsOver(run, steps(SKY.doorSound) + 1), ['door']);
  run(steps(SKY.doorOpen - SKY.doorSound));
  assert.equal(S.door, 1);
  run(steps(SKY.walkFrom + SKY.walk - SKY.doorOpen));
  assert.ok(near(centre(), S.lx + SKY.doorRight, 0.01), 'at the door');
  assert.equal(P.hidden, false);
  run(steps(SKY.hideAt - SKY.walkFrom - SKY.walk) + 1);
  assert.equal(P.hidden, true);
  until(run, () => opened.length, [], 30);
  assert.deepEqual([S.phase, opened[0].place], ['cabin', 'plane']);
  assert.deepEqual(hums.at(-1), ['jetSound', 'off']);
  // Back: out of the dark at the door, back to the ladder facing left, down to the box.
  music.length = 0;
  opened[0].leave();
  assert.deepEqual([S.phase, S.plane, S.door, P.hidden, cam.y], ['out', 1, 1, true, SKY_CAM]);
  assert.deepEqual(music, [['start', world.LV.music]]);
  run(steps(SKY.outWalkFrom) + 1);
  assert.equal(P.hidden, false);
  run(steps(SKY.walk / 2));
  assert.equal(P.face, -1);
  until(run, () => S.phase === 'down', [], 60);
  assert.equal(centre(), S.lx);
  const down = until(run, () => S.phase === 'ready', [], 600);
  assert.ok(near(down * STEP, 264 / SKY.down, 2 * STEP), 'down at 66 px/s');
  assert.deepEqual([feet(), S.plane, S.door], [128, 1, 1], 'the plane still there, door open');
  // Up again: straight to the open door and in, with no plane to wait for.
  run(1);
  run(1, 'up');
  until(run, () => S.phase !== 'climb', [], 600);
  assert.equal(S.phase, 'door');
  assert.equal(hums.filter(([, m]) => m === 'come').length, 1);
  const inside = until(run, () => opened.length === 2, [], 200);
  assert.ok(near(inside * STEP, SKY.cabinAt, 2 * STEP));
});

test('the plane stops with its door 1L on the cloud, 14 px right of the ladder', () => {
  const lx = CLOUD * 16 + 8;
  const at = planeAt(lx, 1);
  assert.deepEqual([at.x, at.y, at.s], [lx + 14, SKY_TOP, 1]);
  const door = doorRectAt(lx);
  assert.ok(near((door.x0 + door.x1) / 2, lx + 14) && near(door.y1, SKY_TOP));
  // The photographs' door, fitted into the plane's frame, is the one the game walks into.
  for (const k of ['x', 'sill', 'w', 'h']) assert.ok(near(DOOR_FRAC[k], PLANE_DOOR[k]), k);
  assert.ok(near(PIC.w / PIC.h, PLANE_W / PLANE_H, 0.01), 'the pictures keep their shape');
  // Far off it is a glint 150 px right of the ladder and 88 px above the cloud.
  const far = planeAt(lx, 0);
  assert.ok(
    far.s < 0.05 && Math.abs(far.x - (lx + 150)) < 4 && Math.abs(far.y - (SKY_TOP - 88)) < 3,
  );
});
