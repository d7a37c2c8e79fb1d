// Canvases for painted-once pictures (recoloured sprites, the vignette, cached layers). A page
// canvas where there is a document: drawing from one is markedly cheaper than from an
// OffscreenCanvas on a software-rendered page. A seam so tests can hand in fakes.

let maker = (w, h) => {
  if (typeof document === 'undefined') return new OffscreenCanvas(w, h);
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
};

/**
 * A canvas of at least 1 x 1. `readBack`: its pixels will be read (getImageData), so its 2D
 * context is made for that from the start: a context's kind is fixed by its first getContext,
 * and reading back one made for drawing is slow (the browser warns of it).
 */
export function makeCanvas(w, h, { readBack = false } = {}) {
  const cv = maker(Math.max(1, Math.ceil(w)), Math.max(1, Math.ceil(h)));
  if (readBack) cv.getContext('2d', { willReadFrequently: true });
  return cv;
}

/** Replaces the canvas factory (tests). */
export function setCanvasMaker(fn) {
  maker = fn;
}
