// Drawing the film at time t onto its canvas, from the timeline's records: the hills with the
// rising cloud, Jerusalem with the light, the flag and the House, the House up close, the gates
// with the family walking in, then the film's look over everything.
import { coverPlate } from './cover.js';
import { dust, sparks } from './motes.js';
import { LIGHTS, layGlow } from './paint.js';
import { flagStrips } from './flag.js';
import {
  DOME,
  EPATCH,
  FLAG,
  GATE,
  HOUSE,
  MOUNT,
  PLATE_H,
  PLATE_W,
  TEMPLE_LIGHT,
  filmAt,
  lerp,
} from './timeline.js';

// A picture that has not loaded (or failed) is simply left out.
const ok = (im) => im && (im.naturalWidth || im.width) > 0;
const wOf = (im) => im.naturalWidth || im.width;
const hOf = (im) => im.naturalHeight || im.height;

// Pictures drawn at about their size or larger (plates, lights, wisps) are smoothed plainly:
// the fine filter only pays where a picture is drawn much smaller (the family far off).
const plain = (g) => (g.imageSmoothingQuality = 'low');
const fine = (g) => (g.imageSmoothingQuality = 'high');
const smoothFor = (g, drawn, natural) => (drawn < 0.6 * natural ? fine(g) : plain(g));

function plate(g, img, W, H, p, a) {
  const m = coverPlate(W, H, ok(img) ? wOf(img) : PLATE_W, ok(img) ? hOf(img) : PLATE_H, p);
  if (ok(img) && a > 0) {
    plain(g);
    g.globalAlpha = a;
    g.drawImage(img, m.x, m.y, m.w, m.h);
  }
  return m;
}

// A round glow `size` across centred on (x, y) in colour rgb, added onto the picture. It is laid
// as two plain two-stop gradients that add up to the glow's three-stop profile: a software-drawn
// page fills those three times faster than the profile itself, and many times faster than the
// small sprite stretched over the screen.
function light(g, rgb, x, y, size, a) {
  if (a <= 0.002 || size <= 0) return;
  g.globalAlpha = Math.min(1, a);
  layGlow(g, rgb, x, y, size);
}

// A picture `size` across centred on (x, y), turned by rot, added onto the picture (the rays).
function sprite(g, spr, x, y, size, a, rot = 0) {
  if (a <= 0.002 || size <= 0) return;
  plain(g);
  g.globalCompositeOperation = 'lighter';
  g.globalAlpha = Math.min(1, a);
  if (rot) {
    g.save();
    g.translate(x, y);
    g.rotate(rot);
    g.drawImage(spr, -size / 2, -size / 2, size, size);
    g.restore();
  } else g.drawImage(spr, x - size / 2, y - size / 2, size, size);
  g.globalCompositeOperation = 'source-over';
}

// A cloud group centred on (x, y) with 62 % of its height above that point.
function group(g, pic, x, y, w, a) {
  if (!pic || a <= 0) return;
  smoothFor(g, w, pic.width);
  const h = (w * pic.height) / pic.width;
  g.globalAlpha = Math.min(1, a);
  g.drawImage(pic, x - w / 2, y - 0.62 * h, w, h);
}

function motes(g, spr, t, box, a, size, n) {
  if (a <= 0.002) return;
  const [bx, by, bw, bh] = box;
  g.globalCompositeOperation = 'lighter';
  for (const d of dust(t, n)) {
    const s = size * (0.5 + d.s);
    g.globalAlpha = Math.min(1, a * (0.35 + 0.65 * d.a));
    g.drawImage(spr, bx + d.u * bw - s / 2, by + d.v * bh - s / 2, s, s);
  }
  g.globalCompositeOperation = 'source-over';
}

function wisp(g, img, x, y, w, a, flip = false) {
  if (!ok(img) || a <= 0.002) return;
  plain(g);
  const h = (w * hOf(img)) / wOf(img);
  g.globalAlpha = Math.min(1, a);
  if (flip) {
    g.save();
    g.translate(x + w, y - h / 2);
    g.scale(-1, 1);
    g.drawImage(img, 0, 0, w, h);
    g.restore();
  } else g.drawImage(img, x, y - h / 2, w, h);
}

function hills(g, W, H, s, t, bob, A) {
  // the plate under its warm film, laid together once at load
  plate(g, A.hillsWarm || A.pics.hills, W, H, s.plate, 1);
  const c = s.cloud;
  if (c.back < 1) group(g, A.groups.front, c.x * W, c.y * H, c.w * W, 1);
  group(g, A.groups.back, c.x * W, c.y * H, c.w * W, c.back);
  for (const w of s.wisps) wisp(g, A.pics.wisp, w.x * W, w.y * H, w.w * W, w.a, w.y < 0.5);
  motes(g, A.gold, t, [0.55 * W, 0, 0.45 * W, 0.5 * H], s.dust, 0.012 * H, 30);
}

// Where the flag stands on the plate: the pole's foot and top, its width, and the cloth's box.
function flagPlace(m) {
  const [fx, fy] = m.at(FLAG.x, FLAG.y);
  const cw = FLAG.w * m.w;
  const ch = cw * FLAG.aspect;
  const pw = Math.max(2, 0.032 * cw);
  const top = fy - FLAG.pole * m.h;
  return { fx, fy, cw, ch, pw, top, x0: fx + pw / 2, y0: top + 0.03 * ch };
}

function flag(g, m, t, a, A) {
  const { fx, fy, cw, ch, pw, top, x0, y0 } = flagPlace(m);
  const strips = flagStrips(t, cw, ch);
  const { base, shadow, pad, scratch, flat, row, rowData } = A.flag;
  // the flat cloth, its painted base and its shadow (with a margin of `pad`) share one size
  const fw = flat.width;
  const fh = flat.height;
  // While it fades, the cloth is made whole first and then laid at its opacity: strips laid one
  // by one at part opacity would show their overlaps as thin lines.
  const bx = x0 - 2;
  const by = y0 - 0.2 * ch;
  const bw = Math.ceil(cw * 1.08 + 6);
  const bh = Math.ceil(ch * 1.45);
  const whole = a < 0.999 && bw <= scratch.width && bh <= scratch.height;
  const c = whole ? scratch.getContext('2d') : g;
  const ox = whole ? bx : 0;
  const oy = whole ? by : 0;
  if (whole) {
    c.globalCompositeOperation = 'source-over';
    c.clearRect(0, 0, bw, bh);
  }
  const k = whole ? 1 : a;
  plain(c);
  // a faint soft shadow of the cloth behind it, in wider slices (it is blurred anyway)
  c.globalAlpha = 0.18 * k;
  for (let i = 0; i < strips.length; i += 4) {
    const s = strips[i];
    const e = strips[Math.min(strips.length - 1, i + 3)];
    const u0 = s.u0 * fw + pad;
    const u1 = e.u1 * fw + pad;
    const h = ch * s.squash;
    c.drawImage(
      shadow,
      u0,
      0,
      u1 - u0,
      fh + 2 * pad,
      x0 - ox + s.x + 0.03 * cw,
      y0 - oy + s.dy + (ch - h) / 2 + 0.05 * ch - (pad / fh) * h,
      e.x + e.w - s.x + 1,
      h * (1 + (2 * pad) / fh),
    );
  }
  // the flat cloth with this moment's shading across its folds (one pixel a strip, stretched
  // smoothly over it) and the warm-to-shade tint from top to bottom, then cut into the strips
  const f = flat.getContext('2d');
  f.globalCompositeOperation = 'copy';
  f.globalAlpha = 1;
  f.drawImage(base, 0, 0);
  const d = rowData.data;
  strips.forEach((s, i) => {
    const dark = s.dark > 0;
    d[i * 4] = dark ? 20 : 255;
    d[i * 4 + 1] = dark ? 14 : 248;
    d[i * 4 + 2] = dark ? 40 : 235;
    d[i * 4 + 3] = Math.round(255 * (dark ? s.dark : s.light));
  });
  row.getContext('2d').putImageData(rowData, 0, 0);
  f.globalCompositeOperation = 'source-atop';
  f.drawImage(row, 0, 0, strips.length, 1, 0, 0, fw, fh);
  f.fillStyle = A.flag.tint;
  f.fillRect(0, 0, fw, fh);
  c.globalAlpha = k;
  for (const s of strips) {
    const h = ch * s.squash;
    c.drawImage(
      flat,
      s.u0 * fw,
      0,
      (s.u1 - s.u0) * fw,
      fh,
      x0 - ox + s.x,
      y0 - oy + s.dy + (ch - h) / 2,
      s.w + 0.7,
      h,
    );
  }
  if (whole) {
    g.globalAlpha = a;
    g.drawImage(scratch, 0, 0, bw, bh, bx, by, bw, bh);
  }
  // the brushed pole, its gold ball, its dark foot and the halyard rings
  g.globalAlpha = a;
  const metal = g.createLinearGradient(fx - pw / 2, 0, fx + pw / 2, 0);
  metal.addColorStop(0, '#6a6660');
  metal.addColorStop(0.45, '#f1ece2');
  metal.addColorStop(1, '#5a5650');
  g.fillStyle = metal;
  g.fillRect(fx - pw / 2, top, pw, fy - top);
  g.fillStyle = 'rgba(30,20,16,.7)';
  g.beginPath();
  g.ellipse(fx, fy, pw * 2.2, pw * 0.7, 0, 0, Math.PI * 2);
  g.fill();
  const ball = g.createRadialGradient(fx - pw * 0.4, top - pw * 1.4, 0, fx, top - pw, pw * 1.5);
  ball.addColorStop(0, '#fff3c0');
  ball.addColorStop(0.5, '#e8b640');
  ball.addColorStop(1, '#8a5a10');
  g.fillStyle = ball;
  g.beginPath();
  g.arc(fx, top - pw, pw * 1.3, 0, Math.PI * 2);
  g.fill();
  g.strokeStyle = 'rgba(60,56,50,.9)';
  g.lineWidth = Math.max(1, pw * 0.3);
  const s0 = strips[0];
  for (const k of [0.08, 0.92]) {
    g.beginPath();
    g.ellipse(fx + pw * 0.3, y0 + s0.dy + ch * k, pw * 0.9, pw * 0.45, 0, 0, Math.PI * 2);
    g.stroke();
  }
}

function beam(g, W, H, m, t, k, a, A) {
  const [fx, fy] = m.at(DOME[0], DOME[1] + 0.03);
  const hw = 0.15 * m.w * (1 + 0.04 * Math.sin(1.3 * t));
  const top = -0.12 * H;
  const bottom = lerp(-0.05 * H, fy, Math.min(1, 1.15 * k));
  if (bottom <= top) return;
  g.globalCompositeOperation = 'lighter';
  for (const [op, wide] of [
    [0.5, 2],
    [0.35, 0.8],
  ]) {
    g.globalAlpha = op * k * a;
    g.drawImage(A.beam, fx - (wide * hw) / 2, top, wide * hw, bottom - top);
  }
  g.globalCompositeOperation = 'source-over';
  if (bottom > 0) light(g, LIGHTS.warm, fx, bottom, 1.3 * hw, 0.7 * k * a);
}

function house(g, W, H, m, t, s, A) {
  const img = A.pics.house;
  const [hx, hy] = m.at(HOUSE.x, HOUSE.y);
  const hw = HOUSE.w * m.w;
  const hh = ok(img) ? (hw * hOf(img)) / wOf(img) : hw * 0.39;
  const fy = lerp(-0.02 * H, hy, s.p);
  const fx = hx + s.sway * hw * 0.8;
  light(g, LIGHTS.gold, fx, fy - hh * 0.5, 2.2 * hw, 0.4 * s.a);
  if (ok(img)) {
    smoothFor(g, hw, wOf(img));
    g.save();
    g.globalAlpha = Math.min(1, s.a);
    g.translate(fx, fy - hh / 2);
    g.rotate(s.sway);
    g.drawImage(img, -hw / 2, -hh / 2, hw, hh);
    g.restore();
  }
  // the soft cloud it rides on, melting away once it has settled
  const cw = 1.9 * hw;
  wisp(g, A.pics.wisp, fx - cw * 0.55, fy - 0.02 * hh, cw, s.a * s.cloud * 0.9);
  wisp(g, A.pics.wisp, fx - cw * 0.45, fy + 0.06 * hh, cw * 0.9, s.a * s.cloud * 0.75, true);
  if (s.rest > 0) {
    light(g, LIGHTS.white, hx, hy - hh * 1.05, 1.2 * hw, 0.3 * s.rest * s.a);
    sprite(g, A.rays, hx, hy - hh * 1.05, 2.2 * hw, 0.3 * s.rest * s.a, 0.02 * t);
  }
}

function jlm(g, W, H, s, t, bob, A) {
  const a = s.a;
  const m = plate(g, A.pics.jlm, W, H, s.plate, a);
  const img = A.pics.jlm_e;
  if (s.empty > 0 && ok(img)) {
    g.globalAlpha = Math.min(1, s.empty);
    const [ex, ey] = m.at(EPATCH[0] / PLATE_W, EPATCH[1] / PLATE_H);
    const k = m.w / PLATE_W;
    g.drawImage(img, ex, ey, wOf(img) * k, hOf(img) * k);
  }
  if (s.flag > 0) flag(g, m, t, s.flag, A);
  const fp = flagPlace(m);
  const mid = [fp.x0 + fp.cw / 2, fp.y0 + fp.ch / 2];
  if (s.beam > 0) beam(g, W, H, m, t, s.beam, a, A);
  const [dx, dy] = m.at(DOME[0], DOME[1]);
  if (s.glow > 0) {
    const gl = s.glow * a;
    light(g, LIGHTS.warm, dx, dy, 0.34 * m.w, 0.6 * gl);
    light(g, LIGHTS.white, dx, dy, 0.16 * m.w * (0.8 + 0.4 * gl), 0.9 * gl);
    light(g, LIGHTS.white, mid[0], mid[1], 0.12 * m.w * (0.8 + 0.4 * gl), 0.7 * gl);
  }
  if (s.sparks > 0 && s.sparks < 1) {
    const src = [
      [dx, dy, 0.1 * m.w, 0],
      [mid[0], mid[1], 0.07 * m.w, 1],
    ];
    g.globalCompositeOperation = 'lighter';
    for (const [x, y, u, salt] of src)
      for (const p of sparks(s.sparks, salt)) {
        const z = 0.012 * m.w * (0.5 + p.s);
        g.globalAlpha = p.a * a;
        g.drawImage(A.gold, x + p.x * u - z / 2, y - p.y * u * 2 - z / 2, z, z);
      }
    g.globalCompositeOperation = 'source-over';
  }
  if (s.house) house(g, W, H, m, t, s.house, A);
  const [mx, my] = m.at(MOUNT[0], MOUNT[1]);
  motes(
    g,
    A.gold,
    t,
    [mx - 0.28 * m.w, my - 0.22 * m.h, 0.56 * m.w, 0.4 * m.h],
    s.dust * a,
    0.012 * H,
    40,
  );
  const c = s.cloud;
  if (c.a > 0) {
    const x = lerp(0.22 * W, mx - 0.05 * m.w, c.glide);
    const y = lerp(0.8 * H, my + 0.05 * m.h, c.glide) + bob * H * (1 - c.glide);
    group(g, A.groups.back, x, y, c.w * W, c.a);
  }
  if (s.wisps > 0) {
    wisp(g, A.pics.wisp, -0.25 * W + 0.02 * W * t, 0.86 * H, 0.9 * W, 0.45 * s.wisps * a);
    wisp(g, A.pics.wisp, 0.1 * W - 0.015 * W * t, 0.62 * H, 0.7 * W, 0.3 * s.wisps * a, true);
  }
}

function temple(g, W, H, s, t, bob, A) {
  const m = plate(g, A.pics.temple2, W, H, s.plate, s.a);
  const [lx, ly] = m.at(TEMPLE_LIGHT[0], TEMPLE_LIGHT[1]);
  light(g, LIGHTS.warm, lx, ly, 0.8 * W, 0.35 * s.a);
  sprite(g, A.rays, lx, ly, 1.1 * W, 0.45 * s.a, 0.03 * t);
  light(g, LIGHTS.white, lx, ly, 0.26 * W, 0.4 * s.a);
  motes(g, A.gold, t, [lx - 0.35 * W, ly - 0.1 * H, 0.7 * W, 0.6 * H], 0.5 * s.a, 0.01 * H, 36);
  const c = s.cloud;
  group(g, A.groups.back, c.x * W, (c.y + bob) * H, c.w * W, c.a * s.a);
}

function gate(g, W, H, s, t, bob, A) {
  const m = plate(g, A.pics.gate, W, H, s.plate, s.a);
  const [gx, gy] = m.at(GATE[0], GATE[1]);
  const L = s.light * s.a;
  light(g, LIGHTS.warm, gx, gy, 1.2 * W, 0.45 * L);
  sprite(g, A.rays, gx, gy, 1.4 * W, 0.45 * L, 0.02 * t);
  light(g, LIGHTS.white, gx, gy, 0.45 * W * (0.7 + 0.5 * s.light), 0.75 * L);
  motes(g, A.gold, t, [gx - 0.4 * W, gy - 0.35 * H, 0.8 * W, 0.8 * H], 0.5 * s.a, 0.01 * H, 36);
  for (const w of s.walkers) {
    const pic = A.members[w.i]?.back;
    if (!pic) continue;
    const h = w.h * H;
    const ww = (h * pic.width) / pic.height;
    const x = lerp(w.x0 * W, gx + w.x1 * W, w.ex);
    const y = lerp(w.y0 * H, gy + w.y1 * H, w.ey) - w.bounce * H;
    g.globalAlpha = w.a * s.a;
    g.drawImage(pic, x - ww / 2, y - h, ww, h);
  }
  if (s.veil > 0) {
    g.globalAlpha = s.veil;
    g.fillStyle = '#fffaf0';
    g.fillRect(0, 0, W, H);
  }
}

/**
 * Draws the film at time t onto g (W × H pixels). `look` holds the vignette, the grain pattern
 * (absent on phones and tablets) and the grain's offset for this frame.
 */
export function drawFilm(g, W, H, t, A, look = {}) {
  const f = filmAt(t, A.heights);
  g.globalCompositeOperation = 'source-over';
  g.globalAlpha = 1;
  // A scene whose plate is laid whole hides every scene before it, so those are not drawn; and
  // the black goes only under a first plate that does not cover the screen.
  const scenes = [
    ['hills', f.hills && { ...f.hills, a: 1 }, hills],
    ['jlm', f.jlm, jlm],
    ['temple2', f.temple, temple],
    ['gate', f.gate, gate],
  ].filter(([, s]) => s);
  let from = 0;
  scenes.forEach(([name, s], i) => {
    if (s.a >= 1 && ok(A.pics[name])) from = i;
  });
  const [base, s0] = scenes[from] || [];
  if (!s0 || s0.a < 1 || !ok(A.pics[base])) {
    g.fillStyle = '#000';
    g.fillRect(0, 0, W, H);
  }
  for (const [, s, draw] of scenes.slice(from)) draw(g, W, H, s, f.t, f.bob, A);
  g.globalAlpha = 1;
  plain(g);
  if (look.vignette) g.drawImage(look.vignette, 0, 0, W, H);
  if (look.grain) {
    // The grain tile already holds the overlay's light and dark at its strength. It is laid
    // copy by copy at whole pixels: a software-drawn page lays a picture pixel for pixel several
    // times faster than it fills a pattern over the screen.
    const tile = look.grain;
    const [ox, oy] = look.offset || [0, 0];
    for (let y = -oy; y < H; y += tile.height)
      for (let x = -ox; x < W; x += tile.width) g.drawImage(tile, x, y);
  }
  if (f.brighten > 0) {
    g.globalCompositeOperation = 'lighter';
    g.globalAlpha = f.brighten;
    g.fillStyle = '#fff4e0';
    g.fillRect(0, 0, W, H);
    g.globalCompositeOperation = 'source-over';
  }
  if (f.black > 0) {
    g.globalAlpha = f.black;
    g.fillStyle = '#000';
    g.fillRect(0, 0, W, H);
  }
  g.globalAlpha = 1;
  return f;
}
