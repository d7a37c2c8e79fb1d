// Vemmy's purple paint shop, as a phase machine: she walks in and presses the machine's red
// button; it shakes and rumbles; the robot beside it sprays her purple in even passes, head to
// toe, two coats; she walks on and the room turns purple behind her, footprints and all; she
// stops, bobs, and a purple 1-up pops out with the big coin. The drawing is in paint.js.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { seams } from '../world/state.js';
import { FLOOR, ageParticles, bigShow, decoded, dropOneUp, picWidth, sparkle } from './frame.js';
import { PAINT_MACHINE, PAINT_ROBOT } from './scene-art.js';

export const PAINT = {
  wait: 0.8,
  walkIn: 62,
  atMachine: 14, // her stop, right of the machine's right side
  press: 1.2,
  clickAt: 0.6,
  shake: 1.5,
  bumpsPerS: 3,
  spray: 4.9,
  sprayFrom: 0.4,
  sprayTo: 4.4,
  bands: 21,
  width: 14, // the spray sweeps across her this wide
  reach: 7, // bands this near the aim take paint
  falloff: 9,
  coatRate: 1.25,
  mistPerS: 160,
  whooshPerS: 1.2,
  restTurn: 0.15,
  lowTurn: -0.3,
  turnRate: 12,
  easeRate: 4,
  wipeBehind: 14,
  wipeAhead: 6,
  walk: 34,
  printEvery: 9,
  tuneEvery: 0.22,
  tuneNotes: 16,
  giveAt: 0.8,
};

/** The walking tune, twice through from the moment she walks off. */
const PAINT_TUNE = [67, 71, 74, 79, 76, 74, 71, 74];

export const PAINT_PICS = {
  machine: 'assets/real/rooms/paint/machine.webp',
  robot: 'assets/real/rooms/paint/robot.webp',
};

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);

/** A point (x, y) turned by r radians about the origin. */
export const turn = ([x, y], r) => [
  x * Math.cos(r) - y * Math.sin(r),
  x * Math.sin(r) + y * Math.cos(r),
];

/**
 * The shop's layout from its record: the machine standing centred on its column, her stop by it,
 * the robot's base on the floor placed so that its gun, turned to its lowest, is just beyond her,
 * and the gun tip's offset from the base (unturned).
 */
export function paintLayout(def) {
  const mw = picWidth(decoded(PAINT_PICS.machine), def.mh, PAINT_MACHINE.aspect);
  const machine = { x: def.mx * TS - mw / 2, y: FLOOR - def.mh, w: mw, h: def.mh };
  const button = [
    machine.x + PAINT_MACHINE.button[0] * mw,
    machine.y + PAINT_MACHINE.button[1] * def.mh,
  ];
  const stop = machine.x + mw + PAINT.atMachine;
  const rh = PAINT_ROBOT.h;
  const rw = picWidth(decoded(PAINT_PICS.robot), rh, PAINT_ROBOT.aspect);
  const gun = [(PAINT_ROBOT.tip[0] - PAINT_ROBOT.base) * rw, (PAINT_ROBOT.tip[1] - 1) * rh];
  const baseX = stop + PAINT_ROBOT.beyond - turn(gun, PAINT.lowTurn)[0];
  return { machine, button, stop, robot: { x: baseX, w: rw, h: rh, gun } };
}

/** The gun's tip in the world with the arm turned by r. */
export function gunTip(lay, r) {
  const [dx, dy] = turn(lay.robot.gun, r);
  return [lay.robot.x + dx, FLOOR + dy];
}

export function initPaint() {
  return {
    phase: 'wait',
    t: 0,
    all: 0,
    rx: -24,
    face: 1,
    coat: new Array(PAINT.bands).fill(0),
    soak: 0,
    aim: null,
    spraying: false,
    rot: 0,
    wipe: null,
    tune: { i: 0, next: 0 },
    mist: [],
    mistDue: 0,
    prints: [],
    lastPrint: 0,
    oneup: false,
    clicked: false,
  };
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
}

/** The aim of the spray at t seconds into the spraying: its height band and sweep across her. */
export function aimAt(t, rx, rh) {
  const u = Math.min(1, Math.max(0, (t - PAINT.sprayFrom) / (PAINT.sprayTo - PAINT.sprayFrom)));
  const strokes = PAINT_ROBOT.strokes * PAINT_ROBOT.coats;
  const j = Math.min(strokes - 1, Math.floor(strokes * u));
  const band = j % PAINT_ROBOT.strokes;
  const f = strokes * u - j;
  const sweep = j % 2 === 0 ? f : 1 - f;
  return {
    x: rx - PAINT.width / 2 + PAINT.width * sweep,
    y: FLOOR - rh + ((band + 0.5) / PAINT_ROBOT.strokes) * rh,
    depth: (band + 0.5) / PAINT_ROBOT.strokes,
  };
}

function spray(st, dt, def, lay) {
  const on = st.t >= PAINT.sprayFrom && st.t < PAINT.sprayTo;
  st.spraying = on;
  if (st.t < PAINT.sprayFrom) st.rot = (PAINT.restTurn * st.t) / PAINT.sprayFrom;
  if (!on) {
    if (st.t >= PAINT.sprayTo)
      st.rot += (PAINT.restTurn - st.rot) * Math.min(1, PAINT.turnRate * dt);
    st.aim = null;
    return;
  }
  const aim = aimAt(st.t, st.rx, def.rh);
  st.aim = aim;
  const want = PAINT.restTurn - 0.45 * aim.depth;
  st.rot += (want - st.rot) * Math.min(1, PAINT.turnRate * dt);
  const band = def.rh / PAINT.bands;
  const top = FLOOR - def.rh;
  for (let b = 0; b < PAINT.bands; b++) {
    const d = Math.abs(top + (b + 0.5) * band - aim.y);
    if (d <= PAINT.reach)
      st.coat[b] = Math.min(1, st.coat[b] + PAINT.coatRate * dt * (1 - d / PAINT.falloff));
  }
  st.soak = st.coat.reduce((s, c) => s + c, 0) / PAINT.bands;
  st.mistDue += PAINT.mistPerS * dt;
  const [gx, gy] = gunTip(lay, st.rot);
  while (st.mistDue >= 1) {
    st.mistDue -= 1;
    st.mist.push({
      x0: gx,
      y0: gy,
      x1: aim.x + between(-1.5, 1.5),
      y1: aim.y + between(-5.5, 5.5),
      x: gx,
      y: gy,
      age: 0,
      life: between(0.1, 0.18),
    });
  }
  if (rnd() < PAINT.whooshPerS * dt) getAudio().sfx('whoosh');
}

function flyMist(st, dt) {
  ageParticles(st.mist, dt, (p) => {
    const k = Math.min(1, p.age / p.life);
    p.x = p.x0 + (p.x1 - p.x0) * k;
    p.y = p.y0 + (p.y1 - p.y0) * k + 10 * p.age * p.age;
    if (p.y >= FLOOR) p.age = p.life;
  });
}

function walkOn(st, dt, def) {
  const end = (def.end ?? 17) * TS;
  st.rx = Math.min(end, st.rx + PAINT.walk * dt);
  st.wipe.to = st.rx + PAINT.wipeAhead;
  if (st.rx - st.lastPrint >= PAINT.printEvery) {
    st.lastPrint = st.rx;
    st.prints.push({ x: st.rx, side: st.prints.length % 2 });
  }
  if (st.rx >= end) setPhase(st, 'done');
}

// From the moment she walks off, twice through, even after she stops.
function walkingTune(st, dt) {
  if (st.tune.i >= PAINT.tuneNotes) return;
  st.tune.next -= dt;
  if (st.tune.next > 0) return;
  getAudio().note(PAINT_TUNE[st.tune.i % PAINT_TUNE.length]);
  st.tune.i += 1;
  st.tune.next += PAINT.tuneEvery;
}

export function stepPaint(st, dt, def) {
  st.t += dt;
  st.all += dt;
  const audio = getAudio();
  const lay = paintLayout(def);
  flyMist(st, dt);
  // Folded down until it first sprays; afterwards it eases back to rest.
  if (st.phase === 'walk' || st.phase === 'done') {
    st.rot += (PAINT.restTurn - st.rot) * Math.min(1, PAINT.easeRate * dt);
    walkingTune(st, dt);
  }
  switch (st.phase) {
    case 'wait':
      if (st.t >= PAINT.wait) setPhase(st, 'walkin');
      break;
    case 'walkin':
      st.face = 1;
      st.rx = Math.min(lay.stop, st.rx + PAINT.walkIn * dt);
      if (st.rx >= lay.stop) {
        st.face = -1;
        setPhase(st, 'press');
      }
      break;
    case 'press':
      if (st.t >= PAINT.clickAt && !st.clicked) {
        st.clicked = true;
        audio.sfx('click');
        sparkle(lay.button[0], lay.button[1], 5);
      }
      if (st.t >= PAINT.press) {
        setPhase(st, 'shake');
        audio.sfx('pound');
      }
      break;
    case 'shake':
      if (rnd() < PAINT.bumpsPerS * dt) audio.sfx('bump');
      if (st.t >= PAINT.shake) {
        setPhase(st, 'spray');
        audio.sfx('whoosh');
      }
      break;
    case 'spray':
      spray(st, dt, def, lay);
      if (st.t >= PAINT.spray) {
        setPhase(st, 'walk');
        st.spraying = false;
        st.face = 1;
        st.wipe = { from: st.rx - PAINT.wipeBehind, to: st.rx + PAINT.wipeAhead };
        st.lastPrint = st.rx;
        st.coat.fill(1);
        st.soak = 1;
        audio.sfx('cheer');
      }
      break;
    case 'walk':
      walkOn(st, dt, def);
      break;
    case 'done':
      if (!st.oneup && st.t >= PAINT.giveAt) {
        st.oneup = true;
        sparkle(st.rx, FLOOR - def.rh - 8, 10);
        bigShow();
        dropOneUp(st.rx - 7, 134, -50, -120).look = 'purple';
      }
      break;
  }
}
