// The scene registry and the switch between scenes. Scenes are plain records with optional
// enter(data), update(dt), draw(dt) and tap(x, y); the frame loop drives them.
import { getInput } from './globals.js';

/** name -> { enter?, update?, draw?, tap? }; modules add their scenes here. */
export const SCENES = {};

/** The running scene's state; mutated in place, never replaced. */
export const shell = {
  scene: 'loading',
  sceneData: {},
  sceneT: 0,
  menuSel: 0,
  tNow: 0,
  hits: [],
};

// The touch pad shows only in the level; the page binds its overlay element here.
let padEl = null;
export function bindPad(el) {
  padEl = el;
}

/** Switches to scene `name` with its data record. */
export function go(name, data) {
  if (padEl) padEl.classList.toggle('menu', name !== 'level');
  shell.scene = name;
  shell.sceneData = data || {};
  shell.sceneT = 0;
  shell.menuSel = 0;
  getInput()?.clear();
  const s = SCENES[name];
  if (s && s.enter) s.enter(shell.sceneData);
}

/** Registers a tap area (virtual pixels) for this frame; scenes call it while drawing. */
export function hit(x, y, w, h, fn) {
  shell.hits.push({ x, y, w, h, fn });
}

/**
 * A tap at (x, y) in virtual pixels: the last registered area containing it (edges included)
 * wins; with none, the scene's own tap. Returns true when something took it.
 */
export function tapAt(x, y) {
  for (let i = shell.hits.length - 1; i >= 0; i--) {
    const a = shell.hits[i];
    if (x >= a.x && x <= a.x + a.w && y >= a.y && y <= a.y + a.h) {
      a.fn(x, y);
      return true;
    }
  }
  const s = SCENES[shell.scene];
  if (s && s.tap) {
    s.tap(x, y);
    return true;
  }
  return false;
}
