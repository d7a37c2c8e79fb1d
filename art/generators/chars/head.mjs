// The head: the face, the ears, the beard and the glasses, with the hair and coverings of
// hair.mjs. Drawn at the head's centre (hx, hy) with radii (rx, ry); `turn`
// moves the face toward the right (0 = looking at us, 0.6 = nearly in profile); from behind there
// is no face.
import { OL, alpha, darken, ellipse, lighten, shape } from './paint.mjs';
import { boxOf, deg, pt } from './headgeo.mjs';
import { drawCover, drawGirlHairBits, drawHairCap, drawPayos } from './hair.mjs';

/** From behind, the beard shows only where it spreads past the neck and jaw. */
export function drawBeardBehind(g, look, H, F, lw) {
  drawBeard(g, look, H, F, lw, {});
}

/** The ear, seen on the side away from the face. */
function drawEar(g, look, H, F, lw) {
  const sides = F.view === 'back' ? [-1, 1] : [-1];
  for (const s of sides) {
    const x = F.view === 'back' ? H.x + s * H.rx * 0.96 : H.x + s * H.rx * (0.78 - F.turn * 0.55);
    const y = H.y + H.ry * 0.12;
    shape(g, (gg) => ellipse(gg, x, y, H.rx * 0.17, H.ry * 0.2), look.skin, boxOf(H), lw);
    if (F.view !== 'back') {
      g.strokeStyle = alpha(darken(look.skin, 0.5), 0.6);
      g.lineWidth = lw * 0.7;
      g.beginPath();
      g.arc(x + H.rx * 0.02, y, H.rx * 0.08, deg(-70), deg(110));
      g.stroke();
    }
  }
}

function drawFace(g, look, H, F, lw, b) {
  const t = F.turn;
  const cx = H.x + t * H.rx * 0.55;
  const kid = b.eye > 1.1;
  const ey = H.y + H.ry * (kid ? 0.16 : 0.1);
  const spread = H.rx * 0.36;
  const eyes = [
    [cx - spread * (1 - t * 0.35), 1 - t * 0.1],
    [cx + spread * (1 - t * 0.6), 1 - t * 0.5],
  ];
  // Cheeks.
  g.fillStyle = alpha('#ff7a6a', kid ? 0.32 : 0.22);
  for (const [x, k] of eyes) {
    g.beginPath();
    ellipse(g, x - H.rx * 0.03, ey + H.ry * 0.3, H.rx * 0.16 * k, H.ry * 0.1);
    g.fill();
  }
  const brow = darken(look.beard?.color ?? look.hair, 0.3);
  for (const [x, k] of eyes) {
    const w = H.rx * 0.085 * b.eye * k;
    const h = H.ry * 0.13 * b.eye;
    g.fillStyle = '#2a1a10';
    g.beginPath();
    ellipse(g, x, ey, w, h);
    g.fill();
    g.fillStyle = '#ffffff';
    g.beginPath();
    ellipse(g, x - w * 0.3, ey - h * 0.35, w * 0.38, w * 0.38);
    g.fill();
    // Eyebrow.
    g.strokeStyle = brow;
    g.lineWidth = H.ry * 0.045;
    g.lineCap = 'round';
    g.beginPath();
    g.moveTo(x - w * 1.4, ey - h * 1.75);
    g.quadraticCurveTo(x, ey - h * 2.25, x + w * 1.4, ey - h * 1.8);
    g.stroke();
  }
  // Nose: a small curve toward the way the face turns.
  const nx = cx + H.rx * (0.04 + t * 0.22);
  const ny = ey + H.ry * 0.22;
  g.strokeStyle = alpha(darken(look.skin, 0.55), 0.9);
  g.lineWidth = lw * 0.8;
  g.beginPath();
  g.moveTo(nx - H.rx * 0.02, ny - H.ry * 0.12);
  g.quadraticCurveTo(nx + H.rx * 0.11, ny + H.ry * 0.02, nx - H.rx * 0.03, ny + H.ry * 0.05);
  g.stroke();
  // Smile.
  const mx = cx + H.rx * 0.05 * (1 + t);
  const my = ey + H.ry * (look.beard && look.beard.len > 0.03 ? 0.46 : 0.44);
  const mw = H.rx * (kid ? 0.2 : 0.17);
  g.beginPath();
  g.moveTo(mx - mw, my - H.ry * 0.03);
  g.quadraticCurveTo(mx, my + H.ry * (kid ? 0.22 : 0.16), mx + mw * 0.9, my - H.ry * 0.04);
  if (kid) {
    g.quadraticCurveTo(mx, my + H.ry * 0.03, mx - mw, my - H.ry * 0.03);
    g.fillStyle = '#a8323a';
    g.fill();
  }
  g.strokeStyle = '#5a1e1a';
  g.lineWidth = lw * 0.85;
  g.stroke();
  if (look.pacifier) {
    // A dummy: the shield over the mouth and its ring.
    const px = mx + H.rx * 0.05;
    const py = my + H.ry * 0.02;
    shape(
      g,
      (gg) => ellipse(gg, px, py, H.rx * 0.2, H.ry * 0.11),
      look.pacifier,
      boxOf(H),
      lw * 0.8,
    );
    g.strokeStyle = OL;
    g.lineWidth = lw * 2.2;
    g.beginPath();
    g.arc(px + H.rx * 0.05, py + H.ry * 0.08, H.rx * 0.1, 0, Math.PI * 2);
    g.stroke();
    g.strokeStyle = lighten(look.pacifier, 0.3);
    g.lineWidth = lw * 1.2;
    g.stroke();
  }
  return { eyes, ey, cx, mx, my };
}

export function drawBeard(g, look, H, F, lw, face) {
  const bd = look.beard;
  if (!bd) return;
  const back = F.view === 'back';
  if (bd.fuzz) {
    g.fillStyle = alpha(bd.color, 0.22);
    g.beginPath();
    g.ellipse(face.cx, H.y + H.ry * 0.72, H.rx * 0.75, H.ry * 0.3, 0, 0, Math.PI);
    g.fill();
    return;
  }
  const len = bd.len;
  const tipX = back ? H.x : face.cx + H.rx * 0.08;
  const L = back ? pt(H, deg(165)) : pt(H, deg(170));
  const R = back ? pt(H, deg(15)) : pt(H, deg(8));
  const tr = (gg) => {
    gg.moveTo(L[0], L[1] - H.ry * 0.2);
    gg.quadraticCurveTo(
      L[0] - H.rx * 0.05,
      H.y + H.ry + len * 0.5,
      tipX - H.rx * 0.1,
      H.y + H.ry + len,
    );
    gg.quadraticCurveTo(tipX + H.rx * 0.25, H.y + H.ry + len * 0.9, R[0], R[1] - H.ry * 0.1);
    if (!back) {
      gg.quadraticCurveTo(
        face.mx + H.rx * 0.3,
        face.my - H.ry * 0.05,
        face.mx,
        face.my + H.ry * 0.1,
      );
      gg.quadraticCurveTo(
        face.mx - H.rx * 0.35,
        face.my - H.ry * 0.05,
        L[0] + H.rx * 0.35,
        H.y + H.ry * 0.05,
      );
    }
    gg.closePath();
  };
  shape(g, tr, bd.color, [H.x - H.rx, H.y, H.x + H.rx, H.y + H.ry + len], lw);
  // Strands, and grey streaks for a greying beard.
  g.strokeStyle = alpha(bd.streak ?? lighten(bd.color, 0.3), bd.streak ? 0.8 : 0.4);
  g.lineWidth = lw * 0.7;
  for (let i = 0; i < 5; i++) {
    const x = tipX + H.rx * (-0.5 + i * 0.22);
    g.beginPath();
    g.moveTo(x, H.y + H.ry * 0.75);
    g.quadraticCurveTo(
      x + H.rx * 0.05,
      H.y + H.ry + len * 0.4,
      x - H.rx * 0.02 + (tipX - x) * 0.4,
      H.y + H.ry + len * 0.85,
    );
    g.stroke();
  }
  if (!back) {
    // Moustache over the smile.
    const mx = face.mx;
    const my = face.my - H.ry * 0.07;
    const tr2 = (gg) => {
      gg.moveTo(mx - H.rx * 0.3, my + H.ry * 0.06);
      gg.quadraticCurveTo(mx - H.rx * 0.15, my - H.ry * 0.12, mx, my - H.ry * 0.04);
      gg.quadraticCurveTo(mx + H.rx * 0.15, my - H.ry * 0.12, mx + H.rx * 0.28, my + H.ry * 0.05);
      gg.quadraticCurveTo(mx, my + H.ry * 0.02, mx - H.rx * 0.3, my + H.ry * 0.06);
    };
    shape(
      g,
      tr2,
      bd.color,
      [mx - H.rx * 0.3, my - H.ry * 0.1, mx + H.rx * 0.3, my + H.ry * 0.1],
      lw * 0.8,
    );
  }
}

function drawGlasses(g, look, H, F, lw, face) {
  const gl = look.glasses;
  if (!gl || F.view === 'back') return;
  g.strokeStyle = gl.color;
  g.lineWidth = lw * 1.1;
  const [[x1, k1], [x2, k2]] = face.eyes;
  const r = H.rx * 0.2;
  for (const [x, k] of [
    [x1, k1],
    [x2, k2],
  ]) {
    g.beginPath();
    if (gl.shape === 'round') ellipse(g, x, face.ey, r * k, r);
    else g.rect(x - r * 1.1 * k, face.ey - r * 0.75, r * 2.2 * k, r * 1.5);
    g.fillStyle = alpha('#dff2ff', 0.22);
    g.fill();
    g.stroke();
  }
  g.beginPath();
  g.moveTo(x1 + r * k1, face.ey - r * 0.2);
  g.quadraticCurveTo((x1 + x2) / 2, face.ey - r * 0.5, x2 - r * k2, face.ey - r * 0.2);
  g.moveTo(x1 - r * k1, face.ey - r * 0.1);
  g.lineTo(H.x - H.rx * (0.7 - F.turn * 0.4), face.ey - r * 0.2);
  g.stroke();
}

/** The whole head, neck excluded. */
export function drawHead(g, look, H, F, lw, b) {
  drawEar(g, look, H, F, lw);
  shape(g, (gg) => ellipse(gg, H.x, H.y, H.rx, H.ry), look.skin, boxOf(H, 1), lw);
  let face = null;
  if (F.view !== 'back') face = drawFace(g, look, H, F, lw, b);
  drawHairCap(g, look, H, F, lw);
  if (face) drawBeard(g, look, H, F, lw, face);
  drawPayos(g, look, H, F, lw);
  drawCover(g, look, H, F, lw);
  drawGirlHairBits(g, look, H, F, lw);
  if (face) drawGlasses(g, look, H, F, lw, face);
}
