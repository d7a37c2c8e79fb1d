// Walking soldiers and hoplites, winged flyers, and a stomped soldier lying flat.
import { TS } from '../shell/screen.js';
import { world } from './state.js';
import { moveX, moveY, groundAhead } from './physics.js';
import { AB } from './player.js';
import { enemyVsPlayer, WALK } from './enemies.js';

export const FALL = { gravity: 1200, max: 300, lost: 32 };
export const FLY = { swing: 26, rate: 2.2, reach: 40 };
export const FLAT_LIFE = 0.6;

/** Gravity, then a fall below the level removes the body. Shared by walkers and shields. */
export function fallStep(e, dt) {
  e.vy = Math.min(FALL.max, (e.vy || 0) + FALL.gravity * dt);
  moveY(e, e.vy * dt);
  if (e.y > world.LV.h * TS + FALL.lost) e.active = false;
}

/** A soldier walks off ledges; a hoplite turns back at them. Both turn at walls. */
export function stepWalker(e, dt) {
  e.anim = (e.anim || 0) + dt;
  const dir = Math.sign(e.vx);
  if (e.kind === 'hoplite' && e.onGround && dir && !groundAhead(e, dir)) e.vx = -e.vx;
  moveX(e, e.vx * dt * (AB() === 'calm' ? WALK.calm : 1));
  if (e.hitWall) e.vx = -e.hitWall * Math.abs(e.vx);
  fallStep(e, dt);
  if (e.active) enemyVsPlayer(e);
}

/** A flyer bobs on a sine wave and patrols 40 px either side of where it started, through
 * anything. */
export function stepFlyer(e, dt) {
  e.anim = (e.anim || 0) + dt;
  e.y = e.baseY + FLY.swing * Math.sin(FLY.rate * e.anim);
  e.x += e.vx * dt;
  if (e.x > e.x0 + FLY.reach) {
    e.x = e.x0 + FLY.reach;
    e.vx = -Math.abs(e.vx);
  } else if (e.x < e.x0 - FLY.reach) {
    e.x = e.x0 - FLY.reach;
    e.vx = Math.abs(e.vx);
  }
  e.onGround = false;
  enemyVsPlayer(e);
}

/** A stomped soldier lies a moment, then is gone. */
export function stepFlat(e, dt) {
  e.t = (e.t || 0) + dt;
  if (e.t >= FLAT_LIFE - 1e-9) e.active = false;
}
