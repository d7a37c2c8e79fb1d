// The smoke monster's dark fireballs: thrown from his raised hand toward where he faces, aimed a
// little at the player's height, flying straight through everything with a small wobble and a
// trail of dark smoke; one that touches the player hurts.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { ENTS, world, seams } from './state.js';
import { overlap } from './physics.js';
import { puff } from './effects.js';
import { nearView } from './camera.js';
import { anyBusy } from './features.js';
import { hurt } from './player-life.js';

export const DARKFIRE = {
  size: 14,
  ahead: 16, // thrown from this far in front of his centre
  below: 7, // ... and this far below his top
  speed: 95, // px/s at full health, 30 more for every hit he has taken
  faster: 30,
  aim: 0.9, // vy = 0.9 x the height difference to the player's middle, within [-60, 80]
  vyMin: -60,
  vyMax: 80,
  wobble: 0.35,
  wobbleRate: 9,
  trail: 0.5,
  life: 6,
  reach: 40, // gone once this far outside the view
  shrink: 2, // its touch box is this much smaller on each side
};
const SMOKE = '#2a1d3a';
const FULL_HP = 3;

/** A dark fireball from boss b toward where he faces. */
export function throwDarkfire(b) {
  const P = world.P;
  const s = DARKFIRE.size;
  const x = b.x + b.w / 2 + DARKFIRE.ahead * b.face - s / 2;
  const y = b.y + DARKFIRE.below - s / 2;
  const dy = P.y + P.h / 2 - (y + s / 2);
  const e = {
    kind: 'darkfire',
    x,
    y,
    w: s,
    h: s,
    vx: (DARKFIRE.speed + DARKFIRE.faster * (FULL_HP - b.hp)) * b.face,
    vy: Math.min(DARKFIRE.vyMax, Math.max(DARKFIRE.vyMin, DARKFIRE.aim * dy)),
    t: 0,
    active: true,
  };
  ENTS.push(e);
  getAudio().sfx('bump');
  return e;
}

/** Every dark fireball goes out (a stomp, his end). */
export function clearDarkfire() {
  for (const e of ENTS) if (e.kind === 'darkfire') e.active = false;
}

export function stepDarkfire(e, dt) {
  if (!e.active) return;
  e.t += dt;
  e.x += e.vx * dt;
  e.y += e.vy * dt + DARKFIRE.wobble * Math.sin(DARKFIRE.wobbleRate * e.t);
  if (seams.random() < DARKFIRE.trail) puff(e.x + e.w / 2, e.y + e.h / 2, 1, SMOKE);
  const below = e.y > world.LV.h * TS;
  if (e.t >= DARKFIRE.life || below || !nearView(e, DARKFIRE.reach)) {
    e.active = false;
    return;
  }
  const P = world.P;
  if (P.dead || P.flag || anyBusy()) return;
  const k = DARKFIRE.shrink;
  if (!overlap(P, { x: e.x + k, y: e.y + k, w: e.w - 2 * k, h: e.h - 2 * k })) return;
  e.active = false;
  hurt();
}
