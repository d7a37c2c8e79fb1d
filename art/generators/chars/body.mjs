// The body below the head: torso and garments, arms, legs and shoes, tzitzis. Each function draws
// one layer of the figure in the units of the figure's height (see rig.mjs), lit from the upper
// left, outlined in the game's dark brown.
import { OL, alpha, darken, ellipse, lighten, limb, shape } from './paint.mjs';

/** The colour and kind of what covers the arms. */
function sleeve(look) {
  const k = look.lower.kind;
  if (k === 'coat' || k === 'suit') return look.lower.color;
  return look.top;
}

/** A front or back torso outline from the shoulders to the hips. */
function torsoTrace(b, F, bottom, wide = 1) {
  const c = b.chest * F.depth * wide;
  const w = b.waist * F.depth * wide;
  const sh = b.shY - b.arm * 0.35;
  return (g) => {
    g.moveTo(-c * 0.55, sh - 0.012);
    g.quadraticCurveTo(-c * 1.02, sh - 0.008, -c, sh + 0.05);
    g.quadraticCurveTo(-c * 0.98, b.waistY - 0.06, -w, b.waistY);
    g.lineTo(-w * 1.05, bottom);
    g.lineTo(w * 1.05, bottom);
    g.lineTo(w, b.waistY);
    g.quadraticCurveTo(c * 0.98, b.waistY - 0.06, c, sh + 0.05);
    g.quadraticCurveTo(c * 1.02, sh - 0.008, c * 0.55, sh - 0.012);
    g.closePath();
  };
}

/** A skirt-like panel from y0 down to a hem, flaring; in side view it trails behind. */
function panelTrace(b, F, y0, w0, hemY, hemW, P, straight = false) {
  if (F.view !== 'side') {
    return (g) => {
      // Turned a little right, the hem reaches further on the right.
      const l = F.view === 'front' ? hemW * 0.9 : hemW;
      const r = F.view === 'front' ? hemW * 1.1 : hemW;
      g.moveTo(-w0, y0);
      g.quadraticCurveTo(-l * 0.9, (y0 + hemY) / 2, -l, hemY);
      g.quadraticCurveTo(0, hemY + 0.022, r, hemY - 0.004);
      g.quadraticCurveTo(r * 0.9, (y0 + hemY) / 2, w0, y0);
      g.closePath();
    };
  }
  const knees = P.legs.map((l) => l.knee[0] - P.hip[0]);
  // A skirt drapes over the forward knee; a coat hangs open and lets it through.
  const front = straight ? w0 + 0.01 : Math.max(w0, Math.max(...knees) + b.leg * 0.7);
  const back = -hemW * 1.05;
  return (g) => {
    g.moveTo(-w0, y0);
    g.quadraticCurveTo(-hemW * 0.8, (y0 + hemY) / 2, back, hemY - 0.03);
    g.quadraticCurveTo(-hemW * 0.1, hemY + 0.03, front, hemY - 0.045);
    g.quadraticCurveTo(front * 0.95, y0 + 0.04, w0, y0);
    g.closePath();
  };
}

function clipDots(g, trace, box, color, step, r) {
  g.save();
  g.beginPath();
  trace(g);
  g.clip();
  g.fillStyle = color;
  for (let y = box[1], row = 0; y < box[3]; y += step, row++) {
    for (let x = box[0] + (row % 2) * step * 0.5; x < box[2]; x += step) {
      g.beginPath();
      ellipse(g, x, y, r, r);
      g.fill();
    }
  }
  g.restore();
}

function clipStripes(g, trace, box, color, step) {
  g.save();
  g.beginPath();
  trace(g);
  g.clip();
  g.fillStyle = alpha(color, 0.85);
  for (let y = box[1]; y < box[3]; y += step) g.fillRect(box[0], y, box[2] - box[0], step * 0.42);
  g.restore();
}

/**
 * Torso with the garments over it. Drawn in the torso's own upright frame: the caller has turned
 * the context about the hips by the pose's lean.
 */
export function drawTorso(g, look, b, F, P, lw) {
  const L = look.lower;
  const box = [-b.chest, b.shY - 0.02, b.chest, b.hipY + 0.02];
  const fx = F.front; // where the front's middle line falls (three-quarter view shifts it)
  // Below the waist: trousers' seat, skirt, coat tails.
  if (L.kind === 'skirt' || L.kind === 'dress') {
    const hemY = L.len;
    const hemW = b.waist + (hemY - b.waistY) * 0.13 * (L.flare ?? 1);
    const tr = panelTrace(b, F, b.waistY - 0.005, b.waist * F.depth, hemY, hemW, P);
    const sbox = [-hemW, b.waistY, hemW, hemY];
    shape(g, tr, L.color, sbox, lw);
    if (L.dots) clipDots(g, tr, sbox, L.dots, 0.04, 0.007);
    if (L.frill) {
      g.beginPath();
      tr(g);
      g.save();
      g.clip();
      g.fillStyle = L.frill;
      g.fillRect(-1, hemY - 0.03, 2, 0.1);
      g.restore();
      g.beginPath();
      tr(g);
      g.strokeStyle = OL;
      g.lineWidth = lw;
      g.stroke();
    }
    // Two soft folds.
    g.strokeStyle = alpha(darken(L.color, 0.5), 0.35);
    g.lineWidth = lw * 0.8;
    for (const s of [-0.45, 0.35]) {
      g.beginPath();
      g.moveTo(s * b.waist, b.waistY + 0.06);
      g.quadraticCurveTo(s * hemW * 0.9, (b.waistY + hemY) / 2, s * hemW * 0.95, hemY - 0.03);
      g.stroke();
    }
  } else if (L.kind === 'onesie') {
    // A round baby body: the belly and the nappy under the onesie.
    const w = b.waist * F.depth;
    const tr = (gg) => {
      gg.moveTo(-b.chest * 0.7 * F.depth, b.shY - 0.01);
      gg.bezierCurveTo(-w * 1.35, b.waistY - 0.05, -w * 1.3, b.hipY - 0.01, 0, b.hipY + 0.005);
      gg.bezierCurveTo(
        w * 1.3,
        b.hipY - 0.01,
        w * 1.35,
        b.waistY - 0.05,
        b.chest * 0.7 * F.depth,
        b.shY - 0.01,
      );
      gg.closePath();
    };
    shape(g, tr, L.color, [-w * 1.3, b.shY, w * 1.3, b.hipY + 0.06], lw);
  } else {
    // Trousers up to the waist (the legs carry the rest).
    const tr = (gg) => {
      gg.moveTo(-b.waist * F.depth * 1.02, b.waistY);
      gg.lineTo(b.waist * F.depth * 1.02, b.waistY);
      gg.lineTo(b.waist * F.depth * 1.06, b.hipY + 0.04);
      gg.lineTo(-b.waist * F.depth * 1.06, b.hipY + 0.04);
      gg.closePath();
    };
    shape(g, tr, look.legs, box, lw);
  }
  // Long coat behind and around the body.
  if (L.kind === 'coat') {
    const hemW = b.waist * 1.15;
    const tr = panelTrace(b, F, b.waistY - 0.05, b.waist * F.depth * 1.05, L.len, hemW, P, true);
    shape(g, tr, L.color, [-hemW, b.waistY, hemW, L.len], lw, { k: 0.7 });
    if (F.view === 'front') {
      g.beginPath();
      g.moveTo(fx, b.waistY);
      g.lineTo(fx + 0.01, L.len - 0.005);
      g.strokeStyle = lighten(L.color, 0.15);
      g.lineWidth = lw;
      g.stroke();
    }
  }
  // The upper body.
  // A small boy's shirt hangs loose to the hips, so the legs begin where a seat cuts him.
  const tt = torsoTrace(b, F, L.untucked ? b.hipY : b.waistY + 0.012);
  if (L.kind !== 'onesie') shape(g, tt, look.top, box, lw);
  if (look.stripes) clipStripes(g, tt, box, look.stripes, 0.03);
  if (L.kind === 'onesie' && look.bib && F.view !== 'back') {
    const bib = (gg) => ellipse(gg, fx * 0.6, b.shY + 0.05, b.chest * 0.55, 0.06);
    shape(g, bib, look.bib, box, lw * 0.8);
  }
  const back = F.view === 'back';
  // Suit or coat over the shirt: the open front shows the shirt and the tie.
  if (L.kind === 'coat' || L.kind === 'suit' || look.vest) {
    const col = look.vest ?? L.color;
    const bottom = look.vest ? b.waistY + 0.03 : Math.min(b.hipY + 0.02, L.len);
    shape(g, torsoTrace(b, F, bottom, look.vest ? 0.98 : 1.04), col, box, lw, { k: 0.7 });
    if (!back) {
      // The shirt's V and the lapels.
      const vx = fx;
      const neck = b.shY - 0.02;
      const vy = look.vest ? b.shY + 0.09 : b.shY + 0.14;
      const tr = (gg) => {
        gg.moveTo(vx - 0.028, neck);
        gg.lineTo(vx + 0.03, neck);
        gg.lineTo(vx + 0.004, vy);
        gg.closePath();
      };
      shape(g, tr, look.top, box, lw * 0.8, { flat: true });
      if (look.tie) {
        const tie = (gg) => {
          gg.moveTo(vx - 0.006, neck + 0.006);
          gg.lineTo(vx + 0.01, neck + 0.006);
          gg.lineTo(vx + 0.012, vy - 0.01);
          gg.lineTo(vx + 0.002, vy + 0.004);
          gg.lineTo(vx - 0.01, vy - 0.012);
          gg.closePath();
        };
        shape(g, tie, look.tie, box, lw * 0.7);
      }
      g.fillStyle = lighten(col, 0.4);
      for (let i = 0; i < (look.vest ? 3 : 2); i++) {
        g.beginPath();
        ellipse(g, vx + 0.006, vy + 0.02 + i * 0.035, 0.006, 0.006);
        g.fill();
      }
    }
  } else if (!back && L.kind !== 'onesie') {
    // Collar and buttons of a shirt, blouse or dress.
    const neck = b.shY - 0.018;
    const col = look.trim ?? lighten(look.top, 0.5);
    for (const s of [-1, 1]) {
      const tr = (gg) => {
        gg.moveTo(fx, neck + 0.012);
        gg.lineTo(fx + s * 0.034, neck - 0.006);
        gg.lineTo(fx + s * 0.03, neck + 0.026);
        gg.closePath();
      };
      shape(g, tr, col, box, lw * 0.7, { flat: true });
    }
    if (look.buttons || look.build === 'man') {
      g.fillStyle = look.buttons ?? '#d9d9d2';
      for (let i = 0; i < 3; i++) {
        g.beginPath();
        ellipse(g, fx + 0.002, neck + 0.05 + i * 0.045, 0.0055, 0.0055);
        g.fill();
      }
    }
  }
  if (L.kind === 'shirt' && !L.untucked) {
    // A belt where the shirt is tucked in.
    g.fillStyle = darken(look.legs, 0.5);
    g.fillRect(-b.waist * F.depth * 1.02, b.waistY - 0.004, b.waist * F.depth * 2.04, 0.014);
  }
  if (L.belt && !back) {
    g.fillStyle = L.belt;
    g.fillRect(-b.waist * F.depth * 1.05, b.waistY - 0.01, b.waist * F.depth * 2.1, 0.016);
  }
  if (look.necklace && !back) {
    g.fillStyle = look.necklace;
    for (let i = -3; i <= 3; i++) {
      const x = fx + i * 0.009;
      g.beginPath();
      ellipse(g, x, b.shY + 0.012 + 0.0012 * i * i, 0.0045, 0.0045);
      g.fill();
    }
  }
}

/** Tzitzis: white strings hanging below the shirt at the hips. */
export function drawTzitzis(g, look, b, F, lw) {
  if (!look.tzitzis) return;
  const sides = F.view === 'side' ? [-0.55] : [-1, 1];
  const len = b.hipY > 0.545 ? 0.07 : 0.11;
  g.lineCap = 'round';
  for (const s of sides) {
    for (let i = 0; i < 3; i++) {
      const x = s * b.waist * F.depth * 0.95 + i * 0.006 * (s < 0 ? 1 : -1);
      const y0 = b.waistY + 0.01;
      const pts = [
        [x, y0],
        [x - 0.004 * s, y0 + len * (0.85 + 0.1 * i)],
      ];
      for (const [w, c] of [
        [lw * 1.5 + 0.004, OL],
        [0.004, '#fbfbf6'],
      ]) {
        g.beginPath();
        g.moveTo(...pts[0]);
        g.lineTo(...pts[1]);
        g.strokeStyle = c;
        g.lineWidth = w;
        g.stroke();
      }
    }
  }
}

/** One leg with its shoe. */
export function drawLeg(g, look, b, leg, F, lw) {
  limb(g, [leg.hip, leg.knee, leg.ankle], b.leg, look.legs, lw);
  drawShoe(g, look, b, leg, F, lw);
}

function drawShoe(g, look, b, leg, F, lw) {
  const [x, y] = leg.ankle;
  const f = b.foot;
  const h = Math.min(1 - y, f * 0.62) + 0.004;
  g.save();
  g.translate(x, y);
  if (F.view === 'side') g.rotate(leg.footAng ?? 0);
  const tr = (gg) => {
    if (F.view === 'back') {
      gg.moveTo(-b.leg * 0.62, -h * 0.3);
      gg.quadraticCurveTo(-b.leg * 0.7, h, 0, h);
      gg.quadraticCurveTo(b.leg * 0.7, h, b.leg * 0.62, -h * 0.3);
      gg.closePath();
      return;
    }
    const back = -f * 0.32;
    const toe = f * (F.view === 'front' ? 0.68 : 0.75);
    gg.moveTo(back, -h * 0.35);
    gg.quadraticCurveTo(back - 0.004, h, back + 0.01, h);
    gg.lineTo(toe - h * 0.3, h);
    gg.quadraticCurveTo(toe + h * 0.2, h, toe, h * 0.15);
    gg.quadraticCurveTo(toe - f * 0.25, -h * 0.55, f * 0.05, -h * 0.45);
    gg.closePath();
  };
  shape(g, tr, look.shoes, [-f * 0.3, -h, f * 0.7, h], lw);
  g.fillStyle = alpha('#ffffff', 0.35);
  g.beginPath();
  ellipse(g, F.view === 'back' ? -b.leg * 0.2 : f * 0.3, h * 0.05, f * 0.12, h * 0.18);
  g.fill();
  g.restore();
}

/** One arm: the sleeve down to the wrist and the hand. */
export function drawArm(g, look, b, s, e, h, lw) {
  const col = sleeve(look);
  const rolled = look.sleeves === 'rolled';
  // Stop the sleeve a hand's width before the hand's middle.
  const dx = h[0] - e[0];
  const dy = h[1] - e[1];
  const d = Math.hypot(dx, dy) || 1;
  const cut = rolled ? 0.55 : Math.min(0.9, 1 - (b.hand * 0.9) / d);
  const wrist = [e[0] + dx * cut, e[1] + dy * cut];
  if (rolled) {
    limb(g, [wrist, h], b.arm * 0.8, look.skin, lw);
  } else {
    limb(g, [wrist, h], b.arm * 0.55, look.skin, lw, { flat: true });
  }
  limb(g, [s, e, wrist], b.arm, col, lw);
  if (look.lower.kind === 'skirt' || look.lower.kind === 'dress' || rolled) {
    // A cuff band at the sleeve's end (rolled up, it is the shirt's own colour).
    const cuff = rolled ? col : (look.trim ?? lighten(col, 0.4));
    const k = rolled ? 0.16 : 0.07;
    const start = [wrist[0] - dx * k, wrist[1] - dy * k];
    limb(g, [start, wrist], b.arm * (rolled ? 1.15 : 1.0), cuff, lw * 0.7);
  }
  shape(
    g,
    (gg) => ellipse(gg, h[0], h[1], b.hand * 0.95, b.hand),
    look.skin,
    [h[0] - b.hand, h[1] - b.hand, h[0] + b.hand, h[1] + b.hand],
    lw,
  );
}
