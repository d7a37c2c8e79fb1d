// The family at the table: a card for everyone with a seated picture (its front tinted, its back
// the same picture dark), and the three children without one, cut at the hips from their game
// picture with legs drawn in code. Each turns toward the camera within its limit; the singers
// sway with the song, everybody else breathes.
import { IO } from '../three/io.js';
import { SUKKA } from './data.js';
import { BOUNCER, easeTurn, wantedTurn } from './seating.js';

const FRONT = '#f3ece2';
const BACK = '#3a342e';

// One material per picture; the back faces take the dark tint in the same program.
function cardMaterial(THREE, map) {
  const m = new THREE.MeshBasicMaterial({
    map,
    color: FRONT,
    alphaTest: 0.5,
    side: THREE.DoubleSide,
  });
  const back = new THREE.Color(BACK);
  m.onBeforeCompile = (sh) => {
    sh.uniforms.backTint = { value: back };
    sh.fragmentShader = sh.fragmentShader
      .replace('uniform vec3 diffuse;', 'uniform vec3 diffuse;\nuniform vec3 backTint;')
      .replace(
        'vec4 diffuseColor = vec4( diffuse, opacity );',
        'vec4 diffuseColor = vec4( gl_FrontFacing ? diffuse : backTint, opacity );',
      );
  };
  m.customProgramCacheKey = () => 'sukka-card';
  return m;
}

function depthFor(THREE, map) {
  return new THREE.MeshDepthMaterial({
    depthPacking: THREE.RGBADepthPacking,
    map,
    alphaTest: 0.5,
    side: THREE.DoubleSide,
  });
}

/** The standing picture of a child, from the game's character pictures. */
function charPicture(THREE, id, onLoad) {
  const v = IO.globals().ZT_FACES_VERSION || 1;
  return IO.loadTexture(THREE, `assets/chars/${id}/idle.webp?v=${v}`, onLoad, () => {});
}

// Legs that do not turn: per leg a thigh toward the table, a shin hanging down and a shoe; the
// baby's stick forward and up with round feet.
// They never move: marked still, and with one material per colour across the family, so that in
// software (see mergeStill) all legs of a colour are one drawing. mats: the colours' materials.
function legs(THREE, root, p, mats, soft) {
  const w = 0.075 * p.h;
  const matOf = (color, roughness) => {
    const key = `${color}|${roughness}`;
    if (!mats.has(key)) mats.set(key, new THREE.MeshStandardMaterial({ color, roughness }));
    return mats.get(key);
  };
  const mat = matOf(p.legs, 0.8);
  const shoeMat = p.shoes ? matOf(p.shoes, 0.5) : mat;
  // In software (soft) rounder with fewer faces: a leg is a few pixels across there.
  const [caps, round] = soft ? [2, 6] : [3, 8];
  const thigh = new THREE.CapsuleGeometry(0.65 * w, 0.24 * p.h, caps, round);
  const shin = new THREE.CapsuleGeometry(0.58 * w, 0.22 * p.h, caps, round);
  const baby = p.seat === 'bouncer';
  // The direction the legs point: toward the table, or for the baby toward the door.
  const dir = baby ? [0, 1] : [p.face, 0];
  const side = [-dir[1], dir[0]];
  const g = new THREE.Group();
  g.position.set(p.x, p.y, p.z);
  const parts = [];
  for (const s of [-0.8 * w, 0.8 * w]) {
    const ox = side[0] * s;
    const oz = side[1] * s;
    const tl = 0.24 * p.h;
    const up = baby ? 0.35 : 0;
    const th = new THREE.Mesh(thigh, mat);
    // capsules stand along y: laid toward `dir`, raised by `up`
    th.position.set(
      ox + dir[0] * tl * 0.5 * Math.cos(up),
      Math.sin(up) * tl * 0.5 + 0.03,
      oz + dir[1] * tl * 0.5 * Math.cos(up),
    );
    th.rotation.set(dir[1] ? Math.PI / 2 - up : 0, 0, dir[0] ? -dir[0] * (Math.PI / 2 - up) : 0);
    parts.push(th);
    const kx = ox + dir[0] * tl * Math.cos(up);
    const kz = oz + dir[1] * tl * Math.cos(up);
    const ky = Math.sin(up) * tl + 0.03;
    if (baby) {
      const sh = new THREE.Mesh(shin, mat);
      sh.position.set(kx + dir[0] * 0.1 * p.h, ky + 0.04 * p.h, kz + dir[1] * 0.1 * p.h);
      sh.rotation.set(Math.PI / 2 - up, 0, 0);
      parts.push(sh);
      const foot = new THREE.Mesh(
        new THREE.SphereGeometry(1.1 * w, soft ? 6 : 10, soft ? 4 : 8),
        shoeMat,
      );
      foot.position.set(kx + dir[0] * 0.24 * p.h, ky + 0.09 * p.h, kz + dir[1] * 0.24 * p.h);
      parts.push(foot);
    } else {
      const sl = 0.22 * p.h;
      const sh = new THREE.Mesh(shin, mat);
      sh.position.set(kx, ky - sl / 2, kz);
      parts.push(sh);
      const shoe = new THREE.Mesh(new THREE.BoxGeometry(1, 1, 1), shoeMat);
      shoe.scale.set(dir[0] ? 2.1 * w : 1.3 * w, 0.9 * w, dir[1] ? 2.1 * w : 1.3 * w);
      shoe.position.set(kx + dir[0] * 0.6 * w, ky - sl - 0.6 * w, kz + dir[1] * 0.6 * w);
      parts.push(shoe);
    }
  }
  for (const m of parts) {
    m.castShadow = true;
    m.userData.still = true;
    g.add(m);
  }
  root.add(g);
  return g;
}

/**
 * Adds the people. places: the seating. Returns the record the frame loop turns: { list, meshes
 * (left out of the camera walls) }.
 */
export function buildPeople(THREE, scene, kit, places) {
  const list = [];
  const meshes = new Set();
  const legMats = new Map();
  const plane = new THREE.PlaneGeometry(1, 1);
  plane.translate(0, 0.5, 0);
  for (const p of places) {
    if (p.kind === 'none') continue;
    const pivot = new THREE.Group();
    pivot.rotation.order = 'YXZ';
    pivot.position.set(p.x, p.y, p.z);
    pivot.rotation.y = p.rest;
    let map;
    let card;
    if (p.kind === 'card') {
      map = kit.tex(`people/${p.id}.webp`);
      card = new THREE.Mesh(plane, cardMaterial(THREE, map));
      const w = p.h * p.aspect;
      card.scale.set(w, p.h, 1);
      card.position.x = (0.5 - p.headAt) * w;
    } else {
      const holder = {};
      map = charPicture(THREE, p.id, (t) => {
        const img = t.image;
        holder.card.scale.x = (p.h * img.width) / img.height;
      });
      // The top of the picture, cut at the hips.
      map.colorSpace = THREE.SRGBColorSpace;
      map.repeat.set(1, p.cf);
      map.offset.set(0, 1 - p.cf);
      card = new THREE.Mesh(plane, cardMaterial(THREE, map));
      card.scale.set(p.ph * 0.5, p.ph, 1);
      holder.card = card;
      if (p.seat === 'bouncer') pivot.rotation.x = -BOUNCER.lean;
      legs(THREE, scene, p, legMats, kit.soft);
    }
    card.castShadow = true;
    card.customDepthMaterial = depthFor(THREE, map);
    card.visible = false;
    card.name = `person:${p.id}`;
    card.renderOrder = 1;
    pivot.add(card);
    scene.add(pivot);
    meshes.add(card);
    if (p.kind === 'card' || p.seat !== 'bouncer') {
      kit.blob(0.55, 0.5, { x: p.x, y: SUKKA.floorY, z: p.z, opacity: 0.3 });
    }
    list.push({
      p,
      pivot,
      card,
      map,
      turn: p.rest,
      lean: pivot.rotation.x,
      phase: Math.random() * Math.PI * 2,
    });
  }
  return { list, meshes };
}

/**
 * One frame of the people: shown once their picture has come, turned toward the camera, the
 * singers swaying while the song plays (beat from the audio clock), the others breathing.
 * song: { playing, at (seconds since the song started), level }.
 */
export function stepPeople(people, cam, t, dt, song) {
  for (const q of people.list) {
    const { p, pivot, card } = q;
    if (!card.visible && q.map.image) card.visible = true;
    const want = wantedTurn(p.x, p.z, p.rest, cam.x, cam.z);
    q.turn = easeTurn(q.turn, want, dt);
    let turn = q.turn;
    let roll;
    let bob = 0;
    let breathe = 1;
    if (p.sings && song.playing) {
      const beat = song.at * Math.PI * 2;
      roll = Math.sin(0.5 * beat + q.phase) * 0.035 * (0.4 + song.level);
      bob = Math.abs(Math.sin(beat + 0.2 * q.phase)) * 0.012 * (0.3 + song.level);
      turn += Math.sin(0.25 * beat + q.phase) * 0.03;
    } else {
      roll = Math.sin(0.6 * t + q.phase) * 0.006;
      breathe = 1 + Math.sin(2.2 * t + q.phase) * 0.004;
    }
    pivot.rotation.set(q.lean, turn, roll);
    pivot.position.y = p.y + bob;
    pivot.scale.y = breathe;
  }
}
