// The film's painted-once pictures: light sprites, the rays, the grain, the vignette, the beam,
// the flag, the family's sunlit pictures and the two cloud groups.
import { FLAG_DESIGN, FLAG_PX, FLAG_STRIPS_MAX, paintFlag } from './flag.js';
import { GROUP_TOP, groupLayout } from './family.js';
import { seeded } from './rand.js';

export function makeCanvas(w, h) {
  const c = document.createElement('canvas');
  c.width = Math.max(1, Math.ceil(w));
  c.height = Math.max(1, Math.ceil(h));
  return c;
}

const GLOW_PX = 128;
export const LIGHTS = {
  white: [255, 252, 240],
  warm: [255, 196, 110],
  gold: [255, 214, 140],
};

/**
 * A round glow: full at the centre, 0.55 at a quarter, clear at the edge. That profile is the sum
 * of two straight fades, one over the whole radius from 0.55 / 0.75 and one over its first quarter
 * from the rest, so it can be laid as two plain gradients added together: [reach, strength].
 */
const GLOW_PARTS = [
  [1, 0.55 / 0.75],
  [0.25, 1 - 0.55 / 0.75],
];

/**
 * Adds the glow in colour rgb, `size` across and centred on (x, y), onto g at g's opacity: its two
 * parts as plain gradients, each a fade from its strength in the middle to clear at its reach.
 */
export function layGlow(g, [r, gr, b], x, y, size) {
  const was = g.globalCompositeOperation;
  g.globalCompositeOperation = 'lighter';
  for (const [reach, at0] of GLOW_PARTS) {
    const k = (reach * size) / 2;
    const grad = g.createRadialGradient(x, y, 0, x, y, k);
    grad.addColorStop(0, `rgba(${r},${gr},${b},${at0})`);
    grad.addColorStop(1, `rgba(${r},${gr},${b},0)`);
    g.fillStyle = grad;
    g.fillRect(x - k, y - k, 2 * k, 2 * k);
  }
  g.globalCompositeOperation = was;
}

/** The glow as a 128 px sprite, for the small lights (dust and sparks) drawn many times. */
export function glowSprite(rgb) {
  const c = makeCanvas(GLOW_PX, GLOW_PX);
  layGlow(c.getContext('2d'), rgb, GLOW_PX / 2, GLOW_PX / 2, GLOW_PX);
  return c;
}

/** 46 thin seeded rays from the middle of a 512 px square, each fading outward. */
export function raysSprite(size = 512) {
  const c = makeCanvas(size, size);
  const x = c.getContext('2d');
  const r = seeded(3);
  const h = size / 2;
  for (let i = 0; i < 46; i++) {
    const a = r() * Math.PI * 2;
    const half = 0.01 + r() * 0.05;
    const len = (0.3 + r() * 0.2) * size;
    const o = 0.18 + r() * 0.25;
    const gr = x.createRadialGradient(h, h, 0, h, h, len);
    gr.addColorStop(0, `rgba(255,246,222,${o})`);
    gr.addColorStop(1, 'rgba(255,246,222,0)');
    x.fillStyle = gr;
    x.beginPath();
    x.moveTo(h, h);
    x.lineTo(h + Math.cos(a - half) * len, h + Math.sin(a - half) * len);
    x.lineTo(h + Math.cos(a + half) * len, h + Math.sin(a + half) * len);
    x.closePath();
    x.fill();
  }
  return c;
}

/**
 * The grain: a 256 px tile of grey noise (128 ± 45), laid over the film as an overlay at 0.07.
 * Over the picture's mid-tones an overlay of grey g moves a pixel by 0.07 × (g − 128); the tile
 * is kept as that move already made (white or black at the matching strength), so the film lays
 * it with a plain blend, several times cheaper on a software-drawn page.
 */
export function grainTile(size = 256, strength = 0.07) {
  const c = makeCanvas(size, size);
  const x = c.getContext('2d');
  const img = x.createImageData(size, size);
  const r = seeded(5);
  for (let i = 0; i < img.data.length; i += 4) {
    const v = 128 + Math.round((r() * 2 - 1) * 45);
    const up = v >= 128 ? 255 : 0;
    img.data[i] = img.data[i + 1] = img.data[i + 2] = up;
    img.data[i + 3] = Math.round(2 * strength * Math.abs(v - 128));
  }
  x.putImageData(img, 0, 0);
  return c;
}

/**
 * The vignette, clear inside and warm dark toward the corners, at the canvas's own size: laid
 * pixel for pixel it costs a tenth of a smaller one stretched over the screen.
 */
export function vignette(w, h) {
  const c = makeCanvas(w, h);
  const x = c.getContext('2d');
  const cw = c.width;
  const ch = c.height;
  const gr = x.createRadialGradient(
    cw / 2,
    ch / 2,
    0.35 * Math.min(cw, ch),
    cw / 2,
    ch / 2,
    0.55 * Math.hypot(cw, ch),
  );
  gr.addColorStop(0, 'rgba(10,4,0,0)');
  gr.addColorStop(1, 'rgba(10,4,0,.55)');
  x.fillStyle = gr;
  x.fillRect(0, 0, cw, ch);
  return c;
}

/** The beam: a bell-shaped column, brighter downward, fading out over its last 18 %. */
export function beamSprite(w = 128, h = 256) {
  const c = makeCanvas(w, h);
  const x = c.getContext('2d');
  const img = x.createImageData(w, h);
  for (let j = 0; j < h; j++) {
    const v = j / (h - 1);
    const down = (0.35 + 0.65 * v) * (v > 0.82 ? 1 - (v - 0.82) / 0.18 : 1);
    for (let i = 0; i < w; i++) {
      const u = (i + 0.5) / w - 0.5;
      const bell = Math.exp(-((u / 0.2) ** 2));
      const k = (j * w + i) * 4;
      img.data[k] = 255;
      img.data[k + 1] = 244;
      img.data[k + 2] = 214;
      img.data[k + 3] = Math.round(255 * bell * down);
    }
  }
  x.putImageData(img, 0, 0);
  return c;
}

/** The flag painted once, and a soft dark copy for its shadow. */
export function flagPictures() {
  const d = FLAG_DESIGN;
  const cloth = makeCanvas(d.w * FLAG_PX, d.h * FLAG_PX);
  paintFlag(cloth.getContext('2d'));
  // The cloth as the film shades it each moment, at about the largest size it is shown; `base`
  // is the painted cloth brought to that size once, so each moment starts from a plain copy.
  const flat = makeCanvas(440, 320);
  const base = makeCanvas(flat.width, flat.height);
  const b = base.getContext('2d');
  b.imageSmoothingQuality = 'high';
  b.drawImage(cloth, 0, 0, base.width, base.height);
  // its soft shadow, at the same size (it is blurred, so nothing is lost)
  const k = flat.width / cloth.width;
  const pad = Math.round(24 * k);
  const shadow = makeCanvas(flat.width + 2 * pad, flat.height + 2 * pad);
  const s = shadow.getContext('2d');
  s.filter = `blur(${14 * k}px)`;
  s.fillStyle = 'rgb(30,18,24)';
  s.fillRect(pad, pad, flat.width, flat.height);
  const tint = flat.getContext('2d').createLinearGradient(0, 0, 0, flat.height);
  tint.addColorStop(0, 'rgba(255,196,130,.16)');
  tint.addColorStop(1, 'rgba(60,36,70,.2)');
  const row = makeCanvas(FLAG_STRIPS_MAX, 1);
  const rowData = row.getContext('2d').createImageData(FLAG_STRIPS_MAX, 1);
  // where a fading cloth is made whole before it is laid at its opacity
  const scratch = makeCanvas(560, 440);
  return { base, shadow, pad, flat, tint, row, rowData, scratch };
}

/** A plate under a film of colour at an opacity, laid together once. */
export function filmed(img, color, a) {
  if (!img) return null;
  const c = makeCanvas(img.naturalWidth || img.width, img.naturalHeight || img.height);
  const x = c.getContext('2d');
  x.drawImage(img, 0, 0);
  x.globalAlpha = a;
  x.fillStyle = color;
  x.fillRect(0, 0, c.width, c.height);
  return c;
}

/** A member's picture in the warm light of the sunset, tinted once on its own pixels. */
export function sunlit(img) {
  const c = makeCanvas(img.naturalWidth || img.width, img.naturalHeight || img.height);
  const x = c.getContext('2d');
  x.drawImage(img, 0, 0);
  x.globalCompositeOperation = 'source-atop';
  x.fillStyle = 'rgba(255,170,90,.10)';
  x.fillRect(0, 0, c.width, c.height);
  const gr = x.createLinearGradient(0, 0, c.width, 0);
  gr.addColorStop(0, 'rgba(255,190,110,0)');
  gr.addColorStop(1, 'rgba(255,190,110,.22)');
  x.fillStyle = gr;
  x.fillRect(0, 0, c.width, c.height);
  return c;
}

/**
 * The cloud with the whole family standing in it (their `front` or `back` pictures): members on
 * their rows, each with a soft shadow, the cloud's front again over their feet, then the light
 * of the sunset over everything.
 */
export function cloudGroup(cloud, members, side) {
  const W = cloud.naturalWidth || cloud.width;
  const H = cloud.naturalHeight || cloud.height;
  const c = makeCanvas(W, H + GROUP_TOP);
  const x = c.getContext('2d');
  x.drawImage(cloud, 0, GROUP_TOP);
  const spots = groupLayout(
    members.map((m) => m.h),
    W,
    H,
  );
  for (const s of spots) {
    const pic = members[s.i][side];
    if (!pic) continue;
    const w = (s.h * pic.width) / pic.height;
    x.save();
    const sh = x.createRadialGradient(0, 0, 0, 0, 0, 1);
    sh.addColorStop(0, 'rgba(70,50,80,.35)');
    sh.addColorStop(1, 'rgba(70,50,80,0)');
    x.translate(s.x, s.y);
    x.scale(w * 0.75, s.h * 0.07);
    x.fillStyle = sh;
    x.beginPath();
    x.arc(0, 0, 1, 0, Math.PI * 2);
    x.fill();
    x.restore();
    x.drawImage(pic, s.x - w / 2, s.y - s.h, w, s.h);
  }
  // The cloud's front over their feet, fading in from 20 % to 42 % of its height.
  const front = makeCanvas(W, H);
  const f = front.getContext('2d');
  f.drawImage(cloud, 0, 0);
  f.globalCompositeOperation = 'destination-in';
  const fade = f.createLinearGradient(0, 0.2 * H, 0, 0.42 * H);
  fade.addColorStop(0, 'rgba(0,0,0,0)');
  fade.addColorStop(1, 'rgba(0,0,0,1)');
  f.fillStyle = fade;
  f.fillRect(0, 0, W, H);
  x.drawImage(front, 0, GROUP_TOP);
  x.globalCompositeOperation = 'source-atop';
  const sun = x.createLinearGradient(0, 0, 0, c.height);
  sun.addColorStop(0, 'rgba(255,196,130,.20)');
  sun.addColorStop(0.5, 'rgba(255,170,120,.08)');
  sun.addColorStop(1, 'rgba(110,80,110,.32)');
  x.fillStyle = sun;
  x.fillRect(0, 0, c.width, c.height);
  return c;
}
