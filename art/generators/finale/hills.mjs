// The hills of the Land of Israel at the golden hour, where the film begins: a sunset sky with
// the sun low on the right (the film's golden dust drifts there), hazy ranges one behind the
// other with mist in the valleys, terraced slopes with olive groves and a stone village, and a
// near hillside of olives and rocks along the foot, where the family's cloud rises into view.
import {
  W,
  H,
  plate,
  skyWithClouds,
  sunDisc,
  ridgeLine,
  paintLand,
  olive,
  cypress,
  rock,
  stoneHouse,
  brush,
  fineGrain,
  sunset,
  mulberry32,
} from './kit.mjs';

export const HILLS_SUN = [1490, 430];

export function drawHills() {
  const { c, g } = plate();
  const rand = mulberry32(4101);
  skyWithClouds(
    g,
    W,
    H,
    [
      [0, '#343a78'],
      [0.16, '#5a4e8a'],
      [0.3, '#a86c90'],
      [0.42, '#ec9478'],
      [0.5, '#ffbd78'],
      [0.58, '#ffd698'],
      [1, '#ffe0a8'],
    ],
    {
      seed: 4102,
      sun: { x: HILLS_SUN[0], y: HILLS_SUN[1], r: 520, a: 0.6 },
      bands: [
        { y: 20, h: 260, k: 0.8, seed: 4103 },
        { y: 220, h: 150, k: 0.7, seed: 4104 },
        { y: 340, h: 110, k: 0.55, seed: 4105, scale: 5 },
      ],
      cloud: { lit: [255, 214, 168], mid: [224, 140, 142], shade: [104, 80, 130] },
    },
  );
  sunDisc(g, HILLS_SUN[0], HILLS_SUN[1], 30);

  const layers = [
    {
      ridge: ridgeLine(4110, 540, 34, { period: 6, bump: [[1100, 200, 30]] }),
      top: '#b692aa',
      bottom: '#a68aa2',
      span: 60,
      haze: 0.45,
      rim: '#ffd2b0',
      rimW: 2,
      tex: 6,
    },
    {
      ridge: ridgeLine(4111, 590, 70, {
        period: 5,
        bump: [
          [420, 260, 60],
          [1700, 200, 40],
        ],
      }),
      top: '#9c7890',
      bottom: '#86707e',
      span: 80,
      haze: 0.3,
      rim: '#ffc8a0',
      rimW: 2.5,
      tex: 10,
    },
    {
      ridge: ridgeLine(4112, 660, 60, { period: 4, bump: [[1420, 320, 70]] }),
      top: '#a98a70',
      bottom: '#857260',
      span: 120,
      haze: 0.18,
      rim: '#ffd09a',
      rimW: 3,
      tex: 14,
    },
    {
      ridge: ridgeLine(4113, 745, 70, { period: 3, bump: [[300, 360, 40]] }),
      top: '#a69262',
      bottom: '#6f6a44',
      span: 200,
      haze: 0.05,
      rim: '#ffd896',
      rimW: 3.5,
      tex: 22,
      mist: 0.7,
    },
    {
      ridge: (x) =>
        900 +
        60 * Math.sin(x / 420 + 0.6) +
        26 * Math.sin(x / 170) -
        110 * Math.exp(-(((x - 200) / 320) ** 2)) -
        60 * Math.exp(-(((x - 1800) / 260) ** 2)),
      top: '#84703e',
      bottom: '#3a3022',
      span: 220,
      haze: 0,
      rim: '#ffcc80',
      rimW: 5,
      tex: 30,
      mist: 0.5,
    },
  ];
  const R = paintLand(g, W, H, layers, {
    seed: 4114,
    mist: { col: '#ffcfa0', a: 0.55, depth: 34 },
    hazeCol: '#f4b894',
  });

  // Terraces and olive groves on the middle slope, smaller with distance.
  const mid = R[3];
  for (let k = 0; k < 10; k++) {
    const off = 10 + k * 15 + k * k * 1.2;
    g.strokeStyle = `rgba(80,62,42,${0.3 - k * 0.012})`;
    g.lineWidth = 1.5 + k * 0.2;
    g.beginPath();
    for (let x = 0; x <= W; x += 8) {
      const y = mid(x) + off + Math.sin(x / 150 + k * 1.7) * 5;
      if (y > R[4](x) + 4) {
        g.moveTo(x + 8, mid(x + 8) + off);
        continue;
      }
      if (x) g.lineTo(x, y);
      else g.moveTo(x, y);
    }
    g.stroke();
    for (let x = rand() * 30; x < W; x += 14 + rand() * 30 - k) {
      const y = mid(x) + off - 1 + Math.sin(x / 150 + k * 1.7) * 5;
      // groves in patches along the terraces, open ground between them
      if (y > R[4](x) - 2 || Math.sin(x / 90 + k * 2.3) + Math.sin(x / 37 + k) < 0.2) continue;
      olive(g, x, y, 10 + k * 2.2, rand, 0.85 + k * 0.012);
    }
  }
  // Groves far off on the third range.
  for (let x = 0; x < W; x += 12 + rand() * 20) {
    const y = R[2](x) + 12 + rand() * 50;
    if (y > R[3](x) - 2) continue;
    olive(g, x, y, 7, rand, 0.8);
  }

  // A village of stone houses climbing the third range on the right, lamps coming on.
  for (let i = 0; i < 34; i++) {
    const x = 1290 + rand() * 300;
    const y = R[2](x) + 14 + rand() * 40;
    if (y > R[3](x) - 4) continue;
    const w = 12 + rand() * 14;
    stoneHouse(g, x, y, w, w * (0.6 + rand() * 0.5), rand, {
      light: '#f4d2a0',
      shade: '#b8927c',
      dome: rand() < 0.1,
      lamps: 0.25,
    });
  }
  for (let i = 0; i < 9; i++) {
    const x = 1260 + rand() * 380;
    const y = R[2](x) + 30 + rand() * 30;
    if (y < R[3](x) - 2) cypress(g, x, y, 30 + rand() * 22, 0.95);
  }

  // The near hillside: big olives, cypresses, rocks and dry grass.
  const near = R[4];
  for (let i = 0; i < 12; i++) {
    const x = 20 + rand() * (W - 40);
    rock(g, x, near(x) + 40 + rand() * 120, 10 + rand() * 22, rand, {
      lit: '#c8ab84',
      dark: '#4e3e32',
    });
  }
  for (const [x, s] of [
    [90, 190],
    [330, 150],
    [560, 120],
    [1180, 110],
    [1420, 140],
    [1700, 180],
    [1880, 150],
  ]) {
    olive(g, x, near(x) + 30 + s * 0.25, s, rand, 0.78);
  }
  cypress(g, 1560, near(1560) + 40, 230, 0.85);
  cypress(g, 1600, near(1600) + 50, 180, 0.8);
  // dry grass in tufts, golden where the low sun catches it
  for (let i = 0; i < 260; i++) {
    const x = rand() * W;
    const y = near(x) + 6 + rand() * (H - near(x));
    const big = 0.6 + ((y - near(x)) / (H - near(x))) * 1.2;
    for (let k = 0; k < 6; k++) {
      const lit = rand() < 0.5;
      g.strokeStyle = lit ? `rgba(240,${190 + rand() * 40},110,0.55)` : 'rgba(60,46,26,0.45)';
      g.lineWidth = 1.4 * big;
      g.beginPath();
      const bx = x + (rand() - 0.5) * 10 * big;
      g.moveTo(bx, y);
      g.quadraticCurveTo(
        bx + (rand() - 0.3) * 4 * big,
        y - 6 * big,
        bx + (rand() - 0.2) * 9 * big,
        y - (8 + rand() * 10) * big,
      );
      g.stroke();
    }
  }

  brush(c, 4120, {
    n: 22000,
    len: [14, 30],
    wid: [3, 7],
    alpha: 0.4,
    area: [0, 0, W, 600],
    flow: 0.06,
  });
  brush(c, 4121, {
    n: 36000,
    len: [6, 14],
    wid: [2, 5],
    alpha: 0.45,
    area: [0, 520, W, H - 520],
    flow: 0.25,
    jitter: 18,
  });
  sunset(g, W, H, { from: 'rgba(255,180,100,0.1)', to: 'rgba(70,40,80,0.26)' });
  fineGrain(g, W, H, 4122, 9);
  return c;
}
