// The player record and the few form changes the level runtime itself needs (checkpoints, the
// timer running out). The movement step and the abilities are added on top of this module.
import { abilityInEffect } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { game, world, who } from './state.js';

// Body sizes by form: [width, height standing, height crouched].
export const DIM = [
  [11, 24, 17], // 0 small
  [13, 31, 18], // 1 big
  [13, 31, 18], // 2 flame
  [6, 11, 11], // 3 MINI
];
export const MEGA_DIM = [40, 92, 92];

export const GROW_FREEZE = 0.6;
const DEATH_HOP = -330;

/** A fresh player with its feet at groundY, small, facing right. */
export function makePlayer(x, groundY) {
  const [w, h] = DIM[0];
  return {
    x,
    y: groundY - h,
    w,
    h,
    vx: 0,
    vy: 0,
    face: 1,
    onGround: true,
    form: 0,
    crouch: false,
    hitWall: 0,
    wallTile: null,
    hitHead: null,
    inv: 0,
    star: 0,
    mega: 0,
    dead: 0,
    flag: 0,
    hidden: false,
    guard: false,
    grow: 0,
    miniT: 0,
    miniFrom: 0,
    megaGrow: 0,
    anim: 0,
    onLift: null,
    ch: who.ch,
  };
}

/** The ability in effect for the running player ('' in Family Play). */
export function AB() {
  return abilityInEffect(world.P?.ch, who.family);
}

export function isBig() {
  const f = world.P.form;
  return f === 1 || f === 2;
}

/** The current size table: MEGA's while MEGA, else the form's. */
export function dims() {
  const P = world.P;
  return P.mega > 0 ? MEGA_DIM : DIM[P.form];
}

/** Changes the form keeping the feet where they are (while MEGA only the form is recorded). */
export function setForm(f) {
  const P = world.P;
  P.form = f;
  if (P.mega > 0) return;
  const [w, h, hc] = DIM[f];
  const bottom = P.y + P.h;
  P.w = w;
  P.h = P.crouch ? hc : h;
  P.y = bottom - P.h;
}

/** Small to big, freezing the world while the player grows (a grow item, a checkpoint). */
export function growBig() {
  game.frozen = GROW_FREEZE;
  world.P.grow = GROW_FREEZE;
  setForm(1);
  getAudio().sfx('grow');
}

/** The player dies (a pit fall and a hit end alike). Only once. */
export function die() {
  const P = world.P;
  if (P.dead) return;
  if (P.mega > 0) {
    const cx = P.x + P.w / 2;
    P.mega = 0;
    setForm(P.form);
    P.x = cx - P.w / 2;
  }
  P.dead = 1e-6;
  P.vy = DEATH_HOP;
  P.vx = 0;
  const audio = getAudio();
  audio.stopMusic();
  audio.sfx('die');
  game.carryForm = 0;
}

/**
 * The player's own step: movement, jumps, abilities, hurt and death timing. It belongs to the
 * player's module and is not written yet, so the player stands where the level put it.
 */
export function playerUpdate() {}
