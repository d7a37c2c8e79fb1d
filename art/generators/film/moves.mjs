// Poses and timelines for the films. A pose is a small record of how a person stands (the upper
// body's drop, a lean, both hands relative to their shoulders, the legs' stance); a timeline is
// a list of keys [time, { x, lift, rot, sy, pose }] that a film samples at any time, easing from
// key to key and blending the joints of neighbouring poses.
import { blendPose, elbow } from './person.mjs';

const smooth = (k) => k * k * (3 - 2 * k);
const lerp = (a, b, k) => a + (b - a) * k;

/** The legs of a stance, as joint records (front view, units of the figure's height). */
function legsOf(b, stand, kind) {
  const thigh = b.kneeY - b.hipY;
  if (kind === 'kneel') {
    // Down on the near knee, the far foot planted forward: the hips sink to a thigh's length.
    const hy = 0.995 - thigh;
    return [
      { hip: [-b.hipX, hy], knee: [-b.hipX - 0.01, 0.99], ankle: [-b.hipX - 0.07, 0.975], toe: 1 },
      {
        hip: [b.hipX, hy],
        knee: [b.hipX + 0.14, hy + 0.03],
        ankle: [b.hipX + 0.12, b.ankleY],
        toe: 1,
      },
    ];
  }
  if (kind === 'crouch' || kind === 'tuck') {
    const d = kind === 'tuck' ? 0.09 : 0.05;
    return [-1, 1].map((s) => ({
      hip: [s * b.hipX, b.hipY + d],
      knee: [s * b.hipX * 1.6 + 0.04, b.kneeY - d * 0.2],
      ankle: [s * b.hipX * 1.3, kind === 'tuck' ? b.ankleY - 0.05 : b.ankleY],
      toe: 1,
    }));
  }
  if (kind === 'kick') {
    // The far leg kicked forward, the near one standing.
    return [
      stand.legs[0],
      {
        hip: [b.hipX, b.hipY],
        knee: [b.hipX + 0.13, b.kneeY - 0.09],
        ankle: [b.hipX + 0.3, b.kneeY - 0.04],
        toe: 1,
      },
    ];
  }
  if (kind === 'wide') {
    return [-1, 1].map((s) => ({
      hip: [s * b.hipX, b.hipY],
      knee: [s * b.hipX * 1.8, b.kneeY],
      ankle: [s * b.hipX * 2.3, b.ankleY],
      toe: 1,
    }));
  }
  return stand.legs;
}

/**
 * A pose of person pr: `legs` (stand, wide, crouch, tuck, kneel, kick), `hands` [[dx, dy], [dx, dy]]
 * from each shoulder (near, far), a forward `lean` of the upper body, a head tilt, and `fore`,
 * how much of the arms' length shows (less for arms held toward the camera).
 */
export function pose(pr, { legs = 'stand', hands, lean = 0, head = [0, 0], fore = 1 }) {
  const { b, stand } = pr;
  const L = legsOf(b, stand, legs);
  const drop = (L[0].hip[1] + L[1].hip[1]) / 2 - b.hipY;
  const move = (p) => [p[0] + lean, p[1] + drop];
  const sh = stand.sh.map(move);
  const hand = sh.map((s, i) => [s[0] + hands[i][0], s[1] + hands[i][1]]);
  return {
    ...stand,
    hip: [stand.hip[0] + lean * 0.3, stand.hip[1] + drop],
    sh,
    hand,
    el: sh.map((s, i) => elbow(b, s, hand[i], 0.01, fore)),
    legs: L,
    headDx: lean + head[0],
    headDy: head[1],
  };
}

/** The state of a timeline at time t: position, turn, squash and the blended joints. */
export function sample(keys, poses, t) {
  let i = 0;
  while (i < keys.length - 2 && keys[i + 1][0] <= t) i++;
  const [t0, a] = keys[i];
  const [t1, b] = keys[i + 1];
  const k = smooth(Math.min(1, Math.max(0, (t - t0) / (t1 - t0 || 1))));
  const num = (name, d) => lerp(a[name] ?? d, b[name] ?? d, k);
  return {
    x: num('x', 0),
    lift: num('lift', 0),
    rot: num('rot', 0),
    sy: num('sy', 1),
    P: blendPose(poses[a.pose], poses[b.pose], k),
  };
}
