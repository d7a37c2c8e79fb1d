// King Yubi's throne hall: little Yubi sits on his golden throne. When the player comes near, a
// footman walks up with a huge glass of cola, hands it up (it flies into Yubi's hands), Yubi
// sips among sparkles and stars, and the big coin appears.
import { getAudio } from '../shell/globals.js';
import { shell } from '../shell/scenes.js';
import { TS } from '../shell/screen.js';
import { seams } from '../world/state.js';
import { sprite } from '../world/draw/helpers.js';
import { smooth01 } from '../world/draw/pics.js';
import { FLOOR, ageParticles, bigShow, pic, playerNear, registerScene, sparkle } from './frame.js';
import { starAt } from './helpers.js';
import { THRONE_ART as ART } from './scene-art.js';

const KING = {
  near: 72,
  feet: 60,
  walk: 30,
  give: 0.5,
  sip: 1.6,
  arc: 10,
  tilt: 0.3,
  glassFrom: 22,
  glassTo: 20,
  stars: 8,
  starEvery: 0.08,
  starsPerS: 0.8,
};

const DIR = 'assets/real/rooms/throne/';
const THRONE_PICS = {
  throne: `${DIR}throne.webp`,
  king: `${DIR}yubi_king.webp`,
  cup: `${DIR}yubi_cup.webp`,
  carry: `${DIR}helper_carry.webp`,
  bow: `${DIR}helper_bow.webp`,
  glass: `${DIR}coke_glass.webp`,
};

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);

/** The hall's layout: the seat's line, Yubi's height, feet and hands. */
export function throneLayout(def) {
  const x = def.x * TS;
  const seat = FLOOR - def.h + ART.seat * def.h;
  const kh = ART.king * def.h;
  const feet = seat + ART.below * kh;
  return { x, seat, kh, feet, hands: [x, feet - ART.hands * kh] };
}

function initKing(def) {
  return {
    phase: 'wait',
    t: 0,
    all: 0,
    hx: def.helperFrom * TS,
    glass: null,
    stars: [],
    starsDue: 0,
    starT: 0,
  };
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
}

function star(st, x, y) {
  st.stars.push({ x, y, vy: -between(6, 26), age: 0, life: between(0.9, 1.3) });
}

function stepKing(st, dt, def) {
  st.t += dt;
  st.all += dt;
  const audio = getAudio();
  const lay = throneLayout(def);
  switch (st.phase) {
    case 'wait':
      if (playerNear(lay.x, KING.near, KING.feet)) {
        setPhase(st, 'walk');
        audio.sfx('appear');
      }
      break;
    case 'walk': {
      const stop = def.helperTo * TS;
      st.hx = Math.max(stop, st.hx - KING.walk * dt);
      if (st.hx <= stop) {
        setPhase(st, 'give');
        audio.sfx('whoosh');
        const from = [st.hx - ART.carry[0] * ART.helperH, FLOOR - ART.carry[1] * ART.helperH];
        st.glass = { from, to: lay.hands };
      }
      break;
    }
    case 'give':
      if (st.t >= KING.give) {
        setPhase(st, 'sip');
        sparkle(lay.hands[0], lay.hands[1], 22);
        audio.sfx('coin');
        st.starsDue = KING.stars;
        st.starT = 0;
      }
      break;
    case 'sip':
      if (st.t >= KING.sip) {
        setPhase(st, 'done');
        bigShow();
      }
      break;
    case 'done':
      if (rnd() < KING.starsPerS * dt) star(st, lay.x + between(-6, 6), lay.feet - lay.kh - 4);
      break;
  }
  if (st.starsDue > 0) {
    st.starT -= dt;
    if (st.starT <= 0) {
      const a = rnd() * Math.PI * 2;
      star(st, lay.x + Math.cos(a) * 18, lay.hands[1] + Math.sin(a) * 14 - 6);
      st.starsDue -= 1;
      st.starT += KING.starEvery;
    }
  }
  ageParticles(st.stars, dt, (s, d) => (s.y += s.vy * d));
}

// ---- Drawing -------------------------------------------------------------------------------

function drawGlassFlight(c, st) {
  const im = pic(THRONE_PICS.glass);
  if (!im || !st.glass) return;
  const k = Math.min(1, st.t / KING.give);
  const e = smooth01(k);
  const { from, to } = st.glass;
  const x = from[0] + (to[0] - from[0]) * e;
  const y = from[1] + (to[1] - from[1]) * e - KING.arc * Math.sin(Math.PI * k);
  const h = KING.glassFrom + (KING.glassTo - KING.glassFrom) * e;
  sprite(im, x, y + h / 2, h, 1, { rot: -KING.tilt * Math.sin(Math.PI * k) }, c);
}

function drawKing(c, st, def) {
  const time = shell.tNow;
  const lay = throneLayout(def);
  const glow = c.createRadialGradient(
    lay.x,
    FLOOR - def.h * 0.55,
    0,
    lay.x,
    FLOOR - def.h * 0.55,
    80,
  );
  glow.addColorStop(0, 'rgba(255,200,90,0.32)');
  glow.addColorStop(1, 'rgba(255,200,90,0)');
  c.fillStyle = glow;
  c.fillRect(lay.x - 80, FLOOR - def.h * 0.55 - 80, 160, 160);
  const throne = pic(THRONE_PICS.throne);
  if (throne) sprite(throne, lay.x, FLOOR, def.h, 1, {}, c);
  const sipping = st.phase === 'sip' || st.phase === 'done';
  const yubi = pic(sipping ? THRONE_PICS.cup : THRONE_PICS.king);
  const lift = sipping ? Math.max(0, Math.sin(2.4 * st.t)) * 0.8 : 0.3 * Math.sin(1.6 * time);
  if (yubi) sprite(yubi, lay.x, lay.feet - lift, lay.kh, 1, {}, c);
  const tw = 0.5 + 0.5 * Math.sin(5 * time);
  starAt(c, lay.x, lay.feet - lay.kh - lift - 1, 1.6 + 1.2 * tw, 0.5 + 0.5 * tw);
  // The footman, facing left.
  c.fillStyle = 'rgba(30,6,10,0.3)';
  c.beginPath();
  c.ellipse(st.hx, FLOOR - 0.5, 10, 2, 0, 0, Math.PI * 2);
  c.fill();
  const carrying = st.phase === 'wait' || st.phase === 'walk';
  const helper = pic(carrying ? THRONE_PICS.carry : THRONE_PICS.bow);
  const step = st.phase === 'walk' ? Math.abs(Math.sin(9 * st.t)) * 1.6 : 0;
  const hh = carrying ? ART.helperH : ART.helperH * ART.bow;
  if (helper) sprite(helper, st.hx, FLOOR - step, hh, -1, {}, c);
  if (st.phase === 'give') drawGlassFlight(c, st);
  for (const s of st.stars) starAt(c, s.x, s.y, 2.2, 1 - s.age / s.life);
}

registerScene({
  key: 'king',
  state: 'king',
  init: initKing,
  step: stepKing,
  draw: drawKing,
  pics: Object.values(THRONE_PICS),
});
