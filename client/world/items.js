// Power-up items: they rise out of their box, then walk, bounce or hop (the lamp stays put) until
// the player touches them and powerUp applies them.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { ENTS, world } from './state.js';
import { moveX, moveY, overlap } from './physics.js';
import { anyBusy } from './features.js';
import { powerUp } from './player-forms.js';

// Speeds in px/s by item id; the lamp does not move.
export const ITEM_SPEED = { grow: 55, star: 75, '1up': 65, mega: 50, mini: 72, fire: 0 };
export const ITEM = {
  w: 14,
  h: 14,
  emerge: 0.55, // seconds of rising out of the box
  rise: 14, // how far it rises
  pickable: 0.2, // it can be taken once at most this much rising is left
  gravity: 1100,
  gravityStar: 900,
  fall: 300,
  starBounce: -280,
  miniHop: -150,
  lost: 32, // this far below the level it is gone
};

/** An item coming out of the box at cell (x, y), setting off away from the player. */
export function spawnItem(item, x, y) {
  getAudio().sfx('appear');
  const P = world.P;
  const speed = ITEM_SPEED[item] ?? 0;
  const away = P && P.x + P.w / 2 > x * TS + TS / 2 ? -1 : 1;
  const e = {
    kind: 'item',
    item,
    x: x * TS + 1,
    y: y * TS,
    w: ITEM.w,
    h: ITEM.h,
    vx: speed * away,
    vy: 0,
    emerge: ITEM.emerge,
    ey: (y - 1) * TS,
    onGround: false,
    active: true,
  };
  ENTS.push(e);
  return e;
}

function fall(e, dt) {
  const g = e.item === 'star' ? ITEM.gravityStar : ITEM.gravity;
  e.vy = Math.min(ITEM.fall, e.vy + g * dt);
  moveX(e, e.vx * dt);
  if (e.hitWall) e.vx = -e.hitWall * Math.abs(e.vx);
  moveY(e, e.vy * dt);
  if (e.onGround && e.item === 'star') e.vy = ITEM.starBounce;
  if (e.onGround && e.item === 'mini') e.vy = ITEM.miniHop;
  if (e.y > world.LV.h * TS + ITEM.lost) e.active = false;
}

/** The item's step (in the entity loop). */
export function stepItem(e, dt) {
  if (e.emerge > 0) {
    e.emerge = Math.max(0, e.emerge - dt);
    e.y = e.ey + ITEM.rise * Math.max(0, e.emerge / ITEM.emerge);
  } else if (e.item !== 'fire') fall(e, dt);
  const P = world.P;
  if (!e.active || P.dead || anyBusy() || e.emerge > ITEM.pickable + 1e-9 || !overlap(P, e)) return;
  e.active = false;
  powerUp(e.item, e);
}
