// The boss level's lava in the open columns, and the fireballs falling from its sky. The lava's
// texture is scaled once to screen size and repeated at whole pixels; its glow is one gradient
// made once per canvas.
import { view, TS } from '../../shell/screen.js';
import { clipped, surface } from './blit.js';
import { realLayer, ready } from './pics.js';
import { CASTLE_PICS } from './realbg.js';

const GROUND_Y = 12 * TS;
const SURF = GROUND_Y + 6; // the lava's surface, 6 px below the top of row 12
const TEX = 40; // the texture repeats every 40 px
const GLOW_H = 26;
const BALL = 16; // the falling fireball's picture: radius 1 drawn over this many px per unit
const memo = {
  tex: null,
  SC: 0,
  pat: null,
  ctx: null,
  glow: null,
  grad: null,
  ball: null,
  texCv: null,
  sheets: null,
  sheetKey: null,
  sheetTex: null,
};

// Columns whose two bottom rows are open, as runs [first, last] inside [c0, c1].
export function lavaRuns(g, c0, c1) {
  const runs = [];
  const h = g.length;
  let start = -1;
  for (let x = c0; x <= c1 + 1; x++) {
    const open = x <= c1 && g[h - 1][x] === '.' && g[h - 2][x] === '.';
    if (open && start < 0) start = x;
    if (!open && start >= 0) {
      runs.push([start, x - 1]);
      start = -1;
    }
  }
  return runs;
}

// How far the texture has drifted at the clock, in whole canvas pixels.
const drift = (clock) => [6, 2].map((v) => Math.round(((clock * v) % TEX) * view.SC));

// The lava's fill for this canvas: the texture at screen size as a pattern (whole-pixel drift),
// or the yellow-to-red gradient while the texture is not ready.
function lavaFill(c, tex, clock) {
  const SC = view.SC;
  if (!ready(tex)) {
    if (memo.ctx !== c || !memo.grad) {
      const g = c.createLinearGradient(0, SURF, 0, SURF + 3 * TS);
      g.addColorStop(0, '#ffe14a');
      g.addColorStop(0.35, '#ff7a1a');
      g.addColorStop(1, '#a8140c');
      memo.grad = g;
      memo.ctx = c;
    }
    return memo.grad;
  }
  if (memo.tex !== tex || memo.SC !== SC || memo.ctx !== c || !memo.pat) {
    const p = Math.round(TEX * SC);
    const cv = surface(p, p);
    const g = cv.getContext('2d');
    g.imageSmoothingQuality = 'high';
    g.drawImage(tex, 0, 0, p, p);
    Object.assign(memo, {
      tex,
      SC,
      ctx: c,
      texCv: cv,
      pat: c.createPattern(cv, 'repeat'),
      grad: null,
    });
  }
  // Pattern space is the world scaled by SC; undo the scale so it lies 1:1 on the canvas.
  const [dx, dy] = drift(clock);
  memo.pat.setTransform(new DOMMatrix([1 / SC, 0, 0, 1 / SC, dx / SC, dy / SC]));
  return memo.pat;
}

// The glow's gradient over the lava, from y0 (clear) down to y1.
function glowGradient(c, y0, y1) {
  const g = c.createLinearGradient(0, y0, 0, y1);
  g.addColorStop(0, 'rgba(255,120,30,0)');
  g.addColorStop(1, 'rgba(255,140,40,.45)');
  return g;
}

function glowFill(c) {
  if (memo.glow?.ctx !== c) {
    memo.glow = { ctx: c, g: glowGradient(c, SURF - GLOW_H, SURF) };
  }
  return memo.glow.g;
}

// Below the waves the lava is a plain rectangle of its texture, and above it lies the glow: both
// are copied at whole pixels from pictures painted once per size (the texture repeated over a
// sheet a screen wide, the glow's gradient), cut to the run by a clip. Filling them with a
// pattern and a gradient cost a software canvas ~1 ms a frame. Only the thin band of the waves
// is filled with the pattern, overlapping the sheet by a unit so no seam shows.
const WAVE = 1.5;
const BAND = WAVE + 1;

function sheets(tex, rows) {
  const SC = view.SC;
  const p = Math.round(TEX * SC);
  const w = view.W + p;
  const h = Math.ceil(rows * SC) + p;
  const key = `${w}.${h}.${SC}`;
  if (memo.sheetKey === key && memo.sheetTex === tex) return memo.sheets;
  const body = surface(w, h);
  const g = body.getContext('2d', { alpha: false });
  for (let y = 0; y < h; y += p) for (let x = 0; x < w; x += p) g.drawImage(memo.texCv, x, y);
  const glow = surface(w, Math.ceil(GLOW_H * SC));
  const gg = glow.getContext('2d');
  gg.fillStyle = glowGradient(gg, 0, GLOW_H * SC);
  gg.fillRect(0, 0, w, glow.height);
  Object.assign(memo, { sheetKey: key, sheetTex: tex, sheets: { body, glow, p } });
  return memo.sheets;
}

// The glow and the body under the waves of the run x0..x1, copied from the sheets; false while
// the texture is not ready (the run is then filled as a whole).
function copyBody(c, tex, clock, x0, x1, bottom) {
  if (!ready(tex) || !memo.texCv) return false;
  const { body, glow, p } = sheets(tex, bottom - SURF - WAVE);
  const m = c.getTransform();
  const dev = (x, y) => [Math.round(m.a * x + m.e), Math.round(m.d * y + m.f)];
  // Cut to the canvas: the sheets are a screen (and a texture) wide.
  const [l, gy] = dev(x0, SURF - GLOW_H);
  const [r, top] = dev(x1, SURF + WAVE);
  const [, dBottom] = dev(x1, bottom);
  const dx0 = Math.max(0, l);
  const dx1 = Math.min(view.W, r);
  if (dx1 <= dx0) return true;
  // The texture's origin on the canvas, as the pattern lays it (see lavaFill).
  const [dx, dy] = drift(clock);
  const ox = Math.round(m.e + dx);
  const oy = Math.round(m.f + dy);
  const mod = (v) => ((v % p) + p) % p;
  c.setTransform(1, 0, 0, 1, 0, 0);
  clipped(c, dx0, gy, dx1 - dx0, glow.height, () => c.drawImage(glow, dx0, gy));
  clipped(c, dx0, top, dx1 - dx0, dBottom - top, () =>
    c.drawImage(body, dx0 - mod(dx0 - ox), top - mod(top - oy)),
  );
  c.setTransform(m);
  return true;
}

/** The lava in the open columns (world space; the caller has translated by the camera). */
export function drawLava(c, L, eye, clock) {
  const c0 = Math.max(0, Math.floor(eye.x / TS) - 1);
  const c1 = Math.min(L.w - 1, Math.floor((eye.x + view.VW) / TS) + 1);
  const runs = lavaRuns(L.g, c0, c1);
  if (!runs.length) return;
  const bottom = L.h * TS + 4;
  const tex = realLayer(CASTLE_PICS.lava);
  const fill = lavaFill(c, tex, clock);
  const wave = (x) => SURF + Math.sin(x * 0.15 + clock * 2.2) * WAVE;
  for (const [a, b] of runs) {
    const x0 = a * TS;
    const x1 = (b + 1) * TS;
    const copied = copyBody(c, tex, clock, x0, x1, bottom);
    if (!copied) {
      c.fillStyle = glowFill(c);
      c.fillRect(x0, SURF - GLOW_H, x1 - x0, GLOW_H);
    }
    const base = copied ? SURF + BAND : bottom;
    c.beginPath();
    c.moveTo(x0, base);
    for (let x = x0; x <= x1; x += 4) c.lineTo(x, wave(x));
    c.lineTo(x1, base);
    c.closePath();
    c.fillStyle = fill;
    c.fill();
    c.fillStyle = 'rgba(255,240,150,.55)';
    for (let x = x0; x < x1; x += 4) c.fillRect(x, wave(x) - 0.5, 4, 1);
    // Small flames licking up and bubbles rising from the surface.
    c.fillStyle = 'rgba(255,170,40,.8)';
    c.beginPath();
    for (let x = x0 + 6; x < x1; x += 13) {
      const h = 4 + 3 * Math.abs(Math.sin(clock * 5 + x * 0.37));
      c.moveTo(x - 2, SURF);
      c.quadraticCurveTo(x, SURF - h * 1.4, x + 2, SURF);
    }
    c.fill();
    for (let x = x0 + 6; x < x1; x += 13) {
      const bt = (clock * 0.8 + x * 0.37) % 1;
      c.fillStyle = `rgba(255,220,120,${1 - bt})`;
      c.beginPath();
      c.arc(x + 5, SURF - bt * 14, 1 + bt, 0, Math.PI * 2);
      c.fill();
    }
  }
}

// A falling fireball of radius 1 (BALL px per unit, with its glow out to 2.2): painted once.
function ballPic() {
  if (memo.ball) return memo.ball;
  const p = Math.ceil(4.4 * BALL);
  const cv = surface(p, p);
  const g = cv.getContext('2d');
  const m = p / 2;
  const gl = g.createRadialGradient(m, m, 0, m, m, m);
  gl.addColorStop(0, 'rgba(255,200,80,.9)');
  gl.addColorStop(0.4, 'rgba(255,110,20,.55)');
  gl.addColorStop(1, 'rgba(255,60,0,0)');
  g.fillStyle = gl;
  g.fillRect(0, 0, p, p);
  const core = g.createRadialGradient(m - 0.25 * BALL, m - 0.3 * BALL, 0, m, m, BALL);
  core.addColorStop(0, '#fffbe0');
  core.addColorStop(0.45, '#ffd04a');
  core.addColorStop(1, '#ff5a10');
  g.fillStyle = core;
  g.beginPath();
  g.arc(m, m, BALL, 0, Math.PI * 2);
  g.fill();
  memo.ball = cv;
  return cv;
}

/** The fireballs falling from the sky on the lava run (world space), each with a fiery tail. */
export function drawFallingFire(c, lava, clock) {
  if (!lava?.fb?.length) return;
  const pic = ballPic();
  c.save();
  for (const f of lava.fb) {
    const r = f.r;
    // The tail: fading sparks up along where it came from, added on as light.
    c.globalCompositeOperation = 'lighter';
    const len = Math.max(1, Math.hypot(f.vx || 0, f.vy || 0));
    const ux = (f.vx || 0) / len;
    const uy = (f.vy || 1) / len;
    for (let i = 1; i <= 5; i++) {
      const d = i * r * 0.9;
      const s = r * (1 - i / 6);
      const jit = Math.sin(clock * 30 + i * 2 + f.x) * 0.8;
      c.fillStyle = `rgba(255,${130 - i * 15},30,${0.55 - i * 0.09})`;
      c.beginPath();
      c.arc(f.x - ux * d + jit, f.y - uy * d, s, 0, Math.PI * 2);
      c.fill();
    }
    c.globalCompositeOperation = 'source-over';
    const s = 2.2 * r * (1 + 0.06 * Math.sin(clock * 25 + f.x));
    c.drawImage(pic, f.x - s, f.y - s, 2 * s, 2 * s);
  }
  c.restore();
}
