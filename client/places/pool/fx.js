// The yard's small effects: water drops, bubbles, waterfall mist and sparks, each moving with
// gravity where it has it and gone at the end of its life; ripples and rings spread and fade.
import { FX, YARD } from './data.js';

const DROP_G = 700;
const SPARK_G = 160;
const MIST_EVERY = 0.12;

/** Drops thrown upward from (x, y); `s` is the splash's strength. */
export function addDrops(fx, x, y, n, s, rand, z = 1) {
  for (let i = 0; i < n; i++) {
    fx.drops.push({
      x: x + (rand() - 0.5) * 16 * s,
      y,
      vx: (rand() - 0.5) * 160 * s,
      vy: -(120 + rand() * 220) * s,
      r: 1 + rand() * 1.6,
      z,
      t: 0,
      life: 1.2,
    });
  }
}

/** A ripple spreading on the water at x (rings also keep the depth and waterline). */
export const ripple = (x, more) => ({ x, t: 0, life: FX.ripple, ...more });

export function addSparks(fx, x, y, n, rand) {
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2 + rand() * 0.4;
    const v = 60 + rand() * 90;
    fx.sparks.push({ x, y, vx: Math.cos(a) * v, vy: Math.sin(a) * v - 30, t: 0, life: 0.8 });
  }
}

function age(list, dt, move) {
  let j = 0;
  for (const p of list) {
    p.t += dt;
    if (p.t >= p.life) continue;
    move(p);
    list[j++] = p;
  }
  list.length = j;
}

export function stepEffects(Y, dt) {
  const { drops, bubbles, mist, sparks } = Y.fx;
  const surf = YARD.pool.surf;
  age(drops, dt, (p) => {
    p.vy += DROP_G * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    // a drop falling back into the water is gone
    if (p.vy > 0 && p.y > surf && p.z === 1) p.t = p.life;
  });
  age(bubbles, dt, (p) => {
    p.y += p.vy * dt;
    p.x += Math.sin(p.t * 9) * 6 * dt;
    if (p.y < p.top) p.t = p.life;
  });
  age(mist, dt, (p) => {
    p.x += p.vx * dt;
    p.y += p.vy * dt;
  });
  age(sparks, dt, (p) => {
    p.vy += SPARK_G * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
  });
  // The waterfall's mist, rising where the sheet meets the water.
  Y.mistT = (Y.mistT || 0) + dt;
  while (Y.mistT >= MIST_EVERY) {
    Y.mistT -= MIST_EVERY;
    const r = Y.env.rand;
    mist.push({
      x: YARD.fall.x0 - 4 - r() * 26,
      y: surf - 2,
      vx: -6 - r() * 10,
      vy: -8 - r() * 10,
      r: 6 + r() * 8,
      t: 0,
      life: 1.6,
    });
  }
  age(Y.ripples, dt, () => {});
  age(Y.rings, dt, () => {});
}
