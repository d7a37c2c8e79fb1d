// The city around the roof: two half-panoramas on the inside of an open cylinder, a dome of sky
// above them and a disc of ground below; and the small scene baked into the reflections.
import { IO } from '../three/io.js';

export const SKY = {
  r: 150,
  west: [0.772, 0.636], // the direction (x, z) the west picture is centred on
  span: (1.35 * 60 * Math.PI) / 180, // the pictures' vertical angle
  horizonAt: 0.69, // the horizon's place down the pictures
  eye: 1.6,
  segs: 48,
  rows: 16,
  dome: { r: 157.5, cut: 0.32 * Math.PI, color: '#6494c6' },
  ground: '#4a4640',
};

/** The cylinder's top and bottom heights (the horizon at eye height). */
export function skyHeights() {
  const up = SKY.r * Math.tan(SKY.horizonAt * SKY.span);
  const down = SKY.r * Math.tan((1 - SKY.horizonAt) * SKY.span);
  return { top: SKY.eye + up, bottom: SKY.eye - down };
}

// Half a cylinder round the direction `mid` (radians from +z toward +x), seen from inside: the
// picture's rows follow the view angle, not the height, so the horizon line stays straight.
function halfCylinder(THREE, mid, top, bottom, fine) {
  const { r } = SKY;
  // Drawn in software a quarter of the rows and a third of the columns: a far, smooth picture.
  const segs = fine ? SKY.segs : SKY.segs / 3;
  const rows = fine ? SKY.rows : SKY.rows / 4;
  const pos = [];
  const uv = [];
  const idx = [];
  const aTop = SKY.horizonAt * SKY.span;
  for (let j = 0; j <= rows; j++) {
    const y = bottom + ((top - bottom) * j) / rows;
    const a = Math.atan2(y - SKY.eye, r);
    const v = 1 - (aTop - a) / SKY.span;
    for (let i = 0; i <= segs; i++) {
      // Left of the picture on the viewer's left: seen from inside, the angle runs the other way.
      const th = mid + Math.PI / 2 - (Math.PI * i) / segs;
      pos.push(r * Math.sin(th), y, r * Math.cos(th));
      uv.push(i / segs, v);
    }
  }
  for (let j = 0; j < rows; j++) {
    for (let i = 0; i < segs; i++) {
      const a = j * (segs + 1) + i;
      const b = a + segs + 1;
      idx.push(a, a + 1, b, a + 1, b + 1, b);
    }
  }
  const g = new THREE.BufferGeometry();
  g.setAttribute('position', new THREE.Float32BufferAttribute(pos, 3));
  g.setAttribute('uv', new THREE.Float32BufferAttribute(uv, 2));
  g.setIndex(idx);
  return g;
}

// The sky is drawn after everything solid (the dome and the ground first, the city over them):
// only what is still uncovered is shaded, which inside the sukkah is almost nothing.
const SKY_ORDER = 10;

/** Adds the sky and the city to the scene; returns their meshes. */
export function buildSky(THREE, scene, kit, wait) {
  const { tex, soft } = kit;
  const meshes = [];
  const { top, bottom } = skyHeights();
  const west = Math.atan2(SKY.west[0], SKY.west[1]);
  const flat = (o) =>
    new THREE.MeshBasicMaterial({
      side: THREE.DoubleSide,
      toneMapped: false,
      fog: false,
      depthWrite: false,
      ...o,
    });
  for (const [file, mid] of [
    ['sky-w.webp', west],
    ['sky-e.webp', west + Math.PI],
  ]) {
    const m = new THREE.Mesh(
      halfCylinder(THREE, mid, top, bottom, !soft),
      flat({ map: tex(file) }),
    );
    m.renderOrder = SKY_ORDER + 1;
    m.name = 'sky';
    scene.add(m);
    wait.hide(m, m.material.map);
    meshes.push(m);
  }
  const dome = new THREE.Mesh(
    new THREE.SphereGeometry(
      SKY.dome.r,
      soft ? 16 : 32,
      soft ? 4 : 8,
      0,
      Math.PI * 2,
      0,
      SKY.dome.cut,
    ),
    flat({ color: SKY.dome.color }),
  );
  dome.renderOrder = SKY_ORDER;
  dome.name = 'sky';
  scene.add(dome);
  const disc = new THREE.Mesh(new THREE.CircleGeometry(SKY.r, 48), flat({ color: SKY.ground }));
  disc.rotation.x = -Math.PI / 2;
  disc.position.y = bottom;
  disc.renderOrder = SKY_ORDER;
  disc.name = 'sky';
  scene.add(disc);
  meshes.push(dome, disc);
  return meshes;
}

/** The small scene baked into the reflections: a sky-and-street gradient and the low sun. */
export function envScene(THREE) {
  const s = new THREE.Scene();
  const c = IO.canvas(4, 256);
  const x = c.getContext('2d');
  const g = x.createLinearGradient(0, 0, 0, 256);
  g.addColorStop(0, '#6d9ad6');
  g.addColorStop(0.45, '#c9d9ea');
  g.addColorStop(0.5, '#f3c98f');
  g.addColorStop(0.55, '#5e5952');
  g.addColorStop(1, '#3a3530');
  x.fillStyle = g;
  x.fillRect(0, 0, 4, 256);
  const t = new THREE.CanvasTexture(c);
  t.colorSpace = THREE.SRGBColorSpace;
  s.add(
    new THREE.Mesh(
      new THREE.SphereGeometry(10, 32, 16),
      new THREE.MeshBasicMaterial({ map: t, side: THREE.BackSide }),
    ),
  );
  const sun = new THREE.Mesh(
    new THREE.SphereGeometry(1.2, 16, 8),
    new THREE.MeshBasicMaterial({ color: new THREE.Color('#ffd9a0').multiplyScalar(6) }),
  );
  sun.position.set(7.0, 4.5, 5.8);
  s.add(sun);
  return s;
}
