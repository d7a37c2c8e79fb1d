// The 3D frame's rules that need no browser: the view by window shape, the pixel ratio cap, the
// frame-time watch, the picture loader's addresses and options, the loudness, and the release
// that finds every geometry, material and texture of a scene.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as THREE from 'three';
import {
  fovFor,
  frameWatch,
  pixelRatioFor,
  softwareRenderer,
  watchFrame,
} from '../../client/places/three/view.js';
import { gather, releaseScene } from '../../client/places/three/release.js';
import { loudness, placeListener } from '../../client/places/three/sound.js';
import { pictureKey, pictureUrl, setPictureOptions } from '../../client/places/three/pictures.js';

test('field of view: 76 degrees for portrait and nearly square windows, 64 for wide ones', () => {
  for (const [w, h, fov] of [
    [390, 844, 76],
    [1000, 1000, 76],
    [1190, 1000, 76],
    [1200, 1000, 64],
    [1920, 1080, 64],
  ]) {
    assert.equal(fovFor(w / h), fov, `${w}x${h}`);
  }
});

test('pixel ratio: the device ratio, capped at 1.4 on touch devices and 2 elsewhere; half in software', () => {
  for (const [dpr, touch, soft, want] of [
    [undefined, false, false, 1],
    [1, true, false, 1],
    [3, true, false, 1.4],
    [3, false, false, 2],
    [1.5, false, false, 1.5],
    [2, false, true, 0.5],
    [1, true, true, 0.5],
  ]) {
    assert.equal(pixelRatioFor(dpr, touch, soft), want, `${dpr} ${touch} ${soft}`);
  }
  for (const [name, soft] of [
    [
      'ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)',
      true,
    ],
    ['llvmpipe (LLVM 15.0.6, 256 bits)', true],
    ['ANGLE (NVIDIA, NVIDIA GeForce GTX 1650 Direct3D11 vs_5_0 ps_5_0, D3D11)', false],
    ['Apple GPU', false],
    ['', false],
  ]) {
    assert.equal(softwareRenderer(name), soft, name);
  }
});

test('the frame-time watch drops once, after 90 frames averaging above 40 ms, never again', () => {
  const W = frameWatch();
  const drops = [];
  for (let i = 1; i <= 400; i++) if (watchFrame(W, 80)) drops.push(i);
  assert.deepEqual(drops, [91]);
  // Fast frames never drop; a slow start that recovers before frame 90 does not either.
  const fast = frameWatch();
  for (let i = 0; i < 300; i++) assert.equal(watchFrame(fast, 16), false);
  const early = frameWatch();
  let n = 0;
  for (let i = 0; i < 40; i++) n += watchFrame(early, 200);
  for (let i = 0; i < 200; i++) n += watchFrame(early, 10);
  assert.equal(n, 0);
  // Slowing down later in the visit still drops, once.
  const late = frameWatch();
  for (let i = 0; i < 200; i++) watchFrame(late, 16);
  let at = 0;
  for (let i = 201; i < 400; i++) if (watchFrame(late, 60)) at = at || i;
  assert.ok(at > 200 && late.dropped);
});

test('pictures: address by folder and version, the classroom folder on request, one key per request', () => {
  assert.equal(pictureUrl('sukka', 'rug.jpg', 37), 'assets/sukka/rug.jpg?v=37');
  assert.equal(pictureUrl('sukka', 'shelf.jpg', 37, { y: 1 }), 'assets/yeshiva/shelf.jpg?v=37');
  assert.equal(pictureKey('a.jpg', { rep: [2, 2] }), pictureKey('a.jpg', { rep: [2, 2] }));
  assert.notEqual(pictureKey('a.jpg', { rep: [2, 2] }), pictureKey('a.jpg', { rep: [2, 3] }));
  assert.notEqual(pictureKey('a.jpg'), pictureKey('b.jpg'));
});

test('picture options: repeat, mirrored repeat, offset, rotation about the centre, colour space', () => {
  const t = setPictureOptions(THREE, new THREE.Texture(), { rep: [3, 2], off: [0.5, 0], rot: 0.3 });
  assert.deepEqual([t.wrapS, t.wrapT], [THREE.RepeatWrapping, THREE.RepeatWrapping]);
  assert.deepEqual(
    [t.repeat.x, t.repeat.y, t.offset.x, t.rotation, t.center.x],
    [3, 2, 0.5, 0.3, 0.5],
  );
  assert.equal(t.colorSpace, THREE.SRGBColorSpace);
  const m = setPictureOptions(THREE, new THREE.Texture(), {
    rep: [1, 1],
    mirror: true,
    linear: true,
  });
  assert.equal(m.wrapS, THREE.MirroredRepeatWrapping);
  assert.equal(m.colorSpace, THREE.NoColorSpace);
  const plain = setPictureOptions(THREE, new THREE.Texture());
  assert.equal(plain.wrapS, THREE.ClampToEdgeWrapping);
});

test('loudness: silence is 0, a full-scale square wave is held at 1, a quiet one scaled by the gain', () => {
  const silence = new Uint8Array(512).fill(128);
  assert.equal(loudness(silence, 6), 0);
  const loud = Uint8Array.from({ length: 512 }, (_, i) => (i % 8 < 4 ? 255 : 0));
  assert.equal(loudness(loud, 6), 1);
  // Every fourth byte is read: +-16 on those, anything elsewhere.
  const quiet = Uint8Array.from({ length: 512 }, (_, i) => (i % 4 ? 255 : i % 8 ? 144 : 112));
  assert.ok(Math.abs(loudness(quiet, 5) - (16 / 128) * 5) < 1e-9);
});

test('the listener is placed through its parameters, or the older calls when it has none', () => {
  const p = () => ({ value: 0 });
  const modern = {};
  for (const k of [
    'positionX',
    'positionY',
    'positionZ',
    'forwardX',
    'forwardY',
    'forwardZ',
    'upX',
    'upY',
    'upZ',
  ]) {
    modern[k] = p();
  }
  placeListener(modern, 1, 1.6, 2, Math.PI / 2);
  assert.deepEqual([modern.positionX.value, modern.positionZ.value, modern.upY.value], [1, 2, 1]);
  assert.ok(Math.abs(modern.forwardX.value + 1) < 1e-9 && Math.abs(modern.forwardZ.value) < 1e-9);
  const calls = [];
  const old = { setPosition: (...a) => calls.push(a), setOrientation: (...a) => calls.push(a) };
  placeListener(old, 0, 1.6, 0, 0);
  assert.deepEqual(calls[0], [0, 1.6, 0]);
  assert.deepEqual(
    calls[1].map((v) => Math.round(v * 1e9) / 1e9 || 0),
    [0, 0, -1, 0, 1, 0],
  );
});

test('release finds every geometry, material, texture and instanced mesh once, wherever they hang', () => {
  const scene = new THREE.Scene();
  const tex = () => new THREE.Texture();
  const shared = new THREE.MeshStandardMaterial({ map: tex(), emissiveMap: tex() });
  const a = new THREE.Mesh(new THREE.BoxGeometry(), shared);
  const b = new THREE.Mesh(new THREE.BoxGeometry(), shared);
  a.customDepthMaterial = new THREE.MeshDepthMaterial({ map: shared.map });
  const shader = new THREE.ShaderMaterial({
    uniforms: { pic: { value: tex() }, list: { value: [tex(), tex()] }, k: { value: 1 } },
  });
  const c = new THREE.Mesh(new THREE.PlaneGeometry(), [
    shader,
    new THREE.MeshBasicMaterial({ alphaMap: tex() }),
  ]);
  const group = new THREE.Group();
  group.add(c);
  const sprite = new THREE.Sprite(new THREE.SpriteMaterial({ map: tex() }));
  const light = new THREE.DirectionalLight();
  light.castShadow = true;
  // Its per-instance buffers are its own, freed by its dispose.
  const many = new THREE.InstancedMesh(a.geometry, shared, 3);
  scene.add(a, b, group, sprite, light, many);
  scene.background = tex();
  const g = gather(scene);
  assert.equal(g.geometries.size, 4);
  assert.equal(g.materials.size, 5);
  assert.equal(g.textures.size, 8);
  assert.equal(g.lights.size, 1);
  assert.deepEqual([...g.objects], [many]);
  let disposed = 0;
  for (const set of [g.geometries, g.materials, g.textures, g.objects]) {
    for (const x of set) x.addEventListener('dispose', () => disposed++);
  }
  // One that throws does not stop the rest.
  [...g.materials][0].dispose = () => {
    throw new Error('boom');
  };
  assert.deepEqual(releaseScene(scene), { geometries: 4, materials: 5, textures: 8, objects: 1 });
  assert.equal(disposed, 4 + 4 + 8 + 1);
});
