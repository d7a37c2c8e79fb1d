// Drawing helpers shared by the world, the rooms and the ending: pictures standing on a point,
// mirrored repeats, arrows and the menorah. Text and panels live with the shell's text helpers.
import { IMG, imgReady } from '../../shell/assets.js';
import { getCtx } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { hasSpriteCopy, spriteCopy } from './blit.js';

export { txt, panel } from '../../shell/text.js';

const usable = (im) => !!im && (im.naturalWidth > 0 || im.width > 0);
const sizeOf = (im) => [im.naturalWidth || im.width, im.naturalHeight || im.height];

/**
 * A picture standing on (cx, bottom), h high, width by aspect, mirrored when face < 0.
 * opt: rot (radians, about the feet), sx, sy (extra scales), alpha, fresh (drawn afresh, never
 * from a copy). Returns the drawn width.
 */
export function sprite(im, cx, bottom, h, face = 1, opt = {}, c = getCtx()) {
  if (!c || !usable(im)) return 0;
  const [iw, ih] = sizeOf(im);
  const w = (h * iw) / ih;
  if (copyScaled(c, im, cx, bottom, w, h, face, opt)) return w;
  c.save();
  c.translate(cx, bottom);
  if (opt.rot) c.rotate(opt.rot);
  c.scale((face < 0 ? -1 : 1) * (opt.sx ?? 1), opt.sy ?? 1);
  if (opt.alpha !== undefined) c.globalAlpha *= opt.alpha;
  c.drawImage(im, -w / 2, -h, w, h);
  c.restore();
  return w;
}

// A sprite under a plain scale, unfaded, is copied at whole pixels from a copy scaled once to its
// on-screen size: a scaled, smoothed draw costs a software canvas several times more. A turned
// one (a wobble) is copied from a copy turned to the nearest ROT_STEP, which a wobble of a few
// hundredths of a radian passes through in a frame or two. Upside-down or faded sprites, and
// big pictures, take the general path, as do turned ones above TURNED_MAX pixels and those
// asked to (opt.fresh: a figure that sways while its size changes every frame would leave a
// copy per size and turn). A new turned copy costs a canvas (~1 ms), so a frame makes at most
// one and draws the rest afresh.
const ROT_STEP = 0.015;
const TURNED_MAX = 220 * 220;
const turnedMade = { frame: null };

function copyScaled(c, im, cx, bottom, w, h, face, opt) {
  const sx = opt.sx ?? 1;
  const sy = opt.sy ?? 1;
  if (opt.fresh || (opt.alpha !== undefined && opt.alpha < 1) || !(sx > 0) || !(sy > 0))
    return false;
  const rot = opt.rot ? Math.round(opt.rot / ROT_STEP) * ROT_STEP : 0;
  if (Math.abs(rot) > 0.5) return false;
  if (typeof c.getTransform !== 'function') return false;
  const m = c.getTransform();
  if (m.b || m.c || !(m.a > 0) || !(m.d > 0)) return false;
  const wPx = Math.round(m.a * w * sx);
  const hPx = Math.round(m.d * h * sy);
  if (wPx < 1 || hPx < 1) return true;
  // A big picture is left to the general path rather than kept as another big copy.
  if (wPx * hPx > (rot ? TURNED_MAX : 512 * 512)) return false;
  if (rot && !hasSpriteCopy(im, wPx, hPx, face < 0, rot)) {
    if (turnedMade.frame === shell.tNow) return false;
    turnedMade.frame = shell.tNow;
  }
  const cv = spriteCopy(im, wPx, hPx, face < 0, rot);
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(
    cv,
    Math.round(m.a * cx + m.e - cv.pivot[0]),
    Math.round(m.d * bottom + m.f - cv.pivot[1]),
  );
  c.setTransform(m);
  return true;
}

/** Wick positions on the menorah picture, as fractions: the shamash, then eight lights. */
export const WICKS = [
  [0.493, 0.008],
  ...[0.062, 0.167, 0.274, 0.381, 0.611, 0.729, 0.833, 0.943].map((x) => [x, 0.125]),
];

/** A flickering flame of size s at its base (x, y). */
export function flame(c, x, y, s, clock) {
  const f = 1 + 0.12 * Math.sin(13 * clock + x);
  const g = c.createRadialGradient(x, y - s, 0, x, y - s, 2.4 * s);
  g.addColorStop(0, 'rgba(255,210,120,.55)');
  g.addColorStop(1, 'rgba(255,160,60,0)');
  c.fillStyle = g;
  c.fillRect(x - 2.4 * s, y - 3.4 * s, 4.8 * s, 4.8 * s);
  c.fillStyle = '#ff8a1c';
  c.beginPath();
  c.moveTo(x, y - 2.2 * s * f);
  c.quadraticCurveTo(x + s * 0.9, y - 0.6 * s, x, y);
  c.quadraticCurveTo(x - s * 0.9, y - 0.6 * s, x, y - 2.2 * s * f);
  c.fill();
  c.fillStyle = '#fff3b0';
  c.beginPath();
  c.ellipse(x, y - 0.6 * s, 0.35 * s, 0.7 * s * f, 0, 0, Math.PI * 2);
  c.fill();
}

/** The menorah picture w wide at (x, y) with flames on its first `lit` candles; its height. */
export function drawMenorahAt(x, y, w, lit, c = getCtx()) {
  const im = IMG.menorah;
  if (!c || !imgReady(im)) return 0;
  const h = (w * im.naturalHeight) / im.naturalWidth;
  c.drawImage(im, x, y, w, h);
  const n = Math.min(9, Math.max(0, lit | 0));
  for (let i = 0; i < n; i++) {
    const [fx, fy] = WICKS[i];
    flame(c, x + fx * w, y + fy * h, 0.028 * w, shell.tNow);
  }
  return h;
}
