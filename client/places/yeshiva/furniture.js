// The classroom's furniture: bookcases and the stage at the front, the chair and the bin, the door
// with its EXIT sign, the whiteboard, the coats and the shelves, the clock, and the U of tables
// with their modesty panels and the benches behind them, each over a soft contact shadow.
import * as THREE from 'three';
import { DOOR, ROOM, STAGE, TABLE_H } from './data.js';
import { batch, boxAt, place } from './geo.js';
import { clockHands } from './rules.js';

const TOP_T = 0.045;
const BENCH = { h: 0.45, d: 0.32 };
/** The tables' tops [x0, z0, x1, z1]: left, right, back. */
export const TABLES = [
  [-3.0, -2.6, -2.4, 2.65],
  [2.4, -2.6, 3.0, 2.65],
  [-3.0, 2.65, 3.0, 3.2],
];
/** The benches [x, z, length, along 'z' | 'x']. */
const BENCHES = [
  [-3.4, 0.1, 5.4, 'z'],
  [3.4, 0.1, 5.4, 'z'],
  [0, 3.55, 6.4, 'x'],
];
const CLOCK = { x: 0, y: 2.5, z: ROOM.z1 - 0.025, r: 0.2 };

function materials(kit) {
  const { tex } = kit;
  const std = (o) => new THREE.MeshStandardMaterial(o);
  const matte = (o) => new THREE.MeshLambertMaterial(o);
  return {
    wood: matte({ map: tex('wood.jpg', { rep: [1, 1] }) }),
    top: std({ map: tex('wood.jpg', { rep: [1, 1] }), color: 0xfff3e2, roughness: 0.42 }),
    dark: std({ map: tex('wood.jpg', { rep: [1, 1] }), color: 0x6b4a35, roughness: 0.5 }),
    door: std({ map: tex('wood.jpg', { rep: [1, 1] }), color: 0xc99f7a, roughness: 0.5 }),
    books: matte({ map: tex('shelf.jpg') }),
    white: std({ color: 0xf3f1ea, roughness: 0.45 }),
    alu: std({ color: 0xc4c8cc, metalness: 0.75, roughness: 0.32 }),
    steel: std({ color: 0x3c3f44, metalness: 0.6, roughness: 0.45 }),
    brass: std({ color: 0xc9a24a, metalness: 0.9, roughness: 0.28 }),
    pane: std({ color: 0x1c232c, metalness: 0.2, roughness: 0.08 }),
    bin: std({ color: 0x7d8186, roughness: 0.55, side: THREE.DoubleSide }),
    board: std({ map: tex('whiteboard.webp'), roughness: 0.22 }),
    clock: std({ map: tex('clock.webp'), roughness: 0.35 }),
    black: std({ color: 0x18181a, roughness: 0.4 }),
  };
}

// A shelf of books on the wall: a wood case, the photo of spines set in. (x, z) is the middle of
// its front; `ry` turns it to face into the room; `flip` mirrors the photo.
function bookcase(b, m, w, h, d, x, y0, z, ry, flip = false) {
  const g = new THREE.Group();
  const t = 0.035;
  const parts = [
    [m.wood, boxAt(t, h, d, -w / 2 + t / 2, h / 2, -d / 2)],
    [m.wood, boxAt(t, h, d, w / 2 - t / 2, h / 2, -d / 2)],
    [m.wood, boxAt(w, t, d, 0, h - t / 2, -d / 2)],
    [m.wood, boxAt(w, t * 1.6, d, 0, t * 0.8, -d / 2)],
  ];
  const front = new THREE.PlaneGeometry(w - 2 * t, h - 2.6 * t);
  if (flip) {
    const uv = front.attributes.uv;
    for (let i = 0; i < uv.count; i++) uv.setX(i, 1 - uv.getX(i));
  }
  place(front, 0, h / 2 + 0.3 * t, -0.02);
  parts.push([m.books, front]);
  g.rotation.y = ry;
  g.position.set(x, y0, z);
  g.updateMatrix();
  for (const [mat, geo] of parts)
    b.add(mat, geo.applyMatrix4(g.matrix), mat === m.books ? null : { per: 1.2 });
}

function frontWall(b, m, kit) {
  const z = ROOM.z0 + 0.36;
  bookcase(b.wood, m, 1.8, 2.3, 0.36, -2.68, 0, z, 0);
  bookcase(b.wood, m, 1.8, 2.3, 0.36, 2.68, 0, z, 0, true);
  for (const x of [-2.68, 2.68]) kit.blob(2.3, 0.8, { x, y: 0, z: z - 0.16, opacity: 0.42 });
  // The stage and its step.
  const sw = STAGE.x1 - STAGE.x0;
  const sd = STAGE.z1 - STAGE.z0;
  const sz = (STAGE.z0 + STAGE.z1) / 2;
  b.wood.add(m.dark, boxAt(sw, STAGE.h, sd, 0, STAGE.h / 2, sz), { per: 1.2 });
  b.wood.add(m.dark, boxAt(1.0, 0.14, 0.32, 0, 0.07, STAGE.z1 + 0.16), { per: 1.2 });
  kit.blob(sw + 0.5, 0.5, { x: 0, y: 0, z: STAGE.z1 + 0.05, opacity: 0.35 });
  kit.blob(1.4, 0.55, { x: 0, y: 0, z: STAGE.z1 + 0.2, opacity: 0.3 });
  // The chair on the stage, turned toward the lectern.
  const cg = new THREE.Group();
  const leg = 0.03;
  const s = 0.42;
  const chair = [boxAt(s, 0.03, s, 0, 0.45, 0), boxAt(s, 0.2, 0.025, 0, 0.78, -s / 2 + 0.0125)];
  for (const [lx, lz] of [
    [-1, -1],
    [1, -1],
    [-1, 1],
    [1, 1],
  ]) {
    const hh = lz < 0 ? 0.9 : 0.45;
    chair.push(boxAt(leg, hh, leg, (lx * (s - leg)) / 2, hh / 2, (lz * (s - leg)) / 2));
  }
  cg.position.set(0.95, STAGE.h, -4.6);
  cg.rotation.y = -0.4;
  cg.updateMatrix();
  chair.forEach((g) => b.wood.add(m.wood, g.applyMatrix4(cg.matrix), { per: 1.2 }));
  kit.blob(0.75, 0.75, { x: 0.95, y: STAGE.h, z: -4.6, opacity: 0.45, rot: -0.4 });
  // The waste bin by the right corner.
  const bin = new THREE.CylinderGeometry(0.16, 0.13, 0.42, 24, 1, true);
  b.bin.add(m.bin, place(bin, 3.5, 0.21, -4.3));
  b.bin.add(m.bin, place(new THREE.CircleGeometry(0.13, 24), 3.5, 0.01, -4.3, 0, -Math.PI / 2));
  kit.blob(0.55, 0.55, { x: 3.5, y: 0, z: -4.3, opacity: 0.45 });
}

// The EXIT sign's face: red letters on white.
function exitTexture() {
  const c = document.createElement('canvas');
  c.width = 256;
  c.height = 96;
  const g = c.getContext('2d');
  g.fillStyle = '#fbfbf7';
  g.fillRect(0, 0, 256, 96);
  g.fillStyle = '#d01818';
  g.font = '900 68px Rubik, Arial, sans-serif';
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillText('EXIT', 128, 52);
  const t = new THREE.CanvasTexture(c);
  t.colorSpace = THREE.SRGBColorSpace;
  return t;
}

function rightWall(b, m, kit, root, own) {
  const wx = ROOM.x1;
  const R = -Math.PI / 2; // facing -x, into the room
  const dz = DOOR.z;
  const dh = DOOR.h;
  // The door: a wood leaf, a white casing, a narrow dark pane and a brass knob.
  b.wood.add(m.door, boxAt(0.05, dh, DOOR.w, wx - 0.025, dh / 2, dz), { per: 1.2 });
  const c = 0.075;
  b.trim.add(m.white, boxAt(0.03, dh + c, c, wx - 0.015, (dh + c) / 2, dz - DOOR.w / 2 - c / 2));
  b.trim.add(m.white, boxAt(0.03, dh + c, c, wx - 0.015, (dh + c) / 2, dz + DOOR.w / 2 + c / 2));
  b.trim.add(m.white, boxAt(0.03, c, DOOR.w + 2 * c, wx - 0.015, dh + c / 2, dz));
  b.trim.add(m.pane, boxAt(0.012, 0.78, 0.15, wx - 0.052, 1.5, dz + 0.22));
  b.trim.add(m.brass, place(new THREE.SphereGeometry(0.032, 16, 12), wx - 0.11, 1.0, dz - 0.4));
  b.trim.add(m.brass, boxAt(0.06, 0.014, 0.014, wx - 0.08, 1.0, dz - 0.4));
  b.trim.add(
    m.brass,
    place(
      new THREE.CylinderGeometry(0.03, 0.03, 0.012, 16),
      wx - 0.056,
      1.0,
      dz - 0.4,
      0,
      0,
      Math.PI / 2,
    ),
  );
  // EXIT in red over it.
  b.trim.add(m.white, boxAt(0.04, 0.15, 0.38, wx - 0.02, 2.42, dz));
  const sign = new THREE.Mesh(
    new THREE.PlaneGeometry(0.36, 0.135),
    new THREE.MeshBasicMaterial({ map: exitTexture() }),
  );
  sign.position.set(wx - 0.041, 2.42, dz);
  sign.rotation.y = R;
  root.add(sign);
  // The whiteboard in an aluminium frame, with a tray and three markers.
  const bz = -1.25;
  const by = 1.72;
  const bw = 2.1;
  const bh = 1.05;
  b.board.add(m.board, place(new THREE.PlaneGeometry(bw, bh), wx - 0.012, by, bz, R));
  const f = 0.03;
  b.trim.add(m.alu, boxAt(0.03, f, bw + 2 * f, wx - 0.015, by + bh / 2 + f / 2, bz));
  b.trim.add(m.alu, boxAt(0.03, f, bw + 2 * f, wx - 0.015, by - bh / 2 - f / 2, bz));
  b.trim.add(m.alu, boxAt(0.03, bh, f, wx - 0.015, by, bz - bw / 2 - f / 2));
  b.trim.add(m.alu, boxAt(0.03, bh, f, wx - 0.015, by, bz + bw / 2 + f / 2));
  const ty = by - bh / 2 - f - 0.012;
  b.trim.add(m.alu, boxAt(0.075, 0.014, bw * 0.9, wx - 0.04, ty, bz));
  const inks = [0x1f4fc4, 0xc42020, 0x151515];
  inks.forEach((ink, i) => {
    const mat = new THREE.MeshStandardMaterial({ color: ink, roughness: 0.4 });
    const pen = new THREE.CylinderGeometry(0.009, 0.009, 0.13, 10);
    b.trim.add(mat, place(pen, wx - 0.045, ty + 0.016, bz + 0.35 + i * 0.17, 0, Math.PI / 2));
  });
  // Coats on hooks under a hook rail, and a shelf of books above them.
  const cz = 1.15;
  b.wood.add(m.dark, boxAt(0.025, 0.08, 1.95, wx - 0.0125, 1.97, cz), { per: 1.2 });
  for (let i = 0; i < 6; i++) {
    const hz = cz - 0.8 + i * 0.32;
    b.trim.add(
      m.brass,
      place(
        new THREE.CylinderGeometry(0.008, 0.008, 0.09, 8),
        wx - 0.07,
        1.96,
        hz,
        0,
        0,
        Math.PI / 2.6,
      ),
    );
  }
  const coatMap = kit.tex('coats.webp');
  const coats = new THREE.Mesh(
    new THREE.PlaneGeometry(1.85, 1.32),
    new THREE.MeshStandardMaterial({
      map: coatMap,
      alphaTest: 0.5,
      side: THREE.DoubleSide,
      roughness: 0.92,
    }),
  );
  coats.customDepthMaterial = new THREE.MeshDepthMaterial({
    depthPacking: THREE.RGBADepthPacking,
    map: coatMap,
    alphaTest: 0.5,
  });
  own.push(coats.customDepthMaterial);
  coats.position.set(wx - 0.085, 1.95 - 1.32 / 2 + 0.02, cz);
  coats.rotation.y = R;
  coats.castShadow = true;
  coats.receiveShadow = true;
  root.add(coats);
  bookcase(b.wood, m, 2.2, 0.9, 0.26, wx - 0.26, 2.05, 1.1, R);
}

function backWall(b, m, root) {
  const z = ROOM.z1 - 0.26;
  for (const x of [-1.75, 1.75]) bookcase(b.wood, m, 2.3, 0.9, 0.26, x, 2.05, z, Math.PI);
  // The clock: its face, a dark rim and three hands turned by the local time.
  const { x, y, r } = CLOCK;
  const cz = CLOCK.z;
  b.trim.add(m.clock, place(new THREE.CircleGeometry(r, 40), x, y, cz, Math.PI));
  b.trim.add(
    m.black,
    place(new THREE.TorusGeometry(r + 0.012, 0.018, 8, 40), x, y, cz - 0.005, Math.PI),
  );
  const hands = {};
  for (const [k, w, len, col, off] of [
    ['hour', 0.014, 0.11, 0x151515, 0.006],
    ['min', 0.009, 0.165, 0x151515, 0.009],
    ['sec', 0.0035, 0.175, 0xc01818, 0.012],
  ]) {
    const geo = new THREE.BoxGeometry(w, len + 0.03, 0.003);
    geo.translate(0, len / 2 - 0.015, 0);
    const hand = new THREE.Mesh(geo, new THREE.MeshBasicMaterial({ color: col }));
    hand.position.set(x, y, cz - off);
    root.add(hand);
    hands[k] = hand;
  }
  return hands;
}

/** Sets the clock's hands to the local time (clockwise as seen from the room). */
export function setClock(hands, date = new Date()) {
  const a = clockHands(date.getHours(), date.getMinutes(), date.getSeconds());
  hands.hour.rotation.z = a.hour;
  hands.min.rotation.z = a.min;
  hands.sec.rotation.z = a.sec;
}

function tables(b, m, kit) {
  for (const [x0, z0, x1, z1] of TABLES) {
    const w = x1 - x0;
    const d = z1 - z0;
    const cx = (x0 + x1) / 2;
    const cz = (z0 + z1) / 2;
    const side = d > w; // a side table: its grain runs along z
    b.wood.add(m.top, boxAt(w, TOP_T, d, cx, TABLE_H - TOP_T / 2, cz), {
      per: 1.4,
      along: side ? 'z' : 'x',
    });
    // Steel legs at the corners.
    const ly = (TABLE_H - TOP_T) / 2;
    for (const [lx, lz] of [
      [x0 + 0.05, z0 + 0.05],
      [x1 - 0.05, z0 + 0.05],
      [x0 + 0.05, z1 - 0.05],
      [x1 - 0.05, z1 - 0.05],
    ]) {
      b.trim.add(m.steel, boxAt(0.04, TABLE_H - TOP_T, 0.04, lx, ly, lz));
    }
    // Modesty panels under the inner edge, and across the open ends of the U.
    const ph = TABLE_H - TOP_T - 0.14;
    const py = 0.14 + ph / 2;
    if (side) {
      const ix = cx < 0 ? x1 - 0.03 : x0 + 0.03;
      b.wood.add(m.wood, boxAt(0.018, ph, d - 0.02, ix, py, cz), { per: 1.2 });
      b.wood.add(m.wood, boxAt(w - 0.04, ph, 0.018, cx, py, z0 + 0.03), { per: 1.2 });
    } else {
      b.wood.add(m.wood, boxAt(w - 0.02, ph, 0.018, cx, py, z0 + 0.03), { per: 1.2 });
    }
    kit.blob(w + 0.7, d + 0.7, { x: cx, y: 0, z: cz, opacity: 0.42 });
  }
  for (const [x, z, len, along] of BENCHES) {
    const alongZ = along === 'z';
    const box = (a, h, c, y, o = 0) =>
      alongZ ? boxAt(c, h, a, x, y, z + o) : boxAt(a, h, c, x + o, y, z);
    b.wood.add(m.dark, box(len, 0.04, BENCH.d, BENCH.h - 0.02), { per: 1.2 });
    for (const o of [-len / 2 + 0.1, 0, len / 2 - 0.1]) {
      b.wood.add(m.dark, box(0.04, BENCH.h - 0.04, BENCH.d - 0.04, (BENCH.h - 0.04) / 2, o), {
        per: 1.2,
      });
    }
    kit.blob(alongZ ? 0.7 : len + 0.3, alongZ ? len + 0.3 : 0.7, { x, y: 0, z, opacity: 0.35 });
  }
}

/** The furniture into the scene; returns the clock's hands for the frame loop. */
export function buildFurniture(S, kit) {
  const m = materials(kit);
  const root = new THREE.Group();
  root.name = 'furniture';
  S.scene.add(root);
  const b = {
    wood: batch(),
    trim: batch({ receive: false }),
    bin: batch({ receive: false }),
    board: batch({ cast: false, receive: false }),
  };
  const own = [];
  frontWall(b, m, kit);
  rightWall(b, m, kit, root, own);
  const hands = backWall(b, m, root);
  tables(b, m, kit);
  for (const [name, bb] of Object.entries(b)) bb.build(root, { name });
  setClock(hands);
  return { hands, own };
}
