// How finely the film is drawn on this device. A page drawn in software pays for every pixel of
// every layer it lays, and the film's heaviest moments (two plates crossing, each with its light
// and rays) cost several frames at full size there. So once the pictures are in, those moments
// are drawn off screen, at the canvas's full size and at half of it, and timed, and the canvas
// is made as fine as keeps them inside a frame; the window's own size is unchanged (the page
// stretches the picture over it). A page drawn on a graphics card draws them well inside the
// budget and keeps the full size. What the film shows at a time is the same at every size.

/** The moments timed: the hills giving way to Jerusalem, Jerusalem to the House, the House to
 * the gates. */
export const HEAVY_T = [15.4, 40.2, 43.9];
/** What the heaviest moment may take, in ms: the rest of the film then fits a 60 Hz frame. */
export const BUDGET_MS = 13;
/** Never coarser than half the size across. */
export const MIN_SCALE = 0.5;

/**
 * The cost of the heaviest moment as a part that every frame pays (`a`, ms) and a part per pixel
 * (`b`, ms), from its time at the full size (`px` pixels) and at half the size across.
 */
export function costModel(fullMs, halfMs, px) {
  const b = Math.max(0, (fullMs - halfMs) / (0.75 * px));
  return { a: Math.max(0, fullMs - b * px), b };
}

/**
 * The fraction of the full size (across and down) to draw at for a full size of `px` pixels:
 * the largest, in steps of 0.05 from MIN_SCALE to 1, at which the heaviest moment keeps within
 * BUDGET_MS. Without a measure the film is drawn at full size.
 */
export function scaleFor(cost, px) {
  if (!cost || !(px > 0)) return 1;
  const { a, b } = cost;
  if (a + b * px <= BUDGET_MS) return 1;
  if (a >= BUDGET_MS) return MIN_SCALE;
  const s = Math.sqrt((BUDGET_MS - a) / (b * px));
  return Math.max(MIN_SCALE, Math.min(1, Math.floor(s * 20 + 1e-9) / 20));
}

/**
 * The cost of the heaviest moment: `drawAt(t)` draws the film at t and finishes the drawing;
 * each moment is drawn `tries` times and its quickest kept (the first may also decode its
 * pictures), and the slowest moment is the answer, in ms.
 */
export function heaviest(
  drawAt,
  { times = HEAVY_T, tries = 2, now = () => performance.now() } = {},
) {
  let worst = 0;
  for (const t of times) {
    let best = Infinity;
    for (let k = 0; k < tries; k++) {
      const t0 = now();
      drawAt(t);
      best = Math.min(best, now() - t0);
    }
    worst = Math.max(worst, best);
  }
  return worst;
}
