// Short-lived effects: particles (FX), floating texts (POPS) and bumped cells (BUMPS).
import { TS } from '../shell/screen.js';
import { FX, POPS, BUMPS, world, seams } from './state.js';

const POP_RISE = 30;
const POP_LIFE = 0.9;
const DEBRIS_LIFE = 1.4;
const LOWER_SLOWER = 60; // the lower pieces of a broken cell fly up this much slower
const EMBER_LIFE = 0.25;
const FLIP = { up: 220, side: 60, life: 1.2 };
const BUMP_LIFE = 0.18;
const DRAG = 0.92;

const gravity = (g) => (f, dt) => {
  f.vy += g * dt;
  f.x += f.vx * dt;
  f.y += f.vy * dt;
};
const drift = (f, dt) => {
  f.x += f.vx * dt;
  f.y += f.vy * dt;
  f.vx *= DRAG;
  f.vy *= DRAG;
};

// Motion by particle type; a type without an entry stays where it is.
const MOTION = {
  debris(f, dt) {
    gravity(900)(f, dt);
    f.rot = (f.rot || 0) + 10 * dt;
  },
  puff: drift,
  spark: drift,
  coinpop: gravity(900),
  flip: gravity(900),
  // A coin pulled to the player: ever closer as it ages.
  magnet(f) {
    const P = world.P;
    const k = f.t / f.life;
    f.x += (P.x + P.w / 2 - f.x) * 0.5 * k;
    f.y += (P.y + P.h / 2 - f.y) * 0.5 * k;
  },
  confetti(f, dt) {
    gravity(120)(f, dt);
    f.rot = (f.rot || 0) + 6 * dt;
  },
};

// Removes in place the entries for which gone() holds, keeping the order of the rest.
export function sweep(list, gone) {
  let n = 0;
  for (const x of list) if (!gone(x)) list[n++] = x;
  list.length = n;
}

export function stepEffects(dt) {
  for (const f of FX) {
    f.t += dt;
    MOTION[f.type]?.(f, dt);
  }
  sweep(FX, (f) => f.t >= f.life);
  for (const p of POPS) {
    p.t += dt;
    p.y -= POP_RISE * dt;
  }
  sweep(POPS, (p) => p.t >= POP_LIFE);
  for (const b of BUMPS) b.t += dt;
  sweep(BUMPS, (b) => b.t >= BUMP_LIFE);
}

/** A random number in [a, b) from the simulation's random source. */
export const between = (a, b) => a + seams.random() * (b - a);

/** n sparkles flying out of (x, y). */
export function sparkle(x, y, n) {
  for (let i = 0; i < n; i++)
    FX.push({
      type: 'spark',
      x,
      y,
      vx: between(-80, 80),
      vy: between(-80, 80),
      t: 0,
      life: between(0.3, 0.6),
    });
}

/** n dust particles around (x, y), drifting up, in colour col. */
export function puff(x, y, n, col, random = seams.random) {
  const b = (lo, hi) => lo + random() * (hi - lo);
  for (let i = 0; i < n; i++)
    FX.push({
      type: 'puff',
      x: x + b(-3, 3),
      y: y + b(-3, 1),
      vx: b(-30, 30),
      vy: b(-30, -5),
      t: 0,
      life: b(0.3, 0.5),
      r: b(2.5, 4.5),
      col,
    });
}

// A random source for looks alone (a puff that shows only when a picture has loaded): drawing
// on the game's own would let a picture's arrival change how the game plays on.
let looksSeed = 0x2f6b;
export function looksRandom() {
  looksSeed = (looksSeed * 16807) % 2147483647;
  return (looksSeed - 1) / 2147483646;
}

/** A floating text at (x, y). */
export function pop(x, y, txt) {
  POPS.push({ x, y, t: 0, txt });
}

/**
 * A cell bursts into four pieces from its quarter points, flying outward at `out` and up at `up`
 * (each [min, max] px/s; the lower two 60 px/s slower up). `more` is merged into each piece.
 */
export function burst(x, y, out, up, more = {}) {
  for (let i = 0; i < 4; i++) {
    const right = i % 2;
    const lower = i >= 2;
    FX.push({
      type: 'debris',
      x: x * TS + (right ? 12 : 4),
      y: y * TS + (lower ? 12 : 4),
      vx: (right ? 1 : -1) * between(out[0], out[1]),
      vy: -between(up[0], up[1]) + (lower ? LOWER_SLOWER : 0),
      rot: 0,
      t: 0,
      life: DEBRIS_LIFE,
      i,
      ...more,
    });
  }
}

/** One piece of debris from (x, y). */
export function debris(x, y, vx, vy, more = {}) {
  FX.push({ type: 'debris', x, y, vx, vy, rot: 0, t: 0, life: DEBRIS_LIFE, ...more });
}

/** A glowing ember left behind at (x, y). */
export function ember(x, y) {
  FX.push({ type: 'ember', x, y, t: 0, life: EMBER_LIFE });
}

/** A defeated enemy's picture thrown up from its centre, sideways away from the player. */
export function flipFx(e) {
  const P = world.P;
  const cx = e.x + e.w / 2;
  const away = P && P.x + P.w / 2 > cx ? -1 : 1;
  FX.push({
    type: 'flip',
    kind: e.kind,
    x: cx,
    y: e.y + e.h / 2,
    h: e.h + 6,
    vx: away * FLIP.side,
    vy: -FLIP.up,
    t: 0,
    life: FLIP.life,
  });
}
