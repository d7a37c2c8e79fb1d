// The Yetzer Hara, the smoke monster on the castle bridge: he waits until the player enters his
// arena, closes the way back and locks the camera, then walks, throws dark fire and jumps, a
// little faster with every stomp on his head; the third stomp makes him shrink into smoke and
// the outro begins. His dark fireballs are in boss-fire.js, the outro in boss-outro.js, the
// lava run before him in boss-lava.js.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { cam, world, seams } from './state.js';
import { setTile } from './grid.js';
import { cellKey } from './tiles.js';
import { moveX, moveY, overlap } from './physics.js';
import { puff, sparkle } from './effects.js';
import { ENTITY_STEPS } from './entities.js';
import { anyBusy } from './features.js';
import { addScore } from './score.js';
import { hurt } from './player-life.js';
import { clearDarkfire, stepDarkfire, throwDarkfire } from './boss-fire.js';
import { beginOutro } from './boss-outro.js';

export const BOSS = {
  hp: 3,
  body: { w: 32, h: 50, dx: 10, dy: -6 }, // his fighting body; the feet stay where they were
  waitFall: 300,
  gravity: 1200,
  fall: 420,
  enterPast: 8, // the fight starts once the player's x is this far past the arena's left edge
  closeRows: [10, 11], // the passage under the gate column, closed behind the player
  startShake: 0.3,
  intro: 1.6,
  walk: 34,
  walkFor: 2.1, // seconds of walking at full health; 0.45 s less for every hit taken
  walkLess: 0.45,
  throwChance: 0.6,
  throwGap: 0.6, // s between shots at full health (divided by the speed factor)
  afterThrow: 0.7,
  jumpUp: -370,
  jumpSide: 70,
  landAfter: 0.2,
  landShake: 0.45,
  landPuffs: 10,
  quakeReach: 120, // a player on the ground this near (centres) is thrown up when he lands
  quakeUp: -230,
  dizzy: 1.3,
  inv: 1.6,
  hitShake: 0.3,
  hitSparks: 12,
  hitScore: 2000,
  shrinkFor: 2.4,
  shrinkTo: 0.92, // drawn at 1 - 0.92 * shrink of his size
  goneAfter: 2.6,
  gonePuffs: 14,
  goneSparks: 24,
  edge: 4, // he keeps this far from the arena's edges
};
// The stomp: a zone beyond his sides and above his head, and how the player's fall is judged.
export const STOMP_ZONE = { side: 14, above: 8, depth: 0.7 };
export const AIM = { above: 4, reach: 52, rising: 200, base: 70, perPx: 1.2 };
export const CONTACT = {
  slowRise: 60, // rising slower than this still counts as coming down
  deep: 0.7, // feet no lower than this much of his height below his top
  airDeep: 0.45,
  bounce: -400,
  bounceSide: 110,
  flashBounce: -320,
  starPush: 120,
  push: 170,
  bump: 0.7,
};
const SMOKE = '#2a1d3a';
const PALE = '#e8e2f2';
const NO_CONTACT = new Set(['wait', 'intro', 'defeat', 'gone']);

const countDown = (v, dt) => (v - dt > 1e-9 ? v - dt : 0);
const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
const centre = (e) => e.x + e.w / 2;

/** The speed factor: 1, 1.35, 1.7 as his hits run out. */
export function bossSpeed(b) {
  return 1 + 0.35 * (BOSS.hp - b.hp);
}

const toPlayer = (b) => (centre(world.P) > centre(b) ? 1 : -1);

function setState(b, state) {
  b.state = state;
  b.t = 0;
  b.vx = 0;
}

// The player passed the arena's edge: the way back closes, the camera locks, the music starts.
function startFight(b) {
  const L = world.LV;
  const A = L.arena;
  setState(b, 'intro');
  for (const y of BOSS.closeRows) {
    setTile(A.x0 - 1, y, 'S');
    L.protect.add(cellKey(A.x0 - 1, y));
  }
  cam.lockX0 = A.x0 * TS - TS;
  cam.lockX1 = A.x1 * TS;
  const audio = getAudio();
  audio.startMusic('boss');
  audio.sfx('trumpet');
  cam.shake = Math.max(cam.shake, BOSS.startShake);
}

const STATES = {
  intro(b) {
    b.face = toPlayer(b);
    if (b.t >= BOSS.intro - 1e-9) setState(b, 'walk');
  },
  walk(b, sp) {
    b.face = toPlayer(b);
    b.vx = BOSS.walk * sp * b.face;
    if (b.t < BOSS.walkFor - BOSS.walkLess * (BOSS.hp - b.hp) - 1e-9) return;
    if (seams.random() < BOSS.throwChance) {
      setState(b, 'throw');
      b.shots = BOSS.hp + 1 - b.hp;
      b.fireT = 0;
      return;
    }
    setState(b, 'jump');
    b.vy = BOSS.jumpUp;
    b.vx = BOSS.jumpSide * sp * b.face;
    getAudio().sfx('trumpet');
  },
  throw(b, sp, dt) {
    b.face = toPlayer(b);
    b.fireT += dt;
    if (b.shots > 0) {
      if (b.fireT < BOSS.throwGap / sp - 1e-9) return;
      throwDarkfire(b);
      b.shots -= 1;
      b.fireT = 0;
    } else if (b.fireT >= BOSS.afterThrow - 1e-9) setState(b, 'walk');
  },
  jump(b) {
    if (!b.onGround || b.t < BOSS.landAfter) return;
    setState(b, 'walk');
    land(b);
  },
  dizzy(b, sp) {
    if (b.t >= BOSS.dizzy / sp - 1e-9) setState(b, 'walk');
  },
  defeat(b) {
    b.shrink = Math.min(1, b.t / BOSS.shrinkFor);
    if (seams.random() < 0.5) {
      const s = 1 - BOSS.shrinkTo * b.shrink;
      const x = centre(b) + (seams.random() - 0.5) * b.w * s;
      puff(x, b.y + b.h - b.h * s * seams.random(), 1, SMOKE);
    }
    if (b.t >= BOSS.goneAfter - 1e-9) vanish(b);
  },
};

// A heavy landing: the bridge shakes and a player standing near is thrown into the air.
function land(b) {
  const P = world.P;
  cam.shake = Math.max(cam.shake, BOSS.landShake);
  getAudio().sfx('pound');
  for (let i = 0; i < BOSS.landPuffs; i++)
    puff(b.x + (b.w * (i + 0.5)) / BOSS.landPuffs, b.y + b.h, 1, SMOKE);
  if (P.dead || !P.onGround || Math.abs(centre(P) - centre(b)) > BOSS.quakeReach) return;
  P.vy = BOSS.quakeUp;
  P.onGround = false;
  P.onLift = null;
}

// Shrunk into nothing: a burst of pale smoke and light, his fire gone, and the outro begins.
function vanish(b) {
  setState(b, 'gone');
  b.shrink = 1;
  const cx = centre(b);
  const cy = b.y + b.h / 2;
  puff(cx, cy, BOSS.gonePuffs, PALE);
  sparkle(cx, cy, BOSS.goneSparks);
  const audio = getAudio();
  audio.sfx('poof');
  audio.stopMusic();
  clearDarkfire();
  // A player who died meanwhile retries from the checkpoint instead; an outro would hold the
  // level step and the death would never be seen through.
  if (!world.P.dead) beginOutro(cx);
}

/** A stomp (or a star or MEGA touch) lands on him. */
export function bossHit(b) {
  b.hp -= 1;
  b.inv = BOSS.inv;
  getAudio().sfx('boss');
  cam.shake = Math.max(cam.shake, BOSS.hitShake);
  sparkle(centre(b), b.y + 8, BOSS.hitSparks);
  addScore(BOSS.hitScore, { x: centre(b), y: b.y - 6 });
  setState(b, b.hp <= 0 ? 'defeat' : 'dizzy');
  if (b.hp <= 0) b.shrink = 0;
}

// A running jump from the side is slowed so that it comes down on his head.
function aim(b, P) {
  const dx = Math.abs(centre(P) - centre(b));
  if (b.inv > 0 || P.onGround || P.y + P.h >= b.y + AIM.above) return;
  if (dx > AIM.reach || P.vy < -AIM.rising) return;
  const lim = AIM.base + AIM.perPx * dx;
  P.vx = clamp(P.vx, -lim, lim);
}

/** The player touching him: a stomp, a bounce off while he flashes, a push, or a hurt. */
export function bossContact(b) {
  const P = world.P;
  if (P.dead || P.flag || anyBusy()) return;
  aim(b, P);
  const zone = {
    x: b.x - STOMP_ZONE.side,
    y: b.y - STOMP_ZONE.above,
    w: b.w + 2 * STOMP_ZONE.side,
    h: STOMP_ZONE.above + STOMP_ZONE.depth * b.h,
  };
  const body = overlap(P, b);
  if (!body && !overlap(P, zone)) return;
  const feet = P.y + P.h;
  const air = !P.onGround;
  const above =
    ((P.vy > -CONTACT.slowRise || P.pound) && feet <= b.y + CONTACT.deep * b.h) ||
    (air && feet <= b.y + CONTACT.airDeep * b.h);
  if (!body && !above) return;
  const inv = b.inv > 0;
  const away = centre(P) < centre(b) ? -1 : 1;
  if (above && !inv) {
    bossHit(b);
    Object.assign(P, { vy: CONTACT.bounce, vx: CONTACT.bounceSide * away, onGround: false });
    Object.assign(P, { pound: 0, poundT: 0, jumpHeld: true });
    clearDarkfire();
  } else if (above) {
    P.vy = CONTACT.flashBounce;
    P.onGround = false;
  } else if ((P.star > 0 || P.mega > 0) && !inv) {
    bossHit(b);
    P.vx = CONTACT.starPush * away;
  } else if (b.state === 'dizzy' || inv || air || b.bump > 0) {
    P.vx = CONTACT.push * away;
    if (air) b.bump = CONTACT.bump;
  } else hurt();
}

// His fighting body, once: narrower and taller than the spawned box, feet kept.
function shape(b) {
  const { w, h, dx, dy } = BOSS.body;
  Object.assign(b, { x: b.x + dx, y: b.y + dy, w, h, shaped: true, anim: 0, bump: 0 });
  Object.assign(b, { shots: 0, shrink: 0, fireT: 0 });
}

// He stays inside the arena, a few pixels from its edges.
function keepInArena(b) {
  const A = world.LV.arena;
  if (!A) return;
  const lo = A.x0 * TS + BOSS.edge;
  const hi = A.x1 * TS - BOSS.edge - b.w;
  if (b.x < lo || b.x > hi) {
    b.x = clamp(b.x, lo, hi);
    b.vx = 0;
  }
}

/** The boss's step. */
export function bossUpdate(b, dt) {
  if (b.state === 'gone') return;
  if (!b.shaped) shape(b);
  b.t += dt;
  b.anim += dt;
  b.inv = countDown(b.inv, dt);
  b.bump = countDown(b.bump, dt);
  const A = world.LV.arena;
  if (b.state === 'wait') {
    b.vy = Math.min(BOSS.waitFall, b.vy + BOSS.gravity * dt);
    moveY(b, b.vy * dt);
    if (A && !world.P.dead && world.P.x > A.x0 * TS + BOSS.enterPast) startFight(b);
    return;
  }
  STATES[b.state]?.(b, bossSpeed(b), dt);
  if (b.state === 'gone') return;
  b.vy = Math.min(BOSS.fall, b.vy + BOSS.gravity * dt);
  moveX(b, b.vx * dt);
  moveY(b, b.vy * dt);
  keepInArena(b);
  if (!NO_CONTACT.has(b.state)) bossContact(b);
}

ENTITY_STEPS.boss = bossUpdate;
ENTITY_STEPS.darkfire = stepDarkfire;
