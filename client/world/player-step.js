// The player's fixed step: the buttons turned into motion, then the lifts, landing, head hits,
// the toy block, MEGA's clock, pipes, the wall slide, the cells the body covers, the last safe
// spot and the fall below the level. Reads a button record { held, pressed, released }.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { ENTS, FX, BUMPS, world } from './state.js';
import { tile, setTile } from './grid.js';
import { moveX, moveY } from './physics.js';
import { puff } from './effects.js';
import { getCoin } from './coins.js';
import { megaAhead, megaLand } from './mega.js';
import { checkPipes } from './pipes.js';
import { flagStep } from './flag.js';
import { AB, seen } from './player.js';
import * as move from './player-move.js';
import { headBump, landPound } from './player-pound.js';
import { fireStep, megaStep, starStep } from './player-forms.js';
import { deadStep, die, hurt, mommyCatch } from './player-life.js';

const NONE = {};
const IDLE = { held: NONE, pressed: NONE, released: NONE };

const SQUASH_RATE = 4;
const HARD_LANDING = 200; // falling faster than this squashes and raises dust
const MEGA_HEAVY_LANDING = 120;
const LIFT_SLACK = 2; // how far below a lift's top the feet may have been and still land on it
const TOY = { held: 470, tap: 380 };
const SPIKE_DEPTH = 6; // spikes hurt once the feet are this far into the cell
const MAGNET_REACH = 3; // cells
const MAGNET_LIFE = 0.25;
const BELOW = 14 * TS + TS; // below this the player has fallen out of the level
const DUST = '#d8c8a8';

export function playerUpdate(dt, I = IDLE) {
  const P = world.P;
  seen.input = I;
  if (P.dead) {
    deadStep(P, dt);
    return;
  }
  if (P.flag) {
    flagStep(dt, I);
    return;
  }
  P.anim += dt;
  P.inv = move.countDown(P.inv, dt);
  P.squash =
    P.squash > 0
      ? Math.max(0, P.squash - SQUASH_RATE * dt)
      : Math.min(0, P.squash + SQUASH_RATE * dt);
  starStep(P, dt);

  move.crouchStep(P, I);
  move.walkStep(P, I, dt);
  move.jumpStep(P, I, dt);
  move.spinStep(P, I);
  move.poundStep(P, I);
  if (I.released.A) P.jumpHeld = false;
  fireStep(P, I);
  move.gravityStep(P, I, dt);

  const wasOnGround = P.onGround;
  const feetBefore = P.y + P.h;
  rideLift(P);
  if (P.mega > 0) megaAhead(P.vx * dt, P.vy * dt);
  moveX(P, P.vx * dt);
  if (P.hitWall && Math.sign(P.vx) === P.hitWall) P.vx = 0;
  const vyBefore = P.vy;
  moveY(P, P.vy * dt);
  landOnLifts(P, feetBefore);
  if (P.onGround && !wasOnGround) land(P, vyBefore);
  if (P.onGround) P.djUsed = false;
  if (P.hitHead) headBump(P.hitHead);
  toyBlock(P, I);
  megaStep(P, dt);
  checkPipes(I);
  move.wallSlideStep(P, I, dt);
  coveredCells(P);
  if (AB() === 'magnet') magnet(P);
  if (P.onGround && !P.onLift && !P.dead) {
    P.safeX = P.x;
    P.safeY = P.y;
    P.safeDir = Math.sign(P.vx) || P.safeDir || 1;
  }
  if (!P.dead && P.y > BELOW && !(AB() === 'catch' && mommyCatch())) die(true);
  P.runT += Math.abs(P.vx) * dt;
}

// A ridden lift carries the player by its own motion of the last step.
function rideLift(P) {
  const L = P.onLift;
  if (!L) return;
  moveX(P, L.x - L.px);
  P.y += L.y - L.py;
}

const overLift = (P, L) => P.x + P.w > L.x && P.x < L.x + L.w;

// Lifts are entities, not cells: the player lands on one when its feet, corrected for the lift's
// motion, were at most 2 px below the lift's top before the step and reach it now.
function landOnLifts(P, feetBefore) {
  if (!P.onGround) P.onLift = null;
  else if (P.onLift && !overLift(P, P.onLift)) P.onLift = null;
  if (P.vy < 0) return;
  for (const L of ENTS) {
    if (L.kind !== 'lift' || !L.active || !overLift(P, L)) continue;
    const was = feetBefore + (L.y - L.py);
    if (was > L.y + LIFT_SLACK || P.y + P.h < L.y) continue;
    P.y = L.y - P.h;
    P.vy = 0;
    P.onGround = true;
    P.onLift = L;
    return;
  }
}

function land(P, vyBefore) {
  if (P.mega > 0 && vyBefore > MEGA_HEAVY_LANDING) megaLand();
  if (P.pound) landPound();
  P.spin = false;
  P.twirls = 0;
  P.usedTwirl = false;
  P.poundHop = false;
  P.wallSide = 0;
  if (vyBefore > HARD_LANDING) {
    P.squash = 1;
    puff(P.x + P.w / 2, P.y + P.h, 2, DUST);
  }
  P.combo = 0;
}

// The bouncy toy block throws a player standing on it up, higher with A held.
function toyBlock(P, I) {
  if (!P.onGround || P.pound) return;
  const x = Math.floor((P.x + P.w / 2) / TS);
  const y = Math.floor((P.y + P.h + 1) / TS);
  if (tile(x, y) !== 'J') return;
  const held = !!I.held.A;
  P.vy = -(held ? TOY.held : TOY.tap);
  P.onGround = false;
  P.onLift = null;
  P.jumpHeld = held;
  P.squash = -1;
  BUMPS.push({ x, y, t: 0 });
  getAudio().sfx('spring');
}

function covered(P) {
  return {
    c0: Math.floor(P.x / TS),
    c1: Math.floor((P.x + P.w - 0.01) / TS),
    r0: Math.floor(P.y / TS),
    r1: Math.floor((P.y + P.h - 0.01) / TS),
  };
}

// Coins and snacks the body touches are taken; spikes hurt once the feet are well into them.
function coveredCells(P) {
  const { c0, c1, r0, r1 } = covered(P);
  let spiked = false;
  for (let y = r0; y <= r1; y++)
    for (let x = c0; x <= c1; x++) {
      const t = tile(x, y);
      if (t === 'o' || t === 'l') {
        setTile(x, y, '.');
        getCoin(x * TS + TS / 2, y * TS + TS / 2, false, x, y);
      } else if (t === '^' && P.y + P.h - y * TS > SPIKE_DEPTH) spiked = true;
    }
  if (spiked) hurt();
}

// Coins near the player fly to it and are taken.
function magnet(P) {
  const { c0, c1, r0, r1 } = covered(P);
  const R = MAGNET_REACH;
  for (let y = r0 - R; y <= r1 + R; y++)
    for (let x = c0 - R; x <= c1 + R; x++) {
      if (tile(x, y) !== 'o') continue;
      setTile(x, y, '.');
      getCoin(x * TS + TS / 2, y * TS + TS / 2, false, x, y);
      FX.push({ type: 'magnet', x: x * TS + TS / 2, y: y * TS + TS / 2, t: 0, life: MAGNET_LIFE });
    }
}
