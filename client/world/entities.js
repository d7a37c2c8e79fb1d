// The entity step, by kind. Checkpoints and signs live here; soldiers, shields, fireballs, items
// and lifts in their own modules. The flag, the gate and the boss add their steps to
// ENTITY_STEPS from their modules. A kind without a step stands still.
import { getAudio } from '../shell/globals.js';
import { game, world } from './state.js';
import { nearView } from './camera.js';
import { overlap } from './physics.js';
import { growBig } from './player.js';
import { sparkle } from './effects.js';
import { stepWalker, stepFlyer, stepFlat } from './enemy-walk.js';
import { stepShield } from './enemy-shield.js';
import { stepFireball } from './enemy-fire.js';
import { stepItem } from './items.js';
import { stepLift } from './lifts.js';

const SIGN_REACH = 8; // how far beside or above a sign the player still reads it
const WAKE_REACH = 48; // a soldier starts moving once it comes this near the visible area
// The kinds that sleep until first seen, so the soldiers far ahead wait for the player. The
// others are the player's own (fire, items), react only to the player, or swing unseen alike.
const SLEEPERS = new Set(['soldier', 'hoplite', 'flyer', 'flat', 'shield']);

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

/** kind -> step(e, dt). */
export const ENTITY_STEPS = {
  check: stepCheck,
  sign: stepSign,
  lift: stepLift,
  soldier: stepWalker,
  hoplite: stepWalker,
  flyer: stepFlyer,
  flat: stepFlat,
  shield: stepShield,
  fireball: stepFireball,
  item: stepItem,
};

/** One entity's step. A soldier sleeps until it first comes near the view, then runs even off
 * screen. */
export function updateEntity(e, dt) {
  if (!e.awake && SLEEPERS.has(e.kind)) {
    if (!nearView(e, WAKE_REACH)) return;
    e.awake = true;
  }
  ENTITY_STEPS[e.kind]?.(e, dt);
}
