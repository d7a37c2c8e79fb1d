// The family house in Florida: the drone box calls the family's drone, which comes down to the
// player, grabs him and carries him up over the house into the pool yard behind it. Back from
// the pool, the player stands on the street past the side gate.
import { getAudio } from '../../shell/globals.js';
import { go, SCENES, shell } from '../../shell/scenes.js';
import { TS, view } from '../../shell/screen.js';
import { extendZT } from '../../shell/zt.js';
import { game, cam, world, BUMPS } from '../state.js';
import { setTile, solid } from '../grid.js';
import { stepEffects } from '../effects.js';
import { addScore } from '../score.js';
import { registerFeature } from '../features.js';
import { enterPlace } from '../placelink.js';
import {
  STREET_Y,
  camBottom,
  camXFor,
  easeCam,
  settle,
  smooth01,
  streetBlocked,
} from './shared.js';

export const DRONE = {
  start: 30, // px beyond the screen's right and top edges
  come: 1.4,
  grab: 0.5,
  lift: 2.6,
  liftX: 2.2, // the carry toward the house takes this long of the lift
  above: 70, // px above the level's top where the lift ends
  rise: 40, // px/s while the screen fades
  fade: 0.45,
  hang: 14, // the player's head this far under the drone
  sway: 2,
  camX: 3,
  camUp: 2.5,
  back: 22, // px right of the gate's centre where the player comes back
  backCam: 0.4,
  score: 200,
};
const BANNER = { yi: 'א דראן! האלט זיך פעסט', en: 'A drone! Hold on tight' };
const BACK = { yi: 'צוריק אויף דער גאס — גיי ווייטער!', en: 'Back on the street — keep going!' };

/** The drone's flight ({ phase, t, x0, y0, x, y, gy, lx, ly, spin, went }) while it flies.
 * (x, y) is the middle of its underside, where the cables hang from. */
export const drone = { run: null };

/** The level's family house ({ x, gate, boxes }), or null. */
export const house = () => (world.LV?.room ? null : (world.LV?.def?.zaltov ?? null));

/** Smootherstep: k³(6k² − 15k + 10). */
export function smoother(k) {
  const t = Math.min(1, Math.max(0, k));
  return t * t * t * (t * (6 * t - 15) + 10);
}

/** The house's box hit from below at cell (x, y) with its code c. */
export function zaltovBox(x, y, c) {
  if (drone.run || streetBlocked()) {
    getAudio().sfx('bump');
    return;
  }
  setTile(x, y, 'U');
  BUMPS.push({ x, y, t: 0 });
  const audio = getAudio();
  audio.sfx('appear');
  addScore(DRONE.score, { x: x * TS + TS / 2, y: y * TS - 4 });
  if (c !== 'D') return;
  const P = world.P;
  P.vx = 0;
  const x0 = cam.x + view.VW + DRONE.start;
  const y0 = cam.y - DRONE.start;
  drone.run = {
    phase: 'come',
    t: 0,
    x0,
    y0,
    x: x0,
    y: y0,
    gy: P.y - DRONE.hang,
    lx: x0,
    ly: y0,
    spin: 0,
    went: false,
  };
  audio.droneHum(true);
  game.banner = { ...BANNER, t: 0 };
}

function toPhase(run, phase) {
  run.phase = phase;
  run.t = 0;
}

// The player under the drone, centred, facing right, holding on.
function hang(run, P) {
  Object.assign(P, { x: run.x - P.w / 2, y: run.y + DRONE.hang, vx: 0, vy: 0, face: 1 });
  P.onGround = false;
}

const STEPS = {
  come(run, P, dt) {
    settle(P, dt);
    const k = smooth01(run.t / DRONE.come);
    const tx = P.x + P.w / 2;
    run.gy = P.y - DRONE.hang;
    // A slight wobble on the way in, gone by the time it arrives.
    const wob = Math.sin(run.t * 9) * 3 * (1 - k);
    run.x = run.x0 + (tx - run.x0) * k + wob;
    run.y = run.y0 + (run.gy - run.y0) * k + 0.5 * wob;
    if (run.t >= DRONE.come - 1e-9) {
      run.x = run.lx = tx;
      run.y = run.ly = run.gy;
      toPhase(run, 'grab');
      getAudio().sfx('kick');
    }
  },
  grab(run, P) {
    // Hovering over the grab point, trembling as it takes the weight.
    run.x = run.lx + 0.6 * Math.sin(run.t * 47);
    run.y = run.ly + 0.5 * Math.sin(run.t * 61);
    hang(run, P);
    if (run.t >= DRONE.grab - 1e-9) {
      toPhase(run, 'lift');
      getAudio().sfx('jump');
    }
  },
  lift(run, P) {
    const hx = house()?.x ?? run.lx;
    const kx = smooth01(run.t / DRONE.liftX);
    const up = -DRONE.above;
    run.x = run.lx + (hx - run.lx) * kx + DRONE.sway * Math.sin(run.t * 3.1);
    run.y = run.ly + (up - run.ly) * smoother(run.t / DRONE.lift);
    hang(run, P);
    if (run.t >= DRONE.lift - 1e-9) toPhase(run, 'fade');
  },
  fade(run, P, dt) {
    run.y -= DRONE.rise * dt;
    hang(run, P);
    if (!run.went && run.t >= DRONE.fade - 1e-9) {
      run.went = true;
      enterPool();
    }
  },
};

/** One step of the drone's flight; the camera follows the drone, and up while it lifts. */
export function droneStep(dt) {
  const run = drone.run;
  const P = world.P;
  run.t += dt;
  run.spin += dt;
  STEPS[run.phase](run, P, dt);
  if (!drone.run) return;
  easeCam('x', camXFor(run.x, 0.5), DRONE.camX, dt);
  if (run.phase === 'lift' || run.phase === 'fade') easeCam('y', 0, DRONE.camUp, dt);
}

/** Into the pool yard: the hum stops (the yard's own flight has its own). */
export function enterPool() {
  getAudio().droneHum(false);
  return enterPlace('pool', leavePool);
}

// The spot past the gate may reach into the wall beside it: the player stands just clear of it.
function clearOfWalls(P) {
  const rows = [Math.floor(P.y / TS), Math.floor((P.y + P.h - 0.01) / TS)];
  const right = Math.floor((P.x + P.w - 0.01) / TS);
  if (rows.some((r) => solid(right, r))) P.x = right * TS - P.w;
}

/** Back from the pool: on the street past the gate, the song again. */
export function leavePool() {
  const run = drone.run;
  if (!run?.went) return;
  if (SCENES.level && shell.scene !== 'level') go('level');
  drone.run = null;
  const audio = getAudio();
  audio.droneHum(false);
  const P = world.P;
  const gate = house()?.gate ?? run.lx;
  Object.assign(P, {
    x: gate + DRONE.back - P.w / 2,
    y: STREET_Y - P.h,
    vx: 0,
    vy: 0,
    face: 1,
    onGround: true,
    hidden: false,
  });
  clearOfWalls(P);
  cam.x = camXFor(P.x + P.w / 2, DRONE.backCam);
  cam.y = camBottom();
  audio.startMusic(world.LV.music);
  game.banner = { ...BACK, t: 0 };
}

/** How far the screen has faded to the pale sky, 0 … 1. */
export function droneFade() {
  const run = drone.run;
  return run?.phase === 'fade' ? Math.min(1, run.t / DRONE.fade) : 0;
}

registerFeature({
  id: 'drone',
  order: 250,
  reset() {
    drone.run = null;
    getAudio().droneHum(false);
  },
  busy: () => !!drone.run && !world.LV?.room,
  takeover(dt) {
    droneStep(dt);
    stepEffects(dt);
  },
  boxes: { D: zaltovBox },
});

// Tests and the console: the flight's record and its calls.
extendZT({
  zaltovBox,
  enterPool,
  leavePool,
  get drone() {
    return drone.run;
  },
});
