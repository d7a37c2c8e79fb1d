// The sea show's water: the bubbles, and the player carried by the show (he swims where the
// show puts him, looking back at Orlina, and fetches the big coin on his way to the exit pipe).
import { world, seams } from '../world/state.js';
import { bigAt } from './bigcoin.js';
import { bigHas } from '../meta/bigcoins.js';
import { CHOMP, mouthOf } from './chomp-layout.js';

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);
const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);

// ---- Bubbles -------------------------------------------------------------------------------

export function bubbles(st, x, y, n, big = false) {
  for (let i = 0; i < n; i++)
    st.bub.push({
      x: x + between(-4, 4),
      y: y + between(-4, 4),
      vx: between(-12, 12),
      vy: -between(15, 40),
      r: between(0.8, big ? 3 : 1.8),
      age: 0,
      life: between(1.2, 2.4),
      ph: rnd() * 6,
    });
}

export function stepBubbles(st, dt) {
  const m = mouthOf(st);
  for (let i = st.bub.length - 1; i >= 0; i--) {
    const b = st.bub[i];
    b.age += dt;
    if (b.pull) {
      // Sucked toward the open mouth.
      const d = Math.hypot(m.x - b.x, m.y - b.y);
      const k = Math.min(1, (170 * dt) / Math.max(d, 1e-6));
      b.x += (m.x - b.x) * k;
      b.y += (m.y - b.y) * k;
      if (d < 3 || st.open <= 0) st.bub.splice(i, 1);
      continue;
    }
    b.x += b.vx * dt + 0.15 * Math.sin(5 * b.age + b.ph);
    b.y += b.vy * dt;
    b.vx *= 0.97;
    if (b.age >= b.life || b.y < 30) st.bub.splice(i, 1);
  }
  if (st.hid) return;
  st.bubT -= dt;
  if (st.bubT <= 0) {
    st.bubT += 0.12;
    bubbles(st, st.bx - 8 * st.face, st.by - 10, 1);
  }
}

// ---- The player, carried by the show -------------------------------------------------------

function coinShows() {
  const L = world.LV;
  return !!(L.bigReady && bigAt() && !bigHas(L.room));
}

// His target: [x of his centre, y of his top, facing].
function playerTarget(st, P) {
  const { exitX } = CHOMP;
  switch (st.phase) {
    case 'wait':
      return [104, 110, -1];
    case 'swim': {
      const back = st.lunge > 0 || Math.sin(0.8 * st.all) > 0.6;
      return [st.bx + 64, clamp(st.by + 6, 80, 150), back ? -1 : 1];
    }
    case 'catch':
      return [P.x + P.w / 2, 96, -1];
    case 'full':
    case 'spit':
      return [exitX + 14, 58, -1];
    case 'yay':
      // The big coin appears beside the pipe as the show ends: he swims through it on his way.
      if (st.t < CHOMP.coinFor && coinShows()) {
        const c = bigAt();
        return [c.x, c.y - P.h / 2, -1];
      }
      return [exitX + 6, CHOMP.pipeTop - P.h, -1];
    default:
      return [exitX + 6, P.y, -1];
  }
}

export function carry(st, dt) {
  const P = world.P;
  const [tx, ty, face] = playerTarget(st, P);
  P.hidden = false;
  P.vx = 0;
  P.face = face;
  if (st.phase === 'down') {
    P.x = tx - P.w / 2;
    P.vy = CHOMP.sink;
    P.y += CHOMP.sink * dt;
    P.onGround = true;
    return;
  }
  P.x += (tx - (P.x + P.w / 2)) * Math.min(1, (st.phase === 'swim' ? 5 : 3) * dt);
  const bob = st.phase === 'yay' ? 0 : 4 * Math.sin(2.6 * st.all);
  const dy = (ty + bob - P.y) * Math.min(1, 2.4 * dt);
  P.y += dy;
  P.vy = dy / dt;
  if (st.phase === 'yay' && !st.stood) {
    const feet = P.y + P.h;
    st.stood = Math.abs(feet - CHOMP.pipeTop) <= 3 && Math.abs(P.x + P.w / 2 - tx) <= 3;
  }
  if (st.stood) {
    P.y = CHOMP.pipeTop - P.h;
    P.vy = 0;
  }
  P.onGround = st.stood;
  if (!P.onGround && rnd() < 3 * dt) bubbles(st, P.x + P.w / 2 + 5 * P.face, P.y + 5, 1);
}
