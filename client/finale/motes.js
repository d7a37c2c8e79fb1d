// Golden dust and sparks as functions of the film time: each mote's place is worked out from its
// seeded start and t, so any moment can be drawn without the ones before it.
import { seeded } from './rand.js';

function table(seed, n, make) {
  const r = seeded(seed);
  return Array.from({ length: n }, () => make(r));
}

const DUST = table(17, 48, (r) => ({
  u: r(),
  v: r(),
  vu: (r() - 0.5) * 0.012,
  vv: -0.004 - r() * 0.01,
  s: 0.35 + r() * 0.65,
  ph: r() * 6.28,
}));

/**
 * Dust drifting slowly inside a box (fractions 0..1 of it) at time t: for each mote its place in
 * the box, its size (0..1) and its brightness (0..1), twinkling.
 */
export function dust(t, n = DUST.length) {
  return DUST.slice(0, n).map((d) => {
    const u = d.u + d.vu * t + 0.01 * Math.sin(0.4 * t + d.ph);
    const v = d.v + d.vv * t;
    return {
      u: u - Math.floor(u),
      v: v - Math.floor(v),
      s: d.s,
      a: 0.5 + 0.5 * Math.sin(1.7 * t + d.ph),
    };
  });
}

const SPARKS = table(23, 36, (r) => ({
  born: r() * 0.72,
  dx: (r() - 0.5) * 0.9,
  rise: 0.6 + r() * 0.7,
  s: 0.4 + r() * 0.6,
  ph: r() * 6.28,
}));
const SPARK_LIFE = 0.28;

/**
 * Sparks floating up from a source at progress p (0..1 over their whole show): for each live one
 * its offset in units of the source's size (x sideways, y up) and its brightness.
 */
export function sparks(p, salt = 0) {
  const out = [];
  for (const s of SPARKS) {
    const born = (s.born + salt * 0.13) % 0.72;
    const k = (p - born) / SPARK_LIFE;
    if (k <= 0 || k >= 1 || p <= 0 || p >= 1) continue;
    out.push({
      x: s.dx * (0.3 + k) + 0.06 * Math.sin(6 * k + s.ph),
      y: s.rise * k,
      s: s.s,
      a: Math.sin(Math.PI * k),
    });
  }
  return out;
}
