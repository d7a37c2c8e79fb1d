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

export function makeCanvas(w, h) {
  return maker(Math.max(1, Math.ceil(w)), Math.max(1, Math.ceil(h)));
}

/** Replaces the canvas factory (tests). */
export function setCanvasMaker(fn) {
  maker = fn;
}
