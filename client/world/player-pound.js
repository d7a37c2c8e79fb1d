// The ground pound (wind-up, fall, landing that defeats soldiers nearby), what the player's
// landing does to the cells under it, and what a head hit does to the cell above.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { cam, ENTS, world } from './state.js';
import { tile, solid } from './grid.js';
import { puff } from './effects.js';
import { defeat, POUNDABLE } from './enemies.js';
import { bumpTile, breakBrick, hitBlock } from './blocks.js';
import { megaSmash } from './mega.js';
import { boxAction } from './features.js';
import { AB, isBig, landing } from './player.js';

export const POUND = {
  windUp: 0.17,
  fall: 440,
  shake: 0.22,
  shakeStrong: 0.4,
  reach: 48,
  reachStrong: 110,
  feet: 20, // how far apart the feet may be for a soldier to feel the pound
  breakShake: 0.12,
  megaSmashFall: 250, // falling at least this fast, MEGA smashes what it lands on
};

const DUST = '#d8c8a8';

export function startPound() {
  const P = world.P;
  P.pound = 1;
  P.poundT = POUND.windUp;
  P.vx = P.vy = 0;
  P.spin = false;
  P.jumpHeld = false;
  P.poundHop = false;
  getAudio().sfx('spin');
}

/** The enemies a pound landing reaches: standing on ground, centre within `reach` of the
 * player's centre, feet within 20 px of the player's. */
export function poundVictims(reach) {
  const P = world.P;
  const pc = P.x + P.w / 2;
  const feet = P.y + P.h;
  return ENTS.filter(
    (e) =>
      e.active &&
      POUNDABLE.has(e.kind) &&
      e.onGround &&
      Math.abs(e.x + e.w / 2 - pc) <= reach &&
      Math.abs(e.y + e.h - feet) <= POUND.feet,
  );
}

/** The pound lands: shake, sound, dust, and every soldier in reach is defeated. Returns them. */
export function landPound() {
  const P = world.P;
  const strong = AB() === 'pound';
  P.pound = 0;
  P.squash = 1;
  cam.shake = Math.max(cam.shake, strong ? POUND.shakeStrong : POUND.shake);
  getAudio().sfx('pound');
  puff(P.x, P.y + P.h, 1, DUST);
  puff(P.x + P.w, P.y + P.h, 1, DUST);
  const hit = poundVictims(strong ? POUND.reachStrong : POUND.reach);
  for (const e of hit) defeat(e, 'pound');
  return hit;
}

landing.tiles = playerLandTiles;

/** The landing hook: true lets the body fall on through the cells of row ty at columns xs. */
export function playerLandTiles(p, ty, xs) {
  if (p.mega > 0 && p.vy >= POUND.megaSmashFall) {
    let all = true;
    for (const c of xs) if (!megaSmash(c, ty, false)) all = false;
    return all;
  }
  if (p.pound !== 2) return false;
  let broke = false;
  let hard = false;
  for (const c of xs) {
    const t = tile(c, ty);
    if (t === 'B') {
      breakBrick(c, ty);
      // Whatever is still solid there held the pound.
      if (solid(c, ty)) hard = true;
      else broke = true;
    } else if (t === '?' || t === 'M') hitBlock(c, ty, false);
    else hard = true;
  }
  if (!broke || hard) return false;
  cam.shake = Math.max(cam.shake, POUND.breakShake);
  return true;
}

// What a head hit does, by the code of the cell.
const HEAD = {
  B: (x, y) => (isBig() || world.P.mega > 0 ? breakBrick(x, y) : bumpTile(x, y)),
  '?': (x, y) => hitBlock(x, y, true),
  H: (x, y) => hitBlock(x, y, true),
  M: (x, y) => hitBlock(x, y, true),
};

/** The head hit of moveY: the hit cell nearest the player's centre (the first on a tie). */
export function headBump(hit) {
  const P = world.P;
  const pc = P.x + P.w / 2;
  let best = hit.xs[0];
  for (const c of hit.xs)
    if (Math.abs(c * TS + TS / 2 - pc) < Math.abs(best * TS + TS / 2 - pc)) best = c;
  const code = tile(best, hit.row);
  // The blocks' own codes, then the boxes a feature answers (the street's boxes).
  const act = HEAD[code] ?? boxAction(code);
  if (act) act(best, hit.row, code);
  else getAudio().sfx('bump');
  P.jumpHeld = false;
}
