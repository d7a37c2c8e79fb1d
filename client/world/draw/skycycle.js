// The day-and-night sky of the fortress: a 45 s cycle of sun, dusk, night with planets, and
// three layers of clouds recoloured by the hour. The phase maths are pure and exported.
import { view } from '../../shell/screen.js';
import { seeded } from '../../shell/sky.js';
import {
  clipped,
  mirroredRow,
  recycle,
  reusable,
  scaledGeneration,
  surface,
  tiled,
  tiledRow,
} from './blit.js';
import { realLayer, ready, smooth01 } from './pics.js';
import { FSKY } from './realbg.js';
import { rgbOf } from './paint.js';
import { drawBase, skyBase } from './skybase.js';

export const SKY_P = 45;
const DAY = 0.58;

/** Sun height e by sky colours: top, middle, horizon. */
export const SKY_KEYS = [
  [-1.0, '#01020a', '#04081a', '#081028'],
  [-0.22, '#03061a', '#0a1236', '#1a2148'],
  [-0.09, '#0e1a40', '#3a3870', '#b4606a'],
  [0.0, '#24447e', '#b87a74', '#ff9a52'],
  [0.12, '#3468b4', '#c49a8a', '#ffc07a'],
  [0.3, '#2f6cc8', '#78aee6', '#e4ecf2'],
  [1.0, '#2a62c4', '#64a2ea', '#cfe4f8'],
];

const clamp = (v, a, b) => Math.min(b, Math.max(a, v));

/** The phase 0..1 at the clock time, for a cycle begun at t0; a fixed phase wins. */
export function skyPhase(clock, t0, fixed) {
  if (typeof fixed === 'number') return ((fixed % 1) + 1) % 1;
  return ((((clock - t0) / SKY_P + 0.06) % 1) + 1) % 1;
}

/** The sun's eased height e (−1 .. 1) for phase p. */
export function sunHeight(p) {
  const e0 = p < DAY ? Math.sin((Math.PI * p) / DAY) : -Math.sin((Math.PI * (p - DAY)) / (1 - DAY));
  return Math.sign(e0) * Math.abs(e0) ** 1.7;
}

/** The three sky colours ([r, g, b] each) for sun height e, linear between the keys. */
export function skyColors(e) {
  const k = SKY_KEYS;
  if (e <= k[0][0]) return k[0].slice(1).map(rgbOf);
  if (e >= k[k.length - 1][0]) return k[k.length - 1].slice(1).map(rgbOf);
  let i = 0;
  while (e > k[i + 1][0]) i++;
  const t = (e - k[i][0]) / (k[i + 1][0] - k[i][0]);
  return [1, 2, 3].map((j) => {
    const a = rgbOf(k[i][j]);
    const b = rgbOf(k[i + 1][j]);
    return a.map((v, n) => Math.round(v + (b[n] - v) * t));
  });
}

/** Night strength and warmth, read by the tiles, lifts and plane. */
export function nightOf(e) {
  return smooth01(clamp((0.02 - e) / 0.24, 0, 1));
}
export function warmthOf(e) {
  return e > -0.06 ? 0.9 * clamp(1 - Math.abs(e - 0.05) / 0.17, 0, 1) : 0;
}

/** The cloud copies' weights: day, night, warm. */
export function cloudWeights(e) {
  const day = smooth01(clamp((e - 0.04) / 0.2, 0, 1));
  const night = smooth01(clamp(-e / 0.12, 0, 1));
  return { day, night, warm: Math.max(0, 1 - day - night) };
}

const css = ([r, g, b]) => `rgb(${r},${g},${b})`;
const PLANETS = [
  ['saturn', 26, 0.72, 0.2, '#e8cf94'],
  ['jupiter', 15, 0.3, 0.14, '#e2b48a'],
  ['mars', 7, 0.52, 0.38, '#d8643a'],
];
// name, parallax, drift px/s, y (of VH), copy width (of VW), alpha, x offset
const CLOUDS = [
  ['cirrus', 0.05, 1.5, 0.02, 1.5, 0.55, 0],
  ['cumulus', 0.12, 2.5, 0.5, 0.75, 0.7, 0],
  ['cumulus', 0.24, 5, 0.56, 1.15, 0.95, 140],
];

const COPIES = new Map();
const SKY_STEPS = 64;

// A stand-in cloud picture painted in code until the real one decodes.
function codeCloud(kind) {
  const key = `code.${kind}`;
  if (COPIES.has(key)) return COPIES.get(key);
  const w = 600;
  const h = kind === 'cirrus' ? 120 : 200;
  const cv = surface(w, h);
  const g = cv.getContext('2d');
  const r = seeded(kind === 'cirrus' ? 5 : 9);
  g.fillStyle = '#fff';
  if (kind === 'cirrus') {
    for (let i = 0; i < 14; i++) {
      g.globalAlpha = 0.25 + 0.3 * r();
      g.beginPath();
      g.ellipse(r() * w, 20 + r() * 70, 40 + r() * 60, 3 + r() * 4, -0.05, 0, Math.PI * 2);
      g.fill();
    }
  } else {
    for (let n = 0; n < 4; n++) {
      const cx = 70 + n * 150 + r() * 30;
      const base = h - 30;
      g.globalAlpha = 0.9;
      g.beginPath();
      for (let i = 0; i < 7; i++) {
        const x = cx - 50 + i * 16 + r() * 6;
        const rad = 16 + r() * 18;
        const y = base - rad * 0.6 - (i > 1 && i < 5 ? r() * 20 : 0);
        g.moveTo(x + rad, y);
        g.arc(x, y, rad, 0, Math.PI * 2);
      }
      g.rect(cx - 55, base - 12, 110, 12);
      g.fill();
    }
  }
  COPIES.set(key, cv);
  return cv;
}

// The night and warm copies of a cloud picture, made once.
function copies(src, id) {
  let rec = COPIES.get(id);
  if (rec) return rec;
  const w = src.naturalWidth || src.width;
  const h = src.naturalHeight || src.height;
  const make = (fn) => {
    const cv = surface(w, h);
    const g = cv.getContext('2d');
    g.drawImage(src, 0, 0);
    g.globalCompositeOperation = 'source-atop';
    fn(g);
    return cv;
  };
  const night = make((g) => {
    g.fillStyle = 'rgba(20,28,52,.86)';
    g.fillRect(0, 0, w, h);
  });
  const warm = make((g) => {
    g.fillStyle = 'rgba(255,128,70,.55)';
    g.fillRect(0, 0, w, h);
    const gr = g.createLinearGradient(0, h * 0.4, 0, h);
    gr.addColorStop(0, 'rgba(120,40,90,0)');
    gr.addColorStop(1, 'rgba(120,40,90,.45)');
    g.fillStyle = gr;
    g.fillRect(0, 0, w, h);
  });
  rec = { day: src, night, warm };
  COPIES.set(id, rec);
  return rec;
}

function cloudSource(kind) {
  const im = realLayer(`${FSKY}${kind}.webp`);
  return ready(im) ? copies(im, `pic.${kind}`) : copies(codeCloud(kind), `codec.${kind}`);
}

// Whether every cloud picture has arrived or failed (the clouds in code then stand in); until
// then the cloud layers wait, rather than have copies made of stand-ins about to be replaced.
const cloudsSettled = () =>
  CLOUDS.every(([kind]) => realLayer(`${FSKY}${kind}.webp`).zOk !== undefined);

// Every screen-sized copy the day's clouds are drawn from (plain, warm and night, both ways
// round), made together as soon as the pictures are settled: each costs a software canvas up to
// a tenth of a second, so made as dawn or dusk first needs them they stall play for half a
// second, while here they add to the level's start. Kept while the copies are.
const prepared = { key: null };

function prepareClouds() {
  const { W, SC } = view;
  const pics = CLOUDS.map(([k]) => ready(realLayer(`${FSKY}${k}.webp`)));
  const key = `${scaledGeneration()}.${W}.${SC}.${pics}`;
  if (prepared.key === key) return;
  for (const [kind, , , , fw, alpha] of CLOUDS) {
    const src = cloudSource(kind);
    const [w, h] = cloudSize(src, fw);
    for (const [k, share] of COPY_SHARES)
      for (const mirror of [false, true])
        tiled(src[k], Math.round(w * SC), Math.round(h * SC), mirror, share * alpha);
  }
  prepared.key = key;
}

// The night picture's size on screen (virtual px) and where its repeat starts.
const starSize = (night) => {
  const h = 1.25 * view.VH;
  return [(h * night.naturalWidth) / night.naturalHeight, h];
};
const starOffset = (camX, clock) => -(1.2 * clock + 0.03 * camX);

// The stars in code, until the night picture has arrived (the picture is painted with the
// gradient; see skyBase).
function codeStars(c, na, camX, clock) {
  const { VW, VH } = view;
  c.save();
  const r = seeded(11);
  c.fillStyle = '#fff';
  const off = -starOffset(camX, clock);
  for (let i = 0; i < 90; i++) {
    const x = (((r() * VW * 1.5 - off) % (VW * 1.5)) + VW * 1.5) % (VW * 1.5);
    const y = r() * VH * 0.8;
    const s = 0.5 + r();
    c.globalAlpha = na * (0.4 + 0.6 * Math.abs(Math.sin(clock * (1 + r()) + i)));
    c.fillRect(x, y, s, s);
  }
  c.restore();
}

function planets(c, na, camX) {
  const { VW, VH } = view;
  c.save();
  c.globalAlpha = na;
  for (const [name, w, fx, fy, col] of PLANETS) {
    const span = 1.6 * VW;
    const x = ((((fx * VW - 0.04 * camX) % span) + span) % span) - 0.3 * VW;
    const y = fy * VH;
    const gr = c.createRadialGradient(x, y, 0, x, y, w * 1.3);
    gr.addColorStop(0, 'rgba(255,240,210,.35)');
    gr.addColorStop(1, 'rgba(255,240,210,0)');
    c.fillStyle = gr;
    c.fillRect(x - w * 1.3, y - w * 1.3, w * 2.6, w * 2.6);
    const im = realLayer(`${FSKY}${name}.webp`);
    if (ready(im)) {
      const h = (w * im.naturalHeight) / im.naturalWidth;
      c.drawImage(im, x - w / 2, y - h / 2, w, h);
    } else {
      const rad = name === 'saturn' ? w * 0.28 : w / 2;
      c.fillStyle = col;
      c.beginPath();
      c.arc(x, y, rad, 0, Math.PI * 2);
      c.fill();
      if (name === 'saturn') {
        c.strokeStyle = 'rgba(240,220,170,.9)';
        c.lineWidth = 1.2;
        c.beginPath();
        c.ellipse(x, y, w / 2, w / 7, -0.3, 0, Math.PI * 2);
        c.stroke();
      }
    }
  }
  c.restore();
}

// The sun's glow, painted into a canvas at screen resolution and copied at whole pixels: a big
// radial gradient filled every frame costs a software canvas ~1 ms. There are two, the glow
// under the clouds and the half-strength one over them, each with its alpha painted in (added
// light under globalAlpha costs more). Their size and colour step with `low`; a new step is
// painted a band of rows per frame while the last one is still shown, so a rising or setting sun
// never stalls a frame.
const GLOW_STEPS = 24;
const GLOW_BANDS = 3;
const GLOWS = new Map();

// The glow's step for the sun's lowness, and its radius (virtual px) at step q of its range.
const glowStep = (low) => Math.round(low * GLOW_STEPS) / GLOW_STEPS;
const glowRadius = (q) => (7 + 2.5 * q) * 6 + q * 30;

function startGlow(key, q, a) {
  // Every glow canvas is the size of the biggest glow, so the pool always has one that fits: a
  // setting sun grows its glow step by step, and a new canvas a step cost ~25 ms each.
  const big = Math.ceil(2 * glowRadius(1) * view.SC);
  const cv = reusable(big, big);
  const R = glowRadius(q);
  const m = big / 2;
  const gr = cv.getContext('2d').createRadialGradient(m, m, 0, m, m, R * view.SC);
  const inner = `${Math.round(220 - 90 * q)},${Math.round(150 - 90 * q)},${0.55 * a}`;
  gr.addColorStop(0, `rgba(255,${inner})`);
  gr.addColorStop(1, 'rgba(255,120,60,0)');
  // The rows and columns of the canvas the glow covers.
  const px = Math.min(big, Math.ceil(2 * R * view.SC) + 2);
  const from = Math.floor((big - px) / 2);
  return { key, cv, gr, from, px, row: from, m: m / view.SC };
}

/** The glow of strength a for `low`: the newest fully painted step (painting the wanted one). */
function glowSprite(low, a) {
  let st = GLOWS.get(a);
  if (!st) GLOWS.set(a, (st = { shown: null, next: null }));
  const q = glowStep(low);
  const key = `${q}.${view.SC}`;
  if (st.shown?.key === key) {
    recycle(st.next?.cv);
    st.next = null;
    return st.shown;
  }
  if (st.next?.key !== key) {
    recycle(st.next?.cv);
    st.next = startGlow(key, q, a);
  }
  const s = st.next;
  const end = s.from + s.px;
  const rows = st.shown?.SC === view.SC ? Math.ceil(s.px / GLOW_BANDS) : s.px;
  const g = s.cv.getContext('2d');
  g.fillStyle = s.gr;
  g.fillRect(s.from, s.row, s.px, Math.min(rows, end - s.row));
  s.row += rows;
  if (s.row >= end) {
    s.SC = view.SC;
    recycle(st.shown?.cv);
    st.shown = s;
    st.next = null;
  }
  return st.shown;
}

// The sun's disc colour for `low`, and with the half-strength glow's light added as it is at
// share k of the glow's radius.
const discRgb = (low) => [255, 245 - 110 * low, 200 - 150 * low];
const rgbCss = (v) => `rgb(${v.map((n) => Math.round(Math.min(255, n)))})`;

function discLit(low, q, k) {
  const col = [255, 220 - 90 * q + (90 * q - 100) * k, 150 - 90 * q + (90 * q - 90) * k];
  const a = 0.55 * 0.5 * (1 - k);
  return rgbCss(discRgb(low).map((v, i) => v + col[i] * a));
}

// The disc as it looks under the glow over the clouds, for when that glow is drawn under it.
function discWithGlow(c, x, y, rad, low) {
  const q = glowStep(low);
  const R = glowRadius(q);
  const gr = c.createRadialGradient(x, y, 0, x, y, rad);
  for (const s of [0, 0.5, 1]) gr.addColorStop(s, discLit(low, q, (s * rad) / R));
  return gr;
}

function sunGlow(c, x, y, low, a) {
  const s = glowSprite(low, a);
  c.save();
  c.globalCompositeOperation = 'lighter';
  // Only the glow's own square is copied ('lighter' costs the same on clear pixels), cut at
  // whole canvas pixels (a clip across pixels would be blended at its edges, far slower).
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  const sx = Math.round(m.a * (x - s.m) + m.e);
  const sy = Math.round(m.d * (y - s.m) + m.f);
  clipped(c, sx + s.from, sy + s.from, s.px, s.px, () => c.drawImage(s.cv, sx, sy));
  c.restore();
}

// A cloud layer's copies mixed by weight, made once per sky step: during dawn and dusk two
// or three copies would otherwise be drawn under globalAlpha every frame, which a software
// canvas pays ~3x for. Mixing onto clear tiles and then copying them gives the same picture;
// the tiles of the step before are reused for the next.
const BLENDS = new Map();

function compose(mix, wPx, hPx, alpha, mirror) {
  const layers = mix.map(([img, wt, share]) => [tiled(img, wPx, hPx, mirror, share * alpha), wt]);
  const tw = layers[0][0].tw;
  const t = { w: wPx, h: hPx, tw, parts: [] };
  for (let x = 0, k = 0; x < wPx; x += tw, k++) {
    // The copies share the picture's clear rows at the top (a cloud's alpha is never 1).
    const top = Math.min(...layers.map(([src]) => src.parts[k].top));
    const cv = reusable(Math.min(tw, wPx - x), hPx - top);
    const g = cv.getContext('2d');
    for (const [src, wt] of layers) {
      const p = src.parts[k];
      g.globalAlpha = wt > 0.995 ? 1 : wt;
      if (p.cv) g.drawImage(p.cv, 0, p.top - top);
      if (p.opq) g.drawImage(p.opq, 0, p.mid - top);
    }
    t.parts.push({ top, mid: hPx, cv, opq: null });
  }
  return t;
}

function blend(i, q, src, mix, wPx, hPx, alpha) {
  const key = `${q}.${wPx}.${hPx}`;
  const hit = BLENDS.get(i);
  if (hit && hit.key === key && hit.src === src) return hit.pair;
  if (hit) for (const t of hit.pair) for (const p of t.parts) recycle(p.cv);
  const pair = [compose(mix, wPx, hPx, alpha, false), compose(mix, wPx, hPx, alpha, true)];
  BLENDS.set(i, { key, src, pair });
  return pair;
}

// A cloud layer's size on screen (virtual px), its repeat's offset, and its copies mixed by the
// weights of the hour (copy, weight, share of the layer's alpha).
function cloudSize(src, fw) {
  const w = fw * view.VW;
  return [
    w,
    (w * (src.day.naturalHeight || src.day.height)) / (src.day.naturalWidth || src.day.width),
  ];
}
const cloudOffset = ([, par, drift, , , , off], camX, clock) => -(par * camX + drift * clock) + off;
// Each copy of a cloud picture and its share of the layer's alpha.
const COPY_SHARES = [
  ['day', 1],
  ['warm', 1],
  ['night', 0.45],
];
const cloudMix = (src, wts) =>
  COPY_SHARES.map(([k, share]) => [src[k], wts[k], share]).filter(
    ([, wt, share]) => share * wt >= 0.01,
  );

// A layer's picture drawn straight into a far-back tile at its size on screen, plain and then
// mirrored, where the repeat lays them from the tile's left edge x0. The tiles are painted a band
// a frame, so no screen-sized scaled copy of the picture is made (each costs a software canvas
// a tenth of a second or more, a stall when night falls for the first time).
function layPair(g, im, x0, yPx, wPx, hPx) {
  const W = g.canvas.width;
  g.imageSmoothingQuality = 'high';
  if (-x0 < W && wPx - x0 > 0) g.drawImage(im, -x0, yPx, wPx, hPx);
  if (wPx - x0 < W && 2 * wPx - x0 > 0) {
    g.save();
    g.translate(2 * wPx - x0, yPx);
    g.scale(-1, 1);
    g.drawImage(im, 0, 0, wPx, hPx);
    g.restore();
  }
}

// What the sky's far back holds at step k (see skyBase): the gradient with the stars added at
// the step's night strength once they are out, else with the cirrus veil over it; the gradient
// alone while the night picture is on its way (the stars are drawn in code then).
const SKY = {};
const STOPS = [0, 0.62, 1];

function stepOf(k) {
  const { W, SC, VH } = view;
  const ek = sunHeight(k / SKY_STEPS);
  const na = nightOf(ek);
  const step = {
    colors: skyColors(ek).map(css),
    stops: STOPS,
    hPx: VH * SC,
    spanPx: 0.86 * VH * SC,
  };
  const tag = `${k}.${W}.${SC}.${VH}`;
  if (na > 0.01) {
    const night = realLayer(`${FSKY}night.jpg`);
    if (!ready(night))
      return { ...step, mode: 'plain', key: `plain.${tag}`, period: W, paint() {} };
    const [w, h] = starSize(night);
    const wPx = Math.round(w * SC);
    const hPx = Math.round(h * SC);
    return {
      ...step,
      mode: 'stars',
      key: `stars.${tag}`,
      period: 2 * wPx,
      paint(g, x0) {
        g.globalCompositeOperation = 'lighter';
        g.globalAlpha = na;
        layPair(g, night, x0, 0, wPx, hPx);
      },
    };
  }
  const [kind, , , fy, fw, alpha] = CLOUDS[0];
  const src = cloudSource(kind);
  const [w, h] = cloudSize(src, fw);
  const wPx = Math.round(w * SC);
  const hPx = Math.round(h * SC);
  const mix = cloudMix(src, cloudWeights(ek));
  return {
    ...step,
    mode: 'cirrus',
    key: `cirrus.${tag}.${ready(realLayer(`${FSKY}${kind}.webp`))}`,
    period: 2 * wPx,
    paint(g, x0) {
      // Each copy laid over the gradient in turn gives what the mixed layer laid over it does.
      const yPx = Math.round(fy * VH * SC);
      for (const [img, wt, share] of mix) {
        g.globalAlpha = (wt > 0.995 ? 1 : wt) * share * alpha;
        layPair(g, img, x0, yPx, wPx, hPx);
      }
    },
  };
}

// The running sky of each level record: when its day began, how dark (na) and how warm the
// light is now. The level's tiles and props read it; `L.skyP` (tests) pins the phase.
const SKY_NOW = new WeakMap();

/** The sky record of level record L. */
export function skyNow(L) {
  let s = SKY_NOW.get(L);
  if (!s) SKY_NOW.set(L, (s = { t0: null, na: 0, warm: 0 }));
  return s;
}

/** The whole sky for the level record L (and its sky record: start, darkness, warmth). */
export function drawSkyCycle(c, L, camX, clock) {
  const { VW, VH, SC } = view;
  const sky = skyNow(L);
  if (sky.t0 === null) sky.t0 = clock;
  const p = skyPhase(clock, sky.t0, L.skyP);
  const e = sunHeight(p);
  const hz = 0.86 * VH;
  // The sky's colours step once per 1/64 of the cycle (the gradient runs to the horizon and
  // holds its last colour below it); its far back is painted once per step and copied 1:1.
  const q = Math.round(p * SKY_STEPS) % SKY_STEPS;
  const base = skyBase(SKY, q, (q + 1) % SKY_STEPS, stepOf);
  const mode = base.step.mode;
  let ox = 0;
  if (mode === 'stars') ox = starOffset(camX, clock);
  else if (mode === 'cirrus') ox = cloudOffset(CLOUDS[0], camX, clock);
  drawBase(c, base, Math.round(ox * SC));
  const na = nightOf(e);
  sky.na = na;
  sky.warm = warmthOf(e);
  if (na > 0.01) {
    if (mode === 'plain') codeStars(c, na, camX, clock);
    planets(c, na, camX);
  }
  let sun = null;
  if (e > -0.12 && p < 0.64) {
    const low = 1 - clamp(e / 0.35, 0, 1);
    const rad = 7 + 2.5 * low;
    const x = VW * (0.06 + (0.88 * p) / DAY);
    const y = hz - Math.max(-0.12, e) * (hz - 22);
    // With the sun's whole glow above the cumulus and the cirrus under it (in the far back), no
    // cloud comes between the glow under the clouds and the one over them, so the two are added
    // as one of their summed strength (a big added copy less) under the sun's disc.
    const merged = mode === 'cirrus' && y + glowRadius(low) <= CLOUDS[1][3] * VH;
    sun = { x, y, low, merged };
    sunGlow(c, x, y, low, merged ? 1.5 : 1);
    c.fillStyle = merged ? discWithGlow(c, x, y, rad, low) : rgbCss(discRgb(low));
    c.beginPath();
    c.arc(x, y, rad, 0, Math.PI * 2);
    c.fill();
  }
  // The clouds' colours step with the sky's.
  const wts = cloudWeights(sunHeight(q / SKY_STEPS));
  const settled = cloudsSettled();
  if (settled) prepareClouds();
  CLOUDS.forEach((layer, i) => {
    if (!settled || (i === 0 && mode === 'cirrus')) return;
    const [kind, , , fy, fw, alpha] = layer;
    const src = cloudSource(kind);
    const [w, h] = cloudSize(src, fw);
    const ox = cloudOffset(layer, camX, clock);
    const mix = cloudMix(src, wts);
    // The layer's alpha is baked into the copies, so a full weight draws without globalAlpha.
    if (mix.length === 1 && mix[0][1] > 0.995) {
      mirroredRow(c, mix[0][0], ox, fy * VH, w, h, mix[0][2] * alpha);
    } else if (mix.length) {
      const [a, b] = blend(i, q, src, mix, Math.round(w * SC), Math.round(h * SC), alpha);
      tiledRow(c, a, b, ox, fy * VH);
    }
  });
  if (sun && !sun.merged) sunGlow(c, sun.x, sun.y, sun.low, 0.5);
}
