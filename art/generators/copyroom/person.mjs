// Family members in poses of the copy room, painted with the family's own rig and painters (the
// same looks, body parts and outline as their character pictures), so Ninna and her little
// sister look here as they do everywhere else. A pose starts from the rig's standing pose and
// moves the joints; the painting order follows the rig's figure painter.
import { createCanvas } from '@napi-rs/canvas';
import { drawArm, drawLeg, drawTorso, drawTzitzis } from '../chars/body.mjs';
import { drawHairBack } from '../chars/hair.mjs';
import { drawHead } from '../chars/head.mjs';
import { LOOKS } from '../chars/looks.mjs';
import { finish, opaqueBox } from '../chars/figure.mjs';
import { limb } from '../chars/paint.mjs';
import { poseOf, rigOf } from '../chars/rig.mjs';

export { LOOKS, poseOf, rigOf };

/**
 * Paints a person in a pose, in units of the standing height ((0, 0) the top middle, y = 1 the
 * floor when standing). P: view ('front' or 'side'), lean (radians about the hips), hip, sh, el,
 * hand ([near, far]), legs, headTurn; `headTilt` turns the head about the neck against the lean.
 */
export function paintPerson(g, look, P, lw) {
  const b = rigOf(look);
  const view = P.view;
  const F = {
    view,
    turn: P.headTurn,
    depth: view === 'side' ? 0.74 : 0.96,
    front: view === 'front' ? b.chest * 0.22 : b.chest * 0.45,
  };
  const H = { x: 0, y: b.headY, rx: b.headRx, ry: b.headRy };
  const skirt = ['skirt', 'dress', 'coat'].includes(look.lower.kind);
  const upper = (fn) => {
    g.save();
    g.translate(P.hip[0], P.hip[1]);
    g.rotate(P.lean);
    g.translate(0, -b.hipY);
    fn();
    g.restore();
  };
  const head = (fn) =>
    upper(() => {
      g.translate(0, b.chin);
      g.rotate(-(P.headTilt ?? 0));
      g.translate(0, -b.chin);
      fn();
    });
  const arm = (i) => drawArm(g, look, b, P.sh[i], P.el[i], P.hand[i], lw);
  const leg = (i) => drawLeg(g, look, b, P.legs[i], F, lw);
  head(() => drawHairBack(g, look, H, F, lw));
  if (view === 'side') {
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
    if (!skirt) drawTzitzis(g, look, b, F, lw);
  });
  if (view === 'side' && !skirt) leg(0);
  arm(0);
  head(() => drawHead(g, look, H, F, lw, b));
}

/** Where a point of the upper body (in the standing rig) lands once the body leans about P.hip. */
export function leaned(P, b, [x, y]) {
  const dx = x;
  const dy = y - b.hipY;
  const c = Math.cos(P.lean);
  const s = Math.sin(P.lean);
  return [P.hip[0] + dx * c - dy * s, P.hip[1] + dx * s + dy * c];
}

/**
 * A person in several poses as finished cut-outs of one size and one placement: `hp` pixels per
 * standing height, cropped to what any of them paints (the lowest row the pictures' bottom), the
 * body's middle line (rig x = 0) at the fraction `mid` across, so switching pictures never moves
 * the body.
 */
export function renderPeople(look, poses, { hp, mid = 0.5 }) {
  const lw = 1.7 / hp + 0.0045;
  const r = Math.max(1, hp * 0.006);
  const W0 = Math.ceil(hp * 2);
  const H0 = Math.ceil(hp * 1.3);
  const ox = W0 / 2;
  const oy = hp * 1.1;
  const fins = poses.map((P) => {
    const work = createCanvas(W0, H0);
    const g = work.getContext('2d');
    g.translate(ox, oy - hp);
    g.scale(hp, hp);
    paintPerson(g, look, P, lw);
    return finish(work, r);
  });
  const boxes = fins.map((f) => opaqueBox(f));
  const box = {
    x0: Math.min(...boxes.map((b) => b.x0)),
    y0: Math.min(...boxes.map((b) => b.y0)),
    x1: Math.max(...boxes.map((b) => b.x1)),
    y1: Math.max(...boxes.map((b) => b.y1)),
  };
  const m = Math.max(2, Math.ceil(hp * 0.012));
  const left = ox - box.x0 + m;
  const right = box.x1 - ox + 1 + m;
  const W = Math.ceil(Math.max(left / mid, right / (1 - mid)));
  const H = box.y1 - box.y0 + 1 + m;
  const dx = Math.round(W * mid - ox);
  const dy = m - box.y0;
  const pics = fins.map((fin) => {
    const out = createCanvas(W, H);
    out.getContext('2d').drawImage(fin, dx, dy);
    return out;
  });
  /** Where a point in rig units lands in the pictures, in pixels. */
  const toPx = ([x, y]) => [ox + x * hp + dx, oy - hp + y * hp + dy];
  return { pics, W, H, hp, toPx };
}
