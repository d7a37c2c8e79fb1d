// The drone of the family house: its timeline and positions from the box to the pool (come,
// grab, lift, fade), the player hanging under it, the camera, the hum, nothing else moving and no
// harm meanwhile; back from the pool past the gate; a pool that throws while opening leaves the
// player on the street with the level's song playing.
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
import { cam, game, world, ENTS } from '../../client/world/state.js';
import { tile } from '../../client/world/grid.js';
import { spawnDef } from '../../client/world/spawn.js';
import { setForm } from '../../client/world/player.js';
import { anyBusy } from '../../client/world/features.js';
import { hurt } from '../../client/world/player-life.js';
import { placeLink } from '../../client/world/placelink.js';
import { PLACES, openPlace, placeIO } from '../../client/places/open.js';
import { drone, DRONE, zaltovBox } from '../../client/world/street/drone.js';
import { view } from '../../client/shell/screen.js';
import { ROTORS } from '../../client/world/draw/street-drone.js';
import { DRONE_ROTORS } from '../../art/generators/real/drone.mjs';

const near = (a, b, eps = 1e-6) => Math.abs(a - b) <= eps;

// Back from the pool the player stands 22 px past the gate's centre, or as near it as the stone
// beside the gate lets him, clear of it.
function assertPastGate() {
  const P = world.P;
  const cells = [];
  for (let c = Math.floor(P.x / 16); c <= Math.floor((P.x + P.w - 0.01) / 16); c++)
    for (let r = Math.floor(P.y / 16); r <= Math.floor((P.y + P.h - 0.01) / 16); r++)
      cells.push(tile(c, r));
  assert.ok(!cells.includes('S'), 'clear of the stone');
  const want = ZALTOV().gate + DRONE.back;
  assert.ok(centre() <= want && centre() >= want - P.w / 2, 'just past the gate');
}
const ZALTOV = () => world.LV.def.zaltov;
const BOX = () => ZALTOV().boxes[0];

test('the drone comes, grabs, lifts the player over the house and fades into the pool', () => {
  const run = begin(LV.florida);
  const b = BOX();
  // A soldier on the street must stand still the whole way.
  spawnDef({ type: 'soldier', x: b.x + 6, y: 12 });
  const soldier = ENTS.at(-1);
  setForm(1);
  standAt((b.x + 0.5) * 16);
  run(1);
  const camAt = { x: cam.x, y: cam.y };
  zaltovBox(b.x, b.y, 'D');
  const D = drone.run;
  assert.deepEqual(
    [tile(b.x, b.y), sounds.at(-1), game.banner.en],
    ['U', 'appear', 'A drone! Hold on tight'],
  );
  assert.deepEqual(hums, [['droneHum', true]]);
  assert.deepEqual([D.x0, D.y0], [camAt.x + view.VW + 30, camAt.y - 30], 'beyond the top right');
  const at = { x: soldier.x, y: soldier.y };
  const P = world.P;
  // Come: 1.4 s to 14 px above the player.
  assert.deepEqual(soundsOver(run, steps(DRONE.come)), ['kick']);
  assert.deepEqual([D.phase, D.x, D.y], ['grab', centre(), P.y - DRONE.hang]);
  assert.equal(feet(), 192);
  const grabX = D.x;
  // Grab: 0.5 s trembling over the player, who hangs from it from now on.
  run(steps(DRONE.grab) - 1);
  assert.ok(Math.abs(D.x - grabX) <= 0.6 && near(P.y, D.y + DRONE.hang));
  assert.ok(anyBusy());
  hurt();
  assert.deepEqual([P.form, P.dead], [1, 0], 'no harm while it flies');
  assert.deepEqual(soundsOver(run, 1), ['jump']);
  assert.equal(D.phase, 'lift');
  // Lift: toward the house's middle (2.2 s) and up to 70 px above the level's top (2.6 s).
  run(steps(DRONE.liftX));
  assert.ok(Math.abs(D.x - ZALTOV().x) <= DRONE.sway + 0.01, 'over the house');
  run(steps(DRONE.lift - DRONE.liftX));
  assert.equal(D.phase, 'fade');
  assert.ok(near(D.y, -DRONE.above, 0.5));
  assert.deepEqual([centre(), P.y - D.y, P.face], [D.x, DRONE.hang, 1], 'hanging under it');
  assert.ok(near(cam.y, 0, 0.5) && Math.abs(cam.x + view.VW / 2 - D.x) < 12, 'the camera with it');
  // Fade: it rises at 40 px/s; at 0.45 s the pool opens, once, and the hum stops.
  const y0 = D.y;
  run(steps(DRONE.fade) - 1);
  assert.ok(near(y0 - D.y, (steps(DRONE.fade) - 1) * STEP * DRONE.rise, 1e-6));
  assert.equal(opened.length, 0);
  run(1);
  assert.deepEqual(
    opened.map((o) => o.place),
    ['pool'],
  );
  assert.deepEqual(hums.at(-1), ['droneHum', false]);
  run(20);
  assert.equal(opened.length, 1);
  assert.deepEqual([soldier.x, soldier.y], [at.x, at.y], 'nothing else moved');

  // Back from the pool: on the street 22 px past the gate, facing right, the song again.
  music.length = 0;
  opened[0].leave();
  opened[0].leave();
  assert.equal(drone.run, null);
  assert.deepEqual([feet(), P.face, P.hidden], [192, 1, false]);
  assertPastGate();
  assert.ok(near(cam.x, centre() - 0.4 * view.VW) && cam.y === 32);
  assert.deepEqual(music, [['start', world.LV.music]]);
  assert.equal(game.banner.en, 'Back on the street — keep going!');
  run(1);
  assert.equal(anyBusy(), false);
});

test('the house box used, or hit while the drone flies, only bumps', () => {
  const run = begin(LV.florida);
  const b = BOX();
  hitBox(run, b.x, () => drone.run);
  sounds.length = 0;
  zaltovBox(b.x, b.y, 'D');
  assert.deepEqual(sounds, ['bump']);
  assert.equal(hums.filter(([, on]) => on).length, 1);
  opened.length = 0;
  until(run, () => opened.length, [], 600);
  opened[0].leave();
  // Used: the head's ordinary bump, and no second flight.
  const P = world.P;
  Object.assign(P, { x: (b.x + 0.5) * 16 - P.w / 2, y: 192 - P.h, vx: 0 });
  run(1);
  sounds.length = 0;
  until(run, () => sounds.includes('bump'), ['A'], 60);
  assert.equal(drone.run, null);
});

test('a pool that throws while opening leaves the player on the street with the song playing', async () => {
  const run = begin(LV.florida);
  const got = [];
  placeLink.open = (place, leave) => openPlace(place, leave);
  placeIO.load = async () => ({
    openPool: (o) => {
      got.push(o);
      throw new Error('broken pool');
    },
  });
  delete placeIO.modules.pool;
  hitBox(run, BOX().x, () => drone.run);
  const { error } = console;
  const logged = [];
  console.error = (...a) => logged.push(a.join(' '));
  try {
    until(run, () => drone.run?.went, [], 600);
    await new Promise((r) => setImmediate(r));
  } finally {
    console.error = error;
  }
  assert.equal(drone.run, null, 'left at once');
  assert.deepEqual(
    [got[0]?.mode, got[0]?.version],
    ['drone', PLACES.pool.version],
    'opened as the drone flight',
  );
  assert.ok(logged.some((l) => l.includes('pool')));
  assert.deepEqual(music.at(-1), ['start', world.LV.music]);
  assert.deepEqual([feet(), world.P.onGround], [192, true]);
  assertPastGate();
  const x0 = centre();
  run(10, 'left');
  assert.ok(centre() < x0, 'and plays on');
});

test("the rotor discs sit on the drone picture's rotors", () => {
  assert.deepEqual(ROTORS, DRONE_ROTORS);
});
