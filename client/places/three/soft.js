// Instanced meshes laid out once, as one drawing each. A renderer that shades in software draws
// every instance of an instanced drawing as a drawing of its own, so a railing of 1,800 bars costs
// as much as 1,800 meshes; baked into one geometry it costs one. The mesh object stays (names,
// visibility, shadows and any reference a place holds keep working): its geometry becomes the
// instances laid out in its own space and it draws a single instance at the identity. Meant for
// still layouts: a place that moves its instances later must not be flattened.

// The axis (0, 1, 2) a face looks along, from its first corner's normal.
function faceAxis(geo, vertex) {
  const nrm = geo.attributes.normal;
  if (!nrm) return -1;
  const a = [Math.abs(nrm.getX(vertex)), Math.abs(nrm.getY(vertex)), Math.abs(nrm.getZ(vertex))];
  return a.indexOf(Math.max(...a));
}

// For a bar (an instance at least three times longer than it is thick): the axis of its two end
// faces, which are never more than a speck on screen; otherwise -1.
function barEnds(geo, mesh, i, M, scale) {
  mesh.getMatrixAt(i, M);
  const e = M.elements;
  scale.set(
    Math.hypot(e[0], e[1], e[2]),
    Math.hypot(e[4], e[5], e[6]),
    Math.hypot(e[8], e[9], e[10]),
  );
  const s = [scale.x, scale.y, scale.z];
  const long = s.indexOf(Math.max(...s));
  const thick = Math.max(...s.filter((_, k) => k !== long));
  return s[long] >= 3 * thick ? long : -1;
}

/** The instances' vertices baked into one geometry (positions, normals and every other
 * attribute; instance colours become vertex colours; an index is kept, repeated per instance).
 * A mesh marked userData.bars (thin boxes: railings, cages) loses its bars' end faces.
 * THREE: the library. */
export function bakeInstances(THREE, mesh) {
  const src = mesh.geometry;
  const n = mesh.count;
  const per = src.attributes.position.count;
  const out = new THREE.BufferGeometry();
  const M = new THREE.Matrix4();
  const N = new THREE.Matrix3();
  const v = new THREE.Vector3();
  for (const [name, attr] of Object.entries(src.attributes)) {
    const size = attr.itemSize;
    const arr = new Float32Array(per * n * size);
    for (let i = 0; i < n; i++) {
      mesh.getMatrixAt(i, M);
      if (name === 'normal') N.getNormalMatrix(M);
      for (let k = 0; k < per; k++) {
        const o = (i * per + k) * size;
        if (name === 'position' || name === 'normal') {
          v.fromBufferAttribute(attr, k);
          if (name === 'position') v.applyMatrix4(M);
          else v.applyMatrix3(N).normalize();
          arr[o] = v.x;
          arr[o + 1] = v.y;
          arr[o + 2] = v.z;
        } else {
          for (let c = 0; c < size; c++) arr[o + c] = attr.getComponent(k, c);
        }
      }
    }
    out.setAttribute(name, new THREE.BufferAttribute(arr, size, attr.normalized));
  }
  if (mesh.instanceColor) {
    const arr = new Float32Array(per * n * 3);
    const col = new THREE.Color();
    for (let i = 0; i < n; i++) {
      mesh.getColorAt(i, col);
      for (let k = 0; k < per; k++) col.toArray(arr, (i * per + k) * 3);
    }
    out.setAttribute('color', new THREE.BufferAttribute(arr, 3));
  }
  if (src.index) {
    const idx = src.index.array;
    const total = per * n;
    const big = total > 65535;
    const list = [];
    const scale = new THREE.Vector3();
    for (let i = 0; i < n; i++) {
      const drop = mesh.userData.bars ? barEnds(src, mesh, i, M, scale) : -1;
      for (let k = 0; k < idx.length; k += 3) {
        if (drop >= 0 && faceAxis(src, idx[k]) === drop) continue;
        list.push(idx[k] + i * per, idx[k + 1] + i * per, idx[k + 2] + i * per);
      }
    }
    out.setIndex(new THREE.BufferAttribute(big ? new Uint32Array(list) : new Uint16Array(list), 1));
  }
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
 * Meshes that never move (marked userData.still), gathered by material into one mesh each in
 * the scene's own space: in software every drawing has a cost of its own, whatever its size.
 * The originals leave the scene (their geometry stays theirs). Returns the gathered meshes.
 */
export function mergeStill(THREE, scene) {
  scene.updateMatrixWorld(true);
  const groups = new Map();
  scene.traverse((o) => {
    if (!o.isMesh || o.isInstancedMesh || !o.userData.still || Array.isArray(o.material)) return;
    const key = `${o.material.uuid}|${o.renderOrder}|${o.castShadow}|${o.receiveShadow}`;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(o);
  });
  const out = [];
  const N = new THREE.Matrix3();
  const v = new THREE.Vector3();
  for (const list of groups.values()) {
    if (list.length < 2) continue;
    const names = Object.keys(list[0].geometry.attributes);
    // Only meshes with the same attributes can share a geometry.
    const same = list.filter((m) => {
      const a = Object.keys(m.geometry.attributes);
      return a.length === names.length && names.every((n) => a.includes(n));
    });
    if (same.length < 2) continue;
    let verts = 0;
    let idx = 0;
    for (const m of same) {
      verts += m.geometry.attributes.position.count;
      idx += m.geometry.index ? m.geometry.index.count : m.geometry.attributes.position.count;
    }
    const g = new THREE.BufferGeometry();
    const arrays = {};
    for (const n of names) {
      const a = same[0].geometry.attributes[n];
      arrays[n] = {
        arr: new Float32Array(verts * a.itemSize),
        size: a.itemSize,
        norm: a.normalized,
      };
    }
    const index = verts > 65535 ? new Uint32Array(idx) : new Uint16Array(idx);
    let vo = 0;
    let io = 0;
    for (const m of same) {
      const geo = m.geometry;
      const count = geo.attributes.position.count;
      N.getNormalMatrix(m.matrixWorld);
      for (const n of names) {
        const a = geo.attributes[n];
        const dst = arrays[n];
        for (let k = 0; k < count; k++) {
          const o = (vo + k) * dst.size;
          if (n === 'position' || n === 'normal') {
            v.fromBufferAttribute(a, k);
            if (n === 'position') v.applyMatrix4(m.matrixWorld);
            else v.applyMatrix3(N).normalize();
            dst.arr[o] = v.x;
            dst.arr[o + 1] = v.y;
            dst.arr[o + 2] = v.z;
          } else {
            for (let c = 0; c < dst.size; c++) dst.arr[o + c] = a.getComponent(k, c);
          }
        }
      }
      if (geo.index) {
        for (let k = 0; k < geo.index.count; k++) index[io++] = geo.index.getX(k) + vo;
      } else {
        for (let k = 0; k < count; k++) index[io++] = k + vo;
      }
      vo += count;
      m.removeFromParent();
    }
    for (const [n, d] of Object.entries(arrays)) {
      g.setAttribute(n, new THREE.BufferAttribute(d.arr, d.size, d.norm));
    }
    g.setIndex(new THREE.BufferAttribute(index, 1));
    g.computeBoundingSphere();
    const first = same[0];
    const mesh = new THREE.Mesh(g, first.material);
    Object.assign(mesh, {
      name: `still:${first.name}`,
      renderOrder: first.renderOrder,
      castShadow: first.castShadow,
      receiveShadow: first.receiveShadow,
    });
    scene.add(mesh);
    out.push(mesh);
  }
  return out;
}
