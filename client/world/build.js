// The running level record, built fresh from a level's builder function or a room's entry in
// the rooms table, and what every load or room entry places from it (the signs). Play changes
// the record, never the data it came from.
import { TS } from '../shell/screen.js';
import { getLevels, getRooms } from '../shell/globals.js';
import { GROUND_ROW } from './tiles.js';
import { game, ENTS, world } from './state.js';
import { tile, solid, lvKey } from './grid.js';

const ROOM_START = { x: 4, y: GROUND_ROW };

// The running-level fields common to a level and a room, copied from a builder record so play
// never changes the level data.
function fromBuilder(b) {
  return {
    w: b.w,
    h: b.h,
    g: b.rows.map((r) => r.slice()),
    items: { ...b.items },
    multi: {},
    protect: new Set(),
    theme: b.theme,
    signs: b.signs.map((s) => ({ ...s })),
    defs: b.ents.map((d) => ({ ...d })),
    pipes: b.pipes.map((p) => ({ ...p, ...(p.riser ? { riser: { ...p.riser } } : {}) })),
  };
}

export function buildLevel(idx) {
  const b = getLevels().levels[idx]();
  return {
    idx,
    ...fromBuilder(b),
    key: lvKey(b),
    name: b.name,
    yi: b.yi,
    en: b.en,
    time: b.time,
    music: b.music,
    start: { ...b.start },
    arena: b.bossArena ? { ...b.bossArena } : null,
    def: { zaltov: b.zaltov ?? null },
  };
}

/** A room as a small level: built fresh from its entry in the rooms table. */
export function buildRoom(id) {
  const def = getRooms().rooms[id];
  const b = def.build();
  return {
    idx: game.level,
    room: id,
    def,
    ...fromBuilder(b),
    theme: def.theme ?? b.theme,
    name: def.en,
    yi: def.yi,
    en: def.en,
    music: def.music,
    start: { ...ROOM_START },
    arena: null,
  };
}

/** The top y of the first ground (solid or one-way) in the column under px, from row `from`
 * (2) down. */
export function findGround(px, from = 2) {
  const c = Math.floor((px + 6) / TS);
  for (let r = from; r < 14; r++) if (solid(c, r) || tile(c, r) === '=') return r * TS;
  return GROUND_ROW * TS;
}

/** Places each sign as an entity the player can stand near. */
export function placeSigns() {
  for (const s of world.LV.signs)
    ENTS.push({
      kind: 'sign',
      x: s.x * TS,
      y: s.y * TS - TS,
      w: TS,
      h: TS,
      yi: s.yi,
      en: s.en,
      active: true,
    });
}
