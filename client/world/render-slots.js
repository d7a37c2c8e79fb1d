// Layers of the level frame beyond the plain tiles and actors, called by renderLevel in its
// fixed order. Features not drawn here yet (the street features, the rooms' scenes, the dance
// show's front layer) leave their slot empty.
import { shell } from '../shell/scenes.js';
import { game, world } from './state.js';
import { drawBG } from './draw/backdrop.js';
import { castleTint } from './draw/castle.js';
import { drawLava, drawFallingFire } from './draw/castle-lava.js';
import { drawYhOutro, drawYhOverlay } from './draw/boss-outro.js';
import { REAL_BG_FOR } from './draw/realbg.js';
import { playerGlow } from './draw/player.js';
import { drawHUD } from './draw/hud.js';
import { drawBigCoin } from '../shell/bigroom.js';

const bossLevel = (L) => !!L && !L.room && L.name === '1-5';

/** Slot: the backdrop (screen space). */
export function drawBackdrop(c) {
  drawBG(c);
}
/** Slot: right after the tiles, the boss castle's darkening. */
export function drawAfterTiles(c, eye) {
  if (bossLevel(world.LV)) castleTint(c, eye);
}
/** Slot: lava, the boss outro's light and cloud, the door of 359, the ladder of 337, the family
 * house's box, gate and drone, the cloud ladder and plane, a room's big coin and scene layers. */
export function drawWorldFeatures(c, eye) {
  const L = world.LV;
  if (bossLevel(L)) {
    drawLava(c, L, eye, shell.tNow);
    drawFallingFire(c, L.lava, shell.tNow);
    if (game.yh) drawYhOutro(c, eye);
  }
  if (L?.room) drawBigCoin(c);
}
/** Slot: the level's painted-backdrop record (tint, motes) for the atmosphere layer. */
export function backdropRecord(L) {
  return REAL_BG_FOR(L);
}
/** Slot: the player's glow in dark levels (world space). */
export function drawPlayerGlow(c) {
  playerGlow(c);
}
/** Slot: the dance show's front layer (world space). */
export function drawStageFront() {}
/** Slot: the full-screen fades of the turning street, the ladder, the cloud ladder, the drone. */
export function drawStreetFades() {}
/** Slot: the HUD (screen space). */
export function drawHud(c) {
  drawHUD(c);
}
/** Slot: over the HUD, the dance studio's letter zoom and the boss outro's words. */
export function drawOverHud(c) {
  if (game.yh && bossLevel(world.LV)) drawYhOverlay(c);
}
