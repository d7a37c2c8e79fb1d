// The teacher on the stage: a card showing his still picture until his film plays, then the film
// keyed out of its green background, behind a dark wood lectern; the group turns after the
// player (a little), and while only the still shows, the card sways with the lesson's loudness.
import * as THREE from 'three';
import { TEACHER, TOTTY } from './data.js';
import { teacherYaw } from './rules.js';

const VERT = `
varying vec2 vUv;
void main() {
  vUv = uv;
  gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
}`;

// The film arrives as raw sRGB bytes: keyed on those, then brought to linear light. The still is
// decoded by the sampler and keeps its own alpha.
const FRAG = `
uniform sampler2D map;
uniform float film;
varying vec2 vUv;
void main() {
  vec4 c = texture2D(map, vUv);
  float a = c.a;
  if (film > 0.5) {
    float side = max(c.r, c.b);
    float g = c.g - side;
    a = 1.0 - smoothstep(0.08, 0.22, g);
    c.g = min(c.g, side + 0.03);
    c = sRGBTransferEOTF(vec4(c.rgb, 1.0));
  }
  if (a < 0.05) discard;
  gl_FragColor = vec4(c.rgb * 0.93, a);
  #include <colorspace_fragment>
}`;

/** Which film file this browser plays: H.264 in MP4 unless only VP9 in WebM works. */
export function filmFile(canPlay) {
  const mp4 = canPlay('video/mp4; codecs="avc1.4D401E"');
  const webm = canPlay('video/webm; codecs="vp9"');
  return !mp4 && webm ? TOTTY.films.webm : TOTTY.films.mp4;
}

function lectern(parent, kit) {
  const L = TOTTY.lectern;
  const wood = new THREE.MeshStandardMaterial({
    map: kit.tex('wood.jpg'),
    color: 0x5a3a28,
    roughness: 0.45,
  });
  const g = new THREE.Group();
  // Its front flush with the card; the body behind, the top a little larger and sloped.
  const body = new THREE.Mesh(new THREE.BoxGeometry(L.w, L.h - 0.04, L.d), wood);
  body.position.set(L.x, (L.h - 0.04) / 2, -L.d / 2);
  const top = new THREE.Mesh(new THREE.BoxGeometry(L.topW, 0.04, L.topD), wood);
  top.position.set(L.x, L.h - 0.02, -L.d / 2 + 0.02);
  top.rotation.x = 0.12;
  const foot = new THREE.Mesh(new THREE.BoxGeometry(L.w + 0.08, 0.05, L.d + 0.06), wood);
  foot.position.set(L.x, 0.025, -L.d / 2);
  for (const m of [body, top, foot]) {
    m.castShadow = true;
    m.receiveShadow = true;
    g.add(m);
  }
  parent.add(g);
}

/**
 * Builds the teacher's group on the stage and starts his film; returns his record
 * { group, card, mat, video, still, filmTex, playing }.
 */
export function buildTeacher(S, kit) {
  const group = new THREE.Group();
  group.name = 'teacher';
  group.position.set(TEACHER.x, TEACHER.y, TEACHER.z);
  S.scene.add(group);
  const still = kit.tex(TOTTY.still);
  const mat = new THREE.ShaderMaterial({
    uniforms: { map: { value: still }, film: { value: 0 } },
    vertexShader: VERT,
    fragmentShader: FRAG,
    transparent: true,
    side: THREE.DoubleSide,
  });
  const h = TOTTY.cardH;
  const geo = new THREE.PlaneGeometry(h * TOTTY.aspect, h);
  geo.translate(0, h / 2, 0);
  const card = new THREE.Mesh(geo, mat);
  card.name = 'teacher-card';
  card.position.y = TOTTY.lift;
  card.renderOrder = 2;
  group.add(card);
  lectern(group, kit);
  kit.blob(1.1, 0.8, { x: TEACHER.x, y: TEACHER.y, z: TEACHER.z - 0.1, opacity: 0.5 });
  const T = { group, card, mat, still, video: null, filmTex: null, playing: false };
  T.video = startFilm(S, T);
  return T;
}

function startFilm(S, T) {
  const v = document.createElement('video');
  v.loop = true;
  v.muted = true;
  v.playsInline = true;
  v.setAttribute('playsinline', '');
  v.preload = 'auto';
  v.crossOrigin = 'anonymous';
  const file = filmFile((type) => v.canPlayType(type));
  v.src = `assets/yeshiva/${file}?v=${S.opts.version ?? 1}`;
  // The first time it really plays, the card takes the film.
  v.addEventListener('playing', () => {
    if (!S.alive || T.playing) return;
    T.filmTex = new THREE.VideoTexture(v);
    T.filmTex.colorSpace = THREE.SRGBColorSpace;
    T.mat.uniforms.map.value = T.filmTex;
    T.mat.uniforms.film.value = 1;
    T.playing = true;
  });
  v.addEventListener('error', () => {
    if (S.alive) console.warn('totty film', v.error);
  });
  tryPlay(v);
  return v;
}

/** Asks the film to play; a refusal (no gesture yet) is left for the next press. */
export function tryPlay(v) {
  if (!v || !v.paused) return;
  const p = v.play();
  if (p && p.catch) p.catch(() => {});
}

/** Every frame: turn after the camera; sway with the lesson while only the still shows. */
export function tickTeacher(T, S) {
  const cam = S.camera.position;
  T.group.rotation.y = teacherYaw(cam.x, cam.z);
  if (T.playing) {
    T.card.rotation.set(0, 0, 0);
    return;
  }
  const t = S.t;
  const lv = S.level || 0;
  T.card.rotation.z = Math.sin(1.1 * t) * 0.012 + Math.sin(3.1 * t) * 0.006 * lv;
  T.card.rotation.x = -0.025 * lv + Math.sin(0.8 * t) * 0.008;
}

/** Closing: the film stops and lets go of its download; its textures are released. */
export function closeTeacher(T) {
  const v = T.video;
  if (v) {
    v.pause();
    v.removeAttribute('src');
    v.load();
  }
  T.filmTex?.dispose();
  T.still?.dispose();
  T.mat.dispose();
}
