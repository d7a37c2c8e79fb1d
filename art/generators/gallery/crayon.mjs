// A child's crayons: wobbly strokes that never quite follow the ruler, shapes coloured in with
// back-and-forth scribbles that stray over the edges, all on a sheet of coloured paper. Seeded,
// so each drawing comes out the same on every build.
import { canvas } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

/** A sheet w × h with its pen: every tool below draws with the sheet's own random source. */
export function sheet(w, h, paper, seed) {
  const { c, g } = canvas(w, h);
  const rand = mulberry32(seed);
  g.fillStyle = paper;
  g.fillRect(0, 0, w, h);
  // Paper tooth: faint specks.
  for (let i = 0; i < (w * h) / 60; i++) {
    g.fillStyle = `rgba(90,70,40,${0.02 + rand() * 0.04})`;
    g.fillRect(rand() * w, rand() * h, 1 + rand(), 1 + rand());
  }
  g.lineCap = 'round';
  g.lineJoin = 'round';
  return { c, g, rand, w, h, ...tools(g, rand) };
}

function tools(g, rand) {
  const j = (k) => (rand() - 0.5) * k;

  /** A wobbly line through points, gone over once or twice as a child does. */
  function line(pts, col, width = 3, { passes = 2, wob = 2.2 } = {}) {
    g.strokeStyle = col;
    for (let p = 0; p < passes; p++) {
      g.globalAlpha = p ? 0.55 : 0.9;
      g.lineWidth = width * (p ? 0.7 : 1);
      g.beginPath();
      pts.forEach(([x, y], i) => {
        const nx = x + j(wob);
        const ny = y + j(wob);
        if (i) g.lineTo(nx, ny);
        else g.moveTo(nx, ny);
      });
      g.stroke();
    }
    g.globalAlpha = 1;
  }

  /** Points round an ellipse, a little uneven. */
  function ring(x, y, rx, ry, n = 24, wob = 0.06) {
    const pts = [];
    const a0 = rand() * Math.PI * 2;
    for (let i = 0; i <= n; i++) {
      const a = a0 + (i / n) * Math.PI * 2;
      const k = 1 + j(wob);
      pts.push([x + Math.cos(a) * rx * k, y + Math.sin(a) * ry * k]);
    }
    return pts;
  }

  /** Colours in a closed shape with scribbles at `angle`, straying a little past its edge. */
  function fill(
    pts,
    col,
    { angle = rand() * Math.PI, step = 3.2, width = 3.4, alpha = 0.85 } = {},
  ) {
    const xs = pts.map((p) => p[0]);
    const ys = pts.map((p) => p[1]);
    const cx = (Math.min(...xs) + Math.max(...xs)) / 2;
    const cy = (Math.min(...ys) + Math.max(...ys)) / 2;
    const r = Math.hypot(Math.max(...xs) - cx, Math.max(...ys) - cy) + 4;
    g.save();
    g.beginPath();
    pts.forEach(([x, y], i) => (i ? g.lineTo(x + j(3), y + j(3)) : g.moveTo(x, y)));
    g.closePath();
    g.clip();
    g.strokeStyle = col;
    g.globalAlpha = alpha;
    g.lineWidth = width;
    const ca = Math.cos(angle);
    const sa = Math.sin(angle);
    g.beginPath();
    for (let d = -r, k = 0; d <= r; d += step, k++) {
      const ax = cx + ca * -r - sa * d;
      const ay = cy + sa * -r + ca * d;
      const bx = cx + ca * r - sa * d;
      const by = cy + sa * r + ca * d;
      if (k % 2) {
        g.moveTo(bx + j(4), by + j(4));
        g.lineTo(ax + j(4), ay + j(4));
      } else {
        g.moveTo(ax + j(4), ay + j(4));
        g.lineTo(bx + j(4), by + j(4));
      }
    }
    g.stroke();
    g.restore();
    g.globalAlpha = 1;
  }

  /** A shape coloured in and outlined. */
  function blob(pts, col, ink, width = 3) {
    fill(pts, col);
    if (ink) line(pts, ink, width, { passes: 1 });
  }

  const rect = (x, y, w, h) => [
    [x, y],
    [x + w, y],
    [x + w, y + h],
    [x, y + h],
    [x, y],
  ];

  /** A stick person: head, body, arms out, legs; `dress` gives a triangle skirt. */
  function person(x, y, h, col, { dress = null, hair = null, skin = '#f2b48a' } = {}) {
    const hr = h * 0.14;
    blob(ring(x, y - h + hr, hr, hr, 16), skin, '#3a2418', 2.2);
    if (hair)
      line(
        [
          [x - hr, y - h + hr * 0.6],
          [x - hr * 0.5, y - h - hr * 0.2],
          [x + hr * 0.6, y - h],
          [x + hr, y - h + hr * 0.6],
        ],
        hair,
        3,
      );
    const neck = y - h + hr * 2;
    if (dress) {
      blob(
        [
          [x, neck],
          [x + h * 0.22, y - h * 0.28],
          [x - h * 0.22, y - h * 0.28],
          [x, neck],
        ],
        dress,
        dress,
        2,
      );
    } else
      line(
        [
          [x, neck],
          [x, y - h * 0.35],
        ],
        col,
        3,
      );
    line(
      [
        [x - h * 0.25, neck + h * 0.12],
        [x, neck + h * 0.06],
        [x + h * 0.25, neck + h * 0.12],
      ],
      col,
      2.6,
    );
    line(
      [
        [x - h * 0.12, y],
        [x, y - h * 0.32],
        [x + h * 0.12, y],
      ],
      col,
      2.6,
    );
    g.fillStyle = '#2a1a10';
    g.fillRect(x - hr * 0.4, y - h + hr * 0.8, 1.6, 1.6);
    g.fillRect(x + hr * 0.25, y - h + hr * 0.8, 1.6, 1.6);
    line(
      [
        [x - hr * 0.35, y - h + hr * 1.3],
        [x, y - h + hr * 1.5],
        [x + hr * 0.35, y - h + hr * 1.3],
      ],
      '#c0302a',
      1.6,
      { passes: 1, wob: 0.5 },
    );
  }

  /** A sun in a corner: a coloured disc and its rays. */
  function sun(x, y, r, col = '#ffcf2a') {
    blob(ring(x, y, r, r, 18), col, '#f29a18', 2.5);
    for (let i = 0; i < 9; i++) {
      const a = (i / 9) * Math.PI * 2 + rand() * 0.2;
      line(
        [
          [x + Math.cos(a) * r * 1.25, y + Math.sin(a) * r * 1.25],
          [x + Math.cos(a) * r * 1.8, y + Math.sin(a) * r * 1.8],
        ],
        '#f2a218',
        3,
        { passes: 1 },
      );
    }
  }

  /** A child's name-scrawl in a corner: a few loops. */
  function scrawl(x, y, col) {
    const pts = [];
    for (let i = 0; i < 9; i++) pts.push([x + i * 4, y + Math.sin(i * 2.1) * 3]);
    line(pts, col, 1.6, { passes: 1, wob: 1 });
  }

  return { line, ring, fill, blob, rect, person, sun, scrawl, j };
}
