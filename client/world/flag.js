// Winning a level: the flag pole (grabbing it, sliding down, walking into the gate or on past
// the pole) and the count of the time left into the score, after which the level is finished
// and saved by the shell's progress rules.
import { getAudio } from '../shell/globals.js';
import { shell } from '../shell/scenes.js';
import { emit } from './events.js';
import { game, ENTS, world } from './state.js';
import { moveX, moveY } from './physics.js';
import { ENTITY_STEPS, updateEntity } from './entities.js';
import { registerFeature } from './features.js';
import { stepEffects } from './effects.js';
import { setCrouch, setForm } from './player.js';
import { addScore, oneUp } from './score.js';
import { keepClearOfHud } from './camera.js';

export const PHASE = { slide: 1, pause: 2, walk: 3, done: 4 };
export const POLE = {
  reachBefore: 7, // the player's right edge this close before the pole grabs it
  reachAfter: 8, // ... while its left edge is still left of pole x + 8
  cling: 2, // the body overlaps the pole by this much while sliding
  slide: 140, // px/s, the player and the pennant alike
  pennantAbove: 20, // the pennant stops this far above the foot
  settle: 0.5, // px: close enough to the foot
  rightSide: 6, // at the foot the player steps round to pole x + 6
  pause: 0.3,
  walk: 70,
  gravity: 1200,
  fall: 300,
  gateIn: 18, // passing the gate's x + 18 takes the player inside
  noGateWalk: 80, // without a gate the walk ends 80 px past the pole
  lifeAbove: 125, // grabbed higher than this also gives a life
  dreidel: 12, // the dreidel on the pole's top: this tall, and no wider
};
// Points by the height grabbed (feet above the pole's foot): first bound exceeded wins.
export const HEIGHT_SCORE = [
  [120, 5000],
  [90, 2000],
  [60, 800],
  [30, 400],
  [-Infinity, 100],
];
export const TALLY = { wait: 0.8, perStep: 4, perUnit: 50, clickEvery: 4, hold: 1300 };

/** Points for grabbing the pole with the feet `h` px above its foot. */
export function heightScore(h) {
  return HEIGHT_SCORE.find(([above]) => h > above)[1];
}

// The pole's entity step: the first touch by a live player grabs it.
function stepFlag(e) {
  const P = world.P;
  if (P.dead || P.flag) return;
  if (P.x + P.w >= e.x - POLE.reachBefore && P.x < e.x + POLE.reachAfter) grabFlag(e);
}
ENTITY_STEPS.flag = stepFlag;

/** The player takes hold of pole e: MEGA ends, the music stops, the height grabbed scores. */
export function grabFlag(e) {
  const P = world.P;
  if (P.mega > 0) {
    P.mega = 0;
    P.megaGrow = 0;
    setForm(P.form);
  }
  P.flag = PHASE.slide;
  P.flagE = e;
  game.cleared = false;
  P.t = 0;
  P.vx = P.vy = 0;
  P.pound = 0;
  P.poundT = 0;
  P.spin = false;
  P.twirlT = 0;
  P.wallSide = 0;
  P.onLift = null;
  setCrouch(false);
  P.x = e.x - P.w + POLE.cling;
  const audio = getAudio();
  audio.stopMusic();
  audio.sfx('flag');
  const h = e.y + e.h - (P.y + P.h);
  addScore(heightScore(h), { x: e.x + e.w / 2, y: P.y });
  if (h > POLE.lifeAbove) oneUp(e.x + e.w / 2, P.y - 10);
}

const levelGate = () => ENTS.find((g) => g.kind === 'gate' && g.active);

/** The player's step while on the pole: slide, pause at the foot, walk into the gate. */
export function flagStep(dt) {
  const P = world.P;
  const e = P.flagE;
  if (P.flag === PHASE.slide) slide(P, e, dt);
  else if (P.flag === PHASE.pause) {
    P.t += dt;
    if (P.t >= POLE.pause - 1e-9) {
      P.flag = PHASE.walk;
      getAudio().sfx('clear');
    }
  } else if (P.flag === PHASE.walk) walk(P, e, dt);
}

function slide(P, e, dt) {
  const foot = e.y + e.h;
  const stop = foot - POLE.pennantAbove;
  const step = POLE.slide * dt;
  P.y = Math.min(foot - P.h, P.y + step);
  e.flagY = Math.min(stop, e.flagY + step);
  P.anim += dt;
  if (foot - (P.y + P.h) > POLE.settle || stop - e.flagY > POLE.settle) return;
  P.y = foot - P.h;
  e.flagY = stop;
  P.flag = PHASE.pause;
  P.t = 0;
  P.face = 1;
  P.x = e.x + POLE.rightSide;
}

function walk(P, e, dt) {
  P.vx = POLE.walk;
  P.vy = Math.min(POLE.fall, P.vy + POLE.gravity * dt);
  P.face = 1;
  moveX(P, P.vx * dt);
  moveY(P, P.vy * dt);
  P.anim += dt;
  P.runT += P.vx * dt;
  const gate = levelGate();
  const end = gate ? gate.x + POLE.gateIn : e.x + POLE.noGateWalk;
  if (P.x <= end && P.hitWall !== 1) return;
  P.flag = PHASE.done;
  P.vx = 0;
  P.hidden = !!gate;
  game.state = 'tally';
  game.clearT = 0;
  game.tallyDone = 0;
  game.tallyN = 0;
  game.cleared = false;
}

/** The level-clear count: after a short wait the time left turns into points, four units a
 * step; 1.3 s after it reaches zero the level is finished. */
export function tallyStep(dt) {
  if (game.cleared) return; // finished; the shell is moving on
  game.clearT += dt;
  if (game.clearT < TALLY.wait - 1e-9) return;
  if (game.time > 0) {
    const n = Math.min(game.time, TALLY.perStep);
    if ((game.tallyN | 0) % TALLY.clickEvery === 0) getAudio().sfx('click');
    game.tallyN = (game.tallyN | 0) + 1;
    game.time -= n;
    game.score += TALLY.perUnit * n;
  }
  if (game.time > 0) return;
  game.time = 0;
  const now = shell.tNow * 1000;
  if (!game.tallyDone) game.tallyDone = Math.max(1, now);
  else if (now - game.tallyDone >= TALLY.hold - 1e-6) levelDone();
}

/** The level is won: the count's clock is cleared, then the shell saves and moves on. */
export function levelDone() {
  game.tallyDone = 0;
  game.cleared = true;
  emit('levelCleared', game.level);
}

// The level-clear count holds the level from the flag to the end, over freezes and banners;
// the lifts keep moving under it.
registerFeature({
  id: 'tally',
  order: 10,
  busy: () => game.state === 'tally',
  takeover(dt) {
    tallyStep(dt);
    stepEffects(dt);
    for (const e of ENTS) if (e.kind === 'lift') updateEntity(e, dt);
    // The pole's dreidel is the last thing of the level in view; it is not left under the HUD.
    const pole = world.P?.flagE;
    if (pole) {
      const px = pole.x + pole.w / 2;
      const d = POLE.dreidel;
      keepClearOfHud(px - d / 2, px + d / 2, pole.y + 1 - d, dt);
    }
  },
});
