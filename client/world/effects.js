// Short-lived effects: particles (FX), floating texts (POPS) and bumped cells (BUMPS).
import { FX, POPS, BUMPS, world, seams } from './state.js';

const POP_RISE = 30;
const POP_LIFE = 0.9;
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

const between = (a, b) => a + seams.random() * (b - a);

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
export function puff(x, y, n, col) {
  for (let i = 0; i < n; i++)
    FX.push({
      type: 'puff',
      x: x + between(-3, 3),
      y: y + between(-3, 1),
      vx: between(-30, 30),
      vy: between(-30, -5),
      t: 0,
      life: between(0.3, 0.5),
      r: between(2.5, 4.5),
      col,
    });
}

/** A floating text at (x, y). */
export function pop(x, y, txt) {
  POPS.push({ x, y, t: 0, txt });
}
