// Items and what they make of the player: growing, the flame form and its fire, MINI, MEGA,
// star power; extra lives and score are in score.js.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { game, cam, ENTS, world } from './state.js';
import { megaSmash } from './mega.js';
import { addScore, oneUp } from './score.js';
import { AB, DIM, FORM, GROW_FREEZE, MEGA_DIM, setForm } from './player.js';

export const MEGA_TIME = 12;
export const MEGA_FREEZE = 0.9;
export const MEGA_END_FREEZE = 0.7;
const MEGA_END_INV = 1.5;
const MEGA_SHAKE = 0.3;
const MEGA_STEP = 34; // px walked between heavy steps
const MEGA_STEP_SPEED = 20;
const MEGA_STEP_SHAKE = 0.07;

export const STAR_TIME = 10;
export const STAR_MUSIC = 1.3;
const ITEM_SCORE = 1000;

export const FIRE = { w: 8, h: 8, vx: 230, vy: 60, life: 2.5, max: 2, drop: 0.35 };

/** MEGA's length: twice as long with the ability `mega`. */
export function megaTime() {
  return MEGA_TIME * (AB() === 'mega' ? 2 : 1);
}

// The body's size changes with its bottom centre kept (MEGA in and out).
function resizeCentred(P, w, h) {
  const cx = P.x + P.w / 2;
  const bottom = P.y + P.h;
  P.w = w;
  P.h = h;
  P.x = Math.min(Math.max(cx - w / 2, 0), world.LV.w * TS - w);
  P.y = bottom - h;
}

export function startMega() {
  const P = world.P;
  const audio = getAudio();
  if (P.mega > 0) {
    P.mega = megaTime();
    audio.sfx('megagrow');
    return;
  }
  P.crouch = false;
  P.pound = 0;
  P.spin = false;
  P.mega = megaTime();
  resizeCentred(P, MEGA_DIM[0], MEGA_DIM[1]);
  const c0 = Math.floor(P.x / TS);
  const c1 = Math.floor((P.x + P.w - 0.01) / TS);
  const r0 = Math.floor(P.y / TS);
  const r1 = Math.floor((P.y + P.h - 0.01) / TS);
  for (let y = r0; y <= r1; y++) for (let x = c0; x <= c1; x++) megaSmash(x, y, true);
  game.frozen = MEGA_FREEZE;
  P.megaGrow = MEGA_FREEZE;
  P.inv = 0;
  audio.sfx('megagrow');
  audio.startMusic('mega');
  cam.shake = Math.max(cam.shake, MEGA_SHAKE);
}

/** MEGA runs out: back to the form's size, the world frozen while the player shrinks. */
export function endMega() {
  const P = world.P;
  P.mega = 0;
  const [w, h, hc] = DIM[P.form];
  resizeCentred(P, w, P.crouch ? hc : h);
  game.frozen = MEGA_END_FREEZE;
  P.megaGrow = -MEGA_END_FREEZE;
  P.inv = MEGA_END_INV;
  const audio = getAudio();
  audio.sfx('shrink');
  audio.startMusic(world.LV.music);
}

/** MEGA's clock and heavy steps, once per step while it lasts. */
export function megaStep(P, dt) {
  if (!(P.mega > 0)) return;
  P.mega -= dt;
  if (P.mega <= 1e-9) {
    endMega();
    return;
  }
  if (!P.onGround || Math.abs(P.vx) <= MEGA_STEP_SPEED) return;
  P.megaStep += Math.abs(P.vx) * dt;
  if (P.megaStep < MEGA_STEP) return;
  P.megaStep -= MEGA_STEP;
  getAudio().sfx('megastep');
  cam.shake = Math.max(cam.shake, MEGA_STEP_SHAKE);
}

/** Star power for `t` seconds, with the music quicker while it lasts. */
export function startStar(t = STAR_TIME) {
  world.P.star = t;
  getAudio().setSpeed(STAR_MUSIC);
}

/** The star's clock; when it runs out the music returns to its speed. */
export function starStep(P, dt) {
  if (!(P.star > 0)) return;
  P.star -= dt;
  if (P.star <= 1e-9) {
    P.star = 0;
    getAudio().setSpeed(1);
  }
}

// A transformation that grows the player into `form` while the world stands still.
function growInto(form) {
  game.frozen = GROW_FREEZE;
  world.P.grow = GROW_FREEZE;
  setForm(form);
}

// What each item does; the +1000 is added by powerUp.
const ITEMS = {
  mega: () => startMega(),
  mini() {
    const P = world.P;
    if (P.mega > 0) return;
    game.frozen = GROW_FREEZE;
    P.miniT = GROW_FREEZE;
    P.miniFrom = P.form;
    P.crouch = false;
    setForm(FORM.mini);
    getAudio().sfx('mini');
  },
  grow() {
    const f = world.P.form;
    if (f === FORM.small || f === FORM.mini) growInto(FORM.big);
    getAudio().sfx('grow');
  },
  fire() {
    world.P.crouch = false;
    growInto(FORM.flame);
    getAudio().sfx('grow');
  },
  star() {
    startStar();
    getAudio().sfx('grow');
  },
};

/** Applies an item picked up; e is the item entity (the score floats where it was). */
export function powerUp(item, e) {
  const P = world.P;
  const at = e ? { x: e.x, y: e.y } : { x: P.x, y: P.y };
  if (item === '1up') {
    oneUp(at.x, at.y);
    return;
  }
  const act = ITEMS[item];
  if (!act) return;
  act();
  addScore(ITEM_SCORE, at);
}

/** The player's fireball at its front edge; the enemies' step moves it. */
export function spawnFireball(P) {
  const e = {
    kind: 'fireball',
    x: P.face > 0 ? P.x + P.w : P.x - FIRE.w,
    y: P.y + FIRE.drop * P.h,
    w: FIRE.w,
    h: FIRE.h,
    vx: FIRE.vx * P.face,
    vy: FIRE.vy,
    life: FIRE.life,
    active: true,
  };
  ENTS.push(e);
  return e;
}

/** B or X in the flame form throws fire, at most two fireballs at once. */
export function fireStep(P, I) {
  if (!(I.pressed.B || I.pressed.X) || P.form !== FORM.flame || P.pound || P.crouch) return;
  let alive = 0;
  for (const e of ENTS) if (e.kind === 'fireball' && e.active) alive++;
  if (alive >= FIRE.max) return;
  spawnFireball(P);
  getAudio().sfx('fire');
}
