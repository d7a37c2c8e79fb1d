// The roof of 337: rubber pavers, parapets under coping with their iron railing, the stair
// bulkhead with its hose, the caged skylight, the flat skylights, the bin, the lounge chairs, the
// neighbours' roofs with their bulkheads and water tank, and the ladder from the street.
import { ROOF } from './data.js';

const R = ROOF;
const IRON = 0.02; // a picket's thickness
const PICKET = 0.12;
const POST = 1.6;

/** Height of the railing's foot along the Dunmore side: up with the bulkhead's wall. */
export function railBase(side, z) {
  if (side === 'right' && z > R.bulkhead.z0 - 1e-9 && z < R.bulkhead.z1 + 1e-9) return R.bulkhead.h;
  return side === 'front' ? R.frontParapet : R.parapet;
}

// One run of railing from (x0, z0) to (x1, z1), outward normal (ox, oz), its foot at base(t).
function railing(B, x0, z0, x1, z1, ox, oz, base, soft) {
  const len = Math.hypot(x1 - x0, z1 - z0);
  const dx = (x1 - x0) / len;
  const dz = (z1 - z0) / len;
  const ry = Math.atan2(dx, dz); // a rail's long side along the run
  const H = R.railing;
  const n = Math.round(len / PICKET);
  for (let i = 0; i <= n; i++) {
    const t = (i / n) * len;
    const x = x0 + dx * t;
    const z = z0 + dz * t;
    const y = base(x, z);
    const post = Math.abs(t / POST - Math.round(t / POST)) * POST < PICKET / 2;
    const th = post ? IRON * 2.2 : IRON;
    // Straight up to three quarters, then curving outward by 0.22 m over two pieces.
    const h1 = H * 0.74;
    B.add('iron', x, y + h1 / 2, z, th, h1, th);
    // In software (soft) the bend is one piece: a third fewer faces for the whole railing.
    const seg = soft
      ? [[0.22, 0.26]]
      : [
          [0.06, 0.13],
          [0.16, 0.13],
        ];
    let [px, py] = [0, h1];
    for (const [out, rise] of seg) {
      const tilt = Math.atan2(out, rise);
      const cx = px + out / 2;
      const cy = py + rise / 2;
      const l = Math.hypot(out, rise);
      B.add('iron', x + ox * cx, y + cy, z + oz * cx, IRON, l, IRON, {
        ry: Math.atan2(ox, oz),
        rx: tilt,
      });
      px += out;
      py += rise;
    }
  }
  // Three rails (the top one along the pickets' bend), in pieces so they follow the foot.
  const pieces = Math.max(1, Math.round(len / 0.8));
  for (let k = 0; k < pieces; k++) {
    const ta = (k / pieces) * len;
    const tb = ((k + 1) / pieces) * len;
    const xm = x0 + dx * (ta + tb) * 0.5;
    const zm = z0 + dz * (ta + tb) * 0.5;
    const ya = base(x0 + dx * ta, z0 + dz * ta);
    const yb = base(x0 + dx * tb, z0 + dz * tb);
    if (Math.abs(ya - yb) > 0.01) continue; // the step up to the bulkhead has no rail
    for (const [h, out] of [
      [0.08, 0],
      [0.66, 0],
      [0.93, 0.2],
    ]) {
      B.add('iron', xm + ox * out, ya + h, zm + oz * out, IRON * 1.4, IRON * 1.4, tb - ta + 0.01, {
        ry,
      });
    }
  }
}

/** The skylight's cage: bars every 0.11 m, three rails and a grid over the top. */
function cage(B) {
  const c = R.cage;
  const step = 0.11;
  const h = c.h;
  const sides = [
    [c.x0, c.z0, c.x1, c.z0],
    [c.x1, c.z0, c.x1, c.z1],
    [c.x1, c.z1, c.x0, c.z1],
    [c.x0, c.z1, c.x0, c.z0],
  ];
  for (const [x0, z0, x1, z1] of sides) {
    const len = Math.hypot(x1 - x0, z1 - z0);
    const n = Math.round(len / step);
    for (let i = 0; i < n; i++) {
      const t = i / n;
      B.add('iron', x0 + (x1 - x0) * t, h / 2, z0 + (z1 - z0) * t, IRON, h, IRON);
    }
    const along = x0 === x1;
    for (const y of [0.1, h * 0.55, h - 0.01]) {
      B.add('iron', (x0 + x1) / 2, y, (z0 + z1) / 2, along ? 0.03 : len, 0.03, along ? len : 0.03);
    }
  }
  for (let x = c.x0 + step; x < c.x1; x += step * 2) {
    B.add('iron', x, h, (c.z0 + c.z1) / 2, IRON, IRON, c.z1 - c.z0);
  }
  for (let z = c.z0 + step; z < c.z1; z += step * 2) {
    B.add('iron', (c.x0 + c.x1) / 2, h, z, c.x1 - c.x0, IRON, IRON);
  }
}

/** A folding lounge chair: a frame and a sloping back, turned about its middle. */
function lounge(B, { x, z, turn }) {
  const c = Math.cos(turn);
  const s = Math.sin(turn);
  const at = (lx, lz) => [x + lx * c + lz * s, z - lx * s + lz * c];
  const part = (lx, y, lz, sx, sy, sz, rx = 0) => {
    const [px, pz] = at(lx, lz);
    B.add('lounge', px, y, pz, sx, sy, sz, { ry: turn, rx });
  };
  part(0, 0.36, 0.15, 0.58, 0.04, 1.1); // the seat
  part(0, 0.62, -0.55, 0.58, 0.04, 0.62, -1.0); // the back
  for (const [lx, lz] of [
    [-0.27, 0.6],
    [0.27, 0.6],
    [-0.27, -0.3],
    [0.27, -0.3],
  ]) {
    part(lx, 0.18, lz, 0.03, 0.36, 0.03);
  }
}

/** The ladder from the street, hooked over the front parapet at x 3.4. */
function ladder(B) {
  const x = R.ladder.x;
  const zOut = R.z1 + 0.36; // just outside the parapet's face
  const top = R.frontParapet + 0.45;
  for (const dx of [-0.22, 0.22]) {
    B.add('alu', x + dx, (top - 8) / 2, zOut, 0.04, top + 8, 0.06);
    // over the coping and down the inside a little
    B.add('alu', x + dx, top, (zOut + R.z1 - 0.05) / 2, 0.04, 0.05, zOut - R.z1 + 0.05);
    B.add('alu', x + dx, top - 0.2, R.z1 - 0.05, 0.04, 0.4, 0.05);
  }
  for (let y = -8 + 0.3; y < top - 0.05; y += 0.3) B.add('alu', x, y, zOut, 0.44, 0.035, 0.035);
}

/**
 * Adds the roof. kit: { THREE, tex, blob }; M: the mesher (surfaces by look), B: the boxes
 * (instanced parts by look). Returns the camera's stand-in box for the cage.
 */
export function buildRoof(THREE, scene, kit, M, B) {
  const { x0, x1, z0, z1 } = R;
  // The deck: 2 ft pavers, one picture per 2.4 m.
  M.quad('pavers', [x0, 0, z1], [x1, 0, z1], [x1, 0, z0], [x0, 0, z0]);
  // Parapets: membrane inside, stucco outside, dark coping on top.
  const T = 0.3;
  const P = R.parapet;
  const F = R.frontParapet;
  M.box('membrane', x0 - T, 0, z0 - T, x0, P, z1 + T, 'pyny');
  M.box('membrane', x1, 0, z0 - T, x1 + T, P, z1 + T, 'pyny');
  M.box('membrane', x0, 0, z0 - T, x1, P, z0, 'pynynxpx');
  M.box('membrane', x0, 0, z1, x1, F, z1 + T, 'pynynxpx');
  for (const [a, b, c, d, h] of [
    [x0 - T, z0 - T, x0, z1 + T, P],
    [x1, z0 - T, x1 + T, z1 + T, P],
    [x0, z0 - T, x1, z0, P],
    [x0, z1, x1, z1 + T, F],
  ]) {
    M.box('coping', a - 0.03, h, b - 0.03, c + 0.03, h + 0.05, d + 0.03, 'ny');
  }
  // The railings, their foot on the coping.
  const mid = T / 2;
  const run = (...a) => railing(B, ...a, kit.soft);
  run(x0 - mid, z1 + mid, x0 - mid, z0 - mid, -1, 0, () => P + 0.05);
  run(x1 + mid, z0 - mid, x1 + mid, z1 + mid, 1, 0, (_x, z) => railBase('right', z) + 0.05);
  run(x0 - mid, z0 - mid, x1 + mid, z0 - mid, 0, -1, () => P + 0.05);
  run(x1 + mid, z1 + mid, x0 - mid, z1 + mid, 0, 1, () => F + 0.05);
  // The stair bulkhead along the Dunmore side.
  const bh = R.bulkhead;
  M.box('bulkhead', bh.x0, 0, bh.z0, bh.x1 + T, bh.h, bh.z1, 'ny');
  M.box(
    'coping',
    bh.x0 - 0.04,
    bh.h,
    bh.z0 - 0.04,
    bh.x1 + T + 0.03,
    bh.h + 0.06,
    bh.z1 + 0.04,
    'ny',
  );
  kit.blob(bh.x1 - bh.x0 + 0.6, bh.z1 - bh.z0 + 0.6, {
    x: (bh.x0 + bh.x1) / 2,
    y: 0,
    z: (bh.z0 + bh.z1) / 2,
    opacity: 0.45,
  });
  // The garden hose coiled on its wall by the walkway.
  const hose = new THREE.Mesh(
    new THREE.TorusGeometry(0.2, 0.025, kit.soft ? 4 : 6, kit.soft ? 12 : 24),
    new THREE.MeshStandardMaterial({ color: '#2f7d32', roughness: 0.55 }),
  );
  for (let k = 0; k < 4; k++) {
    const ring = hose.clone();
    ring.position.set(bh.x0 - 0.04 - k * 0.03, 1.15 - k * 0.02, 5.0 + k * 0.01);
    ring.rotation.y = Math.PI / 2;
    ring.scale.setScalar(1 - k * 0.05);
    ring.castShadow = true;
    ring.userData.still = true;
    scene.add(ring);
  }
  B.add('iron', bh.x0 - 0.05, 1.33, 5.0, 0.04, 0.06, 0.12);
  // The skylight: a white curb with a glass top, in its cage.
  const c = R.cage;
  const inX = 0.35;
  const inZ = 0.35;
  M.box('curb', c.x0 + inX, 0, c.z0 + inZ, c.x1 - inX, 0.55, c.z1 - inZ, 'ny');
  M.quad(
    'glass',
    [c.x0 + inX + 0.05, 0.56, c.z1 - inZ - 0.05],
    [c.x1 - inX - 0.05, 0.56, c.z1 - inZ - 0.05],
    [c.x1 - inX - 0.05, 0.56, c.z0 + inZ + 0.05],
    [c.x0 + inX + 0.05, 0.56, c.z0 + inZ + 0.05],
  );
  cage(B);
  kit.blob(c.x1 - c.x0 + 0.5, c.z1 - c.z0 + 0.5, {
    x: (c.x0 + c.x1) / 2,
    y: 0,
    z: (c.z0 + c.z1) / 2,
    opacity: 0.5,
  });
  // The flat skylights in the deck.
  for (const f of R.flats) {
    M.box('curb', f.x0, 0, f.z0, f.x1, 0.05, f.z1, 'ny');
    M.quad(
      'glass',
      [f.x0 + 0.06, 0.052, f.z1 - 0.06],
      [f.x1 - 0.06, 0.052, f.z1 - 0.06],
      [f.x1 - 0.06, 0.052, f.z0 + 0.06],
      [f.x0 + 0.06, 0.052, f.z0 + 0.06],
    );
  }
  // The black bin with its lid.
  const bin = R.bin;
  B.add('bin', bin.x, 0.45, bin.z, 0.56, 0.9, 0.56);
  B.add('bin', bin.x, 0.93, bin.z + 0.02, 0.6, 0.05, 0.62, { rx: -0.05 });
  kit.blob(0.9, 0.9, { x: bin.x, y: 0, z: bin.z, opacity: 0.6 });
  for (const ch of R.chairs) {
    lounge(B, ch);
    kit.blob(0.9, 1.5, { x: ch.x, y: 0, z: ch.z, opacity: 0.45, rot: ch.turn });
  }
  ladder(B);
  neighbours(M, B);
  // The camera looks over the cage rather than through its bars: an unseen box of its size.
  const stand = new THREE.Mesh(
    new THREE.BoxGeometry(c.x1 - c.x0, c.h, c.z1 - c.z0),
    new THREE.MeshBasicMaterial({ color: '#000000' }),
  );
  stand.position.set((c.x0 + c.x1) / 2, c.h / 2, (c.z0 + c.z1) / 2);
  stand.visible = false;
  stand.name = 'cage-stand-in';
  scene.add(stand);
  return stand;
}

// The neighbours' flat roofs on both sides, their edges, a bulkhead each, and the water tank.
function neighbours(M, B) {
  const zA = R.z0 - 2;
  const zB = R.z1 + 0.3;
  const L = R.nb.left;
  const Rt = R.nb.right;
  const lx = R.x0 - 0.3;
  const rx = R.x1 + 0.3;
  M.quad('neighbour', [lx - 40, L, zB], [lx, L, zB], [lx, L, zA], [lx - 40, L, zA]);
  M.quad('neighbour', [rx, Rt, zB], [rx + 40, Rt, zB], [rx + 40, Rt, zA], [rx, Rt, zA]);
  // their front edges
  M.box('coping', lx - 40, L, zB - 0.3, lx, L + 0.55, zB, 'ny');
  M.box('coping', rx, Rt, zB - 0.3, rx + 40, Rt + 0.55, zB, 'ny');
  M.box('bulkhead', lx - 6.5, L, -4, lx - 4.2, L + 2.5, 1.5, 'ny');
  M.box('bulkhead', rx + 4.5, Rt, -1.5, rx + 6.8, Rt + 2.6, 3.5, 'ny');
  // The wooden water tank on its legs, with a conical roof.
  const tx = rx + 9;
  const tz = -6;
  const base = Rt + 2.2;
  for (const [dx, dz] of [
    [-1, -1],
    [1, -1],
    [-1, 1],
    [1, 1],
  ]) {
    B.add('iron', tx + dx * 1.1, Rt + base / 2 - Rt / 2, tz + dz * 1.1, 0.14, base - Rt, 0.14);
  }
  B.add('tank', tx, base + 1.4, tz, 3.0, 2.8, 3.0);
  B.add('tankRoof', tx, base + 3.25, tz, 3.3, 0.9, 3.3);
}
