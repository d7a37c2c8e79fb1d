// Tiles painted in code: the look before the atlas arrives, and for codes without a texture.
// Each painter draws one 16 x 16 cell (the caller scales to canvas pixels).
import { rrect } from './paint.js';

const TOP = 1;
const LEFT = 2;
const RIGHT = 4;
const BOOKS = ['#a83a2f', '#2f5fa8', '#3f8a3a', '#d6a02a', '#7a3a8a', '#c86a2a', '#2a8a8a'];

function groundPattern(g, th) {
  const [, pat, edge] = th.ground;
  g.fillStyle = pat;
  if (th.checker) {
    for (let y = 0; y < 16; y += 8)
      for (let x = (y / 8) % 2 ? 0 : 8; x < 16; x += 16) g.fillRect(x, y, 8, 8);
  } else if (th.wood) {
    for (let y = 0; y < 16; y += 4) g.fillRect(0, y + 3, 16, 1);
    g.fillRect(5, 0, 1, 4);
    g.fillRect(11, 4, 1, 4);
    g.fillRect(3, 8, 1, 4);
    g.fillRect(9, 12, 1, 4);
  } else if (th.roofTiles) {
    for (let y = 0; y < 16; y += 5)
      for (let x = (y / 5) % 2 ? -3 : 0; x < 16; x += 6) {
        g.beginPath();
        g.arc(x + 3, y + 2, 3, 0, Math.PI);
        g.fill();
      }
  } else if (th.cloud || th.cloudFloor) {
    g.fillStyle = 'rgba(255,255,255,.35)';
    g.beginPath();
    g.arc(5, 7, 4, 0, Math.PI * 2);
    g.arc(12, 12, 3, 0, Math.PI * 2);
    g.fill();
  } else {
    // Pebbles and a darker stone here and there.
    for (const [x, y, r] of [
      [3, 6, 1.4],
      [10, 4, 1],
      [12, 11, 1.6],
      [5, 13, 1.1],
    ]) {
      g.beginPath();
      g.arc(x, y, r, 0, Math.PI * 2);
      g.fill();
    }
    g.fillStyle = edge;
    g.fillRect(7, 9, 2, 1);
  }
}

function ground(g, v, th) {
  g.fillStyle = th.ground[0];
  g.fillRect(0, 0, 16, 16);
  groundPattern(g, th);
  g.fillStyle = th.ground[2];
  if (v & LEFT) g.fillRect(0, 0, 1.5, 16);
  if (v & RIGHT) g.fillRect(14.5, 0, 1.5, 16);
  if (!(v & TOP)) return;
  const flat = th.flatTop || ['cave', 'fort', 'temple'].includes(th.id);
  if (flat) {
    g.fillStyle = th.top2;
    g.fillRect(0, 0, 16, 4);
    g.fillStyle = th.top;
    g.fillRect(0, 0, 16, 3);
    g.fillStyle = 'rgba(255,255,255,.25)';
    g.fillRect(0, 0, 16, 1);
    return;
  }
  // Grass: a band with scalloped lower edge and a lighter crest.
  g.fillStyle = th.top2;
  g.fillRect(0, 0, 16, 5);
  g.beginPath();
  for (let x = 0; x < 16; x += 4) g.arc(x + 2, 5, 2, 0, Math.PI);
  g.fill();
  g.fillStyle = th.top;
  g.fillRect(0, 0, 16, 4);
  g.beginPath();
  for (let x = 0; x < 16; x += 4) g.arc(x + 2, 4, 1.6, 0, Math.PI);
  g.fill();
  g.fillStyle = 'rgba(255,255,255,.3)';
  g.fillRect(0, 0, 16, 1);
}

function brick(g, th) {
  const [face, mortar, hi] = th.brick;
  g.fillStyle = mortar;
  g.fillRect(0, 0, 16, 16);
  for (let r = 0; r < 4; r++) {
    const off = r % 2 ? -4 : 0;
    for (let x = off; x < 16; x += 8) {
      g.fillStyle = face;
      g.fillRect(Math.max(0, x + 0.5), r * 4 + 0.5, Math.min(7, 16 - x - 0.5, x + 7.5), 3);
      g.fillStyle = hi;
      g.fillRect(Math.max(0, x + 0.5), r * 4 + 0.5, Math.min(7, 16 - x - 0.5, x + 7.5), 0.8);
    }
  }
}

function box(g, used) {
  const [face, dark, light] = used
    ? ['#9a6b43', '#5e3f22', '#c08e5f']
    : ['#f4b52e', '#a8650d', '#ffe38a'];
  g.fillStyle = dark;
  rrect(g, 0.2, 0.2, 15.6, 15.6, 2.5);
  g.fill();
  g.fillStyle = face;
  rrect(g, 1, 1, 14, 14, 2);
  g.fill();
  g.fillStyle = light;
  g.fillRect(2, 1.6, 12, 1);
  g.fillStyle = dark;
  for (const [x, y] of [
    [3, 3],
    [13, 3],
    [3, 13],
    [13, 13],
  ]) {
    g.beginPath();
    g.arc(x, y, 0.9, 0, Math.PI * 2);
    g.fill();
  }
  if (used) return;
  glyph(g, '?', 8, 8.6, 11, '#fff7d0', dark);
}

/** A bold glyph with a dark edge, centred at (x, y). */
export function glyph(g, s, x, y, size, fill, edge) {
  g.font = `900 ${size}px Rubik, sans-serif`;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.lineWidth = 1.6;
  g.strokeStyle = edge;
  g.strokeText(s, x, y);
  g.fillStyle = fill;
  g.fillText(s, x, y);
}

function books(g) {
  g.fillStyle = '#5a3418';
  g.fillRect(0, 0, 16, 16);
  g.fillStyle = '#7a4a24';
  g.fillRect(0, 7, 16, 1.5);
  g.fillRect(0, 15, 16, 1);
  let i = 0;
  for (const row of [0.5, 8.5]) {
    for (let x = 0.5; x < 15; i++) {
      const w = 1.5 + ((i * 7) % 3) * 0.6;
      const h = 5 + ((i * 5) % 3) * 0.6;
      g.fillStyle = BOOKS[i % BOOKS.length];
      g.fillRect(x, row + 6.5 - h, w, h);
      g.fillStyle = 'rgba(255,230,150,.7)';
      g.fillRect(x, row + 6.5 - h + 1, w, 0.5);
      x += w + 0.3;
    }
  }
}

function toyBlock(g) {
  g.fillStyle = '#a82a5e';
  rrect(g, 0.3, 0.3, 15.4, 15.4, 3);
  g.fill();
  g.fillStyle = '#ef5c98';
  rrect(g, 1, 1, 14, 13.5, 2.6);
  g.fill();
  g.fillStyle = 'rgba(255,255,255,.35)';
  g.fillRect(3, 2, 10, 1);
  glyph(g, '★', 8, 8.4, 10, '#fff', '#a82a5e');
}

function stone(g, th) {
  if (th.crate) {
    g.fillStyle = '#6a4422';
    g.fillRect(0, 0, 16, 16);
    g.fillStyle = '#b07c44';
    g.fillRect(1, 1, 14, 14);
    g.fillStyle = '#8a5a2c';
    g.fillRect(1, 5, 14, 1);
    g.fillRect(1, 10, 14, 1);
    g.save();
    g.strokeStyle = '#6a4422';
    g.lineWidth = 1.4;
    g.beginPath();
    g.moveTo(2, 14);
    g.lineTo(14, 2);
    g.stroke();
    g.restore();
    return;
  }
  const [face, edge, light] = th.stone;
  g.fillStyle = edge;
  g.fillRect(0, 0, 16, 16);
  g.fillStyle = face;
  g.fillRect(1, 1, 14, 14);
  g.fillStyle = light;
  g.fillRect(0, 0, 16, 1);
  g.fillRect(0, 0, 1, 16);
  g.fillStyle = 'rgba(0,0,0,.12)';
  g.fillRect(4, 6, 3, 1);
  g.fillRect(9, 10, 4, 1);
}

function column(g, v, th) {
  const [light, dark] = th.col;
  g.fillStyle = light;
  g.fillRect(2, 0, 12, 16);
  g.fillStyle = dark;
  for (const x of [4.5, 7.5, 10.5]) g.fillRect(x, 0, 1, 16);
  g.fillRect(2, 0, 0.8, 16);
  g.fillRect(13.2, 0, 0.8, 16);
  if (!(v & TOP)) return;
  // The capital: a slab with a scroll at each end.
  g.fillStyle = light;
  g.fillRect(0, 0, 16, 4);
  g.fillStyle = dark;
  g.fillRect(0, 3.5, 16, 1);
  g.strokeStyle = dark;
  g.lineWidth = 0.8;
  for (const x of [2.2, 13.8]) {
    g.beginPath();
    g.arc(x, 2.4, 1.6, 0, Math.PI * 1.7);
    g.stroke();
  }
}

function ledge(g, th) {
  if (th.cloud) {
    g.fillStyle = '#c6d6ee';
    g.beginPath();
    g.ellipse(8, 4, 8.5, 3.8, 0, 0, Math.PI * 2);
    g.fill();
    g.fillStyle = '#f7faff';
    g.beginPath();
    g.arc(4, 3.2, 3, 0, Math.PI * 2);
    g.arc(9, 2.5, 3.4, 0, Math.PI * 2);
    g.arc(13, 3.4, 2.6, 0, Math.PI * 2);
    g.fill();
    return;
  }
  const [face, dark] = th.plat;
  g.fillStyle = dark;
  g.fillRect(0, 0, 16, 6);
  g.fillStyle = face;
  g.fillRect(0, 0, 16, 4.5);
  g.fillStyle = 'rgba(255,255,255,.3)';
  g.fillRect(0, 0, 16, 1);
  g.fillStyle = dark;
  g.fillRect(7.5, 0, 1, 5);
}

function spikes(g) {
  g.fillStyle = '#7a7f8c';
  g.fillRect(0, 14, 16, 2);
  for (const x of [0, 5.33, 10.66]) {
    g.fillStyle = '#c9ccd6';
    g.beginPath();
    g.moveTo(x, 14.5);
    g.lineTo(x + 2.67, 4);
    g.lineTo(x + 5.33, 14.5);
    g.fill();
    g.fillStyle = '#eef0f6';
    g.beginPath();
    g.moveTo(x + 1.2, 14);
    g.lineTo(x + 2.67, 4.5);
    g.lineTo(x + 2.9, 14);
    g.fill();
  }
}

/** Paints code `code` (variant `v`) in theme `th` into a 16 x 16 cell. */
export function codeTile(g, code, v, th) {
  switch (code) {
    case '#':
      return ground(g, v, th);
    case 'B':
    case 'M':
      return brick(g, th);
    case '?':
      return box(g, false);
    case 'U':
      return box(g, true);
    case 'K':
      return books(g);
    case 'J':
      return toyBlock(g);
    case 'S':
      return stone(g, th);
    case 'C':
      return column(g, v, th);
    case '=':
      return ledge(g, th);
    case '^':
      return spikes(g);
    default:
      return undefined;
  }
}
