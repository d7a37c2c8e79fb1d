// The camera follows the player with a look-ahead, stays inside the level and inside a boss
// lock, and follows falls only when they would leave the picture.
import { TS, view } from '../shell/screen.js';
import { cam, world } from './state.js';

const LOOK_FACE = 22;
const LOOK_SPEED = 0.15;
const AIM_X = 0.42;
const AIM_Y = 0.4;
const FOLLOW_X = 7;
const FOLLOW_Y = 4;
const FOLLOW_FALL = 6;
const FALL_EDGE = 0.78;

/** Whether a body lies within `m` px of the visible area. */
export function nearView(e, m) {
  return (
    e.x + e.w > cam.x - m &&
    e.x < cam.x + view.VW + m &&
    e.y + e.h > cam.y - m &&
    e.y < cam.y + view.VH + m
  );
}

const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);

export function updateCamera(dt) {
  const P = world.P;
  const L = world.LV;
  const maxX = Math.max(0, L.w * TS - view.VW);
  const look = LOOK_FACE * P.face + LOOK_SPEED * P.vx;
  let tx = clamp(P.x + P.w / 2 - AIM_X * view.VW + look, 0, maxX);
  const locked = cam.lockX0 !== null && cam.lockX1 !== null;
  const lo = cam.lockX0;
  const hi = Math.max(cam.lockX0, cam.lockX1 - view.VW);
  if (locked) tx = clamp(tx, lo, hi);
  cam.x += (tx - cam.x) * Math.min(1, FOLLOW_X * dt);
  if (locked) cam.x = clamp(cam.x, lo, hi);
  cam.x = clamp(cam.x, 0, maxX);

  const levelH = L.h * TS;
  const ty = clamp(P.y - AIM_Y * view.VH, 0, Math.max(0, levelH - view.VH));
  if (P.onGround || ty < cam.y) cam.y += (ty - cam.y) * Math.min(1, FOLLOW_Y * dt);
  else if (P.y + P.h - cam.y > FALL_EDGE * view.VH)
    cam.y += (ty - cam.y) * Math.min(1, FOLLOW_FALL * dt);
  // A level no taller than the screen sits on the screen's bottom.
  if (levelH <= view.VH) cam.y = levelH - view.VH;
  cam.shake = Math.max(0, cam.shake - dt);
}
