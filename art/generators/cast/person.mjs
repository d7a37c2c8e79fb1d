// Family members (and a few people of the rooms) in the poses a room scene needs: seated,
// dancing, reaching, bowing, holding something. The same look table, rig and body painters as
// the family's own pictures, so everyone is the person the player knows; only the joints differ.
// Coordinates are in units of the standing height: (0, 0) the top of the figure's middle line,
// y = 1 the floor. Angles of limbs are measured from straight down, positive toward the right.
import { createCanvas } from '@napi-rs/canvas';
import { drawArm, drawLeg, drawTorso, drawTzitzis } from '../chars/body.mjs';
import { finish } from '../chars/figure.mjs';
import { drawHairBack } from '../chars/hair.mjs';
import { drawHead } from '../chars/head.mjs';
import { darken, ellipse, limb, shape, swing } from '../chars/paint.mjs';
import { rigOf } from '../chars/rig.mjs';

export { rigOf };

/** The elbow for a hand at `to` from the shoulder `s`, bending toward `bend` (+1 down/out). */
export function reach(b, s, to, bend = 1) {
  const [L1, L2] = [b.upper, b.fore];
  const dx = to[0] - s[0];
  const dy = to[1] - s[1];
  const d = Math.min(Math.hypot(dx, dy), L1 + L2 - 1e-6);
  const a = Math.acos((L1 * L1 + d * d - L2 * L2) / (2 * L1 * d));
  const base = Math.atan2(dy, dx) + bend * a;
  return [s[0] + Math.cos(base) * L1, s[1] + Math.sin(base) * L1];
}

/**
 * The joints of a pose. The posture: view ('front' three-quarter right, or 'side' facing right);
 * lean (the torso about the hips); drop (the hips lowered, for sitting); turn (the face);
 * arms [near, far], each { up, lo } angles or { hand, bend } a point to reach; legs [near, far],
 * each { th, sh, foot } angles; tilt (the head, radians).
 */
function jointsOf(b, posture) {
  const view = posture.view ?? 'front';
  const drop = posture.drop ?? 0;
  const lean = posture.lean ?? 0;
  const hip = [posture.hipX ?? 0, b.hipY + drop];
  const shFront = [
    [-b.shX, b.shY],
    [b.shX, b.shY + 0.004],
  ];
  const shSide = [
    [-0.012, b.shY],
    [0.012, b.shY - 0.004],
  ];
  // Shoulders ride on the leaning, lowered torso.
  const sh = (view === 'side' ? shSide : shFront).map(([x, y]) => {
    const ry = y + drop - hip[1];
    const rx = x + hip[0];
    return [
      hip[0] + (rx - hip[0]) * Math.cos(lean) - ry * Math.sin(lean),
      hip[1] + (rx - hip[0]) * Math.sin(lean) + ry * Math.cos(lean),
    ];
  });
  const arms = posture.arms.map((a, i) => {
    if (a.hand) {
      const el = reach(b, sh[i], a.hand, a.bend ?? 1);
      return { el, hand: a.hand };
    }
    const el = swing(sh[i], b.upper, a.up);
    return { el, hand: swing(el, b.fore, a.lo) };
  });
  const thigh = b.kneeY - b.hipY;
  const shin = b.ankleY - b.kneeY;
  const legs = posture.legs.map((l, i) => {
    const side = view === 'side' ? 0 : (i ? 1 : -1) * b.hipX;
    const h = [hip[0] + side, hip[1]];
    // A thigh coming toward us (sitting, seen from the front) is given by its points.
    if (l.knee) return { hip: h, knee: l.knee, ankle: l.ankle, toe: 1, footAng: l.foot ?? 0 };
    const k = swing(h, thigh, l.th);
    const a = swing(k, shin, l.sh);
    return { hip: h, knee: k, ankle: a, toe: 1, footAng: l.foot ?? 0 };
  });
  return {
    view,
    lean,
    drop,
    hip,
    sh,
    arms,
    legs,
    turn: posture.turn ?? (view === 'side' ? 0.62 : 0.32),
  };
}

// The face's mouth as the head painter lays it out, for another expression over it.
function mouthAt(look, b, H, turn) {
  const cx = H.x + turn * H.rx * 0.55;
  const kid = b.eye > 1.1;
  const ey = H.y + H.ry * (kid ? 0.16 : 0.1);
  const mx = cx + H.rx * 0.05 * (1 + turn);
  const my = ey + H.ry * 0.44;
  return { mx, my, mw: H.rx * (kid ? 0.2 : 0.17), ey, cx };
}

/** A sad mouth and lowered brows over the painted smile (not under a beard). */
function sadFace(g, look, b, H, turn, lw) {
  const { mx, my, mw, ey, cx } = mouthAt(look, b, H, turn);
  g.fillStyle = look.skin;
  g.beginPath();
  ellipse(g, mx, my + H.ry * 0.06, mw * 1.3, H.ry * 0.16);
  g.fill();
  g.strokeStyle = '#5a1e1a';
  g.lineWidth = lw * 0.9;
  g.lineCap = 'round';
  g.beginPath();
  g.moveTo(mx - mw * 0.85, my + H.ry * 0.09);
  g.quadraticCurveTo(mx, my - H.ry * 0.06, mx + mw * 0.75, my + H.ry * 0.08);
  g.stroke();
  // Brows raised at the middle: worry.
  const spread = H.rx * 0.36;
  g.strokeStyle = darken(look.hair, 0.3);
  g.lineWidth = H.ry * 0.05;
  for (const [x, s] of [
    [cx - spread * (1 - turn * 0.35), 1],
    [cx + spread * (1 - turn * 0.6), -1],
  ]) {
    g.beginPath();
    g.moveTo(x - s * H.rx * 0.14, ey - H.ry * 0.2);
    g.lineTo(x + s * H.rx * 0.08, ey - H.ry * 0.3);
    g.stroke();
  }
}

/** An open mouth, singing, cheering or sipping (under a moustache it is drawn all the same). */
function openMouth(g, look, b, H, turn, lw, open) {
  const { mx, my, mw } = mouthAt(look, b, H, turn);
  shape(
    g,
    (gg) => ellipse(gg, mx, my + H.ry * 0.05, mw * 0.7, H.ry * open),
    '#7a2630',
    [mx - mw, my, mx + mw, my + H.ry * 0.3],
    lw * 0.8,
    { flat: true },
  );
}

/**
 * Paints one person in a pose, in units (the caller scales the context). `extra`: behind(g),
 * between(g) (over the body, under the near arm) and front(g) (over everything); each gets the
 * joints and the head's place.
 */
export function paintPerson(g, look, posture, lw, extra = {}) {
  const b = rigOf(look);
  const J = jointsOf(b, posture);
  const F = {
    view: J.view,
    turn: J.turn,
    depth: J.view === 'side' ? 0.74 : 0.96,
    front: J.view === 'front' ? b.chest * 0.22 : b.chest * 0.45,
  };
  const H = { x: 0, y: b.headY, rx: b.headRx, ry: b.headRy };
  const skirt = ['skirt', 'dress', 'coat'].includes(look.lower.kind);
  const P = { legs: J.legs, hip: J.hip };
  const upper = (fn) => {
    g.save();
    g.translate(J.hip[0], J.hip[1]);
    g.rotate(J.lean);
    g.translate(-J.hip[0], -J.hip[1] + J.drop);
    fn();
    g.restore();
  };
  const head = (fn) =>
    upper(() => {
      g.translate(0, b.chin);
      g.rotate(posture.tilt ?? 0);
      g.translate(0, -b.chin);
      fn();
    });
  const arm = (i) => drawArm(g, look, b, J.sh[i], J.arms[i].el, J.arms[i].hand, lw);
  const leg = (i) => drawLeg(g, look, b, J.legs[i], F, lw);
  const info = { J, H, b, upper, head };
  extra.behind?.(g, info);
  upper(() => drawHairBack(g, look, H, F, lw));
  if (J.view === 'side') {
    arm(1);
    leg(1);
    if (skirt) leg(0);
  } else {
    leg(1);
    leg(0);
    arm(1);
  }
  upper(() => {
    limb(
      g,
      [
        [0, b.chin - 0.02],
        [0, b.shY],
      ],
      b.headRx * 0.62,
      look.skin,
      lw,
      { flat: true },
    );
    drawTorso(g, look, b, F, P, lw);
    if (!skirt || look.lower.kind === 'coat') drawTzitzis(g, look, b, F, lw);
  });
  if (J.view === 'side' && !skirt) leg(0);
  extra.between?.(g, info);
  head(() => {
    drawHead(g, look, H, F, lw, b);
    if (posture.mouth === 'sad') sadFace(g, look, b, H, F.turn, lw);
    if (posture.mouth === 'open') openMouth(g, look, b, H, F.turn, lw, 0.13);
    if (posture.mouth === 'sip') openMouth(g, look, b, H, F.turn, lw, 0.06);
  });
  arm(0);
  extra.front?.(g, info);
  return info;
}

/**
 * A finished cut-out W × H pixels: the figure painted at `hp` pixels a unit with the unit origin
 * at pixel (ox, oy), then outlined. `paint(g, lw)` draws in units.
 */
export function cutout(W, H, hp, ox, oy, paint) {
  const c = createCanvas(Math.round(W), Math.round(H));
  const g = c.getContext('2d');
  const lw = 1.7 / hp + 0.0045;
  g.translate(ox, oy);
  g.scale(hp, hp);
  paint(g, lw);
  return finish(c, Math.max(1, hp * 0.006));
}
