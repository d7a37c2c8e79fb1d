// Walking in the 3D places: keys, the arrow pad and controllers become walk, turn, side-step and
// look inputs; the step eases the speeds, turns the body, slides it along the blocking rectangles
// and eases the eye. No DOM and no three.js here, so node tests drive it directly.

/** The body is a circle of this radius (m) against the floor rectangles. */
export const BODY_R = 0.26;

// How fast the speeds follow their targets (fractions per second), and the turning rate.
const EASE_WALK = 7;
const EASE_TURN = 9;
const TURN_RATE = 1.9;
const RUN = 1.6;
const LOOK_X = 2.2;
const LOOK_Y = 1.6;
const LEVEL_RATE = 1.5;
const LEVEL_AFTER_LOOK = 1.5;
const EYE_RATE = 8;
const MOVING = 0.15;
const BOB_RATE = 8.5;
const BOB_SPEED = 1.7;

// The arrow pad: a dead centre, the thresholds of each direction, and how lopsided a finger must
// be for only its larger direction to count.
const PAD_DEAD = 0.12;
const PAD_ON = 0.16;
const PAD_SIDE = 0.22;

// Controllers: small axis values are drift, not input.
const AXIS_DEAD = 0.2;

export const clamp = (v, lo, hi) => (v < lo ? lo : v > hi ? hi : v);
const ease = (from, to, k) => from + (to - from) * Math.min(1, k);

/** True when (x, z) lies strictly inside a rectangle [x0, z0, x1, z1] grown by the body. */
export function blocked(x, z, solids) {
  for (const r of solids) {
    if (x > r[0] - BODY_R && x < r[2] + BODY_R && z > r[1] - BODY_R && z < r[3] + BODY_R) {
      return true;
    }
  }
  return false;
}

/** Walk, turn, side-step and run from the held key codes; `side` enables Q and E. */
export function keyValues(keys, side = false) {
  const k = (c) => (keys[c] ? 1 : 0);
  return {
    f: Math.max(k('ArrowUp'), k('KeyW')) - Math.max(k('ArrowDown'), k('KeyS')),
    t: Math.max(k('ArrowLeft'), k('KeyA')) - Math.max(k('ArrowRight'), k('KeyD')),
    s: side ? k('KeyE') - k('KeyQ') : 0,
    run: !!(keys.ShiftLeft || keys.ShiftRight),
  };
}

/**
 * One frame of walking on the state S (yaw, pitch, x, z, v, w, sv, eye, bob, lastLook, t).
 * inp = { f, t, s, run, lookX, lookY }, set = { fwd, back, side, pitchMin, pitchMax, rest, eye }.
 * Returns whether the body is walking (for the bob and the figure).
 */
export function walkStep(S, inp, dt, set, solids) {
  const f = clamp(inp.f || 0, -1, 1);
  const t = clamp(inp.t || 0, -1, 1);
  const s = clamp(inp.s || 0, -1, 1);
  const run = inp.run ? RUN : 1;
  S.v = ease(S.v, f * (f > 0 ? set.fwd : set.back) * run, dt * EASE_WALK);
  S.w = ease(S.w, t * TURN_RATE, dt * EASE_TURN);
  S.sv = ease(S.sv, s * (set.side || 0), dt * EASE_WALK);

  S.yaw += S.w * dt - (inp.lookX || 0) * LOOK_X * dt;
  S.pitch = clamp(S.pitch - (inp.lookY || 0) * LOOK_Y * dt, set.pitchMin, set.pitchMax);
  // Walking levels the view again, unless the player has just looked around by dragging.
  if ((Math.abs(f) > 0.1 || Math.abs(t) > 0.1) && S.t - S.lastLook > LEVEL_AFTER_LOOK) {
    S.pitch = ease(S.pitch, set.rest, dt * LEVEL_RATE);
  }

  const sin = Math.sin(S.yaw);
  const cos = Math.cos(S.yaw);
  const nx = S.x + (-sin * S.v + cos * S.sv) * dt;
  const nz = S.z + (-cos * S.v - sin * S.sv) * dt;
  // x first, then z: blocked on one axis, the body still slides along the other.
  if (!blocked(nx, S.z, solids)) S.x = nx;
  if (!blocked(S.x, nz, solids)) S.z = nz;

  S.eye = ease(S.eye, set.eye, dt * EYE_RATE);
  const walking = Math.abs(S.v) > MOVING;
  if (walking) S.bob += (dt * BOB_RATE * Math.abs(S.v)) / BOB_SPEED;
  return walking;
}

/** The eye's bob while walking, to add to the eye height in first person. */
export function eyeBob(S) {
  return Math.abs(S.v) > MOVING ? Math.sin(S.bob) * 0.022 : 0;
}

/** One finger on the arrow pad ({x, y} fractions of the pad from its centre) -> { f, t }. */
export function fingerValues({ x, y }) {
  if (Math.hypot(x, y) < PAD_DEAD) return { f: 0, t: 0 };
  let f = y < -PAD_ON ? 1 : y > PAD_ON ? -1 : 0;
  let t = x < -PAD_ON ? 1 : x > PAD_ON ? -1 : 0;
  // Corners do both; nearer a side, only that side's arrow counts.
  if (f && t && Math.abs(Math.abs(x) - Math.abs(y)) > PAD_SIDE) {
    if (Math.abs(x) > Math.abs(y)) f = 0;
    else t = 0;
  }
  return { f, t };
}

/** All fingers on the pad, summed and clamped; `lit` says which arrows glow. */
export function padValues(fingers) {
  let f = 0;
  let t = 0;
  for (const fg of fingers) {
    const v = fingerValues(fg);
    f += v.f;
    t += v.t;
  }
  f = clamp(f, -1, 1);
  t = clamp(t, -1, 1);
  return { f, t, lit: { up: f > 0, down: f < 0, left: t > 0, right: t < 0 } };
}

const axis = (v) => (Math.abs(v || 0) < AXIS_DEAD ? 0 : v);
const down = (b) => !!b && (b.pressed || b.value > 0.5);

/**
 * Every connected controller, summed: walk and turn from the left stick and the d-pad, look
 * from the right stick. (Its closing buttons are the host's: press edges, see padEdges.)
 */
export function readPads(pads) {
  const r = { f: 0, t: 0, s: 0, lookX: 0, lookY: 0 };
  for (const p of pads || []) {
    if (!p || p.connected === false) continue;
    const a = p.axes || [];
    const b = p.buttons || [];
    r.f -= axis(a[1]);
    r.t -= axis(a[0]);
    r.lookX += axis(a[2]);
    r.lookY += axis(a[3]);
    r.f += (down(b[12]) ? 1 : 0) - (down(b[13]) ? 1 : 0);
    r.t += (down(b[14]) ? 1 : 0) - (down(b[15]) ? 1 : 0);
  }
  return r;
}
