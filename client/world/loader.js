// Loading a level: its record, its entities, the player, the camera and the music.
import { TS, view } from '../shell/screen.js';
import { getAudio, getLevels } from '../shell/globals.js';
import { abilityInEffect } from '../shell/characters.js';
import { arenaStart } from '../shell/query.js';
import { game, cam, ENTS, FX, POPS, BUMPS, world, who, clearList } from './state.js';
import { buildLevel, findGround, placeSigns } from './build.js';
import { spawnDef } from './spawn.js';
import { makePlayer, setForm } from './player.js';
import { scApply } from './coins.js';
import { resetFeatures } from './features.js';
import { emit } from './events.js';
import { padInset } from './camera.js';
import './feature-list.js';

const CLOCK_BONUS = 100;
const STAR_START = 6;
const STAR_SPEED = 1.3;
const BOSS_TRACK = 'cloud';
const ARENA_INSET = 24; // how far inside the boss arena the arena=1 start puts the player

function arenaQuery() {
  try {
    return arenaStart(globalThis.location?.search ?? '');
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
  cam.x = Math.min(Math.max(P.x - 0.35 * view.VW, padInset(L)), Math.max(0, L.w * TS - view.VW));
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
