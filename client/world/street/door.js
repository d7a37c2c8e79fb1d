// The door of building 359 on the turned street: up at the door opens it onto a lit hall, the
// player walks in and the classroom opens; coming back, the player steps out and it closes.
import { getAudio } from '../../shell/globals.js';
import { go, SCENES, shell } from '../../shell/scenes.js';
import { screenButton, showButton, takeTap } from '../../shell/screenbuttons.js';
import { world } from '../state.js';
import { stepEffects } from '../effects.js';
import { registerFeature } from '../features.js';
import { enterPlace } from '../placelink.js';

export const DOOR = {
  widen: 8, // the door's reach beyond its edges
  street: 3, // feet this near the street count as on it
  walkFrom: 0.25,
  walkTo: 0.85,
  open: 0.7, // the leaves slide apart over this long
  hideAt: 1.0,
  placeAt: 1.25,
  showAgain: 0.15,
  closeFrom: 0.2,
  closeTo: 0.8,
  end: 0.9,
};
const ROOM = 'yeshiva359';
const STREET_Y = 192;
const SCENE = 'classroom';

/** The door's sequence ({ phase: 'open' | 'wait' | 'close', t, px, went }) while it runs, the x
 * the player walks to, whether up was held the step before, and whether the player is at it. */
export const door = { run: null, target: 0, held: false, near: false };

const button = screenButton('bDoor', '🚪 עפן די טיר · Open');

/** The door's rectangle in the turned street (world pixels), or null elsewhere. */
export function doorRect() {
  const L = world.LV;
  return L?.room === ROOM ? L.def.door : null;
}

/** How far the leaves are open, 0 … 1. */
export function doorOpen() {
  const run = door.run;
  if (!run) return 0;
  if (run.phase === 'open') return Math.min(1, run.t / DOOR.open);
  if (run.phase === 'wait') return 1;
  const k = (run.t - DOOR.closeFrom) / (DOOR.closeTo - DOOR.closeFrom);
  return 1 - Math.min(1, Math.max(0, k));
}

/** In the turned street's full step: near the door the button shows and up opens it. */
export function doorCheck(input) {
  const d = doorRect();
  const P = world.P;
  const cx = P.x + P.w / 2;
  door.near =
    !door.run &&
    !P.dead &&
    Math.abs(P.y + P.h - STREET_Y) <= DOOR.street &&
    cx >= d.x0 - DOOR.widen &&
    cx <= d.x1 + DOOR.widen;
  showButton(button, door.near);
  const up = !!input.held.up;
  const fresh = (up && !door.held) || takeTap(button);
  door.held = up;
  if (!door.near || !fresh) return;
  Object.assign(P, { vx: 0, vy: 0 });
  getAudio().sfx('door');
  showButton(button, false);
  door.near = false;
  door.target = (d.x0 + d.x1) / 2;
  door.run = { phase: 'open', t: 0, px: P.x, went: false };
}

// The player walks from where he stood to the door's middle, running, facing the way he goes.
function walkIn(run, P) {
  const k = Math.min(1, Math.max(0, (run.t - DOOR.walkFrom) / (DOOR.walkTo - DOOR.walkFrom)));
  const to = door.target - P.w / 2;
  const x = run.px + (to - run.px) * k;
  const moving = k > 0 && k < 1;
  P.vx = moving ? (to - run.px) / (DOOR.walkTo - DOOR.walkFrom) : 0;
  if (moving) {
    P.face = Math.sign(to - run.px) || P.face;
    P.runT += Math.abs(x - P.x);
  }
  P.x = x;
}

/** One step of the door's sequence. */
export function doorStep(dt) {
  const run = door.run;
  const P = world.P;
  run.t += dt;
  if (run.phase === 'open') {
    walkIn(run, P);
    if (run.t >= DOOR.hideAt) P.hidden = true;
    if (!run.went && run.t >= DOOR.placeAt) {
      run.went = true;
      run.phase = 'wait';
      enterPlace(SCENE, leaveClassroom);
    }
  } else if (run.phase === 'close') {
    if (run.t >= DOOR.showAgain) P.hidden = false;
    if (run.t >= DOOR.end - 1e-9) door.run = null;
  }
}

/** Back from the classroom: the player steps out at the door, which closes behind him. */
export function leaveClassroom() {
  const run = door.run;
  if (!run || run.phase !== 'wait') return;
  if (SCENES.level && shell.scene !== 'level') go('level');
  const P = world.P;
  Object.assign(P, { face: -1, vx: 0, vy: 0, hidden: true });
  door.run = { phase: 'close', t: 0, px: P.x, went: true };
  door.held = true; // the up that opened it must be let go before it opens again
  const audio = getAudio();
  audio.sfx('door');
  audio.startMusic(world.LV.music);
}

registerFeature({
  id: 'door359',
  order: 220,
  reset() {
    door.run = null;
    door.near = false;
    door.held = false;
    showButton(button, false);
  },
  busy: () => !!door.run,
  takeover(dt) {
    doorStep(dt);
    stepEffects(dt);
  },
  step(_dt, input) {
    if (doorRect()) doorCheck(input);
    else if (door.near) {
      door.near = false;
      showButton(button, false);
    }
  },
});
