// The on-screen pad's geometry and what a set of fingers presses. Pure: window (CSS) pixels in,
// button flags out; the overlay module does the DOM.

const EDGE = 10;

/** The pad's layout for a window of W x H CSS pixels and the touch settings. */
export function touchLayout(W, H, cfg) {
  const base = Math.min(0.25 * H, 0.135 * W, 125) * (cfg.size || 1);
  const dR = 0.95 * base;
  const bR = 0.36 * base;
  const m = Math.max(14, 0.22 * base);
  const cy = H - EDGE - m - dR;
  const leftX = EDGE + m + dR;
  const rightX = W - EDGE - m - dR;
  const dx = cfg.swap ? rightX : leftX;
  const fx = cfg.swap ? leftX : rightX;
  const off = 1.45 * bR;
  const zoneR = dR + 1.2 * m;
  return {
    dR,
    bR,
    m,
    dpad: { x: dx, y: cy, r: dR },
    face: { x: fx, y: cy },
    btn: {
      X: { x: fx, y: cy - off, r: bR },
      A: { x: fx + off, y: cy, r: bR },
      B: { x: fx, y: cy + off, r: bR },
      Y: { x: fx - off, y: cy, r: bR },
    },
    zoneL: { x: dx, y: cy, r: zoneR },
    zoneR: { x: fx, y: cy, r: zoneR },
  };
}

/**
 * The part of the pad on the window's left (the direction pad, or the face buttons when swapped)
 * as the box it covers: its right edge and its top, in CSS pixels.
 */
export function leftCluster(layout) {
  const { dpad, face, btn } = layout;
  if (dpad.x <= face.x) return { right: dpad.x + dpad.r, top: dpad.y - dpad.r };
  return { right: btn.A.x + btn.A.r, top: btn.X.y - btn.X.r };
}

/** Directions of a finger at (dx, dy) from the pad's centre; 45-degree-wide diagonals. */
export function dirsAt(dx, dy, dR) {
  const out = [];
  if (Math.hypot(dx, dy) < 0.18 * dR) return out;
  const a = (Math.atan2(dy, dx) * 180) / Math.PI;
  if (a > -67.5 && a < 67.5) out.push('right');
  if (a > 112.5 || a < -112.5) out.push('left');
  if (a > 22.5 && a < 157.5) out.push('down');
  if (a > -157.5 && a < -22.5) out.push('up');
  return out;
}

/** Face buttons under a finger: all within 1.08 radii, else the nearest within 1.9. */
export function facesAt(x, y, btn) {
  const near = [];
  let best = null;
  let bestK = Infinity;
  for (const [name, b] of Object.entries(btn)) {
    const k = Math.hypot(x - b.x, y - b.y) / b.r;
    if (k < 1.08) near.push(name);
    if (k < bestK) {
      bestK = k;
      best = name;
    }
  }
  if (near.length) return near;
  return bestK < 1.9 ? [best] : [];
}

/** The buttons held by all live fingers together. */
export function touchButtons(layout, pointers) {
  const out = {
    left: false,
    right: false,
    up: false,
    down: false,
    A: false,
    B: false,
    X: false,
    Y: false,
  };
  for (const p of pointers) {
    const dx = p.x - layout.dpad.x;
    const dy = p.y - layout.dpad.y;
    const hits =
      Math.hypot(dx, dy) < 1.6 * layout.dR
        ? dirsAt(dx, dy, layout.dR)
        : facesAt(p.x, p.y, layout.btn);
    for (const b of hits) out[b] = true;
  }
  return out;
}
