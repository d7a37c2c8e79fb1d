// The outro after the smoke monster: beams of light from above, the white cloud coming down and
// rising with the player, the words over the HUD and the white-out. It reads `yhOutro.run` only.
// The beams and the cloud are painted once at screen resolution and copied each frame.
import { view } from '../../shell/screen.js';
import { surface, blit } from './blit.js';
import { txt } from './helpers.js';
import { yhOutro } from '../boss-outro.js';

export const OUTRO_LOOK = {
  beams: 7,
  beamsFor: 2.5, // the beams grow down the screen over this long
  cloudFrom: 1.5, // the cloud shows (faded in over cloudFade) from here
  cloudFade: 0.4,
  words: '!דער יצר הרע איז אוועק',
  wordsSize: 16,
  wordsY: 0.22, // of the screen height
  wordsIn: [0.6, 1.4],
  wordsOut: [5.8, 6.6],
  white: [7.6, 9.2],
};
// The cloud's eight puffs: [dx, dy, r] from its centre; the top lies about 9 px above it.
const PUFFS = [
  [-21, 2, 6],
  [-13, -1, 7],
  [-4, -2, 7.5],
  [5, -2, 7.5],
  [14, -1, 7],
  [22, 2, 6],
  [-9, 4, 7],
  [9, 4, 7],
];
const CLOUD = { w: 92, h: 52, cx: 46, cy: 26 }; // its picture, glow included (virtual px)
const pics = { SC: 0, beams: null, cloud: null };

const clamp01 = (v) => Math.min(1, Math.max(0, v));
const smooth = (k) => k * k * (3 - 2 * k);
const ramp = (t, [a, b]) => clamp01((t - a) / (b - a));

// Seven beams fanning down from a point above the screen's middle, on a canvas two screens wide
// so the fan can follow the cloud sideways.
function beamsPic() {
  const { W, H } = view;
  const cv = surface(2 * W, H);
  const g = cv.getContext('2d');
  const ox = W;
  const oy = -0.35 * H;
  const n = OUTRO_LOOK.beams;
  for (let i = 0; i < n; i++) {
    const a = (i - (n - 1) / 2) * 0.16 + ((i * 37) % 7) * 0.006;
    const half = 0.018 + ((i * 53) % 5) * 0.004;
    const far = 1.6 * H;
    const gr = g.createLinearGradient(0, 0, 0, H);
    gr.addColorStop(0, 'rgba(255,250,220,.55)');
    gr.addColorStop(0.6, 'rgba(255,238,180,.28)');
    gr.addColorStop(1, 'rgba(255,230,160,.08)');
    g.fillStyle = gr;
    g.beginPath();
    g.moveTo(ox + Math.sin(a - half * 0.3) * 8, oy);
    g.lineTo(ox + Math.sin(a - half) * far, oy + Math.cos(a - half) * far);
    g.lineTo(ox + Math.sin(a + half) * far, oy + Math.cos(a + half) * far);
    g.lineTo(ox + Math.sin(a + half * 0.3) * 8, oy);
    g.fill();
  }
  return cv;
}

function cloudPic() {
  const SC = view.SC;
  const cv = surface(Math.ceil(CLOUD.w * SC), Math.ceil(CLOUD.h * SC));
  const g = cv.getContext('2d');
  g.scale(SC, SC);
  // The glow: a round gradient squeezed to an ellipse that ends inside the picture.
  g.save();
  g.translate(CLOUD.cx, CLOUD.cy);
  g.scale(1, CLOUD.h / CLOUD.w);
  const gl = g.createRadialGradient(0, 0, 4, 0, 0, CLOUD.w / 2);
  gl.addColorStop(0, 'rgba(255,248,220,.6)');
  gl.addColorStop(0.6, 'rgba(255,248,220,.25)');
  gl.addColorStop(1, 'rgba(255,248,220,0)');
  g.fillStyle = gl;
  g.fillRect(-CLOUD.w / 2, -CLOUD.w / 2, CLOUD.w, CLOUD.w);
  g.restore();
  const disc = (dx, dy, r) => {
    g.beginPath();
    g.arc(CLOUD.cx + dx, CLOUD.cy + dy, r, 0, Math.PI * 2);
    g.fill();
  };
  g.fillStyle = '#cfd8ec'; // the shaded underside
  for (const [dx, dy, r] of PUFFS) disc(dx, dy + 1.8, r);
  g.fillStyle = '#ffffff';
  for (const [dx, dy, r] of PUFFS) disc(dx, dy, r);
  return cv;
}

function ensurePics() {
  if (pics.SC === view.SC && pics.W === view.W && pics.H === view.H) return;
  Object.assign(pics, { SC: view.SC, W: view.W, H: view.H, beams: beamsPic(), cloud: cloudPic() });
}

/** The beams and the cloud (world space: the caller has translated by the camera). */
export function drawYhOutro(c, eye) {
  const yh = yhOutro.run;
  if (!yh) return;
  ensurePics();
  const t = yh.t;
  const x = yh.cx ?? yh.bx;
  const grow = smooth(clamp01(t / OUTRO_LOOK.beamsFor));
  if (grow > 0) {
    const { SC, W } = view;
    const hPx = Math.round(grow * view.H);
    const sx = Math.round((x - eye.x) * SC - W);
    const m = c.getTransform();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 0.8 + 0.2 * Math.sin(t * 2.3);
    // A 1:1 copy of the grown part only: no scaling.
    const from = Math.max(0, -sx);
    const wPx = Math.min(2 * W - from, W - Math.max(0, sx));
    if (wPx > 0 && hPx > 0) c.drawImage(pics.beams, from, 0, wPx, hPx, sx + from, 0, wPx, hPx);
    c.globalAlpha = 1;
    c.setTransform(m);
  }
  const show = clamp01((t - OUTRO_LOOK.cloudFrom) / OUTRO_LOOK.cloudFade);
  if (show <= 0 || yh.cx === null || yh.cx === undefined) return;
  const bob = yh.on ? 0 : Math.sin(t * 2.1) * 0.8;
  c.globalAlpha = show;
  blit(c, pics.cloud, yh.cx - CLOUD.cx, yh.cy + bob - CLOUD.cy);
  c.globalAlpha = 1;
}

/** Over the HUD: the words and the white-out (screen space). */
export function drawYhOverlay(c) {
  const yh = yhOutro.run;
  if (!yh) return;
  const L = OUTRO_LOOK;
  const t = yh.t;
  const a = Math.min(ramp(t, L.wordsIn), 1 - ramp(t, L.wordsOut));
  if (a > 0)
    txt(L.words, view.VW / 2, view.VH * L.wordsY, L.wordsSize, '#ffd24a', 'center', { alpha: a });
  const w = ramp(t, L.white);
  if (w > 0) {
    c.fillStyle = `rgba(255,255,255,${w})`;
    c.fillRect(0, 0, view.VW, view.VH);
  }
}
