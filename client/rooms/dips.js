// Mommy's Shabbos dip factory: she walks in and pulls the big lever; vegetables drop down the
// chutes into the vats, the stock pot and onto the roaster; the eggplants char and hop into
// their vat, the pot's contents into theirs; garlic, oil, mayonnaise and salt go in and the vats
// mix; a belt fills, caps and labels twelve containers and they jump into the truck. She walks
// to the truck, the four dips fly into her arms, and a 1-up of four dip cups pops out with the
// big coin. Nothing here reacts to the player, who watches from the floor.
import { getAudio } from '../shell/globals.js';
import { seams } from '../world/state.js';
import { FLOOR, bigShow, dropOneUp, registerScene, sparkle } from './frame.js';
import {
  DIPS,
  DIPS_G,
  DIPS_ONIONS,
  DIPS_PICS,
  DIPS_T,
  dipsLayout,
  stackAt,
} from './dips-layout.js';
import { drop, particles, stepFalling, stepFlights, toss } from './dips-fall.js';
import { stepBelt, stepBonus } from './dips-belt.js';
import { drawDips } from './dips-draw.js';

export { BELT_TUNE } from './dips-layout.js';
export { DIPS, DIPS_G, DIPS_ONIONS, DIPS_PICS, DIPS_T, dipsLayout, stackAt };

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);
const clamp01 = (v) => Math.min(1, Math.max(0, v));
// How much of [a, b] lies inside [lo, hi].
const overlap = (a, b, lo, hi) => Math.max(0, Math.min(b, hi) - Math.max(a, lo));
const WALKING = new Set(['drop', 'roast', 'toss', 'season', 'mix', 'belt']);

function initDips() {
  return {
    phase: 'wait',
    t: 0,
    all: 0,
    rx: -24,
    face: 1,
    goal: null,
    walking: false,
    lever: 0,
    veg: [],
    plan: [],
    lvl: [0, 0, 0, 0],
    cream: [0, 0, 0, 0],
    egg: [],
    char: 0,
    pot: 0,
    potK: [],
    mush: [],
    splash: [],
    smoke: [],
    steam: [],
    salt: [],
    cups: [],
    made: 0,
    loaded: 0,
    stack: [],
    spawnT: 0,
    grab: false,
    fly: [],
    held: 0,
    oneup: null,
    tuneI: 0,
    tuneT: 0,
    shake: 0,
    flow: 0,
    clackT: DIPS_T.clackFirst,
    once: {},
  };
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
  st.once = {};
}

// Passed time `at` in this phase for the first time.
function at(st, key, t) {
  if (st.once[key] || st.t < t) return false;
  st.once[key] = true;
  return true;
}

/** She walks toward x at speed; true once she is there. */
function walkTo(st, x, speed, dt) {
  const d = x - st.rx;
  if (Math.abs(d) <= 1) {
    st.walking = false;
    return true;
  }
  st.face = Math.sign(d);
  st.rx += Math.sign(d) * Math.min(Math.abs(d), speed * dt);
  st.walking = true;
  return false;
}

// ---- The phases ----------------------------------------------------------------------------

function schedule(st) {
  st.plan = [];
  DIPS.forEach((d, i) => {
    for (let k = 0; k < d.n; k++)
      st.plan.push({ at: 0.1 * i + (2.5 * k) / d.n + rnd() * 0.1, kind: d.key, i });
  });
  for (let k = 0; k < DIPS_ONIONS; k++)
    st.plan.push({ at: 0.3 + 0.45 * k + rnd() * 0.1, kind: 'onion', i: 2 });
  st.plan.sort((a, b) => a.at - b.at);
}

const PHASES = {
  wait(st) {
    if (st.t >= DIPS_T.waitFor) setPhase(st, 'walkin');
  },
  walkin(st, dt) {
    if (!walkTo(st, DIPS_G.stand, DIPS_T.walkIn, dt)) return;
    st.face = 1;
    setPhase(st, 'pull');
  },
  pull(st) {
    st.lever = clamp01((st.t - 0.3) / 0.45);
    if (at(st, 'clank', 0.4)) getAudio().sfx('lever');
    if (at(st, 'shake', 0.8)) {
      st.shake = 0.5;
      sparkle(DIPS_G.lever, FLOOR - DIPS_G.leverH * 0.6, 6);
    }
    if (st.t < DIPS_T.pullFor) return;
    st.goal = DIPS_G.watch;
    st.cream = [0, 0, 0, 0];
    schedule(st);
    setPhase(st, 'drop');
  },
  drop(st, dt, lay) {
    while (st.plan.length && st.plan[0].at <= st.t) {
      const p = st.plan.shift();
      drop(st, p.kind, p.i, lay);
      if (rnd() < 0.5) getAudio().sfx('pipe');
    }
    if (st.t > DIPS_T.dropMin && !st.plan.length && !st.veg.length) {
      setPhase(st, 'roast');
      getAudio().sfx('fire');
      getAudio().sfx('sizzle');
    }
  },
  roast(st, dt, lay) {
    st.char = clamp01(st.t / DIPS_T.charFor);
    if (rnd() < 2.5 * dt) getAudio().sfx('sizzle');
    if (st.t < DIPS_T.roastFor) return;
    toss(st, lay);
    setPhase(st, 'toss');
  },
  toss(st, dt, lay) {
    const flying = st.egg.length + st.mush.length;
    if (flying || st.t <= 0.3) return;
    setPhase(st, 'season');
    for (const i of [0, 1, 3])
      for (let j = 0; j < 3; j++) drop(st, 'garlic', i, lay, FLOOR - DIPS_T.dropAbove - 9 * j);
    getAudio().sfx('pipe');
  },
  season(st, dt, lay) {
    const audio = getAudio();
    // The pour and the salt add by the share of this step inside their spans.
    const pour = overlap(st.t - dt, st.t, 1.3, 2.2);
    const salt = overlap(st.t - dt, st.t, 2.45, 3.3);
    if (pour > 0) {
      if (at(st, 'pour', 1.3)) audio.sfx('flush');
      for (let i = 0; i < 4; i++) {
        st.cream[i] = clamp01((st.t - 1.3) / 0.9);
        st.lvl[i] += 0.14 * pour;
      }
    }
    if (salt > 0) {
      if (rnd() < 3 * dt) audio.sfx('bump');
      for (let i = 0; i < 4; i++) {
        st.lvl[i] += 0.04 * salt;
        if (rnd() < 24 * dt)
          st.salt.push({ x: DIPS_G.vats[i] + between(-3, 3), y: lay.vat.top - 22, vy: 0 });
      }
    }
    if (st.t > DIPS_T.seasonFor && !st.veg.length && !st.salt.length) {
      setPhase(st, 'mix');
      audio.sfx('flush');
    }
  },
  mix(st, dt) {
    if (rnd() < 4 * dt) getAudio().sfx('bump');
    if (st.t < DIPS_T.mixFor) return;
    setPhase(st, 'belt');
    getAudio().sfx('belt');
  },
  belt: (st, dt, lay) => {
    if (stepBelt(st, dt, lay)) {
      setPhase(st, 'bonus');
      getAudio().sfx('trumpet');
    }
  },
  bonus(st, dt, lay) {
    if (!st.grab) {
      if (!walkTo(st, DIPS_G.end, DIPS_T.walkEnd, dt)) return;
      st.face = 1;
      st.grab = true;
      getAudio().sfx('appear');
    }
    if (!stepBonus(st, dt, lay)) return;
    const audio = getAudio();
    audio.sfx('cheer');
    sparkle(st.rx, FLOOR - 40, 12);
    bigShow();
    st.oneup = dropOneUp(st.rx - 7, 128, -50, -120);
    st.oneup.look = 'dipcups';
    setPhase(st, 'done');
  },
  done() {},
};

function stepDips(st, dt) {
  // The layout as the step sees it: the pictures' sizes once decoded, the fallbacks until then.
  const lay = dipsLayout();
  st.t += dt;
  st.all += dt;
  st.shake = Math.max(0, st.shake - dt);
  if (WALKING.has(st.phase)) {
    if (st.goal !== null && st.t >= 0.3) {
      if (walkTo(st, st.goal, DIPS_T.walk, dt)) {
        st.face = st.phase === 'belt' ? 1 : -1;
        st.goal = null;
      }
    } else st.walking = false;
    if (st.phase === 'belt' && !st.walking) st.face = 1;
  }
  PHASES[st.phase](st, dt, lay);
  stepFalling(st, dt, lay);
  stepFlights(st, dt, lay);
  particles(st, dt, lay);
}

registerScene({
  key: 'dips',
  state: 'dips',
  init: initDips,
  step: stepDips,
  draw: drawDips,
  pics: Object.values(DIPS_PICS),
});
