// The big gold coin of the 3D places: a thick reeded coin with CHANUKAH GELT on both faces,
// spinning and bobbing in a soft glow with five sparkles and a light of its own. Walking into it
// takes it (through ZT_BIG); it then spins up, rises, shrinks and disposes itself.
import { IO } from './io.js';

const FACE_FONT = '"Rubik", "Arial Black", Arial, sans-serif';
const SPARKLES = 5;
const DIE_S = 0.9;
const RISE = 1.2;
const NO_BIG_VALUE = 50;

// The face: a gold disc lit from the upper left, two rings, a ring of dots and the words.
function drawFace(c) {
  const g = c.getContext('2d');
  const S = c.width;
  const h = S / 2;
  g.clearRect(0, 0, S, S);
  const grad = g.createRadialGradient(0.72 * h, 0.62 * h, 6, h, h, h);
  grad.addColorStop(0, '#fff7c0');
  grad.addColorStop(0.45, '#ffd23a');
  grad.addColorStop(0.85, '#d99a08');
  grad.addColorStop(1, '#8a5a00');
  g.fillStyle = grad;
  g.beginPath();
  g.arc(h, h, h, 0, Math.PI * 2);
  g.fill();
  const ring = (inset, width, colour) => {
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.beginPath();
    g.arc(h, h, h - inset, 0, Math.PI * 2);
    g.stroke();
  };
  ring(22, 9, '#a86e00');
  ring(30, 4, '#fff1a0');
  for (let i = 0; i < 24; i++) {
    const a = (i / 24) * Math.PI * 2;
    g.fillStyle = i % 2 ? '#b57a00' : '#ffe680';
    g.beginPath();
    g.arc(h + Math.cos(a) * (h - 11), h + Math.sin(a) * (h - 11), 4, 0, Math.PI * 2);
    g.fill();
  }
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  const word = (text, px, dy) => {
    let size = px;
    g.font = `900 ${size}px ${FACE_FONT}`;
    const w = g.measureText(text).width;
    if (w > S * 0.7) {
      size = Math.floor((px * S * 0.7) / w);
      g.font = `900 ${size}px ${FACE_FONT}`;
    }
    g.fillStyle = '#7a4a00';
    g.fillText(text, h + 3, h + dy + 4);
    g.fillStyle = '#fff6c4';
    g.fillText(text, h, h + dy);
  };
  word('CHANUKAH', 50, -26);
  word('GELT', 62, 30);
}

// The reeding: 128 stripes around the rim.
function drawEdge(c) {
  const g = c.getContext('2d');
  for (let i = 0; i < 128; i++) {
    g.fillStyle = i % 2 ? '#b07800' : '#fff0a0';
    g.fillRect(i * 4, 0, 4, c.height);
  }
}

function drawGlow(c) {
  const g = c.getContext('2d');
  const grad = g.createRadialGradient(64, 64, 0, 64, 64, 64);
  grad.addColorStop(0, 'rgba(255,240,170,1)');
  grad.addColorStop(0.3, 'rgba(255,210,90,.55)');
  grad.addColorStop(1, 'rgba(255,210,90,0)');
  g.fillStyle = grad;
  g.fillRect(0, 0, 128, 128);
}

// A four-pointed star, its points at the middles of the edges.
function drawSparkle(c) {
  const g = c.getContext('2d');
  const grad = g.createRadialGradient(32, 32, 0, 32, 32, 32);
  grad.addColorStop(0, 'rgba(255,255,255,1)');
  grad.addColorStop(0.2, 'rgba(255,245,200,.7)');
  grad.addColorStop(1, 'rgba(255,245,200,0)');
  g.fillStyle = grad;
  g.beginPath();
  g.moveTo(32, 0);
  g.lineTo(37, 27);
  g.lineTo(64, 32);
  g.lineTo(37, 37);
  g.lineTo(32, 64);
  g.lineTo(27, 37);
  g.lineTo(0, 32);
  g.lineTo(27, 27);
  g.closePath();
  g.fill();
}

function canvasTexture(THREE, w, h, draw, srgb = true) {
  const c = IO.canvas(w, h);
  draw(c);
  const t = new THREE.CanvasTexture(c);
  if (srgb) t.colorSpace = THREE.SRGBColorSpace;
  return t;
}

// The page's Rubik may still be loading when the coin is made: draw again once it is there.
function redrawWhenFontReady(tex, alive) {
  const fonts = typeof document !== 'undefined' ? document.fonts : null;
  if (!fonts || fonts.check(`900 50px ${FACE_FONT}`)) return;
  fonts
    .load(`900 50px ${FACE_FONT}`)
    .then(() => {
      if (!alive()) return;
      drawFace(tex.image);
      tex.needsUpdate = true;
    })
    .catch(() => {});
}

const NOTHING = { got: true, group: null, value: 0, update: () => false, dispose: () => {} };

/**
 * The big coin. opts: id, scene or parent, x, y, z (the centre), size (0.9), light (false: none),
 * lightI (1.6), reach, reachY (1.3), onTake(value), rand (a random source for the clock).
 */
export function makeBigCoin(THREE, opts = {}) {
  const big = IO.globals().ZT_BIG;
  if (big && big.has(opts.id)) return { ...NOTHING };
  const value = big ? big.value : NO_BIG_VALUE;
  const size = opts.size ?? 0.9;
  const r = size / 2;
  const th = size * 0.22;
  const { x = 0, y = 0, z = 0 } = opts;
  const reach = opts.reach ?? Math.max(0.75, r + 0.45);
  const reachY = opts.reachY ?? 1.3;
  const lightI = opts.lightI ?? 1.6;
  const rand = opts.rand || Math.random;
  const parent = opts.parent || opts.scene;

  const disposables = [];
  const keep = (o) => (disposables.push(o), o);

  const faceTex = keep(canvasTexture(THREE, 256, 256, drawFace));
  faceTex.anisotropy = 4;
  const edgeTex = keep(canvasTexture(THREE, 512, 16, drawEdge));
  edgeTex.wrapS = THREE.RepeatWrapping;
  const glowTex = keep(canvasTexture(THREE, 128, 128, drawGlow));
  const sparkTex = keep(canvasTexture(THREE, 64, 64, drawSparkle));

  const faceMat = keep(
    new THREE.MeshStandardMaterial({
      map: faceTex,
      metalness: 0.6,
      roughness: 0.28,
      emissive: 0xffffff,
      emissiveMap: faceTex,
      emissiveIntensity: 0.35,
    }),
  );
  const rimMat = keep(
    new THREE.MeshStandardMaterial({
      color: 0xffd05a,
      map: edgeTex,
      metalness: 0.95,
      roughness: 0.16,
      emissive: 0x7a4a00,
      emissiveIntensity: 0.5,
    }),
  );
  const rimGeo = keep(new THREE.CylinderGeometry(r, r, th, 96, 1, true));
  rimGeo.rotateX(Math.PI / 2); // axis along z: the coin stands upright
  const faceGeo = keep(new THREE.CircleGeometry(r, 48));

  const coin = new THREE.Group();
  coin.add(new THREE.Mesh(rimGeo, rimMat));
  const front = new THREE.Mesh(faceGeo, faceMat);
  front.position.z = th / 2;
  const back = new THREE.Mesh(faceGeo, faceMat);
  back.position.z = -th / 2;
  back.rotation.y = Math.PI; // so the words read right from behind too
  coin.add(front, back);
  const spin = new THREE.Group();
  spin.add(coin);

  const additive = (map, extra) =>
    keep(
      new THREE.SpriteMaterial({
        map,
        transparent: true,
        blending: THREE.AdditiveBlending,
        depthWrite: false,
        toneMapped: false,
        ...extra,
      }),
    );
  const glowMat = additive(glowTex, { color: 0xffd76a, opacity: 0.85 });
  const glow = new THREE.Sprite(glowMat);
  glow.scale.setScalar(size * 2.6);

  const sparks = [];
  for (let i = 0; i < SPARKLES; i++) {
    const s = new THREE.Sprite(additive(sparkTex));
    s.userData.phase = 1.3 * i;
    sparks.push(s);
  }

  // Sprites share one quad of three.js's own; releasing it only frees its buffers.
  keep(glow.geometry);
  const group = new THREE.Group();
  group.position.set(x, y, z);
  group.add(spin, glow, ...sparks);
  let light = null;
  if (opts.light !== false) {
    light = new THREE.PointLight(0xffcf55, lightI, size * 5, 1.6);
    group.add(light);
  }
  if (parent) parent.add(group);

  let disposed = false;
  redrawWhenFontReady(faceTex, () => !disposed);

  const rec = {
    group,
    got: false,
    value,
    t: rand() * 6, // coins made together do not spin in step
    d: 0,
    update(dt, bx, by, bz) {
      if (disposed) return false;
      if (rec.got) {
        rec.d += dt;
        const k = Math.min(1, rec.d / DIE_S);
        spin.rotation.y += 24 * dt;
        group.position.y = y + RISE * k;
        coin.scale.setScalar(Math.max(1e-4, 1 - k * k));
        glowMat.opacity = Math.max(0, 0.85 * (1 - k) + 0.6 * Math.sin(3.1 * k));
        for (const s of sparks) {
          const a = s.userData.phase + 6 * rec.d;
          s.position.set(
            Math.cos(a) * r * (1.4 + 3 * k),
            Math.sin(1.4 * a) * r * (1 + 2 * k),
            Math.sin(a) * r * (1.4 + 3 * k),
          );
          s.material.opacity = 1 - k;
        }
        if (k >= 1) {
          group.visible = false;
          rec.dispose();
        }
        return false;
      }

      rec.t += dt;
      const t = rec.t;
      spin.rotation.y += 2.2 * dt;
      group.position.y = y + (Math.sin(2 * t) * 0.06 * size) / 0.9;
      glowMat.opacity = 0.65 + 0.2 * Math.sin(4.5 * t);
      if (light) light.intensity = lightI * (0.85 + 0.15 * Math.sin(4.5 * t));
      for (const s of sparks) {
        const ph = s.userData.phase;
        const a = ph + 1.5 * t;
        s.position.set(Math.cos(a) * 1.35 * r, Math.sin(1.3 * a) * 1.1 * r, Math.sin(a) * 1.35 * r);
        const k = 0.5 + 0.5 * Math.sin(5 * t + 2 * ph);
        s.scale.setScalar(Math.max(1e-4, size * 0.32 * k));
        s.material.opacity = k;
      }

      if (bx === undefined || bx === null) return false;
      const dx = bx - x;
      const dz = bz - z;
      const dy = by === undefined || by === null ? 0 : by - y;
      if (dx * dx + dz * dz < reach * reach && Math.abs(dy) < reachY) {
        rec.got = true;
        if (big) big.take(opts.id);
        if (opts.onTake) opts.onTake(value);
        return true;
      }
      return false;
    },
    dispose() {
      if (disposed) return;
      disposed = true;
      try {
        group.removeFromParent();
        for (const o of disposables) o.dispose();
      } catch {
        /* closing goes on */
      }
    },
  };
  return rec;
}
