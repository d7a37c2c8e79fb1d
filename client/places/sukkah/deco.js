// The sukkah's decorations: the hanging flower balls, fruit clusters and lanterns (one batch from
// the one sheet), every glow (one additive batch that twinkles), the chandeliers, the cords, the
// paper chains, the garlands, the framed pictures, the sconces, the flower arrangements, the
// drapes and the rug. The jitter, colours and fruit come from the Park–Miller generator seeded
// with 7, so every visit hangs them the same.
import { ARRANGEMENTS, DECO_META, DECO_SHEET, DRAPES, ITEMS_META, SUKKA, TABLE } from './data.js';
import { parkMiller } from './rules.js';
import { tableSpan } from './seating.js';
import { BOARDS, BOARD_Y, T, TOP } from './sukkah.js';
import { paintingTexture } from './paint.js';
import { makeUprights } from './batch.js';

const S = SUKKA;
const BALLS = ['ball-w', 'ball-p', 'ball-g', 'ball-r', 'ball-b'];
const CHAIN_COLOURS = ['#d8262e', '#f2c81e', '#2e9a3e', '#2a62c8', '#c8ccd4', '#7a3aa8'];

/** The chandeliers: three over the table (their lights below them) and five smaller ones. */
export function chandeliers(span = tableSpan()) {
  const a = span.z0 + 0.9;
  const b = span.z1 - 0.9;
  const main = [0, 0.5, 1].map((k) => ({ x: TABLE.x, z: a + (b - a) * k, h: 0.95, y0: 1.67 }));
  const small = [
    [3.0, -8.0, 0.6],
    [7.5, -8.0, 0.6],
    [3.0, -4.2, 0.6],
    [7.5, -4.2, 0.6],
    [5.25, -1.2, 0.72],
  ].map(([x, z, h]) => ({ x, z, h, y0: TOP - 0.25 - h }));
  return { main, small };
}

const rectOf = (name) => {
  const [l, t, w, h] = DECO_META[name];
  return [l / DECO_SHEET.w, 1 - (t + h) / DECO_SHEET.h, w / DECO_SHEET.w, h / DECO_SHEET.h];
};
const aspectOf = (name) => DECO_META[name][2] / DECO_META[name][3];

/**
 * Where the hanging things go: a jittered grid (0.62 x 0.66 m) under the whole covering, every
 * fifth a fruit cluster, lower over the table, none near a chandelier or over the table's
 * middle line; then the lanterns along the side walls. { name, x, y (centre), z, w, h }.
 */
export function hangingLayout(span = tableSpan(), chand = chandeliers(span)) {
  const rnd = parkMiller(7);
  const all = [...chand.main, ...chand.small];
  const out = [];
  let k = 0;
  for (let z = S.z0 + 0.4; z < S.z1 - 0.25; z += 0.66) {
    for (let x = S.x0 + 0.35; x < S.x1 - 0.2; x += 0.62) {
      const jx = x + (rnd() - 0.5) * 0.3;
      const jz = z + (rnd() - 0.5) * 0.3;
      const pick = rnd();
      const sz = 0.9 + rnd() * 0.2;
      const drop = rnd();
      if (all.some((c) => Math.hypot(c.x - jx, c.z - jz) < 0.62)) continue;
      if (Math.abs(jx - TABLE.x) < 0.4) continue;
      const fruit = ++k % 5 === 0;
      const name = fruit ? (pick < 0.5 ? 'fruit1' : 'fruit2') : BALLS[Math.floor(pick * 5)];
      const w = fruit ? 0.2 * sz : 0.38 * sz;
      const h = w / aspectOf(name);
      const overTable =
        Math.abs(jx - TABLE.x) < TABLE.w / 2 + 0.1 && jz > span.z0 - 0.1 && jz < span.z1 + 0.1;
      const top = TOP - 0.12 - (overTable ? 0.3 : 0.05) - drop * 0.15;
      out.push({ name, x: jx, y: top - h / 2, z: jz, w, h });
    }
  }
  for (const x of [S.x0 + T + 0.28, S.x1 - T - 0.28]) {
    for (let z = S.z0 + 0.8; z < S.z1 - 0.3; z += 1.7) {
      const h = 0.62;
      out.push({ name: 'lantern', x, y: 2.12, z, w: h * aspectOf('lantern'), h, lantern: true });
    }
  }
  return out;
}

// A swag of chain links from a to b, dipping `sag` in the middle.
function swag(list, a, b, sag, colour0) {
  const len = Math.hypot(b[0] - a[0], b[2] - a[2]);
  const n = Math.max(2, Math.round(len / 0.075));
  for (let i = 0; i < n; i++) {
    const t = (i + 0.5) / n;
    const y = a[1] + (b[1] - a[1]) * t - Math.sin(t * Math.PI) * sag;
    const slope = (b[1] - a[1]) / len - (Math.cos(t * Math.PI) * Math.PI * sag) / len || 0;
    list.push({
      x: a[0] + (b[0] - a[0]) * t,
      y,
      z: a[2] + (b[2] - a[2]) * t,
      ry: Math.atan2(b[0] - a[0], b[2] - a[2]) + Math.PI / 2,
      alt: i % 2 ? Math.PI / 2 : 0,
      tilt: Math.atan(slope),
      colour: CHAIN_COLOURS[(colour0 + i) % CHAIN_COLOURS.length],
    });
  }
}

/** The paper chains: swags along the walls and twice across the entrance part. */
export function chainLinks() {
  const links = [];
  const y = TOP - 0.32;
  const i = T + 0.16;
  const runs = [
    [S.x0 + i, S.z0 + i, S.x1 - i, S.z0 + i],
    [S.x1 - i, S.z0 + i, S.x1 - i, S.z1 - i],
    [S.x1 - i, S.z1 - i, S.x0 + i, S.z1 - i],
    [S.x0 + i, S.z1 - i, S.x0 + i, S.z0 + i],
    [S.x0 + i, -1.6, S.x1 - i, -1.6],
    [S.x0 + i, -0.4, S.x1 - i, -0.4],
  ];
  let c = 0;
  for (const [x0, z0, x1, z1] of runs) {
    const len = Math.hypot(x1 - x0, z1 - z0);
    const n = Math.max(1, Math.round(len / 1.3));
    for (let k = 0; k < n; k++) {
      const a = [x0 + ((x1 - x0) * k) / n, y, z0 + ((z1 - z0) * k) / n];
      const b = [x0 + ((x1 - x0) * (k + 1)) / n, y, z0 + ((z1 - z0) * (k + 1)) / n];
      swag(links, a, b, 0.22, c++);
    }
  }
  return links;
}

/** The framed pictures: [x, z, turn, picture] at 1.38 m. */
export const PICTURES = [
  [S.x0 + T + 0.02, -8.3, Math.PI / 2, 'kosel.jpg'],
  [S.x0 + T + 0.02, -3.4, Math.PI / 2, 'night'],
  [S.x0 + T + 0.02, -1.25, Math.PI / 2, 'yerush.jpg'],
  [S.x1 - T - 0.02, -8.3, -Math.PI / 2, 'yerush.jpg'],
  [S.x1 - T - 0.02, -3.4, -Math.PI / 2, 'species'],
  [S.x1 - T - 0.02, -1.6, -Math.PI / 2, 'kosel.jpg'],
  [3.05, S.z0 + T + 0.02, 0, 'fruits'],
  [7.45, S.z0 + T + 0.02, 0, 'species'],
  [6.3, S.z1 - T - 0.02, Math.PI, 'night'],
];

/** Adds the decorations. Returns { batches (with setTime), turning, hanging }. */
export function buildDeco(THREE, scene, kit, B, glows) {
  const span = tableSpan();
  const chand = chandeliers(span);
  const hang = hangingLayout(span, chand);
  const tint = '#fff1dc';
  // The hanging things: one batch from the sheet; each on a cord to the covering.
  const deco = makeUprights(
    THREE,
    kit.tex('deco.webp'),
    hang.map((h) => ({ ...h, rect: rectOf(h.name) })),
    { tint, alphaTest: 0.45, name: 'deco' },
  );
  scene.add(deco.mesh);
  kit.wait.hide(deco.mesh, deco.mesh.material.uniforms.map.value);
  for (const h of hang) {
    const top = h.y + h.h / 2 - 0.02;
    const len = TOP - top;
    if (len > 0.01) B.add('cord', h.x, top + len / 2, h.z, 0.006, len, 0.006);
    if (h.lantern) glows.push({ x: h.x, y: h.y - 0.05, z: h.z, s: 0.55, b: 0.9 });
  }
  // The chandeliers: pictures turned to the camera, on thin gold rods.
  const ch = [...chand.main, ...chand.small];
  const chandB = makeUprights(
    THREE,
    kit.tex('chand.webp'),
    ch.map((c) => ({
      x: c.x,
      y: c.y0 + c.h / 2,
      z: c.z,
      w: c.h * ITEMS_META.chand,
      h: c.h,
    })),
    { alphaTest: 0.45, name: 'chandeliers' },
  );
  scene.add(chandB.mesh);
  kit.wait.hide(chandB.mesh, chandB.mesh.material.uniforms.map.value);
  for (const c of ch) {
    const top = c.y0 + c.h - 0.05;
    B.add('gold', c.x, (top + TOP) / 2, c.z, 0.015, TOP - top, 0.015);
    glows.push({ x: c.x, y: c.y0 + c.h * 0.45, z: c.z, s: c.h * 1.3, b: 0.8 });
  }
  // The tall flower arrangements.
  const arr = makeUprights(
    THREE,
    kit.tex('arr.webp'),
    ARRANGEMENTS.map(([x, z]) => ({ x, y: S.floorY + 0.78, z, w: 1.56 * ITEMS_META.arr, h: 1.56 })),
    { alphaTest: 0.45, name: 'arrangements' },
  );
  scene.add(arr.mesh);
  kit.wait.hide(arr.mesh, arr.mesh.material.uniforms.map.value);
  for (const [x, z] of ARRANGEMENTS) kit.blob(0.7, 0.7, { x, y: S.floorY, z, opacity: 0.45 });
  // The corner light over the arrangement by the door.
  glows.push({ x: 7.65, y: 2.3, z: -0.7, s: 0.9, b: 0.7 });
  // Paper chains: one instanced flat ring per link, a colour each, every other one across.
  const links = chainLinks();
  const linkMesh = new THREE.InstancedMesh(
    new THREE.PlaneGeometry(0.06, 0.085),
    new THREE.MeshLambertMaterial({
      map: ringTexture(THREE, kit.canvas),
      alphaTest: 0.5,
      side: THREE.DoubleSide,
    }),
    links.length,
  );
  const m4 = new THREE.Matrix4();
  const r = new THREE.Matrix4();
  const col = new THREE.Color();
  links.forEach((l, i) => {
    // The ring's long side along the swag's slope; every other one turned about it.
    m4.makeRotationY(l.ry);
    m4.multiply(r.makeRotationZ(Math.PI / 2 - l.tilt));
    m4.multiply(r.makeRotationY(l.alt));
    m4.setPosition(l.x, l.y, l.z);
    linkMesh.setMatrixAt(i, m4);
    linkMesh.setColorAt(i, col.set(l.colour));
  });
  linkMesh.name = 'chains';
  scene.add(linkMesh);
  // Garlands along the top of every wall, inside and out, and over the opening.
  garlands(THREE, scene, kit);
  // Framed pictures: a dark backing with a gold line, the picture when it has come.
  const back = new THREE.MeshBasicMaterial({ color: '#1c1712' });
  const plane = new THREE.PlaneGeometry(1, 1);
  const pics = [];
  for (const [x, z, ry, name] of PICTURES) {
    const photo = name.endsWith('.jpg');
    const w = photo ? 0.78 : 0.54;
    const h = photo ? 0.54 : 0.72;
    const g = new THREE.Group();
    g.position.set(x, 1.38, z);
    g.rotation.y = ry;
    const bk = new THREE.Mesh(plane, back);
    bk.scale.set(w + 0.06, h + 0.06, 1);
    bk.userData.still = true;
    g.add(bk);
    const map = photo ? kit.tex(name) : paintingTexture(THREE, name);
    const pic = new THREE.Mesh(plane, new THREE.MeshLambertMaterial({ map }));
    pic.scale.set(w, h, 1);
    pic.position.z = 0.006;
    pic.visible = !photo;
    g.add(pic);
    if (photo) pics.push({ pic, map });
    scene.add(g);
    // the gold frame, in the world's terms
    const c = Math.cos(ry);
    const s = Math.sin(ry);
    const at = (lx, ly, sx, sy) =>
      B.add(
        'gold',
        x + lx * c,
        1.38 + ly,
        z - lx * s,
        Math.abs(c) * sx + Math.abs(s) * 0.03,
        sy,
        Math.abs(s) * sx + Math.abs(c) * 0.03,
      );
    at(0, h / 2 + 0.04, w + 0.12, 0.05);
    at(0, -h / 2 - 0.04, w + 0.12, 0.05);
    at(-w / 2 - 0.04, 0, 0.05, h + 0.12);
    at(w / 2 + 0.04, 0, 0.05, h + 0.12);
  }
  // Lit sconces beside the boards.
  sconces(THREE, scene, kit, glows);
  drapes(THREE, scene, kit.soft);
  // The rug under the table.
  const rug = new THREE.Mesh(
    new THREE.PlaneGeometry(TABLE.w + 1.4, span.len + 1.2),
    new THREE.MeshLambertMaterial({ map: kit.tex('rug.jpg') }),
  );
  rug.rotation.x = -Math.PI / 2;
  rug.position.set(TABLE.x, S.floorY + 0.004, (span.z0 + span.z1) / 2);
  rug.receiveShadow = true;
  rug.name = 'rug';
  kit.wait.colour(rug.material, '#7a2e24');
  scene.add(rug);
  return {
    batches: [deco, chandB, arr],
    photos: pics,
    main: chand.main,
  };
}

// A paper link: a ring of white, coloured per link.
function ringTexture(THREE, canvas) {
  const c = canvas(32, 48);
  const x = c.getContext('2d');
  x.strokeStyle = '#ffffff';
  x.lineWidth = 7;
  x.beginPath();
  x.ellipse(16, 24, 11, 18, 0, 0, Math.PI * 2);
  x.stroke();
  const t = new THREE.CanvasTexture(c);
  t.colorSpace = THREE.SRGBColorSpace;
  return t;
}

function flatBatch(THREE, scene, map, places, w, h, name) {
  const mesh = new THREE.InstancedMesh(
    new THREE.PlaneGeometry(w, h),
    new THREE.MeshStandardMaterial({
      map,
      alphaTest: 0.45,
      side: THREE.DoubleSide,
      roughness: 0.8,
    }),
    places.length,
  );
  const m4 = new THREE.Matrix4();
  places.forEach(([x, y, z, ry], i) =>
    mesh.setMatrixAt(i, m4.makeRotationY(ry).setPosition(x, y, z)),
  );
  mesh.name = name;
  scene.add(mesh);
  return mesh;
}

function garlands(THREE, scene, kit) {
  const w = 0.62;
  const h = w / ITEMS_META.garland;
  const y = TOP - h / 2 - 0.05;
  const places = [];
  const run = (x0, z0, x1, z1, ry) => {
    const len = Math.hypot(x1 - x0, z1 - z0);
    const n = Math.max(1, Math.round(len / (w * 0.85)));
    for (let i = 0; i < n; i++) {
      const t = (i + 0.5) / n;
      places.push([x0 + (x1 - x0) * t, y, z0 + (z1 - z0) * t, ry]);
    }
  };
  const o = T + 0.025;
  run(S.x0, S.z0 + o, S.x1, S.z0 + o, 0);
  run(S.x0 + o, S.z0, S.x0 + o, S.z1, Math.PI / 2);
  run(S.x1 - o, S.z0, S.x1 - o, S.z1, -Math.PI / 2);
  run(S.x0, S.z1 - o, S.x1, S.z1 - o, Math.PI);
  run(S.x0, S.z0 - o, S.x1, S.z0 - o, Math.PI);
  run(S.x0 - o, S.z0, S.x0 - o, S.z1, -Math.PI / 2);
  run(S.x1 + o, S.z0, S.x1 + o, S.z1, Math.PI / 2);
  run(S.x0, S.z1 + o, S.x1, S.z1 + o, 0);
  const g = flatBatch(THREE, scene, kit.tex('garland.webp'), places, w, h, 'garlands');
  kit.wait.hide(g, g.material.map);
}

function sconces(THREE, scene, kit, glows) {
  const w = 0.34;
  const h = w / ITEMS_META.sconce;
  const y = BOARD_Y + 0.15;
  const places = [];
  for (const b of BOARDS) {
    const along = b.ry === 0;
    for (const side of [-1, 1]) {
      const off = side * (b.w / 2 + 0.28);
      const x = along ? b.x + off : b.x + (b.ry > 0 ? 0.01 : -0.01);
      const z = along ? b.z + 0.01 : b.z + off;
      places.push([x, y, z, b.ry]);
      const out = 0.12;
      glows.push({
        x: along ? x : x + (b.ry > 0 ? out : -out),
        y: y + h * 0.3,
        z: along ? z + out : z,
        s: 0.5,
        b: 0.8,
      });
    }
  }
  const sc = flatBatch(THREE, scene, kit.tex('sconce.webp'), places, w, h, 'sconces');
  kit.wait.hide(sc, sc.material.map);
}

// Ivory drapes tied back with gold: in three corners, either side of the head of the table and
// either side of the door.
function drapes(THREE, scene, soft) {
  const H = TOP - S.floorY - 0.05;
  // In software fewer faces: the seven folds on fourteen sides, the pinch on seven rows.
  const g = new THREE.CylinderGeometry(0.2, 0.26, H, soft ? 14 : 18, soft ? 7 : 14, true);
  const pos = g.attributes.position;
  for (let i = 0; i < pos.count; i++) {
    const y = pos.getY(i) / H + 0.5; // 0 at the foot
    const a = Math.atan2(pos.getX(i), pos.getZ(i));
    // pinched at the tie, in folds all round
    const pinch = 0.35 + 0.65 * Math.min(1, Math.abs(y - 0.4) * 3);
    const fold = 1 + 0.12 * Math.sin(a * 7);
    pos.setX(i, pos.getX(i) * pinch * fold);
    pos.setZ(i, pos.getZ(i) * pinch * fold);
  }
  g.computeVertexNormals();
  g.translate(0, H / 2 + S.floorY, 0);
  const spots = [...DRAPES, [S.door.x0 + 0.1, S.z1 - 0.18], [S.door.x1 - 0.1, S.z1 - 0.18]];
  const mesh = new THREE.InstancedMesh(
    g,
    new THREE.MeshLambertMaterial({ color: '#f4ecdc', side: THREE.DoubleSide }),
    spots.length,
  );
  const bands = new THREE.InstancedMesh(
    new THREE.TorusGeometry(0.1, 0.02, soft ? 4 : 6, soft ? 10 : 16),
    new THREE.MeshStandardMaterial({ color: '#d8b04a', metalness: 0.8, roughness: 0.3 }),
    spots.length,
  );
  const m4 = new THREE.Matrix4();
  spots.forEach(([x, z], i) => {
    mesh.setMatrixAt(i, m4.makeScale(0.7, 1, 0.7).setPosition(x, 0, z));
    bands.setMatrixAt(i, m4.makeRotationX(Math.PI / 2).setPosition(x, S.floorY + H * 0.4, z));
  });
  mesh.castShadow = true;
  mesh.name = 'drapes';
  bands.name = 'drape-bands';
  scene.add(mesh, bands);
}
