// The drone's flight over the aerial photograph: where the view and the drone are at a share k
// of the flight, and how the view sits on the picture and the screen. Plain numbers only.
import { FLIGHT } from './data.js';

const smooth = (s) => s * s * (3 - 2 * s);
const FIELDS = ['cx', 'cy', 'vh', 'dx', 'dy', 'ds'];

/** The keyframe values at share k (0 … 1) of the flight, eased between the two keys around k. */
export function flightAt(k, keys = FLIGHT.keys) {
  const c = Math.min(1, Math.max(0, k));
  let i = 0;
  while (i < keys.length - 2 && c > keys[i + 1].t) i++;
  const a = keys[i];
  const b = keys[i + 1];
  const s = smooth((c - a.t) / (b.t - a.t));
  const out = { t: c };
  for (const f of FIELDS) out[f] = a[f] + (b[f] - a[f]) * s;
  return out;
}

/**
 * The view of a picture (pw × ph) on a screen W × H at the keyframe values `key`: the shown
 * height is vh of the picture's, but never more than the picture holds either way; the centre
 * stays far enough in that no edge of the picture shows. Returns the scale (screen per picture
 * unit) and the picture point at the screen's top left.
 */
export function flightView(key, pw, ph, W, H) {
  const visH = Math.min(key.vh * ph, ph, (pw * H) / W);
  const scale = H / visH;
  const halfW = W / scale / 2;
  const halfH = visH / 2;
  const cx = Math.min(pw - halfW, Math.max(halfW, key.cx * pw));
  const cy = Math.min(ph - halfH, Math.max(halfH, key.cy * ph));
  return { scale, left: cx - halfW, top: cy - halfH };
}

/** The drone's place on screen for the view (before its bob). */
export function droneOnScreen(key, view, pw, ph) {
  return {
    x: (key.dx * pw - view.left) * view.scale,
    y: (key.dy * ph - view.top) * view.scale,
  };
}

/** The drone's shadow: its offset down and right closes in as it comes down; it darkens. */
export function droneShadow(k) {
  const sh = 34 + 70 * (1 - k);
  return { dx: sh / 2, dy: sh, alpha: 0.16 + 0.12 * k };
}

/** The hum's pitch at flight time t: a slow wobble, sinking by up to 18 Hz over the last
 * quarter of the flight. */
export function humPitch(t) {
  const k = t / FLIGHT.dur;
  const sink = k > 0.75 ? 18 * Math.min(1, (k - 0.75) / 0.25) : 0;
  return 182 + 6 * Math.sin(1.3 * t) - sink;
}

/** Whether a jump press or a tap may skip the rest of the flight yet. */
export const canSkip = (t) => t >= FLIGHT.skipAfter;
