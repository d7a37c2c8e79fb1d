// The virtual screen: every scene draws in virtual pixels, 192 rows high, scaled onto a canvas
// of device pixels. The scale is a multiple of 1/16 so a tile always covers whole pixels.

export const TS = 16;
export const BASE_H = 192;
const MAX_DPR = 3;

/** The live screen record; sizing mutates it, so importers always read current values. */
export const view = { DPR: 1, W: 0, H: 0, SC: 1, VW: 320, VH: 192 };

/** The screen for a window of innerW x innerH CSS pixels at the given device pixel ratio. */
export function computeView(innerW, innerH, ratio) {
  const DPR = Math.min(MAX_DPR, ratio > 0 ? ratio : 1);
  const W = Math.round(innerW * DPR);
  const H = Math.round(innerH * DPR);
  const SC = Math.max(1, Math.floor((H / BASE_H) * TS) / TS);
  return { DPR, W, H, SC, VW: W / SC, VH: H / SC };
}

const resizeHooks = [];

/** Registers a function run after every sizing (drawing caches that depend on the scale). */
export function onResize(fn) {
  resizeHooks.push(fn);
}

let canvas = null;
let ctx = null;

/** Binds the page's canvas (2D, no alpha). */
export function bindCanvas(el) {
  canvas = el;
  ctx = el ? el.getContext('2d', { alpha: false }) : null;
}

/** The canvas's 2D context (null before boot and in tests). */
export function getCtx() {
  return ctx;
}

/**
 * Runs fn with the shared helpers (text, panels) drawing into the context g instead of the
 * page's canvas: for layers painted once into a canvas of their own and copied after.
 */
export function drawingInto(g, fn) {
  const keep = ctx;
  ctx = g;
  try {
    fn();
  } finally {
    ctx = keep;
  }
}

/** Sizes the canvas to the window (on start and on every resize). */
export function resize(win = globalThis.window) {
  if (!win) return view;
  Object.assign(view, computeView(win.innerWidth, win.innerHeight, win.devicePixelRatio));
  if (canvas) {
    canvas.width = view.W;
    canvas.height = view.H;
    canvas.style.width = `${win.innerWidth}px`;
    canvas.style.height = `${win.innerHeight}px`;
  }
  for (const fn of resizeHooks) {
    try {
      fn(view);
    } catch (e) {
      console.error(e);
    }
  }
  return view;
}

/** Sets the scale transform so the caller draws in virtual pixels. */
export function setScale(c = ctx) {
  if (c) c.setTransform(view.SC, 0, 0, view.SC, 0, 0);
}
