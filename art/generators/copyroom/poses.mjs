// The copy room's poses: Ninna standing, reaching for the copier's green button and clapping;
// her little sister sitting, waving, and crawling (two steps of it). Joints in units of the
// standing height, as the family's rig lays them out.
import { LOOKS, leaned, poseOf, rigOf } from './person.mjs';

export const NINNA = LOOKS.ninna;
export const BABY = LOOKS.ninnaz;
/** Sitting or crawling, her dress lies over her hips instead of hanging to the floor. */
export const BABY_LOW = { ...BABY, lower: { ...BABY.lower, len: rigOf(BABY).hipY + 0.08 } };
const NB = rigOf(NINNA);
const BB = rigOf(BABY);

// Elbow between shoulder and hand, pushed out sideways by `out` (positive: to the right).
function elbow(s, h, out, down = 0) {
  return [(s[0] + h[0]) / 2 + out, (s[1] + h[1]) / 2 + down];
}

export function ninnaStand() {
  return poseOf(NB, 'idle');
}

/**
 * Reaching for the button: she leans toward it and stretches her far arm so that the hand rests
 * on `hand` (rig units from her middle line and the top).
 */
export function ninnaPress(hand) {
  const P = { ...poseOf(NB, 'idle') };
  P.lean = 0.2;
  P.hip = [0.01, NB.hipY];
  P.sh = [leaned(P, NB, [-NB.shX, NB.shY]), leaned(P, NB, [NB.shX, NB.shY + 0.004])];
  const near = [P.sh[0][0] + 0.05, P.sh[0][1] + 0.3];
  P.hand = [near, hand];
  P.el = [elbow(P.sh[0], near, -0.03), elbow(P.sh[1], hand, 0.01, 0.035)];
  P.headTurn = 0.45;
  P.headTilt = 0.12;
  return P;
}

export function ninnaClap() {
  const P = { ...poseOf(NB, 'idle') };
  P.hand = [
    [0.012, NB.shY + 0.07],
    [0.05, NB.shY + 0.062],
  ];
  P.el = [
    [-NB.shX - 0.05, NB.shY + 0.15],
    [NB.shX + 0.07, NB.shY + 0.14],
  ];
  return P;
}

// Sitting on the glass seen from the side, facing right: the legs straight out in front, the
// toes up, the hands on the knees; the head turned toward us.
function sitting() {
  const P = { ...poseOf(BB, 'run') };
  const thigh = BB.kneeY - BB.hipY;
  const shin = BB.ankleY - BB.kneeY;
  P.view = 'side';
  P.lean = -0.05;
  P.hip = [-0.04, 1 - BB.leg * 0.9];
  P.headTurn = 0.34;
  P.headTilt = -0.05;
  P.legs = [0, 1].map((i) => {
    const knee = [P.hip[0] + thigh * 0.95, P.hip[1] - 0.06 + 0.015 * i];
    return {
      hip: P.hip,
      knee,
      ankle: [knee[0] + shin * 0.97, P.hip[1] - 0.005 + 0.01 * i],
      toe: 1,
      footAng: -1.45,
    };
  });
  P.sh = [leaned(P, BB, [-0.012, BB.shY]), leaned(P, BB, [0.012, BB.shY - 0.004])];
  P.hand = [0, 1].map((i) => [P.legs[i].knee[0] + 0.03 - 0.04 * i, P.legs[i].knee[1] - 0.05]);
  P.el = P.sh.map((s, i) => elbow(s, P.hand[i], 0.01, 0.03));
  return P;
}

export function babySit() {
  return sitting();
}

export function babyWave() {
  const P = sitting();
  P.hand[0] = [P.sh[0][0] + 0.17, P.sh[0][1] - 0.22];
  P.el[0] = [P.sh[0][0] + 0.16, P.sh[0][1] - 0.04];
  P.headTilt = -0.12;
  return P;
}

/** On hands and knees, facing right; `step` 0 or 1 swaps which hand and knee lead. */
export function babyCrawl(step) {
  const P = { ...poseOf(BB, 'run') };
  const thigh = BB.kneeY - BB.hipY;
  P.view = 'side';
  P.lean = 1.2;
  P.hip = [0, 1 - thigh * 0.92];
  P.headTilt = 0.95;
  P.headTurn = 0.62;
  const lead = step ? 1 : -1;
  P.legs = [0, 1].map((i) => {
    const k = (i === 0 ? lead : -lead) * 0.035;
    const knee = [k, 0.975];
    return {
      hip: P.hip,
      knee,
      ankle: [knee[0] - 0.15, 0.95],
      toe: 1,
      footAng: -1.35,
    };
  });
  P.sh = [leaned(P, BB, [-0.012, BB.shY]), leaned(P, BB, [0.012, BB.shY - 0.004])];
  P.hand = [0, 1].map((i) => [P.sh[i][0] + (i === 0 ? lead : -lead) * 0.045 + 0.02, 0.975]);
  P.el = P.sh.map((s, i) => elbow(s, P.hand[i], 0.025));
  return P;
}
