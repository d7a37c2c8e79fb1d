// Painted scenery shared by the backdrops: skies, cloud banks, stars, ridges, trees, haze.
// Pieces that a backdrop repeats take a `wrap` width and are drawn again across that edge.
import { lin, rad, ellipse, inkFill, PAL } from './paint.mjs';
import { noise1 } from './paint-noise.mjs';
import { mulberry32 } from './rng.mjs';

export function sky(g, x, y, w, h, stops) {
  g.fillStyle = lin(g, 0, y, 0, y + h, stops);
  g.fillRect(x, y, w, h);
}

/** Repeats draw(dx) at -wrap, 0, +wrap so a shape crossing an edge shows on the other side. */
export function wrapX(wrap, draw) {
  if (!wrap) return draw(0);
  for (const dx of [-wrap, 0, wrap]) draw(dx);
}

/**
 * A painted cumulus: overlapping puffs, each lit on its upper left and shaded underneath, with
 * a flat, darker base. cols: { light, mid, shade }.
 */
export function cloud(g, x, y, w, h, seed, cols, { wrap = 0, alpha = 1 } = {}) {
  const rand = mulberry32(seed);
  const puffs = [];
  const n = Math.max(5, Math.round(w / (h * 0.45)));
  for (let i = 0; i < n; i++) {
    const t = (i + 0.5) / n;
    const hump = Math.sin(t * Math.PI);
    const r = h * (0.28 + 0.32 * hump) * (0.8 + rand() * 0.4);
    puffs.push([x + t * w + (rand() - 0.5) * w * 0.06, y + h - r * (0.7 + hump * 0.5), r]);
  }
  for (let i = 0; i < n * 0.6; i++) {
    const t = 0.2 + rand() * 0.6;
    const r = h * (0.25 + rand() * 0.2);
    puffs.push([x + t * w, y + h * 0.35 + rand() * h * 0.2, r]);
  }
  const clear = cols.shade.replace(/[\d.]+\)$/, '0)');
  g.save();
  g.globalAlpha = alpha;
  wrapX(wrap, (dx) => {
    // Shadowed underside first, then the lit puffs offset up-left over it.
    for (const [px, py, r] of puffs) {
      ellipse(g, px + dx + r * 0.12, py + r * 0.14, r, r * 0.92);
      g.fillStyle = cols.shade;
      g.fill();
    }
    for (const [px, py, r] of puffs) {
      ellipse(g, px + dx - r * 0.05, py - r * 0.06, r * 0.9, r * 0.84);
      g.fillStyle = rad(g, px + dx - r * 0.35, py - r * 0.4, r * 0.1, r * 1.1, [
        [0, cols.light],
        [0.6, cols.mid],
        [1, cols.mid],
      ]);
      g.fill();
      // Each puff shaded on its underside, in the shade colour (never toward grey).
      g.fillStyle = lin(g, 0, py, 0, py + r, [
        [0, clear],
        [1, cols.shade],
      ]);
      g.globalAlpha = alpha * 0.55;
      g.fill();
      g.globalAlpha = alpha;
    }
  });
  g.restore();
}

export function stars(g, w, h, n, seed, { wrap = false, color = '255,255,240', big = 0.04 } = {}) {
  const rand = mulberry32(seed);
  for (let i = 0; i < n; i++) {
    const x = rand() * w;
    const y = rand() * h;
    const a = 0.25 + rand() * 0.75;
    const r = rand() < big ? 1.6 + rand() * 1.4 : 0.5 + rand() * 0.9;
    wrapX(wrap ? w : 0, (dx) => {
      if (r > 1.5) {
        g.fillStyle = rad(g, x + dx, y, 0, r * 4, [
          [0, `rgba(${color},${a * 0.5})`],
          [1, `rgba(${color},0)`],
        ]);
        g.fillRect(x + dx - r * 4, y - r * 4, r * 8, r * 8);
      }
      g.fillStyle = `rgba(${color},${a})`;
      g.beginPath();
      g.arc(x + dx, y, r, 0, Math.PI * 2);
      g.fill();
    });
  }
}

/**
 * A ridge line across the width (periodic when `wrap`, so it joins itself): filled down to
 * `bottom` with a vertical gradient and a lighter rim along its top.
 */
export function ridge(
  g,
  w,
  base,
  amp,
  seed,
  fill,
  { period = 5, bottom, rim = null, wrap = true },
) {
  const n = noise1(seed, period, 4);
  const step = 4;
  g.beginPath();
  g.moveTo(0, bottom);
  for (let x = 0; x <= w; x += step) {
    const u = wrap ? x / w : x / w / 1.37;
    g.lineTo(x, base - (n(u) - 0.5) * 2 * amp);
  }
  g.lineTo(w, bottom);
  g.closePath();
  g.fillStyle = fill;
  g.fill();
  if (rim) {
    g.strokeStyle = rim;
    g.lineWidth = 3;
    g.beginPath();
    for (let x = 0; x <= w; x += step) {
      const u = wrap ? x / w : x / w / 1.37;
      const y = base - (n(u) - 0.5) * 2 * amp + 2;
      if (x) g.lineTo(x, y);
      else g.moveTo(x, y);
    }
    g.stroke();
  }
  return (x) => base - (n(wrap ? x / w : x / w / 1.37) - 0.5) * 2 * amp;
}

/** Soft horizontal band of haze (atmospheric depth). */
export function haze(g, w, y0, y1, color) {
  g.fillStyle = lin(g, 0, y0, 0, y1, [
    [0, color.replace(/[\d.]+\)$/, '0)')],
    [1, color],
  ]);
  g.fillRect(0, y0, w, y1 - y0);
}

/** An olive tree: twisted trunk, a silvery-green crown of clumps. s = overall height. */
export function oliveTree(g, x, y, s, seed, { line = 0, tone = 1 } = {}) {
  const rand = mulberry32(seed);
  const trunk = `rgb(${110 * tone},${80 * tone},${55 * tone})`;
  g.lineCap = 'round';
  if (line) {
    g.strokeStyle = PAL.ink;
    g.lineWidth = s * 0.1 + line * 2;
    g.beginPath();
    g.moveTo(x, y);
    g.bezierCurveTo(x - s * 0.1, y - s * 0.25, x + s * 0.12, y - s * 0.35, x, y - s * 0.55);
    g.stroke();
  }
  g.strokeStyle = trunk;
  g.lineWidth = s * 0.1;
  g.beginPath();
  g.moveTo(x, y);
  g.bezierCurveTo(x - s * 0.1, y - s * 0.25, x + s * 0.12, y - s * 0.35, x, y - s * 0.55);
  g.stroke();
  const clumps = [];
  for (let i = 0; i < 9; i++) {
    const a = Math.PI * (1.05 + rand() * 0.9);
    const d = s * (0.12 + rand() * 0.3);
    clumps.push([
      x + Math.cos(a) * d * 1.3,
      y - s * 0.62 + Math.sin(a) * d * 0.6,
      s * (0.16 + rand() * 0.1),
    ]);
  }
  for (const [cx, cy, r] of clumps) {
    ellipse(g, cx + r * 0.15, cy + r * 0.2, r * 1.1, r * 0.8);
    g.fillStyle = `rgb(${60 * tone},${86 * tone},${52 * tone})`;
    g.fill();
  }
  for (const [cx, cy, r] of clumps) {
    ellipse(g, cx, cy, r, r * 0.72);
    if (line)
      inkFill(g, [cx - r, cy - r, r * 2, r * 2], `rgb(${112 * tone},${142 * tone},${86 * tone})`, {
        line: line,
        light: 0.45,
        dark: 0.3,
      });
    else {
      g.fillStyle = rad(g, cx - r * 0.3, cy - r * 0.3, 0, r * 1.1, [
        [0, `rgb(${150 * tone},${176 * tone},${120 * tone})`],
        [1, `rgb(${88 * tone},${118 * tone},${70 * tone})`],
      ]);
      g.fill();
    }
  }
}

/** A cypress: a tall dark flame of green. */
export function cypress(g, x, y, h, color = '#2f5a34', line = 0) {
  g.beginPath();
  g.moveTo(x, y - h);
  g.bezierCurveTo(x + h * 0.16, y - h * 0.7, x + h * 0.12, y - h * 0.1, x + h * 0.05, y);
  g.lineTo(x - h * 0.05, y);
  g.bezierCurveTo(x - h * 0.12, y - h * 0.1, x - h * 0.16, y - h * 0.7, x, y - h);
  g.closePath();
  if (line) inkFill(g, [x - h * 0.16, y - h, h * 0.32, h], color, { line, light: 0.35, dark: 0.4 });
  else {
    g.fillStyle = color;
    g.fill();
  }
}
