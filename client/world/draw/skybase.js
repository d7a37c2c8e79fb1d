// The far back of the day-and-night sky, one sky step at a time: the gradient with the layer that
// drifts over it (the stars by night, the cirrus veil by day) painted together into opaque tiles
// one screen wide that span the layer's mirrored repeat. The gradient is the same across the
// screen, so the tiles can slide with the layer: a frame copies one screen of opaque pixels
// instead of the gradient plus a screen-sized added or blended layer (the stars cost a software
// canvas ~3 ms a frame, the cirrus ~1 ms).
//
// The next step is painted ahead while the current one is shown, a band of rows a frame, so the
// change of step swaps canvases; a jump to any other step is painted at once.
import { view } from '../../shell/screen.js';
import { clipped, recycle, reusable } from './blit.js';

const BANDS = 12;

/**
 * A step's description: { key, period, colors, stops, spanPx, paint(g, x0) }. The tiles cover
 * 0..period canvas pixels of the layer's repeat; paint draws the layer over the gradient into
 * the tile whose left edge lies at x0 of the repeat (the caller's clip limits the rows).
 */
function start(step) {
  const { W } = view;
  const H = Math.max(1, Math.ceil(step.hPx));
  const strip = reusable(1, H, true);
  const s = strip.getContext('2d', { alpha: false });
  const gr = s.createLinearGradient(0, 0, 0, step.spanPx);
  step.colors.forEach((col, i) => gr.addColorStop(step.stops[i], col));
  s.fillStyle = gr;
  s.fillRect(0, 0, 1, H);
  // Every tile is a screen wide, so the pool's canvases fit whatever the repeat's width; the
  // part of the last one past the repeat's end is covered by the next repeat's first tile. A
  // tile's canvas is taken at its first band, so a frame makes at most one new canvas.
  const tiles = [];
  for (let x0 = 0; x0 < step.period; x0 += W) tiles.push({ x0, cv: null });
  return { key: step.key, step, strip, tiles, W, H, job: 0, jobs: tiles.length * BANDS };
}

// Paints the next band of one tile; false once the record is complete.
function work(rec) {
  if (rec.job >= rec.jobs) return false;
  const t = rec.tiles[Math.floor(rec.job / BANDS)];
  const band = rec.job % BANDS;
  t.cv ||= reusable(rec.W, rec.H, true);
  const r0 = Math.floor((band * rec.H) / BANDS);
  const r1 = Math.floor(((band + 1) * rec.H) / BANDS);
  const g = t.cv.getContext('2d', { alpha: false });
  if (r1 > r0) {
    g.drawImage(rec.strip, 0, r0, 1, r1 - r0, 0, r0, t.cv.width, r1 - r0);
    clipped(g, 0, r0, t.cv.width, r1 - r0, () => rec.step.paint(g, t.x0));
  }
  rec.job++;
  return rec.job < rec.jobs;
}

function drop(rec) {
  if (!rec) return;
  recycle(rec.strip);
  for (const t of rec.tiles) if (t.cv) recycle(t.cv);
}

/** Whether every band of the record is painted. */
export const complete = (rec) => rec.job >= rec.jobs;

/**
 * The painted record of step q (st: the caller's { shown, next }), painting a band of step
 * `next` ahead; stepOf(k) describes step k.
 */
export function skyBase(st, q, next, stepOf) {
  const cur = stepOf(q);
  if (st.shown?.key !== cur.key) {
    let rec = st.next;
    if (rec?.key === cur.key) st.next = null;
    else rec = start(cur);
    while (work(rec));
    drop(st.shown);
    st.shown = rec;
  } else if (next !== q) {
    const ahead = stepOf(next);
    if (st.next?.key === ahead.key) work(st.next);
    else {
      drop(st.next);
      st.next = start(ahead);
    }
  }
  return st.shown;
}

/** Copies the record's tiles across the screen, the repeat's left edge at screen pixel ox. */
export function drawBase(c, rec, ox) {
  const P = rec.step.period;
  const m = c.getTransform();
  c.setTransform(1, 0, 0, 1, 0, 0);
  for (let x = (((ox % P) + P) % P) - P; x < view.W; x += P)
    for (const t of rec.tiles) {
      const tx = x + t.x0;
      if (tx < view.W && tx + t.cv.width > 0) c.drawImage(t.cv, tx, 0);
    }
  c.setTransform(m);
}
