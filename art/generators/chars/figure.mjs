// Puts a whole person together for one pose and renders the picture: body layers in the right
// order for the view, a bold silhouette outline, a soft shade on the side away from the light,
// then the crop (feet on the bottom edge, the body's middle at a fixed place across).
import { createCanvas } from '@napi-rs/canvas';
import { drawArm, drawLeg, drawTorso, drawTzitzis } from './body.mjs';
import { drawHairBack } from './hair.mjs';
import { drawBeardBehind, drawHead } from './head.mjs';
import { OL, limb } from './paint.mjs';
import { poseOf, rigOf } from './rig.mjs';
import { PPM } from './looks.mjs';

/** Width / height the places assume for each pose before a picture loads. */
export const ASPECT = { idle: 0.3, run: 0.65, jump: 0.5, back: 0.32 };
export const POSES = Object.keys(ASPECT);
/** The narrowest each picture may be: the standing one as narrow as a grown man stands. */
const MIN_ASPECT = { ...ASPECT, idle: 0.281 };

/** Draws the figure in height units: (0, 0) the top middle, y = 1 the floor. */
export function paintFigure(g, look, pose, lw) {
  const b = rigOf(look);
  const P = poseOf(b, pose);
  const view = P.view;
  const F = {
    view,
    turn: P.headTurn,
    depth: view === 'side' ? 0.74 : view === 'front' ? 0.96 : 1,
    front: view === 'front' ? b.chest * 0.22 : view === 'side' ? b.chest * 0.45 : 0,
  };
  const skirt = ['skirt', 'dress', 'coat'].includes(look.lower.kind);
  const [near, far] = [0, 1];
  const arm = (i) => drawArm(g, look, b, P.sh[i], P.el[i], P.hand[i], lw);
  const leg = (i) => drawLeg(g, look, b, P.legs[i], F, lw);
  const dy = P.dy ?? 0;
  const H = { x: 0, y: b.headY, rx: b.headRx, ry: b.headRy };

  const upper = (fn) => {
    // Torso, neck and head lean together about the hips.
    g.save();
    g.translate(P.hip[0], P.hip[1]);
    g.rotate(P.lean);
    g.translate(-P.hip[0], -P.hip[1] + dy);
    fn();
    g.restore();
  };

  // Hair that hangs down the back goes over the body when seen from behind.
  if (view !== 'back') upper(() => drawHairBack(g, look, H, F, lw));
  else if (look.beard && !look.beard.fuzz) upper(() => drawBeardBehind(g, look, H, F, lw));
  if (view === 'side') {
    arm(far);
    leg(far);
    if (skirt) leg(near);
  } else {
    leg(far);
    leg(near);
    if (view === 'front') arm(far);
  }
  upper(() => {
    // Neck.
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
  if (view === 'side' && !skirt) leg(near);
  if (view === 'back') {
    arm(0);
    arm(1);
  } else arm(near);
  upper(() => drawHead(g, look, H, F, lw, b));
  if (view === 'back') upper(() => drawHairBack(g, look, H, F, lw));
  return { b, P };
}

/** Bounds of the opaque pixels; the bottom is the lowest row with a few solid ones. */
function alphaBox(c) {
  const { width: w, height: h } = c;
  const d = c.getContext('2d').getImageData(0, 0, w, h).data;
  let x0 = w;
  let x1 = -1;
  let y0 = h;
  let y1 = -1;
  for (let y = 0; y < h; y++) {
    let solid = 0;
    for (let x = 0; x < w; x++) {
      const a = d[(y * w + x) * 4 + 3];
      if (a > 8) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
      }
      if (a > 160) solid++;
    }
    if (solid >= 4) y1 = y;
  }
  return { x0, x1, y0, y1 };
}

/**
 * The silhouette in one colour, thickened by r pixels, under the figure; then a soft shade. Large
 * pictures work the shade out at 1/`q` of their size: a full-size blur costs seconds each.
 */
export function finish(src, r, { q = 1 } = {}) {
  const { width: w, height: h } = src;
  const tint = createCanvas(w, h);
  const t = tint.getContext('2d');
  t.drawImage(src, 0, 0);
  t.globalCompositeOperation = 'source-in';
  t.fillStyle = OL;
  t.fillRect(0, 0, w, h);
  const out = createCanvas(w, h);
  const o = out.getContext('2d');
  for (let i = 0; i < 16; i++) {
    const a = (i / 16) * Math.PI * 2;
    o.drawImage(tint, Math.cos(a) * r, Math.sin(a) * r);
  }
  o.drawImage(src, 0, 0);
  // Shade: darken where the silhouette moved toward the light no longer covers (lower right).
  const sw = Math.ceil(w / q);
  const shh = Math.ceil(h / q);
  let small = tint;
  if (q !== 1) {
    small = createCanvas(sw, shh);
    small.getContext('2d').drawImage(tint, 0, 0, sw, shh);
  }
  const sh = createCanvas(sw, shh);
  const s = sh.getContext('2d');
  s.drawImage(small, 0, 0);
  s.globalCompositeOperation = 'destination-out';
  s.filter = `blur(${Math.max(1, (r * 2.2) / q)}px)`;
  s.drawImage(small, (-r * 2.6) / q, (-r * 2.2) / q);
  o.globalCompositeOperation = 'source-atop';
  o.globalAlpha = 0.28;
  if (q === 1) o.drawImage(sh, 0, 0);
  else o.drawImage(sh, 0, 0, w, h);
  return out;
}

/** Bounds of the pixels more opaque than `min` (of 255). */
export function opaqueBox(c, min = 8) {
  const { width: w, height: h } = c;
  const d = c.getContext('2d').getImageData(0, 0, w, h).data;
  let [x0, y0, x1, y1] = [w, h, -1, -1];
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++) {
      if (d[(y * w + x) * 4 + 3] <= min) continue;
      if (x < x0) x0 = x;
      if (x > x1) x1 = x;
      if (y < y0) y0 = y;
      y1 = y;
    }
  return { x0, y0, x1, y1 };
}

/**
 * Pixel height of a look's standing picture. The look's metres run from the floor to the top of
 * the skull; a hat and the top margin come on top, so everyone's body is on one scale.
 */
export function heightPx(look) {
  return Math.round((look.m * PPM) / (1 - rigOf(look).skull));
}

/** One pose painted and outlined on a work canvas, with the bounds of what it covers. */
function paintPose(look, pose) {
  const hp = heightPx(look); // pixels per height unit
  const lw = 1.7 / hp + 0.0045;
  const W0 = Math.ceil(hp * 1.6);
  const c = createCanvas(W0, hp + 4);
  const g = c.getContext('2d');
  const r = Math.max(1, hp * 0.006);
  // Lift the figure by its outlines' reach below the soles, so the soles' edge is the floor.
  g.translate(W0 / 2, -(lw * hp) / 2 - r);
  g.scale(hp, hp);
  paintFigure(g, look, pose, lw);
  const fin = finish(c, r);
  return { fin, box: alphaBox(fin), ox: W0 / 2, hp };
}

/**
 * The four standing pictures as finished canvases: transparent, the soles on the bottom row, the
 * body's middle at its place across (see rigOf), at least about ASPECT wide, and all of one height
 * (the body's height plus room for whatever rises highest: a bow, a kippah, a raised hand).
 */
export function renderPoses(look) {
  const work = POSES.map((pose) => paintPose(look, pose));
  const H = Math.max(heightPx(look), ...work.map(({ box }) => box.y1 - box.y0 + 2));
  const mid = rigOf(look).mid;
  return Object.fromEntries(
    work.map(({ fin, box, ox, hp }, i) => {
      const pose = POSES[i];
      const margin = Math.max(2, Math.ceil(hp * 0.012));
      const m = pose === 'idle' ? mid : 0.5;
      const left = ox - box.x0 + margin;
      const right = box.x1 - ox + 1 + margin;
      const W = Math.ceil(Math.max(MIN_ASPECT[pose] * H, left / m, right / (1 - m)));
      const out = createCanvas(W, H);
      // The lowest solid row (the soles and their outline) becomes the bottom row.
      out.getContext('2d').drawImage(fin, Math.round(W * m - ox), H - 1 - box.y1);
      return [pose, out];
    }),
  );
}

/** Head and shoulders in a square, S pixels on a side, the face a little above the middle. */
export function renderPortrait(look, S = 256) {
  const b = rigOf(look);
  const low = b.chin + (look.beard ? look.beard.len * 0.55 : 0);
  const top = b.skull - (b.hat ? 0.055 : 0.01);
  const k = (S * 0.64) / (low - top); // pixels per height unit
  const c = createCanvas(S, S);
  const g = c.getContext('2d');
  g.translate(S * 0.5 - b.headRx * 0.12 * k, S * 0.1 - top * k);
  g.scale(k, k);
  paintFigure(g, look, 'portrait', 1.2 / k + 0.0035 * (low / 0.25));
  return finish(c, Math.max(1, S * 0.008));
}
