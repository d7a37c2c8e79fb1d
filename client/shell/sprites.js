// Sprites derived from the loaded pictures once, after loading: the blue-plumed soldiers and
// the two power-up jugs (used only when their own pictures are missing).
import { IMG, imgReady } from './assets.js';
import { makeCanvas } from './canvas.js';

export const SPR = { blue1: null, blue2: null, goldJug: null, blueJug: null };

/** Red plumes turn blue; other pixels stay. */
export function bluePlume(d, i) {
  const r = d[i];
  const g = d[i + 1];
  const b = d[i + 2];
  if (r > 120 && r > 1.7 * g && r > 1.7 * b) {
    d[i] = b * 0.6;
    d[i + 1] = g * 0.9 + 40;
    d[i + 2] = r;
  }
}

const lum = (d, i) => 0.3 * d[i] + 0.59 * d[i + 1] + 0.11 * d[i + 2];

export function goldTone(d, i) {
  const l = lum(d, i);
  d[i] = Math.min(255, 1.25 * l + 70);
  d[i + 1] = Math.min(255, 1.05 * l + 40);
  d[i + 2] = 0.35 * l;
}

export function blueTone(d, i) {
  const l = lum(d, i);
  d[i] = 0.45 * l;
  d[i + 1] = Math.min(255, 0.9 * l + 30);
  d[i + 2] = Math.min(255, 1.2 * l + 70);
}

/**
 * A copy of `im` with `fn` applied to every pixel whose alpha is not zero. If the pixels cannot
 * be read back, the unchanged copy is returned.
 */
export function recolor(im, fn) {
  const w = Math.max(1, (im && im.naturalWidth) || 0);
  const h = Math.max(1, (im && im.naturalHeight) || 0);
  const c = makeCanvas(w, h, { readBack: true });
  const g = c.getContext('2d');
  if (imgReady(im)) g.drawImage(im, 0, 0);
  try {
    const data = g.getImageData(0, 0, w, h);
    const d = data.data;
    for (let i = 0; i < d.length; i += 4) if (d[i + 3] !== 0) fn(d, i);
    g.putImageData(data, 0, 0);
  } catch {
    /* pixels unreadable: keep the plain copy */
  }
  return c;
}

export function makeSprites() {
  SPR.blue1 = recolor(IMG.soldier1, bluePlume);
  SPR.blue2 = recolor(IMG.soldier2, bluePlume);
  SPR.goldJug = imgReady(IMG.megajar) ? IMG.megajar : recolor(IMG.jug, goldTone);
  SPR.blueJug = imgReady(IMG.minijar) ? IMG.minijar : recolor(IMG.jug, blueTone);
}
