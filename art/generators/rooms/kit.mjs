// Pieces shared by the secret rooms' back walls. Each wall is painted W × H with its floor line
// where the game's tile floor begins (row 192 of a 224-px room), so the strip below it is hidden.
// The game scales the wall to the screen's height and repeats it, plain or mirrored: everything
// near an edge is placed in pairs (see `pair`) and textures are periodic across the width, so the
// two edges meet either way. The middle band is left calm for the scene the game draws over it.
import { canvas, lin, rad, ellipse } from '../../lib/paint.mjs';
import { fbm, paintField, grain, ramp } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

const FLOOR_K = 192 / 224;

/** A blank wall: its canvas, size and floor line. */
export function room(W, H = 1024) {
  const { c, g } = canvas(W, H);
  return { c, g, W, H, F: Math.round(H * FLOOR_K) };
}

/**
 * The wall's ground: a vertical ramp of colours, mottled by soft periodic noise like a painted
 * plaster (tex = strength in levels), with an optional fine vertical texture (boards, stripes).
 */
export function wallBase(R, stops, { seed, tex = 10, scale = 4, fine = null } = {}) {
  const col = ramp(stops);
  const n = fbm(seed, scale, 4, 0.5, R.W / R.H);
  const rows = [];
  for (let y = 0; y < R.H; y++) rows.push(col(y / R.H));
  paintField(R.g, 0, 0, R.W, R.H, (u, v, x, y) => {
    const c = rows[y];
    const k = (n(u, v) - 0.5) * tex + (fine ? fine(x, y) : 0);
    return [c[0] + k, c[1] + k, c[2] + k * 0.9];
  });
}

/** Calls draw(x) at x and at W − x: a pair centred on 0 joins the two edges in one piece. */
export function pair(R, x, draw) {
  draw(x);
  draw(R.W - x);
}

/**
 * A soft round halo of light that fades to its own colour, not to black, so it brightens a pale
 * wall without a grey rim. rgb: 'r,g,b'.
 */
export function halo(g, x, y, r, rgb, a = 1) {
  g.fillStyle = rad(g, x, y, 0, r, [
    [0, `rgba(${rgb},${a})`],
    [0.5, `rgba(${rgb},${a * 0.35})`],
    [1, `rgba(${rgb},0)`],
  ]);
  g.fillRect(x - r, y - r, r * 2, r * 2);
}

/** A soft darkening toward the corners, centred so both edges stay alike. */
export function vignette(R, amount = 0.4, color = '20,10,20', cy = 0.45) {
  const { g, W, H } = R;
  const r = Math.hypot(W, H) * 0.62;
  g.fillStyle = rad(g, W / 2, H * cy, r * 0.35, r, [
    [0, `rgba(${color},0)`],
    [1, `rgba(${color},${amount})`],
  ]);
  g.fillRect(0, 0, W, H);
}

/** A cone of light from a lamp at (x, y) opening downward to `w1` wide at `y1`. */
export function cone(g, x, y, w0, w1, y1, color, a = 0.25) {
  g.save();
  g.beginPath();
  g.moveTo(x - w0 / 2, y);
  g.lineTo(x + w0 / 2, y);
  g.lineTo(x + w1 / 2, y1);
  g.lineTo(x - w1 / 2, y1);
  g.closePath();
  g.fillStyle = lin(g, 0, y, 0, y1, [
    [0, `rgba(${color},${a})`],
    [1, `rgba(${color},0)`],
  ]);
  g.globalCompositeOperation = 'lighter';
  g.fill();
  g.restore();
}

/**
 * Little lamps on a sagging wire from x0 to x1 (hanging `sag` px at the middle), each with a
 * warm halo. cols: bulb colours in turn.
 */
export function stringLights(
  g,
  x0,
  x1,
  y,
  sag,
  n,
  cols,
  { wire = 'rgba(30,20,10,0.8)', r = 7 } = {},
) {
  const at = (t) => [x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)];
  g.strokeStyle = wire;
  g.lineWidth = 2.5;
  g.beginPath();
  for (let i = 0; i <= 40; i++) {
    const [x, yy] = at(i / 40);
    if (i) g.lineTo(x, yy);
    else g.moveTo(x, yy);
  }
  g.stroke();
  for (let i = 0; i < n; i++) {
    const [x, yy] = at((i + 0.5) / n);
    const col = cols[i % cols.length];
    halo(g, x, yy + r, r * 6, col.match(/\d+,\d+,\d+/)[0], 0.45);
    ellipse(g, x, yy + r, r * 0.75, r);
    g.fillStyle = col;
    g.fill();
    g.fillStyle = 'rgba(255,255,240,0.8)';
    ellipse(g, x - r * 0.2, yy + r * 0.7, r * 0.25, r * 0.35);
    g.fill();
  }
}

/** A skirting board along the floor line, with a lit top edge. */
export function skirting(R, h, color, { y = R.F } = {}) {
  const { g, W } = R;
  g.fillStyle = color;
  g.fillRect(0, y - h, W, R.H - y + h);
  g.fillStyle = 'rgba(255,245,220,0.25)';
  g.fillRect(0, y - h, W, 3);
  g.fillStyle = 'rgba(40,20,10,0.35)';
  g.fillRect(0, y - h - 2, W, 2);
}

/** A horizontal moulding (a rail, a cornice): a lit top, a body and a shadow below it. */
export function rail(R, y, h, color, { light = 0.3, shadow = 0.3 } = {}) {
  const { g, W } = R;
  g.fillStyle = `rgba(20,10,10,${shadow})`;
  g.fillRect(0, y + h, W, Math.max(3, h * 0.35));
  g.fillStyle = color;
  g.fillRect(0, y, W, h);
  g.fillStyle = `rgba(255,245,220,${light})`;
  g.fillRect(0, y, W, Math.max(2, h * 0.25));
  g.fillStyle = 'rgba(40,20,10,0.3)';
  g.fillRect(0, y + h - 2, W, 2);
}

/** The ink the walls' outlines are drawn in: the game's ink, softened to sit behind the play. */
export const SOFT_INK = 'rgba(58,34,5,0.55)';

/** Scattered specks of light (stars, dust in a beam, sparkles) inside a box. */
export function specks(g, [x, y, w, h], n, seed, color = '255,250,230', size = 2) {
  const rand = mulberry32(seed);
  for (let i = 0; i < n; i++) {
    const a = 0.3 + rand() * 0.7;
    const r = size * (0.4 + rand() * 0.8);
    g.fillStyle = `rgba(${color},${a})`;
    g.beginPath();
    g.arc(x + rand() * w, y + rand() * h, r, 0, Math.PI * 2);
    g.fill();
  }
}

/** The painted finish every wall shares: fine grain over everything. */
export function finish(R, seed, amount = 7) {
  grain(R.g, 0, 0, R.W, R.H, seed, amount);
  return R.c;
}

/**
 * A velvet curtain hanging from `top`, gathered toward x = xa by a tie at tieY: at the top it
 * spans xa..xb, at the tie a quarter of that, at the floor a little under half. Folds run down
 * it; a gold tie and tassel hold it. Used in pairs: two curtains gathered toward one seam.
 */
export function curtain(g, xa, xb, top, tieY, bottom, col, { dark = 0.45, tie = '#e9b64a' } = {}) {
  const w = xb - xa;
  const folds = Math.max(3, Math.round(Math.abs(w) / 46));
  const trace = () => {
    g.beginPath();
    g.moveTo(xa, top);
    g.lineTo(xb, top);
    g.bezierCurveTo(xb, top + (tieY - top) * 0.5, xa + w * 0.3, tieY - 40, xa + w * 0.24, tieY);
    g.quadraticCurveTo(xa + w * 0.3, (tieY + bottom) / 2, xa + w * 0.46, bottom);
    g.lineTo(xa, bottom);
    g.closePath();
  };
  trace();
  g.fillStyle = col;
  g.fill();
  g.save();
  g.clip();
  // Folds: soft light and dark stripes that narrow into the tie.
  for (let i = 0; i < folds; i++) {
    const t = (i + 0.5) / folds;
    const xt = xa + w * t;
    const xm = xa + w * 0.24 * t;
    const xf = xa + w * 0.46 * t;
    g.strokeStyle = `rgba(0,0,0,${dark * 0.6})`;
    g.lineWidth = Math.abs(w / folds) * 0.35;
    g.beginPath();
    g.moveTo(xt, top);
    g.quadraticCurveTo(xt, (top + tieY) / 2, xm, tieY);
    g.lineTo(xf, bottom);
    g.stroke();
    g.strokeStyle = 'rgba(255,220,220,0.12)';
    g.lineWidth = Math.abs(w / folds) * 0.18;
    g.beginPath();
    g.moveTo(xt + w / folds / 2.5, top);
    g.quadraticCurveTo(xt + w / folds / 2.5, (top + tieY) / 2, xm + (w * 0.1) / folds, tieY);
    g.lineTo(xf + (w * 0.2) / folds, bottom);
    g.stroke();
  }
  g.fillStyle = lin(g, 0, top, 0, bottom, [
    [0, 'rgba(0,0,0,0.25)'],
    [0.3, 'rgba(0,0,0,0)'],
    [1, `rgba(0,0,0,${dark * 0.5})`],
  ]);
  g.fillRect(Math.min(xa, xb), top, Math.abs(w), bottom - top);
  g.restore();
  trace();
  g.strokeStyle = SOFT_INK;
  g.lineWidth = 3;
  g.stroke();
  if (tie) {
    const x0 = Math.min(xa, xa + w * 0.3);
    g.fillStyle = tie;
    g.fillRect(x0, tieY - 9, Math.abs(w * 0.3), 18);
    g.strokeRect(x0, tieY - 9, Math.abs(w * 0.3), 18);
    const tx = xa + w * 0.3;
    g.beginPath();
    g.moveTo(tx, tieY);
    g.lineTo(tx - 12, tieY + 60);
    g.lineTo(tx + 12, tieY + 60);
    g.closePath();
    g.fill();
    g.stroke();
  }
}

/** A border of `n` velvet swags across the width from y, `depth` deep, with a gold fringe. */
export function swags(R, y, depth, n, col, fringe = '#e9b64a') {
  const { g, W } = R;
  const sw = W / n;
  g.fillStyle = col;
  g.fillRect(0, 0, W, y);
  for (let i = 0; i < n; i++) {
    const x = i * sw;
    g.beginPath();
    g.moveTo(x - 4, y - 10);
    g.quadraticCurveTo(x + sw / 2, y + depth * 2, x + sw + 4, y - 10);
    g.closePath();
    g.fillStyle = col;
    g.fill();
    g.save();
    g.clip();
    g.fillStyle = lin(g, 0, y - 10, 0, y + depth, [
      [0, 'rgba(0,0,0,0.3)'],
      [0.5, 'rgba(255,220,220,0.12)'],
      [1, 'rgba(0,0,0,0.35)'],
    ]);
    g.fillRect(x, y - 10, sw, depth + 10);
    g.restore();
    g.strokeStyle = fringe;
    g.lineWidth = 9;
    g.beginPath();
    g.moveTo(x, y - 6);
    g.quadraticCurveTo(x + sw / 2, y + depth * 2 - 8, x + sw, y - 6);
    g.stroke();
    g.strokeStyle = SOFT_INK;
    g.lineWidth = 2;
    g.stroke();
  }
  // Tassels where the swags meet, the last one on the far edge so the border wraps.
  for (let i = 0; i <= n; i++) {
    g.fillStyle = fringe;
    g.beginPath();
    g.moveTo(i * sw, y - 14);
    g.lineTo(i * sw - 12, y + 40);
    g.lineTo(i * sw + 12, y + 40);
    g.closePath();
    g.fill();
    g.stroke();
  }
  g.fillStyle = 'rgba(255,230,200,0.12)';
  g.fillRect(0, 0, W, y * 0.3);
}
