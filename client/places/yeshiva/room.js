// The classroom's shell: floor, drop ceiling with its light panels, plaster walls built around
// the three window openings (and an unseen shell that only casts shadows, so the sun comes in
// through the glass alone), the windows with their blinds and the street outside, the wood
// wainscot, the darkened corners, the lights and the small room baked for reflections.
import * as THREE from 'three';
import { ROOM, WIN, DOOR } from './data.js';
import { batch, boxAt, fadeStrip, fadeTexture, place } from './geo.js';

/** Light panels in the ceiling (x, z), the last over the stage. */
export const TROFFERS = [
  [-1.8, -2.4],
  [1.8, -2.4],
  [-1.8, 0.6],
  [1.8, 0.6],
  [-1.8, 3.0],
  [1.8, 3.0],
  [0, -4.3],
];
const TROFFER = { w: 0.58, d: 1.18 };
const WALL_T = WIN.depth;
const TOP = ROOM.h + 0.05; // the walls reach a little above the ceiling: no light leaks at the joint
const WAINSCOT = 1.0;
const DOOR_GAP = [-3.68, -2.62];
/** The sun's shadow map: its size and the box (in the sun's view) around the lit surfaces. */
export const SHADOW = {
  size: 1024,
  box: { left: -6.4, right: 5.0, top: 4.1, bottom: -3.0, near: 2, far: 24 },
};

/** The openings in the left wall along z: [z0, z1] per window. */
export function windowSpans() {
  return WIN.zs.map((c) => [c - WIN.w / 2, c + WIN.w / 2]);
}

/** The wall between the windows: z spans from the front wall to the back one. */
function piers() {
  const out = [];
  let z = ROOM.z0;
  for (const [a, b] of windowSpans()) {
    out.push([z, a]);
    z = b;
  }
  out.push([z, ROOM.z1]);
  return out;
}

function materials(kit) {
  const { tex } = kit;
  const std = (o) => new THREE.MeshStandardMaterial(o);
  // Matte surfaces that fill most of the screen take the cheaper diffuse-only shading.
  const matte = (o) => new THREE.MeshLambertMaterial(o);
  return {
    floor: std({ map: tex('floor.jpg', { rep: [1, 1] }), roughness: 0.5 }),
    plaster: matte({ map: tex('wall.jpg', { rep: [1, 1] }) }),
    ceil: matte({
      map: tex('ceiltile.webp', { rep: [1, 1] }),
      emissive: 0xffffff,
      emissiveMap: tex('ceiltile.webp', { rep: [1, 1] }),
      emissiveIntensity: 0.16,
    }),
    troffer: new THREE.MeshBasicMaterial({
      map: tex('troffer.webp'),
      color: new THREE.Color(1.7, 1.68, 1.62),
    }),
    alu: std({ color: 0xc4c8cc, metalness: 0.75, roughness: 0.32 }),
    white: std({ color: 0xf3f1ea, roughness: 0.45 }),
    glass: std({
      color: 0xdfeaf4,
      transparent: true,
      opacity: 0.1,
      roughness: 0.05,
      depthWrite: false,
    }),
    slat: std({ color: 0xebe6da, roughness: 0.55, side: THREE.DoubleSide }),
    view: new THREE.MeshBasicMaterial({ map: tex('view.jpg'), toneMapped: false }),
    wood: matte({ map: tex('wood.jpg', { rep: [1, 1] }) }),
    rail: std({ color: 0x3b2a1d, roughness: 0.45 }),
    base: matte({ color: 0x2f2219 }),
    // Unseen, but in the shadow map: the sun comes in by the windows only.
    shell: new THREE.MeshBasicMaterial({ colorWrite: false, depthWrite: false }),
  };
}

function floorAndCeiling(b, m) {
  const w = ROOM.x1 - ROOM.x0;
  const d = ROOM.z1 - ROOM.z0;
  const cx = (ROOM.x0 + ROOM.x1) / 2;
  const cz = (ROOM.z0 + ROOM.z1) / 2;
  b.floor.add(m.floor, place(new THREE.PlaneGeometry(w, d), cx, 0, cz, 0, -Math.PI / 2), {
    per: 1.6,
  });
  b.ceil.add(m.ceil, place(new THREE.PlaneGeometry(w, d), cx, ROOM.h, cz, 0, Math.PI / 2), {
    per: 0.61,
  });
  for (const [x, z] of TROFFERS) {
    const y = ROOM.h - 0.006;
    b.lit.add(
      m.troffer,
      place(new THREE.PlaneGeometry(TROFFER.w, TROFFER.d), x, y, z, 0, Math.PI / 2),
    );
    const f = 0.035;
    const fy = ROOM.h - 0.012;
    const hw = TROFFER.w / 2 + f / 2;
    const hd = TROFFER.d / 2 + f / 2;
    b.trim.add(m.alu, boxAt(TROFFER.w + 2 * f, 0.02, f, x, fy, z - hd));
    b.trim.add(m.alu, boxAt(TROFFER.w + 2 * f, 0.02, f, x, fy, z + hd));
    b.trim.add(m.alu, boxAt(f, 0.02, TROFFER.d, x - hw, fy, z));
    b.trim.add(m.alu, boxAt(f, 0.02, TROFFER.d, x + hw, fy, z));
  }
}

function walls(b, m) {
  const { x0, x1, z0, z1 } = ROOM;
  const T = WALL_T;
  const uv = { per: 1.25 };
  const w = x1 - x0 + 2 * T;
  const d = z1 - z0;
  // Front, back and right walls whole (the door is a panel on the right wall).
  b.wall.add(m.plaster, boxAt(w, TOP, T, 0, TOP / 2, z0 - T / 2), uv);
  b.wall.add(m.plaster, boxAt(w, TOP, T, 0, TOP / 2, z1 + T / 2), uv);
  b.wall.add(m.plaster, boxAt(T, TOP, d, x1 + T / 2, TOP / 2, (z0 + z1) / 2), uv);
  // The left wall in pieces around the window openings: their sides are the deep reveals.
  const lx = x0 - T / 2;
  b.wall.add(m.plaster, boxAt(T, WIN.y0, d, lx, WIN.y0 / 2, (z0 + z1) / 2), uv);
  b.wall.add(m.plaster, boxAt(T, TOP - WIN.y1, d, lx, (WIN.y1 + TOP) / 2, (z0 + z1) / 2), uv);
  for (const [a, c] of piers()) {
    b.wall.add(
      m.plaster,
      boxAt(T, WIN.y1 - WIN.y0, c - a, lx, (WIN.y0 + WIN.y1) / 2, (a + c) / 2),
      uv,
    );
  }
  // The shadow shell: a lid over the ceiling and a second left wall with the same openings.
  const sx = x0 - 0.45;
  b.shell.add(m.shell, boxAt(w + 1.6, 0.2, d + 1.6, 0, ROOM.h + 0.25, (z0 + z1) / 2));
  b.shell.add(m.shell, boxAt(0.2, WIN.y0 + 1, d + 1.6, sx, (WIN.y0 - 1) / 2, (z0 + z1) / 2));
  b.shell.add(m.shell, boxAt(0.2, 0.8, d + 1.6, sx, WIN.y1 + 0.4, (z0 + z1) / 2));
  const spans = piers();
  spans[0][0] -= 0.8;
  spans[spans.length - 1][1] += 0.8;
  for (const [a, c] of spans) {
    b.shell.add(
      m.shell,
      boxAt(0.2, WIN.y1 - WIN.y0, c - a, sx, (WIN.y0 + WIN.y1) / 2, (a + c) / 2),
    );
  }
}

function windows(b, m) {
  const x0 = ROOM.x0;
  const gx = x0 - WALL_T + 0.07; // the glass sits near the outer face: deep reveals inside
  const h = WIN.y1 - WIN.y0;
  const cy = (WIN.y0 + WIN.y1) / 2;
  const f = 0.06;
  for (const zc of WIN.zs) {
    // Sill, frame with a middle rail and a mullion, the glass.
    b.trim.add(
      m.white,
      boxAt(WALL_T + 0.09, 0.04, WIN.w + 0.12, x0 - WALL_T / 2 + 0.045, WIN.y0 + 0.01, zc),
    );
    b.trim.add(m.white, boxAt(f, f, WIN.w, gx, WIN.y1 - f / 2, zc));
    b.trim.add(m.white, boxAt(f, f, WIN.w, gx, WIN.y0 + 0.02 + f / 2, zc));
    b.trim.add(m.white, boxAt(f, h, f, gx, cy, zc - WIN.w / 2 + f / 2));
    b.trim.add(m.white, boxAt(f, h, f, gx, cy, zc + WIN.w / 2 - f / 2));
    b.trim.add(m.white, boxAt(f, f * 0.8, WIN.w, gx, WIN.y0 + h * 0.56, zc));
    b.trim.add(m.white, boxAt(f, h, f * 0.8, gx, cy, zc));
    b.glass.add(m.glass, place(new THREE.PlaneGeometry(WIN.w, h), gx - 0.005, cy, zc, Math.PI / 2));
    // The blinds, drawn a third of the way down: a head rail and nine tilted slats.
    const bx = x0 - 0.05;
    b.blind.add(m.white, boxAt(0.05, 0.045, WIN.w - 0.04, bx, WIN.y1 - 0.04, zc));
    for (let k = 0; k < 9; k++) {
      const y = WIN.y1 - 0.1 - k * 0.055;
      b.blind.add(m.slat, boxAt(0.05, 0.003, WIN.w - 0.06, bx, y, zc, 0, 0, 0.5));
    }
  }
  // The buildings across the street, in afternoon light.
  b.view.add(m.view, place(new THREE.PlaneGeometry(16, 10.6), x0 - 4.2, 2.6, 0.2, Math.PI / 2));
}

// Runs of wall for the wainscot: [x0, z0, x1, z1, inward normal x, z].
function runs() {
  const { x0, x1, z0, z1 } = ROOM;
  return [
    [x0, z0, x0, z1, 1, 0],
    [x1, z0, x1, DOOR_GAP[0], -1, 0],
    [x1, DOOR_GAP[1], x1, z1, -1, 0],
    [x0, z0, x1, z0, 0, 1],
    [x0, z1, x1, z1, 0, -1],
  ];
}

function wainscot(b, m) {
  const uv = { per: 1.2 };
  for (const [ax, az, bx, bz, nx, nz] of runs()) {
    const len = Math.hypot(bx - ax, bz - az);
    const cx = (ax + bx) / 2;
    const cz = (az + bz) / 2;
    const alongX = nz !== 0;
    const box = (t, h, y, out) => {
      const px = cx + nx * (out - t / 2);
      const pz = cz + nz * (out - t / 2);
      return alongX ? boxAt(len, h, t, px, y, pz) : boxAt(t, h, len, px, y, pz);
    };
    b.wood.add(m.wood, box(0.02, WAINSCOT, WAINSCOT / 2, 0.02), uv);
    b.wood.add(m.rail, box(0.045, 0.05, WAINSCOT, 0.045));
    b.wood.add(m.base, box(0.032, 0.1, 0.05, 0.032));
    // Panel stiles every 0.9 m.
    const n = Math.floor(len / 0.9);
    for (let i = 1; i <= n; i++) {
      const a = -len / 2 + (len - n * 0.9) / 2 + i * 0.9 - 0.45;
      const sx = alongX ? cx + a : cx + nx * 0.026;
      const sz = alongX ? cz + nz * 0.026 : cz + a;
      const hs = WAINSCOT - 0.125;
      const s = alongX
        ? boxAt(0.07, hs, 0.012, sx, 0.1 + hs / 2, sz)
        : boxAt(0.012, hs, 0.07, sx, 0.1 + hs / 2, sz);
      b.wood.add(m.wood, s, uv);
    }
  }
}

// The darkened corners: soft fades along the foot and the top of every wall and up the four
// vertical corners. [opacity, width] for each kind.
const FADES = {
  floor: [0.42, 0.55],
  foot: [0.3, 0.35],
  ceil: [0.25, 0.5],
  top: [0.22, 0.4],
  corner: [0.32, 0.5],
};

function corners(parent) {
  const map = fadeTexture();
  const { x0, x1, z0, z1, h } = ROOM;
  const e = 0.004;
  const groups = {};
  const add = (kind, geo) => (groups[kind] ||= []).push(geo);
  const walls4 = [
    // a point on the wall's foot line, the inward normal, the wall's direction and length
    [[x0 + 0.022, 0, (z0 + z1) / 2], [1, 0, 0], [0, 0, 1], z1 - z0],
    [[x1 - 0.022, 0, (z0 + z1) / 2], [-1, 0, 0], [0, 0, 1], z1 - z0],
    [[0, 0, z0 + 0.022], [0, 0, 1], [1, 0, 0], x1 - x0],
    [[0, 0, z1 - 0.022], [0, 0, -1], [1, 0, 0], x1 - x0],
  ];
  for (const [[px, , pz], n, al, len] of walls4) {
    const wx = px - n[0] * 0.02;
    const wz = pz - n[2] * 0.02;
    add('floor', fadeStrip(len, FADES.floor[1], wx, e, wz, n, al));
    add('foot', fadeStrip(len, FADES.foot[1], px + n[0] * e, 0, pz + n[2] * e, [0, 1, 0], al));
    add('ceil', fadeStrip(len, FADES.ceil[1], wx, h - e * 2, wz, n, al));
    add('top', fadeStrip(len, FADES.top[1], wx + n[0] * e, h, wz + n[2] * e, [0, -1, 0], al));
  }
  for (const [cx, cz] of [
    [x0, z0],
    [x1, z0],
    [x0, z1],
    [x1, z1],
  ]) {
    const ix = cx < 0 ? 1 : -1;
    const iz = cz < 0 ? 1 : -1;
    // On each of the two walls meeting there, a fade away from the corner.
    add(
      'corner',
      fadeStrip(h, FADES.corner[1], cx + ix * 0.03, h / 2, cz + iz * e, [ix, 0, 0], [0, 1, 0]),
    );
    add(
      'corner',
      fadeStrip(h, FADES.corner[1], cx + ix * e, h / 2, cz + iz * 0.03, [0, 0, iz], [0, 1, 0]),
    );
  }
  for (const [kind, geos] of Object.entries(groups)) {
    const mat = new THREE.MeshBasicMaterial({
      color: 0x000000,
      map,
      transparent: true,
      opacity: FADES[kind][0],
      depthWrite: false,
      side: THREE.DoubleSide,
      toneMapped: false,
      polygonOffset: true,
      polygonOffsetFactor: -2,
      polygonOffsetUnits: -2,
    });
    const b = batch({ cast: false, receive: false });
    geos.forEach((g) => b.add(mat, g));
    b.build(parent, { name: 'fade' }).forEach((mesh) => (mesh.renderOrder = 1));
  }
}

/** Hemisphere light, the sun through the windows, three lamps over the middle line. */
export function lights(S, kit) {
  const scene = S.scene;
  scene.add(new THREE.HemisphereLight(0xfbf6ee, 0x7a5c3e, 0.75));
  const sun = S.sun || new THREE.DirectionalLight();
  sun.color.set(0xffe9c8);
  sun.intensity = 5.2;
  sun.position.set(-9.0, 6.4, 3.4);
  sun.target.position.set(0, 0, 0.2);
  sun.castShadow = true;
  const sh = sun.shadow;
  // Software-rendered browsers draw every shadow texel: the map covers just where sunlight can
  // land (the floor, tables and sills, seen from the sun) at half the usual size.
  const size = Math.min(kit.shadowSize, SHADOW.size);
  sh.mapSize.set(size, size);
  Object.assign(sh.camera, SHADOW.box);
  sh.camera.updateProjectionMatrix();
  sh.bias = -0.0004;
  sh.normalBias = 0.025;
  sh.radius = 3;
  if (!sun.parent) scene.add(sun);
  if (!sun.target.parent) scene.add(sun.target);
  S.sun = sun;
  for (const [z, i] of [
    [-3.2, 5],
    [0, 7],
    [2.8, 6],
  ]) {
    const p = new THREE.PointLight(0xfff4e4, i, 0, 2);
    p.name = 'lamp';
    p.position.set(0, 2.95, z);
    scene.add(p);
  }
}

/** The shell of the room into the scene. */
export function buildRoom(S, kit) {
  const m = materials(kit);
  const root = new THREE.Group();
  root.name = 'room';
  S.scene.add(root);
  // Shadows: only the shell, the window frames and the blinds cast (the sun enters by the
  // windows alone); only the floor and the sills receive. The big surfaces draw last.
  const b = {
    floor: batch({ cast: false, order: 1 }),
    ceil: batch({ cast: false, receive: false, order: 1 }),
    lit: batch({ cast: false, receive: false, order: 1 }),
    trim: batch({ receive: true }),
    wall: batch({ cast: false, receive: false, order: 1 }),
    shell: batch({ receive: false, order: 10 }),
    glass: batch({ cast: false, receive: false }),
    blind: batch({ receive: false }),
    view: batch({ cast: false, receive: false, order: 5 }),
    wood: batch({ cast: false, receive: false, order: 1 }),
  };
  floorAndCeiling(b, m);
  walls(b, m);
  windows(b, m);
  wainscot(b, m);
  for (const [name, bb] of Object.entries(b)) bb.build(root, { name });
  corners(root);
  lights(S, kit);
  return { door: DOOR };
}

/** The small room baked into the reflections: a warm box, the six lamps, the three windows. */
export function envScene() {
  const scene = new THREE.Scene();
  const { x0, x1, z0, z1, h } = ROOM;
  const box = new THREE.Mesh(
    new THREE.BoxGeometry(x1 - x0, h, z1 - z0),
    new THREE.MeshBasicMaterial({ color: 0x6d5e4c, side: THREE.BackSide }),
  );
  box.position.set(0, h / 2, (z0 + z1) / 2);
  scene.add(box);
  const lamp = new THREE.MeshBasicMaterial({
    color: new THREE.Color(5, 5, 5),
    side: THREE.DoubleSide,
  });
  for (const [x, z] of TROFFERS.slice(0, 6)) {
    const p = new THREE.Mesh(new THREE.PlaneGeometry(TROFFER.w, TROFFER.d), lamp);
    p.rotation.x = Math.PI / 2;
    p.position.set(x, h - 0.02, z);
    scene.add(p);
  }
  const sky = new THREE.MeshBasicMaterial({
    color: new THREE.Color(0xcfe0ff).multiplyScalar(4),
    side: THREE.DoubleSide,
  });
  for (const zc of WIN.zs) {
    const p = new THREE.Mesh(new THREE.PlaneGeometry(WIN.w, WIN.y1 - WIN.y0), sky);
    p.rotation.y = Math.PI / 2;
    p.position.set(x0 + 0.02, (WIN.y0 + WIN.y1) / 2, zc);
    scene.add(p);
  }
  return scene;
}
