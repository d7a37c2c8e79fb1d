// The family seated at the sukkah's table, each seen from the side and turned toward the table:
// men look right, women left (painted facing right, then mirrored). The same looks, rig and body
// painters as the family's own pictures, so everybody is the person the player knows; only the
// joints differ. Each picture is 900 px tall from the top of the head (or hat) to the soles, at
// its table's aspect, with the head's middle at its fraction across; the rooftop stands it on
// the floor (plus the child's lift), where the chairs are.
import { createCanvas } from '@napi-rs/canvas';
import { LOOKS } from '../chars/looks.mjs';
import { alpha, darken, lighten, shape } from '../chars/paint.mjs';
import { cutout, paintPerson, rigOf } from '../cast/person.mjs';

export const PERSON_H = 900;
const TABLE_TOP = 0.76; // metres over the sukkah's floor

const isSkirt = (look) => look.lower.kind === 'skirt' || look.lower.kind === 'dress';

/**
 * The look as it is drawn seated: a skirt or dress is painted by the seated drape below, so the
 * standing panel is cut to a short band at the hips; a long coat's tails fall only to the seat.
 */
function seatedLook(look, drop) {
  const b = rigOf(look);
  if (isSkirt(look)) return { ...look, lower: { ...look.lower, len: b.hipY + 0.02 } };
  if (look.lower.kind === 'coat') {
    return { ...look, lower: { ...look.lower, len: b.hipY + 0.13 - drop * 0.2 } };
  }
  return look;
}

/** A skirt or dress over the lap: from the waist over the seat and the thigh, down past the knee. */
function drapeSkirt(g, look, b, J, lw) {
  const L = look.lower;
  const [hx, hy] = J.hip;
  const knee = J.legs[0].knee;
  const w = b.waist * 0.8;
  const lean = J.lean;
  // The waist rides on the leaning torso.
  const up = b.hipY - b.waistY;
  const wx = hx + up * Math.sin(lean);
  const wy = hy - up * Math.cos(lean);
  const thick = b.leg * 0.62;
  // How far the hem hangs below the knee: what the standing skirt reaches past it.
  const below = Math.max(thick * 1.1, L.len - b.kneeY + 0.03);
  const hem = Math.min(0.985, knee[1] + below);
  const flare = (L.flare ?? 1) * 0.02;
  const tr = (gg) => {
    gg.moveTo(wx - w, wy);
    gg.quadraticCurveTo(hx - w * 1.45, hy - 0.02, hx - w * 1.2, hy + thick);
    gg.lineTo(knee[0] - thick * 0.6, knee[1] + thick * 0.9);
    gg.quadraticCurveTo(
      knee[0] - thick * 1.2 - flare,
      (knee[1] + hem) / 2,
      knee[0] - thick - flare,
      hem,
    );
    gg.quadraticCurveTo(
      knee[0] + thick * 0.2,
      hem + 0.012,
      knee[0] + thick * 1.25 + flare,
      hem - 0.006,
    );
    gg.quadraticCurveTo(
      knee[0] + thick * 1.5,
      knee[1] + 0.02,
      knee[0] + thick * 0.9,
      knee[1] - thick,
    );
    gg.quadraticCurveTo(knee[0] - 0.02, knee[1] - thick * 1.25, hx + 0.04, hy - thick * 1.1);
    gg.quadraticCurveTo(wx + w * 1.1, hy - thick * 1.3, wx + w * 0.9, wy);
    gg.closePath();
  };
  const box = [hx - w * 1.5, wy, knee[0] + thick * 1.5, hem];
  shape(g, tr, L.color, box, lw);
  if (L.dots) {
    g.save();
    g.beginPath();
    tr(g);
    g.clip();
    g.fillStyle = L.dots;
    for (let y = box[1], row = 0; y < box[3]; y += 0.04, row++) {
      for (let x = box[0] + (row % 2) * 0.02; x < box[2]; x += 0.04) {
        g.beginPath();
        g.ellipse(x, y, 0.007, 0.007, 0, 0, Math.PI * 2);
        g.fill();
      }
    }
    g.restore();
  }
  if (L.frill) {
    g.save();
    g.beginPath();
    tr(g);
    g.clip();
    g.fillStyle = L.frill;
    g.fillRect(box[0] - 0.1, hem - 0.028, 1, 0.1);
    g.restore();
  }
  // A fold from the knee down, and the lap's crease.
  g.strokeStyle = alpha(darken(L.color, 0.5), 0.4);
  g.lineWidth = lw * 0.8;
  g.beginPath();
  g.moveTo(knee[0] + thick * 0.2, knee[1] + thick * 0.4);
  g.quadraticCurveTo(knee[0] + thick * 0.5, (knee[1] + hem) / 2, knee[0] + thick * 0.3, hem - 0.01);
  g.moveTo(hx + 0.02, hy - thick * 0.2);
  g.quadraticCurveTo(
    (hx + knee[0]) / 2,
    hy - thick * 0.5,
    knee[0] - thick * 0.4,
    knee[1] - thick * 0.2,
  );
  g.stroke();
  g.strokeStyle = alpha(lighten(L.color, 0.5), 0.35);
  g.beginPath();
  g.moveTo(hx - w, hy - thick * 0.9);
  g.quadraticCurveTo(
    (hx + knee[0]) / 2,
    hy - thick * 1.35,
    knee[0] + thick * 0.5,
    knee[1] - thick * 0.9,
  );
  g.stroke();
}

/**
 * The seated posture: thighs level on the seat (a small child's a little down), shins hanging,
 * the torso upright with a slight lean toward the table, and the hands on the table's edge (at
 * `table`, in units) or resting on the lap.
 */
function posture(look, b, person, hands, short = 1, back = 0) {
  const small = b.hipY > 0.545;
  const drop = (b.kneeY - b.hipY) * (small ? 0.95 : 1);
  const thigh = Math.PI / 2 - (small ? 0.12 : 0.02);
  const lean = (person.side === 'head' ? 0.08 : small ? 0.02 : 0.06) - back;
  let legs = [
    { th: thigh, sh: small ? 0.08 : 0.05, foot: -0.05 },
    { th: thigh - 0.06, sh: small ? -0.12 : -0.14, foot: 0 },
  ];
  if (short < 1) {
    // Sitting turned a little toward us: the thighs come forward foreshortened.
    const y = b.hipY + drop;
    const th = b.kneeY - b.hipY;
    legs = [0, 1].map((i) => {
      const kx = th * short - i * 0.02;
      const ky = y + 0.012 + i * 0.006;
      return { knee: [kx, ky], ankle: [kx + (i ? -0.03 : 0.02), b.ankleY - 0.002 * i], foot: 0 };
    });
  }
  let arms;
  if (hands.table) {
    const [x, y] = hands.table;
    arms = [
      { hand: [x, y], bend: 1 },
      { hand: [x + 0.012, y - 0.006], bend: 1 },
    ];
  } else {
    const [x, y] = hands.lap;
    arms = [
      { hand: [x, y], bend: 1 },
      { hand: [x + 0.03, y - 0.004], bend: 1 },
    ];
  }
  return {
    view: 'side',
    drop,
    lean,
    legs,
    arms,
    tilt: -0.02,
    turn: 0.62,
    mouth: person.sings ? 'open' : undefined,
  };
}

/** The middle of the head, in units, for a posture (the head rides on the leaning torso). */
function headOf(b, P) {
  const up = b.hipY - b.headY;
  const hip = [0, b.hipY + P.drop];
  return [hip[0] + up * Math.sin(P.lean), hip[1] - up * Math.cos(P.lean)];
}

function paintSeated(look, P, W, H, hp, ox, oy) {
  const b = rigOf(look);
  const skirt = isSkirt(look);
  return cutout(W, H, hp, ox, oy, (g, lw) =>
    paintPerson(g, seatedLook(look, P.drop), P, lw, {
      between: skirt ? (gg, info) => drapeSkirt(gg, look, b, info.J, lw) : undefined,
    }),
  );
}

/** Rows and columns the opaque pixels cover. */
export function opaqueBox(c, min = 24) {
  const { width: w, height: h } = c;
  const d = c.getContext('2d').getImageData(0, 0, w, h).data;
  let [x0, y0, x1, y1] = [w, h, -1, -1];
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      if (d[(y * w + x) * 4 + 3] > min) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
    }
  }
  return { x0, y0, x1, y1 };
}

/**
 * One person's seated picture: `meta` gives the aspect and the head's fraction across (counted
 * from the left of the finished, possibly mirrored picture), `person` the seated height and lift.
 * In profile; where the picture is too narrow for the knees, the person sits turned a little
 * toward us, the thighs foreshortened. Returns the canvas and how far the figure spills past
 * the picture's sides, in pixels (0 when it fits).
 */
export function seatedPicture(id, person, meta) {
  // Tried on quarter-size sketches; only the chosen one is painted in full.
  const res = 0.5;
  let best = null;
  for (const short of [1, 0.8, 0.62, 0.48, 0.36, 0.26]) {
    const pic = layout(id, person, meta, { short, res });
    if (!best || pic.right < best.right) best = pic;
    if (pic.right <= 4) break;
  }
  // A hat's brim or a bun behind the head that still reaches past the back edge: the figure is
  // drawn a little smaller, its soles on the bottom and its head where it belongs.
  // Sitting up straighter brings the back in under the head.
  let back = 0;
  if (best.left > 2) {
    const upright = layout(id, person, meta, { short: best.short, res, back: 0.1 });
    if (upright.left < best.left) [best, back] = [upright, 0.1];
  }
  let scale = 1;
  if (best.left > 2) {
    const f = person.side === 'women' ? 1 - meta.head : meta.head;
    scale = Math.max(0.7, (f * best.W) / (f * best.W + best.left + 4));
  }
  return layout(id, person, meta, { short: best.short, scale, back });
}

function layout(id, person, meta, { short = 1, scale = 1, res = 1, back = 0 } = {}) {
  const look = LOOKS[id];
  const b = rigOf(look);
  const women = person.side === 'women';
  const H = PERSON_H * res;
  const W = Math.round(meta.aspect * PERSON_H) * res;
  const f = women ? 1 - meta.head : meta.head;
  // First pass, hands on the lap, on a wide work canvas: how tall the seated figure is.
  const lap = (P0) => {
    const y = b.hipY + P0.drop - b.leg * 0.55;
    return [0.06 + (b.kneeY - b.hipY) * 0.45 * short, y];
  };
  let P = posture(look, b, person, { lap: [0.1, 0.75] }, short, back);
  P = posture(look, b, person, { lap: lap(P) }, short, back);
  const hp0 = 400 * res;
  const work = paintSeated(look, P, hp0 * 1.6, hp0 * 1.2, hp0, hp0 * 0.6, hp0 * 0.1);
  const box = opaqueBox(work);
  const top = (box.y0 - hp0 * 0.1) / hp0;
  const bottom = (box.y1 - hp0 * 0.1) / hp0;
  const hp = ((H - 2 * res) / (bottom - top)) * scale;
  const oy = H - 2 * res - bottom * hp;
  const head = headOf(b, P);
  const ox = f * W - head[0] * hp;
  // The table's edge where the hands rest: its height over the card's foot, in units.
  const m = (bottom - top) / person.h; // units per metre of the card
  const tableY = bottom - (TABLE_TOP - (person.lift ?? 0)) * m;
  const edge = (W - 4 * res - ox) / hp - b.hand * 1.6;
  const shoulder = b.shY + P.drop;
  const reach = b.upper + b.fore;
  const tx = Math.min(edge, head[0] + reach * 0.8);
  const canReach = tableY > shoulder + 0.04 && tableY < b.hipY + P.drop - 0.02;
  if (canReach && person.seat !== 'bouncer') {
    P = posture(look, b, person, { table: [tx, tableY - b.hand * 0.6] }, short, back);
  }
  // Painted with room to spare at the sides, to see how far the figure would spill.
  const pad = 200 * res;
  const wide = paintSeated(look, P, W + 2 * pad, H, hp, ox + pad, oy);
  const fit = opaqueBox(wide);
  const left = Math.max(0, pad + 1 - fit.x0) / res;
  const right = Math.max(0, fit.x1 - (pad + W - 2)) / res;
  if (res < 1) return { W, H, left, right, short };
  let pic = createCanvas(W, H);
  pic.getContext('2d').drawImage(wide, -pad, 0);
  if (women) {
    const m2 = createCanvas(W, H);
    const g = m2.getContext('2d');
    g.translate(W, 0);
    g.scale(-1, 1);
    g.drawImage(pic, 0, 0);
    pic = m2;
  }
  return { canvas: pic, W, H, left, right, short, scale };
}
