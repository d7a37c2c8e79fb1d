// The dip factory's layer, back to front: the chutes and the dip pipes, the lever, the vats with
// their dips and name plates, the pot on its stove, the roaster with its flames and eggplants,
// steam, smoke, what falls and flies, the seasonings tipping over the vats, the splashes; then
// the packing line and Mommy (dips-line.js).
import { shell } from '../shell/scenes.js';
import { txt } from '../shell/text.js';
import { cam } from '../world/state.js';
import { glow, rrect } from '../world/draw/paint.js';
import { FLOOR, pic } from './frame.js';
import { DIPS, DIPS_G, DIPS_PICS, PIECE_H, dipColour, dipsLayout } from './dips-layout.js';
import { dipCupsOneUp, drawLine } from './dips-line.js';
import { registerItemLook } from '../world/draw/items.js';

const STEEL = '#aab4c0';
const STEEL_DARK = '#6c7686';
const CHUTE_END = FLOOR - 132;
const PIPE_Y = 100;
const clamp01 = (v) => Math.min(1, Math.max(0, v));

/** A picture centred on (x, y), h high, turned by rot. */
export function piece(c, src, x, y, h, rot = 0, alpha = 1) {
  const im = pic(src);
  if (!im) return;
  const w = (h * im.naturalWidth) / im.naturalHeight;
  c.save();
  c.translate(x, y);
  if (rot) c.rotate(rot);
  if (alpha < 1) c.globalAlpha *= alpha;
  c.drawImage(im, -w / 2, -h / 2, w, h);
  c.restore();
}

function steelPipe(c, pts, w) {
  c.save();
  c.lineCap = 'round';
  c.lineJoin = 'round';
  for (const [lw, col] of [
    [w + 1.4, STEEL_DARK],
    [w, STEEL],
    [w * 0.3, 'rgba(255,255,255,0.55)'],
  ]) {
    c.lineWidth = lw;
    c.strokeStyle = col;
    c.beginPath();
    pts.forEach(([x, y], i) => (i ? c.lineTo(x, y) : c.moveTo(x, y)));
    c.stroke();
  }
  c.restore();
}

function chutes(c) {
  const xs = [DIPS_G.vats[0], DIPS_G.vats[1], DIPS_G.vats[3], DIPS_G.pot, DIPS_G.roast];
  for (const x of xs) {
    steelPipe(
      c,
      [
        [x, cam.y - 4],
        [x, CHUTE_END - 6],
      ],
      5,
    );
    // The hopper at its end.
    c.fillStyle = STEEL;
    c.strokeStyle = STEEL_DARK;
    c.lineWidth = 0.8;
    c.beginPath();
    c.moveTo(x - 7, CHUTE_END - 8);
    c.lineTo(x + 7, CHUTE_END - 8);
    c.lineTo(x + 3.5, CHUTE_END);
    c.lineTo(x - 3.5, CHUTE_END);
    c.closePath();
    c.fill();
    c.stroke();
    c.fillStyle = '#2a3038';
    c.fillRect(x - 3, CHUTE_END - 1, 6, 1);
  }
}

// The vats' pipes to the filler; dashes of each dip run along them while it flows.
function dipPipes(c, st, lay, time) {
  const fx = DIPS_G.fill;
  DIPS_G.vats.forEach((x, i) => {
    const y = PIPE_Y - 3.5 * i;
    const pts = [
      [x + 8, lay.vat.top + 2],
      [x + 8, y],
      [fx - 6 + 3 * i, y],
      [fx - 6 + 3 * i, lay.mach.top + 4],
    ];
    steelPipe(c, pts, 2.6);
    if (st.flow <= 0) return;
    c.save();
    c.strokeStyle = DIPS[i].done;
    c.globalAlpha = st.flow;
    c.lineWidth = 1.2;
    c.setLineDash([3, 4]);
    c.lineDashOffset = -40 * time;
    c.beginPath();
    pts.forEach(([px, py], j) => (j ? c.lineTo(px, py) : c.moveTo(px, py)));
    c.stroke();
    c.restore();
  });
}

function lever(c, st, time) {
  const im = pic(DIPS_PICS.lever);
  if (!im) return;
  const H = DIPS_G.leverH;
  const W = (H * im.naturalWidth) / im.naturalHeight;
  const left = DIPS_G.lever - W / 2;
  const top = FLOOR - H;
  const iw = im.naturalWidth;
  const ih = im.naturalHeight;
  const py = 0.58;
  // The housing below the pivot stays; the handle above it turns down toward her.
  c.drawImage(im, 0, py * ih, iw, (1 - py) * ih, left, top + py * H, W, (1 - py) * H);
  c.save();
  c.translate(left + 0.53 * W, top + py * H);
  c.rotate(-0.7 * st.lever);
  c.drawImage(im, 0, 0, iw, py * ih, -0.53 * W, -py * H, W, py * H);
  c.restore();
  c.fillStyle = '#39414c';
  c.beginPath();
  c.arc(left + 0.53 * W, top + py * H, 2.2, 0, Math.PI * 2);
  c.fill();
  if (st.lever >= 1) {
    const a = 0.55 + 0.45 * Math.sin(6 * time);
    glow(c, left + 0.26 * W, top + 0.8 * H, 5, 'rgba(120,255,140,0.9)', a);
  }
}

// A vat's dip: flat at the rim, heaped into a mound above level 0.4, with flecks and ridges.
function dip(c, st, i, x, lay, time) {
  const lvl = st.lvl[i];
  if (lvl <= 0) return;
  const { rim, rx, ry } = lay.vat;
  const col = dipColour(i, st.cream[i]);
  const mound = lvl > 0.4 ? 0.62 * rx * clamp01((lvl - 0.4) / 0.6) : 0;
  c.save();
  c.fillStyle = col;
  c.beginPath();
  c.ellipse(x, rim, rx, ry, 0, 0, Math.PI);
  c.bezierCurveTo(x - rx * 0.6, rim - mound * 1.2, x + rx * 0.6, rim - mound * 1.2, x + rx, rim);
  c.fill();
  c.clip();
  // Texture flecks, cream once seasoned (none in the mushroom), and ridges while stirring.
  const stir = st.phase === 'mix' || st.phase === 'belt' ? time * 2.2 : 0;
  for (let k = 0; k < 9; k++) {
    const u = (((k * 0.37 + stir * 0.15) % 1) + 1) % 1;
    const fx = x - rx + 2 * rx * u;
    const fy = rim - mound * 0.7 * Math.sin(Math.PI * u) + ((k * 1.7) % 2);
    c.fillStyle = 'rgba(60,30,10,0.35)';
    c.fillRect(fx, fy, 0.8, 0.6);
    if (st.cream[i] > 0 && i !== 2) {
      c.fillStyle = `rgba(255,248,230,${(0.7 * st.cream[i]).toFixed(2)})`;
      c.fillRect(fx + 1.3, fy - 0.8, 0.9, 0.7);
    }
  }
  if (stir) {
    c.strokeStyle = 'rgba(255,255,255,0.35)';
    c.lineWidth = 0.5;
    for (let k = 0; k < 3; k++) {
      const a = stir + (k * Math.PI * 2) / 3;
      c.beginPath();
      c.ellipse(x, rim - mound * 0.45, rx * (0.3 + 0.2 * k), ry + mound * 0.3, 0, a, a + 1.6);
      c.stroke();
    }
  }
  c.restore();
}

function plate(c, i, x, lay) {
  const w = lay.vat.w * 0.7;
  const y = lay.vat.top + DIPS_G.vatH * 0.42;
  const g = c.createLinearGradient(x - w / 2, 0, x + w / 2, 0);
  g.addColorStop(0, '#dfe5ec');
  g.addColorStop(0.5, '#f7f9fb');
  g.addColorStop(1, '#c2cad4');
  c.fillStyle = g;
  rrect(c, x - w / 2, y, w, 8, 1);
  c.fill();
  c.strokeStyle = STEEL_DARK;
  c.lineWidth = 0.5;
  c.stroke();
  c.fillStyle = DIPS[i].done;
  c.fillRect(x - w / 2 + 0.5, y + 0.5, w - 1, 1.6);
  const name = DIPS[i].name.replace('Roasted ', '').toUpperCase();
  txt(name, x, y + 5.1, name.length > 7 ? 3.1 : 3.5, '#2c3440', 'center', { outline: false });
}

function vats(c, st, lay, time) {
  const im = pic(DIPS_PICS.vat);
  const shake = st.shake > 0 ? Math.sin(60 * time) * 1.2 * (st.shake / 0.5) : 0;
  DIPS_G.vats.forEach((vx, i) => {
    const wob = st.phase === 'mix' ? Math.sin(14 * time + i * 1.7) : 0;
    c.save();
    c.translate(vx + shake, FLOOR);
    c.rotate(0.03 * wob);
    c.scale(1 + 0.025 * wob, 1 - 0.02 * wob);
    c.translate(-vx, -FLOOR);
    if (im) c.drawImage(im, vx - lay.vat.w / 2, lay.vat.top, lay.vat.w, DIPS_G.vatH);
    dip(c, st, i, vx, lay, time);
    plate(c, i, vx, lay);
    c.restore();
  });
}

function pot(c, st, lay, time) {
  const cooking = st.pot > 0 && (st.phase === 'drop' || st.phase === 'roast');
  if (cooking) {
    const a = 0.6 + 0.25 * Math.sin(17 * time);
    glow(c, DIPS_G.pot, lay.pot.flame, 10, 'rgba(90,150,255,0.8)', a);
  }
  const im = pic(DIPS_PICS.pot);
  if (im) c.drawImage(im, lay.pot.left, lay.pot.top, lay.pot.w, DIPS_G.potH);
  if (st.pot <= 0) return;
  c.fillStyle = '#b59a72';
  c.beginPath();
  c.ellipse(DIPS_G.pot, lay.pot.rim, lay.pot.rx, lay.pot.ry, 0, 0, Math.PI * 2);
  c.fill();
  st.potK.forEach((k, j) => {
    const x = DIPS_G.pot + (((j * 0.61) % 1) - 0.5) * 1.5 * lay.pot.rx;
    piece(c, DIPS_PICS[k], x, lay.pot.rim - 1.5, 4, j * 1.3);
  });
}

function roaster(c, st, lay, time) {
  const heat = st.phase === 'roast' ? 1 : ['drop', 'toss'].includes(st.phase) ? 0.6 : 0.35;
  const w = lay.roast.w;
  const base = lay.roast.grate + 10;
  c.save();
  c.globalCompositeOperation = 'lighter';
  glow(c, DIPS_G.roast, base - 3, 14 * heat + 4, 'rgba(255,140,40,0.55)', heat);
  c.restore();
  const im = pic(DIPS_PICS.roast);
  if (im) c.drawImage(im, DIPS_G.roast - w / 2, FLOOR - DIPS_G.roastH, w, DIPS_G.roastH);
  for (let k = 0; k < 9; k++) {
    const x = DIPS_G.roast - w * 0.36 + (k * w * 0.72) / 8;
    const f = 0.65 + 0.35 * Math.abs(Math.sin(11 * time + k * 2.1));
    const h = (3 + 5 * heat) * f;
    c.fillStyle = k % 2 ? '#ff9a2a' : '#ffcf4a';
    c.beginPath();
    c.moveTo(x - 1.3, base);
    c.quadraticCurveTo(x - 1, base - h * 0.6, x + 0.3 * Math.sin(9 * time + k), base - h);
    c.quadraticCurveTo(x + 1, base - h * 0.6, x + 1.3, base);
    c.fill();
  }
  for (const e of st.egg) {
    if (e.fly) continue;
    piece(c, DIPS_PICS.eggplant, e.x, e.y, DIPS[3].h, e.rot);
    if (st.char > 0) {
      c.fillStyle = `rgba(40,22,12,${(0.6 * st.char).toFixed(2)})`;
      c.beginPath();
      c.ellipse(e.x + 0.5, e.y + 0.3, 4, 1.8, e.rot, 0, Math.PI * 2);
      c.fill();
    }
  }
}

function puffs(c, list, rgb) {
  for (const p of list) {
    const a = 0.45 * (1 - p.age / p.life);
    c.fillStyle = `rgba(${rgb},${a.toFixed(3)})`;
    c.beginPath();
    c.arc(p.x, p.y, p.r, 0, Math.PI * 2);
    c.fill();
  }
}

function falling(c, st) {
  for (const v of st.veg) piece(c, DIPS_PICS[v.kind], v.x, v.y, heightOf(v.kind), v.rot);
  for (const e of st.egg)
    if (e.fly && e.fly.t >= 0) piece(c, DIPS_PICS.eggplant, e.x, e.y, 6, e.rot);
  for (const m of st.mush)
    if (m.fly.t >= 0) piece(c, DIPS_PICS[m.kind], m.x, m.y, heightOf(m.kind), m.rot);
}

function heightOf(kind) {
  return DIPS.find((d) => d.key === kind)?.h ?? PIECE_H[kind] ?? 5;
}

// In `season`: the oil bottle and the mayonnaise jars tip over the vats and pour, then the salt
// shakers hang upside down over all four and shake.
function seasonings(c, st, lay, time) {
  if (st.phase !== 'season') return;
  const t = st.t;
  if (t >= 0.9 && t < 2.55) {
    const tip = clamp01((t - 1.05) / 0.3) * (1 - clamp01((t - 2.3) / 0.25));
    const pour = t >= 1.3 && t < 2.15;
    DIPS_G.vats.forEach((x, i) => {
      const oil = i === 0;
      const y = lay.vat.top - 20;
      if (pour) {
        c.fillStyle = oil ? 'rgba(232,190,60,0.85)' : 'rgba(250,246,232,0.95)';
        c.fillRect(x - 4.5, y + 3, oil ? 1 : 2, lay.vat.rim - y - 3);
      }
      piece(c, oil ? DIPS_PICS.oil : DIPS_PICS.mayo, x + 2, y, oil ? 16 : 11, -2.1 * tip);
    });
  }
  if (t >= 2.2 && t < 3.5) {
    const shaking = t >= 2.45 && t < 3.3;
    DIPS_G.vats.forEach((x, i) => {
      const dy = shaking ? Math.sin(38 * time + i) * 1.5 : 0;
      piece(c, DIPS_PICS.salt, x, lay.vat.top - 28 + dy, 10, Math.PI);
    });
  }
  c.fillStyle = '#ffffff';
  for (const g of st.salt) c.fillRect(g.x - 0.35, g.y - 0.35, 0.7, 0.7);
}

/** The dip factory's layer (world space). */
export function drawDips(c, st) {
  const lay = dipsLayout(pic);
  const time = shell.tNow;
  chutes(c);
  dipPipes(c, st, lay, time);
  lever(c, st, time);
  vats(c, st, lay, time);
  pot(c, st, lay, time);
  puffs(c, st.steam, '240,244,248');
  roaster(c, st, lay, time);
  puffs(c, st.smoke, '70,64,60');
  falling(c, st);
  seasonings(c, st, lay, time);
  for (const p of st.splash) {
    c.fillStyle = p.col;
    c.beginPath();
    c.arc(p.x, p.y, p.r, 0, Math.PI * 2);
    c.fill();
  }
  drawLine(c, st, lay, time);
}

registerItemLook('dipcups', dipCupsOneUp);
