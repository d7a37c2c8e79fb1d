// The cloud ladder of the sky level: the box grows a ladder of clouds far above the level's top;
// at its top an airliner comes in from a glint to full size, opens its front door and the
// player boards the cabin. Coming back, the plane waits with its door open and the player climbs
// down; climbing again goes straight to the open door.
import { getAudio } from '../../shell/globals.js';
import { go, SCENES, shell } from '../../shell/scenes.js';
import { TS, view } from '../../shell/screen.js';
import { extendZT } from '../../shell/zt.js';
import { game, cam, world, BUMPS, FX } from '../state.js';
import { setTile } from '../grid.js';
import { between, stepEffects } from '../effects.js';
import { addScore } from '../score.js';
import { registerFeature } from '../features.js';
import { enterPlace } from '../placelink.js';
import { ladder, easeInOut } from './ladder.js';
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

/** The y of the big cloud at the ladder's top, and the camera's y while the plane is there. */
export const SKY_TOP = -136;
export const SKY_CAM = -274;
/** How long the plane takes to come in. */
export const SKY_COME = 6.8;

/** How big the coming plane looks at `plane` (0 … 1) of its approach: the inverse of its
 * distance, 1 + 40·(1 − k)^2.4, so it slows as it arrives. (The jets follow the same curve.) */
export const planeScale = (k) => 1 / (1 + 40 * Math.pow(1 - Math.min(1, Math.max(0, k)), 2.4));

export const SKY = {
  pop: 0.35,
  popLen: 6,
  growAt: 0.45,
  grow: 5.0,
  kickEvery: 16,
  puffs: 9, // out of the box over its first seconds
  puffsOver: 1.4,
  onBox: 12, // near the ladder: standing on the box this near it
  onStreet: 26, // or on the street this near it
  stand: 3, // feet this near a surface stand on it
  hop: 0.45,
  hopUp: 22,
  hopOut: 14,
  climb: 54,
  turns: 5,
  far: { dx: 150, dy: -88 }, // where the plane comes from, from the ladder's top
  doorRight: 14, // the door's centre right of the ladder
  shake: 0.12,
  doorOpen: 0.9,
  doorSound: 0.25,
  walkFrom: 1.0,
  walk: 0.55,
  fadeFrom: 1.55,
  fade: 0.4,
  hideAt: 1.75,
  cabinAt: 1.95,
  outFade: 0.35,
  outWalkFrom: 0.3,
  downAt: 1.1,
  down: 66,
  cam: 3,
  camAt: 0.36,
  tipAbove: 70,
  playerAbove: 0.42,
  score: 200,
};
const BANNER = { yi: 'קלעטער ארויף אויף די וואלקנס!', en: 'Climb up the clouds!' };

/**
 * The cloud ladder and the plane ({ phase, t, age, bx, by, lx, len, rung, plane, door, hx, hy,
 * side, ding, puffs, went }) once the box is hit; whether up was held the step before; whether
 * the player may climb now.
 */
export const sky = { run: null, held: false, near: false };

/** Whether the cloud ladder stands in the running level (not in a room off it). */
export const skyHere = () => !!sky.run && !world.LV?.room;

/** The box's top, where the ladder stands. */
const baseY = (run) => run.by * TS;
/** The ladder's full length, from the box's top to the cloud. */
export const fullLen = (run) => baseY(run) - SKY_TOP;

const turning = (t) => (Math.floor(t * 2 * SKY.turns) % 2 ? -1 : 1);
const feet = (P) => P.y + P.h;
const centre = (P) => P.x + P.w / 2;

/** The cloud box hit from below at cell (x, y). */
export function cloudBox(x, y) {
  if (sky.run || ladder.run || streetBlocked()) {
    getAudio().sfx('bump');
    return;
  }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  getAudio().sfx('appear');
  addScore(SKY.score, { x: x * TS + TS / 2, y: y * TS - 4 });
  world.P.vx = 0;
  sky.run = {
    phase: 'pop',
    t: 0,
    age: 0,
    bx: x,
    by: y,
    lx: x * TS + TS / 2,
    len: 0,
    rung: 0,
    plane: 0,
    door: 0,
    hx: 0,
    hy: 0,
    side: 1,
    ding: false,
    puffs: 0,
    went: false,
  };
}

function toPhase(run, phase) {
  run.phase = phase;
  run.t = 0;
}

// A puff of cloud bursting out of the box's top.
function boxPuff(run) {
  FX.push({
    type: 'puff',
    x: run.lx + between(-5, 5),
    y: baseY(run) - 2,
    vx: between(-45, 45),
    vy: between(-70, -25),
    t: 0,
    life: between(0.7, 1.1),
    r: between(3.5, 6),
    col: '#f4f8ff',
  });
}

// The player on the ladder, facing left and right in turn.
function onLadder(run, P) {
  Object.assign(P, { x: run.lx - P.w / 2, vx: 0, vy: 0, onGround: false });
  P.face = turning(run.t);
}

// The player walking from x `from` to x `to` (centres) over [t0, t0 + SKY.walk].
function walk(run, P, from, to, t0) {
  const k = Math.min(1, Math.max(0, (run.t - t0) / SKY.walk));
  const x = from + (to - from) * k;
  const moving = k > 0 && k < 1;
  P.vx = moving ? (to - from) / SKY.walk : 0;
  if (moving) P.runT += Math.abs(x - centre(P));
  P.face = to >= from ? 1 : -1;
  P.x = x - P.w / 2;
}

// At the cloud: the plane comes, or, if it waits there already, its door.
function atTop(run, P) {
  Object.assign(P, { y: SKY_TOP - P.h, face: 1, onGround: true, vy: 0 });
  if (run.plane >= 1) {
    toPhase(run, 'door');
    run.ding = run.door >= 1;
    return;
  }
  toPhase(run, 'come');
  getAudio().jetSound('come');
}

const STEPS = {
  pop(run, P, dt) {
    settle(P, dt);
    run.len = SKY.popLen * smooth01(run.t / SKY.pop);
    if (run.t >= SKY.growAt - 1e-9) {
      toPhase(run, 'grow');
      getAudio().sfx('vine');
    }
  },
  grow(run, P, dt) {
    settle(P, dt);
    const to = fullLen(run);
    run.len = SKY.popLen + (to - SKY.popLen) * easeInOut(run.t / SKY.grow);
    while (run.len - SKY.popLen >= (run.rung + 1) * SKY.kickEvery) {
      run.rung += 1;
      getAudio().sfx('kick');
    }
    if (run.t >= SKY.grow - 1e-9) {
      run.len = to;
      toPhase(run, 'ready');
      getAudio().sfx('oneup');
      game.banner = { ...BANNER, t: 0 };
    }
  },
  hop(run, P) {
    // An arc out to the side and up onto the box.
    const k = Math.min(1, run.t / SKY.hop);
    const arc = Math.sin(Math.PI * k);
    const x = run.hx + (run.lx - run.hx) * k + run.side * SKY.hopOut * arc;
    const y = run.hy + (baseY(run) - run.hy) * k - SKY.hopUp * arc;
    Object.assign(P, { x: x - P.w / 2, y: y - P.h, vx: 0, vy: 0, onGround: false });
    P.face = run.lx >= run.hx ? 1 : -1;
    if (run.t >= SKY.hop - 1e-9) {
      toPhase(run, 'climb');
      onLadder(run, P);
      P.y = baseY(run) - P.h;
    }
  },
  climb(run, P, dt) {
    onLadder(run, P);
    P.y -= SKY.climb * dt;
    if (feet(P) <= SKY_TOP) atTop(run, P);
  },
  come(run) {
    run.plane = Math.min(1, run.t / SKY_COME);
    if (run.t >= SKY_COME - 1e-9) {
      run.plane = 1;
      toPhase(run, 'door');
      getAudio().jetSound('idle');
      cam.shake = Math.max(cam.shake, SKY.shake);
    }
  },
  door(run, P) {
    run.door = Math.max(run.door, Math.min(1, run.t / SKY.doorOpen));
    if (!run.ding && run.t >= SKY.doorSound - 1e-9) {
      run.ding = true;
      getAudio().sfx('door');
    }
    if (run.t >= SKY.walkFrom) walk(run, P, run.lx, run.lx + SKY.doorRight, SKY.walkFrom);
    if (run.t >= SKY.hideAt - 1e-9) P.hidden = true;
    if (!run.went && run.t >= SKY.cabinAt - 1e-9) {
      run.went = true;
      toPhase(run, 'cabin');
      enterPlane();
    }
  },
  out(run, P) {
    if (run.t < SKY.outWalkFrom) return;
    P.hidden = false;
    walk(run, P, run.lx + SKY.doorRight, run.lx, SKY.outWalkFrom);
    if (run.t >= SKY.downAt - 1e-9) {
      toPhase(run, 'down');
      onLadder(run, P);
    }
  },
  down(run, P, dt) {
    onLadder(run, P);
    P.y += SKY.down * dt;
    if (feet(P) >= baseY(run)) {
      Object.assign(P, { y: baseY(run) - P.h, face: 1, onGround: true });
      toPhase(run, 'ready');
    }
  },
};

// Where the camera heads while the ladder is busy: the ladder at 0.36 of the view; up with the
// growing tip, with the player on the ladder, else at the plane.
function aimCamera(run, P, dt) {
  easeCam('x', camXFor(run.lx, SKY.camAt), SKY.cam, dt);
  let y = SKY_CAM;
  if (run.phase === 'pop' || run.phase === 'grow') y = baseY(run) - run.len - SKY.tipAbove;
  else if (run.phase === 'hop' || run.phase === 'climb' || run.phase === 'down')
    y = P.y - SKY.playerAbove * view.VH;
  y = Math.min(Math.max(y, SKY_CAM), camBottom());
  easeCam('y', y, SKY.cam, dt);
}

/** One step of the cloud ladder while it is busy. */
export function skyStep(dt) {
  const run = sky.run;
  const P = world.P;
  run.t += dt;
  run.age += dt;
  while (run.puffs < SKY.puffs && run.age >= (run.puffs * SKY.puffsOver) / SKY.puffs) {
    run.puffs += 1;
    boxPuff(run);
  }
  STEPS[run.phase]?.(run, P, dt);
  aimCamera(run, P, dt);
}

/** Where the player may climb from now: 'box' (on it, at the ladder), 'street' (beside it) or
 * null. */
export function climbFrom(run, P) {
  if (P.dead) return null;
  const d = Math.abs(centre(P) - run.lx);
  if (Math.abs(feet(P) - baseY(run)) <= SKY.stand && d <= SKY.onBox) return 'box';
  if (Math.abs(feet(P) - STREET_Y) <= SKY.stand && d <= SKY.onStreet) return 'street';
  return null;
}

/** The full step's look at the grown cloud ladder: near it the button shows, and up climbs. */
export function skyCheck(input) {
  const fresh = freshUp(sky, input);
  sky.near = climbFrom(sky.run, world.P) !== null;
  wantClimb('sky', sky.near);
  if (sky.near && fresh) skyClimb();
}

/** Up the cloud ladder: at once from the box, after a hop from the street. */
export function skyClimb() {
  const run = sky.run;
  const P = world.P;
  const from = run?.phase === 'ready' ? climbFrom(run, P) : null;
  if (!from) return;
  sky.near = false;
  wantClimb('sky', false);
  getAudio().sfx('jump');
  if (from === 'box') {
    toPhase(run, 'climb');
    onLadder(run, P);
    return;
  }
  run.hx = centre(P);
  run.hy = feet(P);
  run.side = run.hx >= run.lx ? 1 : -1;
  toPhase(run, 'hop');
}

/** Into the cabin: the jets fall silent behind the door. */
export function enterPlane() {
  getAudio().jetSound('off');
  return enterPlace('plane', leavePlane);
}

/** Back from the cabin: at the open door, out of the dark, back to the ladder and down. */
export function leavePlane() {
  const run = sky.run;
  if (run?.phase !== 'cabin') return;
  if (SCENES.level && shell.scene !== 'level') go('level');
  const P = world.P;
  Object.assign(P, {
    x: run.lx + SKY.doorRight - P.w / 2,
    y: SKY_TOP - P.h,
    vx: 0,
    vy: 0,
    face: -1,
    onGround: true,
    hidden: true,
  });
  cam.x = camXFor(run.lx, SKY.camAt);
  cam.y = SKY_CAM;
  toPhase(run, 'out');
  run.went = false;
  const audio = getAudio();
  audio.sfx('door');
  audio.startMusic(world.LV.music);
}

/** How dark the screen is at the plane's door, 0 … 1. */
export function skyDark() {
  const run = sky.run;
  if (!run) return 0;
  if (run.phase === 'door') return Math.min(1, Math.max(0, (run.t - SKY.fadeFrom) / SKY.fade));
  if (run.phase === 'cabin') return 1;
  if (run.phase === 'out') return Math.max(0, 1 - run.t / SKY.outFade);
  return 0;
}

registerFeature({
  id: 'cloudLadder',
  order: 230,
  reset() {
    sky.run = null;
    sky.held = false;
    sky.near = false;
    wantClimb('sky', false);
    getAudio().jetSound('off');
  },
  busy: () => skyHere() && sky.run.phase !== 'ready',
  takeover(dt, input) {
    // Up is followed while the ladder is busy too, so that a press right after it is ready
    // counts and a hold kept from before does not.
    sky.held = !!input.held.up;
    skyStep(dt);
    stepEffects(dt);
  },
  step(_dt, input) {
    if (skyHere()) skyCheck(input);
    else if (sky.near) {
      sky.near = false;
      wantClimb('sky', false);
    }
  },
  boxes: { Q: cloudBox },
});

// Tests and the console: the cloud ladder's record and its calls.
extendZT({
  cloudBox,
  skyClimb,
  enterPlane,
  leavePlane,
  get sky() {
    return sky.run;
  },
});
