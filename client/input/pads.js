// Game controllers: every connected controller is read on each poll and their buttons ORed.
// Directions are fixed (d-pad buttons 12-15, first stick, or the hat of non-standard pads);
// the face, start/select and shoulder buttons go through the mapping.
import { emit } from './buttons.js';

export const AXIS = 0.45;
const MAPPED = ['A', 'B', 'X', 'Y', 'start', 'select'];

export function isDown(b) {
  return !!b && (b.pressed === true || (typeof b === 'object' && b.value > 0.5));
}

/** Hat positions 0..7 from up, clockwise: which directions each one presses. */
const HAT_DIRS = [
  ['up'],
  ['up', 'right'],
  ['right'],
  ['down', 'right'],
  ['down'],
  ['down', 'left'],
  ['left'],
  ['up', 'left'],
];

/** The directions of a hat axis value; a neutral hat reports beyond +-1.01. */
export function hatDirs(h) {
  if (typeof h !== 'number' || !(Math.abs(h) <= 1.01) || Math.abs(h) <= 0.05) return [];
  return HAT_DIRS[Math.round((h + 1) * 3.5)] || [];
}

/** ORs one controller's buttons into `out` through the mapping `map`. */
export function readPad(gp, map, out) {
  const btn = (i) => isDown(gp.buttons?.[i]);
  const any = (list) => (list || []).some(btn);
  const ax = gp.axes || [];
  for (const a of MAPPED) if (any(map[a])) out[a] = true;
  if (any(map.run)) out.B = true;
  if (btn(14) || ax[0] < -AXIS) out.left = true;
  if (btn(15) || ax[0] > AXIS) out.right = true;
  if (btn(12) || ax[1] < -AXIS) out.up = true;
  if (btn(13) || ax[1] > AXIS) out.down = true;
  if (gp.mapping !== 'standard' && ax.length > 9) {
    for (const d of hatDirs(ax[9])) out[d] = true;
  }
}

/** The connected controllers from the browser; a query that throws counts as none. */
export function listPads(getPads) {
  try {
    return Array.from(getPads() || []).filter((gp) => gp && gp.connected !== false);
  } catch {
    return [];
  }
}

/**
 * Samples the controllers into s.pad. Returns whether a controller was seen for the first time
 * (the caller then reapplies the pad's visibility).
 */
export function samplePads(s, pads, map) {
  for (const k of Object.keys(s.pad)) s.pad[k] = false;
  let fresh = false;
  for (const gp of pads) {
    if (!(gp.index in s.known)) {
      s.known[gp.index] = String(gp.id);
      fresh = true;
      emit(s, 'connect', String(gp.id));
    }
  }
  if (s.capture) {
    takeCapture(s, pads);
    return fresh;
  }
  for (const gp of pads) readPad(gp, map, s.pad);
  if (Object.values(s.pad).some(Boolean)) s.lastSource = 'pad';
  return fresh;
}

// Remapping: the first sample after the capture starts is only the baseline, so a button held
// since before the capture is never taken; the first button to go from up to down ends it.
function takeCapture(s, pads) {
  const cap = s.capture;
  for (const gp of pads) {
    const now = Array.from(gp.buttons || [], isDown);
    const before = cap.base[gp.index];
    cap.base[gp.index] = now;
    if (!before) continue;
    const i = now.findIndex((d, k) => d && !before[k]);
    if (i >= 0) {
      s.capture = null;
      try {
        cap.cb(i);
      } catch (e) {
        console.error(e);
      }
      return;
    }
  }
}
