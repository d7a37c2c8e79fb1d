// Orlina and the giant chomp fish: a show under the sea that carries the player along. Orlina
// swims right the whole room while the fish chases her, lunging and sucking her back; near the
// end it swallows her, swims to the exit pipe puffed up, burps and spits her out over the pipe,
// and the two of them sink into it together. The show holds the whole level step while it runs
// (the level clock stands), so it registers as a feature of its own besides its scene layer.
import { getAudio } from '../shell/globals.js';
import { SCENES, go } from '../shell/scenes.js';
import { TS, view } from '../shell/screen.js';
import { cam, world, seams } from '../world/state.js';
import { stepEffects } from '../world/effects.js';
import { registerFeature } from '../world/features.js';
import { travel, warp } from '../world/pipes.js';
import { bigCoinStep } from './bigcoin.js';
import { bigShow, decoded, directOneUp, registerScene, sceneState, sparkle } from './frame.js';
import { CHOMP, CHOMP_PICS, mouthOf } from './chomp-layout.js';
import { bubbles, carry, stepBubbles } from './chomp-water.js';
import { drawChomp, frontChomp } from './chomp-draw.js';

export { CHOMP, CHOMP_PICS };

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);
const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
const clamp01 = (v) => clamp(v, 0, 1);
const lerp = (a, b, k) => a + (b - a) * k;
const ease = (v, to, rate, dt) => v + (to - v) * Math.min(1, rate * dt);

function initChomp() {
  return {
    phase: 'wait',
    t: 0,
    all: 0,
    bx: CHOMP.x0,
    by: 176,
    rot: 0,
    bs: 1,
    hid: false,
    spd: 62,
    fx: CHOMP.x0 - 260,
    fy: 120,
    face: 1,
    open: 0,
    puff: 0,
    gap: 150,
    lunge: 0,
    lungeT: CHOMP.lungeFirst,
    kicked: false,
    shake: 0,
    bub: [],
    bubT: 0,
    cx: 0, // where she was caught
    cy: 0,
    sx: null, // where she came out of the mouth
    sy: 0,
    stood: false, // the player has landed on the exit pipe
  };
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
}

// ---- The phases ----------------------------------------------------------------------------

function picturesIn() {
  const sea = world.LV.def.bgImage;
  return !!(decoded(CHOMP_PICS.fish) && decoded(CHOMP_PICS.open) && (!sea || decoded(sea)));
}

function wait(st) {
  const k = clamp01((st.t - 0.5) / 1.4);
  st.bx = -30 + 78 * (1 - (1 - k) ** 2);
  st.by = 118 + 8 * Math.sin(1.7 * st.all);
  st.rot = 1.25 + 0.2 * Math.cos(1.7 * st.all);
  if (st.t >= CHOMP.waitFor && (picturesIn() || st.t >= CHOMP.waitMax)) {
    setPhase(st, 'swim');
    getAudio().sfx('bubble');
  }
}

function lungeOpen(L) {
  if (L <= 0) return 0;
  if (L < 0.25) return L / 0.25;
  if (L < 1) return 1;
  return clamp01(1 - (L - 1) / 0.25);
}

function swim(st, dt) {
  const audio = getAudio();
  const k = clamp01((st.bx - CHOMP.x0) / (CHOMP.catchX - CHOMP.x0));
  st.spd = ease(st.spd, 64 + 10 * k, 1.5, dt);
  st.bx += st.spd * dt;
  st.by = 112 + 26 * Math.sin(1.7 * st.all) + 12 * Math.sin(0.6 * st.all);
  st.rot = 1.25 + 0.25 * Math.cos(1.7 * st.all);
  st.gap = 150 - 90 * k;
  if (st.lunge > 0) st.lunge += dt;
  else if ((st.lungeT -= dt) <= 0) {
    st.lunge = dt;
    st.kicked = false;
    audio.sfx('cheep');
  }
  const L = st.lunge;
  st.open = lungeOpen(L);
  if (L > 0 && L < 1) {
    // The water pulls her back toward the mouth.
    st.bx -= 26 * dt;
    st.bub.push({ x: st.bx, y: st.by - 12, r: between(0.8, 1.6), age: 0, life: 2, pull: true });
  }
  if (L >= 1 && !st.kicked) {
    st.kicked = true;
    st.spd = 150;
    audio.sfx('bubble');
    bubbles(st, st.bx - 8, st.by - 10, 6);
  }
  if (L >= 1.3) {
    st.lunge = 0;
    st.open = 0;
    st.lungeT = 3.4 - 1.2 * k;
  }
  const fwd = L > 0 && L < 1 ? 28 * Math.sin(Math.PI * L) : 0;
  st.fx = ease(st.fx, st.bx - st.gap + fwd, 2.2, dt);
  st.fy = ease(st.fy, st.by - 8 + 6 * Math.sin(1.1 * st.all), 1.6, dt);
  if (st.bx >= CHOMP.catchX) {
    setPhase(st, 'catch');
    st.cx = st.bx;
    st.cy = st.by;
    st.lunge = 0;
    st.shake = 1.1;
    audio.sfx('cheep');
    audio.sfx('chuuu');
  }
}

function caught(st, dt) {
  st.open = Math.min(1, st.open + dt / 0.25);
  st.fx = ease(st.fx, st.bx - 70, 3, dt);
  st.fy = ease(st.fy, st.by - 6, 3, dt);
  if (st.t < 0.35) {
    st.bx += 8 * dt;
    st.rot += 2 * dt;
  } else {
    const e = clamp01((st.t - 0.35) / 0.75) ** 2;
    const m = mouthOf(st);
    st.bx = lerp(st.cx + 8 * 0.35, m.x, e);
    st.by = lerp(st.cy, m.y + 14, e);
    st.rot += 14 * dt;
    st.bs = 1 - 0.6 * e;
    bubbles(st, st.bx, st.by - 10, 2);
  }
  if (st.t >= CHOMP.catchFor) {
    st.hid = true;
    st.open = 0;
    st.shake = 0.4;
    const m = mouthOf(st);
    bubbles(st, m.x, m.y, 10, true);
    getAudio().sfx('chomp');
    setPhase(st, 'full');
  }
}

// While she is inside, she travels with the mouth (the camera follows her).
function inside(st) {
  const m = mouthOf(st);
  st.bx = m.x;
  st.by = m.y;
}

function full(st, dt) {
  st.puff = Math.min(1, st.t / 0.3);
  st.fx += 70 * dt;
  st.fy = ease(st.fy, 120 + 4 * Math.sin(3 * st.all), 1.6, dt);
  inside(st);
  if (st.t >= CHOMP.fullFor) {
    st.shake = 0.5;
    getAudio().sfx('burp');
    setPhase(st, 'spit');
  }
}

function spit(st, dt) {
  const t = st.t;
  st.puff = t < 0.7 ? 1 + 0.1 * Math.sin(30 * t) : clamp01(1 - (t - 0.7) / 0.25);
  st.open = t >= 0.7 && t < 1.3 ? 1 : 0;
  st.fy = ease(st.fy, 120 + 4 * Math.sin(3 * st.all), 1.6, dt);
  if (t < 0.75) inside(st);
  else {
    if (st.sx === null) {
      const m = mouthOf(st);
      st.sx = m.x;
      st.sy = m.y;
      st.hid = false;
      bubbles(st, m.x, m.y, 14, true);
      getAudio().sfx('spit');
    }
    const k = clamp01((t - 0.75) / 0.7);
    st.bx = lerp(st.sx, CHOMP.exitX - 4, k);
    st.by = lerp(st.sy, 128, k) - 30 * Math.sin(Math.PI * k);
    st.bs = 0.5 + 0.5 * k;
    st.rot = 7 * (1 - k);
  }
  if (t >= CHOMP.spitFor) {
    setPhase(st, 'yay');
    st.rot = 0;
    st.bs = 1;
    bigShow();
    const x = st.bx - 6;
    const y = st.by - 40;
    if (directOneUp(x, y)) sparkle(x, y, 12);
    else getAudio().sfx('coin');
  }
}

function exitPipe() {
  return world.LV.pipes.find((p) => p.exit);
}

function yay(st, dt) {
  st.by = 128 + 3 * Math.sin(4 * st.t);
  st.face = -1;
  st.fx -= 90 * dt;
  if (st.t >= CHOMP.yayFor) {
    setPhase(st, 'down');
    getAudio().sfx('pipe');
    const P = world.P;
    // The trip's marker in the form that lets this step run on: pipes over the player, the fade.
    travel.pipe = { p: exitPipe(), phase: 'cd', dir: 'down', t: 0, sx: P.x, sy: P.y };
  }
}

function down(st, dt) {
  st.fx -= 90 * dt;
  st.by += CHOMP.sink * dt;
  if (travel.pipe) travel.pipe.t += dt;
  if (st.t < CHOMP.downFor) return false;
  // The show is over: its state goes, and the player leaves as through the exit pipe.
  const L = world.LV;
  delete L.chomp;
  L.chompOver = true;
  if (travel.stash) warp(exitPipe());
  else travel.pipe = null;
  return true;
}

const PHASES = { wait, swim, catch: caught, full, spit, yay, down };

function camera(st, dt) {
  const L = world.LV;
  const maxX = Math.max(0, L.w * TS - view.VW);
  cam.x = ease(cam.x, clamp(st.bx - 0.6 * view.VW, 0, maxX), 4, dt);
  cam.y = Math.max(0, L.h * TS - view.VH);
  cam.shake = st.shake;
}

/** One step of the show: the whole level step in the sea room. */
export function chompStep(dt, input) {
  const st = sceneState('chomp');
  if (!st) return;
  st.t += dt;
  st.all += dt;
  st.shake = Math.max(0, st.shake - dt);
  carry(st, dt);
  st.face = st.phase === 'yay' || st.phase === 'down' ? -1 : 1;
  if (PHASES[st.phase](st, dt)) return;
  bigCoinStep();
  stepBubbles(st, dt);
  stepEffects(dt);
  camera(st, dt);
  if ((input?.pressed?.start || input?.pressed?.select) && SCENES.pause) go('pause');
}

/** The sea room with its show still running. */
export function chompBusy() {
  const L = world.LV;
  return !!(L?.room && L.def?.chomp !== undefined && !L.chompOver);
}

registerScene({
  key: 'chomp',
  state: 'chomp',
  init: initChomp,
  draw: drawChomp,
  front: frontChomp,
  pics: Object.values(CHOMP_PICS),
});

// After the pipe trips (so the player has risen out of the entry pipe) and the street sequences.
registerFeature({ id: 'chomp', order: 290, busy: chompBusy, takeover: chompStep });
