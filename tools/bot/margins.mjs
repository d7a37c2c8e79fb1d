// How close a run comes to failing: for every jump that lands on something it had to reach (a
// ledge, a lift, the far side of a pit), how many pixels the feet had to spare over its edge.
// A jump that comes in from the side is judged when the body first reaches over the edge (the
// feet must be above the top there); one that comes up through a one-way ledge or a lift by how
// high over its top the feet rose while over it (a lift's top where the lift was at that step). The least of these is the run's tightest jump: a change to a speed or a
// gravity that takes those pixels away makes the run fail.
import { TS } from '../../client/shell/screen.js';
import { world, ENTS } from '../../client/world/state.js';
import { standable } from '../../client/world/grid.js';
import { sim } from './sim.mjs';

/** A tracer for replay's `each`: the player's box and ground, and the lifts' boxes, per step. */
export function tracer() {
  const steps = [];
  let lifts = null;
  const each = () => {
    const P = world.P;
    lifts ??= ENTS.filter((e) => e.kind === 'lift');
    const ride = P.onLift ? lifts.indexOf(P.onLift) : -1;
    steps.push({
      t: sim.t,
      x: P.x,
      w: P.w,
      feet: P.y + P.h,
      ground: P.onGround && !P.dead && !P.flag,
      ride,
      lifts: lifts.map((l) => [l.x, l.x + l.w, l.y]),
    });
  };
  return { steps, each };
}

// The stretch of ground [x0, x1) in px that the feet stand on at step s.
function support(s) {
  if (s.ride >= 0) return { lift: s.ride };
  const row = Math.round(s.feet / TS);
  let c0 = Math.floor((s.x + 1) / TS);
  let c1 = Math.floor((s.x + s.w - 1) / TS);
  if (!standable(c0, row)) c0 = c1;
  if (!standable(c1, row)) c1 = c0;
  // Beyond the level's ends every cell reads as wall: the stretch stops there.
  const w = world.LV.w;
  while (c0 > 0 && standable(c0 - 1, row)) c0--;
  while (c1 < w - 1 && standable(c1 + 1, row)) c1++;
  return { x0: c0 * TS, x1: (c1 + 1) * TS, row };
}

// Where the support is at step s: [x0, x1, top].
const extent = (sup, s) => (sup.lift === undefined ? [sup.x0, sup.x1, sup.top] : s.lifts[sup.lift]);
const over = (s, [x0, x1]) => s.x + s.w > x0 && s.x < x1;

/**
 * The landings of a traced run with their margins, least first: [{ margin (px), step (of the
 * landing), col (the column landed in), row (of the cell landed on; null on a lift), lift (its
 * index among the level's lifts, or null), how: 'edge' | 'rise' }]. Call it with the level of
 * the trace still loaded (cells are read from it).
 */
export function landings(steps) {
  const out = [];
  let takeoff = -1;
  for (let i = 1; i < steps.length; i++) {
    const s = steps[i];
    if (steps[i - 1].ground && !s.ground) takeoff = i - 1;
    if (!s.ground || steps[i - 1].ground || takeoff < 0) continue;
    const sup = support(s);
    sup.top = s.feet;
    // Back through the flight to where the body first came over what it landed on.
    let first = i;
    while (first - 1 > takeoff && over(steps[first - 1], extent(sup, steps[first - 1]))) first--;
    // Over it since the take-off: a hop on the spot, nothing to clear.
    if (first === takeoff + 1 && over(steps[takeoff], extent(sup, steps[takeoff]))) continue;
    // The feet when the body came over the edge, or the step before if it came over and
    // landed at once.
    const j = first === i ? i - 1 : first;
    const above = (k) => extent(sup, steps[k])[2] - steps[k].feet;
    let margin = above(j);
    let how = 'edge';
    if (margin < 0) {
      // Came up from below through a one-way ledge (or a lift): judged by how high over its
      // top the feet rose while over it.
      how = 'rise';
      for (let k = j; k <= i; k++) margin = Math.max(margin, above(k));
    }
    const col = Math.floor((s.x + s.w / 2) / TS);
    out.push({ margin, step: s.t, col, row: sup.row ?? null, lift: sup.lift ?? null, how });
  }
  return out.sort((a, b) => a.margin - b.margin);
}
