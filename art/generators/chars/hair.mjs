// Hair and what covers it: hair hanging behind, the cap of hair over the skull, side curls,
// hat, kippah, tichel, snood, a sheitel's band, and a girl's bun, curls, bows and headband. Drawn
// at the head's centre H = (x, y) with radii (rx, ry); see head.mjs.
import { OL, alpha, darken, ellipse, lighten, shape } from './paint.mjs';
import { boxOf, deg, pt } from './headgeo.mjs';

export function drawHairBack(g, look, H, F, lw) {
  const hd = look.head;
  const hair = look.hair;
  const back = F.view === 'back';
  const bx = back ? 0 : -1; // the back of the head is on the left when facing right
  if (hd.kind === 'sheitel' && hd.style === 'bob') {
    const tr = (gg) => {
      gg.moveTo(H.x - H.rx * 1.15, H.y + H.ry * 0.95);
      gg.quadraticCurveTo(H.x - H.rx * 1.45, H.y - H.ry * 0.2, H.x - H.rx * 0.6, H.y - H.ry * 1.05);
      gg.quadraticCurveTo(H.x + H.rx * 0.5, H.y - H.ry * 1.3, H.x + H.rx * 1.2, H.y - H.ry * 0.2);
      gg.quadraticCurveTo(
        H.x + H.rx * 1.35,
        H.y + H.ry * 0.7,
        H.x + H.rx * 1.05,
        H.y + H.ry * 1.05,
      );
      gg.quadraticCurveTo(H.x, H.y + H.ry * 1.2, H.x - H.rx * 1.15, H.y + H.ry * 0.95);
    };
    shape(g, tr, hair, boxOf(H, 1.4), lw);
  }
  if ((hd.style === 'pony' || hd.style === 'braid') && hd.kind !== 'tichel') {
    // A tail from the back of the crown down to the shoulders (braid: to the waist).
    const long = hd.style === 'braid' ? 2.6 : 1.7;
    const x0 = H.x + bx * H.rx * 0.8;
    const y0 = H.y - H.ry * 0.3;
    const n = hd.style === 'braid' ? 7 : 1;
    if (n === 1 && back) {
      const tr = (gg) => {
        gg.moveTo(H.x - H.rx * 0.12, H.y - H.ry * 0.4);
        gg.quadraticCurveTo(
          H.x - H.rx * 0.55,
          H.y + H.ry * 0.8,
          H.x - H.rx * 0.05,
          H.y + H.ry * long,
        );
        gg.quadraticCurveTo(
          H.x + H.rx * 0.45,
          H.y + H.ry * 0.8,
          H.x + H.rx * 0.12,
          H.y - H.ry * 0.4,
        );
        gg.closePath();
      };
      shape(g, tr, hair, boxOf(H, 1.8), lw);
    } else if (n === 1) {
      const tr = (gg) => {
        gg.moveTo(x0, y0 - H.ry * 0.2);
        gg.quadraticCurveTo(
          x0 + bx * H.rx * 0.75,
          y0 + H.ry * 0.6,
          x0 + bx * H.rx * 0.35,
          y0 + H.ry * long,
        );
        gg.quadraticCurveTo(
          x0 + bx * H.rx * 0.05,
          y0 + H.ry * (long - 0.4),
          x0 - bx * H.rx * 0.15,
          y0 + H.ry * 0.9,
        );
        gg.closePath();
      };
      shape(g, tr, hair, boxOf(H, 1.8), lw);
    } else {
      for (let i = n - 1; i >= 0; i--) {
        const t = i / (n - 1);
        const x = back ? H.x : x0 + bx * H.rx * (0.25 + 0.1 * Math.sin(t * 3));
        const y = y0 + H.ry * (0.4 + t * (long - 0.4));
        const r = H.rx * (0.3 - 0.1 * t);
        shape(g, (gg) => ellipse(gg, x, y, r, r * 1.2), hair, [x - r, y - r, x + r, y + r], lw);
      }
    }
  }
  if (hd.style === 'long') {
    const tr = (gg) => {
      gg.moveTo(H.x - H.rx * 1.08, H.y - H.ry * 0.2);
      gg.quadraticCurveTo(H.x - H.rx * 1.35, H.y + H.ry * 1.2, H.x - H.rx * 0.9, H.y + H.ry * 2.2);
      gg.lineTo(H.x + H.rx * (back ? 0.9 : 0.2), H.y + H.ry * 2.1);
      gg.quadraticCurveTo(H.x + H.rx * 1.1, H.y + H.ry * 0.9, H.x + H.rx * 0.9, H.y - H.ry * 0.5);
      gg.closePath();
    };
    shape(g, tr, hair, boxOf(H, 2), lw);
  }
  if (hd.kind === 'snood') {
    // The soft bag holding the hair, hanging at the nape.
    const cx = H.x + bx * H.rx * 0.55;
    const tr = (gg) => ellipse(gg, cx, H.y + H.ry * 0.35, H.rx * 0.75, H.ry * 0.85, bx * 0.35);
    shape(g, tr, hd.color, boxOf(H, 1.5), lw);
  }
  if (hd.kind === 'tichel' && hd.knot && !back) {
    // The tails of the knot over the nape.
    const cx = H.x + bx * H.rx * (back ? 0 : 0.75);
    const cy = H.y + H.ry * 0.55;
    for (const s of [-1, 1]) {
      const tr = (gg) => {
        gg.moveTo(cx, cy);
        gg.quadraticCurveTo(
          cx + s * H.rx * 0.45,
          cy + H.ry * 0.5,
          cx + s * H.rx * 0.2,
          cy + H.ry * 1.05,
        );
        gg.quadraticCurveTo(cx + s * H.rx * 0.05, cy + H.ry * 0.6, cx, cy);
      };
      shape(g, tr, darken(hd.color, 0.08), boxOf(H, 1.5), lw);
    }
  }
  if (hd.style === 'pigtails') {
    for (const s of [-1, 1]) {
      const x = H.x + s * H.rx * 1.05;
      const y = H.y + H.ry * 0.05;
      const tr = (gg) => {
        gg.moveTo(x - s * H.rx * 0.15, y - H.ry * 0.35);
        gg.quadraticCurveTo(
          x + s * H.rx * 0.6,
          y - H.ry * 0.1,
          x + s * H.rx * 0.45,
          y + H.ry * 0.75,
        );
        gg.quadraticCurveTo(
          x + s * H.rx * 0.1,
          y + H.ry * 0.45,
          x - s * H.rx * 0.1,
          y + H.ry * 0.2,
        );
        gg.closePath();
      };
      shape(g, tr, look.hair, boxOf(H, 1.8), lw);
    }
  }
}

/** Hair over the skull: a cap with a hairline; from behind it covers the whole head. */
export function drawHairCap(g, look, H, F, lw) {
  const hd = look.head;
  if (hd.kind === 'tichel' || hd.kind === 'snood') return;
  if (F.view === 'back') {
    // From behind the hair covers the head down to the nape.
    const tr = (gg) => {
      gg.moveTo(...pt(H, deg(140), 1.04));
      gg.ellipse(H.x, H.y, H.rx * 1.04, H.ry * 1.05, 0, deg(140), deg(400));
      gg.quadraticCurveTo(H.x, H.y + H.ry * 1.02, ...pt(H, deg(140), 1.04));
    };
    shape(g, tr, look.hair, boxOf(H), lw);
    return;
  }
  const t = F.turn;
  const fx = H.x + t * H.rx * 0.55;
  const fringe = hd.kind === 'hair' || hd.kind === 'sheitel';
  const tr = (gg) => {
    const a0 = deg(fringe ? 150 : 178);
    gg.moveTo(...pt(H, a0, 1.04));
    gg.ellipse(H.x, H.y, H.rx * 1.05, H.ry * 1.06, 0, a0, deg(fringe ? 372 : 350));
    if (fringe) {
      // Hair parted on the left and swept across the forehead.
      gg.quadraticCurveTo(fx + H.rx * 0.4, H.y - H.ry * 0.45, fx - H.rx * 0.25, H.y - H.ry * 0.62);
      gg.quadraticCurveTo(
        H.x - H.rx * 0.55,
        H.y - H.ry * 0.35,
        H.x - H.rx * 0.72,
        H.y + H.ry * 0.2,
      );
    } else {
      // A short men's cut: the hairline, the temple, and down to the top of the ear.
      gg.quadraticCurveTo(fx + H.rx * 0.3, H.y - H.ry * 0.62, fx - H.rx * 0.2, H.y - H.ry * 0.6);
      gg.quadraticCurveTo(
        H.x - H.rx * 0.4,
        H.y - H.ry * 0.45,
        H.x - H.rx * 0.45,
        H.y - H.ry * 0.05,
      );
      gg.quadraticCurveTo(
        H.x - H.rx * 0.75,
        H.y - H.ry * 0.1,
        H.x - H.rx * 0.98,
        H.y + H.ry * 0.05,
      );
    }
    gg.closePath();
  };
  shape(g, tr, look.hair, boxOf(H), lw);
  g.strokeStyle = alpha(lighten(look.hair, 0.5), 0.35);
  g.lineWidth = lw;
  g.beginPath();
  g.arc(H.x - H.rx * 0.1, H.y - H.ry * 0.1, H.rx * 0.75, deg(210), deg(255));
  g.stroke();
}

export function drawPayos(g, look, H, F, lw) {
  const kind = look.payos;
  if (!kind) return;
  // A side curl: a ringlet winding down from the temple in front of the ear.
  const sides = F.view === 'back' ? [-1, 1] : [-1];
  const len = { tucked: 0.3, short: 0.45, curl: 0.8, long: 1.05 }[kind] * H.ry;
  const w = H.rx * 0.085;
  for (const s of sides) {
    const x = F.view === 'back' ? H.x + s * H.rx * 0.97 : H.x - H.rx * (0.62 - F.turn * 0.45);
    const y0 = H.y - H.ry * 0.05;
    const turns = Math.max(2, Math.round(len / (H.ry * 0.16)));
    const trace = (gg) => {
      gg.beginPath();
      gg.moveTo(x, y0);
      for (let i = 0; i < turns; i++) {
        const ya = y0 + (len * (i + 0.5)) / turns;
        const yb = y0 + (len * (i + 1)) / turns;
        gg.quadraticCurveTo(x + s * w * 1.6 * (i % 2 ? 1 : -1), ya, x, yb);
      }
    };
    g.lineCap = 'round';
    g.lineJoin = 'round';
    trace(g);
    g.strokeStyle = OL;
    g.lineWidth = w + lw * 2;
    g.stroke();
    trace(g);
    g.strokeStyle = look.hair;
    g.lineWidth = w;
    g.stroke();
    trace(g);
    g.strokeStyle = alpha(lighten(look.hair, 0.5), 0.45);
    g.lineWidth = w * 0.3;
    g.stroke();
  }
}

export function drawCover(g, look, H, F, lw) {
  const hd = look.head;
  const back = F.view === 'back';
  const t = back ? 0 : F.turn;
  if (hd.kind === 'kippah') {
    const k = hd.big ? 0.62 : 0.5;
    const cx = H.x - H.rx * (back ? 0 : 0.18);
    const cy = H.y - H.ry * (back ? 0.82 : 0.88);
    const tr = (gg) =>
      gg.ellipse(cx, cy, H.rx * k, H.ry * 0.3, back ? 0 : -0.22, Math.PI, Math.PI * 2);
    shape(
      g,
      (gg) => {
        tr(gg);
        gg.closePath();
      },
      hd.color,
      boxOf(H),
      lw,
    );
    g.strokeStyle = alpha(lighten(hd.color, 0.6), 0.5);
    g.lineWidth = lw * 0.8;
    g.beginPath();
    g.ellipse(cx, cy, H.rx * k * 0.7, H.ry * 0.18, back ? 0 : -0.22, Math.PI * 1.15, Math.PI * 1.6);
    g.stroke();
  }
  if (hd.kind === 'hat') {
    const tall = hd.tall ?? 1;
    const by = H.y - H.ry * 0.5;
    const cx = H.x + t * H.rx * 0.12;
    const brimRx = H.rx * 1.42;
    const brimRy = H.ry * 0.2;
    const top = H.y - H.ry - 0.047 * tall;
    const cw = H.rx * 0.98;
    shape(
      g,
      (gg) => ellipse(gg, cx, by, brimRx, brimRy, -0.05),
      hd.color,
      [cx - brimRx, by - brimRy, cx + brimRx, by + brimRy],
      lw,
    );
    const crown = (gg) => {
      gg.moveTo(cx - cw, by);
      gg.quadraticCurveTo(cx - cw * 1.02, top + 0.01, cx - cw * 0.6, top);
      gg.quadraticCurveTo(cx - cw * 0.2, top + 0.012, cx, top + 0.006);
      gg.quadraticCurveTo(cx + cw * 0.25, top + 0.012, cx + cw * 0.62, top);
      gg.quadraticCurveTo(cx + cw * 1.02, top + 0.01, cx + cw, by);
      gg.quadraticCurveTo(cx, by + brimRy * 0.7, cx - cw, by);
    };
    shape(g, crown, hd.color, [cx - cw, top, cx + cw, by], lw);
    // Band and a sheen on the felt.
    g.save();
    g.beginPath();
    crown(g);
    g.clip();
    g.fillStyle = hd.band;
    g.fillRect(cx - cw * 1.1, by - 0.016, cw * 2.2, 0.013);
    g.fillStyle = alpha('#ffffff', 0.13);
    g.beginPath();
    ellipse(g, cx - cw * 0.45, top + 0.02, cw * 0.22, 0.012, -0.3);
    g.fill();
    g.restore();
    g.strokeStyle = alpha('#ffffff', 0.22);
    g.lineWidth = lw * 0.8;
    g.beginPath();
    g.ellipse(cx, by, brimRx * 0.95, brimRy * 0.7, -0.05, Math.PI * 0.95, Math.PI * 1.35);
    g.stroke();
  }
  if (hd.kind === 'tichel' || hd.kind === 'snood') {
    // A cloth over the whole head, from the forehead back; the tichel is fuller.
    const full = hd.kind === 'tichel' ? 1 : 0.92;
    const fx = H.x + t * H.rx * 0.5;
    const tr = (gg) => {
      if (back) {
        gg.ellipse(H.x, H.y - H.ry * 0.06, H.rx * 1.12, H.ry * 1.02 * full, 0, 0, Math.PI * 2);
        return;
      }
      gg.moveTo(H.x + H.rx * 0.98, H.y - H.ry * 0.2);
      gg.quadraticCurveTo(
        H.x + H.rx * 1.1,
        H.y - H.ry * 1.15,
        H.x - H.rx * 0.1,
        H.y - H.ry * 1.1 * full,
      );
      gg.quadraticCurveTo(H.x - H.rx * 1.35, H.y - H.ry * 1.05, H.x - H.rx * 1.2, H.y + H.ry * 0.2);
      gg.quadraticCurveTo(H.x - H.rx * 1.1, H.y + H.ry * 0.6, H.x - H.rx * 0.85, H.y + H.ry * 0.62);
      gg.quadraticCurveTo(H.x - H.rx * 0.45, H.y + H.ry * 0.2, H.x - H.rx * 0.4, H.y - H.ry * 0.3);
      gg.quadraticCurveTo(fx - H.rx * 0.1, H.y - H.ry * 0.6, H.x + H.rx * 0.98, H.y - H.ry * 0.2);
    };
    const box = boxOf(H, 1.3);
    shape(g, tr, hd.color, box, lw);
    if (hd.dots) {
      g.save();
      g.beginPath();
      tr(g);
      g.clip();
      g.fillStyle = hd.dots;
      for (let y = box[1], r = 0; y < box[3]; y += H.ry * 0.28, r++) {
        for (let x = box[0] + (r % 2) * H.rx * 0.14; x < box[2]; x += H.rx * 0.28) {
          g.beginPath();
          ellipse(g, x, y, H.rx * 0.045, H.rx * 0.045);
          g.fill();
        }
      }
      g.restore();
    }
    // The folded band at the front edge.
    const band = hd.band ?? darken(hd.color, 0.2);
    if (!back) {
      g.strokeStyle = OL;
      g.lineWidth = H.ry * 0.16 + lw * 2;
      g.lineCap = 'round';
      g.beginPath();
      g.moveTo(H.x - H.rx * 0.55, H.y - H.ry * 0.15);
      g.quadraticCurveTo(fx - H.rx * 0.1, H.y - H.ry * 0.72, H.x + H.rx * 0.9, H.y - H.ry * 0.35);
      g.stroke();
      g.strokeStyle = band;
      g.lineWidth = H.ry * 0.16;
      g.stroke();
    } else if (hd.kind === 'tichel') {
      // The knot at the nape with its two tails hanging down the back.
      const ky = H.y + H.ry * 0.72;
      for (const s of [-1, 1]) {
        const tail = (gg) => {
          gg.moveTo(H.x, ky);
          gg.quadraticCurveTo(
            H.x + s * H.rx * 0.5,
            ky + H.ry * 0.5,
            H.x + s * H.rx * 0.28,
            ky + H.ry * 1.1,
          );
          gg.quadraticCurveTo(H.x + s * H.rx * 0.05, ky + H.ry * 0.8, H.x, ky);
        };
        shape(g, tail, hd.color, boxOf(H, 2), lw);
      }
      shape(g, (gg) => ellipse(gg, H.x, ky, H.rx * 0.22, H.ry * 0.16), band, boxOf(H), lw);
    }
  }
  if (hd.kind === 'sheitel' && hd.band) {
    if (!back) {
      g.strokeStyle = OL;
      g.lineWidth = H.ry * 0.12 + lw * 2;
      g.lineCap = 'round';
      g.beginPath();
      g.ellipse(H.x, H.y + H.ry * 0.05, H.rx * 0.98, H.ry * 1.0, 0, deg(195), deg(330));
      g.stroke();
      g.strokeStyle = hd.band;
      g.lineWidth = H.ry * 0.12;
      g.stroke();
    }
  }
}

export function drawGirlHairBits(g, look, H, F, lw) {
  const hd = look.head;
  const back = F.view === 'back';
  if (hd.style === 'bun') {
    const cx = H.x - H.rx * (back ? 0 : 0.35);
    const cy = H.y - H.ry * 0.98;
    shape(g, (gg) => ellipse(gg, cx, cy, H.rx * 0.42, H.ry * 0.32), look.hair, boxOf(H), lw);
    g.strokeStyle = alpha(lighten(look.hair, 0.5), 0.5);
    g.lineWidth = lw * 0.8;
    g.beginPath();
    g.arc(cx, cy, H.rx * 0.22, deg(180), deg(330));
    g.stroke();
  }
  if (hd.style === 'curls') {
    for (let i = 0; i < 9; i++) {
      const a = deg(150 + i * 30);
      const [x, y] = pt(H, a, 0.98);
      shape(g, (gg) => ellipse(gg, x, y, H.rx * 0.24, H.ry * 0.22), look.hair, boxOf(H), lw * 0.8);
    }
  }
  if (hd.style === 'tuft' || hd.style === 'wisp') {
    const x = H.x - H.rx * 0.05;
    const y = H.y - H.ry * 0.95;
    g.strokeStyle = OL;
    g.lineWidth = H.ry * 0.1 + lw * 2;
    g.lineCap = 'round';
    const curl = (gg) => {
      gg.beginPath();
      gg.moveTo(x - H.rx * 0.1, y + H.ry * 0.05);
      gg.quadraticCurveTo(x, y - H.ry * 0.35, x + H.rx * 0.22, y - H.ry * 0.18);
      gg.quadraticCurveTo(x + H.rx * 0.25, y + H.ry * 0.02, x + H.rx * 0.1, y - H.ry * 0.02);
    };
    curl(g);
    g.stroke();
    g.strokeStyle = look.hair;
    g.lineWidth = H.ry * 0.1;
    curl(g);
    g.stroke();
  }
  // A bow: on the bun or tuft at the top, at the tail for a ponytail or braid, on each pigtail.
  if (hd.bow) {
    const spots = [];
    if (hd.style === 'pigtails') spots.push(pt(H, deg(200), 1.08), pt(H, deg(340), 1.08));
    else if (hd.style === 'bun') spots.push([H.x - H.rx * (back ? 0 : 0.35), H.y - H.ry * 0.7]);
    else if (hd.style === 'pony' || hd.style === 'braid')
      spots.push(back ? [H.x, H.y - H.ry * 0.35] : pt(H, deg(200), 1.02));
    else spots.push(pt(H, deg(back ? 270 : 250), 1.02));
    for (const [x, y] of spots) {
      const r = H.rx * 0.22;
      for (const s of [-1, 1]) {
        const tr = (gg) => {
          gg.moveTo(x, y);
          gg.lineTo(x + s * r * 1.3, y - r * 0.8);
          gg.lineTo(x + s * r * 1.3, y + r * 0.8);
          gg.closePath();
        };
        shape(g, tr, hd.bow, [x - r, y - r, x + r, y + r], lw * 0.8);
      }
      shape(
        g,
        (gg) => ellipse(gg, x, y, r * 0.4, r * 0.4),
        hd.bow,
        [x - r, y - r, x + r, y + r],
        lw * 0.8,
      );
    }
  }
  if (hd.band && hd.kind === 'hair' && !back) {
    g.strokeStyle = OL;
    g.lineWidth = H.ry * 0.1 + lw * 2;
    g.lineCap = 'round';
    g.beginPath();
    g.ellipse(H.x, H.y + H.ry * 0.05, H.rx * 1.0, H.ry * 1.02, 0, deg(200), deg(320));
    g.stroke();
    g.strokeStyle = hd.band;
    g.lineWidth = H.ry * 0.1;
    g.stroke();
  }
}
