// The turn-around box and the door of building 359: the street turns to its other side and back
// as it was left, the door opens onto the classroom and closes behind the player, and a place
// that cannot open leaves the player on the street with the song playing.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { STEP, boot, start, driver, music } from './world-flag-kit.mjs';
import { until } from './world-player-kit.mjs';
import { makeBuilder } from '../../client/world/builder.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { game, world } from '../../client/world/state.js';
import { setTile, tile } from '../../client/world/grid.js';
import { travel } from '../../client/world/pipes.js';
import { flip, FLIP } from '../../client/world/street/flip.js';
import { door, DOOR } from '../../client/world/street/door.js';
import { placeLink } from '../../client/world/placelink.js';
import { openPlace, placeIO } from '../../client/places/open.js';

globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_ROOMS = ROOMS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
const QUILLAN = 3; // level key 1-1: the turn-around box at (70, 8)
const BOX = 70;
const DOOR_RECT = ROOMS.yeshiva359.door;

let run;
const opened = [];
beforeEach(() => {
  boot();
  start(QUILLAN);
  run = driver();
  opened.length = 0;
  placeLink.open = (place, leave) => opened.push({ place, leave });
});

// Under the box at column x, jumping until the head hits it.
function hitBox(x, row = 8) {
  const P = world.P;
  Object.assign(P, { x: (x + 0.5) * 16 - P.w / 2, vx: 0 });
  until(run, () => P.onGround);
  until(run, () => flip.run, ['A'], 60);
  assert.equal(tile(x, row), 'F', 'the box is never used up');
}

const centre = () => world.P.x + world.P.w / 2;

test('the street turns to 359 at 0.6 s, back under the box, and again to the side as it was left', () => {
  hitBox(BOX);
  const n = until(run, () => world.LV.room === 'yeshiva359');
  assert.ok(Math.abs((n + 1) * STEP - FLIP.switchAt) < 2 * STEP, 'the switch at 0.6 s');
  assert.deepEqual([centre(), world.P.face], [DOOR_RECT.x0 - FLIP.beforeDoor, 1]);
  assert.equal(game.banner.en, ROOMS.yeshiva359.en);
  until(run, () => !flip.run);
  // A coin taken on the turned street stays taken.
  const R = world.LV;
  setTile(9, 9, '.');
  hitBox(27);
  until(run, () => !world.LV.room);
  until(run, () => !flip.run);
  assert.deepEqual([centre(), world.P.face, world.P.onGround], [(BOX + 0.5) * 16, 1, true]);
  assert.equal(travel.stash, null);
  hitBox(BOX);
  until(run, () => world.LV.room === 'yeshiva359');
  assert.equal(world.LV, R, 'the very same street');
  assert.deepEqual([tile(9, 9), !!world.LV.replay], ['.', false]);
});

test('the door: up opens it once, the classroom opens at 1.25 s, leaving closes it behind', () => {
  hitBox(BOX);
  until(run, () => world.LV.room === 'yeshiva359' && !flip.run);
  const P = world.P;
  // Walking up to the door with up already held does not open it.
  until(run, () => centre() >= DOOR_RECT.x0 - 4, ['right', 'up'], 200);
  run(3, 'up');
  assert.equal(door.run, null);
  assert.equal(door.near, true, 'at the door');
  run(1);
  run(1, 'up');
  assert.equal(door.run?.phase, 'open');
  const mid = (DOOR_RECT.x0 + DOOR_RECT.x1) / 2;
  run(Math.round(DOOR.walkTo / STEP) + 2);
  assert.ok(Math.abs(centre() - mid) < 0.01, 'walked to the middle');
  assert.equal(P.hidden, false);
  run(Math.round((DOOR.hideAt - DOOR.walkTo) / STEP) + 1);
  assert.equal(P.hidden, true);
  assert.equal(opened.length, 0);
  run(Math.round((DOOR.placeAt - DOOR.hideAt) / STEP) + 1);
  assert.deepEqual(
    opened.map((o) => o.place),
    ['classroom'],
  );
  run(60);
  assert.equal(opened.length, 1, 'opened once; the door stays open meanwhile');
  music.length = 0;
  opened[0].leave();
  opened[0].leave();
  assert.deepEqual([door.run.phase, P.face, P.hidden], ['close', -1, true]);
  assert.deepEqual(music, [['start', world.LV.music]], 'the song restarts once');
  run(Math.round(DOOR.showAgain / STEP) + 1);
  assert.equal(P.hidden, false);
  until(run, () => !door.run, [], 120);
  assert.equal(world.LV.room, 'yeshiva359');
});

test('a place that cannot load or throws while opening is left at once', async () => {
  const cases = [
    ['a module that fails to load', () => Promise.reject(new Error('404')), /Not open yet/],
    [
      'an opener that throws',
      async () => ({ openClass: () => assert.fail('thrown') }),
      /This browser cannot show this place/,
    ],
  ];
  const { error, warn } = console;
  // The player is told why, on the page's toast line.
  const line = { textContent: '', classList: { add() {}, remove() {} } };
  const hadDocument = 'document' in globalThis;
  const doc = globalThis.document;
  globalThis.document = { getElementById: (id) => (id === 'toast' ? line : null) };
  try {
    for (const [what, load, said] of cases) {
      placeIO.load = load;
      delete placeIO.modules.classroom;
      let left = 0;
      line.textContent = '';
      console.error = console.warn = () => {};
      try {
        await openPlace('classroom', () => (left += 1));
      } finally {
        Object.assign(console, { error, warn });
      }
      assert.equal(left, 1, what);
      assert.match(line.textContent, said, what);
    }
  } finally {
    if (hadDocument) globalThis.document = doc;
    else delete globalThis.document;
  }
  // Through the door: the player is back on the street with the song playing.
  placeLink.open = (place, leave) => openPlace(place, leave);
  hitBox(BOX);
  until(run, () => world.LV.room === 'yeshiva359' && !flip.run);
  Object.assign(world.P, { x: (DOOR_RECT.x0 + DOOR_RECT.x1) / 2 - world.P.w / 2 });
  run(1);
  music.length = 0;
  console.error = console.warn = () => {};
  try {
    run(1, 'up');
    until(run, () => door.run?.phase === 'wait', [], 120);
    await new Promise((r) => setImmediate(r));
    assert.equal(door.run.phase, 'close', 'left at once');
  } finally {
    Object.assign(console, { error, warn });
  }
  until(run, () => !door.run, [], 120);
  assert.deepEqual(music.at(-1), ['start', world.LV.music]);
  assert.equal(world.P.hidden, false);
});
