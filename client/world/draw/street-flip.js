// The street turning like a card: a snapshot of the screen at the flip's first frame and again
// at the first frame after the switch, squeezed to |cos| of the turn on a dark blue ground.
import { getCtx, view } from '../../shell/screen.js';
import { flip, FLIP } from '../street/flip.js';
import { recycle, reusable } from './blit.js';
import { registerDraw } from './registry.js';

const shots = { first: null, second: null, run: null };

function snapshot(c) {
  const cv = c.canvas;
  const copy = reusable(cv.width, cv.height, true);
  copy.getContext('2d', { alpha: false }).drawImage(cv, 0, 0);
  return copy;
}

/** The card-turn over the whole screen while the flip runs (screen space). */
export function flipFX(c = getCtx()) {
  const run = flip.run;
  if (shots.run !== run) {
    recycle(shots.first);
    recycle(shots.second);
    shots.run = run;
    shots.first = run ? snapshot(c) : null;
    shots.second = null;
  }
  if (!run) return;
  if (run.switched && !shots.second) shots.second = snapshot(c);
  const shot = run.switched ? shots.second : shots.first;
  const { VW, VH } = view;
  const angle = (run.t / FLIP.end) * Math.PI;
  const scale = Math.max(0.02, Math.abs(Math.cos(angle)));
  const g = c.createLinearGradient(0, 0, 0, VH);
  g.addColorStop(0, '#1b2a4a');
  g.addColorStop(1, '#0a0f1e');
  c.fillStyle = g;
  c.fillRect(0, 0, VW, VH);
  const w = VW * scale;
  const h = VH * (1 - 0.1 * Math.sin(angle));
  const lost = VW - w;
  const side = angle < Math.PI / 2 ? -1 : 1;
  const x = (VW - w) / 2 + side * 0.18 * lost;
  const y = (VH - h) / 2;
  c.drawImage(shot, 0, 0, shot.width, shot.height, x, y, w, h);
  c.fillStyle = `rgba(0,0,0,${(0.55 * (1 - scale)).toFixed(3)})`;
  c.fillRect(x, y, w, h);
}

registerDraw('overHud', 'flip', (c) => flipFX(c), 100);
