// A tiny place on the frame (a floor, a wall, a table, lights, a coin and a recording) that the
// frame's browser test and the place benchmark open on the real page. It is not served with the
// game: they bundle it themselves.
import * as THREE from 'three';
import { definePlace } from './frame.js';

const WALL = [-4, -4.2, 4, -4.0];
const TABLE = [1.2, -1.4, 2.4, -0.6];

const place = definePlace({
  name: 'framedemo',
  overlayId: 'framedemo',
  hook: '__framedemo',
  folder: 'yeshiva',
  exposure: 1.0,
  far: 60,
  background: 0x9fb3c8,
  envBlur: 0.03,
  envIntensity: 0.55,
  shadowLift: 0.003,
  hintTop: '20%',
  exit: { html: '✕', aria: 'exit' },
  tap: { html: '🔊<div>Tap to hear</div>', when: () => true },
  keyResumes: 'overlay',
  walk: {
    fwd: 1.7,
    back: 1.2,
    side: 1.2,
    pitchMin: -0.8,
    pitchMax: 0.6,
    rest: -0.05,
    start: { x: 0, z: 2, yaw: 0 },
    eye: () => 1.6,
    third: true,
    glow: 0.3,
  },
  envScene(T) {
    const s = new T.Scene();
    const room = new T.Mesh(
      new T.BoxGeometry(10, 4, 10),
      new T.MeshBasicMaterial({ color: 0x6d5e4c, side: T.BackSide }),
    );
    const panel = new T.Mesh(
      new T.PlaneGeometry(2, 1),
      new T.MeshBasicMaterial({ color: new T.Color(5, 5, 5) }),
    );
    panel.position.y = 1.9;
    panel.rotation.x = Math.PI / 2;
    s.add(room, panel);
    return s;
  },
  build(S, kit) {
    const { scene } = S;
    const floorMat = new THREE.MeshStandardMaterial({ color: 0xb89a74, roughness: 0.6 });
    const floor = new THREE.Mesh(new THREE.PlaneGeometry(12, 12), floorMat);
    floor.rotation.x = -Math.PI / 2;
    floor.receiveShadow = true;
    const wallMat = new THREE.MeshStandardMaterial({ color: 0xe8dccb, roughness: 0.9 });
    const wall = new THREE.Mesh(new THREE.BoxGeometry(8, 3, 0.2), wallMat);
    wall.position.set(0, 1.5, (WALL[1] + WALL[3]) / 2);
    wall.receiveShadow = wall.castShadow = true;
    const wood = new THREE.MeshStandardMaterial({ color: 0x8a5a32, roughness: 0.5 });
    const table = new THREE.Mesh(new THREE.BoxGeometry(1.2, 0.76, 0.8), wood);
    table.position.set((TABLE[0] + TABLE[2]) / 2, 0.38, (TABLE[1] + TABLE[3]) / 2);
    table.castShadow = table.receiveShadow = true;
    scene.add(floor, wall, table);
    kit.blob(1.9, 1.5, { x: table.position.x, z: table.position.z, opacity: 0.42 });
    kit.solids.push(WALL, TABLE);

    scene.add(new THREE.HemisphereLight(0xfbf6ee, 0x7a5c3e, 0.75));
    const lamp = new THREE.PointLight(0xfff4e4, 6, 0, 2);
    lamp.position.set(0, 2.9, 0);
    scene.add(lamp);
    S.sun.color.set(0xffe9c8);
    S.sun.intensity = 3;
    S.sun.position.set(-6, 8, 4);
    S.sun.target.position.set(0, 0, 0);
    const sc = S.sun.shadow.camera;
    Object.assign(sc, { left: -7, right: 7, top: 7, bottom: -7, near: 2, far: 24 });
    sc.updateProjectionMatrix();
    S.sun.shadow.bias = -0.0004;
    S.sun.shadow.normalBias = 0.025;
    S.place.floorTex = kit.tex('floor.jpg', { rep: [4, 4] });
  },
  coin: {
    when: (S) => S.t > (S.opts.coinAfter ?? 0.3),
    opts: { id: 'classroom', x: 0, y: 1.6, z: -2, size: 0.75, lightI: 1.0 },
    bodyY: 1.0,
  },
  sound: {
    file: 'frame-demo.wav',
    warn: 'demo sound',
    graph(ctx, out) {
      const panner = ctx.createPanner();
      panner.panningModel = 'HRTF';
      panner.distanceModel = 'inverse';
      panner.refDistance = 1.5;
      panner.positionX.value = 0;
      panner.positionY.value = 1.6;
      panner.positionZ.value = -3.5;
      const gain = ctx.createGain();
      panner.connect(gain).connect(out);
      return { input: panner, tap: gain, nodes: [panner, gain] };
    },
  },
});

export const openDemo = (o) => place.open(o);
export const isOpen = () => place.isOpen();
