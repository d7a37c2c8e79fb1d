// The scene work of the software tier, where a CPU shades every pixel and every drawing has a cost
// of its own. Instanced meshes are laid out once, as one drawing each: such a renderer draws every
// instance as a drawing of its own, so a railing of 1,800 bars costs as much as 1,800 meshes. The
// mesh object stays (names, visibility, shadows and any reference a place holds keep working): its
// geometry becomes the instances laid out in its own space and it draws a single instance at the
// identity. Meant for still layouts: a place that moves its instances later must not be
// flattened. Still meshes are gathered by material, and rows of lamps merged into one.
import { mergeGeometries } from 'three/examples/jsm/utils/BufferGeometryUtils.js';

// For each long axis (0, 1, 2): a bar as two unit quads crossing along that axis, standing in for
// the box (four triangles for its twelve). Drawn from both sides it is a bar from any angle, as
// dark and as thin as the box at the sizes bars are seen; with the box's attributes, for merging.
function crossedBars(THREE, src) {
  return [0, 1, 2].map((long) => {
    const [a, b] = [0, 1, 2].filter((d) => d !== long);
    const pos = [];
    const nrm = [];
    const uv = [];
    for (const [across, flat] of [
      [a, b],
      [b, a],
    ]) {
      for (const [u, v] of [
        [0, 0],
        [1, 0],
        [1, 1],
        [0, 1],
      ]) {
        const p = [0, 0, 0];
        p[long] = v - 0.5;
        p[across] = u - 0.5;
        const n = [0, 0, 0];
        n[flat] = 1;
        pos.push(...p);
        nrm.push(...n);
        uv.push(u, v);
      }
    }
    const g = new THREE.BufferGeometry();
    g.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
    g.setAttribute('normal', new THREE.Float32BufferAttribute(nrm, 3));
    if (src.attributes.uv) g.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
    g.setIndex([0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7]);
    return g;
  });
}

// A bar is at least three times longer than it is thick, and thin (at most 6 cm across): a door
// post or a beam stays a box, to be seen close by.
const BAR_THICK = 0.06;

// For a bar: its long axis; else -1.
function barAxis(M) {
  const e = M.elements;
  const s = [
    Math.hypot(e[0], e[1], e[2]),
    Math.hypot(e[4], e[5], e[6]),
    Math.hypot(e[8], e[9], e[10]),
  ];
  const long = s.indexOf(Math.max(...s));
  const thick = Math.max(...s.filter((_, k) => k !== long));
  return s[long] >= 3 * thick && thick <= BAR_THICK + 1e-9 ? long : -1;
}

/** The instances' vertices baked into one geometry (each instance's copy moved by its matrix;
 * instance colours become vertex colours). In a mesh marked userData.bars (railings, cages, trim)
 * each thin bar becomes two crossed quads, a third of the box's vertices and triangles; such a
 * mesh is drawn from both sides (see flattenInstances). THREE: the library. */
export function bakeInstances(THREE, mesh) {
  const src = mesh.geometry;
  const crossed = mesh.userData.bars ? crossedBars(THREE, src) : null;
  const M = new THREE.Matrix4();
  const col = new THREE.Color();
  const parts = [];
  for (let i = 0; i < mesh.count; i++) {
    mesh.getMatrixAt(i, M);
    const long = crossed ? barAxis(M) : -1;
    const g = (long >= 0 ? crossed[long] : src).clone().applyMatrix4(M);
    const per = g.attributes.position.count;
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
  if (crossed) for (const g of crossed) g.dispose();
  out.computeBoundingBox();
  out.computeBoundingSphere();
  return out;
}

/**
 * Flattens every instanced mesh under root (skip(mesh) keeps one as it is). Materials of meshes
 * with instance colours are copied once each with vertex colours on, those of bars once each
 * drawn from both sides. Returns how many were flattened.
 */
export function flattenInstances(THREE, root, skip = () => false) {
  const found = [];
  root.traverse((o) => {
    if (o.isInstancedMesh && o.count > 1 && !Array.isArray(o.material) && !skip(o)) found.push(o);
  });
  const copies = new Map();
  for (const mesh of found) {
    const old = mesh.geometry;
    mesh.geometry = bakeInstances(THREE, mesh);
    old.dispose();
    if (mesh.instanceColor || mesh.userData.bars) {
      const m = mesh.material;
      const key = `${m.uuid}|${!!mesh.instanceColor}|${!!mesh.userData.bars}`;
      if (!copies.has(key)) {
        const c = m.clone();
        if (mesh.instanceColor) c.vertexColors = true;
        if (mesh.userData.bars) c.side = THREE.DoubleSide; // crossed quads are seen from both sides
        copies.set(key, c);
      }
      mesh.material = copies.get(key);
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

/**
 * Pictures sampled from one level of detail rather than blended between two: half the texture
 * reads for every pixel a CPU shades, with no change to be seen at the software tier's size.
 * Covers the maps of every material in the scene and the textures of shader materials.
 * Returns how many textures were changed.
 */
export function plainerFilters(THREE, scene) {
  const seen = new Set();
  let changed = 0;
  const visit = (t) => {
    if (!t || !t.isTexture || seen.has(t)) return;
    seen.add(t);
    if (t.minFilter !== THREE.LinearMipmapLinearFilter) return;
    t.minFilter = THREE.LinearMipmapNearestFilter;
    if (t.image) t.needsUpdate = true; // a picture still on its way is set up when it lands
    changed++;
  };
  scene.traverse((o) => {
    for (const m of [].concat(o.material || [])) {
      for (const v of Object.values(m)) visit(v);
      if (m.uniforms) for (const u of Object.values(m.uniforms)) visit(u.value);
    }
  });
  return changed;
}
