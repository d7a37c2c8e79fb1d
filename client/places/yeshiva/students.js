// The 25 students: photo cut-outs placed by the seat table, each turned and flipped so that he
// looks toward the teacher, over soft contact shadows on the table, the bench or the floor, and
// breathing and swaying a little every frame.
import * as THREE from 'three';
import { TABLE_H } from './data.js';
import { breathe, placeStudents } from './rules.js';

const BENCH_H = 0.45;

/** Builds the students into the scene; returns { people, own } (own: depth materials). */
export function buildStudents(S, kit) {
  const root = new THREE.Group();
  root.name = 'students';
  S.scene.add(root);
  // One card shared by all: 1 × 1 m, its origin the middle of its bottom edge.
  const card = new THREE.PlaneGeometry(1, 1);
  card.translate(0, 0.5, 0);
  const depth = new Map();
  const own = [];
  const people = [];
  for (const s of placeStudents()) {
    const map = kit.tex(s.file);
    if (!depth.has(s.file)) {
      const dm = new THREE.MeshDepthMaterial({
        depthPacking: THREE.RGBADepthPacking,
        map,
        alphaTest: 0.5,
        side: THREE.DoubleSide,
      });
      depth.set(s.file, dm);
      own.push(dm);
    }
    const mat = new THREE.MeshBasicMaterial({
      map,
      alphaTest: 0.5,
      side: THREE.DoubleSide,
      color: new THREE.Color(s.tint),
      toneMapped: false,
    });
    const mesh = new THREE.Mesh(card, mat);
    mesh.name = `student-${s.n}`;
    mesh.userData.person = true;
    mesh.customDepthMaterial = depth.get(s.file);
    mesh.castShadow = true;
    const h = s.fig.h * s.scale;
    const w = h * s.fig.ar * (s.mirror ? -1 : 1);
    mesh.position.set(s.x, s.y, s.z);
    mesh.rotation.y = s.a;
    mesh.scale.set(w, h, 1);
    root.add(mesh);
    people.push({
      mesh,
      h,
      kind: s.kind,
      writes: s.fig.flag === 'writes',
      phase: Math.random() * 10,
      n: s.n,
    });
    shadows(kit, s);
  }
  return { people, own };
}

function shadows(kit, s) {
  if (s.seat) {
    const { x, z, dx, dz } = s.seat;
    const rot = Math.atan2(dx, dz);
    kit.blob(0.62, 0.34, { x: x + dx * 0.14, y: TABLE_H, z: z + dz * 0.14, opacity: 0.4, rot });
    kit.blob(0.55, 0.4, { x: x - dx * 0.25, y: BENCH_H, z: z - dz * 0.25, opacity: 0.35, rot });
  }
  if (s.kind === 'stand') kit.blob(0.7, 0.45, { x: s.x, y: 0, z: s.z, opacity: 0.5, rot: s.a });
}

/** Every frame: each student breathes (vertical scale) and sways (roll). */
export function tickStudents(people, t) {
  for (const p of people) {
    const b = breathe(p.kind, p.writes, t, p.phase);
    p.mesh.scale.y = p.h * b.sy;
    p.mesh.rotation.z = b.roll;
  }
}
