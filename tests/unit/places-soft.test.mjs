// The software tier's scene work on real three.js objects without a renderer: instanced layouts
// baked into one geometry (bars as crossed quads), still meshes gathered by material, lamps
// merged; and the tier's view rules.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as THREE from 'three';
import {
  bakeInstances,
  flattenInstances,
  lampsNamed,
  mergeLamps,
  mergeStill,
  plainerFilters,
} from '../../client/places/three/soft.js';
import { frameWatch, lowerRatio, softTier, watchFrame } from '../../client/places/three/view.js';

const box = () => new THREE.BoxGeometry(1, 1, 1);

// The world-space box of every triangle the geometry draws.
function drawnBox(geo) {
  const b = new THREE.Box3();
  const p = geo.attributes.position;
  const v = new THREE.Vector3();
  const idx = geo.index ? geo.index.array : [...Array(p.count).keys()];
  for (const i of idx) b.expandByPoint(v.fromBufferAttribute(p, i));
  return b;
}

function instanced(list, material = new THREE.MeshLambertMaterial()) {
  const mesh = new THREE.InstancedMesh(box(), material, list.length);
  const m = new THREE.Matrix4();
  list.forEach(([x, y, z, sx, sy, sz], i) => {
    m.compose(new THREE.Vector3(x, y, z), new THREE.Quaternion(), new THREE.Vector3(sx, sy, sz));
    mesh.setMatrixAt(i, m);
  });
  return mesh;
}

test('instances are baked where they stood, with normals turned and colours as vertex colours', () => {
  const mesh = instanced([
    [0, 0, 0, 1, 1, 1],
    [10, 2, -3, 2, 1, 1],
  ]);
  mesh.setColorAt(0, new THREE.Color(1, 0, 0));
  mesh.setColorAt(1, new THREE.Color(0, 0, 1));
  // The second instance also turned a quarter about the vertical.
  const m = new THREE.Matrix4().compose(
    new THREE.Vector3(10, 2, -3),
    new THREE.Quaternion().setFromAxisAngle(new THREE.Vector3(0, 1, 0), Math.PI / 2),
    new THREE.Vector3(2, 1, 1),
  );
  mesh.setMatrixAt(1, m);
  const g = bakeInstances(THREE, mesh);
  assert.equal(g.attributes.position.count, 48);
  assert.equal(g.index.count, 72);
  const b = drawnBox(g);
  assert.deepEqual(
    b.min.toArray().map((x) => +x.toFixed(6)),
    [-0.5, -0.5, -4],
  );
  assert.deepEqual(
    b.max.toArray().map((x) => +x.toFixed(6)),
    [10.5, 2.5, 0.5],
  );
  // Instance 1's +x face (its vertices 24..27) now faces -z, normalised despite the scale.
  const n = new THREE.Vector3().fromBufferAttribute(g.attributes.normal, 24);
  assert.ok(n.distanceTo(new THREE.Vector3(0, 0, -1)) < 1e-6, n.toArray().join());
  const c = g.attributes.color;
  assert.deepEqual([c.getX(0), c.getZ(0), c.getX(47), c.getZ(47)], [1, 0, 0, 1]);
});

test('thin bars become two crossed quads drawn from both sides; other boxes stay boxes', () => {
  const iron = new THREE.MeshStandardMaterial();
  const mesh = instanced(
    [
      [0, 0, 0, 0.02, 1.2, 0.02], // a picket, long on y
      [0, 0, 0, 3, 0.03, 0.03], // a rail along x
      [0, 0, 0, 0.5, 0.5, 0.3], // a block, not a bar
      [0, 0, 0, 0.06, 2.2, 0.2], // a door post: long, but too deep to be a bar
    ],
    iron,
  );
  mesh.userData.bars = true;
  const g = bakeInstances(THREE, mesh);
  assert.equal(g.index.count / 3, 4 + 4 + 12 + 12);
  assert.equal(g.attributes.position.count, 8 + 8 + 24 + 24);
  // The picket: every triangle runs its whole length, in one of two planes across it.
  const p = g.attributes.position;
  const tris = [...g.index.array.slice(0, 12)].map((i) => [p.getX(i), p.getY(i), p.getZ(i)]);
  const planes = new Set();
  for (let t = 0; t < 4; t++) {
    const c = tris.slice(t * 3, t * 3 + 3);
    const span = (d) => Math.max(...c.map((v) => v[d])) - Math.min(...c.map((v) => v[d]));
    assert.ok(Math.abs(span(1) - 1.2) < 1e-6, `triangle ${t} does not run the picket's length`);
    assert.ok(Math.max(span(0), span(2)) > 0.019 && Math.min(span(0), span(2)) < 1e-9);
    planes.add(span(0) > span(2) ? 'x' : 'z');
  }
  assert.deepEqual([...planes].sort(), ['x', 'z']);
  // Flattened, the mesh draws both sides on a copy; the place's material is left as it was.
  flattenInstances(THREE, mesh);
  assert.equal(mesh.material.side, THREE.DoubleSide);
  assert.equal(iron.side, THREE.FrontSide);
  // Without the mark the same bars stay boxes.
  const plain = instanced([[0, 0, 0, 0.02, 1.2, 0.02]]);
  assert.equal(bakeInstances(THREE, plain).index.count / 3, 12);
});

test('flattening keeps the mesh object and draws one instance; skipped and single ones stay', () => {
  const scene = new THREE.Scene();
  const shared = new THREE.MeshStandardMaterial({ color: 0x808080 });
  const a = instanced(
    [
      [0, 0, 0, 1, 1, 1],
      [3, 0, 0, 1, 1, 1],
    ],
    shared,
  );
  a.setColorAt(0, new THREE.Color(1, 1, 0));
  a.setColorAt(1, new THREE.Color(0, 1, 1));
  a.name = 'boxes:a';
  const b = instanced(
    [
      [0, 5, 0, 1, 1, 1],
      [0, 9, 0, 1, 1, 1],
    ],
    shared,
  );
  b.name = 'keep';
  const one = instanced([[0, 0, 7, 1, 1, 1]]);
  const group = new THREE.Group();
  group.add(a);
  scene.add(group, b, one);
  const n = flattenInstances(THREE, scene, (m) => m.name === 'keep');
  assert.equal(n, 1);
  assert.equal(a.parent, group);
  assert.equal(a.count, 1);
  const id = new THREE.Matrix4();
  a.getMatrixAt(0, id);
  assert.ok(id.equals(new THREE.Matrix4()));
  assert.equal(a.geometry.attributes.position.count, 48);
  assert.equal(a.instanceColor, null);
  // The coloured mesh got its own copy of the material; the other user keeps the shared one.
  assert.notEqual(a.material, shared);
  assert.equal(a.material.vertexColors, true);
  assert.equal(shared.vertexColors, false);
  assert.equal(b.material, shared);
  assert.equal(b.count, 2);
  assert.equal(one.count, 1);
  // The bounds cover both baked boxes.
  a.computeBoundingSphere();
  assert.ok(a.boundingSphere.radius > 1.9);
});

test('still meshes gather by material in world space; moving ones and lone ones stay', () => {
  const scene = new THREE.Scene();
  const geo = new THREE.PlaneGeometry(1, 1);
  const shade = new THREE.MeshBasicMaterial({ transparent: true, opacity: 0.4 });
  const other = new THREE.MeshBasicMaterial({ transparent: true, opacity: 0.6 });
  const parent = new THREE.Group();
  parent.position.set(0, 2, 0);
  scene.add(parent);
  const mk = (mat, x, still = true, into = scene) => {
    const m = new THREE.Mesh(geo, mat);
    m.position.x = x;
    m.renderOrder = 1;
    m.userData.still = still;
    into.add(m);
    return m;
  };
  const s1 = mk(shade, 0);
  const s2 = mk(shade, 4, true, parent);
  const lone = mk(other, 9);
  const moving = mk(shade, 20, false);
  const out = mergeStill(THREE, scene);
  assert.equal(out.length, 1);
  const g = out[0];
  assert.equal(g.material, shade);
  assert.equal(g.renderOrder, 1);
  assert.equal(s1.parent, null);
  assert.equal(s2.parent, null);
  assert.equal(lone.parent, scene);
  assert.equal(moving.parent, scene);
  assert.equal(g.geometry.index.count, 12);
  const b = drawnBox(g.geometry);
  assert.deepEqual(
    [b.min.x, b.max.x, b.min.y, b.max.y].map((x) => +x.toFixed(6)),
    [-0.5, 4.5, -0.5, 2.5],
  );
  // The shared geometry is left whole for whoever else holds it.
  assert.equal(geo.attributes.position.count, 4);
});

test('lamps merge into the first at their weighted middle; their reach is the longest', () => {
  const scene = new THREE.Scene();
  const at = (x, i, d, name = 'lamp') => {
    const l = new THREE.PointLight(0xffffff, i, d, 2);
    l.position.set(x, 3, 0);
    l.name = name;
    scene.add(l);
    return l;
  };
  const a = at(-3, 5, 9);
  at(0, 10, 9);
  at(3, 5, 4);
  const other = at(8, 2, 3, 'corner');
  const lamps = lampsNamed(scene, 'lamp');
  assert.equal(lamps.length, 3);
  const kept = mergeLamps(lamps, 0.9);
  assert.equal(kept, a);
  assert.equal(a.position.x, 0);
  assert.equal(a.intensity, 18);
  assert.equal(a.distance, 9);
  assert.equal(lampsNamed(scene, 'lamp').length, 1);
  assert.equal(other.parent, scene);
  // A lamp without a limit keeps the merged one unlimited; one or none is left as it is.
  const b = at(0, 1, 0, 'x');
  at(1, 1, 5, 'x');
  assert.equal(mergeLamps(lampsNamed(scene, 'x')).distance, 0);
  assert.equal(b.intensity, 2);
  assert.equal(mergeLamps([other], 0.5), other);
  assert.equal(other.intensity, 2);
  assert.equal(mergeLamps([]), null);
});

test('software tier: ratios come down to three tenths, never up; the watch acts after 30 frames', () => {
  for (const [ratio, soft, want] of [
    [2, false, 1],
    [1, false, 1],
    [0.8, false, 0.8],
    [0.5, true, 0.3],
    [0.25, true, 0.25],
  ]) {
    assert.equal(lowerRatio(ratio, soft), want, `${ratio} ${soft}`);
  }
  const W = frameWatch(true);
  const drops = [];
  for (let i = 1; i <= 200; i++) if (watchFrame(W, 80)) drops.push(i);
  assert.deepEqual(drops, [31]);
  const t = softTier({ envIntensity: 0.6 });
  assert.equal(t.shadowSize, 1024);
  assert.equal(t.maxPicture, 2048);
  assert.ok(Math.abs(t.ambient - 0.54) < 1e-9);
  assert.equal(softTier({ softLight: { ambient: 0.3, color: 0xffeedd } }).ambientColor, 0xffeedd);
});

test('pictures are read from one level of detail: every material map and shader texture once', () => {
  const scene = new THREE.Scene();
  const shared = new THREE.Texture();
  const pixel = new THREE.DataTexture(new Uint8Array(4), 1, 1);
  pixel.minFilter = THREE.LinearMipmapLinearFilter;
  const crisp = new THREE.Texture();
  crisp.minFilter = THREE.NearestFilter;
  const inShader = new THREE.Texture();
  const geo = new THREE.PlaneGeometry(1, 1);
  scene.add(
    new THREE.Mesh(geo, new THREE.MeshLambertMaterial({ map: shared, alphaMap: pixel })),
    new THREE.Mesh(geo, new THREE.MeshBasicMaterial({ map: shared })),
    new THREE.Mesh(geo, new THREE.MeshBasicMaterial({ map: crisp })),
    new THREE.Mesh(geo, new THREE.ShaderMaterial({ uniforms: { pic: { value: inShader } } })),
  );
  const before = pixel.version;
  assert.equal(plainerFilters(THREE, scene), 3);
  for (const t of [shared, pixel, inShader])
    assert.equal(t.minFilter, THREE.LinearMipmapNearestFilter);
  assert.equal(crisp.minFilter, THREE.NearestFilter);
  // A texture with its picture is sent again; one still waiting for it is not asked to be.
  assert.equal(pixel.version, before + 1);
  assert.equal(shared.version, 0);
});
