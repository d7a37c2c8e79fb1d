// Tiles cut from the texture atlas, and the cloud banks of the sky world. Each painter draws one
// 16 x 16 cell; textures are world-anchored so they run on across neighbouring cells.
import { fillWorld, fillWhole } from './atlas.js';
import { CAP_SHADE } from './themes.js';
import { glyph } from './tilecode.js';

const TOP = 1;
const LEFT = 2;
const RIGHT = 4;
const BOTTOM = 8;
const SHINE = [0, 0.5, 1, 0.5];
// The cap's wobble repeats every 128 px, the span the tile pictures are cached over.
const WAVE = (2 * Math.PI * 11) / 128;

function edgeShade(g, x0, x1, col) {
  const gr = g.createLinearGradient(x0, 0, x1, 0);
  gr.addColorStop(0, col);
  gr.addColorStop(1, 'rgba(0,0,0,0)');
  g.fillStyle = gr;
  g.fillRect(Math.min(x0, x1), 0, Math.abs(x1 - x0), 16);
}

function bevel(g, a = 0.35) {
  g.fillStyle = `rgba(255,255,255,${a})`;
  g.fillRect(0, 0, 16, 1);
  g.fillRect(0, 0, 1, 16);
  g.fillStyle = `rgba(0,0,0,${a + 0.1})`;
  g.fillRect(0, 15, 16, 1);
  g.fillRect(15, 0, 1, 16);
}

// A wavy cap (grass, snow or cloud) along the top, its lower edge wobbling with world x.
function wavyCap(g, kind, tx, ty) {
  const tex = kind === 'grass' ? 'grass' : kind === 'snow' ? 'snow' : 'cloud';
  g.save();
  g.beginPath();
  g.moveTo(0, 0);
  for (let x = 0; x <= 16; x += 2) {
    const wx = tx * 16 + x;
    g.lineTo(x, 4.6 + 1.1 * Math.sin(wx * WAVE) + 0.6 * Math.sin(wx * 3 * WAVE + 1));
  }
  g.lineTo(16, 0);
  g.closePath();
  g.clip();
  fillWorld(g, tex, tx, ty, 0, 0, 16, 16);
  g.fillStyle = 'rgba(255,255,255,.22)';
  g.fillRect(0, 0, 16, 1.2);
  g.restore();
}

function flatCap(g, m, tx, ty) {
  fillWorld(g, m.capTex || m.body, tx, ty, 0, 0, 16, 3.6);
  g.fillStyle = m.capShade || CAP_SHADE;
  g.fillRect(0, 0, 16, 3.6);
  g.fillStyle = 'rgba(255,255,255,.45)';
  g.fillRect(0, 0, 16, 0.7);
  g.fillStyle = 'rgba(0,0,0,.4)';
  g.fillRect(0, 3.6, 16, 0.7);
}

function ground(g, v, depth, m, tx, ty) {
  fillWorld(g, m.body, tx, ty, 0, 0, 16, 16);
  if (m.bodyShade) {
    g.fillStyle = m.bodyShade;
    g.fillRect(0, 0, 16, 16);
  }
  const dark = Math.min(0.42, 0.1 * depth);
  if (dark > 0) {
    g.fillStyle = `rgba(0,0,0,${dark})`;
    g.fillRect(0, 0, 16, 16);
  }
  if (v & LEFT) edgeShade(g, 0, 4, 'rgba(0,0,0,.35)');
  if (v & RIGHT) edgeShade(g, 16, 12, 'rgba(0,0,0,.35)');
  if (!(v & TOP)) return;
  const band = g.createLinearGradient(0, 3, 0, 9);
  band.addColorStop(0, 'rgba(0,0,0,.3)');
  band.addColorStop(1, 'rgba(0,0,0,0)');
  g.fillStyle = band;
  g.fillRect(0, 3, 16, 6);
  if (m.cap === 'stone') flatCap(g, m, tx, ty);
  else wavyCap(g, m.cap, tx, ty);
}

function crate(g, name, v, question) {
  fillWhole(g, name, 0, 0, 16, 16);
  bevel(g, 0.25);
  if (!question) return;
  glyph(g, '?', 8, 8.6, 10.5, '#fff4c2', '#8a5208');
  // A diagonal shine that sweeps across as the variant cycles.
  const s = -6 + 22 * SHINE[v];
  g.save();
  g.beginPath();
  g.rect(1, 1, 14, 14);
  g.clip();
  g.fillStyle = 'rgba(255,255,255,.28)';
  g.beginPath();
  g.moveTo(s, 16);
  g.lineTo(s + 3, 16);
  g.lineTo(s + 11, 0);
  g.lineTo(s + 8, 0);
  g.fill();
  g.restore();
}

function fluted(g, v, tx, ty) {
  fillWorld(g, 'limestone', tx, ty, 1, 0, 14, 16);
  g.fillStyle = 'rgba(60,45,20,.28)';
  for (const x of [4, 7.5, 11]) g.fillRect(x, 0, 1.2, 16);
  g.fillStyle = 'rgba(255,255,255,.25)';
  for (const x of [5.2, 8.7, 12.2]) g.fillRect(x, 0, 0.6, 16);
  edgeShade(g, 1, 3.5, 'rgba(0,0,0,.35)');
  edgeShade(g, 15, 12.5, 'rgba(0,0,0,.35)');
  if (!(v & TOP)) return;
  fillWorld(g, 'limestone', tx, ty, 0, 0, 16, 4);
  g.fillStyle = 'rgba(255,255,255,.3)';
  g.fillRect(0, 0, 16, 0.8);
  g.fillStyle = 'rgba(60,45,20,.45)';
  g.fillRect(0, 3.5, 16, 0.9);
  g.strokeStyle = 'rgba(60,45,20,.6)';
  g.lineWidth = 0.7;
  for (const x of [2.2, 13.8]) {
    g.beginPath();
    g.arc(x, 2.2, 1.4, 0, Math.PI * 1.7);
    g.stroke();
  }
}

/** Paints a textured tile; returns false when the code has no texture (code-drawn instead). */
export function texTile(g, code, v, depth, m, th, L, tx, ty) {
  const castle = L.key === '1-5' && !L.room;
  if (castle && (code === 'B' || code === 'S')) {
    fillWorld(g, 'basalt', tx, ty, 0, 0, 16, 16);
    bevel(g, 0.22);
    return true;
  }
  switch (code) {
    case '#':
      ground(g, v, depth, m, tx, ty);
      return true;
    case 'B':
    case 'M':
      fillWhole(g, 'brick', 0, 0, 16, 16);
      bevel(g, 0.2);
      return true;
    case '?':
      crate(g, 'crateGold', v, true);
      return true;
    case 'U':
      crate(g, 'crateUsed', v, false);
      return true;
    case 'S':
      if (th.crate) crate(g, 'crateUsed', v, false);
      else {
        fillWorld(g, 'granite', tx, ty, 0, 0, 16, 16);
        bevel(g, 0.3);
      }
      return true;
    case 'K':
      fillWhole(g, 'books', 0, 0, 16, 16);
      return true;
    case '=':
      if (th.cloud) return false;
      fillWorld(g, 'beam', tx, ty, 0, 0, 16, 6.5);
      g.fillStyle = 'rgba(0,0,0,.35)';
      g.fillRect(0, 6, 16, 0.8);
      g.fillStyle = 'rgba(255,255,255,.3)';
      g.fillRect(0, 0, 16, 0.6);
      return true;
    case 'C':
      fluted(g, v, tx, ty);
      return true;
    default:
      return false;
  }
}

// Billows along the open sides of a cloud cell, and the body inset from those sides.
function cloudShape(g, open, tx, ty) {
  const l = open & LEFT ? 4 : 0;
  const r = open & RIGHT ? 12 : 16;
  const t = open & TOP ? 5 : 0;
  const b = open & BOTTOM ? 11 : 16;
  g.beginPath();
  g.rect(l, t, r - l, b - t);
  const bump = (x, y, rad) => {
    g.moveTo(x + rad, y);
    g.arc(x, y, rad, 0, Math.PI * 2);
  };
  const wob = (i) => 0.5 * Math.sin(tx * 2.1 + ty * 1.3 + i * 1.7);
  if (open & TOP) for (let i = 0; i < 4; i++) bump(2 + i * 4, t, 3 + wob(i));
  if (open & BOTTOM) for (let i = 0; i < 4; i++) bump(2 + i * 4, b, 2.6 + wob(i + 4));
  if (open & LEFT) for (let i = 0; i < 4; i++) bump(l, 2 + i * 4, 2.8 + wob(i + 8));
  if (open & RIGHT) for (let i = 0; i < 4; i++) bump(r, 2 + i * 4, 2.8 + wob(i + 12));
}

/** A cloud bank cell: `open` holds the sides that face open sky, `depth` the cells above. */
export function cloudBank(g, open, depth, tx, ty) {
  g.save();
  cloudShape(g, open, tx, ty);
  g.clip();
  fillWorld(g, 'cloud', tx, ty, 0, 0, 16, 16);
  g.fillStyle = 'rgba(255,255,255,.28)';
  g.fillRect(0, 0, 16, 16);
  const dark = Math.min(0.5, 0.1 * depth);
  if (dark > 0) {
    g.fillStyle = `rgba(40,50,90,${dark})`;
    g.fillRect(0, 0, 16, 16);
  }
  if (open & TOP) {
    const gr = g.createLinearGradient(0, 1, 0, 8);
    gr.addColorStop(0, 'rgba(255,255,255,.6)');
    gr.addColorStop(1, 'rgba(255,255,255,0)');
    g.fillStyle = gr;
    g.fillRect(0, 0, 16, 8);
  }
  const blue = 'rgba(90,120,190,.32)';
  if (open & LEFT) edgeShade(g, 0, 6, blue);
  if (open & RIGHT) edgeShade(g, 16, 10, blue);
  if (open & BOTTOM) {
    const gr = g.createLinearGradient(0, 16, 0, 9);
    gr.addColorStop(0, 'rgba(80,105,170,.45)');
    gr.addColorStop(1, 'rgba(80,105,170,0)');
    g.fillStyle = gr;
    g.fillRect(0, 8, 16, 8);
  }
  g.restore();
}

// The cloud stone's edges: a deep blue-grey outline where it meets open sky (white stone on
// white clouds reads by its edge), faint joints between neighbouring blocks.
const STONE_EDGE = 'rgba(52,66,118,.85)';
const STONE_JOINT = 'rgba(70,86,140,.3)';
const STONE_CORNER = 3;

// The block's outline: a square whose corners round off where both their sides are open.
function stoneShape(g, open) {
  const r = (a, b) => ((open & a) === a && (open & b) === b ? STONE_CORNER : 0);
  const [tl, tr, br, bl] = [r(TOP, LEFT), r(TOP, RIGHT), r(BOTTOM, RIGHT), r(BOTTOM, LEFT)];
  g.beginPath();
  g.roundRect(0, 0, 16, 16, [tl, tr, br, bl]);
}

/**
 * A stone block of the sky world's fortress: carved cloud, filling its cell to the top so a
 * player standing on it stands on its edge. A dark rim along the sides open to the sky and a
 * light top face make each step read against white clouds; blocks deeper in a wall darken.
 */
export function cloudStone(g, open, depth, tx, ty) {
  g.save();
  stoneShape(g, open);
  g.clip();
  fillWorld(g, 'cloud', tx, ty, 0, 0, 16, 16);
  g.fillStyle = 'rgba(140,158,206,.32)';
  g.fillRect(0, 0, 16, 16);
  const dark = Math.min(0.4, 0.08 * depth);
  if (dark > 0) {
    g.fillStyle = `rgba(40,50,90,${dark})`;
    g.fillRect(0, 0, 16, 16);
  }
  if (open & TOP) {
    const gr = g.createLinearGradient(0, 0, 0, 6);
    gr.addColorStop(0, 'rgba(255,255,255,.75)');
    gr.addColorStop(1, 'rgba(255,255,255,0)');
    g.fillStyle = gr;
    g.fillRect(0, 0, 16, 6);
  }
  if (open & LEFT) edgeShade(g, 0, 4, 'rgba(255,255,255,.3)');
  if (open & RIGHT) edgeShade(g, 16, 10, 'rgba(60,80,150,.4)');
  if (open & BOTTOM) {
    const gr = g.createLinearGradient(0, 16, 0, 10);
    gr.addColorStop(0, 'rgba(60,80,150,.45)');
    gr.addColorStop(1, 'rgba(60,80,150,0)');
    g.fillStyle = gr;
    g.fillRect(0, 10, 16, 6);
  }
  // Joints on the sides shared with another block, then the rim on the open ones.
  g.fillStyle = STONE_JOINT;
  if (!(open & RIGHT)) g.fillRect(15.4, 0, 0.6, 16);
  if (!(open & BOTTOM)) g.fillRect(0, 15.4, 16, 0.6);
  g.restore();
  g.save();
  stoneShape(g, open);
  g.clip();
  g.strokeStyle = STONE_EDGE;
  g.lineWidth = 2.2; // half of it falls inside the clip
  g.beginPath();
  if (open & TOP) line(g, 0, 0, 16, 0);
  if (open & BOTTOM) line(g, 0, 16, 16, 16);
  if (open & LEFT) line(g, 0, 0, 0, 16);
  if (open & RIGHT) line(g, 16, 0, 16, 16);
  g.stroke();
  if (open & TOP) {
    g.fillStyle = 'rgba(255,255,255,.9)';
    g.fillRect(0, 1.1, 16, 0.7);
  }
  g.restore();
}

function line(g, x0, y0, x1, y1) {
  g.moveTo(x0, y0);
  g.lineTo(x1, y1);
}

function puffs(g, list, fill) {
  g.fillStyle = fill;
  g.beginPath();
  for (const [x, y, r] of list) {
    g.moveTo(x + r, y);
    g.arc(x, y, r, 0, Math.PI * 2);
  }
  g.fill();
}

/** The sky world's other cloud codes: a dense cloud, a thin ledge, a storm cloud. */
export function skyCloud(g, code, tx, ty) {
  if (code === 'B') {
    g.save();
    puffs(
      g,
      [
        [4.5, 9, 4.5],
        [11.5, 9, 4.5],
        [8, 5.5, 5],
        [8, 11, 5],
      ],
      '#fff',
    );
    g.clip();
    fillWorld(g, 'cloud', tx, ty, 0, 0, 16, 16);
    g.fillStyle = 'rgba(255,190,120,.28)';
    g.fillRect(0, 0, 16, 16);
    g.fillStyle = 'rgba(150,90,60,.25)';
    g.fillRect(0, 12, 16, 4);
    g.restore();
    return true;
  }
  if (code === '=') {
    g.save();
    puffs(
      g,
      [
        [3, 3.5, 3],
        [8, 3, 3.4],
        [13, 3.5, 3],
        [8, 4.5, 2.8],
      ],
      '#fff',
    );
    g.clip();
    fillWorld(g, 'cloud', tx, ty, 0, 0, 16, 8);
    g.fillStyle = 'rgba(255,255,255,.3)';
    g.fillRect(0, 0, 16, 3);
    g.fillStyle = 'rgba(90,120,190,.3)';
    g.fillRect(0, 5, 16, 3);
    g.restore();
    return true;
  }
  if (code === '^') {
    puffs(
      g,
      [
        [4, 10, 4],
        [12, 10, 4],
        [8, 8, 5],
        [8, 12, 4],
      ],
      '#3c4258',
    );
    puffs(
      g,
      [
        [6, 7.5, 3],
        [10, 7, 3],
      ],
      '#565d78',
    );
    g.fillStyle = '#ffd83a';
    g.beginPath();
    g.moveTo(9, 9);
    g.lineTo(6.5, 13);
    g.lineTo(8.3, 13);
    g.lineTo(7, 16);
    g.lineTo(10.5, 11.8);
    g.lineTo(8.7, 11.8);
    g.lineTo(10, 9);
    g.fill();
    return true;
  }
  return false;
}
