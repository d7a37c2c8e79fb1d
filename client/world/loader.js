// Building the running level from a level function or a room entry, and loading a level.
import { TS, view } from '../shell/screen.js';
import { getAudio, getLevels, getRooms } from '../shell/globals.js';
import { abilityInEffect } from '../shell/characters.js';
import { GROUND_ROW } from './tiles.js';
import { game, cam, ENTS, FX, POPS, BUMPS, world, who, seams, clearList } from './state.js';
import { tile, setTile, solid, lvKey } from './grid.js';
import { makePlayer, setForm } from './player.js';
import { requestLevelArt, clearArtCaches } from './art.js';
import { applyTakenCoins } from './blocks.js';
import { streetReset } from './street.js';

const CLOCK_BONUS = 100;
const STAR_START = 6;
const STAR_SPEED = 1.3;
const ROOM_START = { x: 4, y: GROUND_ROW };
const BOSS_TRACK = 'cloud';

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

const rnd6 = () => seams.random() * 6;

// Entity makers by definition type; fx, fy are the definition's tile position in pixels.
const SPAWN = {
  soldier: (d, fx, fy) => ({
    kind: 'soldier',
    x: fx + 1,
    y: fy - 18,
    w: 14,
    h: 18,
    vx: -30,
    vy: 0,
    anim: 0,
  }),
  hoplite: (d, fx, fy) => ({
    kind: 'hoplite',
    x: fx + 1,
    y: fy - 22,
    w: 14,
    h: 22,
    vx: -28,
    vy: 0,
    anim: 0,
  }),
  flyer: (d, fx, fy) => ({
    kind: 'flyer',
    x: fx + 1,
    y: fy - 22,
    w: 14,
    h: 22,
    vx: -20,
    vy: 0,
    baseY: fy - 22,
    x0: fx,
    anim: rnd6(),
  }),
  lift: (d, fx, fy) => ({
    kind: 'lift',
    x: fx,
    y: fy,
    w: (d.len ?? 3) * TS,
    h: 8,
    x0: fx,
    y0: fy,
    dx: (d.dx ?? 0) * TS,
    dy: (d.dy ?? 0) * TS,
    t: rnd6(),
    px: fx,
    py: fy,
  }),
  check: (d, fx, fy) => ({ kind: 'check', x: fx, y: fy - 32, w: 12, h: 32, taken: false }),
  flag: (d, fx) => {
    // The pole's base is a stone block a MEGA smash may not remove.
    setTile(d.x, 11, 'S');
    world.LV.protect.add(`${d.x},11`);
    return { kind: 'flag', x: fx + 6, y: 48, w: 4, h: 128, flagY: 52, tx: d.x };
  },
  gate: (d, fx, fy) => ({ kind: 'gate', x: fx, y: fy - 48, w: 48, h: 48 }),
  boss: (d, fx, fy) => ({
    kind: 'boss',
    x: fx,
    y: fy - 44,
    w: 52,
    h: 44,
    vx: 0,
    vy: 0,
    hp: 3,
    fireHits: 0,
    state: 'wait',
    t: 0,
    face: -1,
    awake: true,
    inv: 0,
  }),
};

/** Spawns one entity definition into ENTS; an unknown type makes nothing. */
export function spawnDef(d) {
  const make = SPAWN[d.type];
  if (!make) return null;
  const e = make(d, d.x * TS, (d.y ?? GROUND_ROW) * TS);
  e.active = true;
  ENTS.push(e);
  return e;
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
  const L = buildLevel(idx);
  world.LV = L;
  clearArtCaches();
  requestLevelArt(idx);
  [ENTS, FX, POPS, BUMPS].forEach(clearList);
  world.signNear = null;

  const ab = abilityInEffect(who.ch, who.family);
  game.level = idx;
  game.caught = false;
  game.time = L.time + (L.time > 0 && ab === 'clock' ? CLOCK_BONUS : 0);
  game.timeTick = game.frozen = game.clearT = 0;
  game.state = 'play';

  for (const k of [
    'pipe',
    'stash',
    'banner',
    'flip',
    'door',
    'ladder',
    'drone',
    'frAlign',
    'sky',
    'yh',
  ])
    game[k] = null;
  game.pipeLock = false;
  game.roomCache.clear();
  streetReset();
  cam.lockX0 = cam.lockX1 = null;
  cam.shake = 0;

  L.defs.forEach(spawnDef);
  applyTakenCoins();
  placeSigns();

  const atCheck = fromCheck && game.check !== null;
  const x = atCheck ? game.check : L.start.x * TS;
  world.P = makePlayer(x, atCheck ? findGround(x) : L.start.y * TS);
  const P = world.P;
  if (L.arena && arenaQuery()) {
    P.x = L.arena.x0 * TS + 24;
    const gy = findGround(P.x);
    P.y = gy - P.h;
  }
  if (game.carryForm) setForm(game.carryForm);
  if (ab === 'big' && P.form === 0) setForm(1);
  if (ab === 'guard') P.guard = true;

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
  return L;
}
