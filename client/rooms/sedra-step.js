// Zevvo's sunset on the lake deck, as a phase machine: he learns while the sun sinks toward the
// far shore and the evening darkens; before it sets he holds it up with his bare hand (too hot),
// with his skullcap (it burns away and the sun slips), and at last with kitchen tongs, and goes
// on learning with the sun held up. The drawing is in sedra.js.
import { getAudio } from '../shell/globals.js';
import { TS, view } from '../shell/screen.js';
import { cam, seams } from '../world/state.js';
import { realLayer } from '../world/draw/pics.js';
import { FLOOR, ageParticles, bigShow, decoded, dropOneUp, picWidth } from './frame.js';
import { SEDRA_ART, SEDRA_POSES } from './scene-art.js';

export const SEDRA = {
  horizon: 0.41, // the far shore, as a fraction of the screen down from the camera's top
  sunTop: 0.08,
  sinkFrom: 1.5,
  sinkDrift: 10,
  duskLearn: 0.42,
  hands: 2.8,
  ouchAt: 0.8,
  giveWay: 0.9, // the hand gives way a little after this
  handRate: 2.4,
  steamPerS: 14,
  steamLife: 0.9,
  yarm: 3.8,
  capRate: 2.5,
  burnFrom: 0.9,
  burnFast: 1.3,
  capGone: 2.6,
  slipRate: 1,
  smokePuffs: 10,
  smokeEvery: 0.05,
  smokeLife: 1.6,
  tongs: 1.8,
  tongRate: 3.5,
  tongSound: 0.6,
  holdGive: 2.2,
  tuneEvery: 0.5,
};

/** The learning tune, one note every 0.5 s while he learns and while he holds the sun. */
const SEDRA_TUNE = [62, 65, 67, 69, 70, 69, 67, 65, 67, 69, 65, 62, 64, 65, 64, 62];

const DIR = 'assets/real/rooms/sedra/';
export const SEDRA_PICS = {
  learn: `${DIR}seat_learn.webp`,
  ouch: `${DIR}seat_ouch.webp`,
  yarm: `${DIR}seat_yarm.webp`,
  tongs: `${DIR}seat_tongs.webp`,
  table: `${DIR}table.webp`,
};

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);

/** The far shore's line on the screen, in world pixels. */
export const horizonY = () => cam.y + SEDRA.horizon * view.VH;

/** The pose the story asks for now. */
export function poseWanted(st) {
  if (st.phase === 'hands') return 'ouch';
  if (st.phase === 'yarm') return st.t < SEDRA.capGone ? 'yarm' : 'learn';
  if (st.phase === 'tongs' || st.phase === 'hold') return 'tongs';
  return 'learn';
}

/**
 * Where a pose stands: its picture h high (76 × its size factor), its width by its proportions
 * (or the fixed aspect until it has decoded), its chair leg on the leg's column and its floor
 * line on the floor; and the point it holds up (a hand's width right of the leg and the pose's
 * full height up when it holds nothing).
 */
export function poseBox(def, name, im = decoded(SEDRA_PICS[name])) {
  const p = SEDRA_POSES[name];
  const h = def.h * p.size;
  const w = picWidth(im, h, SEDRA_ART.aspect);
  const legX = def.x * TS;
  const x = legX - p.leg * w;
  const y = FLOOR - p.floor * h;
  const tip = p.tip ? [x + p.tip[0] * w, y + p.tip[1] * h] : [legX + 30, FLOOR - h];
  return { x, y, w, h, tip };
}

export function initSedra(def) {
  // Every pose at once, so that he never vanishes while the next one loads.
  for (const src of Object.values(SEDRA_PICS)) realLayer(src);
  return {
    phase: 'learn',
    t: 0,
    all: 0,
    tune: { i: 0, next: 0 },
    dusk: 0,
    sun: { x: def.x * TS + def.sunDx * TS, y: cam.y + SEDRA.sunTop * view.VH },
    fire: [],
    steam: [],
    smoke: [],
    smokeLeft: 0,
    smokeT: 0,
    oneup: false,
    once: {},
  };
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
}

function once(st, key) {
  if (st.once[key]) return false;
  st.once[key] = true;
  return true;
}

function playTune(st, dt) {
  st.tune.next -= dt;
  if (st.tune.next > 0) return;
  getAudio().note(SEDRA_TUNE[st.tune.i % SEDRA_TUNE.length]);
  st.tune.i += 1;
  st.tune.next += SEDRA.tuneEvery;
}

/** Moves the sun toward (x, y) by the distance left × min(1, rate × dt). */
function chase(st, x, y, rate, dt) {
  const k = Math.min(1, rate * dt);
  st.sun.x += (x - st.sun.x) * k;
  st.sun.y += (y - st.sun.y) * k;
}

function tip(def, name) {
  return poseBox(def, name).tip;
}

function learn(st, dt, def) {
  playTune(st, dt);
  const k = Math.min(1, Math.max(0, (st.t - SEDRA.sinkFrom) / def.sink));
  const x0 = def.x * TS + def.sunDx * TS;
  const y0 = cam.y + SEDRA.sunTop * view.VH;
  st.sun.x = x0 - SEDRA.sinkDrift * k;
  st.sun.y = y0 + (horizonY() - 2 - y0) * k;
  st.dusk = SEDRA.duskLearn * k;
  if (k >= 1) setPhase(st, 'hands');
}

function hands(st, dt, def) {
  const [hx, hy] = tip(def, 'ouch');
  chase(st, hx, hy + 2 + (st.t > SEDRA.giveWay ? 6 : 0), SEDRA.handRate, dt);
  if (st.t >= SEDRA.ouchAt) {
    if (once(st, 'ouch')) getAudio().sfx('whoosh');
    if (rnd() < SEDRA.steamPerS * dt)
      st.steam.push({ x: hx + between(-2, 2), y: hy + 1, age: 0, life: SEDRA.steamLife });
  }
  if (st.dusk < 0.5) st.dusk = Math.min(0.5, st.dusk + 0.02 * dt);
  if (st.t >= SEDRA.hands) setPhase(st, 'yarm');
}

function yarm(st, dt, def) {
  if (st.t < SEDRA.capGone) {
    const [cx, cy] = tip(def, 'yarm');
    chase(st, cx, cy + 7, SEDRA.capRate, dt);
    if (st.t >= SEDRA.burnFrom) {
      if (once(st, 'burn')) getAudio().sfx('whoosh');
      const rate = st.t < SEDRA.burnFast ? 6 : 24;
      if (rnd() < rate * dt)
        st.fire.push({
          x: cx + between(-2.5, 2.5),
          y: cy + between(-1, 2),
          vx: between(-5, 5),
          vy: -between(16, 30),
          r: between(1.5, 3),
          age: 0,
          life: between(0.35, 0.7),
        });
    }
  } else {
    if (once(st, 'gone')) {
      st.smokeLeft = SEDRA.smokePuffs;
      st.smokeT = 0;
    }
    chase(st, def.x * TS + def.sunDx * TS - SEDRA.sinkDrift, horizonY() + 3, SEDRA.slipRate, dt);
  }
  if (st.dusk < 0.62) st.dusk = Math.min(0.62, st.dusk + 0.03 * dt);
  if (st.t >= SEDRA.yarm) {
    setPhase(st, 'tongs');
    getAudio().sfx('click');
  }
}

function tongs(st, dt, def) {
  const [tx, ty] = tip(def, 'tongs');
  chase(st, tx + 3, ty - 3, SEDRA.tongRate, dt);
  st.dusk = Math.max(0.36, st.dusk - 0.18 * dt);
  if (st.t >= SEDRA.tongSound && once(st, 'caught')) getAudio().sfx('appear');
  if (st.t >= SEDRA.tongs) setPhase(st, 'hold');
}

function hold(st, dt, def) {
  playTune(st, dt);
  const [tx, ty] = tip(def, 'tongs');
  st.sun.x = tx + 3 + 0.8 * Math.sin(1.6 * st.all);
  st.sun.y = ty - 3;
  st.dusk = Math.max(0.34, st.dusk - 0.05 * dt);
  if (st.t >= SEDRA.holdGive && !st.oneup) {
    st.oneup = true;
    bigShow();
    dropOneUp(def.x * TS + 70, FLOOR - 60, -30, -60);
  }
}

function puffs(st, dt, def) {
  ageParticles(st.steam, dt, (p, d) => (p.y -= 18 * d));
  ageParticles(st.fire, dt);
  ageParticles(st.smoke, dt, (p, d) => (p.y -= 16 * d));
  if (st.smokeLeft <= 0) return;
  st.smokeT -= dt;
  while (st.smokeLeft > 0 && st.smokeT <= 0) {
    const [cx, cy] = tip(def, 'yarm');
    st.smoke.push({ x: cx + between(-3, 3), y: cy, age: 0, life: SEDRA.smokeLife });
    st.smokeLeft -= 1;
    st.smokeT += SEDRA.smokeEvery;
  }
}

const PHASES = { learn, hands, yarm, tongs, hold };

export function stepSedra(st, dt, def) {
  st.t += dt;
  st.all += dt;
  PHASES[st.phase](st, dt, def);
  puffs(st, dt, def);
}
