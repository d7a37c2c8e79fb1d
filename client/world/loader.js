// Building the running level from a level function or a room entry, and loading a level.
import { TS, view } from '../shell/screen.js';
import { getAudio, getLevels, getRooms } from '../shell/globals.js';
import { abilityInEffect } from '../shell/characters.js';
import { GROUND_ROW } from './tiles.js';
import { game, cam, ENTS, FX, POPS, BUMPS, world, who, clearList } from './state.js';
import { tile, solid, lvKey } from './grid.js';
import { spawnDef } from './spawn.js';
import { makePlayer, setForm } from './player.js';
import { scApply } from './coins.js';
import { resetFeatures } from './features.js';
import { emit } from './events.js';
import './feature-list.js';

const CLOCK_BONUS = 100;
const STAR_START = 6;
const STAR_SPEED = 1.3;
const ROOM_START = { x: 4, y: GROUND_ROW };
const BOSS_TRACK = 'cloud';
const ARENA_INSET = 24; // how far inside the boss arena the arena=1 start puts the player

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

/** The top y of the first ground (solid or one-way) in the column under px, from row 2 down. */
export function findGround(px) {
  const c = Math.floor((px + 6) / TS);
  for (let r = 2; r < 14; r++) if (solid(c, r) || tile(c, r) === '=') return r * TS;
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

function arenaQuery() {
  try {
    return new URLSearchParams(globalThis.location?.search ?? '').get('arena') === '1';
  } catch {
    return false;
  }
}

/** Starts level idx; with fromCheck the player starts at the last checkpoint. */
export function loadLevel(idx, fromCheck = false) {
  // The level, its art, empty lists.
  const L = buildLevel(idx);
  world.LV = L;
  [ENTS, FX, POPS, BUMPS].forEach(clearList);
  world.signNear = null;

  // The game record: level and timer; every feature's record of the last visit cleared.
  const ab = abilityInEffect(who.ch, who.family);
  game.level = idx;
  game.caught = false;
  game.time = L.time + (L.time > 0 && ab === 'clock' ? CLOCK_BONUS : 0);
  game.timeTick = game.frozen = game.clearT = 0;
  game.state = 'play';
  game.banner = null;
  resetFeatures();
  cam.lockX0 = cam.lockX1 = null;
  cam.shake = 0;

  // Entities, coins already taken, signs.
  L.defs.forEach(spawnDef);
  scApply();
  placeSigns();

  // The player: at the start, at the last checkpoint, or inside the boss arena; then its form.
  const atCheck = fromCheck && game.check !== null;
  const x = atCheck ? game.check : L.start.x * TS;
  world.P = makePlayer(x, atCheck ? findGround(x) : L.start.y * TS);
  const P = world.P;
  if (L.arena && arenaQuery()) {
    P.x = L.arena.x0 * TS + ARENA_INSET;
    P.y = findGround(P.x) - P.h;
  }
  if (game.carryForm) setForm(game.carryForm);
  if (ab === 'big' && P.form === 0) setForm(1);
  if (ab === 'guard') P.guard = true;

  // The camera, the checkpoints already passed, the music.
  cam.x = Math.min(Math.max(P.x - 0.35 * view.VW, 0), Math.max(0, L.w * TS - view.VW));
  cam.y = Math.max(0, L.h * TS - view.VH);
  for (const e of ENTS)
    if (e.kind === 'check' && game.check !== null && e.x <= game.check + 1) e.taken = true;

  const audio = getAudio();
  audio.setSpeed(1);
  audio.startMusic(L.music);
  if (idx === getLevels().levels.length - 1) audio.loadTrack(BOSS_TRACK);
  if (ab === 'star') {
    P.star = STAR_START;
    audio.setSpeed(STAR_SPEED);
  }
  emit('levelLoaded', { level: idx, fromCheck });
  return L;
}
