// The yard's rules: the drone setting the player down, walking and jumping on the deck and the
// waterfall wall, falling into the pool, swimming and climbing out, the big coin and the way
// out on the left. Steps take dt and an input record and push what should be heard onto
// Y.events; drawing reads the record. The environment (random source, coin calls) is given.
import { COIN, FX, LANDING, MOVE, YARD } from './data.js';
import { addDrops, addSparks, ripple, stepEffects } from './fx.js';
import { makeKids, stepKids } from './kids.js';

const { pool, fall, ground } = YARD;
const BODY = 6; // half the player's width where a wall stops him

/** The solid blocks of the yard, left to right: the deck, the waterfall wall, the far deck.
 * Between the first two lies the pool's open water. */
export const SOLIDS = [
  { x0: -Infinity, x1: pool.x0, top: ground },
  { x0: fall.x0, x1: fall.x1, top: fall.top },
  { x0: fall.x1, x1: Infinity, top: ground },
];

/** What holds the player at x: the waterfall wall's top over its span, nothing over the open
 * water, the deck elsewhere. */
export function solidTop(x) {
  if (x >= fall.x0 && x <= fall.x1) return fall.top;
  if (x > pool.x0 && x < pool.x1) return null;
  return ground;
}

/** What the feet at height `feet` stand on with the player's middle at x: the highest top not
 * above the feet under any part of them (a toe on the coping holds), or null over open water. */
export function footTop(x, feet = -Infinity) {
  let top = null;
  for (const b of SOLIDS) {
    if (x + BODY <= b.x0 || x - BODY >= b.x1 || b.top < feet - 0.01) continue;
    if (top === null || b.top < top) top = b.top;
  }
  return top;
}

/** The feet's depth when floating: the head above the water. */
export const FLOAT_Y = pool.surf + MOVE.float * MOVE.h;

const smooth = (s) => s * s * (3 - 2 * s);
const blip = (a, b, vol, len) => ({ kind: 'blip', a, b, vol, len });

/** A fresh yard: the player hanging under the drone at the landing spot. */
export function createYard({ rand = Math.random, take = () => false, has = false, kids = [], h3 }) {
  return {
    t: 0,
    env: { rand, take },
    P: {
      x: YARD.droneLand,
      y: LANDING.fromY + LANDING.hang,
      vx: 0,
      vy: 0,
      face: 1,
      onGround: false,
      swimming: false,
      climbing: false,
      climbDir: 0,
      run: 0,
      bubbleT: 0,
      rippleT: 0,
    },
    land: { t: 0, x: YARD.droneLand, y: LANDING.fromY, vy: 0, let: false, off: false },
    big: { taken: !!has, shown: false, showT: 0, vanish: -1 },
    kids: makeKids(kids, rand, h3),
    fx: { drops: [], bubbles: [], mist: [], sparks: [] },
    ripples: [],
    rings: [],
    events: [],
    leaving: false,
    camX: 0,
  };
}

// The drone comes down until the player's feet reach the deck, lets go, then climbs away.
function stepLanding(Y, dt) {
  const L = Y.land;
  const P = Y.P;
  if (!L.let) {
    L.t += dt;
    const k = smooth(Math.min(1, L.t / LANDING.dur));
    L.y = LANDING.fromY + (ground - LANDING.hang - LANDING.fromY) * k;
    P.x = L.x;
    P.y = L.y + LANDING.hang;
    if (L.t >= LANDING.dur) {
      L.let = true;
      Object.assign(P, { y: ground, vy: 0, onGround: true });
      Y.events.push(blip(660, 990, 0.05, 0.15));
    }
    return;
  }
  L.vy += LANDING.climb * dt;
  L.y -= (20 + L.vy) * dt;
  L.x += LANDING.drift * dt;
  if (!L.off && Y.t >= LANDING.soundOff) {
    L.off = true;
    Y.events.push({ kind: 'droneOff' });
  }
}

// A wall (a block whose top is above the feet) stops the body from the side it came from.
function blockSides(x, nx, feet) {
  for (const b of SOLIDS) {
    if (feet <= b.top + 0.01) continue;
    if (x <= b.x0 - BODY && nx > b.x0 - BODY) nx = b.x0 - BODY;
    else if (x >= b.x1 + BODY && nx < b.x1 + BODY) nx = b.x1 + BODY;
  }
  return nx;
}

function ease(v, target, rate, dt) {
  return v + (target - v) * Math.min(1, rate * dt);
}

// On the deck, on the wall, in the air, or climbing out of the pool.
function stepLand(Y, inp, dir, dt) {
  const P = Y.P;
  if (P.climbing) P.vx = P.climbDir * MOVE.walk;
  else P.vx = ease(P.vx, dir * MOVE.walk, MOVE.walkEase, dt);
  if (inp.jumpPressed && P.onGround) {
    P.vy = -MOVE.jump;
    P.onGround = false;
    Y.events.push(blip(520, 780, 0.05, 0.12));
  }
  const cut = P.vy < -MOVE.cutAbove && !inp.jumpHeld && !P.climbing ? MOVE.cut : 0;
  return MOVE.gravity + cut;
}

// The climb's upward speed: enough to get the feet over the top beside the wall.
function climbSpeed(top, y) {
  return Math.max(MOVE.climb, Math.sqrt(2 * MOVE.gravity * (y - top + MOVE.climbClear)));
}

function stepSwim(Y, inp, dir, dt) {
  const P = Y.P;
  P.vx = ease(P.vx, dir * MOVE.swim, MOVE.swimEase, dt);
  if (inp.jumpPressed) {
    const dl = P.x - pool.x0;
    const dr = pool.x1 - P.x;
    if (Math.abs(P.y - FLOAT_Y) <= MOVE.climbNear && Math.min(dl, dr) <= MOVE.climbWall) {
      P.climbing = true;
      P.climbDir = dl <= dr ? -1 : 1;
      P.face = P.climbDir;
      P.vy = -climbSpeed(solidTop(P.climbDir < 0 ? pool.x0 : pool.x1), P.y);
      P.vx = P.climbDir * MOVE.walk;
      return MOVE.gravity;
    }
    P.vy = -MOVE.stroke;
    Y.events.push({ kind: 'bubble' });
  }
  P.vy *= MOVE.damp ** dt;
  return (P.y > FLOAT_Y ? -MOVE.buoy : MOVE.sink) + (inp.down ? MOVE.dive : 0);
}

function splashIn(Y) {
  const P = Y.P;
  const s = Math.min(1.6, Math.abs(P.vy) / 300 + 0.5);
  P.swimming = true;
  P.climbing = false;
  P.onGround = false;
  Y.events.push({ kind: 'splash', big: s > 1 });
  Y.ripples.push(ripple(P.x));
  addDrops(Y.fx, P.x, pool.surf, Math.round(26 * s), s, Y.env.rand);
  P.vy *= 0.35;
}

/** One step of the player against the yard's geometry. `inp`: left, right, down, jumpHeld,
 * jumpPressed. */
export function stepPlayer(Y, inp, dt) {
  const P = Y.P;
  const dir = (inp.right ? 1 : 0) - (inp.left ? 1 : 0);
  if (dir && !P.climbing) P.face = dir;
  const acc = P.swimming && !P.climbing ? stepSwim(Y, inp, dir, dt) : stepLand(Y, inp, dir, dt);
  // Across, then up or down (at the step's mean speed, so a jump is as high at any frame rate).
  const nx = Math.max(MOVE.left, Math.min(YARD.w - MOVE.left, P.x + P.vx * dt));
  P.x = blockSides(P.x, nx, P.y);
  const prevY = P.y;
  const vy0 = P.vy;
  P.vy += acc * dt;
  P.y += ((vy0 + P.vy) / 2) * dt;
  const top = footTop(P.x, prevY);
  P.onGround = false;
  if (top !== null && P.vy >= 0 && prevY <= top + 0.01 && P.y >= top) {
    Object.assign(P, { y: top, vy: 0, onGround: true, swimming: false, climbing: false });
  }
  if (P.swimming) {
    if (!P.climbing) {
      P.x = Math.max(pool.x0 + MOVE.inside, Math.min(pool.x1 - MOVE.inside, P.x));
      if (P.y > pool.floor) P.y = pool.floor;
    }
    if (P.vy < -MOVE.leaveSurf && P.y < pool.surf + MOVE.intoBelow) P.swimming = false;
  } else if (!P.onGround && P.x > pool.x0 && P.x < pool.x1 && P.y > pool.surf + MOVE.intoBelow) {
    splashIn(Y);
  }
  P.run += Math.abs(P.vx) * dt;
}

// Bubbles from a swimmer's face and rings round him, at steady rates.
function swimmerMarks(Y, dt) {
  const P = Y.P;
  if (!P.swimming) return;
  P.bubbleT += dt;
  P.rippleT += dt;
  if (P.bubbleT >= 1 / FX.bubbleRate) {
    P.bubbleT -= 1 / FX.bubbleRate;
    const y = Math.max(pool.surf + 4, P.y - MOVE.h * 0.5);
    Y.fx.bubbles.push({ x: P.x + P.face * 8, y, vy: -40, top: pool.surf, t: 0, life: 1.2 });
  }
  if (P.rippleT >= 1 / FX.rippleRate) {
    P.rippleT -= 1 / FX.rippleRate;
    Y.ripples.push(ripple(P.x));
  }
}

/** The coin's bobbing centre at yard time t. */
export const coinY = (t) => YARD.big.y + COIN.bob * Math.sin(2 * t);

function stepCoin(Y, dt) {
  const B = Y.big;
  if (B.vanish >= 0) {
    B.vanish = Math.min(COIN.vanish, B.vanish + dt);
    return;
  }
  if (B.taken) return;
  if (!B.shown) {
    if (Y.land.let && Y.t >= YARD.big.after) {
      B.shown = true;
      B.showT = Y.t;
      Y.events.push(blip(784, 1568, 0.08, 0.2));
      addSparks(Y.fx, YARD.big.x, YARD.big.y, COIN.sparksShow, Y.env.rand);
    }
    return;
  }
  const P = Y.P;
  const cy = coinY(Y.t);
  if (Math.abs(P.x - YARD.big.x) <= COIN.near && Math.abs(P.y - MOVE.h / 2 - cy) <= COIN.mid) {
    B.taken = true;
    B.vanish = 0;
    B.takenY = cy;
    try {
      Y.env.take('pool');
    } catch (e) {
      console.error(e);
    }
    Y.events.push(blip(988, 1976, 0.1, 0.25));
    addSparks(Y.fx, YARD.big.x, cy, COIN.sparksTake, Y.env.rand);
  }
}

/** The camera's left edge: the player at 0.45 of the screen's width, within the yard. */
export function cameraX(x, W) {
  return Math.max(0, Math.min(YARD.w - W, x - 0.45 * W));
}

/** One step of the yard; W is the screen's width in scene units. */
export function stepYard(Y, inp, dt, W = 640) {
  Y.t += dt;
  stepLanding(Y, dt);
  if (Y.land.let && !Y.leaving) {
    stepPlayer(Y, inp, dt);
    swimmerMarks(Y, dt);
    if (Y.t >= MOVE.exitAfter && inp.left && Y.P.onGround && Y.P.x <= YARD.exitX + 2) {
      Y.leaving = true;
      Y.events.push({ kind: 'leave' });
    }
  }
  stepCoin(Y, dt);
  stepKids(Y, dt);
  stepEffects(Y, dt);
  Y.camX = cameraX(Y.P.x, W);
}
