// The family joke: soldiers as walking toilets (when the father plays). Facing right, tank at
// the back. The bowl's front stays plain white around a third of the height up, where the game
// letters "NON SENSE" over it.
import {
  canvas,
  inkFill,
  ellipse,
  smoothPoly,
  rr,
  outline,
  lightPass,
  PAL,
} from '../../lib/paint.mjs';

const PORC = '#f7f9fb';
const PORC_SHADE = '#c9d6e2';
const LINE = 3.5;

function eyes(g, x, y, s = 1) {
  for (const dx of [0, 14 * s]) {
    ellipse(g, x + dx, y, 5.5 * s, 6.5 * s);
    inkFill(g, [x + dx - 6, y - 7, 12, 14], '#ffffff', { line: 2.5 });
    ellipse(g, x + dx + 1.8 * s, y + 1, 2.6 * s, 3.2 * s);
    g.fillStyle = PAL.ink;
    g.fill();
  }
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  g.beginPath();
  g.moveTo(x - 6 * s, y - 10 * s);
  g.lineTo(x + 6 * s, y - 7 * s);
  g.moveTo(x + 10 * s, y - 7 * s);
  g.lineTo(x + 21 * s, y - 10 * s);
  g.stroke();
}

/** Body of a toilet in a box 0..128 wide, its base at y = 150; `hop` lifts the little feet. */
function toiletBody(g, { feet = true, step = 0 } = {}) {
  if (feet) {
    for (const [x, d] of [
      [46, step],
      [82, -step],
    ]) {
      rr(g, x - 10, 138 - Math.max(0, d) * 6, 24, 12, 6);
      inkFill(g, [x - 10, 132, 24, 12], '#7a8a9a', { line: LINE });
    }
  }
  // Tank.
  rr(g, 14, 16, 44, 70, 10);
  inkFill(g, [14, 16, 44, 70], PORC, { line: LINE, light: 0.3, dark: 0.3 });
  rr(g, 10, 8, 52, 14, 6);
  inkFill(g, [10, 8, 52, 14], PORC, { line: LINE });
  rr(g, 46, 30, 12, 6, 3);
  inkFill(g, [46, 30, 12, 6], '#c0c8d0', { line: 2 });
  // Pedestal and bowl.
  smoothPoly(g, [
    [40, 92],
    [92, 92],
    [86, 122],
    [88, 140],
    [40, 140],
    [44, 122],
  ]);
  inkFill(g, [40, 92, 52, 48], PORC, { line: LINE, light: 0.2, dark: 0.35 });
  smoothPoly(g, [
    [30, 70],
    [120, 70],
    [118, 86],
    [100, 104],
    [70, 112],
    [40, 104],
    [30, 88],
  ]);
  inkFill(g, [30, 70, 90, 42], PORC, { line: LINE, light: 0.3, dark: 0.25 });
  // Seat ring.
  ellipse(g, 76, 70, 46, 8);
  inkFill(g, [30, 62, 92, 16], '#e9eef3', { line: LINE });
  ellipse(g, 78, 70, 30, 4);
  g.fillStyle = PORC_SHADE;
  g.fill();
}

export function drawToilet(step) {
  const { c, g } = canvas(128, 160);
  g.translate(0, 6);
  toiletBody(g, { step });
  // Lid standing up against the tank, with the face.
  rr(g, 52, 18, 16, 56, 8);
  inkFill(g, [52, 18, 16, 56], '#eef2f6', { line: LINE });
  eyes(g, 22, 46, 1);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  g.beginPath();
  g.arc(30, 64, 6, 0.15 * Math.PI, 0.85 * Math.PI);
  g.stroke();
  return lightPass(outline(c, 3), { light: 0.06, dark: 0.16 });
}

function wing(g, x, y, up) {
  // Feathers fan out from the root at the tank's back: raised for one beat, lowered for the other.
  const from = up ? -165 : 150;
  const to = up ? -105 : 205;
  for (let i = 0; i < 5; i++) {
    const a = ((from + ((to - from) * i) / 4) * Math.PI) / 180;
    const len = 62 - Math.abs(i - 1.5) * 6;
    g.save();
    g.translate(x, y);
    g.rotate(a);
    g.beginPath();
    g.ellipse(len / 2, 0, len / 2, 9, 0, 0, Math.PI * 2);
    inkFill(g, [0, -9, len, 18], '#ffffff', { line: 3, light: 0.2, dark: 0.25 });
    g.restore();
  }
  ellipse(g, x, y, 12, 10);
  inkFill(g, [x - 12, y - 10, 24, 20], '#ffffff', { line: 3 });
}

export function drawToiletFly(up) {
  const { c, g } = canvas(184, 176);
  g.translate(52, 12);
  wing(g, 22, 44, up);
  toiletBody(g, { feet: false });
  rr(g, 52, 18, 16, 56, 8);
  inkFill(g, [52, 18, 16, 56], '#eef2f6', { line: LINE });
  eyes(g, 22, 46, 1);
  return lightPass(outline(c, 3), { light: 0.06, dark: 0.16 });
}

/** A stomped toilet: squashed flat, seat splayed, eyes crossed. */
export function drawToiletFlat() {
  const { c, g } = canvas(160, 64);
  ellipse(g, 80, 46, 70, 14);
  inkFill(g, [10, 32, 140, 28], PORC, { line: LINE, light: 0.3, dark: 0.3 });
  rr(g, 14, 22, 48, 26, 10);
  inkFill(g, [14, 22, 48, 26], PORC, { line: LINE, light: 0.3 });
  ellipse(g, 98, 36, 46, 9);
  inkFill(g, [52, 27, 92, 18], '#e9eef3', { line: LINE });
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  for (const x of [28, 46]) {
    g.beginPath();
    g.moveTo(x - 4, 31);
    g.lineTo(x + 4, 39);
    g.moveTo(x + 4, 31);
    g.lineTo(x - 4, 39);
    g.stroke();
  }
  return lightPass(outline(c, 3), { light: 0.06, dark: 0.16 });
}

/** The lid on its own, as the shields become: a flat oval, lying. */
export function drawToiletLid() {
  const { c, g } = canvas(144, 64);
  ellipse(g, 72, 36, 62, 20);
  inkFill(g, [10, 16, 124, 40], '#eef2f6', { line: 4, light: 0.45, dark: 0.35 });
  ellipse(g, 72, 32, 50, 12);
  g.strokeStyle = 'rgba(150,170,190,0.6)';
  g.lineWidth = 3;
  g.stroke();
  rr(g, 12, 30, 12, 12, 3);
  inkFill(g, [12, 30, 12, 12], '#b8c2cc', { line: 2.5 });
  return lightPass(outline(c, 2.5), { light: 0.06, dark: 0.16 });
}
