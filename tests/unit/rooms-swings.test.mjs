// The swings through the real up-pipe of the olive treetops: the clock and the coin at 12 s, the
// squeak at each turn of the swings, the playground recording started in the room and faded in
// the level, where the picture lies on the screen, the seats' swing and Tevan's push.
import test, { beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { PIPES, STEP, boot, enterRoom, sceneState, sounds, steps } from './rooms-kit.mjs';
import { music } from './world-player-kit.mjs';
import { world } from '../../client/world/state.js';
import { SW, pushWeights, seatAt, swingGeo } from '../../client/rooms/swings-geo.js';

PIPES.swings = [0, 97];
const swings = () => sceneState('swings');
const seconds = (s) => Math.round(s / STEP);

// The recorder keeps the playing track as the audio object reports it.
const audio = globalThis.ZTAudio;
audio.playTrack = (k) => {
  music.push(['track', k]);
  audio.track = k;
};
audio.stopTrack = (fade) => {
  music.push(['stopTrack', fade]);
  audio.track = null;
};

beforeEach(() => {
  boot();
  audio.track = null;
  delete globalThis.ZT_SWING_T;
  enterRoom('swings');
  music.length = 0;
});

test('the big coin may show once the swings have gone 12 s; the swinging never stops', () => {
  steps(seconds(11.9));
  assert.equal(world.LV.bigReady, undefined);
  steps(seconds(0.15));
  assert.equal(world.LV.bigReady, true);
  steps(seconds(30));
  assert.ok(swings().t > 42);
});

test('a squeak at every turn, twice a period, not at the first step', () => {
  const at = [];
  for (let i = 0; i < seconds(2 * SW.per + 0.1); i++) {
    sounds.length = 0;
    steps(1);
    if (sounds.includes('creak')) at.push(swings().t);
  }
  assert.equal(at.length, 4);
  at.forEach((t, k) => {
    const turn = ((k + 1) * SW.per) / 2;
    assert.ok(t >= turn && t < turn + 2 * STEP, `the squeak at ${t}, the turn at ${turn}`);
  });
});

test('the playground recording plays in the room, fades over 0.8 s in the level, and comes back', () => {
  steps(1);
  assert.deepEqual(music, [['track', 'playground']]);
  steps(10);
  assert.equal(music.length, 1, 'started once');
  const exit = world.LV.pipes.find((p) => p.exit);
  const P = world.P;
  Object.assign(P, { x: (exit.x + 1) * 16 - P.w / 2, y: exit.y * 16 - P.h, vx: 0, onGround: true });
  for (let i = 0; i < 400 && world.LV.room; i++) steps(1, 'down');
  assert.equal(world.LV.room, undefined);
  assert.ok(!music.some(([k]) => k === 'stopTrack'), 'not while in the pipes');
  for (let i = 0; i < 200 && !music.some(([k]) => k === 'stopTrack'); i++) steps(1);
  assert.deepEqual(music.at(-1), ['stopTrack', 0.8]);
  enterRoom('swings', { fresh: false });
  steps(1);
  assert.deepEqual(music.at(-1), ['track', 'playground']);
});

test('a debugging value holds the swings at one moment', () => {
  globalThis.ZT_SWING_T = 1.2;
  steps(30);
  assert.equal(swings().t, 1.2);
  delete globalThis.ZT_SWING_T;
});

test('the picture covers the screen with its 0.86 line on the room floor; wide screens crop it', () => {
  // [width, height, camera y] -> picture box and the scene's lines
  const cases = [
    [320, 192, 32, { w: 320, h: 213.33, y: -21.33, ground: 151.47, horizon: 97.07 }],
    [480, 192, 32, { w: 480, h: 320, y: -115.2, ground: 144, horizon: 62.4 }],
    [240, 192, 32, { w: 288, h: 192, y: 0, ground: 155.52, horizon: 106.56 }],
  ];
  for (const [VW, VH, camY, want] of cases) {
    const g = swingGeo(VW, VH, camY);
    const got = Object.fromEntries(Object.keys(want).map((k) => [k, Math.round(g[k] * 100) / 100]));
    assert.deepEqual(got, want, `${VW} x ${VH}`);
    assert.ok(g.y <= 0 && g.y + g.h >= VH);
    const p = g.project(0, 0, 0);
    assert.deepEqual([p.x, p.y, p.s], [VW / 2, g.ground, 1]);
    const far = g.project(1, 0, -1e9);
    assert.ok(Math.abs(far.y - g.horizon) < 1e-6, 'the ground meets the horizon');
  }
});

test('the seats swing from the back, at Tevan hands, to the front; he reaches and pushes around the back turn', () => {
  const back = seatAt(0);
  const front = seatAt(SW.per / 2);
  assert.ok(Math.abs(back.z + SW.Lc * Math.sin(SW.A)) < 1e-9 && back.z < 0);
  assert.ok(Math.abs(front.z - SW.Lc * Math.sin(SW.A)) < 1e-9);
  assert.ok(Math.abs(back.y - (SW.beam - SW.Lc * Math.cos(SW.A))) < 1e-9);
  // [phase of the period, contact, reach]
  const cases = [
    [0, 1, 1],
    [0.5, 0, 0],
    [-0.2, 0, 0.79],
    [-0.085, 0.5, 1],
    [0.16, 0.5, 1],
  ];
  for (const [f, contact, reach] of cases) {
    const w = pushWeights((f + 1) * SW.per);
    assert.ok(Math.abs(w.contact - contact) < 0.01, `contact at ${f}: ${w.contact}`);
    assert.ok(Math.abs(w.reach - reach) < 0.01, `reach at ${f}: ${w.reach}`);
  }
});
