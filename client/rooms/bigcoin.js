// The big coin of a secret room: it appears when the room's scene is over, bobs just before the
// exit pipe, high enough that it takes a jump, and is taken by touch.
import { BIG_IDS, BIG_VALUE, bigCount, bigHas, bigTake } from '../meta/bigcoins.js';
import { drawCoin2D } from '../shell/coin2d.js';
import { getAudio } from '../shell/globals.js';
import { shell } from '../shell/scenes.js';
import { TS } from '../shell/screen.js';
import { game, world } from '../world/state.js';
import { pop, sparkle } from '../world/effects.js';
import { registerFeature } from '../world/features.js';
import { registerDraw } from '../world/draw/registry.js';
import { watchUnderHud } from '../world/draw/hud-fade.js';

export const BIG_R = 18;
const COIN_ROW = 7.4; // centre row: above the floor (row 12) by more than a standing reach
const BEFORE_EXIT = 2; // columns left of the exit pipe
const NO_EXIT_FROM_END = 8;
const SHOW_SPARKS = 22;
const TAKE_SPARKS = 24;

// The running room's coin id, or null where no big coin belongs.
function roomCoin() {
  const L = world.LV;
  return L && L.room && BIG_IDS.includes(L.room) ? L.room : null;
}

/** Where the room's coin stands (its resting centre), or null outside a coin room. */
export function bigAt() {
  const L = world.LV;
  if (!roomCoin()) return null;
  const exit = (L.pipes || []).find((p) => p.exit);
  const col = exit ? exit.x - BEFORE_EXIT : L.w - NO_EXIT_FROM_END;
  return { x: col * TS, y: COIN_ROW * TS };
}

/** The room's scene is over: the coin may appear (once per stay). */
export function bigShow() {
  const L = world.LV;
  if (!L || !L.room || L.bigReady) return;
  L.bigReady = true;
  const at = bigAt();
  if (!at || bigHas(L.room)) return;
  sparkle(at.x, at.y, SHOW_SPARKS);
  getAudio().sfx('appear');
}

/** The coin's centre this moment, bobbing. */
function bobbed(at) {
  return { x: at.x, y: at.y + 2 * Math.sin(2.4 * shell.tNow) };
}

function showing() {
  const L = world.LV;
  return !!(L && L.bigReady && roomCoin() && !bigHas(L.room));
}

/** The touch test, each level step while the coin shows and the player lives. */
export function bigCoinStep() {
  const P = world.P;
  if (!showing() || !P || P.dead) return;
  const c = bobbed(bigAt());
  const nx = Math.max(P.x, Math.min(c.x, P.x + P.w));
  const ny = Math.max(P.y, Math.min(c.y, P.y + P.h));
  if (Math.hypot(nx - c.x, ny - c.y) > BIG_R) return;
  if (!bigTake(world.LV.room)) return;
  sparkle(c.x, c.y, TAKE_SPARKS);
  pop(c.x, c.y - 10, `+${BIG_VALUE}`);
  game.banner = {
    yi: `א גרויסע גאלד־מטבע! +${BIG_VALUE} געלט`,
    en: `A big gold coin! +${BIG_VALUE} gelt  (${bigCount()}/${BIG_IDS.length})`,
    t: 0,
  };
}

/** Draws the coin in world space while it shows. */
export function drawBigCoin(c) {
  if (!c || !showing()) return;
  const p = bobbed(bigAt());
  drawCoin2D(c, p.x, p.y, BIG_R, shell.tNow, 0);
}

// In a room the coin's touch test runs in the full step, after the player. It is drawn last of
// the room's world, over the player and every scene's layers, front ones too: wherever it
// appears, no prop of a room may hide it.
registerFeature({
  id: 'bigcoin',
  order: 300,
  step() {
    if (world.LV.room) bigCoinStep();
  },
});
registerDraw('front', 'bigcoin', (c) => drawBigCoin(c), 100);
// Nor may the HUD: a panel over the coin fades while it shows.
watchUnderHud('bigcoin', () => {
  if (!showing()) return null;
  const p = bobbed(bigAt());
  return { x: p.x - BIG_R, y: p.y - BIG_R, w: 2 * BIG_R, h: 2 * BIG_R };
});
