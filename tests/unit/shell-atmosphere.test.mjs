// The atmosphere layer: which motes, how many, the camera shift, and the vignette cache.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { atmos, drawAtmosphere, moteKind, stepMotes } from '../../client/shell/atmosphere.js';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { SCENES, go, shell } from '../../client/shell/scenes.js';
import { resize } from '../../client/shell/screen.js';
import { pauseOnHide } from '../../client/shell/ui.js';

const recorder = () => {
  const calls = [];
  const grad = { addColorStop() {} };
  const ctx = new Proxy(
    {},
    {
      get: (_t, k) =>
        k === 'createRadialGradient'
          ? () => grad
          : (...a) => {
              calls.push([k, ...a]);
            },
      set: () => true,
    },
  );
  return { ctx, calls };
};

test('the kind of motes', () => {
  const table = [
    [{ levelName: '1-5', backdrop: { motes: 'gold' } }, 'dust'],
    [{ levelName: '1-1', backdrop: { motes: 'snow' } }, 'snow'],
    [{ levelName: '1-1', backdrop: {} }, null],
    [{ inRoom: true, roomMotes: 'gold', levelName: '1-5' }, 'gold'],
    [{ inRoom: true }, 'dust'],
  ];
  for (const [where, want] of table) assert.equal(moteKind(where), want, JSON.stringify(where));
});

test('particle counts, camera shift, and the vignette painted once per size', () => {
  resize({ innerWidth: 1280, innerHeight: 720, devicePixelRatio: 1 });
  let painted = 0;
  setCanvasMaker(() => {
    painted++;
    return { getContext: () => recorder().ctx };
  });
  const { ctx } = recorder();
  drawAtmosphere(ctx, { levelName: '1-1', backdrop: { motes: 'snow' } }, { now: 0 });
  assert.equal(atmos.parts.length, 70);
  drawAtmosphere(ctx, { levelName: '1-5', camX: 0 }, { now: 0.01 });
  assert.equal(atmos.parts.length, 26, 'a change of kind starts over');
  const xs = atmos.parts.map((p) => p.x);
  drawAtmosphere(ctx, { levelName: '1-5', camX: 0 }, { now: 0.02 });
  assert.equal(painted, 1, 'the vignette is reused');
  resize({ innerWidth: 1280, innerHeight: 700, devicePixelRatio: 1 });
  drawAtmosphere(ctx, { levelName: '1-5', camX: 0 }, { now: 0.03 });
  assert.equal(painted, 2, 'repainted for a new size');
  assert.ok(
    atmos.parts.every((p, i) => Math.abs(p.x - xs[i]) < 1),
    'dust barely drifts',
  );
});

test('motes move against the camera by depth and wrap at the edges', () => {
  resize({ innerWidth: 1280, innerHeight: 720, devicePixelRatio: 1 });
  const parts = [
    { x: 100, y: 50, z: 1, ph: 0 },
    { x: 1, y: 50, z: 1, ph: 0 },
  ];
  shell.tNow = 0;
  stepMotes('dust', parts, 0, 10, 0);
  assert.equal(parts[0].x, 95); // 10 px of camera x 1 x 0.5
  assert.ok(parts[1].x > 300, 'wrapped to the right side');
  const snow = [{ x: 50, y: 194.5, z: 1, ph: 0 }];
  stepMotes('snow', snow, 0.05, 0, 0, () => 0.5);
  assert.equal(snow[0].y, -2, 'fell out at the bottom, back at the top');
});

test('hiding the page pauses a level only', () => {
  SCENES.level = { canPause: () => true };
  SCENES.pause = {};
  SCENES.map = {};
  go('map');
  assert.equal(pauseOnHide(), false);
  go('level');
  assert.equal(pauseOnHide(), true);
  assert.equal(shell.scene, 'pause');
  SCENES.level.canPause = () => false; // dying, on the flag pole, a film playing
  go('level');
  assert.equal(pauseOnHide(), false);
  assert.equal(shell.scene, 'level');
});
