// The dip factory's packing line: containers put on the belt one after another, filled at the
// nozzle, capped and labelled at the press, jumping onto the truck's stack; then the four dips
// flying from the truck into Mommy's arms.
import { getAudio } from '../shell/globals.js';
import { FLOOR, sparkle } from './frame.js';
import { BELT_TUNE, DIPS, DIPS_G, DIPS_T, stackAt } from './dips-layout.js';

const NEAR = 1.5; // a container this near a machine's x stops under it
const JUMP = { t: 0.5, h: 18, before: 4 };
const STAMP_AFTER = 0.14;
const GRAB = { every: 0.15, t: 0.55, h: 22, inX: 18, up: 30, arms: 26, apart: 7 };

/** One step of the belt; true once every container is in the truck. */
export function stepBelt(st, dt, lay) {
  const audio = getAudio();
  st.flow = Math.min(1, st.flow + dt / 0.5);
  st.spawnT -= dt;
  if (st.made < DIPS_G.cups && st.spawnT <= 0) {
    st.spawnT += DIPS_T.every;
    st.cups.push({
      n: st.made,
      dip: st.made % DIPS.length,
      x: DIPS_G.belt0 + 5,
      y: lay.belt.top,
      st: 'belt',
      fill: 0,
      lid: 0,
      label: 0,
      flushed: false,
      stampT: -1,
    });
    st.made += 1;
  }
  st.clackT -= dt;
  if (st.clackT <= 0) {
    st.clackT += DIPS_T.clackEvery;
    audio.sfx('beltclack');
  }
  st.tuneT -= dt;
  if (st.tuneT <= 0) {
    st.tuneT += DIPS_T.noteEvery;
    audio.note(BELT_TUNE[st.tuneI % BELT_TUNE.length]);
    st.tuneI += 1;
  }
  let ahead = null; // the container in front on the belt: the list is in belt order
  let inAir = 0;
  for (const c of st.cups) {
    if (c.st === 'air') {
      air(st, c, dt);
      inAir += c.st === 'air' ? 1 : 0;
      continue;
    }
    if (c.st === 'belt') {
      move(c, dt, lay, ahead);
      if (c.x >= lay.belt.end - JUMP.before) {
        c.st = 'air';
        c.t = 0;
        c.from = { x: c.x, y: c.y };
        c.to = stackAt(st.loaded + inAir, lay);
        inAir += 1;
        audio.sfx('jump');
      } else ahead = c;
    }
  }
  st.cups = st.cups.filter((c) => c.st !== 'stack');
  return st.loaded >= DIPS_G.cups;
}

// Along the belt, stopping under the nozzle and the press and behind the one in front.
function move(c, dt, lay, ahead) {
  const audio = getAudio();
  if (c.fill < 1 && Math.abs(c.x - DIPS_G.fill) <= NEAR) {
    c.x = DIPS_G.fill;
    if (!c.flushed) {
      c.flushed = true;
      audio.sfx('flush');
    }
    c.fill = Math.min(1, c.fill + 2.2 * dt);
    return;
  }
  if (c.label < 1 && Math.abs(c.x - lay.mach.pressX) <= NEAR) {
    c.x = lay.mach.pressX;
    if (c.lid < 1) {
      c.lid = Math.min(1, c.lid + 5 * dt);
      if (c.lid >= 1) {
        audio.sfx('lid');
        c.stampT = STAMP_AFTER;
      }
    } else if (c.stampT > 0) {
      c.stampT -= dt;
      if (c.stampT <= 0) {
        audio.sfx('stamp');
        sparkle(c.x, c.y - DIPS_G.cupH, 3);
      }
    } else c.label = Math.min(1, c.label + 4 * dt);
    return;
  }
  let x = c.x + DIPS_T.beltSpeed * dt;
  if (ahead) x = Math.min(x, ahead.x - DIPS_T.gap);
  c.x = Math.max(c.x, x);
}

function air(st, c, dt) {
  c.t += dt;
  const k = Math.min(1, c.t / JUMP.t);
  c.x = c.from.x + (c.to.x - c.from.x) * k;
  c.y = c.from.y + (c.to.y - c.from.y) * k - JUMP.h * Math.sin(Math.PI * k);
  if (k < 1) return;
  c.st = 'stack';
  st.loaded += 1;
  st.stack.push(c.dip);
  getAudio().sfx('kick');
}

/** The four dips flying to her arms; true once she holds all four. */
export function stepBonus(st, dt, lay) {
  if (!st.fly.length && st.held === 0) {
    const from = { x: lay.truck.doorL + GRAB.inX, y: lay.truck.floor - GRAB.up };
    st.fly = DIPS.map((_, j) => ({
      dip: j,
      t: -GRAB.every * j,
      from,
      to: { x: st.rx + 5 * st.face, y: FLOOR - GRAB.arms - GRAB.apart * j },
      x: from.x,
      y: from.y,
      done: false,
    }));
  }
  for (const f of st.fly) {
    if (f.done) continue;
    f.t += dt;
    if (f.t < 0) continue;
    const k = Math.min(1, f.t / GRAB.t);
    f.x = f.from.x + (f.to.x - f.from.x) * k;
    f.y = f.from.y + (f.to.y - f.from.y) * k - GRAB.h * Math.sin(Math.PI * k);
    if (k < 1) continue;
    f.done = true;
    st.held += 1;
    getAudio().sfx('coin');
    sparkle(f.x, f.y, 4);
  }
  return st.held >= DIPS.length;
}
