// Pipe travel between the level and its secret rooms: the trip's record while one runs.
/** The running trip ({ phase, t, ... }), or null. */
export const pipeTrip = { cur: null };

/** A pipe trip holds the level in every phase but the count-down after coming out. */
export function pipeBusy() {
  const p = pipeTrip.cur;
  return !!p && p.phase !== 'cd';
}
