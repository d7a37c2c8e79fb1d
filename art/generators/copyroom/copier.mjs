// The big office photocopier, seen from the front, its feet on the bottom row: a cream body
// with paper drawers, a control panel with a display and the big green start button, an output
// tray jutting out to the right, and the lid either raised behind the glass or shut over it.
// Every point the game uses is a fraction of the picture (COPIER).
import { canvas, ellipse, inkFill, lightPass, lin, outline, rr } from '../../lib/paint.mjs';

export const COPIER_H = 448;
export const COPIER_W = 367; // 0.82 of the height
/** The points the scene reads, as fractions (x from the centre by the width, y up from the
 * bottom by the height), matching the room's record. */
export const COPIER = {
  top: 0.745,
  glassDx: -0.08,
  glassW: 0.5,
  btnX: -0.237,
  btnY: 0.646,
  trayX: 0.2,
  trayEnd: 0.47,
  trayY: 0.585,
};

const INK = '#2e2a30';
const CREAM = '#ece6d8';
const TRIM = '#6f7f96';
const DARK = '#3c4452';

const X = (f) => COPIER_W / 2 + f * COPIER_W;
const Y = (f) => COPIER_H - f * COPIER_H;

function body(g) {
  const left = 12;
  const right = X(COPIER.trayX);
  const top = Y(COPIER.top);
  const base = COPIER_H - 20;
  // The body and its darker plinth.
  rr(g, left, top - 2, right - left, base - top + 2, 10);
  inkFill(g, [left, top, right - left, base - top], CREAM, { line: 5, ink: INK, dark: 0.22 });
  rr(g, left + 6, base - 10, right - left - 12, 26, 6);
  inkFill(g, [left, base - 10, right - left, 26], DARK, { line: 5, ink: INK });
  for (const x of [left + 26, right - 26]) {
    ellipse(g, x, COPIER_H - 8, 10, 6);
    inkFill(g, [x - 10, COPIER_H - 14, 20, 12], '#20242c', { line: 3, ink: INK });
  }
  // Paper drawers with handles.
  for (let i = 0; i < 3; i++) {
    const y = Y(0.47) + i * 58;
    rr(g, left + 14, y, right - left - 28, 50, 6);
    inkFill(g, [left + 14, y, right - left - 28, 50], '#e2dccd', { line: 3.5, ink: INK });
    rr(g, (left + right) / 2 - 34, y + 18, 68, 10, 5);
    inkFill(g, [(left + right) / 2 - 34, y + 18, 68, 10], TRIM, { line: 3, ink: INK });
    g.fillStyle = '#f7f3ea';
    g.fillRect(left + 24, y + 8, 40, 6);
  }
  // The control panel across the top of the front.
  const py = Y(COPIER.btnY) - 26;
  rr(g, left + 10, py, right - left - 20, 52, 8);
  inkFill(g, [left + 10, py, right - left - 20, 52], '#d8d2c4', { line: 4, ink: INK });
  rr(g, X(-0.06), py + 10, 96, 32, 5);
  inkFill(g, [X(-0.06), py + 10, 96, 32], '#2a3a34', { line: 3.5, ink: INK, light: 0.2 });
  g.fillStyle = '#8ff0b0';
  g.fillRect(X(-0.06) + 10, py + 18, 40, 5);
  g.fillRect(X(-0.06) + 10, py + 28, 60, 4);
  for (let i = 0; i < 6; i++) {
    const kx = X(-0.06) + 108 + (i % 3) * 15;
    const ky = py + 11 + Math.floor(i / 3) * 16;
    rr(g, kx, ky, 11, 11, 3);
    inkFill(g, [kx, ky, 11, 11], '#f4f0e6', { line: 2.5, ink: INK });
  }
  // The big green start button.
  const bx = X(COPIER.btnX);
  const by = Y(COPIER.btnY);
  ellipse(g, bx, by, 17, 17);
  inkFill(g, [bx - 17, by - 17, 34, 34], '#34c45a', { line: 4, ink: INK, light: 0.6 });
  ellipse(g, bx - 5, by - 6, 6, 4, -0.5);
  g.fillStyle = 'rgba(255,255,255,0.7)';
  g.fill();
  // The glass, set into the top, with its frame.
  const gx0 = X(COPIER.glassDx - COPIER.glassW / 2);
  const gx1 = X(COPIER.glassDx + COPIER.glassW / 2);
  rr(g, left + 2, top - 6, right - left - 4, 12, 4);
  inkFill(g, [left, top - 6, right - left, 12], TRIM, { line: 4, ink: INK });
  g.fillStyle = lin(g, gx0, 0, gx1, 0, [
    [0, '#5a7a90'],
    [0.5, '#9fd0e6'],
    [1, '#4a6a80'],
  ]);
  g.fillRect(gx0, top - 3, gx1 - gx0, 5);
}

function tray(g) {
  const x0 = X(COPIER.trayX) - 6;
  const x1 = X(COPIER.trayEnd);
  const y = Y(COPIER.trayY);
  // The slot in the side and the tray sloping a little up to its lip.
  rr(g, x0 - 8, y - 16, 16, 22, 3);
  inkFill(g, [x0 - 8, y - 16, 16, 22], '#1c2026', { line: 3, ink: INK });
  g.beginPath();
  g.moveTo(x0, y);
  g.lineTo(x1, y - 6);
  g.lineTo(x1, y + 2);
  g.lineTo(x0, y + 12);
  g.closePath();
  inkFill(g, [x0, y - 6, x1 - x0, 18], '#c9ced8', { line: 4, ink: INK });
  rr(g, x1 - 8, y - 22, 10, 26, 3);
  inkFill(g, [x1 - 8, y - 22, 10, 26], TRIM, { line: 3.5, ink: INK });
  // Its bracket down to the body.
  g.beginPath();
  g.moveTo(x0 + 6, y + 10);
  g.lineTo(x0 + 40, y + 40);
  g.lineWidth = 6;
  g.strokeStyle = INK;
  g.stroke();
}

function lid(g, open) {
  const x0 = X(COPIER.glassDx - COPIER.glassW / 2) - 22;
  const x1 = X(COPIER.glassDx + COPIER.glassW / 2) + 22;
  const top = Y(COPIER.top);
  if (open) {
    // Raised on its hinges behind the glass and tipped back: we see its grey underside pad.
    g.beginPath();
    g.moveTo(x0 + 4, top - 6);
    g.lineTo(x0 + 30, 10);
    g.lineTo(x1 - 6, 10);
    g.lineTo(x1 - 2, top - 6);
    g.closePath();
    inkFill(g, [x0, 10, x1 - x0, top - 16], CREAM, { line: 5, ink: INK });
    g.beginPath();
    g.moveTo(x0 + 18, top - 16);
    g.lineTo(x0 + 38, 24);
    g.lineTo(x1 - 18, 24);
    g.lineTo(x1 - 14, top - 16);
    g.closePath();
    inkFill(g, [x0, 24, x1 - x0, top - 40], '#a4aab4', { line: 3, ink: INK, light: 0.2 });
    for (const x of [x0 + 20, x1 - 26]) {
      rr(g, x, top - 12, 12, 10, 2);
      inkFill(g, [x, top - 12, 12, 10], DARK, { line: 2.5, ink: INK });
    }
    return;
  }
  rr(g, x0, top - 24, x1 - x0, 22, 6);
  inkFill(g, [x0, top - 24, x1 - x0, 22], CREAM, { line: 5, ink: INK });
  rr(g, (x0 + x1) / 2 - 30, top - 20, 60, 8, 4);
  inkFill(g, [(x0 + x1) / 2 - 30, top - 20, 60, 8], TRIM, { line: 2.5, ink: INK });
}

/** The copier with its lid open (`open`) or shut. */
export function drawCopier(open) {
  const { c, g } = canvas(COPIER_W, COPIER_H);
  if (open) lid(g, true);
  tray(g);
  body(g);
  if (!open) lid(g, false);
  return lightPass(outline(c, 2.5, INK), { light: 0.1, dark: 0.12 });
}
