// Small geometry helpers for the classroom: static pieces collected by material and merged into
// one mesh each (fewer draw calls), texture coordinates in world metres (so the pieces of one
// wall line up), and a soft fade picture for the darkened corners.
import * as THREE from 'three';
import { mergeGeometries } from 'three/examples/jsm/utils/BufferGeometryUtils.js';

const M = new THREE.Matrix4();
const Q = new THREE.Quaternion();
const E = new THREE.Euler();
const P = new THREE.Vector3();
const S1 = new THREE.Vector3(1, 1, 1);

/** Rewrites a placed geometry's texture coordinates from its positions: metres / `per`, each
 * face mapped by its main axis (walls by z or x and height, floors and tops by x and z). With
 * `along` 'z', horizontal faces run their u along z (the grain of a long side table). */
export function worldUV(geo, per, along = 'x') {
  const pos = geo.attributes.position;
  const nor = geo.attributes.normal;
  const uv = geo.attributes.uv;
  for (let i = 0; i < pos.count; i++) {
    const x = pos.getX(i);
    const y = pos.getY(i);
    const z = pos.getZ(i);
    const nx = Math.abs(nor.getX(i));
    const ny = Math.abs(nor.getY(i));
    const nz = Math.abs(nor.getZ(i));
    let u;
    let v;
    if (ny >= nx && ny >= nz) [u, v] = along === 'z' ? [z, x] : [x, z];
    else if (nx >= nz) [u, v] = [z, y];
    else [u, v] = [x, y];
    uv.setXY(i, u / per, v / per);
  }
  uv.needsUpdate = true;
  return geo;
}

/** Places a geometry: rotation (rx, ry, rz) then position (x, y, z). */
export function place(geo, x, y, z, ry = 0, rx = 0, rz = 0) {
  E.set(rx, ry, rz);
  Q.setFromEuler(E);
  M.compose(P.set(x, y, z), Q, S1);
  return geo.applyMatrix4(M);
}

/** A box of w (x) × h (y) × d (z) centred at (x, y, z), turned by ry about the vertical. */
export function boxAt(w, h, d, x, y, z, ry = 0, rx = 0, rz = 0) {
  return place(new THREE.BoxGeometry(w, h, d), x, y, z, ry, rx, rz);
}

/**
 * Collects static pieces by material and makes one mesh per material. `add(mat, geo, uv)` where
 * uv is { per, along } for world-metre coordinates; `build(parent, opts)` merges and adds them.
 * opts: cast and receive shadows, and the draw order (big walls late, so what stands in front
 * of them has filled the depth buffer first and hides their pixels early).
 */
export function batch(opts = {}) {
  const byMat = new Map();
  return {
    add(mat, geo, uv) {
      if (uv) worldUV(geo, uv.per, uv.along);
      if (geo.index) geo = geo.toNonIndexed();
      for (const k of Object.keys(geo.attributes)) {
        if (!['position', 'normal', 'uv'].includes(k)) geo.deleteAttribute(k);
      }
      if (!byMat.has(mat)) byMat.set(mat, []);
      byMat.get(mat).push(geo);
      return geo;
    },
    build(parent, { cast = opts.cast ?? true, receive = opts.receive ?? true, name = '' } = {}) {
      const order = opts.order ?? 0;
      const meshes = [];
      for (const [mat, geos] of byMat) {
        const merged = mergeGeometries(geos, false);
        geos.forEach((g) => g.dispose());
        const mesh = new THREE.Mesh(merged, mat);
        mesh.castShadow = cast;
        mesh.receiveShadow = receive;
        mesh.name = name;
        mesh.renderOrder = order;
        mesh.matrixAutoUpdate = false;
        mesh.updateMatrix();
        parent.add(mesh);
        meshes.push(mesh);
      }
      byMat.clear();
      return meshes;
    },
  };
}

/** A 1 × 64 canvas fading from black (v = 0) to clear (v = 1), eased so the corner is soft. */
export function fadeTexture() {
  const c = document.createElement('canvas');
  c.width = 4;
  c.height = 64;
  const g = c.getContext('2d');
  const img = g.createImageData(4, 64);
  for (let y = 0; y < 64; y++) {
    const k = 1 - y / 63;
    const a = Math.round(255 * k * k * (3 - 2 * k) * k);
    for (let x = 0; x < 4; x++) img.data.set([0, 0, 0, a], (y * 4 + x) * 4);
  }
  g.putImageData(img, 0, 0);
  const t = new THREE.CanvasTexture(c);
  t.wrapS = t.wrapT = THREE.ClampToEdgeWrapping;
  return t;
}

/**
 * A flat strip for the fade (drawn from both sides): `len` along the unit vector `along`, `wid`
 * along `dir`, from its dark edge on the line through (x, y, z) into the room, up or down.
 */
export function fadeStrip(len, wid, x, y, z, dir, along) {
  const g = new THREE.PlaneGeometry(1, 1);
  const pos = g.attributes.position;
  const uv = g.attributes.uv;
  // v = 1 (the picture's dark top row) lies on the dark edge.
  for (let i = 0; i < pos.count; i++) {
    const a = (uv.getX(i) - 0.5) * len;
    const b = (1 - uv.getY(i)) * wid;
    pos.setXYZ(
      i,
      x + along[0] * a + dir[0] * b,
      y + along[1] * a + dir[1] * b,
      z + along[2] * a + dir[2] * b,
    );
  }
  g.computeVertexNormals();
  return g;
}
