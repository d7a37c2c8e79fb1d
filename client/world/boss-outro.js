// After the smoke monster is gone: light breaks through, a white cloud comes down beside the
// player, the player walks to it and hops on, the recorded cloud song begins as it rises, the
// screen turns white and the level is finished. While this runs nothing else moves, so the
// timer stands still and nothing can hurt the player. `yhOutro.run` is what the drawing reads.
import { getAudio } from '../shell/globals.js';
import { TS, view } from '../shell/screen.js';
import { game, cam, world, seams } from './state.js';
import { moveX, moveY } from './physics.js';
import { sparkle, stepEffects } from './effects.js';
import { updateCamera } from './camera.js';
import { levelDone } from './flag.js';
import { registerFeature } from './features.js';

export const OUTRO = {
  clearAt: 0.5, // the sound `clear`, this long after he is gone
  beside: 46, // the cloud comes down this far from the player, toward where he was
  inset: 40, // ... kept this far inside the arena
  rest: 186, // the cloud's centre y once down on the bridge
  high: 200, // it comes down from this much higher
  downAt: 1.6,
  downFor: 2.4,
  riseAt: 6.2,
  riseFor: 2.6,
  rise: 240,
  fallUntil: 4.4, // until then the player only falls where it is
  gravity: 1200,
  fall: 400,
  walk: 60,
  near: 2, // px from the cloud's centre to hop on
  hopAfter: 5.2,
  hop: -150,
  rideAfter: 5.4,
  stand: 8, // the player's feet rest this far above the cloud's centre
  lift: 120, // px/s the cloud catches up a player below its top
  musicAt: 6.2,
  sparkle: 0.35, // chance per step of a sparkle in the sky
  sparkleFrom: 0.6,
  end: 9.4,
};

const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
const smooth = (k) => k * k * (3 - 2 * k);

/** The cloud's centre y at outro time t: down from above, resting, then rising. */
export function cloudY(t) {
  const d = clamp((t - OUTRO.downAt) / OUTRO.downFor, 0, 1);
  const r = clamp((t - OUTRO.riseAt) / OUTRO.riseFor, 0, 1);
  return OUTRO.rest - OUTRO.high * (1 - smooth(d)) - OUTRO.rise * r * r;
}

/** The outro's record while it runs (the drawing reads it), null otherwise. */
export const yhOutro = { run: null };

/** The outro starts; bx is the boss's last centre x. */
export function beginOutro(bx) {
  game.cleared = false;
  yhOutro.run = {
    t: 0,
    bx,
    cx: null,
    cy: cloudY(0),
    on: false,
    hopped: false,
    music: false,
    clear: false,
    done: false,
  };
}

// Where the cloud comes down: beside the player, toward where the boss was, inside the arena.
function placeCloud(yh, P) {
  const pc = P.x + P.w / 2;
  const dir = pc > yh.bx ? -1 : 1;
  const A = world.LV.arena;
  const lo = A ? A.x0 * TS + OUTRO.inset : -Infinity;
  const hi = A ? A.x1 * TS - OUTRO.inset : Infinity;
  yh.cx = clamp(pc + OUTRO.beside * dir, lo, hi);
}

function fall(P, dt) {
  P.vy = Math.min(OUTRO.fall, P.vy + OUTRO.gravity * dt);
  moveY(P, P.vy * dt);
}

function walkToCloud(yh, P, dt) {
  const dx = yh.cx - (P.x + P.w / 2);
  P.vx = Math.sign(dx) * Math.min(OUTRO.walk, Math.abs(dx) / dt);
  if (dx) P.face = Math.sign(dx);
  moveX(P, P.vx * dt);
  P.runT += Math.abs(P.vx) * dt;
  fall(P, dt);
  if (yh.t < OUTRO.hopAfter || !P.onGround) return;
  if (Math.abs(yh.cx - (P.x + P.w / 2)) > OUTRO.near) return;
  P.vy = OUTRO.hop;
  P.onGround = false;
  yh.hopped = true;
  getAudio().sfx('jump');
}

// On the cloud: the feet fall to its top, or are carried up to it, and stay as it rises.
function ride(yh, P, dt, lastCy) {
  const top = yh.cy - OUTRO.stand;
  const dx = yh.cx - (P.x + P.w / 2);
  P.x += Math.sign(dx) * Math.min(OUTRO.walk * dt, Math.abs(dx));
  P.vx = 0;
  let feet = P.y + P.h;
  if (feet < top) {
    P.vy = Math.min(OUTRO.fall, P.vy + OUTRO.gravity * dt);
    feet = Math.min(top, feet + P.vy * dt);
  } else feet = Math.max(top, feet - Math.max(OUTRO.lift * dt, lastCy - yh.cy));
  if (feet >= top) P.vy = 0;
  P.onGround = feet >= top;
  P.y = feet - P.h;
}

/** One step of the outro. */
export function outroStep(dt) {
  const yh = yhOutro.run;
  if (!yh || yh.done) return;
  const P = world.P;
  yh.t += dt;
  const t = yh.t;
  if (yh.cx === null) placeCloud(yh, P);
  const lastCy = yh.cy;
  yh.cy = cloudY(t);
  if (!yh.clear && t >= OUTRO.clearAt) {
    yh.clear = true;
    getAudio().sfx('clear');
  }
  if (!yh.on && ((yh.hopped && t >= OUTRO.rideAfter) || t >= OUTRO.riseAt)) yh.on = true;
  P.anim += dt;
  if (yh.on) ride(yh, P, dt, lastCy);
  else if (t < OUTRO.fallUntil || !P.onGround) {
    P.vx = 0;
    fall(P, dt);
  } else walkToCloud(yh, P, dt);
  if (!yh.music && t >= OUTRO.musicAt) {
    yh.music = true;
    getAudio().playTrack('cloud');
  }
  if (t >= OUTRO.sparkleFrom && seams.random() < OUTRO.sparkle)
    sparkle(cam.x + seams.random() * view.VW, cam.y + seams.random() * view.VH * 0.4, 1);
  updateCamera(dt);
  cam.y = Math.max(0, cam.y);
  if (t >= OUTRO.end - 1e-9) {
    yh.done = true;
    levelDone();
  }
}

// Once begun the outro holds the level to its end, freezes and banners included.
registerFeature({
  id: 'outro',
  order: 20,
  reset: () => (yhOutro.run = null),
  busy: () => !!yhOutro.run,
  takeover(dt) {
    outroStep(dt);
    stepEffects(dt);
  },
});
