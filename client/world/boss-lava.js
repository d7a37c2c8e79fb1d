// The lava run before the castle bridge: lightning over the castle now and then, and fireballs
// falling from the sky around the player on the way to the arena. Both live in `LV.lava`, which
// the castle drawing reads (the bolt's points are in screen pixels). The lava itself is only
// drawn: falling into it is the ordinary pit death.
import { getAudio } from '../shell/globals.js';
import { TS, view } from '../shell/screen.js';
import { cam, world } from './state.js';
import { solid } from './grid.js';
import { overlap } from './physics.js';
import { between, sparkle, sweep } from './effects.js';
import { anyBusy } from './features.js';
import { hurt } from './player-life.js';
import { yhOutro } from './boss-outro.js';
import { registerFeature } from './features.js';

export const BOLT = {
  every: [3.5, 7.5],
  life: 0.45,
  margin: 40, // starts at least this far from the screen's edges
  step: [8, 18], // each segment goes this far down ...
  jitter: 14, // ... and up to this far sideways
  shake: 0.15,
};
export const FALLING = {
  every: [1.1, 2.4],
  r: [5, 7.5],
  above: 20, // starts this far above the screen
  ahead: [-40, 170], // around the player's x
  drift: [-18, 6],
  fall: [70, 110],
  accel: 120,
  max: 190,
  fromCol: 24, // they fall while the player is between this column ...
  stopBefore: 4, // ... and this many columns before the arena's gate (x0 - 2)
  spawnFrom: 26, // and start between this column ...
  spawnBefore: 3, // ... and this many columns before the gate
  narrow: 2, // the player's box is this much narrower on each side
  hitSparks: 8,
  cellSparks: 6,
};

/** The boss level's sky and lava state, made on its first step. */
export function lavaState(L = world.LV) {
  if (!L.lava)
    L.lava = { fb: [], nf: between(...FALLING.every), bolt: null, nb: between(...BOLT.every) };
  return L.lava;
}

/** A jagged bolt from the top of the screen down to half its height (screen pixels). */
export function makeBolt() {
  const { VW, VH } = view;
  let x = between(BOLT.margin, VW - BOLT.margin);
  let y = 0;
  const pts = [{ x, y }];
  while (y < VH / 2) {
    y = Math.min(VH / 2, y + between(...BOLT.step));
    x += between(-BOLT.jitter, BOLT.jitter);
    pts.push({ x, y });
  }
  return { pts, age: 0 };
}

function lightning(lv, dt) {
  if (lv.bolt && (lv.bolt.age += dt) >= BOLT.life) lv.bolt = null;
  lv.nb -= dt;
  if (lv.nb > 0) return;
  lv.nb = between(...BOLT.every);
  lv.bolt = makeBolt();
  cam.shake = Math.max(cam.shake, BOLT.shake);
  getAudio().sfx('pound');
}

// The gate column of the arena (x0 - 2 is the last column of the run before it).
function gateCol(L) {
  return (L.arena ? L.arena.x0 : L.w) - 2;
}

function spawnFire(lv, L, P) {
  const x = P.x + between(...FALLING.ahead);
  const lo = FALLING.spawnFrom * TS;
  const hi = (gateCol(L) - FALLING.spawnBefore) * TS;
  lv.fb.push({
    x: Math.min(Math.max(x, lo), hi),
    y: cam.y - FALLING.above,
    vx: between(...FALLING.drift),
    vy: between(...FALLING.fall),
    r: between(...FALLING.r),
  });
}

// Moves one fireball; returns false when it is gone.
function stepFire(f, L, P, dt) {
  f.vy = Math.min(FALLING.max, f.vy + FALLING.accel * dt);
  f.x += f.vx * dt;
  f.y += f.vy * dt;
  const n = FALLING.narrow;
  const body = { x: P.x + n, y: P.y, w: P.w - 2 * n, h: P.h };
  const ball = { x: f.x - f.r, y: f.y - f.r, w: 2 * f.r, h: 2 * f.r };
  if (!P.dead && !P.flag && !anyBusy() && overlap(body, ball)) {
    sparkle(f.x, f.y, FALLING.hitSparks);
    hurt();
    return false;
  }
  if (solid(Math.floor(f.x / TS), Math.floor((f.y + f.r) / TS))) {
    sparkle(f.x, f.y, FALLING.cellSparks);
    return false;
  }
  return f.y - f.r <= L.h * TS;
}

/** The lava run's step (every full step of the boss level). */
export function lavaStep(dt) {
  const L = world.LV;
  const P = world.P;
  const lv = lavaState(L);
  lightning(lv, dt);
  const inRun = P.x >= FALLING.fromCol * TS && P.x <= (gateCol(L) - FALLING.stopBefore) * TS;
  if (!P.dead && !yhOutro.run && inRun && (lv.nf -= dt) <= 0) {
    lv.nf = between(...FALLING.every);
    spawnFire(lv, L, P);
  }
  sweep(lv.fb, (f) => !stepFire(f, L, P, dt));
}

// The falling fire and the lightning run in every full step of the boss level.
const BOSS_KEY = '1-5';
registerFeature({
  id: 'lava',
  order: 310,
  step(dt) {
    const L = world.LV;
    if (!L.room && L.key === BOSS_KEY) lavaStep(dt);
  },
});
