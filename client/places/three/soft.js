// The scene work of the software tier, where a CPU shades every pixel and every drawing has a cost
// of its own. Instanced meshes are laid out once, as one drawing each: such a renderer draws every
// instance as a drawing of its own, so a railing of 1,800 bars costs as much as 1,800 meshes. The
// mesh object stays (names, visibility, shadows and any reference a place holds keep working): its
// geometry becomes the instances laid out in its own space and it draws a single instance at the
// identity. Meant for still layouts: a place that moves its instances later must not be
// flattened. Still meshes are gathered by material, and rows of lamps merged into one.
import { mergeGeometries } from 'three/examples/jsm/utils/BufferGeometryUtils.js';

// For each axis (0, 1, 2): the geometry's index without the faces that look along it (from each
// face's first corner's normal), or null for a geometry without index or normals.
function indexesWithoutEnds(THREE, geo) {
  const nrm = geo.attributes.normal;
  if (!geo.index || !nrm) return null;
  const idx = geo.index.array;
  const out = [[], [], []];
  for (let k = 0; k < idx.length; k += 3) {
    const a = [Math.abs(nrm.getX(idx[k])), Math.abs(nrm.getY(idx[k])), Math.abs(nrm.getZ(idx[k]))];
    const axis = a.indexOf(Math.max(...a));
    for (let d = 0; d < 3; d++) if (d !== axis) out[d].push(idx[k], idx[k + 1], idx[k + 2]);
  }
  const Kind = geo.index.array.constructor;
  return out.map((list) => new THREE.BufferAttribute(new Kind(list), 1));
}

// For a bar (an instance at least three times longer than it is thick): the axis of its two end
// faces, which are never more than a speck on screen; otherwise -1.
function barEnds(M) {
  const e = M.elements;
  const s = [
    Math.hypot(e[0], e[1], e[2]),
    Math.hypot(e[4], e[5], e[6]),
    Math.hypot(e[8], e[9], e[10]),
  ];
  const long = s.indexOf(Math.max(...s));
  const thick = Math.max(...s.filter((_, k) => k !== long));
  return s[long] >= 3 * thick ? long : -1;
}

/** The instances' vertices baked into one geometry (each instance's copy moved by its matrix;
 * instance colours become vertex colours). A mesh marked userData.bars (thin boxes: railings,
 * cages) loses its bars' end faces. THREE: the library. */
export function bakeInstances(THREE, mesh) {
  const src = mesh.geometry;
  const ends = mesh.userData.bars ? indexesWithoutEnds(THREE, src) : null;
  const per = src.attributes.position.count;
  const M = new THREE.Matrix4();
  const col = new THREE.Color();
  const parts = [];
  for (let i = 0; i < mesh.count; i++) {
    mesh.getMatrixAt(i, M);
    const g = src.clone().applyMatrix4(M);
    const drop = ends ? barEnds(M) : -1;
    if (drop >= 0) g.setIndex(ends[drop]);
    if (mesh.instanceColor) {
      mesh.getColorAt(i, col);
      const arr = new Float32Array(per * 3);
      for (let k = 0; k < per; k++) col.toArray(arr, k * 3);
      g.setAttribute('color', new THREE.BufferAttribute(arr, 3));
    }
    parts.push(g);
  }
  const out = mergeGeometries(parts, false);
  for (const g of parts) g.dispose();
  out.computeBoundingBox();
  out.computeBoundingSphere();
  return out;
}

/**
 * Flattens every instanced mesh under root (skip(mesh) keeps one as it is). Materials of meshes
 * with instance colours are copied once each with vertex colours on. Returns how many were
 * flattened.
 */
export function flattenInstances(THREE, root, skip = () => false) {
  const found = [];
  root.traverse((o) => {
    if (o.isInstancedMesh && o.count > 1 && !Array.isArray(o.material) && !skip(o)) found.push(o);
  });
  const coloured = new Map();
  for (const mesh of found) {
    const old = mesh.geometry;
    mesh.geometry = bakeInstances(THREE, mesh);
    old.dispose();
    if (mesh.instanceColor) {
      const m = mesh.material;
      if (!coloured.has(m)) {
        const c = m.clone();
        c.vertexColors = true;
        coloured.set(m, c);
      }
      mesh.material = coloured.get(m);
      mesh.instanceColor = null;
    }
    mesh.instanceMatrix = new THREE.InstancedBufferAttribute(new Float32Array(16), 16);
    mesh.setMatrixAt(0, new THREE.Matrix4());
    mesh.count = 1;
    mesh.boundingSphere = null;
    mesh.boundingBox = null;
    mesh.computeBoundingSphere();
  }
  // The originals of copied materials may still be used by other meshes; those that are not are
  // left to the scene's release like any other.
  return found.length;
}

/**
 * Lamps gathered into one: the first is moved to their intensity-weighted middle and given their
 * summed intensity times k (and the longest reach); the others leave the scene. Every point light
 * costs each pixel of every lit surface, so in software a row of lamps becomes one.
 */
export function mergeLamps(lamps, k = 1) {
  if (lamps.length < 2) return lamps[0] || null;
  const keep = lamps[0];
  let sum = 0;
  let x = 0;
  let y = 0;
  let z = 0;
  for (const l of lamps) {
    sum += l.intensity;
    x += l.position.x * l.intensity;
    y += l.position.y * l.intensity;
    z += l.position.z * l.intensity;
  }
  keep.position.set(x / sum, y / sum, z / sum);
  keep.intensity = sum * k;
  keep.distance = lamps.some((l) => l.distance === 0)
    ? 0
    : Math.max(...lamps.map((l) => l.distance));
  for (const l of lamps.slice(1)) l.removeFromParent();
  return keep;
}

/** The point lights under root with the given name. */
export function lampsNamed(root, name) {
  const out = [];
  root.traverse((o) => {
    if (o.isPointLight && o.name === name) out.push(o);
  });
  return out;
}

/**
 * Meshes that never move (marked userData.still), gathered by material (and by what their
 * geometry carries) into one mesh each in the scene's own space: in software every drawing has a
 * cost of its own, whatever its size. The originals leave the scene (their geometry stays
 * theirs). Returns the gathered meshes.
 */
export function mergeStill(THREE, scene) {
  scene.updateMatrixWorld(true);
  const groups = new Map();
  scene.traverse((o) => {
    if (!o.isMesh || o.isInstancedMesh || !o.userData.still || Array.isArray(o.material)) return;
    const g = o.geometry;
    const key = [
      o.material.uuid,
      o.renderOrder,
      o.castShadow,
      o.receiveShadow,
      !!g.index,
      Object.keys(g.attributes).sort(),
    ].join('|');
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(o);
  });
  const out = [];
  for (const list of groups.values()) {
    if (list.length < 2) continue;
    const parts = list.map((m) => m.geometry.clone().applyMatrix4(m.matrixWorld));
    const g = mergeGeometries(parts, false);
    for (const p of parts) p.dispose();
    g.computeBoundingSphere();
    const first = list[0];
    const mesh = new THREE.Mesh(g, first.material);
    Object.assign(mesh, {
      name: `still:${first.name}`,
      renderOrder: first.renderOrder,
      castShadow: first.castShadow,
      receiveShadow: first.receiveShadow,
    });
    for (const m of list) m.removeFromParent();
    scene.add(mesh);
    out.push(mesh);
  }
  return out;
}
