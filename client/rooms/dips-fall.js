// The dip factory's falling and flying things: vegetables, garlic and salt dropping into the
// vats, the pot and onto the roaster, what hops from the grate and the pot into the vats, and
// the splashes, steam and smoke.
import { getAudio } from '../shell/globals.js';
import { seams } from '../world/state.js';
import { FLOOR } from './frame.js';
import { DIPS, DIPS_G, DIPS_T, PIECE_H, dipColour } from './dips-layout.js';

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);
const clamp01 = (v) => Math.min(1, Math.max(0, v));
const CREAM = '#f4ecd6';
const PALE = '#d8d0c0';

// ---- Particles -----------------------------------------------------------------------------

function splash(st, x, y, col) {
  for (let i = 0; i < 9; i++)
    st.splash.push({
      x,
      y,
      vx: between(-30, 30),
      vy: -between(40, 90),
      age: 0,
      life: between(0.3, 0.55),
      r: between(0.6, 1.3),
      col,
    });
}

function age(list, dt, move) {
  for (let i = list.length - 1; i >= 0; i--) {
    const p = list[i];
    p.age += dt;
    move(p, dt);
    if (p.age >= p.life) list.splice(i, 1);
  }
}

export function particles(st, dt, lay) {
  age(st.splash, dt, (p, d) => {
    p.vy += 260 * d;
    p.x += p.vx * d;
    p.y += p.vy * d;
  });
  const grow = (p, d) => {
    p.x += (p.vx || 0) * d;
    p.y += p.vy * d;
    p.r += p.grow * d;
  };
  age(st.steam, dt, grow);
  age(st.smoke, dt, grow);
  if (st.pot > 0 && (st.phase === 'drop' || st.phase === 'roast') && rnd() < 10 * dt)
    st.steam.push({
      x: DIPS_G.pot + between(-0.2, 0.2) * lay.pot.w,
      y: lay.pot.rim - 1,
      vy: -14,
      r: between(1.5, 2.5),
      grow: 3,
      age: 0,
      life: between(0.9, 1.4),
    });
  if (st.phase === 'roast' && rnd() < 14 * dt)
    st.smoke.push({
      x: DIPS_G.roast + between(-0.3, 0.3) * lay.roast.w,
      y: lay.roast.grate - 3,
      vx: 4,
      vy: -16,
      r: between(1.5, 3),
      grow: 4,
      age: 0,
      life: between(1.2, 2),
    });
  // Salt grains fall to the rims.
  for (let i = st.salt.length - 1; i >= 0; i--) {
    const g = st.salt[i];
    g.vy += 200 * dt;
    g.y += g.vy * dt;
    if (g.y >= lay.vat.rim) st.salt.splice(i, 1);
  }
}

// ---- The falling things --------------------------------------------------------------------

function pieceH(kind) {
  return DIPS.find((d) => d.key === kind)?.h ?? PIECE_H[kind] ?? 5;
}

// What a falling thing aims at: its x spread, where it stops, and where it goes.
function aimOf(kind, i, lay) {
  if (kind === 'eggplant')
    return { x: DIPS_G.roast, spread: 11, stop: lay.roast.grate - pieceH(kind) / 2 };
  if (kind === 'mushroom' || kind === 'onion')
    return { x: DIPS_G.pot, spread: 5, stop: lay.pot.rim + 1 };
  return { x: DIPS_G.vats[i], spread: 6, stop: lay.vat.rim + 1 };
}

export function drop(st, kind, i, lay, y = FLOOR - DIPS_T.dropAbove) {
  const aim = aimOf(kind, i, lay);
  st.veg.push({
    kind,
    i,
    x: aim.x + between(-aim.spread, aim.spread),
    y,
    vy: between(0, 20),
    rot: rnd() * Math.PI * 2,
    spin: between(-5, 5),
    stop: aim.stop,
  });
}

function land(st, v, lay) {
  const audio = getAudio();
  if (v.kind === 'eggplant') {
    st.egg.push({ x: v.x, y: v.stop, rot: between(-0.2, 0.2) });
    audio.sfx('bump');
  } else if (v.kind === 'mushroom' || v.kind === 'onion') {
    st.pot += 1;
    st.potK.push(v.kind);
    splash(st, v.x, lay.pot.rim, PALE);
    audio.sfx('sizzle');
  } else if (v.kind === 'garlic') {
    st.lvl[v.i] += 0.02;
    splash(st, v.x, lay.vat.rim, CREAM);
    audio.sfx('plop');
  } else {
    st.lvl[v.i] += 0.72 / DIPS[v.i].n;
    splash(st, v.x, lay.vat.rim, dipColour(v.i, st.cream[v.i]));
    audio.sfx('plop');
  }
}

export function stepFalling(st, dt, lay) {
  for (let j = st.veg.length - 1; j >= 0; j--) {
    const v = st.veg[j];
    v.vy += DIPS_T.fall * dt;
    v.y += v.vy * dt;
    v.rot += v.spin * dt;
    if (v.y >= v.stop) {
      v.y = v.stop;
      st.veg.splice(j, 1);
      land(st, v, lay);
    }
  }
}

// What flies along an arc: from the grate or the pot into a vat.
export function stepFlights(st, dt, lay) {
  for (const list of [st.egg, st.mush]) {
    for (let j = list.length - 1; j >= 0; j--) {
      const f = list[j];
      if (!f.fly) continue;
      f.fly.t += dt;
      if (f.fly.t < 0) continue;
      const k = clamp01(f.fly.t / 0.6);
      f.x = f.fly.x0 + (f.fly.x1 - f.fly.x0) * k;
      f.y = f.fly.y0 + (f.fly.y1 - f.fly.y0) * k - f.fly.h * Math.sin(Math.PI * k);
      f.rot += 9 * dt;
      if (k < 1) continue;
      list.splice(j, 1);
      st.lvl[f.fly.vat] += f.fly.inc;
      splash(st, f.x, lay.vat.rim, dipColour(f.fly.vat, st.cream[f.fly.vat]));
      getAudio().sfx('plop');
    }
  }
}

export function toss(st, lay) {
  const rim = lay.vat.rim + 1;
  st.egg.forEach((e, k) => {
    e.fly = { t: -0.12 * k, x0: e.x, y0: e.y, x1: DIPS_G.vats[3], y1: rim, h: 34, vat: 3 };
    e.fly.inc = 0.72 / DIPS[3].n;
  });
  st.mush = st.potK.map((kind, k) => ({
    kind,
    x: DIPS_G.pot,
    y: lay.pot.rim,
    rot: rnd() * 6,
    fly: {
      t: -(0.25 + 0.09 * k),
      x0: DIPS_G.pot + between(-3, 3),
      y0: lay.pot.rim,
      x1: DIPS_G.vats[2],
      y1: rim,
      h: 30,
      vat: 2,
      inc: 0.72 / 15,
    },
  }));
  st.pot = 0;
  st.potK = [];
}
