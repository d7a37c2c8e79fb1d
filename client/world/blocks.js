// What a block does when it is struck: a head from below, a pound from above or a kicked shield
// from the side. Bricks bump or break, boxes give a coin or send out their item and turn used.
// Coins are in coins.js, the items' motion in items.js, MEGA's smashing in mega.js.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { shell } from '../shell/scenes.js';
import { ENTS, BUMPS, world } from './state.js';
import { tile, setTile } from './grid.js';
import { cellKey } from './tiles.js';
import { burst } from './effects.js';
import { getCoin, coinPop } from './coins.js';
import { spawnItem } from './items.js';
import { defeat, BUMPABLE } from './enemies.js';
import { addScore } from './score.js';
import { isBig } from './player.js';

const BRICK_SCORE = 50;
const BRICK_OUT = [50, 90];
const BRICK_UP = [160, 260];
const STAND_SLACK = 4; // feet within this of a cell's top stand on it
const ITEM_HOP = { vy: -200, vx: 60 };

// Whether a body stands on cell (x, y): horizontally over it, feet within 4 px of its top.
function standsOn(e, x, y) {
  return e.x + e.w > x * TS && e.x < (x + 1) * TS && Math.abs(e.y + e.h - y * TS) <= STAND_SLACK;
}

// What a knock from below does to the things on a cell and the coin above it.
function knock(x, y) {
  const mid = x * TS + TS / 2;
  for (const e of ENTS) {
    if (!e.active || !standsOn(e, x, y)) continue;
    if (BUMPABLE.has(e.kind)) defeat(e, 'bump');
    else if (e.kind === 'item') {
      const away = e.x + e.w / 2 < mid ? -1 : 1;
      e.vy = ITEM_HOP.vy;
      e.vx = away * (Math.abs(e.vx) || ITEM_HOP.vx);
      e.onGround = false;
    }
  }
  if (tile(x, y - 1) === 'o') {
    setTile(x, y - 1, '.');
    getCoin(mid, (y - 1) * TS + TS / 2, false, x, y - 1);
    coinPop(x, y - 1);
  }
}

/** A cell knocked from below: it jumps (unless `lift` is false), and what stands on it feels it. */
export function bumpTile(x, y, lift = true) {
  if (lift) BUMPS.push({ x, y, t: 0 });
  getAudio().sfx('bump');
  knock(x, y);
}

/** A brick broken (a big head, a pound, a kicked shield): four pieces, and the knock. */
export function breakBrick(x, y) {
  setTile(x, y, '.');
  getAudio().sfx('brick');
  addScore(BRICK_SCORE);
  burst(x, y, BRICK_OUT, BRICK_UP);
  bumpTile(x, y, false);
}

/** A `?`, `H` or `M` struck from below, above or the side (the callers say which; it makes no
 * difference): it turns used and gives its coin or its item, which always rises out of the top. */
export function hitBlock(x, y) {
  const L = world.LV;
  const key = cellKey(x, y);
  const code = tile(x, y);
  let item = L.items[key] ?? 'coin';
  if (code === 'M') {
    // A coin brick counts its hits; it gives one coin in all.
    L.multi[key] ??= { n: 0, t: shell.tNow };
    L.multi[key].n += 1;
    item = 'coin';
  }
  setTile(x, y, 'U');
  bumpTile(x, y);
  if (item === 'coin') {
    getCoin(x * TS + TS / 2, (y - 1) * TS + TS / 2, false, x, y);
    coinPop(x, y - 1);
    return;
  }
  if (item === 'grow' && isBig()) item = 'fire';
  spawnItem(item, x, y);
}
