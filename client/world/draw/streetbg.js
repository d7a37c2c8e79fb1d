// The painted street strips: a wide picture that scrolls once across the level, its ground on
// the level's ground, pulled sideways so the ladder of building 337 or the family house lines
// up with the world. The pull is the drawing's own eased state, never the simulation's.
import { view, TS } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { ladder, ladderHere } from '../street/ladder.js';
import { drone } from '../street/drone.js';
import { realLayer, ready, smooth01 } from './pics.js';
import { txt } from './helpers.js';
import { rrect } from './paint.js';
import { blitTiles, clipped, gradientFill, opaqueFrom, tiled } from './blit.js';

const GROUND_Y = 12 * TS;
const EASE = 0.12;
const BELOW = '#3a3a3c';

/** Where the strip was last drawn (screen space), for features that stand on the façade. */
export const strip = { x: 0, y: 0, w: 0, h: 0, pull: 0, ready: false };

const clamp01 = (v) => Math.min(1, Math.max(0, v));

/** The strip's height for a level of hTiles rows when the camera rests at the bottom. */
export function fitHeight(rec, VH, hTiles) {
  const restCamY = Math.max(0, hTiles * TS - VH);
  return (GROUND_Y - restCamY + 1) / rec.groundAt;
}

/** The strip's x before any pull: it crosses the level exactly once. */
export function stripX(stripW, VW, camX, levelW) {
  const span = levelW - VW;
  return -(stripW - VW) * clamp01(span > 0 ? camX / span : 0);
}

// The wanted pull and its weight: the ladder's column, else the family house.
function pullTarget(rec, L, w, camX, baseX) {
  const { VW } = view;
  const lad = ladderHere() ? ladder.run : null;
  if (lad && rec.ladder && Number.isFinite(lad.lx)) {
    const want = lad.lx - camX - w * rec.ladder.x - baseX;
    const busy = lad.phase !== 'ready';
    const wt = busy ? 1 : smooth01(1 - Math.abs(lad.lx - camX - VW / 2) / (0.95 * VW));
    return [want, wt];
  }
  const house = L.def?.zaltov;
  if (!lad && rec.house && house) {
    const want = house.x - camX - w * rec.house.x - baseX;
    const d = Math.abs(house.x - camX - VW / 2);
    const wt = drone.run ? 1 : smooth01(1 - Math.max(0, d - 0.55 * VW) / (0.9 * VW));
    return [want, wt];
  }
  return [0, 0];
}

function pin(c, x, y, label) {
  const bob = Math.sin(3 * shell.tNow) * 1.2;
  const w = 18;
  const h = 10;
  const top = y - 16 + bob;
  c.fillStyle = '#ffd24a';
  rrect(c, x - w / 2, top, w, h, 3);
  c.fill();
  c.beginPath();
  c.moveTo(x - 3, top + h - 0.5);
  c.lineTo(x + 3, top + h - 0.5);
  c.lineTo(x, top + h + 5);
  c.fill();
  c.strokeStyle = '#8a5a10';
  c.lineWidth = 0.8;
  rrect(c, x - w / 2, top, w, h, 3);
  c.stroke();
  txt(label, x, top + h / 2 + 0.3, 7, '#4a2a0a', 'center', { outline: false, weight: 800 });
}

/** Draws the strip of record rec if its picture is ready; false otherwise. */
export function drawStreet(c, rec, L, camX, camY) {
  const im = realLayer(rec.street);
  if (!ready(im)) {
    strip.ready = false;
    return false;
  }
  const { VW, VH } = view;
  const gl = GROUND_Y - camY + 1;
  const h = rec.streetH === 'fit' ? fitHeight(rec, VH, L.h) : im.naturalHeight;
  const w = (h * im.naturalWidth) / im.naturalHeight;
  const baseX = stripX(w, VW, camX, L.w * TS);
  const [want, target] = pullTarget(rec, L, w, camX, baseX);
  strip.pull += (target - strip.pull) * EASE;
  if (strip.L !== L) {
    strip.L = L;
    strip.pull = target;
  }
  const x = baseX + want * strip.pull;
  const y = gl - rec.groundAt * h;
  const skyH = Math.max(0, Math.min(VH, y + 2));
  const { SC } = view;
  const m = c.getTransform();
  const pic = tiled(im, Math.round(w * SC), Math.round(h * SC));
  const xPx = Math.round(m.a * x + m.e);
  const yPx = Math.round(m.d * y + m.f);
  c.setTransform(1, 0, 0, 1, 0, 0);
  if (skyH > 0) {
    const hPx = Math.max(1, Math.round(Math.min(gl, VH) * SC));
    const full = Math.max(1, Math.round(gl * SC));
    // The gradient runs to the ground line; its canvas is always a screen high (a canvas of each
    // height the camera passes through would be a new canvas nearly every frame), copied only
    // down to the ground line or to where the strip's opaque rows cover the whole width.
    const rows = Math.min(hPx, opaqueFrom(pic, xPx, yPx));
    if (rows > 0) {
      const sky = gradientFill(`street.${rec.street}`, rec.sky, [0, 0.7, 1], view.H, full);
      clipped(c, 0, 0, view.W, rows, () => c.drawImage(sky, 0, 0));
    }
  }
  blitTiles(c, pic, xPx, yPx);
  c.setTransform(m);
  if (y + h < VH) {
    c.fillStyle = BELOW;
    c.fillRect(0, y + h, VW, VH - y - h);
  }
  for (const s of rec.signs || []) {
    const sim = realLayer(s.src);
    if (!ready(sim)) continue;
    const sw = s.w * w;
    const sh = (sw * sim.naturalHeight) / sim.naturalWidth;
    c.drawImage(sim, x + s.x * w - sw / 2, y + s.y * h - sh / 2, sw, sh);
  }
  if (rec.pin) pin(c, x + rec.pin.x * w, y + rec.pin.y * h, rec.pin.label);
  Object.assign(strip, { x, y, w, h, ready: true });
  return true;
}
