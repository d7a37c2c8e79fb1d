// The things on the tables: open Talmud volumes, notebooks and pens, closed books and water
// bottles, each kind one instanced mesh (a few draw calls for some seventy things).
import * as THREE from 'three';
import { mergeGeometries } from 'three/examples/jsm/utils/BufferGeometryUtils.js';
import { TABLE_H } from './data.js';
import { tableThings } from './rules.js';

const GEMARA = { w: 0.58, d: 0.37, t: 0.028 };
const SEFER = { w: 0.17, d: 0.245, t: 0.032 };
const NOTEBOOK = { w: 0.26, d: 0.33 };

const M = new THREE.Matrix4();
const Q = new THREE.Quaternion();
const P = new THREE.Vector3();
const ONE = new THREE.Vector3(1, 1, 1);
const UP = new THREE.Vector3(0, 1, 0);

// An open volume: two page blocks rising a little toward the spine, and the two pages on top
// (the picture spread over both).
function gemaraGeos() {
  const half = GEMARA.w / 2;
  const blocks = [];
  const pages = [];
  for (const side of [-1, 1]) {
    const tilt = side * 0.05;
    const b = new THREE.BoxGeometry(half - 0.01, GEMARA.t, GEMARA.d);
    b.rotateZ(tilt);
    b.translate((side * half) / 2, GEMARA.t / 2 + 0.004, 0);
    blocks.push(b);
    const p = new THREE.PlaneGeometry(half - 0.01, GEMARA.d - 0.01);
    const uv = p.attributes.uv;
    for (let i = 0; i < uv.count; i++) uv.setX(i, side < 0 ? uv.getX(i) / 2 : 0.5 + uv.getX(i) / 2);
    p.rotateX(-Math.PI / 2);
    p.rotateZ(tilt);
    p.translate((side * half) / 2, GEMARA.t + 0.0055, 0);
    pages.push(p);
  }
  // The cover under both, a little larger.
  const cover = new THREE.BoxGeometry(GEMARA.w + 0.02, 0.006, GEMARA.d + 0.016);
  cover.translate(0, 0.003, 0);
  return {
    blocks: mergeGeometries(blocks.map((g) => g.toNonIndexed())),
    cover: cover,
    pages: mergeGeometries(pages),
  };
}

function instanced(root, geo, mat, list, y, { cast = false, colors = null } = {}) {
  if (!list.length) {
    geo.dispose();
    return null;
  }
  const mesh = new THREE.InstancedMesh(geo, mat, list.length);
  list.forEach((t, i) => {
    Q.setFromAxisAngle(UP, t.rot);
    M.compose(P.set(t.x, y + (t.dy || 0), t.z), Q, ONE);
    mesh.setMatrixAt(i, M);
    if (colors) mesh.setColorAt(i, colors(t));
  });
  mesh.instanceMatrix.needsUpdate = true;
  mesh.castShadow = cast;
  mesh.receiveShadow = true;
  mesh.computeBoundingSphere();
  root.add(mesh);
  return mesh;
}

/** Lays the things on the tables. */
export function buildDesk(S, kit) {
  const root = new THREE.Group();
  root.name = 'desk';
  S.scene.add(root);
  const things = tableThings();
  const of = (type) => things.filter((t) => t.type === type);
  const std = (o) => new THREE.MeshStandardMaterial(o);
  const paper = std({ color: 0xeee6d2, roughness: 0.9 });
  const cover = std({ color: 0x3b2219, roughness: 0.6 });
  const y = TABLE_H;

  const g = gemaraGeos();
  const gem = of('gemara');
  instanced(root, g.cover, cover, gem, y);
  instanced(root, g.blocks, paper, gem, y);
  instanced(root, g.pages, std({ map: kit.tex('gemara.webp'), roughness: 0.85 }), gem, y);

  // Notebooks lie flat just above the table (or above a volume they overlap).
  const nb = new THREE.PlaneGeometry(NOTEBOOK.w, NOTEBOOK.d);
  nb.rotateX(-Math.PI / 2);
  const notes = of('notebook').map((t) => ({ ...t, dy: 0.0035 }));
  instanced(root, nb, std({ map: kit.tex('notebook.webp'), roughness: 0.8 }), notes, y);

  const pen = new THREE.CylinderGeometry(0.0045, 0.0045, 0.14, 8);
  pen.rotateX(Math.PI / 2);
  pen.translate(0, 0.0055, 0);
  const inks = { blue: new THREE.Color(0x2447a8), black: new THREE.Color(0x141414) };
  instanced(root, pen, std({ color: 0xffffff, roughness: 0.35 }), of('pen'), y, {
    colors: (t) => inks[t.ink],
  });

  const sef = of('sefer');
  const sb = new THREE.BoxGeometry(SEFER.w, SEFER.t, SEFER.d);
  sb.translate(0, SEFER.t / 2 + 0.001, 0);
  instanced(root, sb, std({ color: 0x2a1712, roughness: 0.55 }), sef, y + 0.006);
  const sp = new THREE.PlaneGeometry(SEFER.w - 0.012, SEFER.d - 0.012);
  sp.rotateX(-Math.PI / 2);
  sp.translate(0, SEFER.t + 0.0025, 0);
  instanced(root, sp, std({ map: kit.tex('sefer.webp'), roughness: 0.6 }), sef, y + 0.006);

  // Water bottles: clear plastic, a blue cap, a label.
  const bot = of('bottle');
  const body = new THREE.CylinderGeometry(0.032, 0.034, 0.19, 14);
  body.translate(0, 0.095, 0);
  const clear = std({
    color: 0xdfeef7,
    roughness: 0.08,
    metalness: 0,
    transparent: true,
    opacity: 0.42,
    depthWrite: false,
  });
  instanced(root, body, clear, bot, y);
  const cap = new THREE.CylinderGeometry(0.015, 0.015, 0.024, 10);
  cap.translate(0, 0.2, 0);
  instanced(root, cap, std({ color: 0x1f5fd0, roughness: 0.4 }), bot, y);
  const label = new THREE.CylinderGeometry(0.0345, 0.0345, 0.06, 14, 1, true);
  label.translate(0, 0.09, 0);
  instanced(root, label, std({ color: 0x4a8fe0, roughness: 0.5 }), bot, y);
  return root;
}
