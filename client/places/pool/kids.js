// The children floating in the pool in their swim rings: spread along the pool at their own
// depths, drifting sideways, turning now and then, splashing and making rings.
import { CHILDREN, DEPTHS, KIDS, TUBES, YARD } from './data.js';
import { addDrops, ripple } from './fx.js';

const { pool, fall } = YARD;
const lerp = (a, b, t) => a + (b - a) * t;

/** The children shown: the list without the current player. */
export function kidsFor(char) {
  return CHILDREN.filter((id) => id !== char);
}

/** The children's records, spread evenly along the pool. `ids` come from kidsFor; heights in
 * metres from `h3` (a record by id). */
export function makeKids(ids, rand, h3 = {}) {
  const span = fall.x0 - pool.x0 - KIDS.spreadLess;
  const n = ids.length;
  return ids.map((id, i) => {
    const speed = lerp(KIDS.speed[0], KIDS.speed[1], rand());
    return {
      id,
      tube: TUBES[CHILDREN.indexOf(id) % TUBES.length],
      h3: h3[id] ?? KIDS.defaultH3,
      x: pool.x0 + KIDS.spreadFrom + (n > 1 ? (span * i) / (n - 1) : span / 2),
      z: DEPTHS[i % DEPTHS.length],
      vx: rand() < 0.5 ? -speed : speed,
      vz: 0,
      phase: rand() * Math.PI * 2,
      turn: lerp(KIDS.turn[0], KIDS.turn[1], rand()),
      splash: 0,
    };
  });
}

/** Where a child at depth z meets the water: far ones higher up the screen. */
export const waterline = (z) => lerp(YARD.back + 10, YARD.ground + 4, z);

/** How large a child at depth z is drawn. */
export const kidScale = (z) => lerp(0.82, 1.12, z);

/** A child's drawn height: scaled by depth and by the child's height (never below 0.42 of a
 * grown-up's). */
export const kidHeight = (k) => KIDS.h * kidScale(k.z) * Math.max(0.42, k.h3 / 1.62);

export function stepKids(Y, dt) {
  const rand = Y.env.rand;
  const lo = pool.x0 + KIDS.minX;
  const hi = fall.x0 - KIDS.maxX;
  for (const k of Y.kids) {
    k.phase += dt;
    k.splash = Math.max(0, k.splash - dt);
    k.turn -= dt;
    if (k.turn <= 0) {
      k.turn = lerp(KIDS.turn[0], KIDS.turn[1], rand());
      if (rand() < KIDS.reverse) k.vx = -k.vx;
      k.vz = (rand() * 2 - 1) * KIDS.drift;
    }
    k.x += k.vx * dt;
    k.z += k.vz * dt;
    if (k.x < lo || k.x > hi) {
      k.x = Math.max(lo, Math.min(hi, k.x));
      k.vx = (k.x <= lo ? 1 : -1) * Math.abs(k.vx);
    }
    if (k.z < KIDS.z[0] || k.z > KIDS.z[1]) {
      k.z = Math.max(KIDS.z[0], Math.min(KIDS.z[1], k.z));
      k.vz = -k.vz;
    }
    const wl = waterline(k.z);
    if (rand() < KIDS.splashRate * dt) {
      k.splash = 0.5;
      addDrops(Y.fx, k.x, wl, KIDS.splashDrops, 0.6 * kidScale(k.z), rand, k.z);
      Y.rings.push(ripple(k.x, { y: wl, z: k.z }));
    }
    if (rand() < 0.5 * dt) Y.rings.push(ripple(k.x, { y: wl, z: k.z }));
    if (rand() < 0.4 * dt) {
      Y.fx.bubbles.push({
        x: k.x + (rand() - 0.5) * 10,
        y: wl + 12,
        vy: -20,
        top: wl,
        t: 0,
        life: 1,
      });
    }
  }
}
