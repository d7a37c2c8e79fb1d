// The world map's picture: sky, the island with its soil, grass and trees, the little views of
// the fortress, Florida and the city over their dots, the dashed paths and the dots themselves.
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { getCtx, view } from '../shell/screen.js';
import { seeded } from '../shell/sky.js';
import { roundRect, txt } from '../shell/text.js';
import { IMG, imgReady } from '../shell/assets.js';
import { bigLvlIds, bigLvlTaken } from '../meta/bigcoins.js';
import { save } from '../meta/save.js';
import { realLayer, ready } from '../world/draw/pics.js';
import { texCanvas } from '../world/draw/atlas.js';

export const MAP_NAMES = [
  'איילבערט־ביימער',
  'די גריכישע פעסטונג',
  'פלארידע',
  'קווילאן גאס',
  'דער יצר הרע',
];
export const NODES = [
  [0.12, 0.72],
  [0.3, 0.52],
  [0.48, 0.7],
  [0.66, 0.46],
  [0.86, 0.62],
];
const SKY = 'assets/real/lv/sky-far.jpg';
const FORT = 'assets/real/lv/fort-mid.webp';
const FLORIDA = 'assets/bg/1-2/street.webp';
const TREES = (() => {
  const r = seeded(11);
  return Array.from({ length: 18 }, () => ({ a: r() * 2 * Math.PI, d: Math.sqrt(r()), s: r() }));
})();

/** A dot's place on the screen. */
export function nodeAt(i, VW = view.VW, VH = view.VH) {
  const [fx, fy] = NODES[i];
  return { x: fx * VW, y: fy * VH };
}

function sky(c, VW, VH) {
  const im = realLayer(SKY);
  if (ready(im)) {
    const h = 1.15 * VH;
    const w = (h * im.naturalWidth) / im.naturalHeight;
    c.drawImage(im, VW / 2 - w / 2, -0.05 * VH, w, h);
    if (w < VW) {
      c.drawImage(im, VW / 2 - w / 2 - w, -0.05 * VH, w, h);
      c.drawImage(im, VW / 2 + w / 2, -0.05 * VH, w, h);
    }
    return;
  }
  const g = c.createLinearGradient(0, 0, 0, VH);
  g.addColorStop(0, '#7cc8ff');
  g.addColorStop(1, '#d8f0ff');
  c.fillStyle = g;
  c.fillRect(0, 0, VW, VH);
}

// The soil texture as a pattern a quarter of its size (made once), or a flat colour until the
// texture is ready.
const soilPat = { tex: null, pat: null };
function soil(c, flat) {
  const t = texCanvas('soil');
  if (!t) return flat;
  if (soilPat.tex !== t) {
    const p = c.createPattern(t, 'repeat');
    if (p && p.setTransform && typeof DOMMatrix === 'function') {
      p.setTransform(new DOMMatrix().scale(32 / t.width));
    }
    Object.assign(soilPat, { tex: t, pat: p });
  }
  return soilPat.pat || flat;
}

function ellipse(c, x, y, rx, ry) {
  c.beginPath();
  c.ellipse(x, y, rx, ry, 0, 0, 2 * Math.PI);
}

function tree(c, x, y, s) {
  c.fillStyle = '#6b4423';
  c.fillRect(x - 0.6, y - 4 * s, 1.2, 4 * s);
  c.fillStyle = '#2f7d32';
  c.beginPath();
  c.arc(x, y - 5 * s, 3 * s, 0, 2 * Math.PI);
  c.fill();
  c.fillStyle = 'rgba(180,230,120,.55)';
  c.beginPath();
  c.arc(x - s, y - 6 * s, 1.3 * s, 0, 2 * Math.PI);
  c.fill();
}

function island(c, VW, VH) {
  c.save();
  c.shadowColor = 'rgba(20,60,90,.35)';
  c.shadowBlur = 8;
  ellipse(c, VW / 2, 0.66 * VH, 0.52 * VW, 0.4 * VH);
  c.fillStyle = soil(c, '#e8cf95');
  c.fill();
  c.restore();
  ellipse(c, VW / 2, 0.64 * VH, 0.48 * VW, 0.35 * VH);
  c.fillStyle = soil(c, '#9fd36a');
  c.fill();
  c.fillStyle = 'rgba(74,112,38,.62)';
  c.fill();
  const g = c.createRadialGradient(VW / 2, 0.5 * VH, 0, VW / 2, 0.6 * VH, 0.5 * VW);
  g.addColorStop(0, 'rgba(255,250,210,.28)');
  g.addColorStop(1, 'rgba(255,250,210,0)');
  c.fillStyle = g;
  c.fill();
  for (const t of TREES) {
    const x = VW / 2 + Math.cos(t.a) * t.d * 0.44 * VW;
    const y = 0.64 * VH + Math.sin(t.a) * t.d * 0.3 * VH;
    tree(c, x, y, 0.8 + 0.5 * t.s);
  }
}

// A picture cut out above a dot: clipped to its box, a plain shape until it is ready.
function cutout(c, clip, drawPic, fallback) {
  c.save();
  c.beginPath();
  c.rect(...clip);
  c.clip();
  if (!drawPic()) fallback();
  c.restore();
}

function landmarks(c, VW, VH) {
  const d1 = nodeAt(1, VW, VH);
  cutout(
    c,
    [d1.x - 20, d1.y - 40, 40, 32],
    () => {
      const im = realLayer(FORT);
      if (!ready(im)) return false;
      const w = (22 * im.naturalWidth) / im.naturalHeight;
      c.drawImage(im, d1.x - 0.42 * w, d1.y - 30, w, 22);
      return true;
    },
    () => {
      c.fillStyle = '#9a96a8';
      c.fillRect(d1.x - 12, d1.y - 24, 24, 14);
      for (let i = 0; i < 5; i++) c.fillRect(d1.x - 12 + i * 5, d1.y - 28, 3, 4);
    },
  );
  const d4 = nodeAt(4, VW, VH);
  cutout(
    c,
    [d4.x - 20, d4.y - 38, 40, 30],
    () => {
      const im = IMG.bgCity;
      if (!imgReady(im)) return false;
      const w = (24 * im.naturalWidth) / im.naturalHeight;
      c.drawImage(im, d4.x - w / 2, d4.y - 33, w, 24);
      return true;
    },
    () => {
      c.fillStyle = '#e6d3a3';
      c.fillRect(d4.x - 14, d4.y - 30, 28, 20);
    },
  );
  const im = realLayer(FLORIDA);
  if (!ready(im)) return;
  const d2 = nodeAt(2, VW, VH);
  const sw = 0.16 * im.naturalWidth;
  const w = (26 * sw) / im.naturalHeight;
  const x = d2.x - w / 2;
  const y = d2.y - 38;
  c.save();
  c.shadowColor = 'rgba(0,0,0,.4)';
  c.shadowBlur = 4;
  c.shadowOffsetY = 1;
  roundRect(c, x, y, w, 26, 3);
  c.fillStyle = '#fff';
  c.fill();
  c.restore();
  c.save();
  roundRect(c, x, y, w, 26, 3);
  c.clip();
  c.drawImage(im, 0.42 * im.naturalWidth, 0, sw, im.naturalHeight, x, y, w, 26);
  c.restore();
  roundRect(c, x, y, w, 26, 3);
  c.lineWidth = 1;
  c.strokeStyle = '#fff';
  c.stroke();
}

function paths(c, VW, VH, unl) {
  c.save();
  c.setLineDash([3, 4]);
  c.lineWidth = 3;
  for (let i = 0; i + 1 < NODES.length; i++) {
    const a = nodeAt(i, VW, VH);
    const b = nodeAt(i + 1, VW, VH);
    c.strokeStyle = i + 1 < unl ? '#a0662f' : 'rgba(120,90,60,.35)';
    c.beginPath();
    c.moveTo(a.x, a.y);
    c.lineTo(b.x, b.y);
    c.stroke();
  }
  c.restore();
}

function dots(c, VW, VH, unl) {
  NODES.forEach((_, i) => {
    const { x, y } = nodeAt(i, VW, VH);
    c.beginPath();
    c.arc(x, y, 7, 0, 2 * Math.PI);
    c.fillStyle = i >= unl ? '#888' : save.done[i] ? '#2a6fdb' : '#ff5a4f';
    c.fill();
    c.lineWidth = 1.5;
    c.strokeStyle = '#fff';
    c.stroke();
    txt(LEVEL_INFO[i]?.name ?? `1-${i + 1}`, x, y + 15, 7);
    txt(MAP_NAMES[i], x, y + 23, 6, '#ffe27a');
    const n = bigLvlIds(i).length;
    if (n) {
      const got = bigLvlTaken(i);
      txt(`coins ${got}/${n}`, x, y + 31, 6, got === n ? '#ffd700' : '#fff');
    }
  });
}

/** The whole map picture under the header, the figure and the buttons. */
export function drawIsland(unl) {
  const c = getCtx();
  if (!c) return;
  const { VW, VH } = view;
  sky(c, VW, VH);
  island(c, VW, VH);
  landmarks(c, VW, VH);
  paths(c, VW, VH, unl);
  dots(c, VW, VH, unl);
}
