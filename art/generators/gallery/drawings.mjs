// Haskon's 24 drawings for the gallery wall, each a different child's picture in crayon: the
// menorah, a dreidel, the family's house, the family itself, the sea, the Kosel, a rainbow, and
// so on, on papers of different colours and a few different shapes.
import { sheet } from './crayon.mjs';

const INK = '#2a2a38';
const SKY = '#7ec8f2';
const GRASS = '#5cc45a';

const ground = (s, col = GRASS, y = s.h * 0.8) =>
  s.fill(
    [
      [0, y],
      [s.w, y - 6],
      [s.w, s.h],
      [0, s.h],
    ],
    col,
  );
const skyBand = (s, col = SKY, h = s.h * 0.3) =>
  s.fill(
    [
      [0, 0],
      [s.w, 0],
      [s.w, h],
      [0, h + 8],
    ],
    col,
    { alpha: 0.6, step: 4 },
  );

function menorah(s) {
  const { w, h } = s;
  const base = h * 0.86;
  s.line(
    [
      [w * 0.5, base],
      [w * 0.5, h * 0.35],
    ],
    '#d69a1a',
    6,
  );
  s.line(
    [
      [w * 0.38, base],
      [w * 0.62, base],
    ],
    '#d69a1a',
    7,
  );
  for (let i = 0; i < 4; i++) {
    const r = w * (0.09 + i * 0.075);
    const pts = [];
    for (let k = 0; k <= 12; k++) {
      const a = Math.PI * (k / 12);
      pts.push([w * 0.5 + Math.cos(a) * r, h * 0.42 + Math.sin(a) * r * 0.7]);
    }
    s.line(pts, '#d69a1a', 5);
  }
  for (let i = 0; i < 9; i++) {
    const x = w * 0.5 + (i - 4) * w * 0.075 * (i === 4 ? 0 : 1);
    const y = i === 4 ? h * 0.22 : h * 0.36;
    s.blob(s.ring(x, y - 10, 5, 9, 10), '#ff9a1a', '#e25a10', 1.8);
    s.blob(s.ring(x, y - 8, 2, 4, 8), '#ffe45a');
  }
  s.scrawl(w * 0.06, h * 0.92, '#3a6ae0');
}

function dreidel(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#ffe9f2', { alpha: 0.5, step: 6 });
  const body = [
    [w * 0.36, h * 0.3],
    [w * 0.64, h * 0.3],
    [w * 0.64, h * 0.62],
    [w * 0.5, h * 0.88],
    [w * 0.36, h * 0.62],
    [w * 0.36, h * 0.3],
  ];
  s.blob(body, '#3f7ae8', INK, 3);
  s.line(
    [
      [w * 0.5, h * 0.3],
      [w * 0.5, h * 0.1],
    ],
    INK,
    6,
  );
  s.line(
    [
      [w * 0.44, h * 0.42],
      [w * 0.55, h * 0.42],
      [w * 0.55, h * 0.56],
      [w * 0.44, h * 0.56],
    ],
    '#ffd21f',
    5,
    { passes: 1 },
  );
  for (const [x, y] of [
    [0.2, 0.3],
    [0.8, 0.5],
    [0.22, 0.75],
    [0.82, 0.18],
  ])
    s.blob(s.ring(w * x, h * y, 6, 6, 10), '#ffcf2a', '#d69a1a', 1.5);
}

function house(s) {
  const { w, h } = s;
  skyBand(s);
  ground(s);
  s.blob(s.rect(w * 0.3, h * 0.42, w * 0.36, h * 0.38), '#f2d06a', INK, 3);
  s.blob(
    [
      [w * 0.26, h * 0.44],
      [w * 0.48, h * 0.18],
      [w * 0.7, h * 0.44],
      [w * 0.26, h * 0.44],
    ],
    '#d8402a',
    INK,
    3,
  );
  s.blob(s.rect(w * 0.44, h * 0.6, w * 0.08, h * 0.2), '#8a4a20', INK, 2);
  s.blob(s.rect(w * 0.34, h * 0.5, w * 0.07, h * 0.08), '#bfe6ff', INK, 2);
  s.blob(s.rect(w * 0.56, h * 0.5, w * 0.07, h * 0.08), '#bfe6ff', INK, 2);
  s.sun(w * 0.86, h * 0.18, 14);
  s.line(
    [
      [w * 0.08, h * 0.8],
      [w * 0.08, h * 0.55],
    ],
    '#7a4a20',
    5,
  );
  s.blob(s.ring(w * 0.08, h * 0.48, 18, 16), '#3aa83a', '#2a7a2a', 2);
}

function family(s) {
  const { w, h } = s;
  ground(s, '#9ade6a', h * 0.86);
  const people = [
    [0.15, 0.8, INK, null, '#3a2418'],
    [0.32, 0.76, INK, '#2a3a8a', '#8a4b22'],
    [0.48, 0.56, INK, '#ff7ab6', '#c99a4e'],
    [0.62, 0.5, INK, null, '#e2c06e'],
    [0.75, 0.46, INK, '#ffd21f', '#e2c06e'],
    [0.88, 0.36, INK, null, '#6b4226'],
  ];
  for (const [x, k, col, dress, hair] of people)
    s.person(w * x, h * 0.86, h * k, col, { dress, hair });
  s.sun(w * 0.08, h * 0.14, 11);
  s.blob(s.ring(w * 0.6, h * 0.14, 20, 8), '#ffffff', '#9ab8d8', 2);
}

function sea(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#3a8ae8', { angle: 0.1, step: 3 });
  for (const [x, y, col] of [
    [0.3, 0.4, '#ff8a1a'],
    [0.7, 0.62, '#ffd21f'],
    [0.55, 0.25, '#ff5a8a'],
  ]) {
    const fx = w * x;
    const fy = h * y;
    s.blob(s.ring(fx, fy, 24, 13), col, INK, 2.5);
    s.blob(
      [
        [fx + 22, fy],
        [fx + 38, fy - 12],
        [fx + 38, fy + 12],
        [fx + 22, fy],
      ],
      col,
      INK,
      2.5,
    );
    s.blob(s.ring(fx - 12, fy - 3, 3, 3, 8), '#ffffff', INK, 1.5);
  }
  for (let i = 0; i < 6; i++)
    s.line(s.ring(w * (0.1 + i * 0.15), h * (0.85 - (i % 2) * 0.5), 4, 4, 8), '#d8f2ff', 1.6, {
      passes: 1,
    });
  s.line(
    [
      [w * 0.1, h],
      [w * 0.13, h * 0.7],
      [w * 0.08, h * 0.55],
    ],
    '#2a9a4a',
    5,
  );
  s.line(
    [
      [w * 0.9, h],
      [w * 0.86, h * 0.72],
      [w * 0.92, h * 0.6],
    ],
    '#2a9a4a',
    5,
  );
}

function kosel(s) {
  const { w, h } = s;
  skyBand(s, '#9ad4f6', h * 0.2);
  s.fill(s.rect(0, h * 0.2, w, h * 0.66), '#e8d8a8', { angle: 0.05 });
  for (let r = 0; r < 5; r++) {
    const y = h * 0.2 + r * h * 0.13;
    s.line(
      [
        [0, y],
        [w, y + 2],
      ],
      '#b89a5a',
      2,
      { passes: 1 },
    );
    for (let x = (r % 2) * 30; x < w; x += 60)
      s.line(
        [
          [x, y],
          [x, y + h * 0.13],
        ],
        '#b89a5a',
        2,
        { passes: 1 },
      );
  }
  for (const [x, y] of [
    [0.2, 0.4],
    [0.55, 0.5],
    [0.8, 0.3],
  ])
    s.line(
      [
        [w * x, h * y],
        [w * x + 4, h * y + 8],
        [w * x + 10, h * y + 6],
      ],
      '#3aa83a',
      3,
      { passes: 1 },
    );
  s.fill(s.rect(0, h * 0.86, w, h * 0.14), '#d8c8a0');
  for (const x of [0.3, 0.45, 0.7]) s.person(w * x, h * 0.98, h * 0.34, INK, { hair: '#1a1a1a' });
}

function rainbow(s) {
  const { w, h } = s;
  const cols = ['#e8434a', '#ff9a1a', '#ffd21f', '#4cc36a', '#3f8cff', '#8a5ae8'];
  cols.forEach((col, i) => {
    const pts = [];
    const r = w * 0.42 - i * 10;
    for (let k = 0; k <= 20; k++) {
      const a = Math.PI + (k / 20) * Math.PI;
      pts.push([w * 0.5 + Math.cos(a) * r, h * 0.9 + Math.sin(a) * r * 0.8]);
    }
    s.line(pts, col, 9, { passes: 1 });
  });
  for (const x of [0.12, 0.88]) s.blob(s.ring(w * x, h * 0.82, 28, 14), '#ffffff', '#9ab8d8', 2);
}

function flowers(s) {
  const { w, h } = s;
  ground(s, GRASS, h * 0.72);
  const cols = ['#ff5a8a', '#ffd21f', '#8a5ae8', '#ff8a1a', '#e8434a'];
  cols.forEach((col, i) => {
    const x = w * (0.12 + i * 0.19);
    const y = h * (0.35 + (i % 2) * 0.12);
    s.line(
      [
        [x, h * 0.95],
        [x + 3, y],
      ],
      '#2a8a2a',
      4,
    );
    s.line(
      [
        [x + 2, h * 0.75],
        [x + 14, h * 0.66],
      ],
      '#2a8a2a',
      4,
      { passes: 1 },
    );
    for (let p = 0; p < 5; p++) {
      const a = (p / 5) * Math.PI * 2;
      s.blob(s.ring(x + Math.cos(a) * 10, y + Math.sin(a) * 10, 8, 8, 10), col);
    }
    s.blob(s.ring(x, y, 6, 6, 10), '#ffe45a', '#d69a1a', 1.5);
  });
}

function boat(s) {
  const { w, h } = s;
  skyBand(s, '#bfe6ff', h * 0.55);
  s.fill(s.rect(0, h * 0.62, w, h * 0.38), '#2a6ad8', { angle: 0 });
  s.blob(
    [
      [w * 0.25, h * 0.62],
      [w * 0.75, h * 0.62],
      [w * 0.65, h * 0.76],
      [w * 0.33, h * 0.76],
      [w * 0.25, h * 0.62],
    ],
    '#a8582a',
    INK,
    3,
  );
  s.line(
    [
      [w * 0.5, h * 0.62],
      [w * 0.5, h * 0.12],
    ],
    INK,
    4,
  );
  s.blob(
    [
      [w * 0.52, h * 0.14],
      [w * 0.74, h * 0.56],
      [w * 0.52, h * 0.56],
      [w * 0.52, h * 0.14],
    ],
    '#ffffff',
    INK,
    2.5,
  );
  s.blob(
    [
      [w * 0.48, h * 0.2],
      [w * 0.3, h * 0.56],
      [w * 0.48, h * 0.56],
      [w * 0.48, h * 0.2],
    ],
    '#e8434a',
    INK,
    2.5,
  );
  s.sun(w * 0.12, h * 0.16, 12);
  for (let i = 0; i < 3; i++)
    s.line(
      [
        [w * (0.62 + i * 0.1), h * 0.3],
        [w * (0.65 + i * 0.1), h * 0.27],
        [w * (0.68 + i * 0.1), h * 0.3],
      ],
      INK,
      2,
      { passes: 1 },
    );
}

function cat(s) {
  const { w, h } = s;
  s.fill(s.rect(0, h * 0.82, w, h * 0.18), '#c89a6a');
  const cx = w * 0.5;
  s.blob(s.ring(cx, h * 0.62, 46, 32), '#ff9a3a', INK, 3);
  s.blob(s.ring(cx + 30, h * 0.36, 26, 22), '#ff9a3a', INK, 3);
  for (const dx of [14, 42])
    s.blob(
      [
        [cx + dx - 8, h * 0.24],
        [cx + dx, h * 0.06],
        [cx + dx + 8, h * 0.24],
      ],
      '#ff9a3a',
      INK,
      2.5,
    );
  s.line(
    [
      [cx - 44, h * 0.62],
      [cx - 70, h * 0.5],
      [cx - 64, h * 0.3],
    ],
    '#ff9a3a',
    8,
  );
  for (const dx of [22, 38]) s.blob(s.ring(cx + dx, h * 0.34, 3, 4, 8), '#3aa83a', INK, 1.2);
  for (const s2 of [-1, 1])
    s.line(
      [
        [cx + 30, h * 0.42],
        [cx + 30 + s2 * 26, h * 0.4 + s2 * 2],
      ],
      INK,
      1.5,
      { passes: 1 },
    );
}

function tree(s) {
  const { w, h } = s;
  skyBand(s);
  ground(s);
  s.blob(s.rect(w * 0.45, h * 0.45, w * 0.1, h * 0.38), '#8a5020', INK, 2.5);
  s.blob(s.ring(w * 0.5, h * 0.36, 70, 48, 22, 0.12), '#2a9a3a', '#1a6a2a', 2.5);
  for (const [x, y] of [
    [0.38, 0.3],
    [0.56, 0.22],
    [0.62, 0.42],
    [0.45, 0.46],
    [0.5, 0.3],
  ])
    s.blob(s.ring(w * x, h * y, 7, 7, 10), '#e8232a', '#a81a1a', 1.5);
  s.blob(s.ring(w * 0.7, h * 0.88, 7, 7, 10), '#e8232a', '#a81a1a', 1.5);
}

function car(s) {
  const { w, h } = s;
  s.fill(s.rect(0, h * 0.78, w, h * 0.22), '#6a6a72');
  s.line(
    [
      [0, h * 0.88],
      [w, h * 0.88],
    ],
    '#ffffff',
    3,
    { passes: 1 },
  );
  s.blob(
    [
      [w * 0.15, h * 0.7],
      [w * 0.2, h * 0.5],
      [w * 0.35, h * 0.48],
      [w * 0.45, h * 0.3],
      [w * 0.68, h * 0.3],
      [w * 0.76, h * 0.48],
      [w * 0.86, h * 0.52],
      [w * 0.86, h * 0.7],
      [w * 0.15, h * 0.7],
    ],
    '#3f8cff',
    INK,
    3,
  );
  s.blob(
    [
      [w * 0.48, h * 0.34],
      [w * 0.58, h * 0.34],
      [w * 0.58, h * 0.47],
      [w * 0.42, h * 0.47],
      [w * 0.48, h * 0.34],
    ],
    '#d8f2ff',
    INK,
    2,
  );
  for (const x of [0.3, 0.72]) s.blob(s.ring(w * x, h * 0.72, 16, 16), '#222226', INK, 2);
  s.sun(w * 0.9, h * 0.12, 10);
}

function night(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#1a2a6a', { angle: 0.2, step: 2.8 });
  s.blob(
    [
      [w * 0.72, h * 0.14],
      [w * 0.84, h * 0.28],
      [w * 0.8, h * 0.5],
      [w * 0.66, h * 0.56],
      [w * 0.76, h * 0.4],
      [w * 0.74, h * 0.22],
      [w * 0.72, h * 0.14],
    ],
    '#ffe45a',
    '#d6a81a',
    2,
  );
  for (let i = 0; i < 9; i++) {
    const x = s.rand() * w * 0.6 + 10;
    const y = s.rand() * h * 0.7 + 10;
    s.line(
      [
        [x - 6, y],
        [x + 6, y],
      ],
      '#fff6b0',
      2.2,
      { passes: 1 },
    );
    s.line(
      [
        [x, y - 6],
        [x, y + 6],
      ],
      '#fff6b0',
      2.2,
      { passes: 1 },
    );
  }
  s.fill(s.rect(0, h * 0.82, w, h * 0.18), '#0a1230');
}

function butterfly(s) {
  const { w, h } = s;
  const cx = w * 0.5;
  const cy = h * 0.5;
  for (const side of [-1, 1]) {
    s.blob(s.ring(cx + side * 40, cy - 20, 38, 30), side < 0 ? '#ff5a8a' : '#ff7ab6', INK, 3);
    s.blob(s.ring(cx + side * 32, cy + 28, 26, 22), '#8a5ae8', INK, 3);
    s.blob(s.ring(cx + side * 42, cy - 22, 10, 8), '#ffd21f');
  }
  s.blob(s.ring(cx, cy, 7, 40), '#3a2418', INK, 2);
  s.line(
    [
      [cx - 2, cy - 38],
      [cx - 16, cy - 62],
    ],
    INK,
    2.5,
    { passes: 1 },
  );
  s.line(
    [
      [cx + 2, cy - 38],
      [cx + 16, cy - 62],
    ],
    INK,
    2.5,
    { passes: 1 },
  );
}

function plane(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#9ad4f6', { alpha: 0.6, step: 5 });
  s.blob(
    [
      [w * 0.1, h * 0.5],
      [w * 0.2, h * 0.42],
      [w * 0.8, h * 0.42],
      [w * 0.92, h * 0.5],
      [w * 0.8, h * 0.58],
      [w * 0.2, h * 0.58],
      [w * 0.1, h * 0.5],
    ],
    '#f4f4f4',
    INK,
    3,
  );
  s.blob(
    [
      [w * 0.42, h * 0.5],
      [w * 0.58, h * 0.5],
      [w * 0.5, h * 0.85],
      [w * 0.42, h * 0.5],
    ],
    '#3f7ae8',
    INK,
    2.5,
  );
  s.blob(
    [
      [w * 0.78, h * 0.44],
      [w * 0.86, h * 0.18],
      [w * 0.9, h * 0.44],
    ],
    '#3f7ae8',
    INK,
    2.5,
  );
  for (let i = 0; i < 5; i++)
    s.blob(s.ring(w * (0.3 + i * 0.08), h * 0.49, 4, 4, 8), '#8ad0ff', INK, 1.2);
  s.blob(s.ring(w * 0.2, h * 0.2, 26, 10), '#ffffff', '#aac8e0', 1.5);
}

function train(s) {
  const { w, h } = s;
  s.line(
    [
      [0, h * 0.86],
      [w, h * 0.86],
    ],
    '#6a4a2a',
    4,
  );
  const cars = ['#e8434a', '#ffd21f', '#4cc36a'];
  cars.forEach((col, i) => {
    const x = w * (0.06 + i * 0.3);
    s.blob(s.rect(x, h * 0.5, w * 0.26, h * 0.28), col, INK, 3);
    for (const dx of [0.05, 0.2])
      s.blob(s.ring(x + w * dx, h * 0.8, 9, 9, 10), '#2a2a2a', INK, 1.5);
  });
  s.blob(s.rect(w * 0.1, h * 0.3, w * 0.08, h * 0.2), '#3a3a3a', INK, 2);
  for (let i = 0; i < 3; i++)
    s.blob(
      s.ring(w * (0.16 + i * 0.07), h * (0.2 - i * 0.05), 10 + i * 3, 7 + i * 2),
      '#e8e8ee',
      '#b8b8c8',
      1.5,
    );
}

function balloons(s) {
  const { w, h } = s;
  const cols = ['#e8434a', '#3f8cff', '#ffd21f', '#4cc36a', '#ff7ab6'];
  cols.forEach((col, i) => {
    const x = w * (0.2 + i * 0.15);
    const y = h * (0.25 + (i % 2) * 0.15);
    s.line(
      [
        [x, y + 22],
        [x + 6, y + 50],
        [w * 0.5, h * 0.92],
      ],
      INK,
      1.5,
      { passes: 1 },
    );
    s.blob(s.ring(x, y, 17, 21), col, INK, 2.5);
  });
  s.person(w * 0.5, h * 0.98, h * 0.3, INK, { dress: '#8a5ae8', hair: '#3b2418' });
}

function doughnut(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#fff2c8', { alpha: 0.5, step: 6 });
  s.blob(s.ring(w * 0.5, h * 0.9, w * 0.34, 12), '#ffffff', '#9ab8d8', 2);
  s.blob(s.ring(w * 0.5, h * 0.58, 66, 50), '#d89040', INK, 3);
  s.blob(s.ring(w * 0.5, h * 0.46, 54, 24), '#fbf4ec', '#d8d0c8', 1.5);
  s.blob(s.ring(w * 0.52, h * 0.52, 10, 7), '#d8232a');
  for (let i = 0; i < 12; i++) {
    const x = w * 0.5 + (s.rand() - 0.5) * 90;
    const y = h * 0.46 + (s.rand() - 0.5) * 30;
    s.line(
      [
        [x, y],
        [x + 4, y + 2],
      ],
      ['#3f8cff', '#ffd21f', '#4cc36a', '#ff5a8a'][i % 4],
      2.5,
      { passes: 1 },
    );
  }
}

function jug(s) {
  const { w, h } = s;
  s.blob(
    [
      [w * 0.4, h * 0.25],
      [w * 0.6, h * 0.25],
      [w * 0.58, h * 0.38],
      [w * 0.72, h * 0.6],
      [w * 0.68, h * 0.88],
      [w * 0.32, h * 0.88],
      [w * 0.28, h * 0.6],
      [w * 0.42, h * 0.38],
      [w * 0.4, h * 0.25],
    ],
    '#c8883a',
    INK,
    3,
  );
  s.line(
    [
      [w * 0.36, h * 0.62],
      [w * 0.64, h * 0.62],
    ],
    '#7a4a1a',
    3,
    { passes: 1 },
  );
  s.blob(s.ring(w * 0.5, h * 0.72, 12, 9), '#ffd21f', '#d69a1a', 1.5);
  for (const x of [0.15, 0.85])
    s.blob(
      [
        [w * x, h * 0.2],
        [w * x + 10, h * 0.4],
        [w * x, h * 0.5],
        [w * x - 10, h * 0.4],
        [w * x, h * 0.2],
      ],
      '#ffd21f',
      '#d69a1a',
      2,
    );
}

function bird(s) {
  const { w, h } = s;
  skyBand(s, '#bfe6ff', h);
  s.line(
    [
      [0, h * 0.72],
      [w * 0.7, h * 0.6],
      [w, h * 0.66],
    ],
    '#7a4a20',
    7,
  );
  s.line(
    [
      [w * 0.3, h * 0.66],
      [w * 0.36, h * 0.56],
    ],
    '#3aa83a',
    5,
    { passes: 1 },
  );
  s.blob(s.ring(w * 0.52, h * 0.42, 30, 22), '#e8434a', INK, 3);
  s.blob(s.ring(w * 0.66, h * 0.3, 15, 14), '#e8434a', INK, 3);
  s.blob(
    [
      [w * 0.7, h * 0.28],
      [w * 0.8, h * 0.32],
      [w * 0.7, h * 0.36],
    ],
    '#ffb21a',
    INK,
    2,
  );
  s.blob(s.ring(w * 0.67, h * 0.27, 2.5, 2.5, 8), '#ffffff', INK, 1.2);
  s.blob(
    [
      [w * 0.38, h * 0.38],
      [w * 0.26, h * 0.3],
      [w * 0.3, h * 0.46],
      [w * 0.38, h * 0.38],
    ],
    '#b8232a',
    INK,
    2,
  );
}

function mountain(s) {
  const { w, h } = s;
  skyBand(s, '#ffd8a0', h * 0.6);
  s.blob(
    [
      [0, h * 0.85],
      [w * 0.3, h * 0.25],
      [w * 0.55, h * 0.85],
    ],
    '#7a6a9a',
    INK,
    3,
  );
  s.blob(
    [
      [w * 0.35, h * 0.85],
      [w * 0.68, h * 0.15],
      [w, h * 0.85],
    ],
    '#5a6a8a',
    INK,
    3,
  );
  s.blob(
    [
      [w * 0.6, h * 0.32],
      [w * 0.68, h * 0.15],
      [w * 0.76, h * 0.32],
      [w * 0.6, h * 0.32],
    ],
    '#ffffff',
  );
  ground(s, GRASS, h * 0.85);
  s.sun(w * 0.88, h * 0.14, 12, '#ff8a1a');
}

function hearts(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#ffe6f0', { alpha: 0.6, step: 6 });
  const heart = (x, y, r, col) => {
    const pts = [];
    for (let k = 0; k <= 24; k++) {
      const t = (k / 24) * Math.PI * 2;
      pts.push([
        x + (r * 16 * Math.sin(t) ** 3) / 16,
        y -
          (r * (13 * Math.cos(t) - 5 * Math.cos(2 * t) - 2 * Math.cos(3 * t) - Math.cos(4 * t))) /
            16,
      ]);
    }
    s.blob(pts, col, '#a8183a', 2.5);
  };
  heart(w * 0.5, h * 0.48, 60, '#e8234a');
  heart(w * 0.18, h * 0.3, 24, '#ff7ab6');
  heart(w * 0.84, h * 0.66, 26, '#ff5a8a');
  s.scrawl(w * 0.4, h * 0.92, '#a8183a');
}

function castle(s) {
  const { w, h } = s;
  skyBand(s, SKY, h * 0.5);
  ground(s);
  s.blob(s.rect(w * 0.25, h * 0.4, w * 0.5, h * 0.42), '#b8b8c8', INK, 3);
  for (const x of [0.18, 0.7]) {
    s.blob(s.rect(w * x, h * 0.25, w * 0.12, h * 0.57), '#a0a0b4', INK, 3);
    s.blob(
      [
        [w * x - 4, h * 0.26],
        [w * (x + 0.06), h * 0.06],
        [w * (x + 0.12) + 4, h * 0.26],
      ],
      '#3f7ae8',
      INK,
      2.5,
    );
  }
  s.blob(
    [
      [w * 0.44, h * 0.82],
      [w * 0.44, h * 0.62],
      [w * 0.5, h * 0.55],
      [w * 0.56, h * 0.62],
      [w * 0.56, h * 0.82],
    ],
    '#6a4020',
    INK,
    2.5,
  );
  s.line(
    [
      [w * 0.24, h * 0.06],
      [w * 0.24, h * -0.02],
    ],
    INK,
    2,
    { passes: 1 },
  );
  s.blob(
    [
      [w * 0.24, 0],
      [w * 0.32, h * 0.03],
      [w * 0.24, h * 0.06],
    ],
    '#e8434a',
  );
}

function candles(s) {
  const { w, h } = s;
  s.fill(s.rect(0, 0, w, h), '#2a1a4a', { angle: 0.3, step: 3 });
  s.blob(s.ring(w * 0.5, h * 0.86, w * 0.36, 10), '#e8e8f0', '#a8a8b8', 2);
  for (const x of [0.38, 0.62]) {
    s.blob(s.rect(w * x - 8, h * 0.35, 16, h * 0.48), '#ffffff', '#c8c8d8', 2);
    s.blob(s.ring(w * x, h * 0.26, 7, 13, 10), '#ff9a1a', '#e25a10', 1.5);
    s.blob(s.ring(w * x, h * 0.28, 3, 6, 8), '#ffe45a');
  }
  s.blob(s.ring(w * 0.5, h * 0.72, 36, 12), '#d8a050', '#8a5a20', 2);
}

// In hanging order: the sheet's size, its paper and what is drawn on it.
const DRAWINGS = [
  [320, 200, '#fffdf6', menorah],
  [300, 200, '#fff6e8', dreidel],
  [320, 200, '#ffffff', house],
  [340, 200, '#fffbe6', family],
  [320, 200, '#eaf6ff', sea],
  [320, 210, '#fffdf6', kosel],
  [340, 200, '#ffffff', rainbow],
  [320, 200, '#f4fff0', flowers],
  [300, 200, '#ffffff', boat],
  [320, 200, '#fff0e0', cat],
  [320, 200, '#ffffff', tree],
  [340, 200, '#fffdf6', car],
  [320, 200, '#e8ecff', night],
  [300, 200, '#fff6fb', butterfly],
  [340, 200, '#ffffff', plane],
  [340, 200, '#fffbe6', train],
  [320, 200, '#fff8f0', balloons],
  [300, 200, '#fffdf6', doughnut],
  [300, 210, '#fff4dc', jug],
  [320, 200, '#ffffff', bird],
  [340, 200, '#fffdf6', mountain],
  [320, 200, '#ffffff', hearts],
  [320, 200, '#f6f6ff', castle],
  [300, 200, '#ffffff', candles],
].map(([w, h, paper, draw]) => ({ w, h, paper, draw }));

export const DRAWING_COUNT = DRAWINGS.length;

/** Drawing i (0 to 23) on its sheet. */
export function drawDrawing(i) {
  const d = DRAWINGS[i];
  const s = sheet(d.w, d.h, d.paper, 1009 + 37 * i);
  d.draw(s);
  return s.c;
}
