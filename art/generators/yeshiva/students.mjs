// The bochurim of the classroom as cut-outs, painted with the family's own rig and painters so
// they belong to the same world: black coats over white shirts, black hats or yarmulkes, payos,
// some with a young beard. Seated ones are cut at the table top (their forearms resting on it),
// standing ones are whole. Every picture faces right; a gaze L picture is the mirror image.
import { createCanvas } from '@napi-rs/canvas';
import { paintPerson } from '../cast/person.mjs';
import { drawHead } from '../chars/head.mjs';
import { finish, opaqueBox } from '../chars/figure.mjs';
import { OL, alpha, ellipse, shape } from '../chars/paint.mjs';
import { rigOf } from '../chars/rig.mjs';
import { mulberry32, seedOf } from '../../lib/rng.mjs';
import { STANDER } from '../../../client/places/yeshiva/data.js';

/** A picture of a student holding an open book: the seated one so flagged, and the one standing
 * at the bookcase. */
const holdsBook = (fig) => fig.flag === 'sefer' || fig.file === STANDER.file;

const SKINS = ['#f6d3b8', '#f1c7a3', '#e8b48e', '#f4c9ad', '#eebf9c', '#dca782'];
const HAIRS = ['#241a15', '#3b2418', '#2e1d14', '#6b4226', '#8a4b22', '#c0642a', '#1c1512'];
const PAYOS = ['long', 'curl', 'tucked', 'short', 'long', 'curl'];

/** A young man's look, varied by the picture's name. */
export function bochurLook(name) {
  const r = mulberry32(seedOf(name));
  const pick = (a) => a[Math.floor(r() * a.length)];
  const hair = pick(HAIRS);
  const hat = r() < 0.7;
  // Most have a young beard hugging the jaw; a few are still clean-cheeked.
  const bare = hat && r() < 0.3;
  const beard = bare ? null : { len: 0.004 + r() * 0.014, color: hair };
  return {
    m: 1.72 + r() * 0.1,
    build: 'man',
    skin: pick(SKINS),
    hair,
    beard,
    head: hat
      ? { kind: 'hat', color: '#141217', band: '#2c2a31', tall: 0.95 + r() * 0.15 }
      : { kind: 'kippah', color: '#121116', big: true },
    payos: hat ? pick(PAYOS) : 'curl',
    glasses: r() < 0.3 ? { shape: r() < 0.5 ? 'round' : 'square', color: '#2a2420' } : null,
    top: '#f8f8f5',
    lower: { kind: 'coat', color: '#1b1a20', len: 0.8, belt: '#0c0b10' },
    legs: '#17161c',
    shoes: '#111014',
    tie: null,
    tzitzis: r() < 0.5,
    broad: 0.96 + r() * 0.12,
  };
}

// Where the picture's top falls on the figure (a hat's crown or the top of the head), in units of
// the standing height; a seated picture shows h metres from there down to the table top, so the
// young man is painted at his true size.
const TOP_Y = 0.03;
const tableLine = (fig, look) => TOP_Y + fig.h / look.m;

/** A page (or an open book) lying on the table, seen from the seat, drawn in units. */
function page(g, x, y, w, lw, lines = true) {
  const tr = (gg) => {
    gg.moveTo(x - w * 0.5, y);
    gg.lineTo(x + w * 0.5, y);
    gg.lineTo(x + w * 0.42, y - w * 0.16);
    gg.lineTo(x - w * 0.38, y - w * 0.16);
    gg.closePath();
  };
  shape(g, tr, '#f4f0e4', [x - w / 2, y - w * 0.16, x + w / 2, y], lw * 0.8);
  if (!lines) return;
  g.strokeStyle = 'rgba(40,40,70,0.45)';
  g.lineWidth = lw * 0.45;
  for (let i = 1; i < 5; i++) {
    const yy = y - w * 0.16 * (i / 5);
    const k = 1 - i * 0.03;
    g.beginPath();
    g.moveTo(x - w * 0.4 * k, yy);
    g.lineTo(x + w * 0.36 * k, yy);
    g.stroke();
  }
}

/** An open book held up in both hands, its pages toward the reader, covers toward us. */
function heldBook(g, c, w, lw) {
  const [x, y] = c;
  const h = w * 0.62;
  shape(
    g,
    (gg) => {
      gg.moveTo(x - w / 2, y - h / 2 + 0.004);
      gg.lineTo(x, y - h / 2);
      gg.lineTo(x + w / 2, y - h / 2 + 0.008);
      gg.lineTo(x + w / 2 - 0.004, y + h / 2);
      gg.lineTo(x, y + h / 2 - 0.004);
      gg.lineTo(x - w / 2 + 0.004, y + h / 2);
      gg.closePath();
    },
    '#4a2a1c',
    [x - w / 2, y - h / 2, x + w / 2, y + h / 2],
    lw,
  );
  g.strokeStyle = alpha('#e8c46a', 0.8);
  g.lineWidth = lw * 0.6;
  g.beginPath();
  g.moveTo(x, y - h / 2 + 0.003);
  g.lineTo(x, y + h / 2 - 0.006);
  g.stroke();
  // The page edges showing over the top.
  g.fillStyle = '#efe6d0';
  g.fillRect(x - w / 2 + 0.004, y - h / 2 - 0.004, w - 0.01, 0.004);
}

/** A pen in the hand, its tip on the page. */
function pen(g, hand, lw) {
  const [x, y] = hand;
  g.lineCap = 'round';
  g.strokeStyle = OL;
  g.lineWidth = 0.012 + lw;
  g.beginPath();
  g.moveTo(x - 0.01, y + 0.012);
  g.lineTo(x + 0.035, y - 0.04);
  g.stroke();
  g.strokeStyle = '#203a8a';
  g.lineWidth = 0.01;
  g.stroke();
}

/** Closed eyes over a painted face (the sleeper). */
function closedEyes(g, look, b, H, lw) {
  const cx = H.x;
  const ey = H.y + H.ry * 0.1;
  const spread = H.rx * 0.36;
  for (const x of [cx - spread, cx + spread]) {
    g.fillStyle = look.skin;
    g.beginPath();
    ellipse(g, x, ey, H.rx * 0.12, H.ry * 0.16);
    g.fill();
    g.strokeStyle = OL;
    g.lineWidth = lw * 0.9;
    g.beginPath();
    g.arc(x, ey - H.ry * 0.02, H.rx * 0.09, 0.25, Math.PI - 0.25);
    g.stroke();
  }
}

/** The posture of a picture, from its flag and a seeded roll for the listeners. */
function postureOf(fig, b, r, T) {
  const sh = [-b.shX, b.shY];
  if (fig.kind === 'stand') {
    if (holdsBook(fig)) {
      return {
        turn: 0.3,
        tilt: 0.08,
        arms: [
          { hand: [0.02, 0.36], bend: 1 },
          { hand: [0.12, 0.35], bend: 1 },
        ],
        legs: [
          { th: 0.02, sh: 0 },
          { th: -0.03, sh: 0 },
        ],
        book: [0.075, 0.34],
      };
    }
    const v = Math.floor(r() * 3);
    const arms = [
      // hands clasped in front
      [
        { hand: [0.02, 0.49], bend: 1 },
        { hand: [0.05, 0.49], bend: -1 },
      ],
      // one hand stroking the chin, thinking
      [
        { hand: [0.03, 0.2], bend: 1 },
        { hand: [0.065, 0.55], bend: -1 },
      ],
      // a sefer pressed under the near arm
      [
        { hand: [-0.05, 0.46], bend: 1 },
        { hand: [0.07, 0.56], bend: -1 },
      ],
    ][v];
    return {
      turn: 0.3,
      tilt: v === 1 ? 0.06 : 0,
      arms,
      legs: [
        { th: 0.03, sh: 0 },
        { th: -0.03, sh: 0 },
      ],
      sefer: v === 2,
    };
  }
  // Seated: both forearms on the table, reaching forward (to the right).
  const reach = 0.03 + (fig.ar - 0.67) * 0.3;
  const y = T - 0.022;
  const base = {
    turn: fig.gaze === 'F' ? 0.02 : 0.28 + r() * 0.08,
    tilt: (r() - 0.5) * 0.08,
    lean: 0.05 + r() * 0.05,
    legs: [
      { th: 0, sh: 0 },
      { th: 0, sh: 0 },
    ],
  };
  if (fig.flag === 'writes') {
    return {
      ...base,
      tilt: 0.16,
      lean: 0.12,
      arms: [
        { hand: [sh[0] + reach + 0.1, y - 0.004], bend: 1 },
        { hand: [b.shX + reach * 0.7, y + 0.004], bend: 1 },
      ],
      page: [b.shX + reach * 0.55, T],
    };
  }
  if (holdsBook(fig)) {
    return {
      ...base,
      tilt: 0.1,
      arms: [
        { hand: [0.02 + reach * 0.35, 0.37], bend: 1 },
        { hand: [0.12 + reach * 0.45, 0.36], bend: 1 },
      ],
      book: [0.07 + reach * 0.4, 0.35],
    };
  }
  if (fig.gaze === 'F') {
    return {
      ...base,
      arms: [
        { hand: [-0.02, y], bend: 1 },
        { hand: [0.05, y + 0.002], bend: 1 },
      ],
    };
  }
  // Listeners: hands folded, or one hand at the chin, or spread over the page.
  const v = Math.floor(r() * 3);
  if (v === 1)
    return {
      ...base,
      arms: [
        { hand: [sh[0] + reach + 0.06, y], bend: 1 },
        { hand: [0.07, 0.205], bend: -1 },
      ],
      lean: 0.1,
    };
  return {
    ...base,
    arms: [
      { hand: [sh[0] + reach + 0.08, y], bend: 1 },
      { hand: [b.shX + reach * (v ? 0.9 : 0.5), y + 0.003], bend: 1 },
    ],
  };
}

/** The picture's pixel height: near `target`, where height × aspect comes out nearest whole. */
export function pickHeight(ar, target) {
  let best = target;
  let err = Infinity;
  for (let h = target - 60; h <= target + 60; h++) {
    const e = Math.abs(Math.round(h * ar) / h - ar);
    if (e < err - 1e-9) [best, err] = [h, e];
  }
  return best;
}

/** Paints one student and returns the finished cut-out canvas, at its exact aspect. */
export function paintStudent(fig) {
  const look = bochurLook(fig.file);
  const b = rigOf(look);
  if (fig.flag === 'asleep') return paintSleeper(fig, look, b);
  const r = mulberry32(seedOf(`${fig.file}/pose`));
  const seated = fig.kind === 'seat';
  const T = seated ? tableLine(fig, look) : null;
  const hp = seated ? 2100 : 900;
  // Finer lines than the small character pictures: these are seen large, close up.
  const lw = 1.2 / hp + 0.0028;
  const W0 = Math.ceil(hp * (seated ? 0.8 : 0.62));
  // A seated picture needs only what is above the table.
  const H0 = Math.ceil(hp * (seated ? T + 0.1 : 1.1));
  const work = createCanvas(W0, H0);
  const g = work.getContext('2d');
  const ox = W0 * 0.5;
  const oy = hp * 0.04;
  g.translate(ox, oy);
  g.scale(hp, hp);
  const P = postureOf(fig, b, r, T);
  paintPerson(g, look, { view: 'front', ...P }, lw, {
    front: (gg) => {
      if (P.page) page(gg, P.page[0], P.page[1] - 0.002, 0.15, lw);
      if (P.page) pen(gg, P.arms[0].hand, lw);
      if (P.book) heldBook(gg, P.book, 0.15, lw);
      if (P.sefer) heldBook(gg, [-0.08, 0.42], 0.06, lw);
    },
    between: (gg) => {
      if (seated && !P.page && !P.book && r() < 0.6)
        page(gg, 0.06 + (fig.ar - 0.67) * 0.2, T, 0.2, lw);
    },
  });
  const fin = finish(work, Math.max(1, hp * 0.0035), { q: 4 });
  // Cut at the table line, then fit to the aspect the scene places the picture at.
  const cutPx = seated ? Math.round(oy + T * hp) : H0;
  const cut = createCanvas(W0, cutPx);
  cut.getContext('2d').drawImage(fin, 0, 0);
  const box = opaqueBox(cut, 16);
  const top = box.y0 - 3;
  // A standing picture ends in his soles (their outline's faint edge cut off): he stands on
  // its bottom edge.
  const bottom = seated ? cutPx : box.y1 - 1;
  const H = pickHeight(fig.ar, seated ? 780 : 900);
  const W = Math.round(H * fig.ar);
  const srcH = bottom - top;
  const k = Math.min(H / srcH, (W - 4) / (box.x1 - box.x0 + 1));
  const out = createCanvas(W, H);
  const o = out.getContext('2d');
  if (fig.gaze === 'L') {
    o.translate(W, 0);
    o.scale(-1, 1);
  }
  const cx = (box.x0 + box.x1) / 2;
  o.translate(W / 2, H);
  o.scale(k, k);
  o.drawImage(cut, -cx, -bottom);
  return out;
}

/**
 * The sleeper: bent over the table, his head on his folded arms, face toward us, hat off. The
 * picture is his true size: h metres from just under the table top (the base) up.
 */
function paintSleeper(fig, look, b) {
  const H = pickHeight(fig.ar, 520);
  const W = Math.round(H * fig.ar);
  const u = fig.h / look.m; // the picture's height in units
  const hp = H / u;
  const lw = 1.2 / hp + 0.0028;
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  // The table top is y = 0; the picture reaches base × h below it.
  g.translate(W / 2, H - fig.base * H);
  g.scale(hp, hp);
  const half = W / 2 / hp - 0.006;
  const sleeve = look.lower.color;
  // The back, rounded over the table behind the arms.
  shape(
    g,
    (gg) => {
      gg.moveTo(-half, 0.01);
      gg.bezierCurveTo(-half, -0.15, half, -0.15, half, 0.01);
      gg.closePath();
    },
    sleeve,
    [-half, -0.12, half, 0],
    lw,
  );
  // The folded arms: two sleeves lying across, a hand at each end.
  for (const [x0, x1, yy] of [
    [-half + 0.02, 0.09, -0.02],
    [-0.06, half - 0.02, -0.028],
  ]) {
    shape(
      g,
      (gg) => ellipse(gg, (x0 + x1) / 2, yy, (x1 - x0) / 2, 0.024),
      sleeve,
      [x0, yy - 0.03, x1, yy + 0.03],
      lw,
    );
  }
  for (const [x, y] of [
    [-half + 0.02, -0.016],
    [half - 0.022, -0.028],
  ])
    shape(
      g,
      (gg) => ellipse(gg, x, y, 0.019, 0.016),
      look.skin,
      [x - 0.02, y - 0.02, x + 0.02, y + 0.02],
      lw,
    );
  // The head lying on the arms, turned toward us: his yarmulke stays on.
  const Hd = { x: 0.0, y: -0.066, rx: b.headRx, ry: b.headRy };
  const sleepy = { ...look, head: { kind: 'kippah', color: '#121116', big: true }, glasses: null };
  const F = { view: 'front', turn: 0.02, depth: 0.96, front: 0 };
  g.save();
  g.translate(Hd.x, Hd.y);
  g.rotate(-1.25);
  g.translate(-Hd.x, -Hd.y);
  drawSleepHead(g, sleepy, b, Hd, F, lw);
  g.restore();
  return finish(c, Math.max(1, hp * 0.0035), { q: 4 });
}

function drawSleepHead(g, look, b, H, F, lw) {
  drawHead(g, look, H, F, lw, b);
  closedEyes(g, look, b, H, lw);
}
