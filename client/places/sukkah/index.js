// The rooftop sukkah of 337 Quillan Street: the roof in late-afternoon light with the city all
// round, and at its back the family's sukkah with everyone at the table. The first step inside
// starts the song; ten seconds later the big coin shows just inside the door. Back down by the
// ladder, or out by the exit button. No words anywhere: the buttons carry icons only.
import * as THREE from 'three';
import { definePlace } from '../three/frame.js';
import { IO } from '../three/io.js';
import { lampsNamed, mergeLamps } from '../three/soft.js';
import { BIGCOIN, ROOF, SOLIDS, SUKKA, TABLE } from './data.js';
import { glowTexture, makeBoxes, makeUprights, makeWaiting } from './batch.js';
import { buildDeco } from './deco.js';
import { makeMesher } from './mesher.js';
import { stripeTexture } from './paint.js';
import { buildPeople, stepPeople } from './people.js';
import { buildRoof } from './roof.js';
import {
  DOOR_BOX,
  coinDue,
  eyeAt,
  isInside,
  nearLadder,
  noteInside,
  outsideSeen,
  thirdCamOptions,
} from './rules.js';
import { seatSolids, seating, tableSpan } from './seating.js';
import { SKY, buildSky, envScene } from './sky.js';
import { songGraph, songTick } from './song.js';
import { buildSukkah, lightStrings } from './sukkah.js';
import { buildTable, clothTexture } from './table.js';

// This visit's meshes that may not stop the camera.
let noWalls = new Set();

const INSET = (side, px) => `calc(${px}px + env(safe-area-inset-${side}, 0px))`;

function looks(kit) {
  // In software round things have half their sides (at least six): a few pixels across there.
  const sides = (n) => (kit.soft ? Math.max(6, Math.round(n / 2)) : n);
  const std = (o) => new THREE.MeshStandardMaterial({ roughness: 0.8, ...o });
  // Matte things take the cheaper diffuse shading; metals, glass and wine keep reflections.
  const lam = ({ roughness: _r, metalness: _m, ...o }) => new THREE.MeshLambertMaterial(o);
  const cyl = new THREE.CylinderGeometry(0.5, 0.5, 1, sides(12));
  const surfaces = {
    pavers: {
      material: lam({ map: kit.tex('roof-pavers.webp', { rep: [1, 1] }), roughness: 0.95 }),
      scale: [2.4, 2.4],
    },
    membrane: {
      material: lam({ map: stripeTexture(THREE, '#c9cbcc', '#a9acae', 64, 2), roughness: 0.9 }),
      scale: [1, 1],
    },
    coping: { material: std({ color: '#3b3d40', metalness: 0.5, roughness: 0.5 }), shadow: true },
    bulkhead: { material: lam({ color: '#c8a782', roughness: 0.95 }), shadow: true },
    curb: { material: lam({ color: '#ecebe6' }), shadow: true },
    glass: { material: std({ color: '#7d9fbb', metalness: 0.2, roughness: 0.08 }) },
    neighbour: { material: lam({ color: '#8b8d8e', roughness: 1 }) },
    oak: {
      material: lam({ map: kit.tex('floor.jpg', { y: true, rep: [1, 1] }), roughness: 0.6 }),
      scale: [2, 2],
    },
    linen: {
      material: lam({ map: kit.tex('wall.jpg', { rep: [1, 1] }), roughness: 0.9 }),
      scale: [1.4, SUKKA.floorY + SUKKA.wallH],
      shadow: true,
    },
    cloth: { material: lam({ map: clothTexture(THREE), roughness: 0.9 }), scale: [0.25, 1] },
    gilt: { material: std({ color: '#c9a04a', metalness: 0.6, roughness: 0.35 }) },
    sage: { material: lam({ color: '#9aae86', roughness: 0.85 }) },
  };
  const gold = std({ color: '#d4af5a', metalness: 0.85, roughness: 0.3 });
  const silver = std({ color: '#d4d8dc', metalness: 0.9, roughness: 0.25 });
  const parts = {
    iron: {
      material: std({ color: '#19191b', metalness: 0.6, roughness: 0.5 }),
      shadow: true,
      bars: true,
    },
    lounge: { material: lam({ color: '#7b7266' }), shadow: true },
    alu: { material: std({ color: '#c8ccd0', metalness: 0.8, roughness: 0.35 }), shadow: true },
    bin: { material: lam({ color: '#151515', roughness: 0.6 }), shadow: true },
    tank: {
      material: lam({ color: '#8a6240', roughness: 0.9 }),
      geometry: new THREE.CylinderGeometry(0.5, 0.5, 1, sides(20)),
    },
    tankRoof: {
      material: lam({ color: '#5f4530', roughness: 0.9 }),
      geometry: new THREE.ConeGeometry(0.5, 1, sides(20)),
    },
    gold: { material: gold, bars: true },
    bamboo: {
      material: lam({ color: '#cdb57a', roughness: 0.7 }),
      geometry: new THREE.CylinderGeometry(0.5, 0.5, 1, 8),
      shadow: true,
    },
    beam: { material: lam({ color: '#dcbc8e', roughness: 0.8 }), shadow: true },
    cord: { material: lam({ color: '#3a3028' }), receive: false, bars: true },
    charger: { material: gold, geometry: cyl },
    plate: { material: lam({ color: '#f8f7f2', roughness: 0.3 }), geometry: cyl },
    soup: {
      material: lam({ color: '#fbfaf6', roughness: 0.3 }),
      geometry: new THREE.CylinderGeometry(0.5, 0.32, 1, sides(16)),
    },
    silver: { material: silver },
    napkin: { material: lam({ color: '#b9c9a4' }) },
    glass: {
      material: std({ color: '#eef4f8', transparent: true, opacity: 0.35, roughness: 0.1 }),
      geometry: new THREE.CylinderGeometry(0.5, 0.2, 1, sides(12)),
      receive: false,
    },
    wine: { material: std({ color: '#5a0c18', roughness: 0.2 }), geometry: cyl },
    cup: { material: silver, geometry: new THREE.CylinderGeometry(0.5, 0.38, 1, sides(12)) },
    wood: { material: lam({ color: '#a7794a' }), shadow: true },
    cushion: { material: lam({ color: '#d9c7a4' }) },
    ivory: { material: lam({ color: '#f1e9d8', roughness: 0.7 }), shadow: true },
    wire: { material: silver, bars: true },
    sling: { material: lam({ color: '#e6d3c0' }) },
    toy: {
      material: lam({ roughness: 0.5 }),
      geometry: new THREE.SphereGeometry(0.5, sides(10), sides(8)),
      colors: true,
    },
    bulb: {
      material: new THREE.MeshBasicMaterial({ color: '#ffe6b0' }),
      geometry: new THREE.OctahedronGeometry(0.5, 0),
      receive: false,
    },
  };
  return { surfaces, parts };
}

function lights(S, span) {
  const { scene } = S;
  scene.add(new THREE.HemisphereLight('#cfe0f5', '#6b5a48', 1.05));
  const mid = new THREE.Vector3(TABLE.x, 0, -4.9);
  const sun = S.sun;
  sun.color.set('#ffd7a3');
  sun.intensity = 3.4;
  sun.position.set(mid.x + SKY.west[0] * 30, 19, mid.z + SKY.west[1] * 30);
  sun.target.position.copy(mid);
  const c = sun.shadow.camera;
  c.left = c.bottom = -15;
  c.right = c.top = 15;
  c.near = 5;
  c.far = 80;
  c.updateProjectionMatrix();
  sun.shadow.bias = -0.0005;
  sun.shadow.normalBias = 0.03;
  sun.shadow.radius = 2.5;
  const a = span.z0 + 0.9;
  const b = span.z1 - 0.9;
  for (const k of [0, 0.5, 1]) {
    const p = new THREE.PointLight('#ffcf8f', 5.5, 9, 1.6);
    p.name = 'lamp';
    p.position.set(TABLE.x, 2.0, a + (b - a) * k);
    scene.add(p);
  }
  const candle = new THREE.PointLight('#ffb46a', 1.6, 3.5, 2);
  candle.name = 'lamp';
  candle.position.set(TABLE.x, SUKKA.floorY + TABLE.topY + 0.7, span.z0 + 0.3);
  const corner = new THREE.PointLight('#ffd9a0', 3.2, 4.5, 1.8);
  corner.position.set(7.65, 2.3, -0.7);
  scene.add(candle, corner);
}

function buttons(S, kit) {
  const eye = kit.button(
    '👁',
    { right: INSET('right', 10), top: INSET('top', 8), fontSize: '13px', opacity: '0.7' },
    () => kit.toggleView && kit.toggleView(),
    'view',
  );
  const down = kit.button(
    '🪜 ▼',
    {
      right: INSET('right', 16),
      bottom: INSET('bottom', 18),
      background: 'rgba(40,80,40,.85)',
      borderColor: '#a8e0a0',
      fontSize: '16px',
    },
    () => S.close(),
    'climb down',
  );
  return { eye, down };
}

const OUTSIDE_LAYER = 1;

/**
 * The layer of what lies outside the sukkah (the railings, the cage and the sky) is seen by the
 * camera only while it can be seen at all. Inside with the door out of view only the schach's gaps
 * look out, straight up, where the background has the dome's colour.
 */
function showOutside(S) {
  const { camera } = S;
  const v = S.place.view;
  camera.updateMatrixWorld();
  v.frustum.setFromProjectionMatrix(
    v.m.multiplyMatrices(camera.projectionMatrix, camera.matrixWorldInverse),
  );
  const p = camera.position;
  if (outsideSeen(p.x, p.z, v.frustum.intersectsBox(v.door))) camera.layers.enable(OUTSIDE_LAYER);
  else camera.layers.disable(OUTSIDE_LAYER);
}

const place = definePlace({
  name: 'roof',
  overlayId: 'sukka',
  hook: '__sukka',
  folder: 'sukka',
  exposure: 1.0,
  far: 400,
  background: SKY.dome.color, // seen through the schach while the sky is left out
  envBlur: 0.04,
  envIntensity: 0.6,
  shadowLift: 0.004,
  hintTop: '16%',
  hintHidden: true,
  exit: { html: '✕', aria: 'exit' },
  tap: { html: '<span style="font-size:54px">🔊</span>', when: (S) => !!S.place.inside },
  keyResumes: 'always',
  walk: {
    fwd: 1.9,
    back: 1.3,
    side: 0,
    pitchMin: -0.8,
    pitchMax: 0.7,
    rest: -0.04,
    start: { ...ROOF.start },
    eye: (S) => eyeAt(S.x, S.z),
    third: true,
    glow: 0.25,
  },
  envScene,
  // Drawn in software, the lamps over the table and the candle light it as one.
  soft: (S) => mergeLamps(lampsNamed(S.scene, 'lamp'), 0.9),
  build(S, frameKit) {
    const { scene } = S;
    const wait = makeWaiting();
    const kit = { ...frameKit, soft: S.soft, wait, canvas: IO.canvas };
    const span = tableSpan();
    const places = seating();
    kit.solids.push(...SOLIDS, ...seatSolids(places, span));
    const L = looks(kit);
    const M = makeMesher(THREE, L.surfaces);
    const B = makeBoxes(THREE, L.parts);
    const sky = buildSky(THREE, scene, kit, wait);
    lights(S, span);
    const stand = buildRoof(THREE, scene, kit, M, B);
    buildSukkah(THREE, scene, kit, M, B);
    const glows = [];
    const deco = buildDeco(THREE, scene, kit, B, glows);
    const table = buildTable(THREE, scene, kit, M, B, places);
    const people = buildPeople(THREE, scene, kit, places);
    // String and fairy lights: one line for the wires, instanced bulbs, and their glows.
    const str = lightStrings();
    const wire = new THREE.LineSegments(
      new THREE.BufferGeometry().setFromPoints(str.wire.map((p) => new THREE.Vector3(...p))),
      new THREE.LineBasicMaterial({ color: '#4a4030' }),
    );
    wire.name = 'light-wires';
    scene.add(wire);
    for (const b of str.bulbs) {
      // The fairy lights are their glows alone; the string's bulbs have a body too.
      if (b.big) B.add('bulb', b.x, b.y, b.z, 0.045, 0.06, 0.045);
      glows.push({ x: b.x, y: b.y, z: b.z, s: b.big ? 0.2 : 0.08, b: b.big ? 0.7 : 0.9 });
    }
    const surf = M.build(scene);
    wait.colour(surf.pavers.material, '#3c3b3a');
    wait.colour(surf.oak.material, '#b08456');
    wait.colour(surf.linen.material, '#efe6d2');
    // The railings, the cage and the sky: drawn only while they can be seen (see showOutside);
    // the railings' shadows always.
    const iron = B.build(scene).iron;
    if (iron) iron.layers.set(OUTSIDE_LAYER);
    for (const m of sky) m.layers.set(OUTSIDE_LAYER);
    S.sun.shadow.camera.layers.enable(OUTSIDE_LAYER);
    S.camera.layers.enable(OUTSIDE_LAYER);
    const glow = makeUprights(
      THREE,
      glowTexture(THREE, IO.canvas),
      glows.map((g) => ({ x: g.x, y: g.y, z: g.z, w: g.s, h: g.s, bright: g.b })),
      { additive: true, twinkle: true, order: 3, tint: '#ffd9a0', name: 'glows' },
    );
    scene.add(glow.mesh);
    const turning = new Set([...deco.batches, ...table.batches, glow].map((b) => b.mesh));
    Object.assign(S.place, {
      wait,
      inside: false,
      firstIn: null,
      stand,
      people,
      glow,
      photos: deco.photos,
      ui: buttons(S, kit),
      isTouch: kit.isTouch,
      view: {
        frustum: new THREE.Frustum(),
        m: new THREE.Matrix4(),
        door: new THREE.Box3().setFromArray(DOOR_BOX),
      },
    });
    S.people = people.list;
    noWalls = new Set([...people.meshes, ...turning]);
  },
  camWalls: {
    // The people and every turning picture are no camera walls (the figure is left out by the
    // frame); asked once, right after the visit's scene is built.
    skip: (m) => noWalls.has(m),
    extra: (S) => [S.place.stand],
  },
  thirdCam: (S) => thirdCamOptions(!!S.place.inside, S.place.isTouch, S.eye - 1.6),
  key(S, e) {
    if ((e.code === 'Enter' || e.code === 'NumpadEnter' || e.code === 'Space') && !e.repeat) {
      if (nearLadder(S.x, S.z)) S.close();
    }
  },
  close() {
    noWalls = new Set();
  },
  tick(S, dt) {
    const P = S.place;
    noteInside(P, isInside(S.x, S.z), S.t);
    P.ui.down.style.display = nearLadder(S.x, S.z) ? '' : 'none';
    P.ui.eye.style.opacity = S.view === 'third' ? '1' : '0.7';
    showOutside(S);
    P.glow.setTime(S.t);
    P.wait.step();
    const a = S.audio;
    stepPeople(P.people, S.camera.position, S.t, dt, {
      playing: !!a.started,
      at: a.started ? a.ctx.currentTime - a.startAt : 0,
      level: S.level,
    });
    for (const ph of P.photos) if (!ph.pic.visible && ph.map.image) ph.pic.visible = true;
  },
  coin: {
    when: (S) => coinDue(S.place, S.t),
    opts: {
      id: BIGCOIN.id,
      x: BIGCOIN.x,
      y: BIGCOIN.y,
      z: BIGCOIN.z,
      size: BIGCOIN.size,
      lightI: BIGCOIN.lightI,
    },
    bodyY: 1.0,
  },
  sound: {
    file: 'vesamachta.mp3',
    warn: 'song',
    graph: songGraph,
    startWhen: (S) => S.place.firstIn != null,
    levelGain: 5,
    levelEase: 0.15,
  },
  soundTick: songTick,
});

export const openRoof = (o) => place.open(o);
export const isOpen = () => place.isOpen();
