// The rooftop's rules as plain functions of the live state: inside or out, the eye height, the
// ladder's reach, the song's wanted volume and cut-off, when the coin is due, the third-person
// camera's options, and the seeded generator behind the decorations. No DOM, no three.js.
import { ROOF, SUKKA } from './data.js';

export const EYE = { out: 1.6, inside: 1.66 };
export const LADDER_REACH = 1.6;
export const COIN_AFTER = 10;
export const SONG = { inside: 1.5, outside: 0.55, ease: 2.2, openHz: 16000, muffledHz: 1400 };

/** Strictly within the sukkah's rectangle. */
export const isInside = (x, z) => x > SUKKA.x0 && x < SUKKA.x1 && z > SUKKA.z0 && z < SUKKA.z1;

/** The door's opening as a box [x0, y0, z0, x1, y1, z1], a little deep either side of the wall. */
export const DOOR_BOX = [SUKKA.door.x0, 0, SUKKA.z1 - 0.3, SUKKA.door.x1, 2.4, SUKKA.z1 + 0.3];

/**
 * Whether the roof's railings and cage can be seen from the camera: always from outside the
 * sukkah, from inside only while the door is in view (its walls are solid linen and the railings
 * stand too low to show through the schach).
 */
export const outsideSeen = (camX, camZ, doorInView) => !isInside(camX, camZ) || doorInView;

/** The wanted eye height. */
export const eyeAt = (x, z) => (isInside(x, z) ? EYE.inside : EYE.out);

/** Whether the body stands within reach of the ladder (horizontally). */
export const nearLadder = (x, z) =>
  Math.hypot(x - ROOF.ladder.x, z - ROOF.ladder.z) <= LADDER_REACH;

/**
 * Notes the first step inside: `rec.firstIn` becomes the place time of that step. Returns true
 * on that one frame.
 */
export function noteInside(rec, inside, t) {
  rec.inside = inside;
  if (inside && rec.firstIn == null) {
    rec.firstIn = t;
    return true;
  }
  return false;
}

/** The song's wanted volume: silent when muted or before the first step inside. */
export function songWanted({ muted, inside, firstIn }) {
  if (muted || firstIn == null) return 0;
  return inside ? SONG.inside : SONG.outside;
}

/** The low-pass filter's cut-off: clear inside, muffled through the walls outside. */
export const songCutoff = (inside) => (inside ? SONG.openHz : SONG.muffledHz);

/** One frame of the song's gain easing toward its wanted volume. */
export const easeGain = (g, want, dt) => g + (want - g) * Math.min(1, dt * SONG.ease);

/** The coin is due 10 s after the first step inside, wherever the body is by then. */
export const coinDue = ({ firstIn }, t) => firstIn != null && t - firstIn >= COIN_AFTER;

/** The third-person camera's options, inside the sukkah or out on the roof; `feet` is the height
 * of the figure's feet (the camera stays half a metre above them). */
export function thirdCamOptions(inside, isTouch, feet = 0) {
  const common = { head: 1.35, pitch0: -0.04, lookY: 1.1, minDist: 0.7, yMin: feet + 0.5 };
  if (inside) {
    return {
      ...common,
      dist: 2.2,
      elev: 0.32,
      ahead: 0.7,
      riseOnHit: 0,
      box: {
        x0: SUKKA.x0,
        x1: SUKKA.x1,
        z0: SUKKA.z0,
        z1: SUKKA.z1,
        y1: SUKKA.floorY + SUKKA.wallH,
        m: 0.2,
        rise: 0.6,
      },
    };
  }
  return {
    ...common,
    dist: isTouch ? 3.2 : 2.9,
    elev: 0.36,
    ahead: 1.0,
    riseOnHit: 0.35,
    box: { x0: ROOF.x0, x1: ROOF.x1, z0: ROOF.z0, z1: ROOF.z1, m: 0.25, rise: 0.9 },
  };
}

/** The Park–Miller minimal standard generator: values in (0, 1), the same for the same seed. */
export function parkMiller(seed = 7) {
  let s = seed % 2147483647;
  if (s <= 0) s += 2147483646;
  return () => {
    s = (s * 16807) % 2147483647;
    return s / 2147483647;
  };
}
