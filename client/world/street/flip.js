// The turn-around box: Quillan Street turns like a card to its other side, the turned street of
// building 359 (a room kept as it was left), and back again. The box is never used up.
import { getAudio } from '../../shell/globals.js';
import { TS, view } from '../../shell/screen.js';
import { game, cam, ENTS, FX, POPS, BUMPS, world, clearList } from '../state.js';
import { stepEffects } from '../effects.js';
import { registerFeature } from '../features.js';
import { buildRoom, findGround, placeSigns } from '../build.js';
import { spawnDef } from '../spawn.js';
import { pipeBusy, travel } from '../pipes.js';
import { door } from './door.js';

export const FLIP = { switchAt: 0.6, end: 1.25, beforeDoor: 22, camLead: 0.42, camBack: 30 };
/** The turned street's room id. */
export const TURNED = 'yeshiva359';

/** The flip while it runs ({ t, fromX, switched }), else null. */
export const flip = { run: null };

const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);

// The camera with the player's centre `lead` px from the screen's left, at the level's bottom.
function setCamera(lead) {
  const L = world.LV;
  const P = world.P;
  cam.x = clamp(P.x + P.w / 2 - lead, 0, Math.max(0, L.w * TS - view.VW));
  cam.y = Math.max(0, L.h * TS - view.VH);
}

/** The turn-around box hit from below at cell (x, y). */
export function flipBox(x, y) {
  const P = world.P;
  if (flip.run || pipeBusy() || door.run || P.dead || P.flag) return;
  BUMPS.push({ x, y, t: 0 });
  getAudio().sfx('whoosh');
  P.vx = 0;
  flip.run = { t: 0, fromX: x, fromY: y, switched: false };
}

function toTurned(fromX, fromY) {
  const L = world.LV;
  travel.stash = {
    LV: L,
    ENTS: ENTS.slice(),
    ent: null,
    back: null,
    fromX,
    fromY,
    lock: [cam.lockX0, cam.lockX1],
  };
  clearList(ENTS);
  const kept = travel.roomCache.get(TURNED);
  if (kept) {
    world.LV = kept.LV;
    ENTS.push(...kept.ENTS);
  } else {
    world.LV = buildRoom(TURNED);
    world.LV.defs.forEach(spawnDef);
    placeSigns();
  }
  const R = world.LV;
  const P = world.P;
  P.x = R.def.door.x0 - FLIP.beforeDoor - P.w / 2;
  P.y = findGround(P.x) - P.h;
  Object.assign(P, { vx: 0, vy: 0, face: 1, onGround: true });
  setCamera(FLIP.camLead * view.VW - FLIP.camBack);
  game.banner = { yi: R.yi, en: R.en, t: 0 };
}

function backToLevel() {
  const st = travel.stash;
  travel.roomCache.set(TURNED, { LV: world.LV, ENTS: ENTS.slice() });
  world.LV = st.LV;
  clearList(ENTS);
  ENTS.push(...st.ENTS);
  travel.stash = null;
  [cam.lockX0, cam.lockX1] = st.lock;
  const P = world.P;
  // Under the box, on the ground below it.
  P.x = (st.fromX + 0.5) * TS - P.w / 2;
  P.y = findGround(P.x, st.fromY + 1) - P.h;
  Object.assign(P, { vx: 0, vy: 0, face: 1, onGround: true });
  setCamera(FLIP.camLead * view.VW);
}

// The switch at mid-turn: from the level to the turned street, or back from it.
function switchSides(run) {
  [FX, POPS, BUMPS].forEach(clearList);
  const L = world.LV;
  if (!L.room) toTurned(run.fromX, run.fromY);
  else if (L.room === TURNED && travel.stash) backToLevel();
}

/** One step of the flip: the street switches at 0.6 s; the turn ends at 1.25 s. */
export function flipStep(dt) {
  const run = flip.run;
  run.t += dt;
  if (!run.switched && run.t >= FLIP.switchAt) {
    run.switched = true;
    switchSides(run);
  }
  if (run.t >= FLIP.end - 1e-9) flip.run = null;
}

registerFeature({
  id: 'flip',
  order: 210,
  reset: () => (flip.run = null),
  busy: () => !!flip.run,
  takeover(dt) {
    flipStep(dt);
    stepEffects(dt);
  },
  boxes: { F: flipBox },
});
