// The ladder of building 337: a light metal ladder standing on the street against the painted
// façade, its blinking tip while it grows, the arrow while the player stands at it, and the dark
// over the screen on the way to the roof. The façade's roof line is the strip's to tell.
import { view } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { facade, ladder, ladderDark, ladderHere } from '../street/ladder.js';
import { STREET_Y } from '../street/shared.js';
import { REAL_BG_FOR } from './realbg.js';
import { fitHeight } from './streetbg.js';
import { glow } from './paint.js';
import { registerDraw } from './registry.js';

export const LOOK = {
  w: 9, // rail to rail, outside
  rail: 1.6,
  rungEvery: 5.5,
  arrowAbove: 44,
  shadow: { dx: 2.5, dy: -1.5 },
};

// The painted street with a ladder line answers for the roof line (its height is the strip's).
facade.of = (L) => {
  const rec = REAL_BG_FOR(L);
  if (!rec?.ladder || rec.streetH !== 'fit') return null;
  return {
    groundAt: rec.groundAt,
    top: rec.ladder.top,
    height: (lv) => fitHeight(rec, view.VH, lv.h),
  };
};

/** An up arrow with its point at (x, y − 12), outlined (world space). */
export function upArrow(c, x, y) {
  c.beginPath();
  c.moveTo(x, y - 12);
  c.lineTo(x - 6, y - 5);
  c.lineTo(x - 2.5, y - 5);
  c.lineTo(x - 2.5, y);
  c.lineTo(x + 2.5, y);
  c.lineTo(x + 2.5, y - 5);
  c.lineTo(x + 6, y - 5);
  c.closePath();
  c.fillStyle = '#fff6b0';
  c.strokeStyle = '#2a1a06';
  c.lineWidth = 1.5;
  c.stroke();
  c.fill();
}

// The ladder's frame as paths: two rails and the rungs, from the street up `len`.
function frame(c, x0, len, fill, withRungs = true) {
  const { w, rail, rungEvery } = LOOK;
  const top = STREET_Y - len;
  c.fillStyle = fill;
  c.fillRect(x0, top, rail, len);
  c.fillRect(x0 + w - rail, top, rail, len);
  if (!withRungs) return;
  for (let y = STREET_Y - rungEvery; y > top + 1; y -= rungEvery)
    c.fillRect(x0 + rail, y, w - 2 * rail, 1);
}

/** The ladder (world space), in the level only. */
export function drawLadder337(c) {
  if (!ladderHere()) return;
  const run = ladder.run;
  const len = run.len;
  if (len <= 0.5) return;
  const x0 = run.lx - LOOK.w / 2;
  const top = STREET_Y - len;
  // The shadow it throws on the wall behind.
  c.save();
  c.translate(LOOK.shadow.dx, LOOK.shadow.dy);
  frame(c, x0, len, 'rgba(20,16,30,0.28)');
  c.restore();
  // Rails with a sheen down their middle, rungs with a light top edge.
  const sheen = c.createLinearGradient(x0, 0, x0 + LOOK.w, 0);
  sheen.addColorStop(0, '#8e98a4');
  sheen.addColorStop(0.2, '#eef3f8');
  sheen.addColorStop(0.45, '#b4bec9');
  sheen.addColorStop(0.8, '#e2e8ee');
  sheen.addColorStop(1, '#7c8692');
  frame(c, x0, len, sheen);
  c.fillStyle = 'rgba(255,255,255,0.55)';
  for (let y = STREET_Y - LOOK.rungEvery; y > top + 1; y -= LOOK.rungEvery)
    c.fillRect(x0 + LOOK.rail, y, LOOK.w - 2 * LOOK.rail, 0.4);
  c.fillStyle = 'rgba(40,46,56,0.7)';
  c.fillRect(x0, top, LOOK.w, 0.8);
  // Rubber feet.
  c.fillStyle = '#26262b';
  c.fillRect(x0 - 0.4, STREET_Y - 2, LOOK.rail + 0.8, 2);
  c.fillRect(x0 + LOOK.w - LOOK.rail - 0.4, STREET_Y - 2, LOOK.rail + 0.8, 2);
  // A light blinking at the tip while it grows.
  if ((run.phase === 'pop' || run.phase === 'grow') && Math.floor(shell.tNow * 6) % 2 === 0) {
    glow(c, run.lx, top, 7, 'rgba(255,120,60,0.7)');
    c.fillStyle = '#ffe0b0';
    c.beginPath();
    c.arc(run.lx, top, 1.3, 0, Math.PI * 2);
    c.fill();
  }
  if (ladder.near) upArrow(c, run.lx, STREET_Y - LOOK.arrowAbove + 2 * Math.sin(6 * shell.tNow));
}

/** The dark over the screen on the way to the roof and back (screen space). */
export function ladderFade(c) {
  const a = ladderDark();
  if (a <= 0) return;
  c.fillStyle = `rgba(8,10,20,${a.toFixed(3)})`;
  c.fillRect(0, 0, view.VW, view.VH);
}

registerDraw('world', 'ladder337', (c) => drawLadder337(c));
registerDraw('fades', 'ladder337', (c) => ladderFade(c));
