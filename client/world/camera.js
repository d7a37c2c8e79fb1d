// The camera follows the player with a look-ahead, stays inside the level and inside a boss
// lock, and follows falls only when they would leave the picture.
import { TS, view } from '../shell/screen.js';
import { getInput } from '../shell/globals.js';
import { cam, world } from './state.js';

const LOOK_FACE = 22;
const LOOK_SPEED = 0.15;
const AIM_X = 0.42;
const AIM_Y = 0.4;
const FOLLOW_X = 7;
const FOLLOW_Y = 4;
const FOLLOW_FALL = 6;
const FALL_EDGE = 0.78;

// The HUD's boxes along the top of the screen (virtual px): lives, coins, then score and time
// at the right. The HUD draws them from here; the camera keeps the pole's top out from under
// them at the level-clear count.
export const HUD_BAR = {
  top: 4,
  h: 20,
  side: 8,
  lives: 66,
  coins: 54,
  gap: 4,
  score: 112,
  name: 24,
};
const HUD_CLEAR = 2; // px kept free under the boxes

/**
 * The HUD's [left, right] spans on a screen vw wide: the lives, coins and score boxes, then the
 * level's name centred in the gap between the last two (a level's name is short: `name` wide).
 */
export function hudSpans(vw = view.VW) {
  const { side, lives, coins, gap, score, name } = HUD_BAR;
  const cx = side + lives + gap;
  const sx = vw - side - score;
  const mid = (cx + coins + sx) / 2;
  return [
    [side, side + lives],
    [cx, cx + coins],
    [sx, vw - side],
    [mid - name / 2, mid + name / 2],
  ];
}

/**
 * When a HUD box would cover the world box from x0 to x1 whose top is `top` (the flag pole's
 * dreidel as the count runs), the camera eases up just until it shows below the boxes, as far
 * as the level's top allows.
 */
export function keepClearOfHud(x0, x1, top, dt) {
  const L = world.LV;
  if (!L || L.h * TS <= view.VH) return;
  const below = HUD_BAR.top + HUD_BAR.h + HUD_CLEAR;
  if (top - cam.y >= below) return;
  const covered = hudSpans().some(([a, b]) => x1 - cam.x > a && x0 - cam.x < b);
  if (!covered) return;
  const ty = Math.max(0, top - below - 1);
  cam.y += (ty - cam.y) * Math.min(1, FOLLOW_Y * dt);
}

// The touch pad over the view's bottom left, in virtual px (its right edge and top), or null
// when it does not show.
function padCover() {
  const r = getInput()?.padCover?.();
  if (!r) return null;
  const k = view.DPR / view.SC;
  return { right: r.right * k, top: r.top * k };
}

const PAD_CLEAR = 4; // px between the pad and the level's start column

/**
 * How far left of the level's edge the camera may look (0 or less). On a phone the touch pad
 * stands over the view's bottom left, and a camera held at the level's edge leaves the start
 * under it: the player, and whoever walks up to him in the first seconds, would pass beneath
 * the pad. While it shows, the camera may look past the edge of a level (not a room) until the
 * start column stands just right of the pad; the player keeps his own start, so those walking
 * up to him take as long as ever to arrive.
 */
export function padInset(L = world.LV) {
  const pad = padCover();
  if (!L || L.room || !pad) return 0;
  return -Math.max(0, pad.right + PAD_CLEAR - (L.start?.x ?? 0) * TS);
}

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
  const minX = padInset(L);
  const from = cam.x;
  const look = LOOK_FACE * P.face + LOOK_SPEED * P.vx;
  let tx = clamp(P.x + P.w / 2 - AIM_X * view.VW + look, minX, maxX);
  const locked = cam.lockX0 !== null && cam.lockX1 !== null;
  const lo = cam.lockX0;
  const hi = Math.max(cam.lockX0, cam.lockX1 - view.VW);
  if (locked) tx = clamp(tx, lo, hi);
  cam.x += (tx - cam.x) * Math.min(1, FOLLOW_X * dt);
  if (locked) cam.x = clamp(cam.x, lo, hi);
  // Left of the inset only while easing back to it (the pad has just gone).
  cam.x = clamp(cam.x, Math.min(minX, from), maxX);

  const levelH = L.h * TS;
  const ty = clamp(P.y - AIM_Y * view.VH, 0, Math.max(0, levelH - view.VH));
  if (P.onGround || ty < cam.y) cam.y += (ty - cam.y) * Math.min(1, FOLLOW_Y * dt);
  else if (P.y + P.h - cam.y > FALL_EDGE * view.VH)
    cam.y += (ty - cam.y) * Math.min(1, FOLLOW_FALL * dt);
  // A level no taller than the screen sits on the screen's bottom.
  if (levelH <= view.VH) cam.y = levelH - view.VH;
  cam.shake = Math.max(0, cam.shake - dt);
}
