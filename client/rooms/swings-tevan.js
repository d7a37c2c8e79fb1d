// Tevan's three arms. His standing picture is cut once it has decoded: the two hanging arms come
// out along their outlines as pieces that turn at the shoulder, the holes are filled with his
// coat's colour (read from his coat below the hands), and each hand is copied alone (its skin)
// to lay over a child's shoulder. Points are in his picture's reference units: 73 across, 260
// high, scaled to the picture's real size.
import { makeCanvas } from '../shell/canvas.js';

const REF_W = 73;
const REF_H = 260;
const COAT = '#252429'; // when his coat cannot be read
const ARM_WIDTH = 15; // reference units across a sleeve
const HAND_R = 9;
const COAT_PATCH = [30, 168, 12, 14]; // x, y, w, h: coat below the hands
// His coat without the arms: the outline the holes are filled within.
const COAT_OUTLINE = [
  [15, 60],
  [52, 60],
  [58, 110],
  [63, 205],
  [8, 205],
  [11, 110],
];

/**
 * The arms drawn: the piece (0: his right arm, A; 1: his left, B), its pivot and hand in the
 * picture, and the point it turns from. The third arm, a copy of A, turns from just behind his
 * right shoulder; it pushes Tamsi, A Sarno Zibko and B Benzo.
 */
export const TEVAN_ARMS = [
  { piece: 0, pivot: [13, 64], hand: [24, 157], from: [21, 70] },
  { piece: 0, pivot: [13, 64], hand: [24, 157], from: [13, 64] },
  { piece: 1, pivot: [50, 66], hand: [61, 152], from: [50, 66] },
];
const PIECES = [TEVAN_ARMS[1], TEVAN_ARMS[2]];

/** A reference point in the picture's pixels. */
export function tevanPoint(im, [x, y]) {
  return [(x * im.naturalWidth) / REF_W, (y * im.naturalHeight) / REF_H];
}

function armMask(g, im, arm) {
  const [px, py] = tevanPoint(im, arm.pivot);
  const [hx, hy] = tevanPoint(im, arm.hand);
  const k = im.naturalWidth / REF_W;
  g.lineCap = 'round';
  g.lineWidth = ARM_WIDTH * k;
  g.beginPath();
  g.moveTo(px, py);
  g.lineTo(hx, hy);
  g.stroke();
  g.beginPath();
  g.arc(hx, hy, HAND_R * k, 0, Math.PI * 2);
  g.fill();
}

function coatColour(data, w, im) {
  const [x0, y0] = tevanPoint(im, COAT_PATCH);
  const [x1, y1] = tevanPoint(im, [COAT_PATCH[0] + COAT_PATCH[2], COAT_PATCH[1] + COAT_PATCH[3]]);
  let r = 0;
  let g = 0;
  let b = 0;
  let n = 0;
  for (let y = Math.round(y0); y < Math.round(y1); y++)
    for (let x = Math.round(x0); x < Math.round(x1); x++) {
      const i = (y * w + x) * 4;
      if (data[i + 3] < 250) continue;
      r += data[i];
      g += data[i + 1];
      b += data[i + 2];
      n++;
    }
  if (!n) return COAT;
  return `rgb(${Math.round(r / n)},${Math.round(g / n)},${Math.round(b / n)})`;
}

const isSkin = (r, g, b) => r > 80 && r - g > 8 && r - b > 18;

function handCopy(data, w, h, im, arm) {
  const cv = makeCanvas(w, h, { readBack: true });
  const g = cv.getContext('2d');
  const [hx, hy] = tevanPoint(im, arm.hand);
  const R = Math.ceil((HAND_R + 3) * (im.naturalWidth / REF_W));
  const x0 = Math.max(0, Math.round(hx - R));
  const y0 = Math.max(0, Math.round(hy - R));
  const x1 = Math.min(w, Math.round(hx + R));
  const y1 = Math.min(h, Math.round(hy + R));
  if (x1 <= x0 || y1 <= y0) return cv;
  const out = g.createImageData(x1 - x0, y1 - y0);
  for (let y = y0; y < y1; y++)
    for (let x = x0; x < x1; x++) {
      const i = (y * w + x) * 4;
      if (data[i + 3] < 128 || !isSkin(data[i], data[i + 1], data[i + 2])) continue;
      const o = ((y - y0) * (x1 - x0) + (x - x0)) * 4;
      out.data.set(data.subarray(i, i + 4), o);
    }
  g.putImageData(out, x0, y0);
  return cv;
}

const PREPARED = new WeakMap();

/**
 * Tevan's picture cut for the swings (once per picture): { body, arms, hands, coat }, toned for
 * the evening; null when the picture cannot be read.
 */
export function prepareTevan(im) {
  if (PREPARED.has(im)) return PREPARED.get(im);
  let T = null;
  try {
    T = cut(im);
  } catch (e) {
    console.warn('swings: Tevan could not be prepared', e);
  }
  PREPARED.set(im, T);
  return T;
}

function cut(im) {
  const w = im.naturalWidth;
  const h = im.naturalHeight;
  const src = makeCanvas(w, h, { readBack: true });
  const sg = src.getContext('2d', { willReadFrequently: true });
  sg.filter = 'brightness(0.88) saturate(0.92)';
  sg.drawImage(im, 0, 0);
  sg.filter = 'none';
  const { data } = sg.getImageData(0, 0, w, h);
  const coat = coatColour(data, w, im);
  const arms = PIECES.map((arm) => {
    // The outline as one mask first: composited stroke by stroke, each would cut the last.
    const mask = makeCanvas(w, h);
    armMask(mask.getContext('2d'), im, arm);
    const cv = makeCanvas(w, h);
    const g = cv.getContext('2d');
    g.drawImage(src, 0, 0);
    g.globalCompositeOperation = 'destination-in';
    g.drawImage(mask, 0, 0);
    return cv;
  });
  const body = makeCanvas(w, h);
  const bg = body.getContext('2d');
  bg.drawImage(src, 0, 0);
  bg.globalCompositeOperation = 'destination-out';
  PIECES.forEach((arm) => armMask(bg, im, arm));
  // The holes, within his coat's outline, in the coat's colour, darker toward its sides.
  const fill = makeCanvas(w, h);
  const fg = fill.getContext('2d');
  fg.fillStyle = coat;
  fg.strokeStyle = coat;
  PIECES.forEach((arm) => armMask(fg, im, arm));
  fg.globalCompositeOperation = 'source-atop';
  const shade = fg.createLinearGradient(0, 0, w, 0);
  shade.addColorStop(0, 'rgba(0,0,0,0.35)');
  shade.addColorStop(0.3, 'rgba(0,0,0,0)');
  shade.addColorStop(0.7, 'rgba(0,0,0,0)');
  shade.addColorStop(1, 'rgba(0,0,0,0.35)');
  fg.fillStyle = shade;
  fg.fillRect(0, 0, w, h);
  bg.globalCompositeOperation = 'source-over';
  bg.save();
  bg.beginPath();
  COAT_OUTLINE.forEach((p, i) => {
    const [x, y] = tevanPoint(im, p);
    if (i) bg.lineTo(x, y);
    else bg.moveTo(x, y);
  });
  bg.closePath();
  bg.clip();
  bg.filter = 'blur(1px)';
  bg.drawImage(fill, 0, 0);
  bg.restore();
  const hands = PIECES.map((arm) => handCopy(data, w, h, im, arm));
  return { body, arms, hands, coat };
}
