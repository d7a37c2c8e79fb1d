// The Greek soldiers and what the player does to them: touching, stomping (with the combo and the
// bounce), kicking shields, and every kind of defeat. The steps of each kind are in
// enemy-walk.js, enemy-shield.js and enemy-fire.js.
import { getAudio } from '../shell/globals.js';
import { IMG, imgReady } from '../shell/assets.js';
import { cam, world, who } from './state.js';
import { overlap } from './physics.js';
import { looksRandom, puff, sparkle, flipFx } from './effects.js';
import { anyBusy } from './features.js';
import { AB, stompBounce } from './player.js';
import { addScore } from './score.js';
import { hurt } from './player-life.js';

/** The kinds that fight: bumped from below, pounded, hit by shields, fire, star and MEGA. */
export const ENEMY = new Set(['soldier', 'hoplite', 'flyer', 'shield']);
export const BUMPABLE = ENEMY;
export const POUNDABLE = ENEMY;

export const WALK = { soldier: 30, hoplite: 28, calm: 0.65 };
export const SHIELD = {
  w: 14,
  h: 13,
  slide: 230,
  rest: 7, // seconds at rest before it stands up again
  restGrace: 0.2,
  kickGrace: 0.25,
  kickScore: 400,
};
export const STOMP = { score: 100, maxCombo: 8, giggle: 6 };
const DEFEAT_SCORE = 200;
const MEGA_TOUCH_SHAKE = 0.1;
const WHITE = '#ffffff';
const PALE_BLUE = '#bfe4ff';
// With the toilet look these flush when they go.
const FLUSHED = new Set(['soldier', 'hoplite', 'flyer', 'flat']);

/** Whether the toilet look is on: the father plays and his toilet picture has loaded (the
 * soldiers flush rather than fall, and sound it). */
export function tottyMode() {
  const id = world.P?.ch?.id ?? who.ch?.id;
  return id === 'totty' && imgReady(IMG.toilet1);
}

/** 1 when the player is right of the entity's centre, else −1. */
export function towardPlayer(e) {
  const P = world.P;
  return P.x + P.w / 2 > e.x + e.w / 2 ? 1 : -1;
}

const centre = (e) => ({ x: e.x + e.w / 2, y: e.y + e.h / 2 });

/** A hoplite's shield lying at rest where its feet were. */
export function toShield(e) {
  const bottom = e.y + e.h;
  Object.assign(e, { kind: 'shield', w: SHIELD.w, h: SHIELD.h, vx: 0, vy: 0 });
  Object.assign(e, { y: bottom - SHIELD.h, t: SHIELD.rest, grace: SHIELD.restGrace });
}

// A stomp changes rather than removes.
const STOMPED = {
  soldier(e) {
    Object.assign(e, { kind: 'flat', vx: 0, vy: 0, t: 0 });
  },
  flyer(e) {
    Object.assign(e, { kind: 'hoplite', vx: WALK.hoplite * towardPlayer(e), vy: 0, anim: 0 });
  },
  hoplite: toShield,
};

/** An enemy defeated; how is stomp, spin, pound, bump, shell, fire or star. Never a boss. */
export function defeat(e, how) {
  if (e.kind === 'boss' || !e.active) return;
  const audio = getAudio();
  const toilet = tottyMode();
  const c = centre(e);
  if (how === 'stomp' && STOMPED[e.kind]) {
    STOMPED[e.kind](e);
    audio.sfx(toilet ? 'flush' : 'stomp');
    if (toilet && e.kind === 'flat') puff(c.x, e.y + e.h - 2, 5, PALE_BLUE, looksRandom);
    return;
  }
  e.active = false;
  audio.sfx(toilet && FLUSHED.has(e.kind) ? 'flush' : 'poof');
  puff(c.x, c.y, 6, WHITE);
  sparkle(c.x, c.y, 5);
  flipFx(e);
  addScore(DEFEAT_SCORE, { x: c.x, y: e.y });
}

// The player comes down on it: falling or pounding, feet not yet deep past its top.
function fromAbove(P, e) {
  if (!(P.vy > 0 || P.pound)) return false;
  return P.y + P.h - e.y < Math.max(10, P.vy / 60 + 6);
}

function touchShield(e, P, above) {
  const audio = getAudio();
  if (e.vx === 0) {
    if (e.grace > 0) return;
    e.vx = (P.x + P.w / 2 < e.x + e.w / 2 ? 1 : -1) * SHIELD.slide;
    e.grace = SHIELD.kickGrace;
    audio.sfx('kick');
    addScore(SHIELD.kickScore, { x: e.x + e.w / 2, y: e.y });
    if (above) stompBounce();
    return;
  }
  if (above) {
    Object.assign(e, { vx: 0, t: SHIELD.rest, grace: SHIELD.restGrace });
    audio.sfx(tottyMode() ? 'flush' : 'stomp');
    stompBounce();
    return;
  }
  if (e.grace <= 0) hurt();
}

/** Contact between an enemy and the player. */
export function enemyVsPlayer(e) {
  const P = world.P;
  if (P.dead || P.flag || anyBusy() || !e.active || !overlap(P, e)) return;
  if (P.star > 0 || P.mega > 0) {
    defeat(e, 'star');
    if (P.mega > 0) cam.shake = Math.max(cam.shake, MEGA_TOUCH_SHAKE);
    return;
  }
  const above = fromAbove(P, e);
  if (e.kind === 'shield') return touchShield(e, P, above);
  if (!above) return hurt();
  if (P.spin || P.pound) {
    const pounding = !!P.pound;
    defeat(e, 'spin');
    if (!pounding) stompBounce();
    return;
  }
  defeat(e, 'stomp');
  stompBounce();
  addScore(STOMP.score * Math.min(STOMP.maxCombo, P.combo), { x: e.x + e.w / 2, y: e.y });
  if (AB() === 'giggle') sparkle(e.x + e.w / 2, e.y - 4, STOMP.giggle);
}
