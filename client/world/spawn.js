// Entities made from a level's definitions. A definition gives a tile column x and the row y whose
// top edge the thing stands on; every entity starts active.
import { TS } from '../shell/screen.js';
import { GROUND_ROW, cellKey } from './tiles.js';
import { ENTS, world, seams } from './state.js';
import { setTile } from './grid.js';

// Things standing on their row: [width, height, x offset, starting fields].
const STANDING = {
  soldier: [14, 18, 1, { vx: -30, vy: 0, anim: 0 }],
  hoplite: [14, 22, 1, { vx: -28, vy: 0, anim: 0 }],
  flyer: [14, 22, 1, { vx: -20, vy: 0 }],
  check: [12, 32, 0, { taken: false }],
  gate: [48, 48, 0, {}],
  boss: [
    52,
    44,
    0,
    { vx: 0, vy: 0, hp: 3, fireHits: 0, state: 'wait', t: 0, face: -1, awake: true, inv: 0 },
  ],
};
const LIFT_LEN = 3;
const LIFT_H = 8;
// The flag pole: its top and height, and where its flag starts.
const POLE = { dx: 6, y: 48, w: 4, h: 128, flagY: 52 };

// A random animation phase, so a row of the same things does not move in step.
const phase = () => seams.random() * 6;

// Makers for the types that are more than a standing box.
const MAKE = {
  flyer: (e, d, fx) => Object.assign(e, { baseY: e.y, x0: fx, anim: phase() }),
  lift: (e, d, fx, fy) =>
    Object.assign(e, {
      x: fx,
      y: fy,
      w: (d.len ?? LIFT_LEN) * TS,
      h: LIFT_H,
      x0: fx,
      y0: fy,
      dx: (d.dx ?? 0) * TS,
      dy: (d.dy ?? 0) * TS,
      t: phase(),
      px: fx,
      py: fy,
    }),
  flag: (e, d, fx) => {
    // The pole's base is a stone block a MEGA smash may not remove.
    setTile(d.x, GROUND_ROW - 1, 'S');
    world.LV.protect.add(cellKey(d.x, GROUND_ROW - 1));
    const { dx, y, w, h, flagY } = POLE;
    return Object.assign(e, { x: fx + dx, y, w, h, flagY, tx: d.x });
  },
};

/** Spawns one definition into ENTS and returns it; an unknown type makes nothing. */
export function spawnDef(d) {
  const stand = STANDING[d.type];
  if (!stand && !MAKE[d.type]) return null;
  const fx = d.x * TS;
  const fy = (d.y ?? GROUND_ROW) * TS;
  const e = { kind: d.type };
  if (stand) {
    const [w, h, ox, fields] = stand;
    Object.assign(e, { x: fx + ox, y: fy - h, w, h }, fields);
  }
  MAKE[d.type]?.(e, d, fx, fy);
  e.active = true;
  ENTS.push(e);
  return e;
}
