// The 3D figure's pictures, the third-person camera against walls and in a box, and the choice
// of camera walls, on real three.js objects without a renderer.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as THREE from 'three';
import { createCanvas } from '@napi-rs/canvas';
import { IO } from '../../client/places/three/io.js';
import { makePlayer3D, pickOccluders, thirdPersonCam } from '../../client/places/three/figure.js';

// Pictures arrive when a test says so.
const loads = [];
IO.canvas = (w, h) => createCanvas(w, h);
IO.loadTexture = (_T, url, onLoad, onError) => {
  const t = new THREE.Texture();
  loads.push({ url, t, onLoad, onError });
  return t;
};
const arrive = (key, w, h) => {
  const l = loads.find((x) => x.url.includes(`/${key}.webp`) && !x.done);
  l.done = true;
  l.t.image = { width: w, height: h };
  l.onLoad(l.t);
};

function figure(opts) {
  loads.length = 0;
  const scene = new THREE.Scene();
  const fig = makePlayer3D(THREE, scene, 'bina', opts);
  const cam = new THREE.PerspectiveCamera();
  return { scene, fig, cam };
}

// Runs the figure for `secs` at 60 frames a second and counts picture changes.
function run(fig, cam, secs, moving, { turn = 0, air = false, yaw } = {}) {
  let changes = 0;
  let last = fig.pic;
  for (let i = 0; i < Math.round(secs * 60); i++) {
    fig.update(1 / 60, 0, 0, 0, moving, turn, cam, air, yaw);
    if (fig.pic !== last) changes++;
    last = fig.pic;
  }
  return changes;
}

test('the pictures come from the character folder with the faces version; height from the table', () => {
  globalThis.ZT_FACES_VERSION = 7;
  globalThis.ZT_CHAR_H3 = { bina: 1.3 };
  const { scene, fig } = figure();
  assert.deepEqual(
    loads.map((l) => l.url),
    ['idle', 'run', 'jump', 'back'].map((k) => `assets/chars/bina/${k}.webp?v=7`),
  );
  assert.equal(fig.height, 1.3);
  assert.ok(scene.children.includes(fig.mesh) && scene.children.includes(fig.blob));
  assert.equal(figure({ height: 2 }).fig.height, 2);
  delete globalThis.ZT_CHAR_H3;
  delete globalThis.ZT_FACES_VERSION;
  assert.equal(figure().fig.height, 1.62);
  fig.dispose();
  assert.equal(scene.children.length, 0);
});

test('walking flips between running and standing seven times a second at 1.4 m/s', () => {
  for (const [speed, perSec] of [
    [1.4, 7],
    [1.9, 9.5],
    [3, 11.2], // capped at 1.6 times the stride
  ]) {
    const { fig, cam } = figure();
    const n = run(fig, cam, 4, speed);
    assert.ok(Math.abs(n / 4 - perSec) <= 0.5, `${speed} m/s: ${n / 4} a second`);
  }
  const { fig, cam } = figure();
  assert.equal(run(fig, cam, 1, 0.1), 0, 'standing still never flips');
  run(fig, cam, 0.1, 1.4, { air: true });
  assert.equal(fig.pic, 'jump');
});

test('the picture sets the card size and the mirroring follows the turn', () => {
  const { fig, cam } = figure({ height: 1.5 });
  arrive('idle', 300, 1000);
  cam.position.set(0, 1.5, 3);
  fig.update(1 / 60, 1, 0, 2, 0, 0, cam, false);
  assert.ok(Math.abs(fig.mesh.scale.x - 1.5 * 0.3) < 1e-9 && fig.mesh.scale.y === 1.5);
  assert.equal(fig.mesh.position.x, 1, 'turning in place does not move it');
  fig.update(1 / 60, 1, 0, 2, 0, 0.5, cam, false);
  assert.equal(fig.face, -1);
  assert.ok(fig.mesh.scale.x < 0);
  fig.update(1 / 60, 1, 0, 2, 0, 0.02, cam, false);
  assert.equal(fig.face, -1, 'a small turn keeps the side');
  fig.update(1 / 60, 1, 0, 2, 0, -0.5, cam, false);
  assert.equal(fig.face, 1);
  // The card turns to the camera; the blob lies on the floor given.
  const { fig: f2, cam: c2 } = figure({ floorY: () => 0.4 });
  c2.position.set(3, 1, 0);
  f2.update(1 / 60, 0, 1, 0, 0, 0, c2, false);
  assert.ok(Math.abs(f2.mesh.rotation.y - Math.PI / 2) < 1e-9);
  assert.ok(Math.abs(f2.blob.position.y - 0.412) < 1e-9);
});

test('the back picture: only once loaded, seen from behind, never walking backwards', () => {
  const { fig, cam } = figure();
  // yaw 0 faces -z; a camera at +z is behind the figure.
  cam.position.set(0, 1.5, 3);
  fig.update(1 / 60, 0, 0, 0, 1, 0, cam, false, 0);
  assert.notEqual(fig.pic, 'back', 'not loaded yet');
  arrive('back', 320, 1000);
  fig.update(1 / 60, 0, 0, 0, 1, 0, cam, false, 0);
  assert.equal(fig.pic, 'back');
  assert.equal(fig.mesh.material.map, fig.tex.back);
  assert.equal(fig.mesh.customDepthMaterial.map, fig.tex.back);
  run(fig, cam, 1, -1.2, { yaw: 0 });
  assert.notEqual(fig.pic, 'back', 'walking backwards toward the camera');
  fig.update(1 / 60, 0, 0, 0, 0, 0, cam, false);
  assert.notEqual(fig.pic, 'back', 'no yaw given');
  cam.position.set(0, 1.5, -3);
  fig.update(1 / 60, 0, 0, 0, 0, 0, cam, false, 0);
  assert.equal(fig.pic, 'idle', 'seen from the front');
  // In the air and from behind: 4 % taller and 0.05 m higher.
  cam.position.set(0, 1.5, 3);
  fig.update(1 / 60, 0, 0, 0, 0, 0, cam, true, 0);
  assert.equal(fig.pic, 'back');
  assert.ok(Math.abs(fig.mesh.scale.y - fig.height * 1.04) < 1e-9);
  assert.ok(Math.abs(fig.mesh.position.y - 0.05) < 1e-9);
});

// A room: walls made of boxes, as the places build them.
function room(walls) {
  const scene = new THREE.Scene();
  const mat = new THREE.MeshStandardMaterial();
  const meshes = walls.map(([x, y, z, w, h, d]) => {
    const m = new THREE.Mesh(new THREE.BoxGeometry(w, h, d), mat);
    m.position.set(x, y, z);
    scene.add(m);
    return m;
  });
  scene.updateMatrixWorld(true);
  return { scene, meshes };
}

const camAt = (occl, opts = {}, pitch = 0, frames = 1) => {
  const st = {};
  const cam = new THREE.PerspectiveCamera();
  let r;
  for (let i = 0; i < frames; i++)
    r = thirdPersonCam(THREE, st, cam, 1 / 60, 0, 0, 0, 0, pitch, { occl, ...opts });
  return { cam, r, st };
};

test('the camera keeps its distance in the open and stops 0.3 m short of a wall', () => {
  const open = camAt([]);
  const T = new THREE.Vector3(0, 1.3, 0);
  assert.ok(Math.abs(open.cam.position.distanceTo(T) - 2.6) < 1e-9);
  assert.ok(open.cam.position.z > 2 && open.cam.position.y > 1.3, 'behind and above');
  // A wall across +z, its face at z = 1.5.
  const { meshes } = room([[0, 1.5, 1.6, 8, 3, 0.2]]);
  const w = camAt(meshes);
  const faceDist = 1.5 / Math.cos(0.3);
  assert.ok(w.r.hit);
  assert.ok(Math.abs(w.cam.position.distanceTo(T) - (faceDist - 0.3)) < 1e-6);
  // Very close: never nearer than minDist.
  const { meshes: near } = room([[0, 1.5, 0.5, 8, 3, 0.2]]);
  const n = camAt(near, { minDist: 0.7 });
  assert.ok(Math.abs(n.cam.position.distanceTo(T) - 0.7) < 1e-6);
});

test('the camera follows twice as fast while something is in the way', () => {
  const follow = (occl) => {
    const st = { camOK: true };
    const cam = new THREE.PerspectiveCamera();
    cam.position.set(0, 5, 5);
    const before = cam.position.clone();
    thirdPersonCam(THREE, st, cam, 1 / 60, 0, 0, 0, 0, 0, { occl });
    const C = st.C;
    return before.distanceTo(cam.position) / before.distanceTo(C);
  };
  const { meshes } = room([[0, 1.5, 1.6, 8, 3, 0.2]]);
  assert.ok(Math.abs(follow([]) - 8 / 60) < 1e-9);
  assert.ok(Math.abs(follow(meshes) - 16 / 60) < 1e-9);
});

test('pressed into a box corner the camera rises, stays under the ceiling and looks at the figure', () => {
  // Level with the aimed point at rest (elev 0), so any height comes from the squeeze.
  const box = { x0: -1, x1: 3, z0: -3, z1: 0.6, m: 0.2, rise: 0.6 };
  const free = camAt([], { box, elev: 0 });
  assert.ok(free.cam.position.z <= 0.4 + 1e-9, 'inside the box');
  assert.ok(free.r.squeeze < 0.85);
  assert.ok(Math.abs(free.cam.position.y - (1.3 + 0.6)) < 1e-9, 'risen by the box rise');
  const { cam, r } = camAt([], { box: { ...box, y1: 1.8 }, elev: 0 });
  assert.ok(Math.abs(cam.position.y - (1.8 - 0.2)) < 1e-9, 'held under the ceiling');
  // Looks at the figure's chest, hardly ahead of it.
  const dir = new THREE.Vector3();
  cam.getWorldDirection(dir);
  const ahead = 0.9 * r.squeeze * r.squeeze;
  assert.ok(ahead < 0.05);
  const want = new THREE.Vector3(0, 1.15, -ahead).sub(cam.position).normalize();
  assert.ok(dir.distanceTo(want) < 1e-6);
  // In the open the same camera looks 0.9 m ahead.
  const open = camAt([], { elev: 0 });
  open.cam.getWorldDirection(dir);
  const far = new THREE.Vector3(0, 1.15, -0.9).sub(open.cam.position).normalize();
  assert.ok(dir.distanceTo(far) < 1e-6);
});

test('looking up lowers the camera, down to 0.15 rad under the aimed point', () => {
  const heights = [-0.3, 0, 0.2, 0.4].map((p) => camAt([], {}, p).cam.position.y);
  for (let i = 1; i < heights.length; i++) assert.ok(heights[i] < heights[i - 1]);
  for (const p of [0.5, 1.2]) {
    assert.ok(Math.abs(camAt([], {}, p).cam.position.y - (1.3 - 2.6 * Math.sin(0.15))) < 1e-9);
  }
  const down = camAt([], {}, -2).cam.position.y;
  assert.ok(Math.abs(down - (1.3 + 2.6 * Math.sin(1.0))) < 1e-9);
});

test('camera walls: walls and ceilings, not rails, furniture, cut-outs, glows or the sky', () => {
  const { scene, meshes } = room([
    [0, 1.5, -3, 6, 3, 0.2], // wall
    [0, 3.1, 0, 6, 0.1, 6], // ceiling
    [0, 0.4, 0, 2, 0.8, 1], // table
    [0, 1, 2, 0.05, 2, 0.05], // post, too thin
    [0, 0.05, 0, 6, 0.1, 6], // floor slab, too low for a roof
    [0, 50, 0, 300, 100, 300], // sky
  ]);
  const [wall, ceiling] = meshes;
  const glow = new THREE.Mesh(
    new THREE.PlaneGeometry(2, 2),
    new THREE.MeshBasicMaterial({ blending: THREE.AdditiveBlending }),
  );
  const cut = new THREE.Mesh(
    new THREE.PlaneGeometry(1, 2),
    new THREE.MeshBasicMaterial({ transparent: true }),
  );
  const cutTested = new THREE.Mesh(
    new THREE.PlaneGeometry(1, 2),
    new THREE.MeshBasicMaterial({ transparent: true, alphaTest: 0.5 }),
  );
  const inst = new THREE.InstancedMesh(
    new THREE.BoxGeometry(1, 3, 1),
    new THREE.MeshBasicMaterial(),
    4,
  );
  const dense = new THREE.Mesh(
    new THREE.SphereGeometry(2, 100, 100),
    new THREE.MeshBasicMaterial(),
  );
  for (const m of [glow, cut, cutTested, inst, dense]) m.position.y = 1.5;
  scene.add(glow, cut, cutTested, inst, dense);
  assert.deepEqual(pickOccluders(THREE, scene), [wall, ceiling, cutTested]);
  assert.deepEqual(
    pickOccluders(THREE, scene, (m) => m === cutTested),
    [wall, ceiling],
  );
});
