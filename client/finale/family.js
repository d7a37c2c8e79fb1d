// Where the family stands in the cloud: 3 rows for a big family (2 for a small one), the back row
// highest and smallest, everyone nudged a little so the rows do not look drilled.
import { seeded } from './rand.js';

export const GROUP_TOP = 150; // the cloud is drawn this far below the top of the group picture
export const MEMBER_PX = 124; // a member of 1.62 m in the front row, in cloud pixels

/**
 * The members' places in a cloud picture of w × h: for each (in drawing order, back row first)
 * its index, the x of its middle, the y of its feet and its height, in the group picture's pixels.
 */
export function groupLayout(heights, w, h) {
  const n = heights.length;
  const NR = n > 8 ? 3 : 2;
  const rows = Array.from({ length: NR }, () => []);
  for (let i = 0; i < n; i++) rows[NR - 1 - (i % NR)].push(i);
  const r = seeded(11);
  const nudge = heights.map(() => (r() * 2 - 1) * 0.02 * w);
  const out = [];
  rows.forEach((members, row) => {
    const rr = NR > 1 ? row / (NR - 1) : 0;
    const feet = GROUP_TOP + h * (0.2 + 0.15 * rr);
    const spread = w * (0.36 + 0.2 * rr);
    const side = row % 2 ? 0.025 * w : -0.01 * w;
    members.forEach((i, j) => {
      const f = members.length > 1 ? j / (members.length - 1) - 0.5 : 0;
      out.push({
        i,
        row,
        x: w / 2 + f * spread + nudge[i] + side,
        y: feet,
        h: MEMBER_PX * ((heights[i] || 1.62) / 1.62) * (0.88 + 0.12 * rr),
      });
    });
  });
  return out;
}
