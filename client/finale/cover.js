// A plate laid over the whole screen: scaled to cover it (times a zoom), the plate's point
// (fu, fv) put at the screen's centre, then held so that no edge of the plate shows.

/**
 * Where a pw × ph plate lands on a sw × sh screen. Returns its box, its scale (screen pixels per
 * plate pixel) and `at(u, v)`, the screen point of a plate point given as fractions.
 */
export function coverPlate(sw, sh, pw, ph, { zoom = 1, fu = 0.5, fv = 0.5 } = {}) {
  const s = Math.max(sw / pw, sh / ph) * Math.max(1, zoom);
  const w = pw * s;
  const h = ph * s;
  const x = Math.min(0, Math.max(sw - w, sw / 2 - fu * w));
  const y = Math.min(0, Math.max(sh - h, sh / 2 - fv * h));
  return { x, y, w, h, s, at: (u, v) => [x + u * w, y + v * h] };
}
