// The green pipes (teal for the mini ones), their arrow hints and the fade of a pipe trip. A
// pipe is drawn in its own coordinates so one gradient per look serves every pipe of that size.
import { view, TS } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { world } from '../state.js';
import { travel, canUsePipe } from '../pipes.js';
import { rrect } from './paint.js';

const STOPS = [0, 0.12, 0.27, 0.33, 0.4, 0.75, 1];
const GREEN = ['#0a2e0e', '#2a7a2c', '#6dbb56', '#eaffdc', '#4f9e3e', '#1d5a1f', '#071f09'];
const TEAL = ['#0c3a44', '#2a8796', '#7fd6e2', '#f2feff', '#3aa3b2', '#16606c', '#082a32'];
const OUTLINE = '#0c3a0c';
const LIP = 9;
const LIP_MINI = 6;
const INSET = 2;
const INSET_MINI = 1.5;
const SIDE_BODY = 28;
const SIDE_LIP = { w: 9, h: 32 };
const BANDS = { from: 10, every: 22 };
const NEAR = 40; // pipes this close to the view are drawn
const HINT = {
  near: 34,
  feet: 50,
  above: 34,
  tall: 20,
  taller: 10,
  sideNear: 50,
  sideFeet: 20,
  sideLeft: 12,
  sideUp: 6,
};
const FADE = { start: 0.6, time: 0.3 };

const clamp01 = (v) => Math.min(1, Math.max(0, v));

// Gradients by context and look: across a pipe's width (upright) or down its body (sideways).
const GRADS = new WeakMap();
function shade(c, key, length, across, mini) {
  let byKey = GRADS.get(c);
  if (!byKey) GRADS.set(c, (byKey = new Map()));
  const k = `${key}:${length}:${mini}`;
  let g = byKey.get(k);
  if (!g) {
    g = across ? c.createLinearGradient(0, 0, length, 0) : c.createLinearGradient(0, 0, 0, length);
    const cols = mini ? TEAL : GREEN;
    STOPS.forEach((s, i) => g.addColorStop(s, cols[i]));
    byKey.set(k, g);
  }
  return g;
}

// An upright pipe (or a riser) of w px, h px tall, in local coordinates (0, 0 at its top-left).
function upright(c, w, h, mini) {
  const lip = mini ? LIP_MINI : LIP;
  const inset = mini ? INSET_MINI : INSET;
  c.lineWidth = 1;
  c.strokeStyle = OUTLINE;
  // The body, then the shadow the lip throws on it.
  c.fillStyle = shade(c, 'up', w, true, mini);
  c.fillRect(inset, lip, w - 2 * inset, h - lip);
  c.strokeRect(inset + 0.5, lip, w - 2 * inset - 1, h - lip);
  c.fillStyle = 'rgba(0,0,0,0.35)';
  c.fillRect(inset, lip, w - 2 * inset, 2.5);
  if (!mini) {
    for (let y = lip + BANDS.from; y < h - 4; y += BANDS.every) {
      c.fillStyle = 'rgba(10,40,12,0.55)';
      c.fillRect(inset, y, w - 2 * inset, 3);
      c.fillStyle = 'rgba(234,255,220,0.35)';
      c.fillRect(inset, y, w - 2 * inset, 1);
      c.fillStyle = '#cfe8c4';
      for (const rx of [inset + 4, w - inset - 4]) {
        c.beginPath();
        c.arc(rx, y + 1.5, 1.1, 0, Math.PI * 2);
        c.fill();
      }
    }
  }
  // The lip, its rim light and the dark opening on top.
  c.fillStyle = shade(c, 'up', w, true, mini);
  rrect(c, 0, 0, w, lip, 1.5);
  c.fill();
  c.stroke();
  c.fillStyle = 'rgba(0,0,0,0.7)';
  c.beginPath();
  c.ellipse(w / 2, 1.6, w / 2 - 2.5, 1.3, 0, 0, Math.PI * 2);
  c.fill();
  c.strokeStyle = 'rgba(234,255,220,0.6)';
  c.beginPath();
  c.moveTo(2, 3.5);
  c.lineTo(w - 2, 3.5);
  c.stroke();
}

// A sideways pipe's body (from its lip to the riser) and its mouth's lip, in local coordinates.
function sideways(c, len) {
  c.lineWidth = 1;
  c.strokeStyle = OUTLINE;
  const top = (2 * TS - SIDE_BODY) / 2;
  c.save();
  c.translate(0, top);
  c.fillStyle = shade(c, 'side', SIDE_BODY, false, false);
  c.fillRect(SIDE_LIP.w, 0, len - SIDE_LIP.w, SIDE_BODY);
  c.strokeRect(SIDE_LIP.w, 0.5, len - SIDE_LIP.w, SIDE_BODY - 1);
  c.fillStyle = 'rgba(0,0,0,0.35)';
  c.fillRect(SIDE_LIP.w, 0, 2.5, SIDE_BODY);
  c.restore();
  c.fillStyle = shade(c, 'side', SIDE_LIP.h, false, false);
  rrect(c, 0, 0, SIDE_LIP.w, SIDE_LIP.h, 1.5);
  c.fill();
  c.stroke();
  c.fillStyle = 'rgba(0,0,0,0.7)';
  c.beginPath();
  c.ellipse(1.6, SIDE_LIP.h / 2, 1.3, SIDE_LIP.h / 2 - 2.5, 0, 0, Math.PI * 2);
  c.fill();
}

function inView(p, eye) {
  const x0 = p.x * TS;
  const x1 = (p.x + p.w + (p.riser ? 3 : 0)) * TS;
  const y0 = (p.riser ? p.riser.y : p.y) * TS;
  const y1 = y0 + Math.max(p.h, p.riser?.h ?? 0) * TS;
  return (
    x1 > eye.x - NEAR &&
    x0 < eye.x + view.VW + NEAR &&
    y1 > eye.y - NEAR &&
    y0 < eye.y + view.VH + NEAR
  );
}

function at(c, x, y, draw) {
  c.save();
  c.translate(x, y);
  draw();
  c.restore();
}

/** Every pipe of level L that is whole and near the view (world space). */
export function drawPipes(c, L, eye) {
  for (const p of L.pipes) {
    if (p.broken || !inView(p, eye)) continue;
    if (p.dir === 'up') {
      at(c, p.x * TS, p.y * TS, () => upright(c, p.w * TS, p.h * TS, !!p.mini));
      continue;
    }
    const r = p.riser;
    at(c, r.x * TS, r.y * TS, () => upright(c, 2 * TS, r.h * TS, false));
    at(c, p.x * TS, p.y * TS, () => sideways(c, p.w * TS));
  }
}

// A small arrow pointing down (or right) with its tip at (x, y).
function arrow(c, x, y, right) {
  c.save();
  c.translate(x, y);
  if (right) c.rotate(-Math.PI / 2);
  c.beginPath();
  c.moveTo(0, 0);
  c.lineTo(-6, -7);
  c.lineTo(-2.5, -7);
  c.lineTo(-2.5, -13);
  c.lineTo(2.5, -13);
  c.lineTo(2.5, -7);
  c.lineTo(6, -7);
  c.closePath();
  c.fillStyle = '#fff6b0';
  c.strokeStyle = '#2a1a06';
  c.lineWidth = 1.5;
  c.stroke();
  c.fill();
  c.restore();
}

/** The arrow over a usable pipe the player is near (world space); none while a trip runs. */
export function drawPipeHints(c, L) {
  const P = world.P;
  if (!P || travel.pipe || P.dead) return;
  const bob = 2 * Math.sin(6 * shell.tNow);
  const cx = P.x + P.w / 2;
  const feet = P.y + P.h;
  for (const p of L.pipes) {
    if (!(p.to || p.exit) || !canUsePipe(p)) continue;
    if (p.dir === 'up') {
      const mid = (p.x + p.w / 2) * TS;
      const top = p.y * TS;
      if (Math.abs(cx - mid) > HINT.near || Math.abs(feet - top) > HINT.feet) continue;
      const lift = HINT.above + (P.h > HINT.tall ? HINT.taller : 0);
      arrow(c, mid, top - lift + bob, false);
    } else {
      const mouth = p.x * TS;
      const bottom = (p.y + 2) * TS;
      if (Math.abs(cx - mouth) > HINT.sideNear || Math.abs(feet - bottom) > HINT.sideFeet) continue;
      arrow(c, mouth - HINT.sideLeft + bob, p.y * TS - HINT.sideUp, true);
    }
  }
}

/** The black of a trip: in going in from 0.6 s, out coming out over 0.3 s (screen space). */
export function drawPipeFade(c) {
  const p = travel.pipe;
  if (!p) return;
  let a = 0;
  if (p.phase === 'in' || p.phase === 'cd') a = clamp01((p.t - FADE.start) / FADE.time);
  else if (p.phase === 'out') a = clamp01(1 - p.t / FADE.time);
  if (a <= 0) return;
  c.fillStyle = `rgba(0,0,0,${a})`;
  c.fillRect(0, 0, view.VW, view.VH);
}
