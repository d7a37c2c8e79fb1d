// The classroom's rules as plain functions (no DOM, no three.js): where each student stands and
// which way he looks, when the teacher turns, which subtitle shows, when the door lets the
// player out, when the coin comes, and the clock's hands.
import {
  COIN_AFTER,
  DOOR,
  EYE,
  FIG_BY_FILE,
  MOUTH,
  SEATS,
  STAGE,
  STANDER,
  TABLE_H,
  TEACHER,
  TINTS,
} from './data.js';

/** The teacher's group turns after the camera, never more than this either way. */
export const TEACHER_TURN = 0.5;
/** Subtitles show only this near the teacher's mouth. */
export const SUB_RANGE = 9;
/** A subtitle stays up this long past its end. */
export const SUB_LINGER = 0.4;
export const DOOR_REACH = 0.45;
export const DOOR_PUSH = 0.2;
export const DOOR_AIM = 0.9;

/** Wraps an angle into (-π, π]. */
export function wrapAngle(a) {
  const t = Math.PI * 2;
  a %= t;
  if (a > Math.PI) a -= t;
  else if (a <= -Math.PI) a += t;
  return a;
}

/** The teacher's turn about the vertical axis toward a camera at (x, z). */
export function teacherYaw(camX, camZ) {
  const a = Math.atan2(camX - TEACHER.x, camZ - TEACHER.z);
  return Math.max(-TEACHER_TURN, Math.min(TEACHER_TURN, a));
}

/**
 * Whether walking leaves by the door: the body near the door point, pushing forward, and
 * facing the wall (+x) closely enough. Heading yaw faces (-sin yaw, -cos yaw).
 */
export function throughDoor(x, z, f, yaw) {
  if (Math.hypot(x - DOOR.x, z - DOOR.z) > DOOR_REACH) return false;
  if (!(f > DOOR_PUSH)) return false;
  return Math.abs(wrapAngle(yaw + Math.PI / 2)) < DOOR_AIM;
}

/** The coin is made once the place time has passed one run of the film. */
export function coinDue(t, made) {
  return !made && t > COIN_AFTER;
}

/** The wanted eye height: higher by the stage's height while standing on it. */
export function eyeAt(x, z) {
  const on = x >= STAGE.x0 && x <= STAGE.x1 && z >= STAGE.z0 && z <= STAGE.z1;
  return EYE + (on ? STAGE.h : 0);
}

/** Index of the subtitle shown at recording time t, or -1 between lines. */
export function subAt(subs, t) {
  for (let i = 0; i < subs.length; i++) {
    if (subs[i].t0 <= t && t <= subs[i].t1 + SUB_LINGER) return i;
  }
  return -1;
}

/**
 * What the subtitle line shows this frame: { idx, opacity }. `a` = { on, playing, now, startAt,
 * duration, dist }: the switch, whether the recording plays, the audio clock, when it started,
 * its length, and the camera's distance from the teacher's mouth.
 */
export function subtitle(subs, a) {
  if (!a.on || !a.playing || !(a.duration > 0)) return { idx: -1, opacity: 0 };
  const t = (((a.now - a.startAt) % a.duration) + a.duration) % a.duration;
  const idx = subAt(subs, t);
  return { idx, opacity: idx >= 0 && a.dist <= SUB_RANGE ? 1 : 0 };
}

/** Distance from (x, y, z) to the teacher's mouth. */
export function mouthDist(x, y, z) {
  return Math.hypot(x - MOUTH.x, y - MOUTH.y, z - MOUTH.z);
}

/**
 * The angle a picture faces (its front is (sin a, 0, cos a)). Side rows face the middle turned a
 * little toward the back; the back row faces the front, except a picture looking straight out
 * (not the sleeper), which faces the teacher exactly.
 */
export function seatAngle(seat, fig, px, pz) {
  if (seat.row === 'left') return Math.PI / 2 - 0.08;
  if (seat.row === 'right') return -Math.PI / 2 + 0.08;
  if (fig.gaze === 'F' && fig.flag !== 'asleep') {
    return Math.atan2(TEACHER.x - px, TEACHER.z - pz);
  }
  return Math.PI;
}

/** Whether a picture at (px, pz) turned by a is mirrored, so that he looks toward the teacher. */
export function mirrored(gaze, a, px, pz) {
  if (gaze === 'F') return false;
  const s = Math.cos(a) * (TEACHER.x - px) - Math.sin(a) * (TEACHER.z - pz);
  return gaze === 'R' ? s < 0 : s > 0;
}

/**
 * Where each of the 25 students is: { n, file, fig, x, y (bottom), z, a, mirror, scale, tint,
 * kind: 'seat' | 'stand' | 'asleep', seat }. Seated pictures stand just behind the seat with their
 * bottom at the table top; standing ones 0.42 m behind it on the floor.
 */
export function placeStudents() {
  const out = SEATS.map((seat) => {
    const fig = FIG_BY_FILE[seat.file];
    const kind = fig.flag === 'asleep' ? 'asleep' : fig.kind;
    const back = kind === 'stand' ? 0.42 : 0.02;
    const x = seat.x - seat.dx * back;
    const z = seat.z - seat.dz * back;
    const a = kind === 'asleep' ? Math.atan2(seat.dx, seat.dz) : seatAngle(seat, fig, x, z);
    let y = 0;
    let scale = 1;
    if (kind === 'seat') {
      y = TABLE_H;
      scale = 0.97 + ((37 * seat.n) % 6) / 100;
    } else if (kind === 'asleep') y = TABLE_H - 0.03 * fig.h;
    const mirror = kind === 'asleep' ? false : mirrored(fig.gaze, a, x, z);
    const tint = TINTS[seat.n % TINTS.length];
    return { n: seat.n, file: seat.file, fig, x, y, z, a, mirror, scale, tint, kind, seat };
  });
  const fig = FIG_BY_FILE[STANDER.file];
  out.push({
    n: 24,
    file: STANDER.file,
    fig,
    x: STANDER.x,
    y: 0,
    z: STANDER.z,
    a: STANDER.a,
    mirror: mirrored(fig.gaze, STANDER.a, STANDER.x, STANDER.z),
    scale: 1,
    tint: STANDER.tint,
    kind: 'stand',
    seat: null,
  });
  return out;
}

/** Breathing and sway of one student at time t: { sy (vertical scale), roll }. */
export function breathe(kind, writes, t, phase) {
  if (kind === 'asleep') {
    return { sy: 1 + Math.sin(t * 1.6 + phase) * 0.018, roll: Math.sin(t * 0.7 + phase) * 0.006 };
  }
  const sy = 1 + Math.sin(t * 2.3 + phase) * 0.006;
  let roll = Math.sin(t * 0.7 + phase) * (kind === 'stand' ? 0.012 : 0.006);
  if (writes) roll += Math.sin(t * 7 + phase) * 0.003;
  return { sy, roll };
}

/** The clock's hands (radians clockwise from twelve) for a local time. */
export function clockHands(h, m, s) {
  const sec = (s / 60) * Math.PI * 2;
  const min = ((m + s / 60) / 60) * Math.PI * 2;
  const hour = ((((h % 12) + m / 60 + s / 3600) / 12) * Math.PI * 2) % (Math.PI * 2);
  return { hour, min, sec };
}

/** A small seeded random source (the same hand-placed look every visit). */
export function seeded(seed) {
  let s = seed >>> 0 || 1;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 4294967296;
  };
}

/**
 * The things on the table in front of each seat: { type, x, z, rot, n, ink? }, type one of
 * 'notebook', 'pen', 'gemara', 'sefer', 'bottle'. rot turns a thing so its bottom edge faces the
 * student (about the vertical axis), plus a little by hand. `rand` gives numbers in [0, 1).
 */
export function tableThings(rand = seeded(359)) {
  const out = [];
  const jit = (k) => (rand() * 2 - 1) * k;
  for (const seat of SEATS) {
    const fig = FIG_BY_FILE[seat.file];
    const { dx: fx, dz: fz, n } = seat;
    const lx = fz; // his left
    const lz = -fx;
    const face = Math.atan2(-fx, -fz);
    const at = (fwd, side) => ({
      x: seat.x + fx * fwd + lx * side,
      z: seat.z + fz * fwd + lz * side,
    });
    const put = (type, fwd, side, turn, extra) =>
      out.push({ type, n, ...at(fwd, side), rot: face + turn, ...extra });
    const ink = n % 2 ? 'black' : 'blue';
    const writes = fig.flag === 'writes';
    if (writes) {
      put('notebook', 0.3, 0, jit(0.1));
      put('pen', 0.3, -0.17, 0.5 + jit(0.3), { ink });
      put('gemara', 0.36, 0.42, jit(0.12));
    } else if (fig.flag === 'asleep') {
      put('gemara', 0.36, 0.2, 0.35 + jit(0.15));
    } else if (fig.flag !== 'sefer') {
      put('gemara', 0.36, 0, jit(0.12));
    }
    if (n % 3 === 0) put('sefer', 0.36, -0.36, jit(0.25));
    if (n % 4 === 1) put('bottle', 0.14, -0.33 + jit(0.02), rand() * 6.28);
    if (n % 5 === 2 && !writes) {
      put('notebook', 0.3, 0.38, jit(0.2));
      put('pen', 0.3, 0.53, 0.4 + jit(0.3), { ink });
    }
  }
  return out;
}
