// Painting the swings, in screen space over the whole screen: the evening playground, the blue
// legs and red beam of the frame in perspective, Tevan behind with his three arms reaching for
// the children's backs, and the three children seated, each cut from their own standing picture
// (thighs seen end-on, lower legs swinging, arms holding the chains), on a sling or in Benzo's
// red bucket seat.
import { IMG } from '../shell/assets.js';
import { ZT_CHAR_H3 } from '../shell/characters.js';
import { makeCanvas } from '../shell/canvas.js';
import { view } from '../shell/screen.js';
import { blitTiles, tiled } from '../world/draw/blit.js';
import { drawBigCoin } from './bigcoin.js';
import { pic } from './frame.js';
import { prepareTevan, tevanPoint, TEVAN_ARMS } from './swings-tevan.js';
import { CHILDREN, SEATS, SW, pushWeights, seatAt, swingGeo } from './swings-geo.js';

export const SWING_BG = 'assets/real/rooms/swings-bg.jpg';
export const SWING_PICS = [SWING_BG];
const CHILD_H = 0.9; // a child's height (m) when the roster has none
const BEAM_HALF = 1.5 * SW.gap + 0.25;
const LEG_OUT = 0.25;
const LEG_DEPTH = 0.6;

const lerp = (a, b, k) => a + (b - a) * k;
const lerpPt = (p, q, k) => ({ x: lerp(p.x, q.x, k), y: lerp(p.y, q.y, k) });

// Pictures toned down once for the evening (a software canvas pays for a filter every frame).
const TONED = new WeakMap();
function toned(im, bright, sat) {
  let cv = TONED.get(im);
  if (cv) return cv;
  cv = makeCanvas(im.naturalWidth, im.naturalHeight);
  const g = cv.getContext('2d');
  g.filter = `brightness(${bright}) saturate(${sat})`;
  g.drawImage(im, 0, 0);
  TONED.set(im, cv);
  return cv;
}

const ready = (im) => !!im && im.naturalWidth > 0;

function eyeY(c) {
  const m = c.getTransform();
  return m.d ? -m.f / m.d : 0;
}

function line(c, a, b, w, col) {
  c.strokeStyle = col;
  c.lineWidth = w;
  c.beginPath();
  c.moveTo(a.x, a.y);
  c.lineTo(b.x, b.y);
  c.stroke();
}

function backdrop(c, g) {
  c.fillStyle = '#1b1530';
  c.fillRect(0, 0, view.VW, view.VH);
  const im = pic(SWING_BG);
  if (!im) return;
  const SC = view.SC;
  const t = tiled(im, Math.round(g.w * SC), Math.round(g.h * SC), false, 1, true);
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  blitTiles(c, t, Math.round(g.x * SC), Math.round(g.y * SC));
  c.restore();
}

function shadow(c, g, x, z, r) {
  const p = g.project(x, 0, z);
  c.fillStyle = 'rgba(10,6,20,0.28)';
  c.beginPath();
  c.ellipse(p.x, p.y, r * g.u * p.s, 0.25 * r * g.u * p.s, 0, 0, Math.PI * 2);
  c.fill();
}

function frameLegs(c, g, dz) {
  c.lineCap = 'round';
  for (const side of [-1, 1]) {
    const top = g.project(side * BEAM_HALF, SW.beam, 0);
    const foot = g.project(side * (BEAM_HALF + LEG_OUT), 0, dz);
    const w = 0.08 * g.u * Math.max(top.s, foot.s);
    line(c, top, foot, w, '#2f6fd0');
    line(
      c,
      { x: top.x - w * 0.25, y: top.y },
      { x: foot.x - w * 0.25, y: foot.y },
      w * 0.3,
      '#7fb0ff',
    );
  }
}

function beam(c, g) {
  const a = g.project(-BEAM_HALF - 0.1, SW.beam, 0);
  const b = g.project(BEAM_HALF + 0.1, SW.beam, 0);
  const h = 0.1 * g.u;
  c.fillStyle = '#d8332a';
  c.fillRect(a.x, a.y - h / 2, b.x - a.x, h);
  c.fillStyle = 'rgba(255,200,180,0.6)';
  c.fillRect(a.x, a.y - h / 2, b.x - a.x, h * 0.22);
  c.fillStyle = 'rgba(60,0,0,0.35)';
  c.fillRect(a.x, a.y + h * 0.3, b.x - a.x, h * 0.2);
}

/**
 * A child's placing at time t: its picture, its drawn height, the seat point, the wobble and
 * its shoulder point on the screen (where Tevan's hand goes).
 */
function childPlace(g, i, t) {
  const id = CHILDREN[i];
  const im = IMG[`${id}_idle`];
  const S = SEATS[id];
  const seat = seatAt(t);
  const p = g.project(SW.xs[i], seat.y, seat.z);
  const H = (ZT_CHAR_H3[id] ?? CHILD_H) * g.u * p.s;
  const rot = 0.02 * Math.sin(2.3 * t + i);
  const up = (S.hips - S.shoulders) * H;
  const shoulder = { x: p.x + Math.sin(rot) * up, y: p.y - Math.cos(rot) * up };
  return { id, im, S, seat, p, H, rot, shoulder };
}

// Draws rows [r0, r1) and columns [c0, c1) of the picture (fractions) at local x from the
// picture's middle and local y, dh high.
function slice(c, cv, W, H, [c0, c1], [r0, r1], y, dh) {
  const iw = cv.width;
  const ih = cv.height;
  const sw = (c1 - c0) * iw;
  const sh = (r1 - r0) * ih;
  if (sw < 1 || sh < 1 || dh <= 0) return;
  c.drawImage(cv, c0 * iw, r0 * ih, sw, sh, (c0 - 0.5) * W, y, (c1 - c0) * W, dh);
}

function chains(c, g, i, P, halfX) {
  c.lineCap = 'round';
  for (const side of [-1, 1]) {
    const x = SW.xs[i] + side * halfX;
    const top = g.project(x, SW.beam, 0);
    const seat = g.project(x, P.seat.y, P.seat.z);
    line(c, top, seat, Math.max(0.6, 0.012 * g.u), '#9aa3ad');
  }
}

function drawChild(c, g, i, t) {
  const P = childPlace(g, i, t);
  if (!ready(P.im)) return P;
  const { S, H } = P;
  const cv = toned(P.im, 0.9, 0.95);
  const W = (H * cv.width) / cv.height;
  const halfX = (S.spread * W) / (g.u * P.p.s);
  chains(c, g, i, P, halfX);
  c.save();
  c.translate(P.p.x, P.p.y);
  c.rotate(P.rot);
  const thigh = (S.knees - S.hips) * H * 0.42;
  const legs = 0.86 + 0.14 * Math.cos((2 * Math.PI * t) / SW.per + 0.6);
  const seatW = (S.legs[1] - S.legs[0]) * W * 1.15;
  if (S.bucket) {
    c.fillStyle = '#a8261c';
    c.beginPath();
    c.roundRect(-seatW / 2, -0.3 * H, seatW, 0.3 * H + thigh, 0.08 * H);
    c.fill();
  }
  // The lower legs hang over the seat's edge, swinging their length with the swing.
  slice(c, cv, W, H, S.legs, [S.knees, 1], thigh * 0.8, (1 - S.knees) * H * legs);
  slice(c, cv, W, H, S.legs, [S.hips, S.knees], 0, thigh);
  const top = -S.hips * H;
  const sh = -(S.hips - S.shoulders) * H;
  slice(c, cv, W, H, [0, 1], [0, S.shoulders], top, S.shoulders * H);
  if (S.bucket) slice(c, cv, W, H, [0, 1], [S.shoulders, S.hips], sh, (S.hips - S.shoulders) * H);
  else {
    // On a sling the arms are drawn at half length, the hands up at the chains.
    const core = [0.5 - S.spread + 0.1, 0.5 + S.spread - 0.1];
    slice(c, cv, W, H, core, [S.shoulders, S.hips], sh, (S.hips - S.shoulders) * H);
    const arm = (S.hands + 0.05 - S.shoulders) * H * 0.5;
    slice(c, cv, W, H, [0, core[0]], [S.shoulders, S.hands + 0.05], sh, arm);
    slice(c, cv, W, H, [core[1], 1], [S.shoulders, S.hands + 0.05], sh, arm);
    c.strokeStyle = '#9aa3ad';
    c.lineWidth = Math.max(0.6, 0.012 * g.u);
    for (const side of [-1, 1]) {
      c.beginPath();
      c.moveTo(side * S.spread * W, sh + arm * 0.55);
      c.lineTo(side * S.spread * W, sh + arm * 1.25);
      c.stroke();
    }
  }
  if (S.bucket) {
    c.fillStyle = '#e0392b';
    c.beginPath();
    c.roundRect(-seatW / 2, -0.02 * H, seatW, thigh + 0.06 * H, 0.05 * H);
    c.fill();
    c.fillStyle = 'rgba(60,0,0,0.55)';
    for (const side of [-1, 1]) {
      c.beginPath();
      c.ellipse(side * seatW * 0.22, thigh * 0.8, seatW * 0.14, 0.025 * H, 0, 0, Math.PI * 2);
      c.fill();
    }
  } else {
    // The rubber sling under the thighs.
    c.fillStyle = '#1e1a22';
    c.beginPath();
    c.moveTo(-seatW / 2, thigh * 0.2);
    c.quadraticCurveTo(0, thigh * 1.4, seatW / 2, thigh * 0.2);
    c.lineTo(seatW / 2, thigh * 0.55);
    c.quadraticCurveTo(0, thigh * 1.9, -seatW / 2, thigh * 0.55);
    c.closePath();
    c.fill();
  }
  c.restore();
  return P;
}

// Which child each of Tevan's arms pushes: the third arm Tamsi, arm A Sarno Zibko, arm B Benzo.
const ARM_FOR = [0, 1, 2];

function drawTevan(c, g, t, places) {
  const im = IMG.tevan_idle;
  if (!ready(im)) return null;
  const base = g.project(SW.yx, 0, SW.yz);
  const H = SW.yh * g.u * base.s;
  const k = H / im.naturalHeight;
  const left = base.x - (im.naturalWidth * k) / 2;
  const top = base.y - H;
  const T = prepareTevan(im);
  const at = (ref) => {
    const [px, py] = tevanPoint(im, ref);
    return { x: left + px * k, y: top + py * k };
  };
  c.drawImage(T ? T.body : toned(im, 0.88, 0.92), left, top, im.naturalWidth * k, H);
  if (!T) return null;
  const w = pushWeights(t);
  const bob = 0.02 * g.u * Math.sin((2 * Math.PI * t) / SW.per);
  const arms = TEVAN_ARMS.map((arm, n) => {
    const pivot = at(arm.from);
    const rest = at(arm.hand);
    const dx = rest.x - at(arm.pivot).x;
    const dy = rest.y - at(arm.pivot).y;
    const hand = { x: pivot.x + dx, y: pivot.y + dy + bob };
    const shoulder = places[ARM_FOR[n]].shoulder;
    const aim = lerpPt(lerpPt(hand, lerpPt(hand, shoulder, 0.45), w.reach), shoulder, w.contact);
    return { arm, pivot, aim, piece: T.arms[arm.piece], handPic: T.hands[arm.piece] };
  });
  const place = (a, fn) => {
    const [px, py] = tevanPoint(im, a.arm.pivot);
    const [hx, hy] = tevanPoint(im, a.arm.hand);
    const r = Math.atan2(hy - py, hx - px);
    const rest = Math.hypot(hx - px, hy - py) * k;
    const qx = a.aim.x - a.pivot.x;
    const qy = a.aim.y - a.pivot.y;
    const stretch = Math.min(1.6, Math.max(0.8, Math.hypot(qx, qy) / (rest || 1)));
    c.save();
    c.translate(a.pivot.x, a.pivot.y);
    c.rotate(Math.atan2(qy, qx));
    c.scale(stretch * k, k);
    c.rotate(-r);
    c.translate(-px, -py);
    fn();
    c.restore();
  };
  for (const a of arms) place(a, () => c.drawImage(a.piece, 0, 0));
  c.fillStyle = T.coat;
  for (const a of arms) {
    c.beginPath();
    c.arc(a.pivot.x, a.pivot.y, 6 * k * (im.naturalWidth / 73), 0, Math.PI * 2);
    c.fill();
  }
  return { arms, place, contact: w.contact };
}

/** The scene's layer (from the world's draw slot; painted in screen space). */
export function drawSwings(c, st) {
  const g = swingGeo(view.VW, view.VH, eyeY(c));
  const t = st.t;
  c.save();
  c.setTransform(view.SC, 0, 0, view.SC, 0, 0);
  backdrop(c, g);
  const seat = seatAt(t);
  SW.xs.forEach((x) => shadow(c, g, x, seat.z, 0.3));
  shadow(c, g, SW.yx, SW.yz, 0.35);
  frameLegs(c, g, -LEG_DEPTH);
  const places = CHILDREN.map((_, i) => childPlace(g, i, t));
  const tev = drawTevan(c, g, t, places);
  CHILDREN.forEach((_, i) => drawChild(c, g, i, t));
  if (tev && tev.contact > 0.02) {
    c.globalAlpha = Math.min(1, 1.6 * tev.contact);
    for (const a of tev.arms) tev.place(a, () => c.drawImage(a.handPic, 0, 0));
    c.globalAlpha = 1;
  }
  frameLegs(c, g, LEG_DEPTH);
  beam(c, g);
  c.fillStyle = 'rgba(30,20,70,.12)';
  c.fillRect(0, 0, view.VW, view.VH);
  c.restore();
  // The layer covers the screen: the room's coin is drawn again over it.
  drawBigCoin(c);
}
