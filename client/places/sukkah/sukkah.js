// The sukkah itself: the oak floor, linen walls in slim gold frames with the door's opening, the
// velvet boards, the covering of bamboo with real gaps over its poles and beams, and the string
// and fairy lights. Gold trim, poles, beams and bulbs are instanced; walls are merged surfaces.
import { SUKKA } from './data.js';
import { boardTexture } from './paint.js';

const S = SUKKA;
export const TOP = S.floorY + S.wallH; // 2.81: the walls' top and the covering's height
export const T = 0.08; // half a wall's thickness
const DOOR_H = 2.25;
export const BOARDS = [
  { x: 5.25, z: S.z0 + T + 0.02, w: 2.2, ry: 0 },
  { x: S.x0 + T + 0.02, z: -5.7, w: 1.7, ry: Math.PI / 2 },
  { x: S.x1 - T - 0.02, z: -5.7, w: 1.7, ry: -Math.PI / 2 },
];
export const BOARD_Y = 1.8;
const BOARD_H = 0.86;

/** The walls as boxes [x0, z0, x1, z1, y0, y1] (the front either side of the door and over it). */
export function wallBoxes() {
  return [
    [S.x0, S.z0 - T, S.x1, S.z0 + T, 0, TOP],
    [S.x0 - T, S.z0, S.x0 + T, S.z1, 0, TOP],
    [S.x1 - T, S.z0, S.x1 + T, S.z1, 0, TOP],
    [S.x0, S.z1 - T, S.door.x0, S.z1 + T, 0, TOP],
    [S.door.x1, S.z1 - T, S.x1, S.z1 + T, 0, TOP],
    [S.door.x0, S.z1 - T, S.door.x1, S.z1 + T, DOOR_H, TOP],
  ];
}

// Gold trim on one face of a wall: posts every 1.9 m, a top rail and a foot rail.
function frameWall(B, ax, fixed, from, to, side) {
  const len = to - from;
  const n = Math.max(1, Math.round(len / 1.9));
  const at = (u, y, sx, sy, sz) =>
    ax === 'x'
      ? B.add('gold', from + u, y, fixed + side * 0.012, sx, sy, sz)
      : B.add('gold', fixed + side * 0.012, y, from + u, sz, sy, sx);
  for (let i = 0; i <= n; i++) at((len * i) / n, (S.floorY + TOP) / 2, 0.05, TOP - S.floorY, 0.025);
  at(len / 2, TOP - 0.04, len, 0.06, 0.03);
  at(len / 2, S.floorY + 0.06, len, 0.08, 0.025);
}

/** Adds the sukkah's shell; returns what the frame loop turns or twinkles. */
export function buildSukkah(THREE, scene, kit, M, B) {
  // The oak floor: the classroom's floor picture.
  M.box('oak', S.x0, 0, S.z0, S.x1, S.floorY, S.z1, 'ny');
  for (const [x0, z0, x1, z1, y0, y1] of wallBoxes()) M.box('linen', x0, y0, z0, x1, y1, z1, 'ny');
  // Slim gold frames inside and out; round the door's opening.
  const ins = T + 0.002;
  frameWall(B, 'x', S.z0 + ins, S.x0, S.x1, 1);
  frameWall(B, 'z', S.x0 + ins, S.z0, S.z1, 1);
  frameWall(B, 'z', S.x1 - ins, S.z0, S.z1, -1);
  frameWall(B, 'x', S.z1 - ins, S.door.x1, S.x1, -1);
  frameWall(B, 'x', S.z1 - ins, S.x0, S.door.x0, -1);
  frameWall(B, 'x', S.z0 - ins, S.x0, S.x1, -1);
  frameWall(B, 'z', S.x0 - ins, S.z0, S.z1, -1);
  frameWall(B, 'z', S.x1 + ins, S.z0, S.z1, 1);
  frameWall(B, 'x', S.z1 + ins, S.door.x1, S.x1, 1);
  frameWall(B, 'x', S.z1 + ins, S.x0, S.door.x0, 1);
  for (const x of [S.door.x0, S.door.x1]) B.add('gold', x, DOOR_H / 2, S.z1, 0.06, DOOR_H, 0.2);
  B.add('gold', (S.door.x0 + S.door.x1) / 2, DOOR_H, S.z1, S.door.x1 - S.door.x0 + 0.06, 0.06, 0.2);
  // The three velvet boards in double gold frames, a gold rail above each.
  const tex = { 2.2: boardTexture(THREE, 2.2 / BOARD_H), 1.7: boardTexture(THREE, 1.7 / BOARD_H) };
  const geo = new THREE.PlaneGeometry(1, 1);
  for (const b of BOARDS) {
    const m = new THREE.Mesh(
      geo,
      new THREE.MeshStandardMaterial({ map: tex[b.w], roughness: 0.8, metalness: 0.1 }),
    );
    m.scale.set(b.w, BOARD_H, 1);
    m.position.set(b.x, BOARD_Y, b.z);
    m.rotation.y = b.ry;
    m.name = 'board';
    scene.add(m);
    const along = b.ry === 0;
    B.add(
      'gold',
      b.x,
      BOARD_Y + BOARD_H / 2 + 0.08,
      b.z + (along ? 0.03 : 0),
      along ? b.w + 0.1 : 0.05,
      0.04,
      along ? 0.05 : b.w + 0.1,
    );
  }
  // The covering: a bamboo mat with real gaps, 0.3 m over the walls on every side.
  const over = 0.3;
  const w = S.x1 - S.x0 + over * 2;
  const d = S.z1 - S.z0 + over * 2;
  const mat = kit.tex('schach.webp', { mirror: true, rep: [w / 1.8, d / 1.8] });
  const schach = new THREE.Mesh(
    new THREE.PlaneGeometry(w, d),
    new THREE.MeshStandardMaterial({
      map: mat,
      alphaTest: 0.45,
      side: THREE.DoubleSide,
      roughness: 0.9,
    }),
  );
  schach.rotation.x = -Math.PI / 2;
  schach.position.set((S.x0 + S.x1) / 2, TOP + 0.005, (S.z0 + S.z1) / 2);
  schach.castShadow = true;
  schach.receiveShadow = true;
  // Its shadow has the mat's gaps.
  schach.customDepthMaterial = new THREE.MeshDepthMaterial({
    depthPacking: THREE.RGBADepthPacking,
    map: mat,
    alphaTest: 0.45,
    side: THREE.DoubleSide,
  });
  schach.name = 'schach';
  scene.add(schach);
  kit.wait.hide(schach, mat);
  // Bamboo poles every 0.55 m along the sukkah, light beams every 1.9 m across it.
  for (let x = S.x0 + 0.1; x <= S.x1; x += 0.55) {
    B.add('bamboo', x, TOP - 0.03, (S.z0 + S.z1) / 2, 0.06, d - 0.1, 0.06, { rx: Math.PI / 2 });
  }
  for (let z = S.z0; z <= S.z1 + 1e-6; z += 1.9) {
    B.add('beam', (S.x0 + S.x1) / 2, TOP - 0.105, Math.min(z, S.z1), w - 0.2, 0.09, 0.08);
  }
  return { schach };
}

/**
 * The string lights round the top inside and the fairy strands across the covering: wire
 * points (for one line mesh), bulbs, and where the glows go.
 */
export function lightStrings() {
  const wire = [];
  const bulbs = [];
  // Round the top inside: fixed every 0.6 m, sagging 6 cm between, a bulb at each fixing and
  // in each dip.
  const inset = T + 0.12;
  const y0 = TOP - 0.2;
  const ring = [
    [S.x0 + inset, S.z0 + inset],
    [S.x1 - inset, S.z0 + inset],
    [S.x1 - inset, S.z1 - inset],
    [S.x0 + inset, S.z1 - inset],
    [S.x0 + inset, S.z0 + inset],
  ];
  for (let k = 0; k < 4; k++) {
    const [ax, az] = ring[k];
    const [bx, bz] = ring[k + 1];
    const len = Math.hypot(bx - ax, bz - az);
    const n = Math.round(len / 0.6);
    for (let i = 0; i < n; i++) {
      const pts = [];
      for (let j = 0; j <= 6; j++) {
        const t = (i + j / 6) / n;
        const sag = Math.sin((j / 6) * Math.PI) * 0.06;
        pts.push([ax + (bx - ax) * t, y0 - sag, az + (bz - az) * t]);
      }
      for (let j = 0; j < 6; j++) wire.push(pts[j], pts[j + 1]);
      bulbs.push({ x: pts[0][0], y: pts[0][1] - 0.03, z: pts[0][2], big: true });
      bulbs.push({ x: pts[3][0], y: pts[3][1] - 0.03, z: pts[3][2], big: true });
    }
  }
  // Fairy strands along the sukkah across the beams, dipping between them.
  const fairy = [];
  for (let x = S.x0 + 0.55; x < S.x1 - 0.3; x += 0.95) {
    for (let z = S.z0 + 0.1; z < S.z1 - 0.1; z += 0.05) {
      const ph = ((z - S.z0) % 1.9) / 1.9;
      const y = TOP - 0.16 - Math.sin(ph * Math.PI) * 0.16;
      const zn = z + 0.05;
      const phn = ((zn - S.z0) % 1.9) / 1.9;
      wire.push([x, y, z], [x, TOP - 0.16 - Math.sin(phn * Math.PI) * 0.16, zn]);
      if (Math.round((z - S.z0) / 0.05) % 4 === 0) fairy.push({ x, y: y - 0.015, z, big: false });
    }
  }
  return { wire, bulbs: [...bulbs, ...fairy] };
}
