// The flag of Israel on the mountain: its official design, painted once, and the wave that moves
// it, cut into vertical strips that rise and fall with travelling waves stronger toward the fly.

// The design in units: a white field of 160 × 220, two blue stripes 25 units wide, 15 units
// from the top and bottom edges, and the Star of David of two triangles drawn as bands 5.5 units
// wide, 55 units from point to point.
export const FLAG_DESIGN = {
  w: 220,
  h: 160,
  blue: '#0038b8',
  stripe: 25,
  margin: 15,
  band: 5.5,
  star: 55,
};
export const FLAG_PX = 5; // painted at 5 px per unit
export const FLAG_STRIPS_MAX = 260;

// One triangle of the star as a band: its outer points, then the inner ones the band leaves.
function triangle(cx, cy, R, inR, up) {
  const pts = (r) =>
    [0, 1, 2].map((k) => {
      const a = (up ? -Math.PI / 2 : Math.PI / 2) + (k * 2 * Math.PI) / 3;
      return [cx + r * Math.cos(a), cy + r * Math.sin(a)];
    });
  return [pts(R), pts(inR)];
}

/** Paints the flag into a 2D context at `px` pixels per unit. */
export function paintFlag(g, px = FLAG_PX) {
  const d = FLAG_DESIGN;
  g.save();
  g.scale(px, px);
  g.fillStyle = '#fff';
  g.fillRect(0, 0, d.w, d.h);
  g.fillStyle = d.blue;
  g.fillRect(0, d.margin, d.w, d.stripe);
  g.fillRect(0, d.h - d.margin - d.stripe, d.w, d.stripe);
  // A band of width b inside an equilateral triangle of circumradius R: the inner triangle's
  // inradius is R/2 − b, so its circumradius is R − 2b.
  const R = d.star / 2;
  for (const up of [true, false]) {
    const [outer, inner] = triangle(d.w / 2, d.h / 2, R, R - 2 * d.band, up);
    g.beginPath();
    outer.forEach(([x, y], k) => (k ? g.lineTo(x, y) : g.moveTo(x, y)));
    g.closePath();
    inner.forEach(([x, y], k) => (k ? g.lineTo(x, y) : g.moveTo(x, y)));
    g.closePath();
    g.fill('evenodd');
  }
  g.restore();
}

const env = (q) => 0.12 + 0.88 * q ** 0.85;
const wv = (t, q) => Math.sin(2.1 * t - 6.3 * q) + 0.32 * Math.sin(1.37 * t - 10.5 * q + 1.3);

/**
 * The waving cloth of w × h pixels at time t, as strips from the pole outward: each with its x
 * and width (pixels from the pole), its vertical shift, its squash about its middle, the slice of
 * the painted flag it shows (u0..u1) and its shading (dark and light, 0 to their maxima).
 */
export function flagStrips(t, w, h) {
  const n = Math.min(FLAG_STRIPS_MAX, Math.max(48, Math.round(w)));
  const amp = 0.07 * h;
  const dy = (q) => wv(t, q) * amp * env(q);
  const strips = [];
  let total = 0;
  for (let i = 0; i < n; i++) {
    const q = (i + 0.5) / n;
    const e = 0.5 / n;
    const slope = (dy(q + e) - dy(q - e)) / (2 * e * w);
    const sw = w / n / Math.sqrt(1 + 6 * slope * slope);
    const shade = Math.max(-1, Math.min(1, slope / 0.35));
    strips.push({
      q,
      w: sw,
      dy: dy(q),
      squash: 1 - 0.035 * env(q) * Math.cos(2.1 * t - 6.3 * q),
      u0: i / n,
      u1: (i + 1) / n,
      dark: Math.max(0, shade) * 0.34,
      light: Math.max(0, -shade) * 0.3,
    });
    total += sw;
  }
  // Where the cloth slopes it is narrower; the whole is then rescaled to 0.985 of the width.
  const k = (0.985 * w) / total;
  let x = 0;
  for (const s of strips) {
    s.w *= k;
    s.x = x;
    x += s.w;
  }
  return strips;
}
