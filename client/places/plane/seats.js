// Who sits where on this flight: the family's plan with the player put in 1A, and the lists the
// drawing and the seat map read from it.
import { AFT_ROWS, LAP, LETTERS, PAPER, PLAN, PLAYER, PLAYER_SEAT, SEATS } from './data.js';

/**
 * A copy of the plan with seat 1A given to the player. A player whose character has a seat of
 * his own swaps with the one who sat in 1A; one who has no seat leaves the plan as it was, and
 * 1A's owner stays home.
 */
export function seatPlan(char) {
  const plan = PLAN.map((row) => row.slice());
  const { row: r0, col: c0 } = PLAYER_SEAT;
  const first = plan[r0][c0];
  for (let r = 0; r < plan.length; r++) {
    const c = plan[r].indexOf(char);
    if (c >= 0 && !(r === r0 && c === c0)) plan[r][c] = first;
  }
  plan[r0][c0] = PLAYER;
  return plan;
}

/** The children who ride on the lap of `id` (the player's own character sits in 1A). */
export function lapOf(id, char) {
  return Object.keys(LAP).filter((k) => LAP[k] === id && k !== char);
}

/** Everyone in the cabin (the player aside), lap children included, each once. */
export function cabinIds(plan, char) {
  const ids = [];
  for (const row of plan)
    for (const id of row) {
      if (!id || id === PLAYER) continue;
      ids.push(id);
      for (const kid of lapOf(id, char)) ids.push(kid);
    }
  return [...new Set(ids)];
}

/**
 * The `aft` picture's seats in drawing order, back row first: each { key, seat, id, player }
 * with the lap children after their grown-up as { key, seat, id, lap: true }.
 */
export function aftOrder(plan, char) {
  const out = [];
  for (let r = AFT_ROWS - 1; r >= 0; r--) {
    LETTERS.forEach((L, c) => {
      const id = plan[r][c];
      if (!id) return;
      const key = `${r}${L}`;
      const seat = SEATS[key];
      if (id === PLAYER) {
        out.push({ key, seat, id, player: true });
        return;
      }
      out.push({ key, seat, id });
      for (const kid of lapOf(id, char)) out.push({ key, seat, id: kid, lap: true });
    });
  }
  return out;
}

/** The seat map's rows: each seat null (no seat) or { id, player, paper }. */
export function seatMapRows(plan, char) {
  return plan.map((row) =>
    row.map((id) => {
      if (!id) return null;
      if (id === PLAYER) return { id: char, player: true, paper: false };
      return { id, player: false, paper: PAPER.includes(id) };
    }),
  );
}
