// A room's backdrop: its street picture fixed to the world, a photo filling the screen, or a
// 512-px wall painted in code from the room's `bg` record (wall, pattern, decor).
import { view, TS, getCtx, onResize } from '../shell/screen.js';
import { cam, world } from '../world/state.js';
import { on } from '../world/events.js';
import { registerDraw } from '../world/draw/registry.js';
import { seeded } from '../shell/sky.js';
import { realLayer, ready } from '../world/draw/pics.js';
import { themeOf } from '../world/draw/themes.js';
import { LAYER_W, layerScale } from '../world/draw/layers.js';
import { surface, blit } from '../world/draw/blit.js';
import { DECOR, PATTERN } from './decor.js';

const GROUND_Y = 12 * TS;
const CACHE = new Map();

export function clearRoomCache() {
  CACHE.clear();
}

function wall(L) {
  const bg = L.def?.bg || {};
  const H = view.VH;
  const k = layerScale();
  const key = L.room;
  const hit = CACHE.get(key);
  if (hit && hit.H === H && hit.k === k) return hit;
  const cv = surface(LAYER_W * k, H * k);
  const g = cv.getContext('2d');
  g.scale(k, k);
  const cols = bg.wall || themeOf(L).sky;
  const gr = g.createLinearGradient(0, 0, 0, H);
  cols.forEach((col, i) => gr.addColorStop(cols.length > 1 ? i / (cols.length - 1) : 0, col));
  g.fillStyle = gr;
  g.fillRect(0, 0, LAYER_W, H);
  const r = seeded(31 + 7 * String(L.room).length);
  PATTERN[bg.pattern]?.(g, LAYER_W, H, r);
  const decor = bg.decor || [];
  const floor = H - 32;
  decor.forEach((id, i) => {
    const x = 20 + ((i + 0.5) * (LAYER_W - 60)) / Math.max(1, decor.length) - 20;
    DECOR[id]?.(g, x, floor, r);
  });
  const rec = { cv, H, k };
  CACHE.set(key, rec);
  return rec;
}

/** The running room's backdrop (screen space). */
export function drawRoomBG(c, L, camX, camY) {
  const { VW, VH } = view;
  const st = L.def?.street;
  if (st) {
    const src = typeof st === 'string' ? st : st.src;
    const im = realLayer(src);
    if (ready(im)) {
      const h = st.h || im.naturalHeight;
      const w = (h * im.naturalWidth) / im.naturalHeight;
      const gl = GROUND_Y - camY;
      const y = gl - (st.groundAt ?? 1) * h;
      const sky = st.sky || ['#5f8fcb', '#c9dcef', '#f4dcb8'];
      const gr = c.createLinearGradient(0, 0, 0, Math.max(1, gl));
      sky.forEach((col, i) => gr.addColorStop(i / (sky.length - 1), col));
      c.fillStyle = gr;
      c.fillRect(0, 0, VW, VH);
      c.drawImage(im, -camX, y, w, h);
      if (y + h < VH) {
        c.fillStyle = '#3a3a3c';
        c.fillRect(0, y + h, VW, VH - y - h);
      }
      return;
    }
  }
  const photo = L.def?.bgImage && realLayer(L.def.bgImage);
  if (photo && ready(photo)) {
    const h = VH;
    const w = Math.max(VW, (h * photo.naturalWidth) / photo.naturalHeight);
    const span = L.w * TS - VW;
    const x = -(w - VW) * (span > 0 ? Math.min(1, Math.max(0, camX / span)) : 0);
    c.drawImage(photo, x, 0, w, h);
    c.fillStyle = 'rgba(0,0,0,.05)';
    c.fillRect(0, 0, VW, VH);
    return;
  }
  const rec = wall(L);
  let x = ((((-camX * 0.3) % LAYER_W) + LAYER_W) % LAYER_W) - LAYER_W;
  for (; x < VW; x += LAYER_W) {
    if (rec.k === view.SC) blit(c, rec.cv, x, 0);
    else c.drawImage(rec.cv, x, 0, LAYER_W, rec.H);
  }
}

// A room draws its own backdrop; its cached wall goes with every load and every new size.
registerDraw('backdrop', 'room', () => {
  const L = world.LV;
  if (!L?.room) return null;
  drawRoomBG(getCtx(), L, cam.x, cam.y);
  return 'room';
});
on('levelLoaded', clearRoomCache);
onResize(clearRoomCache);
