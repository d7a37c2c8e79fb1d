// Zevvo on his chair on the lake deck, in profile facing the table: learning, reaching up with
// his bare hand, holding up his skullcap, and holding up kitchen tongs. All four are cut alike:
// the chair's back leg and the floor at the points the game stands them on, the same scale, and
// what he holds up at the point the game chases the sun to.
import { ellipse, lin } from '../../lib/paint.mjs';
import { OL, alpha, darken, lighten, limb, shape } from '../chars/paint.mjs';
import { cutout, paintPerson, rigOf } from '../cast/person.mjs';
import { SEDRA_ART, SEDRA_POSES } from '../../../client/rooms/scene-art.js';

const ZEVVO = {
  m: 1.78,
  build: 'man',
  skin: '#f1c7a3',
  hair: '#4a2e1c',
  beard: { len: 0.08, color: '#5a3a22' },
  head: { kind: 'kippah', color: '#1b1a2e', big: true },
  payos: 'tucked',
  top: '#f7f7f4',
  vest: '#2c3a5a',
  lower: { kind: 'shirt', color: '#22232b' },
  legs: '#22232b',
  shoes: '#141216',
  tzitzis: true,
};
const BARE = { ...ZEVVO, head: { kind: 'bare' } };

const B = rigOf(ZEVVO);
const SEAT = B.kneeY - B.hipY; // seated, the hips come down to the knees' height
const H0 = 512; // the learning picture's height; the others by their size factor
const CHAIR_X = -0.15; // the chair's back leg, in units behind his middle
const FLOOR0 = SEDRA_POSES.learn.floor * H0;
const HP = (FLOOR0 - 12) / (1 - (B.crown + SEAT)); // pixels a unit: his head near the top
// Where the table's top and near edge fall, in units, from the scene's numbers (a 76 px figure).
const PX = H0 / 76;
const TABLE_TOP = 1 - (40 * PX) / HP;
const TABLE_X = (34 * PX) / HP + CHAIR_X;

// How far right of his middle each pose holds its point up (its picture's width follows).
const REACH = { ouch: 0.3, yarm: 0.3, tongs: 0.39 };

/** A pose's picture size and the unit origin's pixel. */
function frameOf(name) {
  const p = SEDRA_POSES[name];
  const H = Math.round(H0 * p.size);
  const W = p.tip
    ? Math.round(((REACH[name] - CHAIR_X) * HP) / (p.tip[0] - p.leg))
    : Math.round(H * SEDRA_ART.aspect);
  return { W, H, ox: p.leg * W - CHAIR_X * HP, oy: p.floor * H - HP };
}

/** A point of the picture (fractions) in units. */
function unit(name, [fx, fy]) {
  const f = frameOf(name);
  return [(fx * f.W - f.ox) / HP, (fy * f.H - f.oy) / HP];
}

const WOOD = '#8a5a2e';

function chair(g, lw) {
  const seatY = B.hipY + SEAT + B.leg * 0.5;
  const box = [CHAIR_X, 0.4, 0.14, 1];
  // Back legs and the back rest rising from them, a rail across; seat; the front leg.
  limb(
    g,
    [
      [CHAIR_X + 0.02, 1],
      [CHAIR_X, seatY],
      [CHAIR_X - 0.035, 0.44],
    ],
    0.024,
    WOOD,
    lw,
  );
  for (const y of [0.5, 0.6])
    limb(
      g,
      [
        [CHAIR_X - 0.03, y],
        [CHAIR_X + 0.05, y + 0.02],
      ],
      0.016,
      WOOD,
      lw,
    );
  limb(
    g,
    [
      [0.1, seatY + 0.01],
      [0.11, 1],
    ],
    0.024,
    darken(WOOD, 0.15),
    lw,
  );
  shape(g, (gg) => gg.rect(CHAIR_X - 0.01, seatY, 0.26, 0.028), lighten(WOOD, 0.1), box, lw);
}

/** The velvet skullcap, its crown at (x, y), `s` units across, tipped by `rot`. */
function skullcap(g, x, y, s, rot, lw) {
  g.save();
  g.translate(x, y);
  g.rotate(rot);
  shape(
    g,
    (gg) => {
      gg.moveTo(-s / 2, s * 0.42);
      gg.quadraticCurveTo(-s / 2, 0, 0, 0);
      gg.quadraticCurveTo(s / 2, 0, s / 2, s * 0.42);
      gg.closePath();
    },
    '#1b1a2e',
    [-s / 2, 0, s / 2, s * 0.42],
    lw,
  );
  g.strokeStyle = alpha('#8a86b0', 0.6);
  g.lineWidth = lw * 0.8;
  g.beginPath();
  g.moveTo(-s * 0.35, s * 0.36);
  g.quadraticCurveTo(0, s * 0.3, s * 0.35, s * 0.36);
  g.stroke();
  g.restore();
}

/** Steel kitchen tongs from the hand, the upper jaw's end at `tip`, the lower one below it. */
function tongs(g, hand, tip, lw) {
  const low = [tip[0] - 0.012, tip[1] + 0.07];
  const steel = '#b8bec8';
  for (const end of [low, tip]) {
    limb(g, [hand, [(hand[0] + end[0]) / 2, (hand[1] + end[1]) / 2 - 0.01], end], 0.016, steel, lw);
    shape(
      g,
      (gg) => ellipse(gg, end[0], end[1], 0.02, 0.013, -0.6),
      lighten(steel, 0.2),
      [end[0] - 0.02, end[1] - 0.02, end[0] + 0.02, end[1] + 0.02],
      lw * 0.8,
    );
  }
  g.fillStyle = alpha('#ffffff', 0.5);
  g.beginPath();
  ellipse(g, hand[0] + 0.02, hand[1] - 0.02, 0.012, 0.006, -0.7);
  g.fill();
}

const resting = (dx, dy) => ({ hand: [TABLE_X + dx, TABLE_TOP + dy], bend: 1 });

function posture(name) {
  const base = {
    view: 'side',
    drop: SEAT,
    lean: 0.1,
    legs: [
      { th: Math.PI / 2, sh: 0 },
      { th: Math.PI / 2 - 0.08, sh: 0.05 },
    ],
  };
  if (name === 'learn')
    return {
      ...base,
      lean: 0.16,
      tilt: 0.14,
      arms: [resting(0.06, -0.012), resting(0.02, -0.015)],
    };
  if (name === 'ouch')
    return {
      ...base,
      lean: -0.05,
      tilt: -0.25,
      mouth: 'open',
      arms: [{ hand: unit('ouch', SEDRA_POSES.ouch.tip), bend: 1 }, resting(0.02, -0.015)],
    };
  if (name === 'yarm') {
    const [x, y] = unit('yarm', SEDRA_POSES.yarm.tip);
    return {
      ...base,
      lean: -0.04,
      tilt: -0.2,
      mouth: 'open',
      arms: [{ hand: [x - 0.012, y + 0.062], bend: 1 }, resting(0.02, -0.015)],
    };
  }
  return {
    ...base,
    lean: 0,
    tilt: -0.18,
    arms: [{ hand: [0.2, 0.36], bend: 1 }, resting(0.02, -0.015)],
  };
}

/** One seated pose as a finished cut-out. */
export function drawZevvo(name) {
  const f = frameOf(name);
  const look = name === 'yarm' ? BARE : ZEVVO;
  return cutout(f.W, f.H, HP, f.ox, f.oy, (g, lw) =>
    paintPerson(g, look, posture(name), lw, {
      behind: (gg) => chair(gg, lw),
      front: (gg, { J }) => {
        if (name === 'yarm') {
          const [x, y] = unit('yarm', SEDRA_POSES.yarm.tip);
          skullcap(gg, x, y, 0.09, 0.25, lw);
        }
        if (name === 'tongs') tongs(gg, J.arms[0].hand, unit('tongs', SEDRA_POSES.tongs.tip), lw);
      },
    }),
  );
}

export const ZEVVO_POSES = Object.keys(SEDRA_POSES);

/** The side table: 40 px of the scene high, an open book and a glass of tea on it. */
export function drawTable() {
  const H = Math.round((40 * PX) | 0);
  const W = Math.round(H * SEDRA_ART.tableAspect);
  return cutout(W, H, HP, 0, H - 1 - HP, (g, lw) => {
    const w = (W - 4) / HP;
    const top = 1 - (H * 0.8) / HP; // room above the top for the book and the glass
    const x0 = 0.012;
    // Legs, an apron under the top, a shelf between the legs.
    for (const x of [x0 + 0.03, x0 + w - 0.05])
      limb(
        g,
        [
          [x, top + 0.03],
          [x + 0.005, 1],
        ],
        0.028,
        darken(WOOD, 0.1),
        lw,
      );
    shape(g, (gg) => gg.rect(x0 + 0.02, 0.86, w - 0.06, 0.018), WOOD, [0, 0.8, w, 0.9], lw);
    shape(
      g,
      (gg) => gg.rect(x0 + 0.015, top + 0.025, w - 0.05, 0.04),
      WOOD,
      [0, top, w, top + 0.1],
      lw,
    );
    shape(
      g,
      (gg) => gg.rect(x0 - 0.008, top, w - 0.004, 0.028),
      lighten(WOOD, 0.15),
      [0, top, w, top + 0.05],
      lw,
    );
    // The open book, its pages lined with text.
    const bx = x0 + 0.03;
    const by = top - 0.004;
    for (const s of [0, 1]) {
      const px = bx + s * 0.11;
      shape(
        g,
        (gg) => {
          gg.moveTo(px, by);
          gg.quadraticCurveTo(px + 0.05, by - 0.035 + s * 0.01, px + 0.11, by - 0.02 + s * 0.02);
          gg.lineTo(px + 0.11, by);
          gg.closePath();
        },
        '#f6efdc',
        [px, by - 0.04, px + 0.11, by],
        lw,
        { flat: true },
      );
    }
    shape(
      g,
      (gg) => gg.rect(bx - 0.005, by - 0.004, 0.23, 0.01),
      '#7a1f24',
      [bx, by, bx + 0.23, by + 0.01],
      lw,
    );
    // A glass of tea with its saucer.
    const tx = x0 + w - 0.07;
    shape(
      g,
      (gg) => ellipse(gg, tx, top - 0.004, 0.04, 0.008),
      '#f2f2f2',
      [tx - 0.04, top - 0.01, tx + 0.04, top],
      lw,
    );
    shape(
      g,
      (gg) => {
        gg.moveTo(tx - 0.022, top - 0.075);
        gg.lineTo(tx + 0.022, top - 0.075);
        gg.lineTo(tx + 0.018, top - 0.008);
        gg.lineTo(tx - 0.018, top - 0.008);
        gg.closePath();
      },
      '#c8742a',
      [tx - 0.02, top - 0.08, tx + 0.02, top],
      lw,
    );
    g.fillStyle = lin(g, tx - 0.02, 0, tx + 0.02, 0, [
      [0, 'rgba(255,255,255,0.5)'],
      [0.4, 'rgba(255,255,255,0)'],
    ]);
    g.fillRect(tx - 0.02, top - 0.074, 0.04, 0.064);
    g.strokeStyle = OL;
  });
}
