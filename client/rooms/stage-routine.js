// The dance show's routine and stage: the show's numbers, where the stage picture lies on the
// screen, and where each dancer is at any moment of the routine. Pure functions of the clock,
// shared by the show's step and its drawing.
import { FLOOR } from './frame.js';

export const STAGE = {
  aspect: 1.5, // the picture's width / height
  onFloor: 0.85, // this much of the picture's height lies on the room's floor
  dancers: 0.8, // the dancers' floor line, of the picture's height
  edge: 0.875, // the stage's front edge
  spacing: 0.17, // of the screen's width, from the middle
  spacingCap: 0.3, // of the picture's height
  open: 1.4, // the stage opens out of the dark
  length: 25.6,
  back: 3.4, // the encore starts from the first figure after the bow
  beat: 0.4,
  waitMin: 0.8,
  waitMax: 8,
  flashes: [6.6, 8.2, 13.8, 18.6, 21.0],
  finale: 23.0,
  give: 23.8,
  encore: 24.4,
  canon: [12.2, 14.6],
};
/** The stage's colours, used by index modulo 6. */
export const STAGE_COLS = [
  [120, 140, 255],
  [255, 190, 90],
  [200, 110, 255],
  [90, 220, 255],
  [255, 120, 190],
  [255, 240, 200],
];
export const CONFETTI_COLS = ['#ffd76a', '#4fc3ff', '#ffffff', '#ff7ab6', '#c48cff', '#ffe9a0'];
export const DANCERS = ['lorkakvorn', 'pirla'];
export const DANCE_POSES = ['idle', 'run', 'jump', 'back'];
export const STAGE_PIC = 'assets/real/rooms/dancestage2.jpg';
/** The pyro fountains along the stage's edge (of the picture's width) and their life. */
export const FOUNTAINS = [0.17, 0.33, 0.67, 0.83];
export const FOUNTAIN_LIFE = 2.2;

/** A dancer's picture of a pose, with the character pictures' version. */
export function dancerPic(id, pose) {
  return `assets/chars/${id}/${pose}.webp?v=${encodeURIComponent(globalThis.ZT_FACES_VERSION || 1)}`;
}
/** Every picture of the show: the stage and each dancer's four. */
export const ALL_PICS = [
  STAGE_PIC,
  ...DANCERS.flatMap((id) => DANCE_POSES.map((p) => dancerPic(id, p))),
];

const clamp01 = (k) => Math.min(1, Math.max(0, k));
const ease = (k) => {
  const t = clamp01(k);
  return t * t * (3 - 2 * t);
};
const lerp = (a, b, k) => a + (b - a) * k;

/**
 * Where the stage picture lies on a screen VW × VH with the camera at camY (screen pixels): its
 * box, the dancers' floor line, the stage's edge and the dancers' spacing from the middle.
 */
export function stageGeo(VW, VH, camY) {
  const h = Math.max(VH, VW / STAGE.aspect);
  const w = STAGE.aspect * h;
  let y = FLOOR - camY - STAGE.onFloor * h;
  y = Math.min(0, Math.max(VH - h, y));
  return {
    x: (VW - w) / 2,
    y,
    w,
    h,
    mid: VW / 2,
    floor: y + STAGE.dancers * h,
    edge: y + STAGE.edge * h,
    d: Math.min(STAGE.spacing * VW, STAGE.spacingCap * h),
  };
}

function spin(p, a) {
  p.sx = Math.cos(a);
  p.pic = Math.sin(a) > 0 ? 'back' : 'idle';
}

function bounce(p, A, t) {
  const b = Math.abs(Math.sin((Math.PI * t) / STAGE.beat));
  p.y += A * b;
  p.sy *= 1 - 0.05 * (1 - b);
  p.sx *= 1 + 0.03 * (1 - b);
}

const every = (t, n) => Math.floor(t / (n * STAGE.beat)) % 2;

/**
 * Dancer i's pose at routine time T (0 Lorka Kvorn, starting on the left; 1 Pirla): x from the
 * middle, lift y, facing, picture, scales, turn, depth z and depth scale. `half` is half the
 * screen's width (where they run in from).
 */
export function routinePose(i, T, d, half) {
  const B = STAGE.beat;
  const s = i ? 1 : -1;
  const p = { x: s * d, y: 0, face: -s, pic: 'idle', sx: 1, sy: 1, rot: 0, z: 0, ds: 1 };
  if (T < 2.6) {
    p.x = lerp(s * (half + 30), s * d, ease(T / 2.6));
    if (T < 2.3) {
      p.pic = every(T, 0.5) ? 'idle' : 'run';
      p.y = 3 * Math.abs(Math.sin((Math.PI * T) / 0.2)) * (1 - T / 2.3);
    }
  } else if (T < 3.4) {
    const b = Math.sin((Math.PI * (T - 2.6)) / 0.8);
    p.sy = 1 - 0.13 * b;
    p.rot = -0.12 * s * b;
  } else if (T < 6.6) {
    const t = T - 3.4;
    p.x = s * d + 12 * s * Math.sin((Math.PI * t) / (2 * B));
    bounce(p, 4, t);
    p.rot = 0.1 * s * Math.sin((Math.PI * t) / (2 * B));
    p.face = every(t, 4) ? s : -s;
    p.pic = every(t, 2) ? 'run' : 'idle';
  } else if (T < 9.0) {
    const t = T - 6.6;
    if (t < 1.6) {
      const u = (t % 0.8) / 0.8;
      spin(p, 2 * Math.PI * u);
      p.y = 6 * Math.sin(Math.PI * u);
      p.face = 1;
    } else {
      const u = t - 1.6;
      p.pic = 'jump';
      p.y = u < 0.4 ? 12 * Math.sin((Math.PI * u) / 0.4) : 0;
      p.rot = 0.08 * s;
      if (u >= 0.4) p.sy = 1 - 0.06 * clamp01(1 - (u - 0.4) / 0.3);
    }
  } else if (T < 12.2) {
    const t = T - 9;
    p.x = s * d - 0.65 * d * Math.sin((2 * Math.PI * t) / 3.2);
    const way = -Math.cos((2 * Math.PI * t) / 3.2) >= 0 ? 1 : -1;
    p.face = way;
    bounce(p, 5, t);
    p.pic = every(t, 1) ? 'run' : 'idle';
    p.rot = 0.06 * way;
  } else if (T < 14.6) {
    const t = T - 12.2;
    const beat = Math.floor(t / B);
    if (beat < 4) {
      if (beat % 2 === i) {
        const u = (t - beat * B) / B;
        p.y = 24 * Math.sin(Math.PI * u);
        p.pic = 'jump';
        p.rot = 0.1 * s * Math.sin(Math.PI * u);
      } else bounce(p, 2, t);
    } else {
      const u = clamp01((t - 4 * B) / (2 * B));
      p.y = 36 * Math.sin(Math.PI * u);
      p.sx = Math.cos(2 * Math.PI * u);
      p.pic = 'jump';
    }
  } else if (T < 18.6) {
    const t = T - 14.6;
    const th = ease(t / 4) * 2 * Math.PI + (i ? 0 : Math.PI);
    p.x = 0.95 * d * Math.cos(th);
    p.z = Math.sin(th);
    p.ds = 1 + 0.12 * p.z;
    if (Math.abs(p.z) > 1e-6) p.face = p.z > 0 ? 1 : -1;
    bounce(p, 4, t);
    p.pic = every(t, 1) ? 'run' : 'idle';
    if (t >= 1.6 && t < 2.4) spin(p, (2 * Math.PI * (t - 1.6)) / 0.8);
  } else if (T < 21.0) {
    const t = T - 18.6;
    p.x = lerp(s * d, 0.3 * s * d, ease(t / 0.8));
    p.face = t < 0.8 ? -s : s;
    if (t >= 0.8 && t < 1.6) {
      p.rot = 0.14 * s * Math.sin((Math.PI * (t - 0.8)) / B);
      bounce(p, 2, t);
    } else if (t >= 1.6) spin(p, (s * 2 * Math.PI * (t - 1.6)) / 0.8);
  } else if (T < 23.4) {
    const t = T - 21;
    if (t < 0.8) {
      p.x = lerp(0.3 * s * d, 1.05 * s * d, ease(t / 0.8));
      p.face = s;
      p.pic = every(t, 0.5) ? 'idle' : 'run';
    } else {
      const leapT = 1.6 / 3;
      const j = Math.min(2, Math.floor((t - 0.8) / leapT));
      const u = clamp01((t - 0.8 - j * leapT) / leapT);
      p.x = lerp(1.05 * s * d, 0.42 * s * d, ease((t - 0.8) / 1.6));
      p.y = [18, 26, 34][j] * Math.sin(Math.PI * u);
      p.sx = Math.cos(s * 2 * Math.PI * u);
      p.pic = 'jump';
    }
  } else if (T < STAGE.length) {
    const t = T - 23.4;
    p.x = 0.42 * s * d;
    if (t < 0.35) p.y = 10 * Math.sin((Math.PI * t) / 0.35);
    if (t < 0.9) p.pic = 'jump';
    if (t >= 1.0) {
      const b = Math.sin(Math.PI * clamp01((t - 1) / 0.9));
      p.sy = 1 - 0.14 * b;
      p.rot = -0.14 * s * b;
    }
  } else {
    const t = T - STAGE.length;
    p.x = lerp(0.42 * s * d, s * d, ease(t / 0.8));
    if (t < 0.8) {
      p.face = s;
      p.pic = every(t, 0.5) ? 'idle' : 'run';
    }
  }
  return p;
}
