// The ladder of building 337: the box grows a ladder up the painted façade to the roof line, the
// player climbs it to the rooftop sukkah and, back from it, climbs down. The ladder stays for the
// rest of the level and can be climbed again.
import { getAudio } from '../../shell/globals.js';
import { go, SCENES, shell } from '../../shell/scenes.js';
import { TS } from '../../shell/screen.js';
import { extendZT } from '../../shell/zt.js';
import { game, cam, world, BUMPS } from '../state.js';
import { tile, setTile } from '../grid.js';
import { stepEffects } from '../effects.js';
import { addScore } from '../score.js';
import { registerFeature } from '../features.js';
import { enterPlace } from '../placelink.js';
import {
  STREET_Y,
  camBottom,
  camXFor,
  easeCam,
  freshUp,
  settle,
  smooth01,
  streetBlocked,
  wantClimb,
} from './shared.js';

export const LADDER = {
  pop: 0.35,
  growAt: 0.45,
  grow: 2.4,
  kickEvery: 12, // px of ladder between two knocks
  shake: 0.15,
  near: 12, // the player's centre this near the ladder
  street: 3, // feet this near the street count as on it
  climb: 46, // px/s
  turns: 5, // left-and-right turns a second while climbing
  fade: 0.6,
  roofAt: 0.7,
  lift: 0.5, // the fade lifts over this long on the way back
  downAfter: 0.4,
  down: 60, // px/s
  cam: 4, // the camera's easing rate while the ladder is busy
  score: 200,
  noFacade: 48, // the strip height taken when the level has no painted street
};
const BANNER = { yi: 'קלעטער ארויף אויפן דאך!', en: 'Climb up to the roof!' };

/** The ladder ({ phase, t, bx, by, lx, top, len, rung, went }) once grown, whether up was held
 * the step before, and whether the player stands at it. */
export const ladder = { run: null, held: false, near: false };

/**
 * The painted street's roof line above building 337, filled in by the drawing, which owns the
 * strip: { groundAt, top, height(L) } for level L, or null when it has none.
 */
export const facade = { of: (_L) => null };

/** The roof line's y: where the façade's roof meets the ladder's column. */
export function roofLine(L) {
  const f = facade.of(L);
  const h = f ? f.height(L) : LADDER.noFacade;
  const frac = f ? f.groundAt - f.top : 1;
  return STREET_Y + 1 - h * frac;
}

/** Ease in and out: 2k² below the middle, 1 − (2 − 2k)²/2 above. */
export function easeInOut(k) {
  const t = Math.min(1, Math.max(0, k));
  return t < 0.5 ? 2 * t * t : 1 - ((2 - 2 * t) * (2 - 2 * t)) / 2;
}

const turning = (t) => (Math.floor(t * 2 * LADDER.turns) % 2 ? -1 : 1);

/** The ladder box hit from below at cell (x, y). */
export function ladderBox(x, y) {
  const P = world.P;
  if (ladder.run || streetBlocked()) {
    getAudio().sfx('bump');
    return;
  }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  getAudio().sfx('appear');
  addScore(LADDER.score, { x: x * TS + TS / 2, y: y * TS - 4 });
  const col = tile(x + 1, y) === '.' ? x + 1 : x - 1;
  P.vx = 0;
  ladder.run = {
    phase: 'pop',
    t: 0,
    bx: x,
    by: y,
    lx: col * TS + TS / 2,
    top: roofLine(world.LV),
    len: 0,
    rung: 0,
    went: false,
  };
}

/** Length of ladder from the street to the box's top. */
const boxLen = (run) => STREET_Y - run.by * TS;

function toPhase(run, phase) {
  run.phase = phase;
  run.t = 0;
}

// The player on the ladder, facing left and right in turn.
function onLadder(run, P) {
  Object.assign(P, { x: run.lx - P.w / 2, vx: 0, vy: 0, onGround: false });
  P.face = turning(run.t);
}

const STEPS = {
  pop(run, P, dt) {
    settle(P, dt);
    run.len = boxLen(run) * smooth01(run.t / LADDER.pop);
    if (run.t >= LADDER.growAt - 1e-9) {
      toPhase(run, 'grow');
      getAudio().sfx('vine');
    }
  },
  grow(run, P, dt) {
    settle(P, dt);
    const from = boxLen(run);
    const to = STREET_Y - run.top;
    run.len = from + (to - from) * easeInOut(run.t / LADDER.grow);
    while (run.len - from >= (run.rung + 1) * LADDER.kickEvery) {
      run.rung += 1;
      getAudio().sfx('kick');
    }
    if (run.t >= LADDER.grow - 1e-9) {
      run.len = to;
      toPhase(run, 'ready');
      cam.shake = Math.max(cam.shake, LADDER.shake);
      getAudio().sfx('oneup');
      game.banner = { ...BANNER, t: 0 };
    }
  },
  climb(run, P, dt) {
    onLadder(run, P);
    P.y -= LADDER.climb * dt;
    if (P.y + P.h <= run.top) {
      P.y = run.top - P.h;
      toPhase(run, 'top');
      getAudio().sfx('door');
    }
  },
  top(run) {
    if (!run.went && run.t >= LADDER.roofAt - 1e-9) {
      run.went = true;
      enterRoof();
    }
  },
  down(run, P, dt) {
    if (run.t < LADDER.downAfter) return;
    onLadder(run, P);
    P.y += LADDER.down * dt;
    if (P.y + P.h >= STREET_Y) {
      Object.assign(P, { y: STREET_Y - P.h, face: 1, onGround: true });
      toPhase(run, 'ready');
    }
  },
};

/** One step of the ladder while it is busy; the camera eases to centre it, at the bottom. */
export function ladderStep(dt) {
  const run = ladder.run;
  const P = world.P;
  run.t += dt;
  STEPS[run.phase]?.(run, P, dt);
  easeCam('x', camXFor(run.lx, 0.5), LADDER.cam, dt);
  easeCam('y', camBottom(), LADDER.cam, dt);
}

/** The full step's look at a grown ladder: near it the button shows, and up climbs. */
export function ladderCheck(input) {
  const run = ladder.run;
  const P = world.P;
  const fresh = freshUp(ladder, input);
  ladder.near =
    !P.dead &&
    Math.abs(P.y + P.h - STREET_Y) <= LADDER.street &&
    Math.abs(P.x + P.w / 2 - run.lx) <= LADDER.near;
  wantClimb('ladder', ladder.near);
  if (ladder.near && fresh) climbLadder();
}

/** Up the ladder now (from where the player stands at it). */
export function climbLadder() {
  const run = ladder.run;
  if (run?.phase !== 'ready') return;
  toPhase(run, 'climb');
  ladder.near = false;
  wantClimb('ladder', false);
  onLadder(run, world.P);
  getAudio().sfx('jump');
}

/** Into the rooftop sukkah from the top of the ladder. */
export function enterRoof() {
  return enterPlace('roof', leaveRoof);
}

/** Back from the rooftop: at the top of the ladder, the fade lifting, then down to the street. */
export function leaveRoof() {
  const run = ladder.run;
  if (run?.phase !== 'top' || !run.went) return;
  if (SCENES.level && shell.scene !== 'level') go('level');
  const P = world.P;
  Object.assign(P, { hidden: false, x: run.lx - P.w / 2, y: run.top - P.h, vx: 0, vy: 0 });
  toPhase(run, 'down');
  run.went = false;
  getAudio().startMusic(world.LV.music);
}

/** How dark the screen is over the ladder's way to the roof and back, 0 … 1. */
export function ladderDark() {
  const run = ladder.run;
  if (run?.phase === 'top') return Math.min(1, run.t / LADDER.fade);
  if (run?.phase === 'down') return Math.max(0, 1 - run.t / LADDER.lift);
  return 0;
}

/** Whether the ladder stands in the running level (not in a room off it). */
export const ladderHere = () => !!ladder.run && !world.LV?.room;

registerFeature({
  id: 'ladder337',
  order: 240,
  reset() {
    ladder.run = null;
    ladder.held = false;
    ladder.near = false;
    wantClimb('ladder', false);
  },
  busy: () => ladderHere() && ladder.run.phase !== 'ready',
  takeover(dt, input) {
    // Up is followed while the ladder is busy too, so that a press right after it is ready
    // counts and a hold kept from before does not.
    ladder.held = !!input.held.up;
    ladderStep(dt);
    stepEffects(dt);
  },
  step(_dt, input) {
    if (ladderHere()) ladderCheck(input);
    else if (ladder.near) {
      ladder.near = false;
      wantClimb('ladder', false);
    }
  },
  boxes: { L: ladderBox },
});

// Tests and the console: the ladder's record and its calls.
extendZT({
  ladderBox,
  climbLadder,
  enterRoof,
  leaveRoof,
  get ladder() {
    return ladder.run;
  },
});
