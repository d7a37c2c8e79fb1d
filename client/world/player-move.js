// How the buttons move the player: walking, running and skidding, crouching and crawling, the
// jumps (with coyote time and a buffered press), the wall jump, the double jump, spins and
// twirls, the start of a pound, gravity with its fall limits, and the wall slide.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { world } from './state.js';
import { solid } from './grid.js';
import { sparkle, puff } from './effects.js';
import { AB, FORM, setCrouch } from './player.js';
import { startPound } from './player-pound.js';

// Speeds in px/s, accelerations in px/s², times in s.
export const MOVE = {
  walkMax: 88,
  runMax: 152,
  runMaxFast: 172,
  crawl: 62,
  crouchSlow: 260,
  skid: 900,
  skidDust: 60, // skidding faster than this raises dust
  skidDustEvery: 0.12,
  runAccel: 420,
  walkAccel: 330,
  overLimit: 300, // above the limit (run let go) speed falls toward it
  airAccel: 300,
  stop: 380,
};

export const JUMP = {
  coyote: 0.1,
  buffer: 0.13,
  base: 318,
  perSpeed: 0.2, // a running start jumps higher
  abilityJump: 1.08,
  mega: 1.08,
  mini: 0.92,
  poundHop: 250,
  wallVx: 155,
  wallVy: 300,
  wallLock: 0.13,
  double: 0.86,
  spin: 0.93,
  twirlRise: 150,
  twirlTime: 0.28,
  twirlGravity: 0.3,
  poundFromHop: -40, // a pound hop turns into a pound once it rises slower than this
};

export const GRAVITY = {
  rising: 700,
  risingFloat: 620,
  falling: 1500,
  hang: 60, // below this |vy| a held jump hangs at half gravity
  miniScale: 0.55,
  fall: 300,
  fallMini: 150,
  fallFloat: 120,
  fallSpin: 200,
  fallWall: 70,
};

const WALL_PUFF_EVERY = 0.1;
const WALL_PROBE = 4; // the wall is tested this far inside the body's top and bottom
const DUST = '#d8c8a8';
const WHITE = '#ffffff';

/** Counts a timer down to 0; the small slack keeps float tails from adding a step. */
export const countDown = (v, dt) => (v - dt > 1e-9 ? v - dt : 0);
const toward0 = (v, d) => (v > 0 ? Math.max(0, v - d) : Math.min(0, v + d));

/** Right held minus left held. */
export const direction = (I) => (I.held.right ? 1 : 0) - (I.held.left ? 1 : 0);

/** The take-off speed of a jump from the current speed, form and ability. */
export function jumpSpeed(P) {
  const a = AB() === 'jump' ? JUMP.abilityJump : 1;
  const b = P.mega > 0 ? JUMP.mega : P.form === FORM.mini ? JUMP.mini : 1;
  return a * (JUMP.base + JUMP.perSpeed * Math.abs(P.vx)) * b;
}

/** Crouching: down on the ground crouches; letting go stands up where there is room. */
export function crouchStep(P, I) {
  if (P.onGround && I.held.down && !P.pound && !(P.mega > 0) && P.form !== FORM.mini)
    setCrouch(true);
  else if (!I.held.down) setCrouch(false);
}

/** Horizontal motion, first matching rule. */
export function walkStep(P, I, dt) {
  const dir = direction(I);
  const running = I.held.B || I.held.X;
  P.skid = false;
  if (P.pound) {
    P.vx = 0;
  } else if (P.wallLock > 0) {
    P.wallLock = countDown(P.wallLock, dt);
  } else if (P.crouch && P.onGround && AB() === 'crawl' && dir) {
    P.vx = MOVE.crawl * dir;
    P.face = dir;
  } else if (P.crouch && P.onGround) {
    P.vx = toward0(P.vx, MOVE.crouchSlow * dt);
  } else if (dir) {
    const limit = running ? (AB() === 'fast' ? MOVE.runMaxFast : MOVE.runMax) : MOVE.walkMax;
    if (P.onGround && P.vx * dir < 0) skidStep(P, dir, dt);
    else if (P.onGround) {
      const sp = Math.abs(P.vx);
      const acc = running ? MOVE.runAccel : MOVE.walkAccel;
      if (sp < limit) P.vx = dir * Math.min(limit, sp + acc * dt);
      else if (sp > limit) P.vx = dir * Math.max(limit, sp - MOVE.overLimit * dt);
    } else if (P.vx * dir < limit) {
      P.vx = Math.min(limit, Math.max(-limit, P.vx + MOVE.airAccel * dt * dir));
    }
    if (P.onGround || !P.spin) P.face = dir;
  } else if (P.onGround) {
    P.vx = toward0(P.vx, MOVE.stop * dt);
  }
}

function skidStep(P, dir, dt) {
  P.vx += MOVE.skid * dt * dir;
  P.skid = true;
  P.skidT = countDown(P.skidT, dt);
  if (Math.abs(P.vx) > MOVE.skidDust && P.skidT <= 0) {
    P.skidT = MOVE.skidDustEvery;
    puff(P.x + P.w / 2 + 4 * dir, P.y + P.h, 1, DUST);
  }
}

// Leaving the ground by a jump or a spin: the lift is left too and both grace timers are spent.
function takeOff(P) {
  setCrouch(false);
  P.onGround = false;
  P.onLift = null;
  P.coyote = 0;
  P.jumpBuf = 0;
}

/** Coyote time, the jump buffer, then the jumps, first matching rule. */
export function jumpStep(P, I, dt) {
  const audio = getAudio();
  P.coyote = P.onGround ? JUMP.coyote : countDown(P.coyote, dt);
  P.jumpBuf = I.pressed.A ? JUMP.buffer : countDown(P.jumpBuf, dt);
  if (P.onGround) P.djUsed = false;
  const jv = jumpSpeed(P);
  const buffered = P.jumpBuf > 0 && P.coyote > 0 && !P.pound;
  if (buffered && I.held.down) {
    setCrouch(false);
    P.vy = -JUMP.poundHop;
    P.jumpBuf = P.coyote = 0;
    P.poundHop = true;
    P.jumpHeld = false;
    audio.sfx('jump');
  } else if (buffered) {
    takeOff(P);
    P.vy = -jv;
    P.jumpHeld = true;
    P.spin = false;
    P.squash = -1;
    audio.sfx(P.form === FORM.small ? 'jump' : 'bigjump');
  } else if (P.jumpBuf > 0 && !P.onGround && P.wallSide && !P.pound) {
    P.vx = -JUMP.wallVx * P.wallSide;
    P.vy = -JUMP.wallVy;
    P.face = -P.wallSide;
    P.wallLock = JUMP.wallLock;
    P.jumpHeld = true;
    P.spin = false;
    P.jumpBuf = 0;
    audio.sfx('jump');
    puff(P.x + (P.wallSide > 0 ? P.w : 0), P.y + P.h / 2, 3, WHITE);
    P.wallSide = 0;
  } else if (
    AB() === 'double' &&
    I.pressed.A &&
    !P.onGround &&
    P.coyote <= 0 &&
    !P.wallSide &&
    !P.pound &&
    !P.djUsed &&
    !(P.mega > 0)
  ) {
    P.vy = -JUMP.double * jv;
    P.jumpHeld = true;
    P.spin = false;
    P.djUsed = true;
    P.jumpBuf = 0;
    audio.sfx('jump');
    puff(P.x + P.w / 2, P.y + P.h, 5, WHITE);
  }
}

/** Y: a spin jump from the ground, or a twirl in the air. */
export function spinStep(P, I) {
  if (!I.pressed.Y || P.pound) return;
  const audio = getAudio();
  if (P.onGround || P.coyote > 0) {
    const jv = jumpSpeed(P);
    takeOff(P);
    P.vy = -JUMP.spin * jv;
    P.spin = true;
    P.jumpHeld = true;
    P.twirls = AB() === 'spin' ? 1 : 0;
    audio.sfx('spin');
  } else if (P.twirls > 0 || (!P.spin && !P.usedTwirl)) {
    if (P.twirls > 0) P.twirls--;
    else P.usedTwirl = true;
    P.spin = true;
    if (P.vy > -JUMP.twirlRise) P.vy = -JUMP.twirlRise;
    P.twirlT = JUMP.twirlTime;
    audio.sfx('spin');
    sparkle(P.x + P.w / 2, P.y + P.h / 2, 4);
  }
}

/** Down in the air starts a pound; a pound hop turns into one near its top. */
export function poundStep(P, I) {
  if (P.pound) return;
  if (I.pressed.down && !P.onGround && !P.wallSide) startPound();
  else if (P.poundHop && P.vy > JUMP.poundFromHop) startPound();
}

/** Gravity and the fall limits; the pound has its own fixed fall. */
export function gravityStep(P, I, dt) {
  if (P.pound === 1) {
    P.vy = 0;
    P.poundT = countDown(P.poundT, dt);
    if (P.poundT <= 0) P.pound = 2;
  }
  if (P.pound === 2) {
    P.vy = 440;
    return;
  }
  if (P.pound) return;
  const ab = AB();
  const mini = P.form === FORM.mini;
  let g = GRAVITY.falling;
  if (P.jumpHeld && P.vy < 0) g = ab === 'float' ? GRAVITY.risingFloat : GRAVITY.rising;
  if (P.jumpHeld && Math.abs(P.vy) < GRAVITY.hang) g /= 2;
  if (P.twirlT > 0) {
    g *= JUMP.twirlGravity;
    P.twirlT = countDown(P.twirlT, dt);
  }
  if (mini && !(P.mega > 0)) g *= GRAVITY.miniScale;
  P.vy += g * dt;
  let cap = mini ? GRAVITY.fallMini : GRAVITY.fall;
  if (ab === 'float' && I.held.A && P.vy > 0) cap = Math.min(cap, GRAVITY.fallFloat);
  if (P.spin) cap = Math.min(cap, GRAVITY.fallSpin);
  if (P.wallSide) cap = Math.min(cap, GRAVITY.fallWall);
  if (P.vy > cap) P.vy = cap;
}

/** After moving: falling in the air against a wall with the direction held slides on it. */
export function wallSlideStep(P, I, dt) {
  const dir = direction(I);
  const was = P.wallSide;
  P.wallSide = 0;
  if (P.onGround || P.pound || P.vy <= 0 || !dir) return;
  const col = Math.floor((dir > 0 ? P.x + P.w + 1 : P.x - 1) / TS);
  if (col < 0 || col >= world.LV.w) return;
  if (!solid(col, Math.floor((P.y + WALL_PROBE) / TS))) return;
  if (!solid(col, Math.floor((P.y + P.h - WALL_PROBE) / TS))) return;
  P.wallSide = dir;
  P.face = dir;
  P.wallPuffT = was ? countDown(P.wallPuffT, dt) : 0;
  if (P.wallPuffT <= 0) {
    P.wallPuffT = WALL_PUFF_EVERY;
    puff(P.x + (dir > 0 ? P.w : 0), P.y + P.h - 4, 1, WHITE);
  }
}
