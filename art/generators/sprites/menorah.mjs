// The gold Chanukah menorah of the title and the ending, candles unlit: the game lights them
// itself at the wick points (fractions of the picture, shamash first).
import { canvas, inkFill, ellipse, rr, lin, outline, lightPass, PAL } from '../../lib/paint.mjs';

export const MENORAH_W = 900;
export const MENORAH_H = 310;
export const WICKS = [
  [0.493, 0.008],
  ...[0.062, 0.167, 0.274, 0.381, 0.611, 0.729, 0.833, 0.943].map((x) => [x, 0.125]),
];

const CANDLE = [
  '#f6f2ff',
  '#bcd4ff',
  '#f6f2ff',
  '#ffe1a8',
  '#f6f2ff',
  '#bcd4ff',
  '#f6f2ff',
  '#ffe1a8',
];

function candle(g, x, top, bottom, col, w = 22) {
  rr(g, x - w / 2, top + 6, w, bottom - top - 6, 5);
  inkFill(g, [x - w / 2, top, w, bottom - top], col, { line: 3.5, light: 0.4, dark: 0.35 });
  g.save();
  rr(g, x - w / 2, top + 6, w, bottom - top - 6, 5);
  g.clip();
  g.strokeStyle = 'rgba(80,110,200,0.35)';
  g.lineWidth = 4;
  for (let y = top + 14; y < bottom + 10; y += 14) {
    g.beginPath();
    g.moveTo(x - w / 2, y);
    g.lineTo(x + w / 2, y - 8);
    g.stroke();
  }
  g.restore();
  // Wick.
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  // Square-ended and starting just under the point, so the raised shamash keeps a clear margin.
  g.lineCap = 'butt';
  g.beginPath();
  g.moveTo(x, top + 2);
  g.lineTo(x, top + 9);
  g.stroke();
}

function goldStroke(g, path, w) {
  const gold = lin(g, 0, 0, MENORAH_W, 0, [
    [0, PAL.goldDeep],
    [0.35, PAL.goldLight],
    [0.65, '#f7c64a'],
    [1, PAL.goldDark],
  ]);
  g.lineCap = 'round';
  g.lineJoin = 'round';
  for (const [lw, col] of [
    [w + 10, PAL.ink],
    [w, gold],
    [w * 0.28, 'rgba(255,250,220,0.55)'],
  ]) {
    g.lineWidth = lw;
    g.strokeStyle = col;
    path();
    g.stroke();
  }
}

export function drawMenorah() {
  const { c, g } = canvas(MENORAH_W, MENORAH_H);
  const W = MENORAH_W;
  const H = MENORAH_H;
  const cx = WICKS[0][0] * W;
  const cupY = 118;
  const arms = WICKS.slice(1).map(([fx]) => fx * W);
  // Arms: half-ellipses from each cup down into the stem, shallow so the menorah stays wide.
  for (const x of arms) {
    const dx = x - cx;
    const rv = 28 + Math.abs(dx) * 0.22;
    goldStroke(
      g,
      () => {
        g.beginPath();
        g.ellipse(
          cx,
          cupY,
          Math.abs(dx),
          rv,
          0,
          dx < 0 ? Math.PI / 2 : 0,
          dx < 0 ? Math.PI : Math.PI / 2,
        );
      },
      14,
    );
  }
  goldStroke(
    g,
    () => {
      g.beginPath();
      g.moveTo(cx, 90);
      g.lineTo(cx, 258);
    },
    20,
  );
  // Knots along the stem and the stepped foot.
  for (const y of [150, 205]) {
    ellipse(g, cx, y, 20, 10);
    inkFill(g, [cx - 20, y - 10, 40, 20], PAL.gold, { line: 4, light: 0.6 });
  }
  rr(g, cx - 70, 254, 140, 22, 10);
  inkFill(g, [cx - 70, 254, 140, 22], PAL.gold, { line: 5, light: 0.6 });
  rr(g, cx - 120, 274, 240, 24, 12);
  inkFill(g, [cx - 120, 274, 240, 24], PAL.goldDeep, { line: 5, light: 0.6 });
  // Cups and candles.
  const top8 = WICKS[1][1] * H;
  arms.forEach((x, i) => {
    candle(g, x, top8, cupY - 6, CANDLE[i]);
    rr(g, x - 20, cupY - 12, 40, 16, 6);
    inkFill(g, [x - 20, cupY - 12, 40, 16], PAL.gold, { line: 4, light: 0.6 });
  });
  const topS = WICKS[0][1] * H;
  candle(g, cx, topS, 84, '#fff8e0', 24);
  rr(g, cx - 24, 78, 48, 18, 7);
  inkFill(g, [cx - 24, 78, 48, 18], PAL.gold, { line: 4, light: 0.6 });
  // A Star of David on the foot's face.
  g.strokeStyle = PAL.goldDark;
  g.lineWidth = 3;
  for (const s of [1, -1]) {
    g.beginPath();
    for (let k = 0; k < 3; k++) {
      const a = (-Math.PI / 2) * s + (k * 2 * Math.PI) / 3;
      const px = cx + Math.cos(a) * 9;
      const py = 286 + Math.sin(a) * 9;
      if (k) g.lineTo(px, py);
      else g.moveTo(px, py);
    }
    g.closePath();
    g.stroke();
  }
  return lightPass(outline(c, 2.5), { light: 0.08, dark: 0.12 });
}
