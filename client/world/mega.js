// MEGA's smashing: the cells it walks, jumps or falls into give way, whole pipes with them (never
// a room's exit pipe, nor a protected cell such as the flag pole's base), and its heavy landing
// knocks out the soldiers around. Growing, shrinking and the clock are in player-forms.js.
import { getAudio } from '../shell/globals.js';
import { TS } from '../shell/screen.js';
import { shell } from '../shell/scenes.js';
import { cam, ENTS, world, seams } from './state.js';
import { tile, setTile } from './grid.js';
import { MEGA_BREAK, cellKey } from './tiles.js';
import { burst, debris, puff, between } from './effects.js';
import { getCoin, coinPop } from './coins.js';
import { defeat, POUNDABLE } from './enemies.js';
import { addScore } from './score.js';

export const SMASH = {
  score: 50,
  out: [60, 120],
  up: [180, 300],
  quietPieces: 0.5, // chance of debris for a quiet smash
  soundGap: 0.06, // s between two brick sounds
  shake: 0.12,
};
export const PIPE_SMASH = { score: 200, shake: 0.25, pieces: 0.6, side: 120, up: [150, 320] };
export const MEGA_LAND = { shake: 0.4, reach: 150, feet: 40, dust: 4 };
const DUST = '#d8c8a8';

// The world clock of the last brick sound, so a row of smashed cells makes one crash.
const heard = { at: -Infinity };

const inside = (x, y, x0, y0, w, h) => x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;

/** The pipe (not broken) that covers cell (x, y): an upright pipe's rectangle, a sideways
 * pipe's two body rows or its riser. */
export function pipeAt(x, y) {
  for (const p of world.LV.pipes) {
    if (p.broken) continue;
    if (inside(x, y, p.x, p.y, p.w, p.h)) return p;
    const r = p.riser;
    if (r && inside(x, y, r.x, r.y, 2, r.h)) return p;
  }
  return null;
}

/** Every cell of a pipe (its body and riser). */
export function pipeCells(p) {
  const cells = [];
  const add = (x0, y0, w, h) => {
    for (let y = y0; y < y0 + h; y++) for (let x = x0; x < x0 + w; x++) cells.push([x, y]);
  };
  add(p.x, p.y, p.w, p.h);
  if (p.riser) add(p.riser.x, p.riser.y, 2, p.riser.h);
  return cells;
}

/** A whole pipe smashed by MEGA: it is marked broken and its cells give way in green pieces. */
export function smashPipe(p) {
  p.broken = true;
  getAudio().sfx('brick');
  addScore(PIPE_SMASH.score);
  cam.shake = Math.max(cam.shake, PIPE_SMASH.shake);
  for (const [x, y] of pipeCells(p)) {
    if (tile(x, y) !== 'P') continue;
    setTile(x, y, '.');
    if (seams.random() >= PIPE_SMASH.pieces) continue;
    const vx = between(-PIPE_SMASH.side, PIPE_SMASH.side);
    debris(x * TS + TS / 2, y * TS + TS / 2, vx, -between(...PIPE_SMASH.up), { pipe: true });
  }
}

// A coin brick, or a `?` box holding a coin (or nothing), still pays its coin when smashed.
function paysCoin(code, item) {
  return code === 'M' || (code === '?' && (item === undefined || item === 'coin'));
}

/** MEGA smashes cell (x, y); returns whether it gave way. */
export function megaSmash(x, y, quiet) {
  const L = world.LV;
  if (x < 0 || y < 0 || x >= L.w || y >= L.h) return false;
  const code = tile(x, y);
  const key = cellKey(x, y);
  if (!MEGA_BREAK.has(code) || L.protect.has(key)) return false;
  if (code === 'P') {
    const p = pipeAt(x, y);
    if (p?.exit) return false;
    if (p) smashPipe(p);
    else setTile(x, y, '.');
    return true;
  }
  if (paysCoin(code, L.items[key])) {
    getCoin(x * TS + TS / 2, y * TS + TS / 2, false, x, y);
    coinPop(x, y);
  }
  // Whatever else the cell held (an item, a hidden box's too) is lost with it.
  setTile(x, y, '.');
  addScore(SMASH.score);
  if (!quiet || seams.random() < SMASH.quietPieces) burst(x, y, SMASH.out, SMASH.up);
  if (shell.tNow - heard.at >= SMASH.soundGap || shell.tNow < heard.at) {
    heard.at = shell.tNow;
    getAudio().sfx('brick');
  }
  cam.shake = Math.max(cam.shake, SMASH.shake);
  return true;
}

/** Before a move by (dx, dy), MEGA smashes the column or row it is about to enter. */
export function megaAhead(dx, dy) {
  const P = world.P;
  const r0 = Math.floor(P.y / TS);
  const r1 = Math.floor((P.y + P.h - 1) / TS);
  if (dx) {
    const col = Math.floor((dx > 0 ? P.x + P.w + dx : P.x + dx) / TS);
    for (let r = r0; r <= r1; r++) megaSmash(col, r, false);
  }
  if (dy < 0) {
    const row = Math.floor((P.y + dy) / TS);
    const c1 = Math.floor((P.x + P.w - 0.01) / TS);
    for (let c = Math.floor(P.x / TS); c <= c1; c++) megaSmash(c, row, false);
  }
}

/** MEGA lands heavily: a shake, dust at both feet, and every soldier near enough is knocked
 * out as by a pound. */
export function megaLand() {
  const P = world.P;
  const feet = P.y + P.h;
  const pc = P.x + P.w / 2;
  cam.shake = Math.max(cam.shake, MEGA_LAND.shake);
  getAudio().sfx('megastomp');
  puff(P.x + 4, feet, MEGA_LAND.dust, DUST);
  puff(P.x + P.w - 4, feet, MEGA_LAND.dust, DUST);
  for (const e of ENTS) {
    if (!e.active || !POUNDABLE.has(e.kind)) continue;
    if (Math.abs(e.x + e.w / 2 - pc) > MEGA_LAND.reach) continue;
    if (Math.abs(e.y + e.h - feet) > MEGA_LAND.feet) continue;
    defeat(e, 'pound');
  }
}
