// The festive table: the white cloth to the floor, the runners, a place setting at every seat
// and at the head, and down the middle the rows of centrepieces, candlesticks, decanters and
// bowls of grapes (pictures turned to the camera, one batch per picture). Chairs, high chairs and
// the bouncer stand here too.
import { ITEMS_META, SUKKA, TABLE } from './data.js';
import { makeUprights } from './batch.js';
import { bowlTexture, stripeTexture } from './paint.js';
import { BOUNCER, SEAT_Y, tableSpan } from './seating.js';

const FY = SUKKA.floorY;
const TOPY = FY + TABLE.topY - 0.06; // the cloth's top over the floor (the table stands on the deck)

/** The things down the middle: two rows of ten (the second shifted by two) and a middle line of
 * nine, alternately candlesticks and centrepieces. { kind, x, z } */
export function middleThings(span = tableSpan()) {
  const cycle = ['centerpiece', 'candles', 'decanter', 'bowl'];
  const out = [];
  const z0 = span.z0 + 1.0;
  const z1 = span.z1 - 0.45;
  for (const [row, dx, shift] of [
    [0, -0.42, 0],
    [1, 0.42, 2],
  ]) {
    for (let i = 0; i < 10; i++) {
      out.push({ kind: cycle[(i + shift) % 4], x: TABLE.x + dx, z: z0 + ((z1 - z0) * i) / 9, row });
    }
  }
  for (let i = 0; i < 9; i++) {
    const z = z0 + ((z1 - z0) * (i + 0.5)) / 9;
    out.push({ kind: i % 2 ? 'centerpiece' : 'candles', x: TABLE.x, z, row: 2 });
  }
  return out;
}

const SIZE = {
  centerpiece: 0.34,
  candles: 0.46,
  decanter: 0.34,
  bowl: 0.2,
  challah: 0.2,
  becher: 0.17,
};
const ASPECT = { ...ITEMS_META, bowl: 128 / 96 };

/** Adds the table, its settings and things, and every seat; returns the upright batches. */
export function buildTable(THREE, scene, kit, M, B, places) {
  const span = tableSpan();
  const hw = TABLE.w / 2;
  const zm = (span.z0 + span.z1) / 2;
  // The cloth: to the floor, faint folds.
  M.box('cloth', TABLE.x - hw, FY, span.z0, TABLE.x + hw, TOPY, span.z1, 'ny');
  M.quad(
    'gilt',
    [TABLE.x - 0.31, TOPY + 0.002, span.z1 - 0.1],
    [TABLE.x + 0.31, TOPY + 0.002, span.z1 - 0.1],
    [TABLE.x + 0.31, TOPY + 0.002, span.z0 + 0.1],
    [TABLE.x - 0.31, TOPY + 0.002, span.z0 + 0.1],
  );
  M.quad(
    'sage',
    [TABLE.x - 0.24, TOPY + 0.004, span.z1 - 0.15],
    [TABLE.x + 0.24, TOPY + 0.004, span.z1 - 0.15],
    [TABLE.x + 0.24, TOPY + 0.004, span.z0 + 0.15],
    [TABLE.x - 0.24, TOPY + 0.004, span.z0 + 0.15],
  );
  kit.blob(TABLE.w + 0.5, span.len + 0.5, { x: TABLE.x, y: FY, z: zm, opacity: 0.35 });
  // A setting at every seat and at the head.
  const settings = places
    .filter((p) => p.side === 'men' || p.side === 'women')
    .map((p) => ({ x: TABLE.x - p.face * (hw - 0.24), z: p.z, face: p.face }));
  settings.push({ x: TABLE.x, z: span.z0 + 0.24, face: 0 });
  const y = TOPY;
  for (const s of settings) {
    const ax = s.face === 0 ? 0 : 1; // along x toward the sitter, or along z at the head
    const side = (d, e) => (ax ? [s.x - s.face * d, s.z + e] : [s.x + e, s.z - d]);
    B.add('charger', s.x, y + 0.006, s.z, 0.32, 0.012, 0.32);
    B.add('plate', s.x, y + 0.016, s.z, 0.26, 0.012, 0.26);
    B.add('soup', s.x, y + 0.034, s.z, 0.19, 0.03, 0.19);
    // cutlery either side, the napkin on the left
    for (const e of [-0.2, -0.23, 0.2]) {
      const [cx, cz] = side(0, e * (s.face || 1));
      B.add('silver', cx, y + 0.006, cz, ax ? 0.18 : 0.018, 0.006, ax ? 0.018 : 0.18);
    }
    const [nx, nz] = side(0, -0.3 * (s.face || 1));
    B.add('napkin', nx, y + 0.012, nz, ax ? 0.14 : 0.1, 0.02, ax ? 0.1 : 0.14);
    // a wine glass with wine and a silver cup, beyond the plate
    const [gx, gz] = side(0.22, 0.12 * (s.face || 1));
    B.add('glass', gx, y + 0.09, gz, 0.07, 0.18, 0.07);
    B.add('wine', gx, y + 0.13, gz, 0.055, 0.05, 0.055);
    const [cx, cz] = side(0.22, -0.02 * (s.face || 1));
    B.add('cup', cx, y + 0.05, cz, 0.06, 0.1, 0.06);
  }
  // Down the middle, and at the head the challah under its cover, the father's cup and two
  // candlesticks.
  const things = middleThings(span);
  const hz = span.z0 + 0.45;
  things.push({ kind: 'challah', x: TABLE.x, z: hz });
  things.push({ kind: 'becher', x: TABLE.x + 0.32, z: span.z0 + 0.3 });
  things.push({ kind: 'candles', x: TABLE.x - 0.5, z: hz - 0.1 });
  things.push({ kind: 'candles', x: TABLE.x + 0.55, z: hz - 0.1 });
  const batches = [];
  const bowl = bowlTexture(THREE);
  for (const kind of Object.keys(SIZE)) {
    const list = things.filter((t) => t.kind === kind);
    if (!list.length) continue;
    const h = SIZE[kind];
    const w = h * ASPECT[kind];
    const map = kind === 'bowl' ? bowl : kit.tex(`${kind}.webp`);
    const b = makeUprights(
      THREE,
      map,
      list.map((t) => ({ x: t.x, y: y + h / 2, z: t.z, w, h })),
      { alphaTest: 0.45, tint: '#fff4e4', name: `table:${kind}` },
    );
    scene.add(b.mesh);
    kit.wait.hide(b.mesh, map);
    batches.push(b);
  }
  for (const p of places) seat(B, kit, p);
  return { batches, things };
}

// The seat under a person: a chair, a wooden high chair with its tray, or the baby's bouncer.
function seat(B, kit, p) {
  if (p.seat === 'bouncer') return bouncer(B, kit, p);
  const head = p.side === 'head';
  // Unit directions: toward the table (f) and along the row (r).
  const f = head ? [0, 1] : [p.face, 0];
  const r = [-f[1], f[0]];
  const cx = p.x;
  const cz = p.chairZ;
  const at = (a, b) => [cx + f[0] * a + r[0] * b, cz + f[1] * a + r[1] * b];
  const box = (look, a, yy, b, sa, sy, sb) => {
    const [x, z] = at(a, b);
    const alongX = Math.abs(f[0]) > 0.5;
    B.add(look, x, yy, z, alongX ? sa : sb, sy, alongX ? sb : sa);
  };
  if (p.seat === 'high') {
    const sy = FY + SEAT_Y.high;
    box('wood', 0, sy - 0.02, 0, 0.38, 0.04, 0.38);
    box('cushion', 0, sy + 0.02, 0, 0.34, 0.04, 0.34);
    box('wood', -0.2, sy + 0.32, 0, 0.04, 0.64, 0.38); // tall back
    for (const s of [-0.19, 0.19]) {
      box('wood', 0, sy + 0.18, s, 0.38, 0.03, 0.03); // arm rails
      for (const a of [-0.2, 0.2]) box('wood', a, (sy + FY) / 2, s, 0.04, sy - FY, 0.04);
    }
    box('wood', 0.12, FY + 0.22, 0, 0.2, 0.03, 0.3); // the footrest
    box('wood', 0.28, sy + 0.2, 0, 0.22, 0.03, 0.42); // the tray against the table
    kit.blob(0.6, 0.6, { x: cx, y: FY, z: cz, opacity: 0.35 });
    return;
  }
  const sy = FY + SEAT_Y.chair;
  box('ivory', 0, sy - 0.03, 0, 0.44, 0.06, 0.44);
  box('ivory', -0.21, sy + 0.3, 0, 0.05, 0.56, 0.42);
  box('gold', -0.21, sy + 0.6, 0, 0.06, 0.04, 0.46);
  for (const a of [-0.19, 0.19]) {
    for (const b of [-0.19, 0.19])
      box('gold', a, (sy - 0.06 + FY) / 2, b, 0.03, sy - 0.06 - FY, 0.03);
  }
  kit.blob(0.6, 0.6, { x: cx, y: FY, z: cz, opacity: 0.35 });
}

// The baby's bouncer: a wire frame, a padded sling, a toy bar with three coloured balls.
function bouncer(B, kit, p) {
  const { x, z } = p;
  const y = FY;
  for (const dx of [-0.2, 0.2]) {
    B.add('wire', x + dx, y + 0.02, z, 0.015, 0.015, 0.62);
    B.add('wire', x + dx, y + 0.14, z - 0.12, 0.015, 0.015, 0.42, { rx: BOUNCER.lean });
    B.add('wire', x + dx, y + 0.32, z + 0.05, 0.015, 0.36, 0.015, { rx: -0.3 });
  }
  B.add('sling', x, y + 0.16, z - 0.06, 0.36, 0.06, 0.5, { rx: BOUNCER.lean * 0.6 });
  B.add('wire', x, y + 0.48, z + 0.1, 0.42, 0.015, 0.015);
  ['#e04040', '#f0c020', '#3070d0'].forEach((c, i) => {
    B.add('toy', x + (i - 1) * 0.12, y + 0.43, z + 0.1, 0.05, 0.05, 0.05, { color: c });
  });
  kit.blob(0.6, 0.7, { x, y: FY, z, opacity: 0.35 });
}

/** The cloth's folds (for the look table in index.js). */
export const clothTexture = (THREE) => stripeTexture(THREE, '#fbfaf6', '#eeebe2', 16, 2);
