// Pipe travel between the level and its secret rooms. An upright pipe is entered standing on it
// and holding down, a sideways pipe walking into its mouth holding right; the player sinks in,
// the picture goes black and the room opens with the player rising out of its entry pipe. The
// level waits in the stash meanwhile, and the room's exit pipe leads back out of the very pipe
// the player went in by.
import { getAudio, getRooms } from '../shell/globals.js';
import { TS, view } from '../shell/screen.js';
import { game, cam, ENTS, FX, POPS, BUMPS, world, clearList } from './state.js';
import { stepEffects } from './effects.js';
import { updateCamera } from './camera.js';
import { registerFeature } from './features.js';
import { buildRoom, findGround, placeSigns } from './build.js';
import { spawnDef } from './spawn.js';
import { FORM, setCrouch } from './player.js';

export const PIPE = {
  sink: 0.7, // seconds to sink in (or rise out)
  warp: 0.95, // the switch (going in) or the end (coming out)
  outDelay: 0.25, // coming out of a sideways pipe, the walk starts this late
  feet: 1.5, // how near the top (or the mouth's bottom) the feet must be
  inset: 5, // the centre this far inside both edges of a 2-wide pipe
  insetMini: 3,
  mouthBefore: 1, // a sideways pipe: the right edge from its mouth x − 1 ...
  mouthAfter: 2, // ... to its mouth x + 2
  camLead: 0.35, // after a jump the camera shows the player this far into the view
};
const ROOM_MUSIC_NONE = 'none';
const MEGA_SONG = 'mega';

/**
 * Pipe travel's record for one visit to a level (emptied on every load):
 * `pipe` the trip in progress ({ p, phase: 'in' | 'out' | 'cd', dir, t, sx, sy, ty, side, tx }),
 * `stash` the level waiting outside while the player is in a room ({ LV, ENTS, ent, back, fromX,
 * lock }), `roomCache` the rooms visited since the load (id -> their last LV and ENTS), and
 * `pipeLock`, on after coming out of a pipe until neither down nor right is held.
 */
export const travel = { pipe: null, stash: null, roomCache: new Map(), pipeLock: false };

/** A pipe trip holds the level in every phase but a descent a room's scene animates itself. */
export function pipeBusy() {
  const p = travel.pipe;
  return !!p && p.phase !== 'cd';
}

/** In a room on a replay visit (a second entry since the level was loaded). */
export function REPLAY() {
  return !!world.LV?.room && !!world.LV.replay;
}

const isUp = (p) => p.dir === 'up';
const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);

/** Whether the player may use pipe p now: whole, leading somewhere, not MEGA, MINI for a mini
 * pipe. A pipe whose room does not exist leads nowhere. */
export function canUsePipe(p) {
  const P = world.P;
  if (p.broken || P.mega > 0) return false;
  if (p.mini && P.form !== FORM.mini) return false;
  if (p.exit) return !!travel.stash;
  return !!p.to && !!getRooms().rooms[p.to];
}

// Whether the player, standing with the buttons of I, goes into pipe p.
function enters(p, I) {
  const P = world.P;
  if (!P.onGround) return false;
  const feet = P.y + P.h;
  if (isUp(p)) {
    if (!I.held.down || Math.abs(feet - p.y * TS) > PIPE.feet) return false;
    const m = p.mini ? PIPE.insetMini : PIPE.inset;
    const cx = P.x + P.w / 2;
    return cx >= p.x * TS + m && cx <= (p.x + p.w) * TS - m;
  }
  if (!I.held.right || Math.abs(feet - (p.y + 2) * TS) > PIPE.feet) return false;
  const right = P.x + P.w;
  return right >= p.x * TS - PIPE.mouthBefore && right <= p.x * TS + PIPE.mouthAfter;
}

/** In the player's step: whether the player goes into a pipe (the first that qualifies). */
export function checkPipes(I) {
  const P = world.P;
  if (P.dead || P.flag || travel.pipe || P.mega > 0) return;
  if (travel.pipeLock) {
    if (!I.held.down && !I.held.right) travel.pipeLock = false;
    return;
  }
  // The stand test first: it is cheap and rules out every pipe but the one underfoot.
  for (const p of world.LV.pipes) {
    if (enters(p, I) && canUsePipe(p)) {
      startPipe(p);
      return;
    }
  }
}

/** The player goes into pipe p: standing, still, centred on an upright pipe. */
export function startPipe(p) {
  const P = world.P;
  setCrouch(false);
  Object.assign(P, { vx: 0, vy: 0, pound: 0, poundT: 0, spin: false, onLift: null });
  if (isUp(p)) P.x = (p.x + p.w / 2) * TS - P.w / 2;
  travel.pipe = { p, phase: 'in', dir: isUp(p) ? 'down' : 'right', t: 0, sx: P.x, sy: P.y };
  getAudio().sfx('pipe');
}

// The walk into or out of a sideways pipe shows the run: a speed for the picture only.
function walkLook(P, dir, dt) {
  P.vx = (dir * (P.w + 4)) / PIPE.sink;
  P.runT += Math.abs(P.vx) * dt;
}

/** One step of a trip (the level step while it runs). */
export function pipeStep(dt) {
  const trip = travel.pipe;
  const P = world.P;
  trip.t += dt;
  P.anim += dt;
  P.onGround = true;
  if (trip.phase === 'in') {
    const k = Math.min(1, trip.t / PIPE.sink);
    if (trip.dir === 'down') P.y = trip.sy + k * (P.h + 2);
    else {
      P.x = trip.sx + k * (P.w + 4);
      walkLook(P, 1, dt);
    }
    if (trip.t >= PIPE.warp) {
      P.vx = 0;
      warp(trip.p);
    }
    return;
  }
  const k = Math.min(1, Math.max(0, trip.t - PIPE.outDelay) / PIPE.sink);
  if (trip.side) {
    P.x = trip.tx + (1 - k) * (P.w + 4);
    walkLook(P, -1, dt);
  } else P.y = trip.ty + (1 - k) * (P.h + 2);
  if (trip.t < PIPE.warp) return;
  if (trip.side) P.x = trip.tx;
  else P.y = trip.ty;
  P.vx = 0;
  travel.pipe = null;
}

// The camera jumps to show the player (x) at the bottom of the level (y).
function jumpCamera() {
  const L = world.LV;
  const maxX = Math.max(0, L.w * TS - view.VW);
  cam.x = clamp(world.P.x - PIPE.camLead * view.VW, 0, maxX);
  cam.y = Math.max(0, L.h * TS - view.VH);
}

/** The player comes up out of upright pipe p: put inside it, rising to stand on its top. */
export function placeAtPipe(p) {
  const P = world.P;
  const ty = p.y * TS - P.h;
  P.x = (p.x + p.w / 2) * TS - P.w / 2;
  P.y = ty + P.h + 2;
  Object.assign(P, { vx: 0, vy: 0, face: 1, onGround: true });
  travel.pipe = { p, phase: 'out', t: 0, ty };
  getAudio().sfx('pipe');
  jumpCamera();
}

/** The player walks out of sideways pipe p, leftward, to stand left of its mouth. */
export function placeAtSidePipe(p) {
  const P = world.P;
  const tx = p.x * TS - P.w - 2;
  P.x = tx + P.w + 4;
  P.y = (p.y + 2) * TS - P.h;
  Object.assign(P, { vx: 0, vy: 0, face: -1, onGround: true });
  travel.pipe = { p, phase: 'out', side: true, t: 0, tx };
  getAudio().sfx('pipe');
  jumpCamera();
}

/** A replay visit: the room's coins, snacks and hidden 1-ups are gone, its boxes spent. */
export function roomReplay() {
  const L = world.LV;
  L.replay = true;
  const SPENT = { o: '.', l: '.', H: '.', '?': 'U', M: 'U' };
  for (const row of L.g)
    for (let x = 0; x < row.length; x++) if (SPENT[row[x]]) row[x] = SPENT[row[x]];
}

function startSong(name) {
  const audio = getAudio();
  if (world.P.mega > 0) audio.startMusic(MEGA_SONG);
  else if (name === ROOM_MUSIC_NONE) audio.stopMusic();
  else audio.startMusic(name);
}

const clearEffects = () => [FX, POPS, BUMPS].forEach(clearList);

/** The end of going in: out of a room back to the level, or from the level into a room. */
export function warp(p) {
  travel.pipe = null;
  if (p.exit && travel.stash) leaveRoom();
  else enterRoom(p);
}

function leaveRoom() {
  const st = travel.stash;
  travel.roomCache.set(world.LV.room, { LV: world.LV, ENTS: ENTS.slice() });
  world.LV = st.LV;
  clearList(ENTS);
  ENTS.push(...st.ENTS);
  travel.stash = null;
  clearEffects();
  [cam.lockX0, cam.lockX1] = st.lock;
  const L = world.LV;
  // Out of the very pipe the player went in by; its `back` pipe only when that one is gone.
  const whole = (q) => q && !q.broken && L.pipes.includes(q);
  const back = L.pipes.find((q) => q.id && q.id === st.back);
  const out = whole(st.ent) ? st.ent : whole(back) ? back : null;
  startSong(L.music);
  travel.pipeLock = true;
  if (out) {
    if (isUp(out)) placeAtPipe(out);
    else placeAtSidePipe(out);
    return;
  }
  // Both are gone: the player stands on the ground at the column of the way back.
  const P = world.P;
  const gone = L.pipes.includes(st.ent) ? st.ent : back;
  P.x = (gone ? gone.x : st.fromX) * TS;
  P.y = findGround(P.x) - P.h;
  Object.assign(P, { vx: 0, vy: 0, onGround: true });
  jumpCamera();
}

function enterRoom(p) {
  travel.stash = {
    LV: world.LV,
    ENTS: ENTS.slice(),
    ent: p,
    back: p.back,
    fromX: p.x + 3,
    lock: [cam.lockX0, cam.lockX1],
  };
  clearList(ENTS);
  clearEffects();
  cam.lockX0 = cam.lockX1 = null;
  const L = buildRoom(p.to);
  world.LV = L;
  L.defs.forEach(spawnDef);
  placeSigns();
  if (travel.roomCache.has(L.room)) roomReplay();
  game.banner = { yi: L.yi, en: L.en, t: 0 };
  startSong(L.music);
  const entry = L.pipes.find((q) => q.id === 'in');
  if (entry) placeAtPipe(entry);
  else {
    const P = world.P;
    P.x = L.start.x * TS;
    P.y = L.start.y * TS - P.h;
    Object.assign(P, { vx: 0, vy: 0, onGround: true });
    jumpCamera();
  }
}

// A trip holds the level (after a freeze); the player's step calls checkPipes.
registerFeature({
  id: 'pipes',
  order: 200,
  reset() {
    travel.pipe = null;
    travel.stash = null;
    travel.roomCache.clear();
    travel.pipeLock = false;
  },
  busy: pipeBusy,
  takeover(dt) {
    pipeStep(dt);
    stepEffects(dt);
    updateCamera(dt);
  },
});
