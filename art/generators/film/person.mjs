// A family member in any pose for the films: the characters' own body, head and hair painters
// (so people look as they do in their pictures), put together from a pose record of joints
// instead of one of the four fixed poses, plus boxing gloves. Units are the figure's height:
// (0, 0) the top middle, y = 1 the floor.
import { drawArm, drawLeg, drawTorso, drawTzitzis } from '../chars/body.mjs';
import { drawHairBack } from '../chars/hair.mjs';
import { drawHead } from '../chars/head.mjs';
import { OL, limb, shape, ellipse, darken } from '../chars/paint.mjs';
import { poseOf, rigOf } from '../chars/rig.mjs';
import { LOOKS } from '../chars/looks.mjs';

/** A look with its rig and its standing pose, the base every film pose is changed from. */
export function person(id) {
  const look = LOOKS[id];
  const b = rigOf(look);
  return { id, look, b, stand: poseOf(b, 'idle') };
}

const lerp = (a, b, k) => a + (b - a) * k;
const lerp2 = (p, q, k) => [lerp(p[0], q[0], k), lerp(p[1], q[1], k)];

/** Joint records blended point by point (both made from the same standing pose). */
export function blendPose(A, B, k) {
  const out = { ...A };
  for (const key of ['hip', 'sh', 'el', 'hand', 'legs']) {
    const a = A[key];
    const b = B[key];
    if (key === 'hip') out.hip = lerp2(a, b, k);
    else if (key === 'legs')
      out.legs = a.map((l, i) => ({
        ...l,
        hip: lerp2(l.hip, b[i].hip, k),
        knee: lerp2(l.knee, b[i].knee, k),
        ankle: lerp2(l.ankle, b[i].ankle, k),
      }));
    else out[key] = a.map((p, i) => lerp2(p, b[i], k));
  }
  out.headDx = lerp(A.headDx ?? 0, B.headDx ?? 0, k);
  out.headDy = lerp(A.headDy ?? 0, B.headDy ?? 0, k);
  return out;
}

/**
 * An elbow between shoulder s and hand h, bent to the side that points it down (then forward);
 * an arm held toward the camera or the other boxer looks shorter (`fore` < 1).
 */
export function elbow(b, s, h, out = 0.02, fore = 1) {
  const dx = h[0] - s[0];
  const dy = h[1] - s[1];
  const d = Math.hypot(dx, dy) || 1e-6;
  const reach = Math.max(d, (b.upper + b.fore) * fore);
  // How far the elbow stands out of the straight line: none when the arm is stretched.
  const bend = Math.sqrt(Math.max(0, (reach / 2) ** 2 - (Math.min(d, reach) / 2) ** 2)) + out;
  let [px, py] = [-dy / d, dx / d];
  if (py < -1e-6 || (Math.abs(py) <= 1e-6 && px < 0)) [px, py] = [-px, -py];
  const k = b.upper / reach;
  return [s[0] + dx * k + px * bend, s[1] + dy * k + py * bend];
}

/** A boxing glove round hand h, in the corner's colour. */
function glove(g, b, h, col, lw) {
  const r = b.hand * 2.1;
  shape(
    g,
    (gg) => ellipse(gg, h[0], h[1], r * 1.05, r),
    col,
    [h[0] - r, h[1] - r, h[0] + r, h[1] + r],
    lw,
  );
  g.fillStyle = 'rgba(255,255,255,0.45)';
  g.beginPath();
  ellipse(g, h[0] - r * 0.35, h[1] - r * 0.4, r * 0.32, r * 0.2, -0.5);
  g.fill();
  g.strokeStyle = darken(col, 0.4);
  g.lineWidth = lw * 0.8;
  g.beginPath();
  g.arc(h[0] + r * 0.15, h[1] + r * 0.1, r * 0.55, 0.3, 2.2);
  g.stroke();
}

/**
 * Paints person `pr` in pose P: layers in the order the character painter uses for the front
 * view, the head moved by P.headDx/headDy, gloves of colour `gloves` (none when null).
 */
export function paintPerson(g, pr, P, lw, gloves = null) {
  const { look, b } = pr;
  const F = { view: 'front', turn: 0.32, depth: 0.96, front: b.chest * 0.22 };
  const skirt = ['skirt', 'dress', 'coat'].includes(look.lower.kind);
  const dx = P.hip[0] - pr.stand.hip[0];
  const dy = P.hip[1] - pr.stand.hip[1];
  const H = {
    x: (P.headDx ?? 0) + dx,
    y: b.headY + (P.headDy ?? 0) + dy,
    rx: b.headRx,
    ry: b.headRy,
  };
  const arm = (i) => drawArm(g, look, b, P.sh[i], P.el[i], P.hand[i], lw);
  drawHairBack(g, look, H, F, lw);
  drawLeg(g, look, b, P.legs[1], F, lw);
  drawLeg(g, look, b, P.legs[0], F, lw);
  arm(1);
  if (gloves) glove(g, b, P.hand[1], gloves, lw);
  g.save();
  g.translate(dx, dy);
  const hd = [P.headDx ?? 0, b.chin - 0.02 + (P.headDy ?? 0)];
  limb(g, [hd, [0, b.shY]], b.headRx * 0.62, look.skin, lw, { flat: true });
  drawTorso(
    g,
    look,
    b,
    F,
    { ...P, legs: P.legs.map((l) => ({ ...l, knee: [l.knee[0] - dx, l.knee[1]] })) },
    lw,
  );
  if (!skirt || look.lower.kind === 'coat') drawTzitzis(g, look, b, F, lw);
  g.restore();
  arm(0);
  drawHead(g, look, H, F, lw, b);
  // The near glove over the face: a boxer's guard is in front of his chin.
  if (gloves) glove(g, b, P.hand[0], gloves, lw);
}

/**
 * A bold outline of r pixels round everything painted on canvas c, in place: the alpha grown by
 * r (a max filter over the pixels, much cheaper here than stamping the silhouette round a ring)
 * and the outline colour laid under the picture.
 */
export function outlineInPlace(c, r, col = OL) {
  const { width: w, height: h } = c;
  const g = c.getContext('2d');
  // The canvas may still carry the painter's transform, which this canvas applies to putImageData.
  g.setTransform(1, 0, 0, 1, 0, 0);
  const img = g.getImageData(0, 0, w, h);
  const d = img.data;
  const R = Math.ceil(r);
  const row = new Uint8Array(w * h);
  for (let y = 0; y < h; y++) {
    const base = y * w;
    for (let x = 0; x < w; x++) {
      let m = 0;
      const k1 = x + R < w ? x + R : w - 1;
      for (let k = x - R > 0 ? x - R : 0; k <= k1; k++) {
        const v = d[(base + k) * 4 + 3];
        if (v > m) m = v;
      }
      row[base + x] = m;
    }
  }
  const n = parseInt(col.slice(1), 16);
  const cr = n >> 16;
  const cg = (n >> 8) & 255;
  const cb = n & 255;
  for (let y = 0; y < h; y++) {
    const k0 = y - R > 0 ? y - R : 0;
    const k1 = y + R < h ? y + R : h - 1;
    for (let x = 0; x < w; x++) {
      const i = (y * w + x) * 4;
      const a = d[i + 3];
      if (a === 255) continue;
      let m = 0;
      for (let k = k0; k <= k1; k++) {
        const v = row[k * w + x];
        if (v > m) m = v;
      }
      if (m === 0) continue;
      const sa = a / 255;
      const oa = (m / 255) * (1 - sa);
      const outA = sa + oa;
      d[i] = (d[i] * sa + cr * oa) / outA;
      d[i + 1] = (d[i + 1] * sa + cg * oa) / outA;
      d[i + 2] = (d[i + 2] * sa + cb * oa) / outA;
      d[i + 3] = outA * 255;
    }
  }
  g.putImageData(img, 0, 0);
  return c;
}
