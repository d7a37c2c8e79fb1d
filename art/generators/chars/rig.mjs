// Body proportions by build and the joints of each pose. All lengths are fractions of the figure's
// height (the floor to the top of the head or hat), y down from the top, x from the body's middle
// line. Hips sit at 0.54 and knees at 0.765 for grown-ups (0.55 / 0.77 for small children, 0.6 /
// 0.74 for the baby) because the places cut the standing picture there to seat a person.
import { swing } from './paint.mjs';

// crown: top of the skull without a hat (the space above is the picture's top margin); chin; sh: shoulder joints (y, half spread); chest and
// waist half widths; hip joints (y, half spread); knee and ankle heights; thicknesses of arm
// and leg; arm lengths (shoulder to elbow, elbow to the middle of the hand); hand radius; foot
// length; roundness of the head (width / height); eye size. `idle` places the hands (near and
// far, relative to the shoulders) in the standing picture.
// prettier-ignore
export const BUILDS = {
  man: {
    crown: 0.035, chin: 0.215, shY: 0.25, shX: 0.072, chest: 0.098, waistY: 0.44, waist: 0.085,
    hipY: 0.54, hipX: 0.037, kneeY: 0.765, ankleY: 0.958, arm: 0.046, leg: 0.056,
    upper: 0.175, fore: 0.185, hand: 0.026, foot: 0.074, round: 0.86, eye: 1,
    idle: [[0.043, 0.354], [0.041, 0.331]],
  },
  woman: {
    crown: 0.035, chin: 0.222, shY: 0.258, shX: 0.064, chest: 0.086, waistY: 0.425, waist: 0.068,
    hipY: 0.54, hipX: 0.032, kneeY: 0.765, ankleY: 0.958, arm: 0.04, leg: 0.046,
    upper: 0.165, fore: 0.175, hand: 0.024, foot: 0.062, round: 0.88, eye: 1.08,
    idle: [[0.04, 0.335], [0.04, 0.315]],
  },
  teen: {
    crown: 0.035, chin: 0.23, shY: 0.265, shX: 0.062, chest: 0.082, waistY: 0.43, waist: 0.066,
    hipY: 0.54, hipX: 0.032, kneeY: 0.765, ankleY: 0.958, arm: 0.04, leg: 0.046,
    upper: 0.16, fore: 0.17, hand: 0.024, foot: 0.062, round: 0.88, eye: 1.12,
    idle: [[0.036, 0.325], [0.038, 0.305]],
  },
  girl: {
    crown: 0.035, chin: 0.25, shY: 0.283, shX: 0.064, chest: 0.082, waistY: 0.44, waist: 0.07,
    hipY: 0.545, hipX: 0.035, kneeY: 0.768, ankleY: 0.956, arm: 0.044, leg: 0.05,
    upper: 0.15, fore: 0.16, hand: 0.027, foot: 0.066, round: 0.9, eye: 1.2,
    idle: [[0.02, 0.3], [0.035, 0.29]],
  },
  child: {
    crown: 0.035, chin: 0.268, shY: 0.298, shX: 0.068, chest: 0.088, waistY: 0.45, waist: 0.08,
    hipY: 0.55, hipX: 0.04, kneeY: 0.77, ankleY: 0.955, arm: 0.05, leg: 0.058,
    upper: 0.145, fore: 0.155, hand: 0.03, foot: 0.072, round: 0.92, eye: 1.3,
    idle: [[-0.05, 0.29], [0.05, 0.29]],
  },
  kid: {
    crown: 0.035, chin: 0.276, shY: 0.3, shX: 0.074, chest: 0.098, waistY: 0.46, waist: 0.094,
    hipY: 0.55, hipX: 0.047, kneeY: 0.77, ankleY: 0.952, arm: 0.058, leg: 0.07,
    upper: 0.16, fore: 0.18, hand: 0.034, foot: 0.084, round: 0.95, eye: 1.42,
    idle: [[-0.096, 0.315], [0.096, 0.315]],
  },
  toddler: {
    crown: 0.035, chin: 0.292, shY: 0.318, shX: 0.076, chest: 0.104, waistY: 0.475, waist: 0.1,
    hipY: 0.57, hipX: 0.05, kneeY: 0.765, ankleY: 0.948, arm: 0.062, leg: 0.076,
    upper: 0.15, fore: 0.165, hand: 0.036, foot: 0.088, round: 0.97, eye: 1.5,
    idle: [[-0.088, 0.29], [0.088, 0.29]],
  },
  baby: {
    crown: 0.035, chin: 0.36, shY: 0.37, shX: 0.088, chest: 0.14, waistY: 0.5, waist: 0.145,
    hipY: 0.6, hipX: 0.068, kneeY: 0.74, ankleY: 0.925, arm: 0.085, leg: 0.105,
    upper: 0.13, fore: 0.15, hand: 0.044, foot: 0.1, round: 1.04, eye: 1.7,
    idle: [[-0.17, 0.235], [0.17, 0.235]],
  },
};

/** Proportions for one look: the build, its head under a hat, a broad man's shoulders. */
export function rigOf(look) {
  const b = { ...BUILDS[look.build] };
  const hat = look.head.kind === 'hat';
  // Top of the skull; a hat's crown rises above it to near the picture's top.
  // A scarf or a wig stands a little higher than the hair would.
  const puffed = ['tichel', 'snood'].includes(look.head.kind) || look.head.style === 'bob';
  const crown = b.crown + (hat ? 0.045 : puffed ? 0.012 : 0);
  b.skull = crown;
  b.headRy = (b.chin - crown) / 2;
  b.headRx = b.headRy * b.round;
  b.headY = crown + b.headRy;
  b.hat = hat;
  b.build = look.build;
  // Grown-ups stand turned a little right, so their middle sits left of the picture's centre.
  b.mid = small(b) ? 0.5 : 0.4315;
  if (look.broad) {
    b.chest *= look.broad;
    b.shX *= look.broad;
    b.arm *= 1.12;
  }
  return b;
}

const small = (b) => b.hipY > 0.545;

/**
 * Joints of a pose. view: front (three-quarter toward the right), side (facing right) or back.
 * Limb pairs are [near, far]: in front and side views the near ones are drawn over the body.
 */
export function poseOf(b, name) {
  const thigh = b.kneeY - b.hipY;
  const shin = b.ankleY - b.kneeY;
  const P = {
    name,
    view: name === 'back' ? 'back' : name === 'idle' || name === 'portrait' ? 'front' : 'side',
  };
  P.lean = 0;
  P.hip = [0, b.hipY];
  if (P.view !== 'side') {
    P.sh = [
      [-b.shX, b.shY],
      [b.shX, b.shY + 0.004],
    ];
    // From behind the arms hang straight and alike; in front they follow the build's stance.
    const out = small(b) ? Math.abs(b.idle[0][0]) : 0.014;
    const drop = (b.idle[0][1] + b.idle[1][1]) / 2;
    const hands =
      P.view === 'back'
        ? [
            [-out, drop],
            [out, drop],
          ]
        : b.idle;
    P.hand = P.sh.map((s, i) => [s[0] + hands[i][0], s[1] + hands[i][1]]);
    // Standing arms hang relaxed: the elbow a little out from the line shoulder to hand.
    P.el = P.sh.map((s, i) => {
      const k = b.upper / (b.upper + b.fore);
      const out = (i ? 1 : -1) * 0.012;
      return [s[0] + (P.hand[i][0] - s[0]) * k + out, s[1] + (P.hand[i][1] - s[1]) * k];
    });
    P.legs = [-1, 1].map((s, i) => {
      const spread = b.build === 'baby' ? 1.45 : small(b) ? 1.15 : 1;
      const h = [s * b.hipX, b.hipY];
      const k = [s * b.hipX * spread, b.kneeY];
      const a = [s * b.hipX * spread * 0.98, b.ankleY - (i ? 0.006 : 0)];
      return { hip: h, knee: k, ankle: a, toe: P.view === 'back' ? 0 : 1 };
    });
    P.headTurn = P.view === 'back' ? 0 : 0.32;
    return P;
  }
  // Side views: near limbs are the figure's left side (toward the viewer), facing right.
  const amp = b.build === 'baby' ? 0.6 : 1;
  if (name === 'run') {
    P.lean = 0.16 * amp;
    const legs = [
      { th: 0.7 * amp, sh: 0.05 * amp },
      { th: -0.4 * amp, sh: -0.95 * amp },
    ];
    P.legs = legs.map((l) => {
      const h = [0, b.hipY];
      const k = swing(h, thigh, l.th);
      const a = swing(k, shin, l.sh);
      return { hip: h, knee: k, ankle: a, toe: 1, footAng: l.sh > 0 ? -0.1 : l.sh * 0.7 };
    });
    const arms = [
      { up: -0.7 * amp, lo: 0.45 },
      { up: 0.55 * amp, lo: 2.5 },
    ];
    P.armAngles = arms;
  } else {
    P.lean = 0.05;
    const legs = [
      { th: 1.2 * amp, sh: -0.35 },
      { th: -0.2 * amp, sh: -0.55 * amp },
    ];
    P.legs = legs.map((l) => {
      const h = [0, b.hipY];
      const k = swing(h, thigh, l.th);
      const a = swing(k, shin, l.sh);
      return { hip: h, knee: k, ankle: a, toe: 1, footAng: l.sh * 0.6 + 0.25 };
    });
    P.armAngles = [
      { up: 1.9, lo: 2.9 },
      { up: -0.6 * amp, lo: -0.2 * amp },
    ];
  }
  // The torso leans over the hips: shoulders move forward with the lean.
  const top = swing(P.hip, -(b.hipY - b.shY), -P.lean);
  P.sh = [
    [top[0] - 0.012, top[1]],
    [top[0] + 0.012, top[1] - 0.004],
  ];
  P.el = P.sh.map((s, i) => swing(s, b.upper, P.armAngles[i].up));
  P.hand = P.el.map((e, i) => swing(e, b.fore, P.armAngles[i].lo));
  P.headTurn = 0.62;
  // Drop the body so the lowest sole rests on the floor (y = 1).
  const low = Math.max(...P.legs.map((l) => l.ankle[1]));
  const dy = b.ankleY - low;
  const move = (p) => [p[0], p[1] + dy];
  P.legs = P.legs.map((l) => ({
    ...l,
    hip: move(l.hip),
    knee: move(l.knee),
    ankle: move(l.ankle),
  }));
  P.hip = move(P.hip);
  P.sh = P.sh.map(move);
  P.el = P.el.map(move);
  P.hand = P.hand.map(move);
  P.dy = dy;
  return P;
}
