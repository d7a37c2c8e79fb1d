// The entity step, by kind. Checkpoints, signs and lifts live here; the other kinds (soldiers,
// hoplites, flyers, shields, fireballs, items, the flag, the gate, the boss) are added to
// ENTITY_STEPS by their own modules. A kind without a step stands still.
import { getAudio } from '../shell/globals.js';
import { game, world } from './state.js';
import { overlap } from './physics.js';
import { growBig } from './player.js';
import { sparkle } from './effects.js';

const LIFT_RATE = 0.9;
const SIGN_REACH = 8; // how far beside or above a sign the player still reads it

function stepCheck(e) {
  const P = world.P;
  if (e.taken || P.dead || P.x + P.w <= e.x) return;
  e.taken = true;
  game.check = e.x;
  getAudio().sfx('check');
  sparkle(e.x + e.w / 2, e.y + 6, 10);
  if (P.form === 0) growBig();
}

function stepSign(e) {
  const zone = {
    x: e.x - SIGN_REACH,
    y: e.y - SIGN_REACH,
    w: e.w + 2 * SIGN_REACH,
    h: e.h + SIGN_REACH,
  };
  if (overlap(world.P, zone)) world.signNear = e;
}

function stepLift(e, dt) {
  e.px = e.x;
  e.py = e.y;
  e.t += dt;
  const s = Math.sin(LIFT_RATE * e.t);
  e.x = e.x0 + e.dx * s;
  e.y = e.y0 + e.dy * s;
}

/** kind -> step(e, dt). */
export const ENTITY_STEPS = { check: stepCheck, sign: stepSign, lift: stepLift };

/** Slot: an enemy defeated; how is stomp, spin, pound, bump, shell, fire or star. */
export function defeat() {}

export function updateEntity(e, dt) {
  ENTITY_STEPS[e.kind]?.(e, dt);
}
