// The copy room's layer: the humming copier with the little girl sliding into it, the scan light,
// the flash and the beckoning green button; Ninna; the copies; the hearts.
import { shell } from '../shell/scenes.js';
import { sprite } from '../world/draw/helpers.js';
import { heartAt } from './helpers.js';
import { FLOOR, pic } from './frame.js';
import { COPY, COPY_PICS, copierLayout } from './copyroom-layout.js';

const BUSY = new Set(['press', 'feed', 'copy']);

function shadow(c, x, rx, a = 0.22) {
  c.fillStyle = `rgba(20,30,50,${a})`;
  c.beginPath();
  c.ellipse(x, FLOOR - 0.5, rx, 2.2, 0, 0, Math.PI * 2);
  c.fill();
}

function copier(c, st, lay) {
  shadow(c, lay.x, lay.w * 0.56, 0.28);
  const shut = st.lid > 0.5 ? pic(COPY_PICS.closed) : null;
  const im = shut || pic(COPY_PICS.open);
  if (im) sprite(im, lay.x, FLOOR, lay.h, 1, {}, c);
}

// The little girl on the glass, cut at the glass line as she slides in.
function girl(c, st, lay, time) {
  if (st.sink >= 1) return;
  const waving = st.phase === 'wave' && Math.floor(3 * time) % 2 === 1;
  const im = pic(waving ? COPY_PICS.wave : COPY_PICS.sit);
  if (!im) return;
  const bounce =
    st.phase === 'press' ? -Math.abs(Math.sin(10 * time)) * 2.5 : Math.sin(2 * time) * 0.5;
  const bottom = lay.glassY + 2 + bounce + st.sink * COPY.sitH * 1.05;
  c.save();
  c.beginPath();
  c.rect(lay.glassX - 40, lay.glassY - 80, 80, 82);
  c.clip();
  sprite(im, lay.glassX, bottom, COPY.sitH, 1, { fresh: true }, c);
  c.restore();
}

function scanLight(c, st, lay) {
  if (st.scan < 0) return;
  const x = lay.glassX - lay.glassW / 2 + st.scan * lay.glassW;
  const g = c.createLinearGradient(x - 8, 0, x + 8, 0);
  g.addColorStop(0, 'rgba(120,255,170,0)');
  g.addColorStop(0.5, 'rgba(220,255,235,0.95)');
  g.addColorStop(1, 'rgba(120,255,170,0)');
  c.fillStyle = g;
  c.fillRect(x - 8, lay.glassY - 3.5, 16, 7);
}

function glowAt(c, x, y, r, rgb, a) {
  if (a <= 0) return;
  const g = c.createRadialGradient(x, y, 0, x, y, r);
  g.addColorStop(0, `rgba(${rgb},${a.toFixed(3)})`);
  g.addColorStop(1, `rgba(${rgb},0)`);
  c.fillStyle = g;
  c.fillRect(x - r, y - r, 2 * r, 2 * r);
}

function lights(c, st, lay, time) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  scanLight(c, st, lay);
  glowAt(c, lay.glassX, lay.glassY, 1.1 * lay.w, '200,255,220', 0.75 * st.flash);
  let lit = 0.15;
  if (st.phase === 'wait') lit = 0.35 + 0.35 * Math.sin(5 * time);
  else if (BUSY.has(st.phase)) lit = 0.85;
  glowAt(c, lay.btnX, lay.btnY, 6 + 3 * lit, '120,255,140', lit);
  c.restore();
}

function ninna(c, st, lay, time) {
  shadow(c, lay.ninna, 16);
  let src = COPY_PICS.clap;
  if (st.phase === 'wait') src = COPY_PICS.stand;
  else if (st.phase === 'press' || st.phase === 'feed') src = COPY_PICS.press;
  const im = pic(src);
  if (!im) return;
  const hop = st.phase === 'wave' ? Math.abs(Math.sin(6 * time)) * 3 : 0;
  sprite(im, lay.ninna, FLOOR - hop, COPY.ninnaH, 1, {}, c);
}

function copy(c, st, b, lay, time) {
  if (b.st !== 'tray') shadow(c, b.x, 7, 0.18);
  if (b.st === 'tray' || b.st === 'out') {
    const im = pic(COPY_PICS.crawl1);
    if (!im) return;
    c.save();
    if (b.st === 'tray') {
      // It comes out of the slot: nothing of it shows left of the tray's mouth.
      c.beginPath();
      c.rect(lay.tray0, b.y - 60, 80, 62);
      c.clip();
    }
    sprite(im, b.x, b.y, COPY.crawlH, 1, {}, c);
    c.restore();
    return;
  }
  if (b.st === 'crawl') {
    const im = pic(Math.floor(5 * b.a + b.k) % 2 ? COPY_PICS.crawl2 : COPY_PICS.crawl1);
    const bob = Math.abs(Math.sin(5 * Math.PI * b.a));
    if (im) sprite(im, b.x, b.y - bob, COPY.crawlH, b.vx < 0 ? -1 : 1, {}, c);
    return;
  }
  const waving = st.phase === 'wave' && Math.floor(3 * time + b.k) % 2 === 0;
  const hop = st.phase === 'wave' ? Math.abs(Math.sin(5 * time + b.k)) * 2 : 0;
  const im = pic(waving ? COPY_PICS.wave : COPY_PICS.sit);
  if (im) sprite(im, b.x, b.y - hop, COPY.caughtK * COPY.sitH, 1, {}, c);
}

/** The copy room's layer (world space). */
export function drawCopy(c, st, def) {
  const lay = copierLayout(def, pic);
  const time = shell.tNow;
  const ox = 0.7 * st.shake * Math.sin(70 * time);
  const oy = -0.4 * st.shake * Math.abs(Math.sin(53 * time));
  c.save();
  c.translate(ox, oy);
  copier(c, st, lay);
  girl(c, st, lay, time);
  lights(c, st, lay, time);
  c.restore();
  ninna(c, st, lay, time);
  for (const b of st.babies) copy(c, st, b, lay, time);
  for (const h of st.hearts) {
    if (h.delay > 0) continue;
    const col = Math.floor(h.age / 0.2) % 2 ? '#ff7ab6' : '#ff4f8a';
    heartAt(c, h.x, h.y, 3, col, Math.max(0, 1 - h.age / h.life));
  }
}
