// What the ladder, the drone and the cloud ladder share: when a street box may start its
// sequence, the one climb button both ladders show, the player settling onto the ground while a
// ladder grows, and the camera's easing toward a sequence's aim.
import { TS, view } from '../../shell/screen.js';
import { screenButton, showButton, takeTap } from '../../shell/screenbuttons.js';
import { extendZT } from '../../shell/zt.js';
import { cam, world } from '../state.js';
import { moveY } from '../physics.js';
import { GRAVITY } from '../player-move.js';
import { flip } from './flip.js';
import { door } from './door.js';

/** The ground line: the top of row 12. */
export const STREET_Y = 12 * TS;

const climb = screenButton('bClimb', '🪜 קלעטער · Climb');
// Which ladders want the button now: it shows while any does.
const wants = new Map();

/** A ladder asks for the climb button (or lets it go). */
export function wantClimb(owner, on) {
  wants.set(owner, on);
  showButton(climb, [...wants.values()].some(Boolean));
}

/** A press of the climb button not yet taken (once per press). */
export const climbTapped = () => takeTap(climb);

/** Whether a street box must leave its sequence unstarted: another one turns or opens the street,
 * or the player is dying or on the flag pole. */
export function streetBlocked() {
  const P = world.P;
  return !!(flip.run || door.run || P.dead || P.flag);
}

/**
 * Up as a fresh press for a climb: newly held while down is not, or the button tapped. `rec`
 * keeps whether up was held the step before, so holding up climbs once.
 */
export function freshUp(rec, input) {
  const up = !!input.held.up;
  const fresh = (up && !rec.held && !input.held.down) || climbTapped();
  rec.held = up;
  return fresh;
}

/** A player left in the air by the head hit drops to the ground while the sequence holds the
 * step (nothing else moves, but he does not hang under the box). */
export function settle(P, dt) {
  if (P.onGround) return;
  P.vy = Math.min(P.vy + GRAVITY.falling * dt, GRAVITY.fall);
  moveY(P, P.vy * dt);
}

/** k clamped to [0, 1], eased: k²(3 − 2k) (the drawing has its own copy). */
export function smooth01(k) {
  const t = Math.min(1, Math.max(0, k));
  return t * t * (3 - 2 * t);
}

const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);

/** The camera's x for `x` to stand `at` (a fraction of the view) from the screen's left. */
export function camXFor(x, at) {
  const L = world.LV;
  return clamp(x - at * view.VW, 0, Math.max(0, L.w * TS - view.VW));
}

/** The camera's resting y at the level's bottom. */
export function camBottom() {
  return Math.max(0, world.LV.h * TS - view.VH);
}

/** Eases a camera axis toward `to` at `rate` per second. */
export function easeCam(axis, to, rate, dt) {
  cam[axis] += (to - cam[axis]) * Math.min(1, rate * dt);
}

// Tests reach the street's two built sequences' records here.
extendZT({
  get flip() {
    return flip.run;
  },
  get door() {
    return door.run;
  },
});
