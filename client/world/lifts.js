// Lifts: platforms swinging along a sine from where they were placed. The player's step rides
// them, by their motion of the last step.
export const LIFT_RATE = 0.9;

export function stepLift(e, dt) {
  e.px = e.x;
  e.py = e.y;
  e.t += dt;
  const s = Math.sin(LIFT_RATE * e.t);
  e.x = e.x0 + e.dx * s;
  e.y = e.y0 + e.dy * s;
}
