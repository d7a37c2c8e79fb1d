// The player record: its body sizes by form, the ability in effect, and the form changes every
// other module may ask for. The step lives in player-step.js; jumps and gravity in
// player-move.js; the pound and head hits in player-pound.js; items, MEGA, star power and fire
// in player-forms.js; hurt, the mother's catch, death and what follows in player-life.js.
import { abilityInEffect } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { game, world, who } from './state.js';
import { solid } from './grid.js';

// Body sizes by form: [width, height standing, height crouched].
export const DIM = [
  [11, 24, 17], // 0 small
  [13, 31, 18], // 1 big
  [13, 31, 18], // 2 flame (big, throws fire)
  [6, 11, 11], // 3 MINI
];
export const MEGA_DIM = [40, 92, 92];
export const FORM = { small: 0, big: 1, flame: 2, mini: 3 };

/** The button record the player's step saw last, for what reacts to it outside the step (the
 * bounce off a stomped soldier is higher while A is held). */
export const seen = { input: { held: {}, pressed: {}, released: {} } };

/** What the body's landing does to the cells under it; the pound's module puts its rule in
 * (true lets the body fall on through row ty at columns xs). */
export const landing = { tiles: (_p, _ty, _xs) => false };

// Transformations freeze the whole world while the picture changes.
export const GROW_FREEZE = 0.6;

/** A fresh player with its feet at groundY, small, facing right. */
export function makePlayer(x, groundY) {
  const [w, h] = DIM[0];
  return {
    // Body and motion.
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
    // Jump control.
    coyote: 0,
    jumpBuf: 0,
    jumpHeld: false,
    djUsed: false,
    poundHop: false,
    // Spin.
    spin: false,
    twirls: 0,
    usedTwirl: false,
    twirlT: 0,
    // Pound: 0 none, 1 wind-up in the air, 2 falling.
    pound: 0,
    poundT: 0,
    // Walls.
    wallSide: 0,
    wallLock: 0,
    wallPuffT: 0,
    // Timers.
    inv: 0,
    star: 0,
    mega: 0,
    dead: 0,
    anim: 0,
    runT: 0,
    squash: 0,
    // Transformations, counted down while the world is frozen.
    grow: 0,
    miniT: 0,
    miniFrom: 0,
    megaGrow: 0,
    // Others.
    ch: who.ch,
    guard: false,
    onLift: null,
    flag: 0,
    flagE: null,
    hidden: false,
    skid: false,
    skidT: 0,
    combo: 0,
    safeX: null,
    safeY: null,
    safeDir: 1,
    megaStep: 0,
    // moveY asks before the body lands: the pound and MEGA fall on through what they break.
    onLandTiles(ty, xs) {
      return landing.tiles(this, ty, xs);
    },
  };
}

export const BOUNCE = { held: 330, tap: 230, ability: 1.3 };

/** The bounce off a stomped soldier: higher with A held, higher still with `bounce`. */
export function stompBounce(I = seen.input) {
  const P = world.P;
  const held = !!I.held.A;
  P.vy = -(held ? BOUNCE.held : BOUNCE.tap) * (AB() === 'bounce' ? BOUNCE.ability : 1);
  P.jumpHeld = held;
  P.combo += 1;
  P.coyote = 0;
  P.pound = 0;
}

/** The ability in effect for the running player ('' in Family Play). */
export function AB() {
  return abilityInEffect(world.P?.ch ?? who.ch, who.family);
}

export function isBig() {
  const f = world.P.form;
  return f === FORM.big || f === FORM.flame;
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

/** Crouches or stands up, keeping the feet. Standing up needs a free row at the new head. */
export function setCrouch(on) {
  const P = world.P;
  if (P.crouch === on) return;
  const [, h, hc] = dims();
  const bottom = P.y + P.h;
  if (!on) {
    const row = Math.floor((bottom - h) / TS);
    const c0 = Math.floor(P.x / TS);
    const c1 = Math.floor((P.x + P.w - 0.01) / TS);
    for (let c = c0; c <= c1; c++) if (solid(c, row)) return;
  }
  P.crouch = on;
  P.h = on ? hc : h;
  P.y = bottom - P.h;
}

/** Small (or MINI) to big, freezing the world while the player grows (a grow item, a
 * checkpoint). */
export function growBig() {
  game.frozen = GROW_FREEZE;
  world.P.grow = GROW_FREEZE;
  setForm(FORM.big);
  getAudio().sfx('grow');
}
