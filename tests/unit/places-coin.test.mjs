// The 3D big coin: made only when not yet taken, taken within reach once, flying up and gone
// after 0.9 s, and never in step with another coin.
import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import * as THREE from 'three';
import { createCanvas } from '@napi-rs/canvas';
import { IO } from '../../client/places/three/io.js';
import { makeBigCoin } from '../../client/places/three/coin.js';

IO.canvas = (w, h) => createCanvas(w, h);

// A stand-in for the page's big-coin store.
function bigStore(taken = []) {
  const has = new Set(taken);
  const took = [];
  return {
    value: 5,
    took,
    has: (id) => has.has(id),
    take: (id) => {
      took.push(id);
      has.add(id);
      return true;
    },
  };
}

afterEach(() => {
  delete globalThis.ZT_BIG;
});

const COIN = { id: 'classroom', x: -3.15, y: 1.6, z: -3.85, size: 0.75, lightI: 1 };

test('a coin already taken makes nothing and cannot be taken', () => {
  globalThis.ZT_BIG = bigStore(['classroom']);
  const scene = new THREE.Scene();
  const c = makeBigCoin(THREE, { ...COIN, scene });
  assert.equal(c.got, true);
  assert.equal(c.group, null);
  assert.equal(scene.children.length, 0);
  assert.equal(c.update(1 / 60, COIN.x, 1, COIN.z), false);
  assert.deepEqual(globalThis.ZT_BIG.took, []);
  c.dispose();
});

test('the coin is a reeded disc with two faces, a glow, five sparkles and a light', () => {
  const scene = new THREE.Scene();
  const c = makeBigCoin(THREE, { ...COIN, scene });
  assert.equal(c.group.parent, scene);
  const meshes = [];
  const sprites = [];
  const lights = [];
  c.group.traverse((o) => {
    if (o.isMesh) meshes.push(o);
    if (o.isSprite) sprites.push(o);
    if (o.isLight) lights.push(o);
  });
  assert.equal(meshes.length, 3);
  assert.equal(sprites.length, 6);
  assert.equal(lights.length, 1);
  assert.equal(lights[0].distance, 0.75 * 5);
  assert.ok(
    sprites.every((s) => s.material.blending === THREE.AdditiveBlending && !s.material.depthWrite),
  );
  // The face picture: gold at the middle, transparent outside the disc.
  const face = meshes.find((m) => m.geometry.type === 'CircleGeometry').material.map.image;
  const px = (x, y) => face.getContext('2d').getImageData(x, y, 1, 1).data;
  assert.equal(px(1, 1)[3], 0);
  const mid = px(128, 200);
  assert.ok(mid[3] === 255 && mid[0] > 150 && mid[2] < 120, `gold ${mid}`);
  assert.equal(
    makeBigCoin(THREE, { ...COIN, light: false }).group.children.some((o) => o.isLight),
    false,
  );
});

test('taken only within reach and reachY: true exactly once, saved and told', () => {
  globalThis.ZT_BIG = bigStore();
  const told = [];
  const c = makeBigCoin(THREE, { ...COIN, onTake: (v) => told.push(v) });
  const reach = 0.75 / 2 + 0.45;
  const cases = [
    ['no body', [], false],
    ['far away', [0, 1, 0], false],
    ['just outside the reach', [COIN.x + reach + 0.01, 1, COIN.z], false],
    ['under it, 1.35 m below', [COIN.x, 0.25, COIN.z], false],
    ['over it, 1.4 m above', [COIN.x, 3, COIN.z], false],
  ];
  for (const [name, body, want] of cases) assert.equal(c.update(1 / 60, ...body), want, name);
  assert.equal(c.update(1 / 60, COIN.x + reach - 0.02, 1, COIN.z), true);
  assert.equal(c.got, true);
  for (let i = 0; i < 10; i++) assert.equal(c.update(1 / 60, COIN.x, 1, COIN.z), false);
  assert.deepEqual(globalThis.ZT_BIG.took, ['classroom']);
  assert.deepEqual(told, [5]);
});

test('without ZT_BIG the coin is shown, worth 50, and taking it only tells the place', () => {
  const told = [];
  const c = makeBigCoin(THREE, { ...COIN, onTake: (v) => told.push(v) });
  assert.ok(c.group);
  assert.equal(c.update(1 / 60, COIN.x, 1, COIN.z), true);
  assert.deepEqual(told, [50]);
});

test('once taken it flies up 1.2 m, shrinks, and is gone after 0.9 s', () => {
  const scene = new THREE.Scene();
  const c = makeBigCoin(THREE, { ...COIN, scene });
  const disposed = [];
  c.group.traverse((o) => {
    if (o.material) o.material.addEventListener('dispose', () => disposed.push(o));
  });
  assert.equal(c.update(1 / 60, COIN.x, 1, COIN.z), true);
  for (let i = 0; i < 27; i++) c.update(1 / 60);
  assert.ok(Math.abs(c.group.position.y - (1.6 + 1.2 * 0.5)) < 0.05, 'halfway up at 0.45 s');
  assert.equal(c.group.parent, scene);
  for (let i = 0; i < 27; i++) c.update(1 / 60);
  assert.ok(Math.abs(c.group.position.y - 2.8) < 1e-9);
  assert.equal(c.group.visible, false);
  assert.equal(c.group.parent, null);
  assert.ok(disposed.length >= 9, 'materials released');
  c.update(1 / 60);
  c.dispose();
});

test('two coins made together spin and bob out of step', () => {
  const a = makeBigCoin(THREE, COIN);
  const b = makeBigCoin(THREE, COIN);
  a.update(1 / 60);
  b.update(1 / 60);
  assert.notEqual(a.t, b.t);
  assert.notEqual(a.group.position.y, b.group.position.y);
  // The clock starts in [0, 6): the random source decides.
  assert.ok(Math.abs(makeBigCoin(THREE, { ...COIN, rand: () => 0.5 }).t - 3) < 1e-9);
});
