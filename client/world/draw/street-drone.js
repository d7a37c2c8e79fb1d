// The family house's street scenery and the drone: a small drone bobbing over the box, the side
// gate (shut: it is scenery), and the drone with its spinning rotors, shadow and cables, with the
// player hanging from the grips; the pale sky the screen fades to on the way over the house.
import { view } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { world } from '../state.js';
import { tile } from '../grid.js';
import { drone, droneFade, house } from '../street/drone.js';
import { STREET_Y } from '../street/shared.js';
import { realLayer, ready } from './pics.js';
import { sprite } from './helpers.js';
import { glow, rrect } from './paint.js';
import { drawHeight, charScale } from './player.js';
import { registerDraw } from './registry.js';

export const DRONE_PIC = 'assets/real/drone.webp';
/** The picture's rotor hubs, as fractions of it: the back pair, then the front pair. */
export const ROTORS = [
  [0.22, 0.2],
  [0.78, 0.2],
  [0.13, 0.36],
  [0.87, 0.36],
];
export const LOOK = {
  w: 44,
  h: 22,
  marker: 14, // the small drone over the box
  gate: { w: 26, h: 36, pillar: 6, pillarH: 44 },
  grip: '#ff8a00',
  cable: '#30353b',
};

const TAU = Math.PI * 2;

// A drone drawn in code while its picture loads: a white body with orange trim on four arms.
function codeDrone(c, cx, bottom, w) {
  const h = w / 2;
  const top = bottom - h;
  c.strokeStyle = '#2a2a30';
  c.lineWidth = w * 0.05;
  c.beginPath();
  for (const [fx, fy] of ROTORS) {
    c.moveTo(cx, top + h * 0.5);
    c.lineTo(cx + (fx - 0.5) * w, top + fy * h + h * 0.06);
  }
  c.stroke();
  c.fillStyle = '#f4f6f8';
  rrect(c, cx - w * 0.27, top + h * 0.34, w * 0.54, h * 0.34, h * 0.15);
  c.fill();
  c.stroke();
  c.fillStyle = '#ff8a00';
  c.fillRect(cx - w * 0.24, top + h * 0.55, w * 0.48, h * 0.05);
  c.fillRect(cx - w * 0.2, bottom - h * 0.1, w * 0.4, h * 0.06);
}

// The drone standing on (cx, bottom), w wide, turned by rot about its bottom; its rotors spin.
function droneAt(c, cx, bottom, w, rot, clock) {
  const im = realLayer(DRONE_PIC);
  const h = w / 2;
  if (ready(im)) sprite(im, cx, bottom, h, 1, { rot }, c);
  else {
    c.save();
    c.translate(cx, bottom);
    c.rotate(rot);
    codeDrone(c, 0, 0, w);
    c.restore();
  }
  // Blurred discs over the rotors, flickering.
  c.save();
  c.translate(cx, bottom);
  c.rotate(rot);
  ROTORS.forEach(([fx, fy], i) => {
    const a = 0.22 + 0.18 * Math.abs(Math.sin(clock * 53 + i * 1.7));
    c.fillStyle = `rgba(235,242,250,${a.toFixed(3)})`;
    c.beginPath();
    c.ellipse((fx - 0.5) * w, (fy - 1) * h, w * 0.13, h * 0.07, 0, 0, TAU);
    c.fill();
  });
  c.restore();
}

// The small drone bobbing over each house box that still holds its drone.
function markers(c, z, clock) {
  for (const b of z.boxes || []) {
    if (tile(b.x, b.y) !== b.c) continue;
    const cx = b.x * 16 + 8;
    const bottom = b.y * 16 - 4 + 2 * Math.sin(clock * 3.2);
    droneAt(c, cx, bottom, LOOK.marker, 0.06 * Math.sin(clock * 2.1), clock);
  }
}

// A stucco pillar with a gold ball on top and a lit lantern on its face.
function pillar(c, x, w, h, clock) {
  const top = STREET_Y - h;
  const g = c.createLinearGradient(x, 0, x + w, 0);
  g.addColorStop(0, '#d9c9a8');
  g.addColorStop(0.4, '#f3e7cc');
  g.addColorStop(1, '#b9a684');
  c.fillStyle = g;
  c.fillRect(x, top + 3, w, h - 3);
  c.fillStyle = '#e8dabb';
  c.fillRect(x - 1, top + 2, w + 2, 2.5);
  c.fillRect(x - 1, STREET_Y - 4, w + 2, 4);
  c.fillStyle = 'rgba(90,70,40,0.35)';
  c.fillRect(x + w - 1, top + 4, 1, h - 8);
  // The ball.
  const bx = x + w / 2;
  const ball = c.createRadialGradient(bx - 1, top - 2, 0.3, bx, top - 1, 3);
  ball.addColorStop(0, '#fff4b8');
  ball.addColorStop(0.5, '#e0b040');
  ball.addColorStop(1, '#8a6410');
  c.fillStyle = ball;
  c.beginPath();
  c.arc(bx, top - 0.8, 2.8, 0, TAU);
  c.fill();
  // The lantern, its light breathing a little.
  const ly = top + 12;
  glow(c, bx, ly + 2, 9, 'rgba(255,200,110,0.55)', 0.8 + 0.2 * Math.sin(clock * 2.7 + x));
  c.fillStyle = '#1c1c20';
  c.fillRect(bx - 2, ly - 2, 4, 1);
  c.fillRect(bx - 1.6, ly - 1, 3.2, 6);
  c.fillStyle = '#ffd98a';
  c.fillRect(bx - 1, ly - 0.4, 2, 4.6);
}

// The wrought-iron double gate, arched, black with gold tips and a gold scroll on each leaf.
function gate(c, cx) {
  const { w, h } = LOOK.gate;
  const x0 = cx - w / 2;
  const side = h - 7; // the bars at the sides; the arch rises to h in the middle
  const barTop = (x) => STREET_Y - side - 7 * Math.sin((Math.PI * (x - x0)) / w);
  c.strokeStyle = '#121214';
  c.lineWidth = 1;
  c.beginPath();
  for (let x = x0 + 1.5; x < x0 + w; x += 2.6) {
    c.moveTo(x, STREET_Y - 1);
    c.lineTo(x, barTop(x));
  }
  c.stroke();
  // The frame: the arch, two rails and the meeting of the leaves.
  c.lineWidth = 1.4;
  c.beginPath();
  for (let i = 0; i <= 16; i++) {
    const x = x0 + (w * i) / 16;
    if (i === 0) c.moveTo(x, barTop(x));
    else c.lineTo(x, barTop(x));
  }
  c.moveTo(x0, STREET_Y - 6);
  c.lineTo(x0 + w, STREET_Y - 6);
  c.moveTo(x0, STREET_Y - side + 6);
  c.lineTo(x0 + w, STREET_Y - side + 6);
  c.moveTo(cx, STREET_Y - 1);
  c.lineTo(cx, barTop(cx));
  c.stroke();
  // Gold: the tips along the arch and a scroll on each leaf.
  c.fillStyle = '#e2b43c';
  for (let x = x0 + 1.5; x < x0 + w; x += 2.6) {
    const y = barTop(x);
    c.beginPath();
    c.moveTo(x, y - 2.2);
    c.lineTo(x - 0.8, y);
    c.lineTo(x + 0.8, y);
    c.fill();
  }
  c.strokeStyle = '#e2b43c';
  c.lineWidth = 0.8;
  for (const s of [-1, 1]) {
    c.beginPath();
    c.arc(cx + s * w * 0.25, STREET_Y - side * 0.5, 3, 0, TAU * 0.8);
    c.stroke();
  }
}

function sideGate(c, z, clock) {
  const { w, pillar: pw, pillarH } = LOOK.gate;
  pillar(c, z.gate - w / 2 - pw, pw, pillarH, clock);
  pillar(c, z.gate + w / 2, pw, pillarH, clock);
  gate(c, z.gate);
}

// Where the player's hands are while hanging: a little in from either side of the figure's top.
function hands(P, clock) {
  const h = drawHeight(P, clock);
  const cx = P.x + P.w / 2;
  const top = P.y + P.h - h;
  const spread = 0.2 * h * charScale(P.ch);
  return [
    [cx - spread, top + 0.06 * h],
    [cx + spread, top + 0.02 * h],
  ];
}

function flight(c, run, clock) {
  const P = world.P;
  const rot = 0.05 * Math.sin(clock * 2.3) + (run.phase === 'come' ? -0.08 : 0);
  // The shadow on the street fades with the height.
  const k = Math.max(0, 1 - (STREET_Y - run.y) / 160);
  if (k > 0) {
    c.fillStyle = `rgba(0,0,0,${(0.22 * k).toFixed(3)})`;
    c.beginPath();
    c.ellipse(run.x, STREET_Y, 16 * (0.5 + 0.5 * k), 2.2, 0, 0, TAU);
    c.fill();
  }
  if (run.phase !== 'come') {
    c.strokeStyle = LOOK.cable;
    c.lineWidth = 0.9;
    c.beginPath();
    for (const [hx, hy] of hands(P, clock)) {
      c.moveTo(run.x + (hx < run.x ? -3 : 3), run.y - 3);
      c.lineTo(hx, hy);
    }
    c.stroke();
  }
  droneAt(c, run.x, run.y + 2, LOOK.w, rot, clock);
}

/** The house's box marker, the side gate and the drone (world space), in the level only. */
export function drawZaltov(c, clock = shell.tNow) {
  const z = house();
  if (!z) return;
  markers(c, z, clock);
  if (Number.isFinite(z.gate)) sideGate(c, z, clock);
  if (drone.run) flight(c, drone.run, clock);
}

/** The orange grips in the player's hands (world space, over the player). */
export function drawGrips(c, clock = shell.tNow) {
  const run = drone.run;
  if (!run || run.phase === 'come' || !house()) return;
  c.fillStyle = LOOK.grip;
  c.strokeStyle = '#5a2c00';
  c.lineWidth = 0.5;
  for (const [hx, hy] of hands(world.P, clock)) {
    rrect(c, hx - 1.4, hy - 2.2, 2.8, 4.4, 1.2);
    c.fill();
    c.stroke();
  }
}

/** The pale sky the screen fades to as the drone leaves over the house (screen space). */
export function droneFadeFX(c) {
  const a = droneFade();
  if (a <= 0) return;
  c.fillStyle = `rgba(214,236,251,${a.toFixed(3)})`;
  c.fillRect(0, 0, view.VW, view.VH);
}

registerDraw('world', 'zaltov', (c) => drawZaltov(c));
registerDraw('front', 'droneGrips', (c) => drawGrips(c));
registerDraw('fades', 'drone', (c) => droneFadeFX(c));
