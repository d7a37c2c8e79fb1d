// The HUD steps aside: while the player, a block that answers a hit, or something a feature
// watches (a room's big coin) lies under one of the HUD's panels, that panel fades to a third of
// its opacity, and comes back once it is clear. The fade runs on the game's clock (shell.tNow,
// which only the level's steps move), so a held, hand-stepped game fades exactly as far as its
// steps say, however often it is drawn.
import { TS, view } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { extendZT } from '../../shell/zt.js';
import { cam, world } from '../state.js';
import { tile } from '../grid.js';
import { boxAction } from '../features.js';
import { HUD_BAR, hudSpans } from '../camera.js';

/** A covered panel's opacity, and the seconds a fade takes either way. */
export const HUD_FADE = { low: 1 / 3, secs: 0.3 };

/** The MEGA bar under the lives box (screen px, as the HUD draws it). */
export const MEGA_BAR = { x: HUD_BAR.side, y: HUD_BAR.top + 23, w: 126, h: 11 };

// Cells a hit does something to; a hidden box is left out: it is not seen until found.
const HIT = new Set(['?', 'M']);
const hittable = (code) => HIT.has(code) || !!boxAction(code);

/** The HUD's panels on a screen vw wide, by name, as screen rectangles. */
export function hudPanels(vw = view.VW) {
  const [lives, coins, score, name] = hudSpans(vw);
  const bar = ([a, b]) => ({ x: a, y: HUD_BAR.top, w: b - a, h: HUD_BAR.h });
  return {
    lives: bar(lives),
    coins: bar(coins),
    name: bar(name),
    score: bar(score),
    mega: MEGA_BAR,
  };
}

// Things a feature wants kept in sight, by id: each gives a world box or null.
const WATCHED = new Map();

/** Registers what a feature keeps from under the HUD (the same id replaces). */
export function watchUnderHud(id, box) {
  WATCHED.set(id, box);
}

const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

/** Whether the player, a hittable block or a watched thing lies under screen rectangle r. */
export function underPanel(r, eye = cam) {
  const L = world.LV;
  if (!L) return false;
  const w = { x: r.x + eye.x, y: r.y + eye.y, w: r.w, h: r.h };
  const P = world.P;
  if (P && overlaps(w, P)) return true;
  for (let y = Math.floor(w.y / TS); y * TS < w.y + w.h; y++)
    for (let x = Math.floor(w.x / TS); x * TS < w.x + w.w; x++)
      if (hittable(tile(x, y))) return true;
  for (const box of WATCHED.values()) {
    const b = box();
    if (b && overlaps(w, b)) return true;
  }
  return false;
}

/** Each panel's fade, 0 clear to 1 faded, and the game time it was last brought up to. */
export const hudFade = { at: null, k: {} };
extendZT({
  get hud() {
    return hudFade;
  },
});

const smooth = (k) => k * k * (3 - 2 * k);

/**
 * Each panel's opacity now: its fade moved toward covered or clear by the game time since the
 * last call (a jump back or a long gap counts as one whole fade). `drawn` gives the rectangles
 * of panels as last painted (the level's name, as wide as its words), null for one not shown.
 */
export function hudAlphas(now = shell.tNow, vw = view.VW, drawn = {}) {
  const dt = hudFade.at === null || now < hudFade.at ? HUD_FADE.secs : now - hudFade.at;
  hudFade.at = now;
  // The slack makes 18 steps of 1/60 s one whole fade despite rounding; no time, no change.
  const step = dt > 0 ? dt / HUD_FADE.secs + 1e-9 : 0;
  const out = {};
  for (const [name, r] of Object.entries({ ...hudPanels(vw), ...drawn })) {
    const was = hudFade.k[name] ?? 0;
    const k = r && underPanel(r) ? Math.min(1, was + step) : Math.max(0, was - step);
    hudFade.k[name] = k;
    out[name] = 1 - (1 - HUD_FADE.low) * smooth(k);
  }
  return out;
}
