// Ninna's copy room: when the player comes up to Ninna she presses the copier's green button;
// the little girl on the glass slides in like a sheet, the lid shuts, and ten copies of her
// slide out of the tray, drop to the floor and crawl about. The player catches each by touch;
// when all ten sit they wave, a 1-up pops out of the tray and the big coin appears.
import { getAudio } from '../shell/globals.js';
import { world, seams } from '../world/state.js';
import { FLOOR, bigShow, dropOneUp, playerNear, registerScene, sparkle } from './frame.js';
import { COPY, COPY_PICS, copierLayout } from './copyroom-layout.js';
import { drawCopy } from './copyroom-draw.js';

export { COPY, COPY_PICS, copierLayout };

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);
const clamp01 = (v) => Math.min(1, Math.max(0, v));

function initCopy() {
  return {
    phase: 'wait',
    t: 0,
    made: 0,
    got: 0,
    flash: 0,
    scan: -1,
    sink: 0,
    lid: 0,
    shake: 0,
    babies: [],
    hearts: [],
    oneup: false,
  };
}

function setPhase(st, phase, t = 0) {
  st.phase = phase;
  st.t = t;
}

function hearts(st, x, y, n, gap, spread = 0) {
  for (let i = 0; i < n; i++) {
    const hx = x + between(-spread, spread);
    st.hearts.push({ x: hx, y, vy: between(18, 30), delay: gap * i, age: 0, life: 1.1 });
  }
}

function stepHearts(st, dt) {
  for (let i = st.hearts.length - 1; i >= 0; i--) {
    const h = st.hearts[i];
    if (h.delay > 0) {
      h.delay -= dt;
      continue;
    }
    h.age += dt;
    h.y -= h.vy * dt;
    h.x += 0.25 * Math.sin(7 * h.age + h.vy);
    if (h.age >= h.life) st.hearts.splice(i, 1);
  }
}

function makeCopy(st, lay) {
  st.made += 1;
  st.flash = 1;
  st.scan = 0;
  getAudio().sfx('whoosh');
  st.babies.push({
    x: lay.tray0,
    y: lay.trayY,
    vx: 0,
    vy: 0,
    st: 'tray',
    a: rnd(),
    got: false,
    turn: between(1, 3),
    sp: between(18, 28),
    k: st.made,
  });
}

// Whether the player touches a crawling copy standing at (x, bottom y).
function touches(b) {
  const P = world.P;
  if (!P || P.dead) return false;
  return (
    Math.abs(P.x + P.w / 2 - b.x) < P.w / 2 + COPY.reach &&
    P.y + P.h > b.y - COPY.crawlH &&
    P.y < b.y
  );
}

function stepCopies(st, dt, lay) {
  for (const b of st.babies) {
    b.a += dt;
    if (b.st === 'tray') {
      b.x += COPY.traySpeed * dt;
      if (b.x >= lay.tray1) {
        b.x = lay.tray1;
        b.st = 'out';
        b.vx = between(30, 44);
        b.vy = -30;
      }
    } else if (b.st === 'out') {
      b.vy += COPY.gravity * dt;
      b.x += b.vx * dt;
      b.y += b.vy * dt;
      if (b.y >= FLOOR) {
        b.y = FLOOR;
        b.st = 'crawl';
        b.vx = b.sp * (rnd() < 0.7 ? 1 : -1);
        sparkle(b.x, FLOOR - 2, 4);
      }
    } else if (b.st === 'crawl') {
      b.turn -= dt;
      if (b.turn <= 0) {
        b.turn = between(1.5, 4);
        if (rnd() < 0.45) b.vx = -b.vx;
      }
      b.x += b.vx * dt;
      // The floor between the two pipes is theirs; at either end they turn back.
      if (b.x <= lay.minX) {
        b.x = lay.minX;
        b.vx = Math.abs(b.vx);
      } else if (b.x >= lay.maxX) {
        b.x = lay.maxX;
        b.vx = -Math.abs(b.vx);
      }
    }
    if (b.st === 'crawl' && !b.got && touches(b)) catchCopy(st, b, lay);
  }
}

function catchCopy(st, b, lay) {
  b.got = true;
  b.st = 'sit';
  b.a = 0;
  st.got += 1;
  hearts(st, b.x, b.y - COPY.crawlH - 2, 3, 0.1);
  if (st.got >= lay.babies) setPhase(st, 'wave');
}

function stepCopy(st, dt, def) {
  const lay = copierLayout(def);
  const audio = getAudio();
  st.t += dt;
  st.flash = Math.max(0, st.flash - 3 * dt);
  st.shake = Math.max(0, st.shake - 2 * dt);
  if (st.scan >= 0) {
    st.scan += COPY.scanSpeed * dt;
    if (st.scan > 1) st.scan = -1;
  }
  switch (st.phase) {
    case 'wait':
      if (playerNear(lay.ninna, COPY.near, COPY.feet)) {
        setPhase(st, 'press');
        audio.sfx('appear');
      }
      break;
    case 'press':
      if (st.t >= COPY.pressFor) {
        setPhase(st, 'feed');
        audio.sfx('whoosh');
      }
      break;
    case 'feed':
      st.sink = Math.min(1, st.t / COPY.sinkFor);
      st.lid = clamp01((st.t - COPY.sinkFor) / COPY.lidFor);
      if (st.t >= COPY.feedFor) {
        st.lid = 1;
        setPhase(st, 'copy', COPY.copyFrom);
      }
      break;
    case 'copy':
      st.shake = Math.max(st.shake, 0.5);
      if (st.made < lay.babies && st.t > COPY.every) {
        st.t = 0;
        makeCopy(st, lay);
      } else if (st.made >= lay.babies && st.t > COPY.lastFor) setPhase(st, 'pop');
      break;
    case 'pop':
      reopen(st);
      if (st.t >= COPY.popFor) {
        setPhase(st, 'play');
        sparkle(lay.glassX, lay.glassY - 10, 14);
        audio.sfx('appear');
      }
      break;
    case 'wave':
      // Caught while the lid was still opening: it goes on opening.
      st.lid = Math.max(0, st.lid - dt / COPY.lidFor);
      if (st.lid === 0) st.sink = Math.max(0, st.sink - dt / COPY.riseFor);
      if (!st.oneup && st.t >= COPY.giveAt) give(st, lay);
      break;
    default:
      break;
  }
  stepCopies(st, dt, lay);
  stepHearts(st, dt);
}

// pop: the lid opens within 0.15 s; from then the little girl rises back out over 0.35 s.
function reopen(st) {
  st.lid = 1 - clamp01(st.t / COPY.lidFor);
  st.sink = 1 - clamp01((st.t - COPY.lidFor) / COPY.riseFor);
}

function give(st, lay) {
  st.oneup = true;
  st.flash = 1;
  sparkle(lay.tray1, lay.trayY, 24);
  bigShow();
  // dropOneUp sounds `appear` itself.
  dropOneUp(lay.tray1 - 7, lay.trayY - 16, 60, -150);
  hearts(st, lay.glassX, lay.glassY - 20, 8, 0.08, lay.glassW / 2);
}

registerScene({
  key: 'copier',
  state: 'copy',
  init: initCopy,
  step: stepCopy,
  draw: drawCopy,
  pics: Object.values(COPY_PICS),
});
