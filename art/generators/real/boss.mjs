// The Yetzer Hara's world: the lava castle backdrop, and the smoke monster himself (a tall
// hooded figure whose cloak frays into smoke), reaching and with arms raised. He faces right;
// the game draws his eyes in the hood and the fire in his raised hand at the points below.
import {
  canvas,
  lin,
  rad,
  ellipse,
  glow,
  smoothPoly,
  outline,
  lightPass,
  fit,
  fitScale,
  PAL,
} from '../../lib/paint.mjs';
import { grain, fbm, paintField, clamp, ramp } from '../../lib/paint-noise.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

export const TEMPTER_W = 256;
export const TEMPTER_H = 400;
/** Fractions of the picture: the two eyes inside the hood and the raised hand of `b`. */
const EYES_DRAWN = [
  [0.53, 0.16],
  [0.63, 0.16],
];
const HAND_DRAWN = [0.84, 0.08];
// The figure is shrunk a little to keep a clear margin; the points follow it.
const MARGIN = 5;
const K = fitScale(TEMPTER_W, TEMPTER_H, MARGIN);
// The figure is drawn 20 px left of where its shapes are laid out, so the hood's opening sits
// near the middle of the picture, where a centred drawing looks for his eyes.
const SHIFT = -20;
const fitted = ([x, y]) => [0.5 + (x + SHIFT / TEMPTER_W - 0.5) * K, 0.5 + (y - 0.5) * K];
export const TEMPTER_EYES = EYES_DRAWN.map(fitted);
export const TEMPTER_HAND_B = fitted(HAND_DRAWN);

export function drawCastle() {
  const W = 2048;
  const H = 1152;
  const { c, g } = canvas(W, H);
  const skyCol = ramp([
    [0, '#14081e'],
    [0.45, '#3a0f2e'],
    [0.75, '#7a1e22'],
    [1, '#d8501a'],
  ]);
  const smoke = fbm(801, 3, 5, 0.5, 2);
  paintField(g, 0, 0, W, H, (u, v) => {
    const s = skyCol(v);
    const k = clamp((smoke(u, v) - 0.45) * 2) * 0.5;
    return [s[0] * (1 - k) + 30 * k, s[1] * (1 - k) + 14 * k, s[2] * (1 - k) + 30 * k];
  });
  // Far crags.
  const rand = mulberry32(802);
  for (let layer = 0; layer < 2; layer++) {
    g.beginPath();
    g.moveTo(0, H);
    for (let x = 0; x <= W; x += 40) g.lineTo(x, 640 + layer * 120 - rand() * (200 - layer * 60));
    g.lineTo(W, H);
    g.closePath();
    g.fillStyle = layer ? '#1e0c18' : '#2e1224';
    g.fill();
  }
  // The castle: dark towers with lit windows and a great keep.
  const towers = [
    [380, 170, 430],
    [560, 120, 300],
    [760, 220, 200],
    [1000, 160, 260],
    [1240, 130, 340],
    [1450, 190, 400],
  ];
  g.fillStyle = '#160a14';
  g.fillRect(330, 560, 1340, 420);
  for (const [x, w, top] of towers) {
    g.fillStyle = lin(g, x, 0, x + w, 0, [
      [0, '#3a1a2a'],
      [1, '#120810'],
    ]);
    g.fillRect(x, top, w, 980 - top);
    g.beginPath();
    g.moveTo(x - 16, top);
    g.lineTo(x + w / 2, top - w * 0.9);
    g.lineTo(x + w + 16, top);
    g.closePath();
    g.fillStyle = '#241020';
    g.fill();
    g.strokeStyle = 'rgba(255,120,60,0.35)';
    g.lineWidth = 4;
    g.beginPath();
    g.moveTo(x + w + 16, top);
    g.lineTo(x + w / 2, top - w * 0.9);
    g.stroke();
    for (let wy = top + 40; wy < 900; wy += 90) {
      if (rand() < 0.35) continue;
      const wx = x + w * (0.3 + rand() * 0.3);
      glow(g, wx + 8, wy + 14, 40, 'rgba(255,150,60,0.35)');
      g.beginPath();
      g.moveTo(wx, wy + 30);
      g.lineTo(wx, wy + 8);
      g.arc(wx + 8, wy + 8, 8, Math.PI, 0);
      g.lineTo(wx + 16, wy + 30);
      g.fillStyle = '#ffb040';
      g.fill();
    }
  }
  // Lava sea with a bright rim, and the glow it throws up the walls.
  g.fillStyle = lin(g, 0, 940, 0, H, [
    [0, '#ffcf4a'],
    [0.15, '#ff7a1a'],
    [1, '#8e1a08'],
  ]);
  g.fillRect(0, 960, W, H - 960);
  for (let i = 0; i < 60; i++) {
    const x = rand() * W;
    const y = 980 + rand() * 160;
    ellipse(g, x, y, 30 + rand() * 60, 4 + rand() * 6);
    g.fillStyle = rand() < 0.5 ? 'rgba(255,240,160,0.6)' : 'rgba(120,20,10,0.6)';
    g.fill();
  }
  g.fillStyle = lin(g, 0, 700, 0, 960, [
    [0, 'rgba(255,110,40,0)'],
    [1, 'rgba(255,110,40,0.45)'],
  ]);
  g.fillRect(0, 700, W, 260);
  for (let i = 0; i < 120; i++) {
    g.fillStyle = `rgba(255,${150 + rand() * 90},60,${0.4 + rand() * 0.6})`;
    g.fillRect(rand() * W, 300 + rand() * 650, 3, 3);
  }
  grain(g, 0, 0, W, H, 803, 8);
  return c;
}

function cloak(g, arms) {
  const rand = mulberry32(arms === 'up' ? 811 : 812);
  // Smoke at the hem: ragged tongues drifting back (left).
  for (let i = 0; i < 16; i++) {
    const x = 60 + rand() * 140;
    const y = 330 + rand() * 60;
    ellipse(g, x - 10, y, 18 + rand() * 26, 10 + rand() * 14);
    g.fillStyle = `rgba(40,24,60,${0.4 + rand() * 0.4})`;
    g.fill();
  }
  const body = [
    [128, 30],
    [168, 60],
    [178, 130],
    [196, 250],
    [206, 350],
    [176, 336],
    [160, 372],
    [130, 344],
    [104, 380],
    [86, 340],
    [56, 366],
    [58, 260],
    [74, 130],
    [92, 56],
  ];
  smoothPoly(g, body);
  g.fillStyle = lin(g, 60, 40, 200, 380, [
    [0, '#5a3a7a'],
    [0.45, '#2e1d48'],
    [1, '#140c22'],
  ]);
  g.fill();
  g.lineWidth = 4;
  g.strokeStyle = PAL.ink;
  g.stroke();
  // Folds.
  g.strokeStyle = 'rgba(150,110,200,0.35)';
  g.lineWidth = 4;
  for (const [x0, x1] of [
    [110, 100],
    [140, 150],
    [165, 185],
  ]) {
    g.beginPath();
    g.moveTo(x0, 120);
    g.quadraticCurveTo(x0 + 6, 240, x1, 340);
    g.stroke();
  }
  // Hood with its dark opening facing right.
  smoothPoly(g, [
    [120, 8],
    [168, 20],
    [186, 60],
    [176, 104],
    [140, 112],
    [104, 96],
    [96, 50],
  ]);
  g.fillStyle = lin(g, 96, 8, 186, 112, [
    [0, '#6a4a8e'],
    [1, '#24163a'],
  ]);
  g.fill();
  g.lineWidth = 4;
  g.strokeStyle = PAL.ink;
  g.stroke();
  smoothPoly(g, [
    [134, 38],
    [170, 40],
    [176, 76],
    [160, 96],
    [134, 88],
    [126, 62],
  ]);
  g.fillStyle = '#07040c';
  g.fill();
  // Arms: bony grey hands out of wide sleeves.
  const arm = (pts, hand) => {
    g.lineCap = 'round';
    for (const [w, col] of [
      [34, PAL.ink],
      [26, '#3a2656'],
    ]) {
      g.strokeStyle = col;
      g.lineWidth = w;
      g.beginPath();
      pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
      g.stroke();
    }
    const [hx, hy] = hand;
    for (let k = 0; k < 4; k++) {
      g.strokeStyle = PAL.ink;
      g.lineWidth = 8;
      const a = -0.9 + k * 0.35 + (arms === 'up' ? -0.6 : 0.4);
      g.beginPath();
      g.moveTo(hx, hy);
      g.lineTo(hx + Math.cos(a) * 22, hy + Math.sin(a) * 22);
      g.stroke();
      g.strokeStyle = '#9a94a8';
      g.lineWidth = 4;
      g.stroke();
    }
    ellipse(g, hx, hy, 10, 9);
    g.fillStyle = '#9a94a8';
    g.fill();
    g.lineWidth = 3;
    g.strokeStyle = PAL.ink;
    g.stroke();
  };
  if (arms === 'up') {
    arm(
      [
        [108, 130],
        [70, 90],
        [52, 40],
      ],
      [52, 34],
    );
    arm(
      [
        [160, 130],
        [196, 80],
        [212, 40],
      ],
      [HAND_DRAWN[0] * TEMPTER_W, HAND_DRAWN[1] * TEMPTER_H + 4],
    );
  } else {
    arm(
      [
        [112, 140],
        [96, 200],
        [112, 232],
      ],
      [116, 236],
    );
    arm(
      [
        [160, 136],
        [200, 160],
        [226, 150],
      ],
      [232, 148],
    );
  }
}

export function drawTempter(arms) {
  const { c, g } = canvas(TEMPTER_W, TEMPTER_H);
  g.translate(SHIFT, 0);
  cloak(g, arms);
  const out = lightPass(outline(c, 2), { light: 0.12, dark: 0.2 });
  // Wisps off the shoulders, soft and see-through, over the outline.
  const og = out.getContext('2d');
  const rand = mulberry32(813);
  for (let i = 0; i < 8; i++) {
    const x = 70 + rand() * 80;
    const y = 60 + rand() * 60;
    og.fillStyle = rad(og, x, y, 2, 26, [
      [0, 'rgba(120,90,160,0.35)'],
      [1, 'rgba(120,90,160,0)'],
    ]);
    og.fillRect(x - 26, y - 26, 52, 52);
  }
  return fit(out, MARGIN);
}
