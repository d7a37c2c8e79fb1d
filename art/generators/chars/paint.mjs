// Drawing helpers shared by the figure painter: colour mixing, outlined and softly shaded shapes
// lit from the upper left, and limbs as thick rounded strokes. Coordinates are in units of the
// figure's height (the caller scales the context), so line widths are fractions of it too.

export const OL = '#2a1a10';

function rgb(hex) {
  const n = parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

export function mix(a, b, t) {
  const x = rgb(a);
  const y = rgb(b);
  const c = x.map((v, i) => Math.round(v + (y[i] - v) * t));
  return `#${c.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
}

export const lighten = (c, t) => mix(c, '#fff6e6', t);
export const darken = (c, t) => mix(c, '#2a1420', t);

export function alpha(hex, a) {
  const [r, g, b] = rgb(hex);
  return `rgba(${r},${g},${b},${a})`;
}

/** A fill lit from the upper left across the box [x0, y0, x1, y1]. */
export function litFill(g, color, box, k = 1) {
  const [x0, y0, x1, y1] = box;
  const gr = g.createLinearGradient(x0, y0, x1 + (x1 - x0) * 0.2, y1);
  gr.addColorStop(0, lighten(color, 0.2 * k));
  gr.addColorStop(0.45, color);
  gr.addColorStop(1, darken(color, 0.24 * k));
  return gr;
}

/** Traces `trace`, fills it lit across `box` and outlines it. */
export function shape(g, trace, color, box, lw, opt = {}) {
  g.beginPath();
  trace(g);
  g.fillStyle = opt.flat ? color : litFill(g, color, box, opt.k ?? 1);
  g.fill();
  if (lw > 0) {
    g.lineWidth = lw;
    g.strokeStyle = opt.line ?? OL;
    g.lineJoin = 'round';
    g.stroke();
  }
}

function poly(g, pts) {
  g.beginPath();
  g.moveTo(pts[0][0], pts[0][1]);
  for (let i = 1; i < pts.length; i++) g.lineTo(pts[i][0], pts[i][1]);
}

/** A limb: an outlined round-ended stroke through `pts`, with a soft light and shadow side. */
export function limb(g, pts, w, color, lw, opt = {}) {
  g.lineCap = 'round';
  g.lineJoin = 'round';
  if (lw > 0) {
    poly(g, pts);
    g.strokeStyle = OL;
    g.lineWidth = w + 2 * lw;
    g.stroke();
  }
  poly(g, pts);
  g.strokeStyle = color;
  g.lineWidth = w;
  g.stroke();
  if (opt.flat) return;
  const side = (dx, dy, ww, col) => {
    poly(
      g,
      pts.map(([x, y]) => [x + dx, y + dy]),
    );
    g.strokeStyle = col;
    g.lineWidth = ww;
    g.stroke();
  };
  side(w * 0.22, w * 0.1, w * 0.36, alpha(darken(color, 0.5), 0.32));
  side(-w * 0.2, -w * 0.12, w * 0.22, alpha(lighten(color, 0.6), 0.3));
}

export function ellipse(g, x, y, rx, ry, rot = 0) {
  g.ellipse(x, y, Math.max(rx, 1e-4), Math.max(ry, 1e-4), rot, 0, Math.PI * 2);
}

/** The point at `len` from `p` at `angle` from straight down, positive toward the right. */
export function swing(p, len, angle) {
  return [p[0] + len * Math.sin(angle), p[1] + len * Math.cos(angle)];
}
