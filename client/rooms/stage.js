// Lorka Kvorn & Pirla's dance show: an arena stage in one picture over the whole screen, the two
// dancing a 26-second routine to the room's tune under moving beams, with pyro and confetti at
// the finale, when the big coin appears and the player gets a 1-up. The routine then goes round
// again from its first figure after the bow. This module keeps the show's clock, its moments and
// its particles; stage-routine.js says where the dancers are, stage-draw.js paints it.
import { getAudio } from '../shell/globals.js';
import { view } from '../shell/screen.js';
import { cam, seams } from '../world/state.js';
import { bigShow, decoded, directOneUp, pic, registerScene, sparkle } from './frame.js';
import {
  ALL_PICS,
  CONFETTI_COLS,
  FOUNTAINS,
  FOUNTAIN_LIFE,
  STAGE,
  routinePose,
  stageGeo,
} from './stage-routine.js';
import { drawStage, drawStageFront } from './stage-draw.js';

const rnd = (a, b) => a + seams.random() * (b - a);

function initStage() {
  // Every picture of the show is asked for at once: the show waits for them.
  ALL_PICS.forEach((src) => pic(src));
  return { phase: 'wait', t: 0, all: 0, T: 0, oneup: false, parts: [], flash: 0, loops: 0 };
}

const passed = (t0, t1, at) => t0 < at && t1 >= at;

function sparks(st, x, y, n, speed = 120) {
  for (let k = 0; k < n; k++) {
    const a = rnd(0, 2 * Math.PI);
    const v = rnd(0.3, 1) * speed;
    st.parts.push({
      kind: 'spark',
      x,
      y,
      vx: Math.cos(a) * v,
      vy: Math.sin(a) * v - 60,
      age: 0,
      life: rnd(0.4, 0.8),
    });
  }
}

function confetti(st, geo, VW) {
  for (let k = 0; k < 120; k++) {
    const side = k % 2 ? 1 : -1;
    st.parts.push({
      kind: 'confetti',
      x: VW / 2 + side * 0.42 * VW,
      y: geo.edge,
      vx: -side * rnd(40, 150),
      vy: -rnd(140, 260),
      spin: rnd(-8, 8),
      turn: rnd(0, 2 * Math.PI),
      age: 0,
      life: rnd(3, 4.5),
      col: CONFETTI_COLS[k % CONFETTI_COLS.length],
    });
  }
}

function moveParts(st, dt) {
  const list = st.parts;
  for (let i = list.length - 1; i >= 0; i--) {
    const p = list[i];
    p.age += dt;
    if (p.kind === 'fountain') {
      if (p.age < p.life - 0.6)
        for (let k = 0; k < 3; k++)
          list.push({
            kind: 'spark',
            x: p.x,
            y: p.y,
            vx: rnd(-14, 14),
            vy: -rnd(150, 230),
            age: 0,
            life: rnd(0.6, 1.0),
          });
    } else if (p.kind === 'confetti') {
      p.vy = Math.min(34, p.vy + 200 * dt);
      p.vx *= Math.pow(0.35, dt);
      p.x += (p.vx + 12 * Math.sin(3 * p.age + p.turn)) * dt;
      p.y += p.vy * dt;
      p.turn += p.spin * dt;
    } else {
      p.vy += 260 * dt;
      p.x += p.vx * dt;
      p.y += p.vy * dt;
    }
    if (p.age >= p.life) list.splice(list.indexOf(p), 1);
  }
}

function finale(st, geo, VW) {
  st.flash = 1;
  for (const f of FOUNTAINS)
    st.parts.push({
      kind: 'fountain',
      x: geo.x + f * geo.w,
      y: geo.edge,
      age: 0,
      life: FOUNTAIN_LIFE,
    });
  confetti(st, geo, VW);
  for (let i = 0; i < 2; i++) {
    const p = routinePose(i, STAGE.finale, geo.d, VW / 2);
    sparks(st, geo.mid + p.x, geo.floor - p.y - 30, 14);
  }
  getAudio().sfx('appear');
}

function give(st, geo) {
  st.oneup = true;
  bigShow();
  // Over the middle of the stage, in the world.
  const x = cam.x + geo.mid;
  const y = cam.y + geo.floor - 70;
  if (directOneUp(x, y)) sparkle(x, y, 12);
  else getAudio().sfx('coin');
}

function showStep(st, dt) {
  const VW = view.VW;
  const geo = stageGeo(VW, view.VH, cam.y);
  const T0 = st.T;
  st.T += dt;
  const T = st.T;
  for (const at of STAGE.flashes) if (passed(T0, T, at)) st.flash = Math.max(st.flash, 0.5);
  const [c0, c1] = STAGE.canon;
  // The canon's first four beats: as each next beat begins, sparks where its jumper lands.
  for (let b = 1; b <= 4; b++) {
    const at = c0 + b * STAGE.beat;
    if (at <= c1 && passed(T0, T, at)) {
      const p = routinePose((b - 1) % 2, at - 1e-6, geo.d, VW / 2);
      sparks(st, geo.mid + p.x, geo.floor, 6, 80);
    }
  }
  if (passed(T0, T, STAGE.finale)) finale(st, geo, VW);
  if (!st.oneup && st.loops === 0 && passed(T0, T, STAGE.give)) give(st, geo);
  if (passed(T0, T, STAGE.encore)) {
    confetti(st, geo, VW);
    st.flash = Math.max(st.flash, 0.4);
  }
  if (T >= STAGE.length + 0.8) {
    st.T = STAGE.back + (T - STAGE.length - 0.8);
    st.loops++;
  }
}

function stepStage(st, dt) {
  st.t += dt;
  st.all += dt;
  st.flash = Math.max(0, st.flash - 2.5 * dt);
  moveParts(st, dt);
  if (st.phase === 'wait') {
    const ready = ALL_PICS.every((src) => decoded(src));
    if (st.t >= STAGE.waitMin && (ready || st.t >= STAGE.waitMax)) {
      st.phase = 'show';
      st.t = 0;
      st.T = 0;
      getAudio().sfx('appear');
    }
    return;
  }
  showStep(st, dt);
}

registerScene({
  key: 'stage',
  state: 'stage',
  init: initStage,
  step: stepStage,
  draw: drawStage,
  front: drawStageFront,
  pics: ALL_PICS,
  covers: true,
});
