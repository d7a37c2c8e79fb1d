// Gelka's dance studio on screen: the lit sign going dark strip by strip, the dancing girls,
// Gelka teaching, crying and reaching up to the sign, the letter on its legs with its waving
// arms, the room darkening, and the letter's close-up over everything, top bar included.
import { makeCanvas } from '../shell/canvas.js';
import { shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { cam } from '../world/state.js';
import { sprite } from '../world/draw/helpers.js';
import { smooth01 } from '../world/draw/pics.js';
import { FLOOR, pic, picWidth, registerScene } from './frame.js';
import { STUDIO_ART } from './scene-art.js';
import {
  DANCE,
  STUDIO_PICS as PICS,
  initDance,
  letterShown,
  signRect,
  stepDance,
} from './rondelle-step.js';

const LETTER = {
  h: 62,
  above: 17, // its bottom above the floor, on its legs
  legApart: 7,
  legsEnd: 4, // the feet this far above the floor
  stride: 9, // radians of swing a second of its walking clock
  shoeW: 15,
  armAt: 0.42,
  armLen: 15,
  handW: 10,
  zoomIn: 0.7,
  zoomOut: 10.5,
  zoomH: 0.94,
};

/** The letter's rectangle on the stage, in world pixels. */
function letterBox(st) {
  const im = pic(PICS.letter);
  const w = picWidth(im, LETTER.h, STUDIO_ART.letterAspect);
  const walking = st.phase === 'letterIn' || st.phase === 'letterOut';
  const lift = walking ? 1.5 * Math.abs(Math.sin(LETTER.stride * st.letter.a)) : 0;
  const bottom = FLOOR - LETTER.above - lift;
  return { x: st.letter.x - w / 2, y: bottom - LETTER.h, w, h: LETTER.h, walking };
}

/** How far the close-up has come (0 on the stage, 1 full size) at t seconds into the reading. */
export function zoomOf(t) {
  const e0 =
    t < LETTER.zoomIn
      ? t / LETTER.zoomIn
      : t < LETTER.zoomOut
        ? 1
        : (DANCE.read - t) / (DANCE.read - LETTER.zoomOut);
  return smooth01(e0);
}

/** The close-up's rectangle on the screen: from the stage rectangle `r0` to the middle. */
export function zoomRect(r0, e, aspect, VW = view.VW, VH = view.VH) {
  const h = LETTER.zoomH * VH;
  const w = h * aspect;
  const r1 = { x: (VW - w) / 2, y: (VH - h) / 2, w, h };
  const mix = (a, b) => a + (b - a) * e;
  return { x: mix(r0.x, r1.x), y: mix(r0.y, r1.y), w: mix(r0.w, r1.w), h: mix(r0.h, r1.h) };
}

function shadow(c, x, rx, a = 0.3) {
  c.fillStyle = `rgba(10,6,20,${a})`;
  c.beginPath();
  c.ellipse(x, FLOOR - 0.5, rx, 2.2, 0, 0, Math.PI * 2);
  c.fill();
}

function drawSign(c, st, def, time) {
  const s = signRect(def);
  if (st.off < DANCE.parts) {
    c.save();
    c.globalCompositeOperation = 'lighter';
    c.globalAlpha = 0.22 + 0.05 * Math.sin(3 * time);
    c.translate(s.x + s.w / 2, s.y + s.h / 2);
    c.scale(1, 0.55);
    const r = s.w * 0.72;
    const g = c.createRadialGradient(0, 0, 0, 0, 0, r);
    g.addColorStop(0, '#ff6a7a');
    g.addColorStop(0.55, '#4a7aff');
    g.addColorStop(1, 'rgba(74,122,255,0)');
    c.fillStyle = g;
    c.fillRect(-r, -r, 2 * r, 2 * r);
    c.restore();
  }
  const on = pic(PICS.signOn);
  if (on) c.drawImage(on, s.x, s.y, s.w, s.h);
  const off = pic(PICS.signOff);
  if (off && st.off > 0) {
    const k = Math.min(1, st.off / DANCE.parts);
    c.drawImage(off, 0, 0, off.naturalWidth * k, off.naturalHeight, s.x, s.y, s.w * k, s.h);
  }
}

function drawGirls(c, st, def) {
  for (const g of st.girls) {
    if (g.gone) continue;
    shadow(c, g.x, 10, 0.25);
    const im = pic(PICS[g.pic]);
    if (!im) continue;
    if (g.out) {
      sprite(im, g.x, FLOOR - Math.abs(Math.sin(10 * g.a)) * 2, def.girlH, g.face, {}, c);
      continue;
    }
    const bob = Math.abs(Math.sin(5.5 * g.a)) * 6;
    const twirl = Math.sin(1.4 * g.a + g.home) > 0.85;
    const opt = { rot: 0.12 * Math.sin(2.75 * g.a), sx: twirl ? Math.cos(12 * g.a) : 1 };
    sprite(im, g.x, FLOOR - bob, def.girlH, g.face, opt, c);
  }
}

function gelkaPose(st) {
  if (st.phase === 'dance') {
    return {
      im: pic(PICS.teach),
      bob: Math.abs(Math.sin(5.5 * st.all)) * 4,
      face: Math.sin(1.1 * st.all) >= 0 ? 1 : -1,
    };
  }
  if (st.phase === 'off') return { im: pic(PICS.reach), bob: 0, face: 1 };
  const bob = st.phase === 'walk' ? Math.abs(Math.sin(6 * st.all)) * 1.5 : 0;
  return { im: pic(PICS.sad), bob, face: st.face };
}

function drawGelka(c, st, def) {
  shadow(c, st.px, 16, 0.32);
  const { im, bob, face } = gelkaPose(st);
  if (im) sprite(im, st.px, FLOOR - bob, def.gelkaH, face, {}, c);
  // Her tears, from below her eyes.
  const eyes = FLOOR - def.gelkaH * 0.8;
  for (const d of st.tears) {
    const a = 1 - d.age / d.life;
    c.fillStyle = `rgba(150,210,255,${(0.9 * a).toFixed(3)})`;
    const x = st.px + d.dx;
    const y = eyes + d.y;
    c.beginPath();
    c.moveTo(x, y - 2.2);
    c.quadraticCurveTo(x + 1.3, y, x, y + 1.1);
    c.quadraticCurveTo(x - 1.3, y, x, y - 2.2);
    c.fill();
  }
}

// A limb from a to b, tapered from w0 to w1, lighter along its middle.
function taper(c, a, b, w0, w1, edge, mid) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len = Math.hypot(dx, dy) || 1;
  const nx = -dy / len;
  const ny = dx / len;
  const g = c.createLinearGradient(
    a[0] - (nx * w0) / 2,
    a[1] - (ny * w0) / 2,
    a[0] + (nx * w0) / 2,
    a[1] + (ny * w0) / 2,
  );
  g.addColorStop(0, edge);
  g.addColorStop(0.5, mid);
  g.addColorStop(1, edge);
  c.fillStyle = g;
  c.beginPath();
  c.moveTo(a[0] + (nx * w0) / 2, a[1] + (ny * w0) / 2);
  c.lineTo(b[0] + (nx * w1) / 2, b[1] + (ny * w1) / 2);
  c.lineTo(b[0] - (nx * w1) / 2, b[1] - (ny * w1) / 2);
  c.lineTo(a[0] - (nx * w0) / 2, a[1] - (ny * w0) / 2);
  c.closePath();
  c.fill();
}

// An arm from the shoulder at `ang` (radians, 0 pointing right, y down), ending in the hand.
function arm(c, from, ang) {
  const to = [from[0] + Math.cos(ang) * LETTER.armLen, from[1] + Math.sin(ang) * LETTER.armLen];
  taper(c, from, to, 3.6, 2.6, '#c98f6e', '#f0c3a2');
  const hand = pic(PICS.hand);
  if (!hand) return;
  const h = LETTER.handW / (hand.naturalWidth / hand.naturalHeight);
  c.save();
  c.translate(to[0], to[1]);
  c.rotate(ang);
  // The hand picture points right from its wrist at the middle of its left edge.
  c.drawImage(hand, -1, -h / 2, LETTER.handW, h);
  c.restore();
}

function waveOf(st, walking) {
  if (st.phase === 'shoo') return -0.9 + 0.6 * Math.sin(14 * st.letter.wave);
  if (st.phase === 'read') return -1.1 + 0.35 * Math.sin(3 * st.letter.wave);
  return -0.6 + (walking ? 0.15 * Math.sin(9 * st.letter.a) : 0);
}

function drawLetter(c, st) {
  const b = letterBox(st);
  const x = st.letter.x;
  const face = st.letter.face;
  const swing = b.walking ? 6 * Math.sin(LETTER.stride * st.letter.a) : 0;
  const shoe = pic(PICS.shoe);
  shadow(c, x, 14, 0.3);
  for (const side of [-1, 1]) {
    const hip = [x + side * LETTER.legApart, b.y + b.h];
    const foot = [x + side * LETTER.legApart + side * swing, FLOOR - LETTER.legsEnd];
    taper(c, hip, foot, 6, 4.4, '#141418', '#3a3a44');
    if (shoe) {
      const h = LETTER.shoeW / (shoe.naturalWidth / shoe.naturalHeight);
      sprite(shoe, foot[0] + face * 3, FLOOR, h, face, {}, c);
    }
  }
  const y = b.y + LETTER.armAt * b.h;
  // One arm points down and out of the door, the other waves.
  arm(c, [b.x + 1, y], Math.PI - 0.9);
  arm(c, [b.x + b.w - 1, y], waveOf(st, b.walking));
  const im = pic(PICS.letter);
  if (!im) return;
  c.save();
  c.shadowColor = 'rgba(0,0,0,0.35)';
  c.shadowBlur = 4 * view.SC;
  c.shadowOffsetY = 1.5 * view.SC;
  c.drawImage(im, b.x, b.y, b.w, b.h);
  c.restore();
  c.strokeStyle = 'rgba(30,24,20,0.85)';
  c.lineWidth = 0.6;
  c.strokeRect(b.x, b.y, b.w, b.h);
}

function drawDance(c, st, def) {
  const time = shell.tNow;
  drawSign(c, st, def, time);
  drawGirls(c, st, def);
  drawGelka(c, st, def);
  if (letterShown(st)) drawLetter(c, st);
  if (st.dark > 0) {
    c.fillStyle = `rgba(5,5,15,${st.dark.toFixed(3)})`;
    c.fillRect(cam.x - 8, cam.y - 8, view.VW + 16, view.VH + 16);
  }
}

// The close-up's picture, scaled once at high quality to its full size on this screen (the
// picture is several times larger), and a soft shadow blurred once and stretched under it:
// scaling and blurring the big picture afresh every frame would cost a frame's time.
const ZOOM = { im: null, hPx: 0, cv: null, shadow: null };

function zoomCopy(im, hPx) {
  if (ZOOM.im !== im || ZOOM.hPx !== hPx) {
    const wPx = Math.round((hPx * im.naturalWidth) / im.naturalHeight);
    const cv = makeCanvas(wPx, hPx);
    const g = cv.getContext('2d');
    g.imageSmoothingEnabled = true;
    g.imageSmoothingQuality = 'high';
    g.drawImage(im, 0, 0, wPx, hPx);
    Object.assign(ZOOM, { im, hPx, cv });
  }
  return ZOOM.cv;
}

// A dark rectangle blurred into its margin: SHADOW_PAD of each side is the soft edge.
const SHADOW_PAD = 0.15;
function shadowCopy() {
  if (!ZOOM.shadow) {
    const cv = makeCanvas(100, 100);
    const g = cv.getContext('2d');
    g.filter = 'blur(6px)';
    g.fillStyle = 'rgba(0,0,0,0.75)';
    g.fillRect(15, 15, 70, 70);
    ZOOM.shadow = cv;
  }
  return ZOOM.shadow;
}

// The close-up, in screen space over the top bar: from the letter's place on the stage to the
// middle of the screen, behind a dark veil.
function drawZoom(c, st) {
  if (st.phase !== 'read') return;
  const e = zoomOf(st.t);
  const im = pic(PICS.letter);
  if (e <= 0 || !im) return;
  const b = letterBox(st);
  const r0 = { x: b.x - cam.x, y: b.y - cam.y, w: b.w, h: b.h };
  const r = zoomRect(r0, e, im.naturalWidth / im.naturalHeight);
  c.save();
  c.fillStyle = `rgba(10,8,20,${(0.62 * e).toFixed(3)})`;
  c.fillRect(0, 0, view.VW, view.VH);
  // A shadow 12 px wide at full size.
  const pad = (12 * e) / (1 - 2 * SHADOW_PAD);
  c.globalAlpha = e;
  c.drawImage(shadowCopy(), r.x - pad, r.y - pad + 2 * e, r.w + 2 * pad, r.h + 2 * pad);
  c.globalAlpha = 1;
  c.imageSmoothingEnabled = true;
  c.imageSmoothingQuality = 'high';
  const full = Math.round(LETTER.zoomH * view.VH * view.SC);
  c.drawImage(zoomCopy(im, full), r.x, r.y, r.w, r.h);
  c.restore();
}

registerScene({
  key: 'dance',
  state: 'dance',
  init: initDance,
  step: stepDance,
  draw: drawDance,
  overHud: drawZoom,
  pics: Object.values(PICS),
});
