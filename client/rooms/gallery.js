// Haskon's picture gallery: he works at his desk, and every 1.15 s one of his 24 drawings flies
// off his screen in an arc, growing, into its frame on the long wall, three rows of eight, with a
// rising note as it lands. When the wall is full it glows, he looks up proud, a 1-up drops and
// the big coin appears.
import { getAudio } from '../shell/globals.js';
import { TS, view } from '../shell/screen.js';
import { realLayer, smooth01 } from '../world/draw/pics.js';
import { FLOOR, bigShow, decoded, dropOneUp, pic, picWidth, registerScene } from './frame.js';
import { GALLERY_DESK } from './scene-art.js';

const GALLERY = {
  count: 24,
  doneFor: 1.4, // the 1-up and the big coin this long after the last landing
  arc: 28,
  matW: 1.6,
  frameW: 2.4,
  fallbackH: 20.8,
};

/** The landing notes: picture i plays note i mod 12, rising. */
export const LANDING = [67, 71, 74, 72, 76, 79, 77, 74, 79, 83, 81, 86];

const DIR = 'assets/real/rooms/gallery/';
const GALLERY_PICS = {
  desk: `${DIR}desk.webp`,
  proud: `${DIR}desk_proud.webp`,
};
/** The drawings, in hanging order. */
export const DRAWINGS = Array.from(
  { length: GALLERY.count },
  (_, i) => `${DIR}p${String(i + 1).padStart(2, '0')}.webp`,
);

/** The desk picture's place, the chair's leg on its column, and the computer screen's middle. */
export function deskBox(def, im = decoded(GALLERY_PICS.desk)) {
  const h = def.h;
  const w = picWidth(im, h, GALLERY_DESK.aspect);
  const x = def.x * TS - GALLERY_DESK.leg * w;
  const y = FLOOR - GALLERY_DESK.floor * h;
  const [sx, sy] = GALLERY_DESK.screen;
  return { x, y, w, h, screen: [x + sx * w, y + sy * h] };
}

/** The middle of frame slot i: row by row from the top left. */
export function slotAt(def, i) {
  const col = i % def.cols;
  const row = Math.floor(i / def.cols);
  return [
    def.wallX * TS + def.slotW * col + def.slotW / 2,
    FLOOR - def.rowTop + (def.slotH + def.gapY) * row + def.slotH / 2,
  ];
}

/** A drawing's size in its frame: fitted into the slot less its mat, keeping its shape. */
export function fitted(def, im) {
  const W = def.slotW - 8;
  const H = def.slotH - 6;
  if (!im) return [W, GALLERY.fallbackH];
  const k = Math.min(W / im.naturalWidth, H / im.naturalHeight);
  return [im.naturalWidth * k, im.naturalHeight * k];
}

function initGallery() {
  for (const src of [...Object.values(GALLERY_PICS), ...DRAWINGS]) realLayer(src);
  return { t: 0, all: 0, made: 0, fly: [], hung: [], done: false, oneup: false, next: 0 };
}

function stepGallery(st, dt, def) {
  st.t += dt;
  st.all += dt;
  const audio = getAudio();
  if (st.made < GALLERY.count) {
    st.next -= dt;
    if (st.t > def.wait && st.next <= 0) {
      st.fly.push({ i: st.made, k: 0 });
      st.made += 1;
      st.next = def.every;
      audio.sfx('whoosh');
    }
  }
  for (let j = st.fly.length - 1; j >= 0; j--) {
    const f = st.fly[j];
    f.k += dt / def.flyT;
    if (f.k < 1) continue;
    st.fly.splice(j, 1);
    st.hung.push(f.i);
    audio.note(LANDING[f.i % LANDING.length]);
  }
  if (!st.done && st.hung.length >= GALLERY.count) {
    st.done = true;
    st.t = 0;
  }
  if (st.done && !st.oneup && st.t >= GALLERY.doneFor) {
    st.oneup = true;
    bigShow();
    const d = deskBox(def);
    dropOneUp(d.x + d.w + 14, FLOOR - 70, 40, -60);
  }
}

// ---- Drawing -------------------------------------------------------------------------------

/** A framed drawing centred on (x, y) at scale s and opacity a: mat, wooden frame, shadow. */
function framed(c, def, i, x, y, s, a) {
  const im = pic(DRAWINGS[i]);
  const [w0, h0] = fitted(def, im);
  const w = w0 * s;
  const h = h0 * s;
  const m = GALLERY.matW * s;
  const f = GALLERY.frameW * s;
  const ow = w + 2 * (m + f);
  const oh = h + 2 * (m + f);
  c.save();
  c.globalAlpha *= a;
  c.shadowColor = 'rgba(30,16,8,0.45)';
  c.shadowBlur = 3 * s * view.SC;
  c.shadowOffsetY = 1.5 * s * view.SC;
  c.fillStyle = '#3b2616';
  c.fillRect(x - ow / 2, y - oh / 2, ow, oh);
  c.restore();
  c.save();
  c.globalAlpha *= a;
  c.fillStyle = '#6a4a2c';
  c.fillRect(x - ow / 2 + f * 0.45, y - oh / 2 + f * 0.45, ow - f * 0.9, oh - f * 0.9);
  c.fillStyle = '#f7f3ea';
  c.fillRect(x - w / 2 - m, y - h / 2 - m, w + 2 * m, h + 2 * m);
  if (im) c.drawImage(im, x - w / 2, y - h / 2, w, h);
  else {
    c.fillStyle = '#ece4d2';
    c.fillRect(x - w / 2, y - h / 2, w, h);
  }
  c.restore();
}

function drawHaskon(c, st, def) {
  const proud = st.done && pic(GALLERY_PICS.proud);
  const im = proud || pic(GALLERY_PICS.desk);
  const b = deskBox(def, im);
  c.fillStyle = 'rgba(20,10,4,0.28)';
  c.beginPath();
  c.ellipse(b.x + b.w * 0.5, FLOOR - 0.5, b.w * 0.55, 2.6, 0, 0, Math.PI * 2);
  c.fill();
  if (!im) return;
  const px = b.x + 0.2 * b.w;
  c.save();
  c.translate(px, FLOOR);
  if (!st.done) c.rotate(0.004 * Math.sin(7 * st.all));
  c.drawImage(im, b.x - px, b.y - FLOOR, b.w, b.h);
  c.restore();
}

function drawGallery(c, st, def) {
  for (const i of st.hung) {
    const [x, y] = slotAt(def, i);
    framed(c, def, i, x, y, 1, 1);
  }
  if (st.done) {
    const [x0, y0] = slotAt(def, 0);
    const [x1, y1] = slotAt(def, GALLERY.count - 1);
    c.save();
    c.globalCompositeOperation = 'lighter';
    c.fillStyle = `rgba(255,220,150,${(0.06 * Math.min(1, st.t)).toFixed(3)})`;
    c.fillRect(x0 - 30, y0 - 26, x1 - x0 + 60, y1 - y0 + 52);
    c.restore();
  }
  drawHaskon(c, st, def);
  const [sx, sy] = deskBox(def).screen;
  for (const f of st.fly) {
    const [tx, ty] = slotAt(def, f.i);
    const e = smooth01(f.k);
    const x = sx + (tx - sx) * e;
    const y = sy + (ty - sy) * e - GALLERY.arc * Math.sin(Math.PI * f.k);
    framed(c, def, f.i, x, y, 0.35 + 0.65 * e, Math.min(1, 5 * f.k));
  }
}

registerScene({
  key: 'gallery',
  state: 'gallery',
  init: initGallery,
  step: stepGallery,
  draw: drawGallery,
  pics: [...Object.values(GALLERY_PICS), ...DRAWINGS],
});
