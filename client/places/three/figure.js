// The player's 3D figure (a cut-out card of the character's 2D pictures that turns to the
// camera, with a soft shadow under the feet), the third-person camera that follows it, and the
// rule that picks which scene meshes may stop that camera. Every operation is handed the three.js
// module by its caller, so the places and this file work on one copy of it.
import { IO } from './io.js';

export const PICS = ['idle', 'run', 'jump', 'back'];
// Aspects (width / height) until a picture has loaded.
const ASPECT = { idle: 0.3, run: 0.65, jump: 0.5, back: 0.32 };
const DEFAULT_H = 1.62;
const FACE_TURN = 0.05;
const MOVING = 0.15;
const STRIDE = 1.4;
const STRIDE_MAX = 1.6;
const FLIPS = 7;
const BEHIND = -0.35;

function charHeight(id, opts) {
  if (opts.height) return opts.height;
  const h3 = IO.globals().ZT_CHAR_H3;
  return (h3 && h3[id]) || DEFAULT_H;
}

function loadPicture(THREE, id, key) {
  const v = IO.globals().ZT_FACES_VERSION ?? 1;
  const url = `assets/chars/${id}/${key}.webp?v=${v}`;
  const mark = { aspect: ASPECT[key], loaded: false, failed: false };
  const tex = IO.loadTexture(
    THREE,
    url,
    (t) => {
      const img = t.image;
      if (img && img.width && img.height) mark.aspect = img.width / img.height;
      mark.loaded = true;
    },
    () => {
      mark.failed = true;
    },
  );
  tex.colorSpace = THREE.SRGBColorSpace;
  tex.anisotropy = 4;
  tex.userData.mark = mark;
  return tex;
}

function blobTexture(THREE) {
  const c = IO.canvas(64, 64);
  const g = c.getContext('2d');
  const grad = g.createRadialGradient(32, 32, 0, 32, 32, 32);
  grad.addColorStop(0, 'rgba(0,0,0,0.62)');
  grad.addColorStop(0.5, 'rgba(0,0,0,0.32)');
  grad.addColorStop(1, 'rgba(0,0,0,0)');
  g.fillStyle = grad;
  g.fillRect(0, 0, 64, 64);
  return new THREE.CanvasTexture(c);
}

/**
 * Which picture the figure shows this frame. walking/air/behind as booleans; walkT the walking
 * clock. Pure, so the alternation can be checked without a scene.
 */
export function pictureFor({ behind, air, walking, walkT }) {
  if (behind) return 'back';
  if (air) return 'jump';
  if (walking) return Math.floor(walkT * FLIPS) % 2 === 1 ? 'run' : 'idle';
  return 'idle';
}

/** The figure of character `charId` (totty when none), added to `scene`. */
export function makePlayer3D(THREE, scene, charId, opts = {}) {
  const id = charId || 'totty';
  const H = charHeight(id, opts);
  const glow = opts.glow ?? 0.35;
  const tex = {};
  for (const k of PICS) tex[k] = loadPicture(THREE, id, k);

  const geo = new THREE.PlaneGeometry(1, 1);
  geo.translate(0, 0.5, 0); // the origin is the feet
  const mat = new THREE.MeshStandardMaterial({
    map: tex.idle,
    transparent: true,
    alphaTest: 0.5,
    side: THREE.DoubleSide,
    roughness: 0.85,
    metalness: 0,
    emissive: 0xffffff,
    emissiveMap: tex.idle,
    emissiveIntensity: glow,
  });
  const depth = new THREE.MeshDepthMaterial({
    depthPacking: THREE.RGBADepthPacking,
    map: tex.idle,
    alphaTest: 0.5,
  });
  const mesh = new THREE.Mesh(geo, mat);
  mesh.customDepthMaterial = depth;
  mesh.castShadow = opts.castShadow !== false;
  mesh.renderOrder = 2;

  const blobTex = blobTexture(THREE);
  const blobGeo = new THREE.PlaneGeometry(0.85, 0.6);
  blobGeo.rotateX(-Math.PI / 2);
  const blobMat = new THREE.MeshBasicMaterial({
    map: blobTex,
    transparent: true,
    depthWrite: false,
    polygonOffset: true,
    polygonOffsetFactor: -2,
  });
  const blob = new THREE.Mesh(blobGeo, blobMat);
  blob.renderOrder = 1;
  scene.add(mesh, blob);

  const fig = {
    mesh,
    blob,
    tex,
    height: H,
    face: 1,
    walkT: 0,
    visible: true,
    pic: 'idle',
    update(dt, x, y, z, moving, turn, camera, air, yaw) {
      if (turn > FACE_TURN) fig.face = -1;
      else if (turn < -FACE_TURN) fig.face = 1;
      const walking = Math.abs(moving) > MOVING;
      if (walking) fig.walkT += dt * Math.min(STRIDE_MAX, Math.abs(moving) / STRIDE);

      const cx = camera.position.x - x;
      const cz = camera.position.z - z;
      let behind = false;
      if (yaw !== undefined && tex.back.userData.mark.loaded) {
        const len = Math.hypot(cx, cz) || 1;
        const dot = (cx / len) * -Math.sin(yaw) + (cz / len) * -Math.cos(yaw);
        behind = dot < BEHIND && moving > -MOVING;
      }
      const pic = pictureFor({ behind, air, walking, walkT: fig.walkT });
      if (pic !== fig.pic) {
        fig.pic = pic;
        mat.map = mat.emissiveMap = depth.map = tex[pic];
        mat.needsUpdate = true;
        depth.needsUpdate = true;
      }

      const step = Math.sin(fig.walkT * 14);
      const bob = walking && !air ? Math.abs(step) * 0.035 : 0;
      const aspect = tex[pic].userData.mark.aspect;
      const tall = air && behind ? 1.04 : 1;
      mesh.scale.set(H * aspect * (behind ? 1 : fig.face), H * (1 - bob * 0.25) * tall, 1);
      mesh.position.set(x, y + bob + (air && behind ? 0.05 : 0), z);
      const toCam = Math.atan2(cx, cz);
      const roll = behind && walking && !air ? step * 0.045 : 0;
      mesh.rotation.set(0, toCam, roll);
      mesh.visible = blob.visible = fig.visible;

      const fy = opts.floorY ? opts.floorY(x, z) : y;
      blob.position.set(x, fy + 0.012, z);
      blob.scale.setScalar(air ? 0.75 : 1);
      // The long side lies along (cos toCam, 0, sin toCam).
      blob.rotation.set(0, -toCam, 0);
    },
    setVisible(v) {
      fig.visible = !!v;
      mesh.visible = blob.visible = fig.visible;
    },
    dispose() {
      for (const k of PICS) tex[k].dispose();
      blobTex.dispose();
      mat.dispose();
      depth.dispose();
      geo.dispose();
      blobGeo.dispose();
      blobMat.dispose();
      mesh.removeFromParent();
      blob.removeFromParent();
    },
  };
  return fig;
}

const CAM = {
  dist: 2.6,
  head: 1.3,
  elev: 0.3,
  pitch0: 0,
  minDist: 0.7,
  riseOnHit: 0,
  ahead: 0.9,
  lookY: 1.15,
};
const BOX_M = 0.18;
const BOX_RISE = 1.3;
const clamp = (v, lo, hi) => (v < lo ? lo : v > hi ? hi : v);

// Keeps C inside the box's walls and under its ceiling.
function intoBox(C, box) {
  const m = box.m ?? BOX_M;
  C.x = clamp(C.x, box.x0 + m, box.x1 - m);
  C.z = clamp(C.z, box.z0 + m, box.z1 - m);
  if (box.y1 !== undefined) C.y = Math.min(C.y, box.y1 - m);
}

/**
 * Places and aims the camera behind the figure whose feet are at (x, y, z) for one frame. The
 * caller owns `st` (it keeps the ray and camOK). Returns what it did, for the tests.
 */
export function thirdPersonCam(THREE, st, camera, dt, x, y, z, yaw, pitch, options = {}) {
  const o = { ...CAM, ...options };
  if (!st.ray) {
    st.ray = new THREE.Raycaster();
    st.T = new THREE.Vector3();
    st.D = new THREE.Vector3();
    st.C = new THREE.Vector3();
    st.hits = [];
  }
  const { T, D, C } = st;
  const elev = clamp(o.elev - (pitch - o.pitch0), -0.15, 1.0);
  T.set(x, y + o.head, z);
  D.set(Math.sin(yaw) * Math.cos(elev), Math.sin(elev), Math.cos(yaw) * Math.cos(elev));

  let dist = o.dist;
  let hit = false;
  if (o.occl && o.occl.length) {
    st.ray.set(T, D);
    st.ray.near = 0;
    st.ray.far = o.dist + 0.3;
    st.hits.length = 0;
    st.ray.intersectObjects(o.occl, false, st.hits);
    if (st.hits.length) {
      hit = true;
      dist = Math.max(o.minDist, Math.min(o.dist, st.hits[0].distance - 0.3));
    }
  }
  C.copy(T).addScaledVector(D, dist);
  if (hit && o.riseOnHit) C.y += Math.min(o.riseOnHit, (o.dist - dist) * 0.6);

  let squeeze = 1;
  if (o.box) {
    intoBox(C, { ...o.box, y1: undefined });
    const want = dist * Math.cos(elev);
    const got = Math.hypot(C.x - T.x, C.z - T.z);
    squeeze = Math.min(1, got / Math.max(0.01, want));
    // Squeezed into a corner: rise and look down rather than fill the screen with the figure.
    if (got < 0.85 * want)
      C.y = Math.max(C.y, T.y + Math.min(o.box.rise ?? BOX_RISE, (want - got) * 0.9));
    if (o.box.y1 !== undefined) C.y = Math.min(C.y, o.box.y1 - (o.box.m ?? BOX_M));
  }
  if (o.yMin !== undefined) C.y = Math.max(C.y, o.yMin);

  if (!st.camOK) {
    camera.position.copy(C);
    st.camOK = true;
  } else {
    camera.position.lerp(C, Math.min(1, dt * (hit ? 16 : 8)));
    if (o.box) intoBox(camera.position, o.box);
  }

  squeeze = Math.min(squeeze, dist / o.dist);
  const ahead = o.ahead * squeeze * squeeze;
  camera.lookAt(x - Math.sin(yaw) * ahead, y + o.lookY, z - Math.cos(yaw) * ahead);
  return { hit, dist, squeeze };
}

const MAX_VERTS = 6000;
const MAX_SPAN = 60;

/** The meshes that make good camera walls: walls and ceilings, not rails, furniture or cut-outs. */
export function pickOccluders(THREE, scene, skip) {
  scene.updateMatrixWorld(true);
  const box = new THREE.Box3();
  const out = [];
  scene.traverse((m) => {
    if (!m.isMesh || m.isInstancedMesh || m.isSkinnedMesh) return;
    if (skip && skip(m)) return;
    const mat = Array.isArray(m.material) ? m.material[0] : m.material;
    if (!mat || (mat.transparent && !mat.alphaTest) || mat.blending === THREE.AdditiveBlending) {
      return;
    }
    const pos = m.geometry?.attributes?.position;
    if (!pos || pos.count > MAX_VERTS) return;
    if (!m.geometry.boundingBox) m.geometry.computeBoundingBox();
    box.copy(m.geometry.boundingBox).applyMatrix4(m.matrixWorld);
    const sx = box.max.x - box.min.x;
    const sy = box.max.y - box.min.y;
    const sz = box.max.z - box.min.z;
    if (sx > MAX_SPAN || sz > MAX_SPAN) return;
    const wall = sy > 1.35 && Math.max(sx, sz) > 0.5;
    const roof = sy < 0.6 && sx > 1.2 && sz > 1.2 && box.min.y > 1.7;
    if (wall || roof) out.push(m);
  });
  return out;
}
