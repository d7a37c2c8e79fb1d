// Canvas text and panels in virtual pixels. Hebrew-letter strings use Suez One (one weight, so
// no synthetic bold); others use Rubik at the given weight.
import { getCtx } from './screen.js';

const HEBREW = /[\u0590-\u05FF\uFB1D-\uFB4F]/;
const LETTER = /[A-Za-z\u00C0-\u024F\u0590-\u05FF\uFB1D-\uFB4F]/;

export function hasHebrew(s) {
  return HEBREW.test(s);
}

/** True when the first letter of the string is Hebrew (digits and marks are skipped). */
export function startsHebrew(s) {
  const m = LETTER.exec(s);
  return !!m && HEBREW.test(m[0]);
}

/** The canvas font for a string at a size. */
export function fontFor(s, size, weight = 700) {
  return hasHebrew(s)
    ? `${size}px "Suez One", Rubik, sans-serif`
    : `${weight} ${size}px Rubik, sans-serif`;
}

/**
 * Text at (x, y), middle baseline. opt: weight (700), outline (true, false or a width),
 * alpha (1).
 */
export function txt(s, x, y, size, col = '#fff', align = 'center', opt = {}) {
  const c = getCtx();
  if (!c) return;
  const str = String(s);
  c.save();
  c.font = fontFor(str, size, opt.weight ?? 700);
  c.textAlign = align;
  c.textBaseline = 'middle';
  c.direction = startsHebrew(str) ? 'rtl' : 'ltr';
  if (opt.alpha !== undefined) c.globalAlpha *= opt.alpha;
  if (opt.outline !== false) {
    c.lineWidth = typeof opt.outline === 'number' ? opt.outline : Math.max(1.5, 0.18 * size);
    c.lineJoin = 'round';
    c.strokeStyle = 'rgba(10,12,40,.9)';
    c.strokeText(str, x, y);
  }
  c.fillStyle = col;
  c.fillText(str, x, y);
  c.restore();
}

export function roundRect(c, x, y, w, h, r) {
  c.beginPath();
  c.roundRect(x, y, w, h, Math.max(0, Math.min(r, w / 2, h / 2)));
}

/** The dark blue rounded panel with a gold edge. */
export function panel(x, y, w, h, r = 8) {
  const c = getCtx();
  if (!c) return;
  roundRect(c, x, y, w, h, r);
  c.fillStyle = 'rgba(16,22,70,.88)';
  c.fill();
  c.lineWidth = 1.5;
  c.strokeStyle = '#ffd76a';
  c.stroke();
}
