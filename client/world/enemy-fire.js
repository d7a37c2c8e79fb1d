// The flame form's fireballs: they bounce along the ground, burn the first soldier they touch,
// fizzle against walls and leave embers behind.
import { getAudio } from '../shell/globals.js';
import { ENTS, seams } from './state.js';
import { moveX, moveY, overlap } from './physics.js';
import { puff, ember } from './effects.js';
import { defeat, ENEMY } from './enemies.js';
import { nearView } from './camera.js';

export const FIREBALL = { gravity: 1000, fall: 300, bounce: -190, reach: 48, embers: 0.5 };
const ORANGE = '#ff9a2a';

export function stepFireball(e, dt) {
  e.life -= dt;
  if (e.life <= 1e-9 || !nearView(e, FIREBALL.reach)) {
    e.active = false;
    return;
  }
  const cx = () => e.x + e.w / 2;
  const cy = () => e.y + e.h / 2;
  e.vy = Math.min(FIREBALL.fall, e.vy + FIREBALL.gravity * dt);
  moveX(e, e.vx * dt);
  if (e.hitWall) {
    puff(cx(), cy(), 3, ORANGE);
    getAudio().sfx('bump');
    e.active = false;
    return;
  }
  moveY(e, e.vy * dt);
  if (e.onGround) e.vy = FIREBALL.bounce;
  for (const o of ENTS) {
    if (!o.active || !overlap(o, e)) continue;
    // The boss only puts it out.
    if (o.kind !== 'boss' && !ENEMY.has(o.kind)) continue;
    if (o.kind !== 'boss') defeat(o, 'fire');
    e.active = false;
    return;
  }
  if (seams.random() < FIREBALL.embers) ember(cx(), cy());
}
