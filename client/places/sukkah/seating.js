// Who sits where at the long table: the rows, the seats, the heights and crops of every person,
// the baby's bouncer behind its mother's chair, and the rectangles that keep the walker out of
// the rows. Plain numbers only (no three.js), so the rules are checked in node.
import { PEOPLE, PEOPLE_META, SUKKA, TABLE } from './data.js';

/** Most a person's card turns away from its rest direction toward the viewer (radians). */
export const TURN_MAX = 0.95;
/** How far a seated child's picture is turned toward the table at rest. */
export const CHILD_REST_TURN = 0.6;
/** Where the hips of a child without a seated picture rest, over the sukkah's floor. */
export const HIP_Y = { chair: 0.47, high: 0.64, bouncer: 0.17 };
/** Seat heights over the floor. */
export const SEAT_Y = { chair: 0.42, high: 0.62 };
/** The bouncer: behind its person's chair, toward the foot, and how far the baby leans back. */
export const BOUNCER = { back: 0.72, foot: 0.34, lean: 0.62, half: 0.28 };

/** The table's span from the counts of the two sides. */
export function tableSpan(people = PEOPLE) {
  const men = people.filter((p) => p.side === 'men').length;
  const women = people.filter((p) => p.side === 'women').length;
  const n = Math.max(men, women);
  const len = Math.max(TABLE.minLen, n * TABLE.spacing + TABLE.endPad);
  return { n, len, z0: TABLE.head, z1: TABLE.head + len };
}

/** The z of seat i on either side, counted from the head. */
export const seatZ = (i) => TABLE.head + TABLE.firstSeat + TABLE.spacing * i;

/** The x of the men's and the women's rows. */
export const ROW_X = {
  men: TABLE.x - TABLE.w / 2 - TABLE.rowOff,
  women: TABLE.x + TABLE.w / 2 + TABLE.rowOff,
};

/**
 * Every person's place: x, z of the seat (the head's point on a card), `face` the direction the
 * person sits facing (+1 = +x, -1 = -x, 0 = down the table), `rest` the card's rest turn about
 * the vertical axis (0 faces the door), `y` where the picture's bottom stands, its height `ph`,
 * and for a card the aspect and the head's place across it. A person with a seated picture
 * missing from the measures is left out (their chair stays: `chair` is set either way).
 */
export function seating(people = PEOPLE, meta = PEOPLE_META, floorY = SUKKA.floorY) {
  const count = { men: 0, women: 0 };
  const byId = {};
  const out = [];
  for (const p of people) {
    let s;
    if (p.side === 'head') {
      s = { x: TABLE.x, z: TABLE.head - 0.42, face: 0, chairZ: TABLE.head - 0.5 };
    } else if (p.side === 'men' || p.side === 'women') {
      const i = count[p.side]++;
      s = { x: ROW_X[p.side], z: seatZ(i), face: p.side === 'men' ? 1 : -1, seatNo: i };
    } else {
      const by = byId[p.by];
      if (!by) continue;
      // Behind the named person's chair (away from the table), a little toward the foot.
      s = { x: by.x + by.face * -BOUNCER.back, z: by.z + BOUNCER.foot, face: 0 };
    }
    s = { id: p.id, side: p.side, seat: p.seat, h: p.h, lift: p.lift || 0, sings: !!p.sings, ...s };
    if (s.chairZ === undefined) s.chairZ = s.z;
    byId[p.id] = s;
    if (p.cf) {
      // A child from the standing picture, cut at the hips, sitting on its seat.
      s.kind = 'child';
      s.cf = p.cf;
      s.ph = p.cf * p.h;
      s.y = floorY + HIP_Y[p.seat];
      s.rest = p.seat === 'bouncer' ? 0 : s.face * CHILD_REST_TURN;
      s.legs = p.legs;
      s.shoes = p.shoes || null;
    } else {
      const m = meta[p.id];
      s.kind = m ? 'card' : 'none';
      s.ph = p.h;
      s.y = floorY + s.lift;
      s.rest = 0;
      if (m) {
        s.aspect = m.aspect;
        s.headAt = m.head;
      }
    }
    out.push(s);
  }
  return out;
}

/** The rectangles the seating adds to the walls: table, the father's chair, both rows, bouncers. */
export function seatSolids(places = seating(), span = tableSpan()) {
  const hw = TABLE.w / 2;
  const solids = [
    [TABLE.x - hw - 0.05, span.z0 - 0.05, TABLE.x + hw + 0.05, span.z1 + 0.05],
    [TABLE.x - 0.4, TABLE.head - 0.85, TABLE.x + 0.4, TABLE.head],
  ];
  const zA = seatZ(0) - 0.45;
  const zB = seatZ(span.n - 1) + 0.45;
  // Each row reaches 0.3 m toward the table and 0.4 m away from it (the chairs' backs).
  solids.push([ROW_X.men - 0.4, zA, ROW_X.men + 0.3, zB]);
  solids.push([ROW_X.women - 0.3, zA, ROW_X.women + 0.4, zB]);
  for (const s of places) {
    if (s.seat === 'bouncer') {
      solids.push([s.x - BOUNCER.half, s.z - 0.36, s.x + BOUNCER.half, s.z + 0.34]);
    }
  }
  return solids;
}

/** Wraps an angle into (-pi, pi]. */
export function wrap(a) {
  let r = a % (2 * Math.PI);
  if (r > Math.PI) r -= 2 * Math.PI;
  if (r <= -Math.PI) r += 2 * Math.PI;
  return r;
}

/** The turn a card at (x, z) with rest turn `rest` wants toward a viewer at (cx, cz). */
export function wantedTurn(x, z, rest, cx, cz) {
  const toCam = Math.atan2(cx - x, cz - z);
  const d = Math.max(-TURN_MAX, Math.min(TURN_MAX, wrap(toCam - rest)));
  return rest + d;
}

/** One frame of a card's turn: eased toward the wanted turn by min(1, dt * 6). */
export function easeTurn(cur, want, dt) {
  return cur + wrap(want - cur) * Math.min(1, dt * 6);
}
