// The cabin's rules apart from the page: the slides, the picture's fit to the window, sitting and
// standing, when the coin shows and what a key, a swipe or a tap does.
import { BIG, FOCUS, PIC_H, PIC_W, SIT_AREA, VIEWS } from './data.js';

/** The view `dir` slides on from `view` (wrapping). */
export function slide(view, dir) {
  const i = VIEWS.indexOf(view);
  const n = VIEWS.length;
  return VIEWS[((((i < 0 ? 0 : i) + dir) % n) + n) % n];
}

/** The picture scaled to cover a w × h window: { s, x, y } (scale and top-left corner). */
export function cover(view, w, h) {
  const s = Math.max(w / PIC_W, h / PIC_H);
  return { s, x: (w - PIC_W * s) / 2, y: (h - PIC_H * s) * (FOCUS[view] ?? 0.5) };
}

/** A window point in picture pixels. */
export function toPicture(fit, x, y) {
  return { x: (x - fit.x) / fit.s, y: (y - fit.y) / fit.s };
}

/** Seconds from sitting down at the gate to the take-off roll. */
export const TAKEOFF_AFTER = 3.5;
/** How long into the cruise before the coin appears; how long it takes to vanish. */
export const COIN_AFTER = 1.5;
export const COIN_GONE = 0.9;
export const COIN_RISE = 120;
export const TAP_REACH = 1.8;

/** Whether the coin shows now (the vanishing coin still shows). */
export function coinShows(st) {
  if (st.coin.got) return st.coin.vanish >= 0 && st.coin.vanish < COIN_GONE && !!BIG[st.view];
  return st.seated && st.flight.phase === 'cruise' && st.flight.t > COIN_AFTER && !!BIG[st.view];
}

/** Whether the coin can be taken now. */
export const coinTakeable = (st) => !st.coin.got && coinShows(st);

/** The coin's spot in picture pixels at time t: { x, y, r, k } (k: how far it has shrunk). */
export function coinSpot(st, t) {
  const b = BIG[st.view];
  if (!b) return null;
  const k = st.coin.got ? Math.min(1, Math.max(0, st.coin.vanish / COIN_GONE)) : 0;
  return { x: b.x, y: b.y + 6 * Math.sin(2 * t) - COIN_RISE * k, r: b.r, k };
}

/** A tap at picture point p: 'coin', 'sit' or null. */
export function tapAction(st, p, t) {
  if (coinTakeable(st)) {
    const c = coinSpot(st, t);
    if (Math.hypot(p.x - c.x, p.y - c.y) <= TAP_REACH * c.r) return 'coin';
  }
  const [x0, y0, x1, y1] = SIT_AREA;
  if (st.view === 'aft' && !st.seated && p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1)
    return 'sit';
  return null;
}

/** A pointer from down to up: a swipe ('next', 'prev') past 50 px sideways, else 'tap'. */
export function gesture(dx) {
  if (dx < -50) return 'next';
  if (dx > 50) return 'prev';
  return 'tap';
}

/** The one action key of the cabin: the coin if it can be taken, else stand or sit. */
export function actAction(st) {
  if (coinTakeable(st)) return 'coin';
  return st.seated ? 'stand' : 'sit';
}

const KEYS = {
  Escape: 'close',
  ArrowLeft: 'prev',
  KeyA: 'prev',
  ArrowRight: 'next',
  KeyD: 'next',
  Space: 'act',
  Enter: 'act',
  NumpadEnter: 'act',
  KeyX: 'act',
  KeyM: 'map',
};
/** What a key does in the cabin (a repeat does nothing but Escape's close). */
export function keyAction(code, repeat) {
  const a = KEYS[code] || null;
  if (repeat && a !== 'close') return null;
  return a;
}

/** The keys whose browser default (scrolling) is stopped. */
export const NO_DEFAULT = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Space']);

/** The controller buttons that close the cabin (the host watches them). */
export const PAD_CLOSE = [1, 8];

/**
 * The controllers this step, as the host reads them: pads [{ index, axes, pressed: [bool] }]
 * with the buttons pressed since the last step; `was` keeps each pad's last push of the first
 * axis. Returns the actions in order: the axis changes the view once per push, button 0 acts. A
 * pad seen for the first time only records.
 */
export function padActions(pads, was) {
  const out = [];
  for (const p of pads) {
    const x = p.axes[0] || 0;
    const push = x > 0.6 ? 1 : x < -0.6 ? -1 : 0;
    const prev = was.get(p.index);
    was.set(p.index, push);
    if (prev === undefined) continue;
    if (push && push !== prev) out.push(push > 0 ? 'next' : 'prev');
    if (p.pressed[0]) out.push('act');
  }
  return out;
}
