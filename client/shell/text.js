// Canvas text and panels in virtual pixels. Hebrew-letter strings use Suez One (one weight, so
// no synthetic bold); others use Rubik at the given weight.
import { makeCanvas } from './canvas.js';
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

// Marks that close a sentence, and the seam between the Yiddish and English halves of a line.
const LEADING_MARKS = /^(\s*)([!?.…,:;]+)(\s*)([^]*?)(\s*)$/u;
const TRAILING_MARKS = /[!?.…,:;)]\s*$/u;
const SEAM = ' · ';
const RLM = '\u200f';
const LRM = '\u200e';

/**
 * A line as the canvas should get it. In each part of the line (parts meet at " · ") that starts
 * with a Hebrew letter, closing marks written before its first word are moved after its last, so
 * they stand where a Yiddish reader's sentence ends (on the left), whichever end of the text they
 * were typed at. A part running against the line's direction that ends in marks is closed with
 * a direction mark, so its marks stay by its own words instead of jumping to the line's far end.
 * The words are kept exactly as given.
 */
export function bidiLine(s) {
  const str = String(s);
  if (!hasHebrew(str)) return str;
  let line = LINES.get(str);
  if (line === undefined) {
    if (LINES.size >= LINE_CAP) LINES.clear();
    line = orderLine(str);
    LINES.set(str, line);
  }
  return line;
}

// The menus and the HUD draw the same lines every frame: each is ordered once.
const LINES = new Map();
const LINE_CAP = 400;

function orderLine(str) {
  const rtl = startsHebrew(str);
  return str
    .split(SEAM)
    .map((part) => {
      const heb = startsHebrew(part);
      let out = part;
      const m = heb ? LEADING_MARKS.exec(part) : null;
      if (m && m[4]) out = `${m[1]}${m[4]}${m[2]}${m[3]}${m[5]}`;
      if (heb !== rtl && TRAILING_MARKS.test(out))
        out = out.replace(/\s*$/u, (w) => (heb ? RLM : LRM) + w);
      return out;
    })
    .join(SEAM);
}

/** The canvas font for a string at a size. */
export function fontFor(s, size, weight = 700) {
  return hasHebrew(s)
    ? `${size}px "Suez One", Rubik, "ZT Emoji", sans-serif`
    : `${weight} ${size}px Rubik, "ZT Emoji", sans-serif`;
}

/** The width of s at `size` (virtual px) in context c. */
export function textWidth(c, s, size, weight = 700) {
  c.font = fontFor(s, size, weight);
  return c.measureText(String(s)).width;
}

/** The largest size from `size` down to `min`, in half steps, at which s fits in w; 0 if none. */
export function fitSize(c, s, size, w, min = 4.5, weight = 700) {
  for (let z = size; z >= min - 1e-9; z -= 0.5) if (textWidth(c, s, z, weight) <= w) return z;
  return 0;
}

// Painted strings, kept at the canvas's pixel size: outlined text is costly to draw on a software
// canvas, and the HUD draws the same few strings every frame.
const TEXTS = new Map();
const TEXT_CAP = 400;

function setUp(g, str, font, align) {
  g.font = font;
  g.textAlign = align;
  g.textBaseline = 'middle';
  g.direction = startsHebrew(str) ? 'rtl' : 'ltr';
}

function paint(g, str, x, y, col, lw) {
  if (lw) {
    g.lineWidth = lw;
    g.lineJoin = 'round';
    g.strokeStyle = 'rgba(10,12,40,.9)';
    g.strokeText(str, x, y);
  }
  g.fillStyle = col;
  g.fillText(str, x, y);
}

/**
 * How far the text reaches left and right of its anchor: its ink box, widened to its advance on
 * the side its alignment lays it. Firefox reports too narrow an ink box for a line that mixes
 * directions, and a copy cut to that box would lose a half of the line.
 */
export function extents(mt, align, direction) {
  let left = Math.max(0, mt.actualBoundingBoxLeft);
  let right = Math.max(0, mt.actualBoundingBoxRight);
  const rtl = direction === 'rtl';
  const side =
    align === 'start'
      ? rtl
        ? 'right'
        : 'left'
      : align === 'end'
        ? rtl
          ? 'left'
          : 'right'
        : align;
  if (side === 'left') right = Math.max(right, mt.width);
  else if (side === 'right') left = Math.max(left, mt.width);
  else {
    left = Math.max(left, mt.width / 2);
    right = Math.max(right, mt.width / 2);
  }
  return [left, right];
}

// The string painted once at scale k: its canvas and where its anchor sits in it (virtual px).
// It is laid out at its size in pixels (size x k) rather than at its virtual size and scaled:
// some browsers (WebKit) lay a small font out on whole pixels at its own size, and the spaces
// between its words all but vanish once scaled up.
function painted(c, str, size, weight, align, col, lw, k) {
  const font = fontFor(str, size * k, weight);
  const key = `${k}|${font}|${align}|${col}|${lw}|${str}`;
  let e = TEXTS.get(key);
  if (e) return e;
  if (TEXTS.size >= TEXT_CAP) TEXTS.clear();
  setUp(c, str, font, align);
  const mt = c.measureText(str);
  const pad = (lw / 2 + 1) * k;
  const [left, right] = extents(mt, align, c.direction);
  const ax = pad + left;
  const ay = pad + Math.max(0, mt.actualBoundingBoxAscent);
  const w = ax + right + pad;
  const h = ay + Math.max(0, mt.actualBoundingBoxDescent) + pad;
  const cv = makeCanvas(w, h);
  const g = cv.getContext('2d');
  setUp(g, str, font, align);
  paint(g, str, ax, ay, col, lw * k);
  e = { cv, ax: ax / k, ay: ay / k };
  TEXTS.set(key, e);
  return e;
}

/** The context's transform when it is a plain scale and move (what painted copies are made
 * for), else null. */
export function plainScale(c) {
  const m = c.getTransform?.();
  return m && m.b === 0 && m.c === 0 && m.a === m.d && m.a > 0 ? m : null;
}

// Copies the painted string at whole pixels when the transform is a plain scale and move and
// the font has arrived (else the fallback face would be kept); false when it cannot.
function fromCache(c, m, str, x, y, size, weight, align, col, lw) {
  const fonts = globalThis.document?.fonts;
  if (!fonts || !fonts.check(fontFor(str, size, weight), str)) return false;
  const e = painted(c, str, size, weight, align, col, lw, m.a);
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(e.cv, Math.round(m.a * (x - e.ax) + m.e), Math.round(m.d * (y - e.ay) + m.f));
  return true;
}

/**
 * Text at (x, y), middle baseline. opt: weight (700), outline (true, false or a width),
 * alpha (1), cache (true: a string is painted once into a canvas of its own and copied after;
 * false where the drawing lands in a cached picture anyway, such as the HUD's top bar, so a
 * string seen once, like each second of the clock, makes no canvas of its own).
 */
export function txt(s, x, y, size, col = '#fff', align = 'center', opt = {}) {
  const c = getCtx();
  if (!c) return;
  const str = bidiLine(s);
  const weight = opt.weight ?? 700;
  let lw = 0;
  if (opt.outline !== false)
    lw = typeof opt.outline === 'number' ? opt.outline : Math.max(1.5, 0.18 * size);
  c.save();
  if (opt.alpha !== undefined) c.globalAlpha *= opt.alpha;
  const m = plainScale(c);
  if (!m) {
    setUp(c, str, fontFor(str, size, weight), align);
    paint(c, str, x, y, col, lw);
  } else if (opt.cache === false || !fromCache(c, m, str, x, y, size, weight, align, col, lw)) {
    // At its size in pixels, as painted copies are (see painted).
    c.setTransform(1, 0, 0, 1, 0, 0);
    setUp(c, str, fontFor(str, size * m.a, weight), align);
    paint(c, str, m.a * x + m.e, m.d * y + m.f, col, lw * m.a);
  }
  c.restore();
}

export function roundRect(c, x, y, w, h, r) {
  c.beginPath();
  c.roundRect(x, y, w, h, Math.max(0, Math.min(r, w / 2, h / 2)));
}

const PANELS = new Map();
const PANEL_CAP = 64;

function paintPanel(c, x, y, w, h, r) {
  roundRect(c, x, y, w, h, r);
  c.fillStyle = 'rgba(16,22,70,.88)';
  c.fill();
  c.lineWidth = 1.5;
  c.strokeStyle = '#ffd76a';
  c.stroke();
}

/**
 * The dark blue rounded panel with a gold edge. Under a plain scale it is painted once per size
 * and copied at whole pixels, as the strings are: the sign's panel and the banners stand over the
 * level every frame, and a big anti-aliased rounded fill and stroke is costly on a software canvas.
 */
export function panel(x, y, w, h, r = 8) {
  const c = getCtx();
  if (!c) return;
  const m = plainScale(c);
  if (!m) {
    paintPanel(c, x, y, w, h, r);
    return;
  }
  const k = m.a;
  const key = `${k}|${w}|${h}|${r}`;
  let e = PANELS.get(key);
  if (!e) {
    if (PANELS.size >= PANEL_CAP) PANELS.clear();
    const pad = 1;
    const cv = makeCanvas((w + 2 * pad) * k, (h + 2 * pad) * k);
    const g = cv.getContext('2d');
    g.scale(k, k);
    paintPanel(g, pad, pad, w, h, r);
    e = { cv, pad };
    PANELS.set(key, e);
  }
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.drawImage(e.cv, Math.round(k * (x - e.pad) + m.e), Math.round(k * (y - e.pad) + m.f));
  c.restore();
}
