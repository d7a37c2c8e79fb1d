// The ladder of cloud: two rails of soft puffs in a white mist with rungs of small puffs, all
// gently waving, a faint shadow in the sky, the fat puff with its sparkle at the growing tip and
// the big cloud at the top; the plane behind it; the arrow over the box; the dark at the door.
import { makeCanvas } from '../../shell/canvas.js';
import { TS, view } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { world } from '../state.js';
import { sky, skyDark, skyHere, fullLen, SKY_TOP } from '../street/sky.js';
import { skyNow } from './skycycle.js';
import { drawPlane, requestPlane } from './street-sky-plane.js';
import { upArrow } from './street-ladder.js';
import { glow } from './paint.js';
import { registerDraw } from './registry.js';

export const LOOK = {
  rail: 5, // each rail this far from the middle
  railEvery: 3.2,
  rungEvery: 9,
  wave: 1.1,
  arrowAbove: 44,
  // The big cloud at the top: [dx, dy, r] from the ladder's top.
  top: [
    [-15, -1, 6.5],
    [-6, -5, 8],
    [5, -5, 8.5],
    [16, -2, 7],
    [24, 1, 5.5],
    [-22, 2, 5],
  ],
};

// A puff: a blue-grey disc set down and right, a white disc over it, a small bright highlight.
// Painted once per size at the screen's scale and copied; by night in the night's colours.
const PUFF_COLS = [
  ['rgba(150,170,205,0.9)', '#ffffff', 'rgba(255,255,255,0.95)'],
  ['rgba(40,48,84,0.95)', '#7e8ab4', 'rgba(170,182,220,0.9)'],
];
const PUFFS = new Map();
function puffSprite(r, night) {
  const SC = view.SC || 1;
  const key = `${Math.round(r * 4)}.${SC}.${night}`;
  let cv = PUFFS.get(key);
  if (!cv) {
    const R = Math.round(r * 4) / 4;
    const size = Math.ceil((2 * R + 2) * SC);
    cv = makeCanvas(size, size);
    const g = cv.getContext('2d');
    g.scale(SC, SC);
    const m = R + 0.5;
    const [shade, body, light] = PUFF_COLS[night];
    g.fillStyle = shade;
    g.beginPath();
    g.arc(m + 0.22 * R, m + 0.25 * R, R * 0.92, 0, Math.PI * 2);
    g.fill();
    g.fillStyle = body;
    g.beginPath();
    g.arc(m, m, R * 0.9, 0, Math.PI * 2);
    g.fill();
    g.fillStyle = light;
    g.beginPath();
    g.arc(m - 0.3 * R, m - 0.35 * R, R * 0.35, 0, Math.PI * 2);
    g.fill();
    cv.zHalf = m;
    PUFFS.set(key, cv);
    if (PUFFS.size > 64) PUFFS.delete(PUFFS.keys().next().value);
  }
  return cv;
}

// How much of the night's puffs lie over the day's (the sky's night strength, this frame).
const tone = { night: 0 };

function puff(c, x, y, r) {
  const SC = view.SC || 1;
  const draw = (cv) => c.drawImage(cv, x - cv.zHalf, y - cv.zHalf, cv.width / SC, cv.height / SC);
  if (tone.night < 0.99) draw(puffSprite(r, 0));
  if (tone.night > 0.01) {
    c.globalAlpha = tone.night;
    draw(puffSprite(r, 1));
    c.globalAlpha = 1;
  }
}

const wave = (y, clock) => LOOK.wave * Math.sin(clock * 1.8 + y * 0.045);

function ladderOfCloud(c, run, eye, clock) {
  const base = run.by * TS;
  const tip = base - run.len;
  const y0 = Math.max(tip, eye.y - 12);
  const y1 = Math.min(base, eye.y + view.VH + 12);
  if (y1 <= y0) return;
  // The faint shadow in the sky and the mist the rails stand in.
  c.fillStyle = 'rgba(60,80,130,0.10)';
  c.fillRect(run.lx - LOOK.rail - 1 + 3, y0 + 2, 2 * LOOK.rail + 2, y1 - y0);
  c.fillStyle = `rgba(255,255,255,${(0.28 * (1 - 0.7 * tone.night)).toFixed(3)})`;
  c.fillRect(run.lx - LOOK.rail - 3, y0, 2 * LOOK.rail + 6, y1 - y0);
  const from = base - Math.floor((base - y1) / LOOK.railEvery) * LOOK.railEvery;
  for (let y = from; y >= y0; y -= LOOK.railEvery) {
    const w = wave(y, clock);
    const r = 2.7 + 0.6 * Math.sin(y * 1.7);
    puff(c, run.lx - LOOK.rail + w, y, r);
    puff(c, run.lx + LOOK.rail + w, y, r);
  }
  const rungFrom = base - Math.ceil((base - y1) / LOOK.rungEvery) * LOOK.rungEvery;
  for (let y = rungFrom; y >= y0; y -= LOOK.rungEvery) {
    if (y > base - 4) continue;
    const w = wave(y, clock);
    for (let i = 0; i < 4; i++) puff(c, run.lx - 3.9 + i * 2.6 + w, y + (i % 2) * 0.5, 1.7);
  }
}

// The growing tip: a fat puff with a sparkle.
function tipPuff(c, x, y, clock) {
  puff(c, x, y, 4.5);
  const s = 2.5 + 1.2 * Math.sin(clock * 9);
  glow(c, x + 2, y - 3, 6, 'rgba(255,250,210,0.8)');
  c.strokeStyle = 'rgba(255,255,230,0.95)';
  c.lineWidth = 0.6;
  c.beginPath();
  c.moveTo(x + 2 - s, y - 3);
  c.lineTo(x + 2 + s, y - 3);
  c.moveTo(x + 2, y - 3 - s);
  c.lineTo(x + 2, y - 3 + s);
  c.stroke();
}

/** The cloud ladder and its plane (world space), in the level only. */
export function drawSky(c, eye, clock = shell.tNow) {
  if (!skyHere()) return;
  const run = sky.run;
  tone.night = skyNow(world.LV).na;
  requestPlane();
  drawPlane(c, run, clock);
  if (run.len > 0.5) ladderOfCloud(c, run, eye, clock);
  const tip = run.by * TS - run.len;
  if (run.phase === 'pop' || run.phase === 'grow')
    tipPuff(c, run.lx + wave(tip, clock), tip, clock);
  else if (run.len >= fullLen(run) - 0.5)
    for (const [dx, dy, r] of LOOK.top) puff(c, run.lx + dx, SKY_TOP + dy + 4, r);
  if (sky.near) upArrow(c, run.lx, run.by * TS - LOOK.arrowAbove + 2 * Math.sin(6 * clock));
}

/** The screen going dark into the cabin and light again out of it (screen space). */
export function skyFade(c) {
  const a = skyDark();
  if (a <= 0) return;
  c.fillStyle = `rgba(0,0,0,${a.toFixed(3)})`;
  c.fillRect(0, 0, view.VW, view.VH);
}

registerDraw('world', 'cloudLadder', (c, eye) => drawSky(c, eye));
registerDraw('fades', 'cloudLadder', (c) => skyFade(c));
