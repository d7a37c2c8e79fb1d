// The swings' geometry: the scene's numbers, where the picture lies on the screen, the
// perspective, and where the seats and Tevan's hands are at any moment. Pure functions of the
// clock, shared by the scene's step and its drawing.
import { FLOOR } from './frame.js';

/** The scene's numbers, in metres unless said otherwise. */
export const SW = {
  D: 3.2, // the viewer's distance
  unit: 0.255, // screen pixels per metre, of the picture's drawn height
  camH: 1.0, // the eye's height: the horizon lies this many metres above the ground line
  beam: 1.75,
  Lc: 1.36, // chain length
  gap: 0.72,
  A: 0.8, // amplitude, radians
  per: 2.9, // period, seconds
  yz: -1.2, // Tevan's depth (behind the swings)
  yx: 0.36,
  yh: 1.8,
  xs: [-0.5, 0.02, 0.72], // Tamsi, Sarno Zibko, Benzo
  aspect: 1.5,
  onFloor: 0.86, // this much of the picture's height lies on the room's floor
  ground: 0.81, // the scene's ground line, of the picture's height
  coinAt: 12,
};
/** Where each child sits in its standing picture (fractions of its height and width). */
export const SEATS = {
  tamsi: { hips: 0.55, knees: 0.77, legs: [0.16, 0.79], shoulders: 0.3, hands: 0.63, spread: 0.37 },
  sarnoz: {
    hips: 0.55,
    knees: 0.77,
    legs: [0.17, 0.82],
    shoulders: 0.3,
    hands: 0.63,
    spread: 0.37,
  },
  benzobaby: {
    hips: 0.6,
    knees: 0.74,
    legs: [0.15, 0.86],
    shoulders: 0.36,
    hands: 0.63,
    spread: 0.41,
    bucket: true,
  },
};
export const CHILDREN = ['tamsi', 'sarnoz', 'benzobaby'];

const smoothstep = (a, b, x) => {
  const k = Math.min(1, Math.max(0, (x - a) / (b - a)));
  return k * k * (3 - 2 * k);
};

/** The chain's angle at time t: at t = 0 every seat is at the back, at Tevan's hands. */
export const swingAngle = (t) => -SW.A * Math.cos((2 * Math.PI * t) / SW.per);

/** A seat's depth (toward the viewer) and height at time t. */
export function seatAt(t) {
  const a = swingAngle(t);
  return { z: SW.Lc * Math.sin(a), y: SW.beam - SW.Lc * Math.cos(a) };
}

/** Tevan's weights at time t: his hands on the children's backs, and his arms' reach. */
export function pushWeights(t) {
  let f = (t / SW.per) % 1;
  if (f >= 0.5) f -= 1;
  return {
    contact: smoothstep(-0.13, -0.04, f) * (1 - smoothstep(0.12, 0.2, f)),
    reach: smoothstep(-0.32, -0.15, f) * (1 - smoothstep(0.18, 0.3, f)),
  };
}

/**
 * Where the picture lies on a screen VW × VH with the camera at camY, and the projection of a
 * point (x sideways, y up, z toward the viewer, metres) to the screen.
 */
export function swingGeo(VW, VH, camY) {
  const h = Math.max(VH, VW / SW.aspect);
  const w = SW.aspect * h;
  let y = FLOOR - camY - SW.onFloor * h;
  y = Math.min(0, Math.max(VH - h, y));
  const ground = y + SW.ground * h;
  const u = SW.unit * h;
  const horizon = ground - SW.camH * u;
  const mid = VW / 2;
  return {
    x: (VW - w) / 2,
    y,
    w,
    h,
    u,
    ground,
    horizon,
    mid,
    project(px, py, pz) {
      const s = SW.D / (SW.D - pz);
      return { x: mid + px * u * s, y: horizon + (ground - horizon) * s - py * u * s, s };
    },
  };
}
