// The view rules of the 3D places: field of view by the window's shape, the pixel ratio cap, and
// the frame-time watch that makes a slow device's picture coarser once.

const FOV_TALL = 76;
const FOV_WIDE = 64;
const TALL_BELOW = 1.2;

/** Portrait and nearly square windows get a wider view. */
export function fovFor(aspect) {
  return aspect < TALL_BELOW ? FOV_TALL : FOV_WIDE;
}

/**
 * The renderer's pixel ratio: phones are capped lower than desktops. A machine that draws WebGL
 * in software (no graphics driver: a CPU shades every pixel) starts at half resolution, where a
 * lit room costs a quarter of the time.
 */
export function pixelRatioFor(devicePixelRatio, touch, software = false) {
  if (software) return SOFT_RATIO;
  return Math.min(devicePixelRatio || 1, touch ? 1.4 : 2);
}

const SOFT_RATIO = 0.5;
const SOFT_FLOOR = 0.3;

/**
 * The pixel ratio once the frame-time watch has found the frames slow: a real graphics card
 * comes down to 1 (never up); software comes down from half to three tenths.
 */
export function lowerRatio(ratio, software = false) {
  if (software) return Math.min(ratio, SOFT_FLOOR);
  return Math.min(ratio, 1);
}

/**
 * How a place is drawn in software, where a CPU shades every pixel. Measured in SwiftShader at
 * 960x540: the shadow pass cost about as much as the whole picture and every reflection lookup a
 * sixth, anisotropic filtering and 4k pictures several milliseconds each. So: shadows in a
 * 1024 map with single lookups, drawn only when something changes (the frame's part); no
 * reflections, their light given back as even light of the place's choosing (softLight
 * { ambient, color }, by default nine tenths of the reflections' strength); plain filtering and
 * pictures at most 2048 on their long side.
 */
export function softTier(cfg = {}) {
  const light = cfg.softLight || {};
  return {
    shadowSize: 1024,
    maxPicture: 2048,
    ambient: light.ambient ?? 0.9 * (cfg.envIntensity ?? 0.55),
    ambientColor: light.color ?? 0xffffff,
  };
}
const SOFT_GL = /swiftshader|llvmpipe|softpipe|software/i;

/** True when the browser's WebGL renderer is a software one (by its renderer name). */
export function softwareRenderer(name) {
  return SOFT_GL.test(name || '');
}

/** The WebGL renderer's name, read on a throwaway context that is given up at once. */
export function glRendererName(doc) {
  try {
    const gl = doc.createElement('canvas').getContext('webgl2');
    if (!gl) return '';
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
    gl.getExtension('WEBGL_lose_context')?.loseContext();
    return String(name || '');
  } catch {
    return '';
  }
}

const WATCH_AFTER = 90;
const SOFT_WATCH_AFTER = 30;
const WATCH_MS = 40;

/** A fresh frame-time watch: a running average that starts at 16 ms. A software renderer is
 * known to be slow, so its watch may act after 30 frames instead of 90. */
export function frameWatch(software = false) {
  return { ft: 16, n: 0, dropped: false, after: software ? SOFT_WATCH_AFTER : WATCH_AFTER };
}

/**
 * Feeds one frame's interval (ms); true on the one frame the pixel ratio should drop: past the
 * first 90 frames (30 in software) with the average above 40 ms, once per visit.
 */
export function watchFrame(W, ms) {
  W.ft = 0.95 * W.ft + 0.05 * ms;
  W.n++;
  if (!W.dropped && W.n > W.after && W.ft > WATCH_MS) {
    W.dropped = true;
    return true;
  }
  return false;
}
