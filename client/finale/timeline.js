// The closing film's timeline: its times, the places on the Jerusalem plate, the sound cues and
// what each scene shows at film time t. Everything here is a function of t alone, so seeking and
// replaying need no other state; the drawing turns these records into pixels.

export const END_T = 48.2; // the end card shows
export const SKIP_T = 47.6; // where a skip lands
export const HOLD_T = END_T + 8; // the picture keeps moving under the card until here, then holds
export const FADE_IN = 1.2; // from black at the start

/** The film's named moments. */
export const T = {
  shofar: 21.2,
  light0: 22,
  fade0: 23.6,
  gedolah: 25,
  fade1: 28.4,
  desc0: 29.4,
  land: 36.4,
  glide0: 39.6,
  walk0: 43.2,
  walk1: 47.6,
};

/** The pictures, their folder and version. */
export const ASSET_V = 4;
export const PLATE_W = 1920;
export const PLATE_H = 1080;
export const PLATES = ['hills', 'jlm', 'temple2', 'gate'];
export const PICS = {
  hills: 'assets/real/hills.jpg',
  jlm: 'assets/real/jlm.jpg',
  temple2: 'assets/real/temple2.jpg',
  gate: 'assets/real/gate.jpg',
  wisp: 'assets/real/wisp.webp',
  cloud: 'assets/real/cloud.webp',
  jlm_e: 'assets/real/jlm_e.webp',
  house: 'assets/real/house.webp',
};

// Places on the Jerusalem plate, as fractions of its width and height.
export const LIGHT = [0.5, 0.36];
export const MOUNT = [0.5, 0.42];
export const DOME = [955 / 1920, 420 / 1080];
export const EPATCH = [707, 302]; // plate pixels: where the empty mountain top is laid
export const HOUSE = { x: 955 / 1920, y: 615 / 1080, w: 0.29 };
export const FLAG = { x: 0.318, y: 0.6, pole: 0.31, w: 0.128, aspect: 8 / 11 };
// The close view of the House: where its light stands; the gate plate: where the light pours out.
export const TEMPLE_LIGHT = [0.52, 0.07];
export const GATE = [0.5, 0.52];

export const HILLS_FILM = 0.08; // the warm film over the hills

export const k01 = (t, a, b) => Math.min(1, Math.max(0, (t - a) / (b - a)));
export const smooth = (s) => s * s * (3 - 2 * s);
export const ease = (t, a, b) => smooth(k01(t, a, b));
export const lerp = (a, b, k) => a + (b - a) * k;

const BRIGHT = 'bright';
const SOFT = 'soft';
const chord = (notes, len, vol, tone = BRIGHT) => ({ kind: 'chord', notes, len, vol, tone });

/**
 * The sound cues, each played once when the film passes its time. Wind and chords belong to the
 * film's own music and stay silent when the recorded song carries it (`music`).
 */
export const CUES = [
  {
    t: 0,
    sounds: [
      { kind: 'wind', len: 22, music: true },
      { ...chord([50, 57, 62, 66], 12, 0.22, SOFT), music: true },
    ],
  },
  { t: 11.5, sounds: [{ ...chord([47, 54, 59, 62, 66], 11, 0.22, SOFT), music: true }] },
  { t: T.shofar, name: 'shofar', sounds: [{ kind: 'shofar', len: 3.2 }] },
  {
    t: T.light0,
    name: 'light0',
    sounds: [{ ...chord([55, 62, 67, 71, 74], 9, 0.18), music: true }],
  },
  { t: T.gedolah, name: 'gedolah', sounds: [{ kind: 'shofar', len: 5.6, long: true }] },
  {
    t: T.desc0,
    name: 'desc0',
    sounds: [{ ...chord([50, 57, 62, 66, 69, 74], 9, 0.24), music: true }],
  },
  { t: T.land, name: 'land', sounds: [{ kind: 'chime' }] },
  {
    t: T.glide0,
    name: 'glide0',
    sounds: [{ ...chord([55, 62, 67, 71, 74, 79], 14, 0.24), music: true }],
  },
  {
    t: END_T,
    name: 'END_T',
    sounds: [{ ...chord([50, 57, 62, 66, 69], 16, 0.2), music: true }],
  },
];

/** The chord that sounds when the film is skipped to its last moments. */
export const SKIP_CHORD = { ...chord([55, 62, 67, 71, 74], 8, 0.2), music: true };

/** The sounds a cue makes: without those of the film's own music when a recording carries it. */
export function cueSounds(cue, ownerMusic) {
  return cue.sounds.filter((s) => !(ownerMusic && s.music));
}

// The three near wisps of the hills: width (of the screen's), opacity, height of their middle
// (of the screen's), speed (screen widths a second) and where along their run they start.
export const WISPS = [
  { w: 0.9, a: 0.55, y: 0.74, v: 0.2, at: 0.15 },
  { w: 1.215, a: 0.43, y: 0.3, v: 0.15, at: 0.55 },
  { w: 1.53, a: 0.31, y: 0.5, v: 0.11, at: 0.9 },
];

/** A wisp's left edge at time t, as a fraction of the screen's width (moving right to left). */
export function wispX(wisp, t) {
  const run = 1 + wisp.w;
  const p = (wisp.at + wisp.v * t) / run;
  return 1 - (p - Math.floor(p)) * run;
}

/** The hills: the plate, the rising cloud and what passes in front of it (t < 17). */
export function hillsScene(t) {
  if (t >= 17) return null;
  const rise = ease(t, 0.3, 6.2);
  const fly = ease(t, 6.5, 9.5);
  const bob = 0.008 * Math.sin(0.9 * t);
  const wisps = ease(t, 6.5, 9) * (1 - ease(t, 13.5, 15.5));
  return {
    plate: { zoom: 1.04 + 0.012 * t, fu: 0.5 + 0.004 * t, fv: 0.5 - 0.08 * ease(t, 0, 6.5) },
    film: HILLS_FILM,
    // The cloud group: centre as fractions of the screen, width of the screen's width; 62 % of its
    // height above the centre. The family seen from the front turns to be seen from behind.
    cloud: {
      x: lerp(0.5, 0.42, fly) + 0.01 * Math.sin(0.37 * t),
      y: lerp(1.25, 0.66, rise) + bob + 0.06 * fly,
      w: lerp(0.62, 0.55, fly),
      back: k01(t, 6.7, 7.4),
      above: 0.62,
    },
    wisps: wisps > 0 ? WISPS.map((w) => ({ ...w, x: wispX(w, t), a: w.a * wisps })) : [],
    dust: 0.35 * (1 - fly / 2),
  };
}

/** Jerusalem at sunset: the light, the dome and the flag turning into light, the House coming
 * down and the family's cloud watching, then gliding to the mountain (14.8 < t < 41.2). */
export function jlmScene(t) {
  if (t <= 14.8 || t >= 41.2) return null;
  const a = ease(t, 14.8, 16.8) * (1 - ease(t, 39.6, 41.2));
  const gone = ease(t, T.fade0, T.fade1);
  const cam = ease(t, 15, 28.4);
  const glide = ease(t, 37.4, 41.0);
  const hp = ease(t, T.desc0, T.land);
  const houseA = t >= 28.9 ? k01(t, 28.9, 30.6) : 0;
  return {
    a,
    plate: {
      zoom: 1.05 + 0.1 * cam + 0.05 * ease(t, 29.4, 41.2),
      fu: 0.5,
      fv: lerp(0.5, 0.4, cam),
    },
    empty: a * gone,
    flag: gone < 1 ? a * (1 - gone) : 0,
    beam: ease(t, T.light0, 24.4) * (1 - 0.8 * ease(t, 35.4, 38.4)),
    glow: Math.sin(Math.PI * k01(t, 22.8, 29.6)),
    sparks: k01(t, 23.3, 29.9),
    house:
      houseA > 0
        ? {
            a: a * houseA,
            p: hp,
            // a slight sway that dies away as it settles
            sway: 0.018 * (1 - hp) * Math.sin(1.6 * t),
            cloud: 1 - ease(t, 34.8, 37.2),
            rest: ease(t, 35.9, 37.6),
          }
        : null,
    dust: 0.55 * ease(t, 22, 25),
    cloud: {
      a: a * ease(t, 15.2, 17.5) * (1 - k01(t, 40.2, 41.1)),
      glide,
      w: lerp(0.42, 0.1, glide),
    },
    wisps: t < 18 ? 1 - ease(t, 16, 18) : 0,
    brighten: 0.12 * Math.sin(Math.PI * k01(t, 23.6, 29.4)),
  };
}

/** The House up close, the family's cloud drifting toward it (39.4 < t < 44.7). */
export function templeScene(t) {
  if (t <= 39.4 || t >= 44.7) return null;
  const p = ease(t, T.glide0, 43.8);
  return {
    a: ease(t, 39.4, 41.0) * (1 - ease(t, 43.2, 44.7)),
    plate: { zoom: 1.04 + 0.12 * ease(t, T.glide0, 44.7), fu: 0.52, fv: 0.42 },
    cloud: {
      x: lerp(0.3, 0.48, p),
      y: lerp(0.86, 0.7, p),
      w: lerp(0.42, 0.2, p),
      a: 1 - k01(t, 42.9, 43.8),
    },
  };
}

/** The order the family walks in: by index mod 5, then by index. */
export function walkOrder(n) {
  return Array.from({ length: n }, (_, i) => i).sort((a, b) => (a % 5) - (b % 5) || a - b);
}

export const WALK_FOR = 4.8;

/** When the q-th walker of the order sets off. */
export const walkStart = (q) => T.walk0 + (q % 6) * 0.35 + Math.floor(q / 6) * 0.6;

/**
 * The family walking up into the gates at time t: for each member on the way (index i, its
 * height h in metres), its feet as fractions of the screen relative to the gate point, its height
 * as a fraction of the screen's, and its opacity. Listed far first, so the nearer ones cover them.
 */
export function walkers(t, heights) {
  const n = heights.length;
  const out = [];
  walkOrder(n).forEach((i, q) => {
    const s = walkStart(q);
    if (t <= s) return;
    const d = Math.min(1.05, (t - s) / WALK_FOR);
    const e = smooth(Math.min(1, d));
    const a = 1 - ease(d, 0.85, 1.04);
    if (a <= 0) return;
    const lane = n > 1 ? ((7 * i) % n) / (n - 1) - 0.5 : 0;
    const near = 1 - e;
    out.push({
      i,
      q,
      d,
      a,
      h: lerp(0.36, 0.06, e ** 0.8) * ((heights[i] || 1.62) / 1.62),
      // x from the screen's middle to the gate; y (feet) from below the screen to just under it
      x0: 0.5 + lane * 0.62,
      x1: lane * 0.05,
      ex: e,
      y0: 1.15,
      y1: 0.1,
      ey: e ** 0.7,
      bounce: 0.012 * near * Math.abs(Math.sin(9 * (t - s))),
    });
  });
  return out.sort((a, b) => b.d - a.d);
}

/** The gates: the plate, the light pouring out, the walkers and the veil (t > 43.2). */
export function gateScene(t, heights = []) {
  if (t <= T.walk0) return null;
  return {
    a: ease(t, T.walk0, 44.6),
    plate: { zoom: 1.02 + 0.16 * ease(t, T.walk0, 54.2), fu: 0.5, fv: 0.5 },
    light: 0.5 + 0.5 * ease(t, 46.4, END_T),
    walkers: walkers(t, heights),
    veil: 0.35 * ease(t, 47.4, 49.4),
  };
}

/** Everything the film shows at time t (the picture holds after HOLD_T). */
export function filmAt(time, heights = []) {
  const t = Math.min(Math.max(0, time), HOLD_T);
  const jlm = jlmScene(t);
  return {
    t,
    bob: 0.008 * Math.sin(0.9 * t),
    hills: hillsScene(t),
    jlm,
    temple: templeScene(t),
    gate: gateScene(t, heights),
    brighten: jlm ? jlm.brighten : 0,
    black: 1 - k01(t, 0, FADE_IN),
  };
}

/** The plates showing at time t, in drawing order (for the loader and for checks). */
export function platesAt(t) {
  const f = filmAt(t);
  return [
    ['hills', f.hills],
    ['jlm', f.jlm],
    ['temple2', f.temple],
    ['gate', f.gate],
  ]
    .filter(([, s]) => s && (s.a ?? 1) > 0)
    .map(([name]) => name);
}
