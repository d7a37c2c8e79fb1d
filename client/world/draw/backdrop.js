// The backdrop behind the world, first match: a feature's (a room's own wall), the castle, a painted street strip,
// the day-and-night sky, parallax photos, the night city, else the three layers in code.
import { IMG, imgReady } from '../../shell/assets.js';
import { view, TS } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { cam, world } from '../state.js';
import { drawCastle } from './castle.js';
import { mirroredRow } from './blit.js';
import { drawLayers } from './layers.js';
import { realLayer, ready } from './pics.js';
import { REAL_BG_FOR } from './realbg.js';
import { drawBackdropSlot } from './registry.js';
import { drawSkyCycle } from './skycycle.js';
import { drawStreet } from './streetbg.js';

const GROUND_Y = 12 * TS;

/** Which backdrop the last frame drew (read by tests through ZT.art). */
export const drawn = { bg: null };

function farPhotos(c, rec, camX, camY) {
  const far = realLayer(rec.far);
  if (!ready(far)) return false;
  const { VW, VH } = view;
  const gl = GROUND_Y - camY;
  const h = Math.max(1.08 * VH, VH);
  const w = (h * far.naturalWidth) / far.naturalHeight;
  const y = gl + 12 - (rec.groundAt ?? 1) * h;
  // A photo has no transparent pixels: its copies are opaque canvases, copied without blending.
  mirroredRow(c, far, -camX * 0.12, y, w, h, 1, /\.jpe?g$/i.test(rec.far));
  if (y + h < VH) {
    c.fillStyle = '#0d0a08';
    c.fillRect(0, y + h, VW, VH - y - h);
  }
  if (y > 0) {
    c.fillStyle = '#0d0a08';
    c.fillRect(0, 0, VW, y);
  }
  const mid = rec.mid && realLayer(rec.mid);
  if (mid && ready(mid)) {
    const mh = rec.midH * VH;
    const mw = (mh * mid.naturalWidth) / mid.naturalHeight;
    mirroredRow(c, mid, -camX * 0.33, gl + (rec.midY * VH - 160) - mh, mw, mh);
  }
  return true;
}

function nightCity(c, camX) {
  const night = IMG.bgNight;
  if (!imgReady(night)) return false;
  const { VH } = view;
  const w = (VH * night.naturalWidth) / night.naturalHeight;
  mirroredRow(c, night, -camX * 0.15, 0, w, VH);
  const city = IMG.bgCity;
  if (imgReady(city)) {
    const h = 0.55 * VH;
    mirroredRow(c, city, -camX * 0.4, VH - h, (h * city.naturalWidth) / city.naturalHeight, h);
  }
  return true;
}

/** The backdrop of the running level or room (screen space). */
export function drawBG(c, eye) {
  const L = world.LV;
  if (!L) return;
  const clock = shell.tNow;
  drawn.bg = drawBackdropSlot(c, eye) || pick(c, L, clock, cam.x, cam.y);
}

// The backdrops of the levels themselves, after those a feature draws (a room's own).
function pick(c, L, clock, camX, camY) {
  if (L.name === '1-5') {
    drawCastle(c, L, camX, camY, clock);
    return 'castle';
  }
  const rec = REAL_BG_FOR(L);
  if (rec?.street && drawStreet(c, rec, L, camX, camY)) return 'street';
  if (rec?.dayNight) {
    drawSkyCycle(c, L, camX, clock);
    return 'sky';
  }
  if (rec?.far && farPhotos(c, rec, camX, camY)) return 'far';
  if (L.theme === 'temple' && nightCity(c, camX)) return 'night';
  drawLayers(c, L.theme, camX);
  return 'layers';
}
