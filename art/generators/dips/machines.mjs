// The dip factory's machines, each standing on the bottom row at the size and with the points
// the scene reads (fractions of the picture): the lever on its pedestal, a steel vat, the stock
// pot on its gas stove, the flame roaster, a belt segment, the filling-and-capping machine and
// the delivery truck with its open back.
import { canvas, ellipse, inkFill, lightPass, lin, outline, rr } from '../../lib/paint.mjs';

const INK = '#2a2c34';
const STEEL = '#b9c3cf';
const STEEL_D = '#7c8796';
const LINE = 4;

const finish = (c) => lightPass(outline(c, 2, INK), { light: 0.12, dark: 0.14 });

function steel(g, box, line = LINE, base = STEEL) {
  inkFill(g, box, base, { line, ink: INK, light: 0.55, dark: 0.3 });
}

/** A brushed band of light down a steel body from x0 to x1. */
function brushed(g, x0, y0, x1, y1) {
  g.fillStyle = lin(g, x0, 0, x1, 0, [
    [0, 'rgba(255,255,255,0)'],
    [0.3, 'rgba(255,255,255,0.45)'],
    [0.42, 'rgba(255,255,255,0.05)'],
    [0.8, 'rgba(40,50,70,0.18)'],
    [1, 'rgba(40,50,70,0)'],
  ]);
  g.fillRect(x0, y0, x1 - x0, y1 - y0);
}

/** The lever: a pedestal below the pivot (0.53, 0.58) and an upright handle above it. */
export function drawLever() {
  const W = 96;
  const H = 168;
  const { c, g } = canvas(W, H);
  const px = 0.53 * W;
  const py = 0.58 * H;
  // The handle: a rod with a red ball, and its hub at the pivot.
  g.lineCap = 'round';
  g.strokeStyle = INK;
  g.lineWidth = 14;
  g.beginPath();
  g.moveTo(px, py);
  g.lineTo(px, 26);
  g.stroke();
  g.strokeStyle = '#d9dee6';
  g.lineWidth = 8;
  g.stroke();
  ellipse(g, px, 20, 15, 15);
  inkFill(g, [px - 15, 5, 30, 30], '#e0342c', { line: LINE, ink: INK, light: 0.7 });
  // The pedestal, its face plate and the lamp socket at (0.26, 0.8).
  rr(g, 8, py + 4, W - 16, H - py - 6, 6);
  steel(g, [8, py, W - 16, H - py]);
  rr(g, 16, py + 14, W - 32, H - py - 30, 4);
  steel(g, [16, py + 14, W - 32, H - py - 30], 2.5, '#cfd7e0');
  ellipse(g, 0.26 * W, 0.8 * H, 8, 8);
  inkFill(g, [0.26 * W - 8, 0.8 * H - 8, 16, 16], '#1f5a2c', { line: 3, ink: INK });
  rr(g, 2, H - 10, W - 4, 10, 3);
  steel(g, [2, H - 10, W - 4, 10], 3, STEEL_D);
  ellipse(g, px, py, 11, 11);
  steel(g, [px - 11, py - 11, 22, 22], 3, '#8a95a4');
  return finish(c);
}

/** A steel vat: open on top (its rim 0.075 of the height down), on a short base. */
export function drawVat() {
  const W = 160;
  const H = 184;
  const { c, g } = canvas(W, H);
  const rim = 0.075 * H;
  const rx = 0.47 * W;
  const ry = 9;
  const cx = W / 2;
  const bottom = H - 22;
  g.beginPath();
  g.moveTo(cx - rx, rim);
  g.lineTo(cx - rx + 4, bottom - 8);
  g.quadraticCurveTo(cx, bottom + 10, cx + rx - 4, bottom - 8);
  g.lineTo(cx + rx, rim);
  g.closePath();
  steel(g, [cx - rx, rim, 2 * rx, bottom - rim]);
  g.save();
  g.clip();
  brushed(g, cx - rx, rim, cx + rx, bottom + 10);
  g.strokeStyle = 'rgba(60,70,90,0.35)';
  g.lineWidth = 3;
  for (const y of [0.35, 0.8]) {
    g.beginPath();
    g.ellipse(cx, y * H, rx, ry, 0, 0, Math.PI);
    g.stroke();
  }
  g.restore();
  // The legs and the feet.
  for (const x of [cx - rx + 14, cx + rx - 14]) {
    rr(g, x - 6, bottom - 4, 12, H - bottom + 2, 3);
    steel(g, [x - 6, bottom - 4, 12, H - bottom + 2], 3, STEEL_D);
    rr(g, x - 12, H - 8, 24, 7, 3);
    steel(g, [x - 12, H - 8, 24, 7], 3, '#5a6472');
  }
  // The open top: a rolled rim round a dark inside.
  ellipse(g, cx, rim, rx, ry);
  steel(g, [cx - rx, rim - ry, 2 * rx, 2 * ry], LINE, '#dfe5ec');
  ellipse(g, cx, rim + 1, rx - 7, ry - 3.5);
  g.fillStyle = lin(g, 0, rim - ry, 0, rim + ry, [
    [0, '#2c3440'],
    [1, '#5a6674'],
  ]);
  g.fill();
  return finish(c);
}

/** The stock pot on its gas stove: the pot's middle 0.513 across, its rim 0.085 down, the
 * burner's flame 0.47 down. */
export function drawPot() {
  const W = 132;
  const H = 200;
  const { c, g } = canvas(W, H);
  const cx = 0.513 * W;
  const rim = 0.085 * H;
  const flame = 0.47 * H;
  const rx = 0.31 * W;
  // The stove: a small cabinet with two knobs, and the burner ring.
  rr(g, 10, flame + 6, W - 20, H - flame - 8, 8);
  steel(g, [10, flame + 6, W - 20, H - flame - 8], LINE, '#3e4654');
  rr(g, 20, flame + 24, W - 40, 36, 5);
  steel(g, [20, flame + 24, W - 40, 36], 3, '#2c323c');
  for (const x of [34, W - 34]) {
    ellipse(g, x, H - 40, 9, 9);
    inkFill(g, [x - 9, H - 49, 18, 18], '#d6dbe2', { line: 3, ink: INK });
  }
  rr(g, cx - 36, flame - 4, 72, 10, 4);
  steel(g, [cx - 36, flame - 4, 72, 10], 3, '#2a2e36');
  // The pot: a tall steel body with two handles.
  for (const s of [-1, 1]) {
    rr(g, cx + s * (rx + 4) - (s < 0 ? 12 : 0), rim + 16, 12, 10, 4);
    steel(g, [cx + s * rx - 12, rim + 16, 24, 10], 3, STEEL_D);
  }
  g.beginPath();
  g.moveTo(cx - rx, rim);
  g.lineTo(cx - rx + 2, flame - 10);
  g.quadraticCurveTo(cx, flame - 2, cx + rx - 2, flame - 10);
  g.lineTo(cx + rx, rim);
  g.closePath();
  steel(g, [cx - rx, rim, 2 * rx, flame - rim]);
  g.save();
  g.clip();
  brushed(g, cx - rx, rim, cx + rx, flame);
  g.restore();
  ellipse(g, cx, rim, rx, 7);
  steel(g, [cx - rx, rim - 7, 2 * rx, 14], LINE, '#dfe5ec');
  ellipse(g, cx, rim + 1, rx - 6, 4);
  g.fillStyle = '#343c48';
  g.fill();
  return finish(c);
}

/** The flame roaster: a grate 0.86 of the height above the floor over an open firebox. */
export function drawRoast() {
  const W = 176;
  const H = 120;
  const { c, g } = canvas(W, H);
  const grate = 0.14 * H;
  const burner = 57;
  // The firebox behind the flames and the burner tube.
  rr(g, 16, grate + 2, W - 32, burner - grate + 10, 4);
  inkFill(g, [16, grate, W - 32, burner - grate], '#2a1c18', { line: 3, ink: INK, light: 0.1 });
  rr(g, 24, burner, W - 48, 8, 4);
  steel(g, [24, burner, W - 48, 8], 3, '#59616e');
  // The frame, the legs and a shelf.
  rr(g, 8, burner + 8, W - 16, 14, 4);
  steel(g, [8, burner + 8, W - 16, 14]);
  for (const x of [16, W - 28]) {
    rr(g, x, burner + 20, 12, H - burner - 22, 3);
    steel(g, [x, burner + 20, 12, H - burner - 22], 3, STEEL_D);
  }
  rr(g, 20, H - 26, W - 40, 6, 2);
  steel(g, [20, H - 26, W - 40, 6], 2.5, STEEL_D);
  // The grate: a rim and bars.
  rr(g, 4, grate - 6, W - 8, 9, 3);
  steel(g, [4, grate - 6, W - 8, 9], 3, '#4a505a');
  g.strokeStyle = '#2a2e36';
  g.lineWidth = 3;
  for (let x = 14; x < W - 10; x += 12) {
    g.beginPath();
    g.moveTo(x, grate - 5);
    g.lineTo(x, grate + 2);
    g.stroke();
  }
  return finish(c);
}

/** A belt segment: the rubber band's top 0.06 of the height down, rollers at both ends, legs. */
export function drawBelt() {
  const W = 384;
  const H = 80;
  const { c, g } = canvas(W, H);
  const top = 0.06 * H;
  rr(g, 4, top, W - 8, 16, 8);
  inkFill(g, [4, top, W - 8, 16], '#30343c', { line: 3, ink: INK, light: 0.25 });
  g.fillStyle = 'rgba(255,255,255,0.12)';
  g.fillRect(12, top + 2, W - 24, 3);
  rr(g, 8, top + 14, W - 16, 16, 4);
  steel(g, [8, top + 14, W - 16, 16]);
  for (const x of [12, W - 12]) {
    ellipse(g, x, top + 12, 9, 9);
    steel(g, [x - 9, top + 3, 18, 18], 3, '#9aa4b2');
  }
  for (const x of [40, W / 2, W - 40]) {
    rr(g, x - 5, top + 28, 10, H - top - 30, 3);
    steel(g, [x - 5, top + 28, 10, H - top - 30], 3, STEEL_D);
    rr(g, x - 11, H - 6, 22, 6, 2);
    steel(g, [x - 11, H - 6, 22, 6], 2.5, '#5a6472');
  }
  return finish(c);
}

/** The filling and capping machine: a column, a head reaching right over the belt, the nozzle
 * at 0.57 across ending 0.63 down, the press socket at 0.78 across, 0.54 down. */
export function drawFiller() {
  const W = 244;
  const H = 336;
  const { c, g } = canvas(W, H);
  const nx = 0.57 * W;
  const ny = 0.63 * H;
  const head = 0.54 * H;
  // The tank on top of the column.
  rr(g, 22, 14, 96, 70, 18);
  steel(g, [22, 14, 96, 70], LINE, '#d3dae2');
  g.fillStyle = '#e8eef4';
  rr(g, 36, 26, 18, 46, 8);
  g.fill();
  // The column.
  rr(g, 18, 80, 104, H - 96, 6);
  steel(g, [18, 80, 104, H - 96]);
  g.save();
  rr(g, 18, 80, 104, H - 96, 6);
  g.clip();
  brushed(g, 18, 80, 122, H);
  g.restore();
  // A panel with lamps and a gauge.
  rr(g, 34, 200, 72, 70, 6);
  steel(g, [34, 200, 72, 70], 3, '#39424e');
  [
    ['#5be37a', 52],
    ['#ffcf4a', 70],
    ['#ff5a4a', 88],
  ].forEach(([col, x]) => {
    ellipse(g, x, 218, 6, 6);
    inkFill(g, [x - 6, 212, 12, 12], col, { line: 2, ink: INK, light: 0.7 });
  });
  ellipse(g, 70, 248, 14, 14);
  inkFill(g, [56, 234, 28, 28], '#f4f6f8', { line: 3, ink: INK });
  g.strokeStyle = '#c8362a';
  g.lineWidth = 3;
  g.beginPath();
  g.moveTo(70, 248);
  g.lineTo(78, 240);
  g.stroke();
  // The head over the belt.
  rr(g, 96, head - 62, W - 104, 62, 10);
  steel(g, [96, head - 62, W - 104, 62], LINE, '#c9d2dc');
  rr(g, 104, head - 50, W - 130, 16, 5);
  steel(g, [104, head - 50, W - 130, 16], 2.5, '#9ea9b6');
  // The nozzle and the press socket.
  g.beginPath();
  g.moveTo(nx - 13, head - 2);
  g.lineTo(nx + 13, head - 2);
  g.lineTo(nx + 4, ny);
  g.lineTo(nx - 4, ny);
  g.closePath();
  steel(g, [nx - 13, head, 26, ny - head], 3, '#8e99a8');
  const px = 0.78 * W;
  rr(g, px - 12, head - 6, 24, 10, 3);
  steel(g, [px - 12, head - 6, 24, 10], 3, '#5a6472');
  // The foot plate.
  rr(g, 8, H - 18, 124, 16, 4);
  steel(g, [8, H - 18, 124, 16], 3, '#5a6472');
  return finish(c);
}

/** The delivery truck, facing right: its open back on the left (from 2.5 to 38 of 140 across),
 * the painted box to 0.70 across, the cab; box top 0.012 and load floor 0.68 of the height. */
export function drawTruck() {
  const W = 560;
  const H = 240;
  const { c, g } = canvas(W, H);
  const k = W / 140;
  const top = 0.012 * H + 2;
  const floor = 0.68 * H;
  const doorL = 2.5 * k;
  const doorR = 38 * k;
  const boxR = 0.7 * W;
  // Wheels under everything.
  for (const x of [doorR + 20, boxR - 60, W - 80]) {
    ellipse(g, x, H - 34, 32, 32);
    inkFill(g, [x - 32, H - 66, 64, 64], '#22252c', { line: LINE, ink: INK, light: 0.2 });
    ellipse(g, x, H - 34, 14, 14);
    steel(g, [x - 14, H - 48, 28, 28], 3, '#c9d0d8');
  }
  // The chassis.
  rr(g, 4, floor, W - 14, 22, 6);
  steel(g, [4, floor, W - 14, 22], LINE, '#4a505c');
  // The box: its open back shows the inside, its side is painted cream.
  rr(g, doorL - 4, top, boxR - doorL + 4, floor - top + 4, 8);
  inkFill(g, [doorL, top, boxR - doorL, floor - top], '#f3eddd', { line: LINE, ink: INK });
  rr(g, doorL + 6, top + 8, doorR - doorL - 10, floor - top - 8, 4);
  g.fillStyle = lin(g, doorL, 0, doorR, 0, [
    [0, '#4a4038'],
    [1, '#2a241f'],
  ]);
  g.fill();
  g.strokeStyle = INK;
  g.lineWidth = 3;
  g.stroke();
  g.fillStyle = '#6a5a4a';
  g.fillRect(doorL + 6, floor - 6, doorR - doorL - 10, 6);
  // The door folded back against the box's left end.
  rr(g, 0, top + 4, 12, floor - top - 2, 3);
  inkFill(g, [0, top + 4, 12, floor - top - 2], '#e4dccb', { line: 3, ink: INK });
  // A blue stripe low along the painted side.
  g.fillStyle = '#2a4a8a';
  g.fillRect(doorR + 4, floor - 26, boxR - doorR - 8, 10);
  // The cab.
  g.beginPath();
  g.moveTo(boxR + 2, floor + 4);
  g.lineTo(boxR + 2, top + 40);
  g.lineTo(W - 70, top + 40);
  g.quadraticCurveTo(W - 30, top + 46, W - 16, floor - 40);
  g.lineTo(W - 10, floor + 4);
  g.closePath();
  inkFill(g, [boxR, top + 40, W - boxR, floor - top - 36], '#d8413a', { line: LINE, ink: INK });
  g.beginPath();
  g.moveTo(W - 110, top + 54);
  g.lineTo(W - 72, top + 54);
  g.quadraticCurveTo(W - 42, top + 58, W - 32, floor - 56);
  g.lineTo(W - 110, floor - 56);
  g.closePath();
  inkFill(g, [W - 110, top + 54, 80, 60], '#bfe4f4', { line: 3, ink: INK, light: 0.6 });
  rr(g, W - 26, floor - 24, 16, 10, 3);
  inkFill(g, [W - 26, floor - 24, 16, 10], '#ffe07a', { line: 2.5, ink: INK });
  return finish(c);
}
