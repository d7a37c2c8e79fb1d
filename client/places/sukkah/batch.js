// The rooftop's ways of drawing many things at once: boxes gathered by look into one instanced
// mesh each, and upright pictures gathered into one mesh that turns them to the camera in the
// vertex stage (their sideways axis from the view's right with its height removed, their up axis
// kept vertical), lit or glowing.

const _m = { m: null, q: null, e: null, s: null, p: null };
function scratch(THREE) {
  if (!_m.m) {
    _m.m = new THREE.Matrix4();
    _m.q = new THREE.Quaternion();
    _m.e = new THREE.Euler();
    _m.s = new THREE.Vector3();
    _m.p = new THREE.Vector3();
  }
  return _m;
}

/**
 * Boxes by look: add(look, x, y, z, sx, sy, sz, { ry, rx, rz, color }) where (x, y, z) is the
 * box's centre; build(scene) makes one instanced mesh per look. `looks` maps a look to
 * { material, shadow: cast, receive, bars }. The geometry may be replaced per look ({ geometry });
 * bars: thin bars among the boxes, which a software renderer may draw as two crossed quads.
 */
export function makeBoxes(THREE, looks) {
  const items = {};
  const unit = new THREE.BoxGeometry(1, 1, 1);
  return {
    add(look, x, y, z, sx, sy, sz, o = {}) {
      (items[look] ||= []).push({ x, y, z, sx, sy, sz, ...o });
    },
    build(scene) {
      const { m, q, e, s, p } = scratch(THREE);
      const meshes = {};
      const col = new THREE.Color();
      for (const [look, list] of Object.entries(items)) {
        const L = looks[look];
        const mesh = new THREE.InstancedMesh(L.geometry || unit, L.material, list.length);
        list.forEach((b, i) => {
          e.set(b.rx || 0, b.ry || 0, b.rz || 0, 'YXZ');
          q.setFromEuler(e);
          m.compose(p.set(b.x, b.y, b.z), q, s.set(b.sx, b.sy, b.sz));
          mesh.setMatrixAt(i, m);
          if (L.colors) mesh.setColorAt(i, col.set(b.color || '#ffffff'));
        });
        mesh.instanceMatrix.needsUpdate = true;
        if (mesh.instanceColor) mesh.instanceColor.needsUpdate = true;
        mesh.castShadow = !!L.shadow;
        mesh.receiveShadow = !!L.receive; // small parts: their shading is not worth the shadow lookups
        mesh.computeBoundingSphere();
        mesh.name = `boxes:${look}`;
        if (L.bars) mesh.userData.bars = true; // thin bars: crossed quads in software
        scene.add(mesh);
        meshes[look] = mesh;
      }
      if (!Object.values(looks).some((L) => !L.geometry)) unit.dispose();
      return meshes;
    },
    count: (look) => (items[look] || []).length,
  };
}

const VERT = /* glsl */ `
attribute vec3 center;
attribute vec2 corner;
attribute vec2 size;
attribute vec4 rect;
attribute float bright;
uniform float time;
uniform float twinkle;
varying vec2 vUv;
varying float vBright;
#include <common>
#include <fog_pars_vertex>
void main() {
  // The view's right-hand direction in the world, flattened: pictures stay upright.
  vec3 r = vec3(viewMatrix[0][0], 0.0, viewMatrix[2][0]);
  r = length(r) > 1e-4 ? normalize(r) : vec3(1.0, 0.0, 0.0);
  vec3 p = center + r * corner.x * size.x + vec3(0.0, corner.y * size.y, 0.0);
  vUv = rect.xy + (corner + vec2(0.5)) * rect.zw;
  vBright = bright * mix(1.0, 0.82 + 0.18 * sin(2.3 * time + 7.0 * center.x + 5.0 * center.z), twinkle);
  vec4 mvPosition = viewMatrix * vec4(p, 1.0);
  gl_Position = projectionMatrix * mvPosition;
  #include <fog_vertex>
}
`;

const FRAG = /* glsl */ `
uniform sampler2D map;
uniform vec3 tint;
uniform float alphaTest;
varying vec2 vUv;
varying float vBright;
#include <common>
#include <fog_pars_fragment>
void main() {
  vec4 c = texture2D(map, vUv);
  if (c.a < alphaTest) discard;
  gl_FragColor = vec4(c.rgb * tint * vBright, c.a);
  #include <tonemapping_fragment>
  #include <colorspace_fragment>
  #include <fog_fragment>
}
`;

/**
 * Upright pictures turned to the camera, all in one draw. items: { x, y, z (the picture's
 * centre), w, h, rect: [u0, v0, du, dv] of the texture (default the whole), bright }. Options:
 * tint, alphaTest, additive (glows), twinkle (the glow's flicker by place time), order.
 * Returns { mesh, setTime(t) }.
 */
export function makeUprights(THREE, map, items, o = {}) {
  const n = items.length;
  const center = new Float32Array(n * 12);
  const corner = new Float32Array(n * 8);
  const size = new Float32Array(n * 8);
  const rect = new Float32Array(n * 16);
  const bright = new Float32Array(n * 4);
  const index = [];
  const C = [
    [-0.5, -0.5],
    [0.5, -0.5],
    [0.5, 0.5],
    [-0.5, 0.5],
  ];
  items.forEach((it, i) => {
    const r = it.rect || [0, 0, 1, 1];
    for (let k = 0; k < 4; k++) {
      const v = i * 4 + k;
      center.set([it.x, it.y, it.z], v * 3);
      corner.set(C[k], v * 2);
      size.set([it.w, it.h], v * 2);
      rect.set(r, v * 4);
      bright[v] = it.bright ?? 1;
    }
    const b = i * 4;
    index.push(b, b + 1, b + 2, b, b + 2, b + 3);
  });
  const g = new THREE.BufferGeometry();
  // The positions only size the bounds (the vertex stage places the corners).
  const pos = new Float32Array(n * 12);
  items.forEach((it, i) => {
    for (let k = 0; k < 4; k++) {
      const v = i * 4 + k;
      pos.set([it.x + C[k][0] * it.w, it.y + C[k][1] * it.h, it.z + C[k][0] * it.w], v * 3);
    }
  });
  g.setAttribute('position', new THREE.BufferAttribute(pos, 3));
  g.setAttribute('center', new THREE.BufferAttribute(center, 3));
  g.setAttribute('corner', new THREE.BufferAttribute(corner, 2));
  g.setAttribute('size', new THREE.BufferAttribute(size, 2));
  g.setAttribute('rect', new THREE.BufferAttribute(rect, 4));
  g.setAttribute('bright', new THREE.BufferAttribute(bright, 1));
  g.setIndex(index);
  g.computeBoundingSphere();
  // Wide enough for a picture turned any way.
  if (g.boundingSphere) g.boundingSphere.radius += Math.max(0, ...items.map((it) => it.w));
  const mat = new THREE.ShaderMaterial({
    uniforms: {
      map: { value: map },
      tint: { value: new THREE.Color(o.tint || '#ffffff') },
      alphaTest: { value: o.additive ? 0.0 : (o.alphaTest ?? 0.45) },
      time: { value: 0 },
      twinkle: { value: o.twinkle ? 1 : 0 },
    },
    vertexShader: VERT,
    fragmentShader: FRAG,
    transparent: !!o.additive,
    depthWrite: !o.additive,
    blending: o.additive ? THREE.AdditiveBlending : THREE.NormalBlending,
    side: THREE.DoubleSide,
    toneMapped: !o.additive,
  });
  const mesh = new THREE.Mesh(g, mat);
  mesh.renderOrder = o.order ?? 0;
  mesh.name = o.name || 'uprights';
  mesh.frustumCulled = true;
  return {
    mesh,
    setTime(t) {
      mat.uniforms.time.value = t;
    },
  };
}

/** A soft round glow, white in the middle, drawn once on a canvas. */
export function glowTexture(THREE, canvas) {
  const c = canvas(64, 64);
  const x = c.getContext('2d');
  const g = x.createRadialGradient(32, 32, 0, 32, 32, 32);
  g.addColorStop(0, 'rgba(255,255,255,1)');
  g.addColorStop(0.25, 'rgba(255,236,190,0.6)');
  g.addColorStop(1, 'rgba(255,200,120,0)');
  x.fillStyle = g;
  x.fillRect(0, 0, 64, 64);
  const t = new THREE.CanvasTexture(c);
  t.colorSpace = THREE.SRGBColorSpace;
  return t;
}

/**
 * Pictures still on their way: a mesh stays hidden and a surface shows a plain colour until its
 * picture has come (an empty texture would draw black). step() once a frame.
 */
export function makeWaiting() {
  const list = [];
  return {
    hide(mesh, map) {
      if (map.image) return;
      mesh.visible = false;
      list.push({ mesh, map });
    },
    colour(mat, colour) {
      const map = mat.map;
      if (!map || map.image) return;
      list.push({ mat, map, keep: mat.color.clone() });
      mat.map = null;
      mat.color.set(colour);
    },
    step() {
      for (let i = list.length - 1; i >= 0; i--) {
        const w = list[i];
        if (!w.map.image) continue;
        if (w.mesh) w.mesh.visible = true;
        else {
          w.mat.map = w.map;
          w.mat.color.copy(w.keep);
          w.mat.needsUpdate = true;
        }
        list.splice(i, 1);
      }
    },
    get count() {
      return list.length;
    },
  };
}
