// The registry of the level's features: pipe travel, the street sequences, the room scenes, the
// level-clear count, the boss outro. A feature registers what it owns and the level step, the
// loader and the head-hit walk the registry in its order; nothing below names a feature.
//
// The step order: a feature whose `order` is below EARLY takes over even while the world is
// frozen or a banner shows (the level-clear count, the boss outro); the rest take over after
// the freeze, in order, the first busy one alone. In the full step the features' `step` runs
// after the player and before the entities, in order.

/**
 * @typedef {import('./state.js').Input} Input
 * @typedef {object} Feature
 * @property {string} id
 * @property {number} order where it stands in the step order (lower first)
 * @property {() => void} [reset] on every load of a level or room, before the entities spawn
 * @property {() => boolean} [busy] whether it holds the level step now
 * @property {(dt: number, input: Input) => void} [takeover] its step while busy, instead of the
 *   full step (it steps the effects and the camera itself when they should run)
 * @property {(dt: number, input: Input) => void} [step] its part of the full step
 * @property {Record<string, (x: number, y: number, code: string) => void>} [boxes] the cell
 *   codes it answers when the player's head hits them from below
 */

export const EARLY = 100;

/** @type {Feature[]} */
const FEATURES = [];
// Those that can hold the step, in order: asked every step and by every harm test.
let HOLDERS = [];

/** Registers a feature; registering the same id again replaces it (a module loaded twice). */
export function registerFeature(f) {
  const i = FEATURES.findIndex((g) => g.id === f.id);
  if (i >= 0) FEATURES.splice(i, 1);
  FEATURES.push(f);
  FEATURES.sort((a, b) => a.order - b.order);
  HOLDERS = FEATURES.filter((g) => g.busy && g.takeover);
}

/** Every feature's reset, in order (a level or room load). */
export function resetFeatures() {
  for (const f of FEATURES) f.reset?.();
}

/** The first busy feature ordered in [from, to), or null. */
export function busyFeature(from = -Infinity, to = Infinity) {
  for (const f of HOLDERS) if (f.order >= from && f.order < to && f.busy()) return f;
  return null;
}

/** Whether any feature holds the step now (nothing may harm the player then). */
export function anyBusy() {
  for (const f of HOLDERS) if (f.busy()) return true;
  return false;
}

/** The features' parts of the full step, in order. */
export function stepFeatures(dt, input) {
  for (const f of FEATURES) f.step?.(dt, input);
}

/** What answers a cell code hit from below, or undefined. */
export function boxAction(code) {
  for (const f of FEATURES) if (f.boxes?.[code]) return f.boxes[code];
  return undefined;
}
