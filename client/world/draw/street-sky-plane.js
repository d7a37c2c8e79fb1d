// The airliner at the top of the cloud ladder: a glint far off, then the plane growing out of the
// haze with its trail until it stands with its front door at the cloud; the door opening, the
// beacon and strobe, the warm light on the cloud, and the night's darkening. Photographs in two
// states (door shut, door open); until they have loaded a plane painted in code stands in.
import { makeCanvas } from '../../shell/canvas.js';
import { world } from '../state.js';
import { SKY, SKY_TOP, planeScale } from '../street/sky.js';
import { realLayer, ready, smooth01 } from './pics.js';
import { skyNow } from './skycycle.js';
import { glow } from './paint.js';
import { paintPlane } from './street-sky-paint.js';

export const PLANE_PICS = [
  'assets/plane/plane-closed.webp?v=2',
  'assets/plane/plane-open.webp?v=2',
];
/** The plane's frame, in world pixels at full size, and where the pictures sit in it. */
export const PLW = 560;
export const PLH = 176;
export const PIC = { x: 28.8, y: 16.0, w: 553, h: 151.2 };
/** Door 1L in the pictures, as fractions of them: its centre, sill, width and height. */
export const DOOR_FRAC = { x: 275 / 1659, sill: 300 / 454, w: 56 / 1659, h: 112 / 454 };
/** The door in the frame. */
export const DOOR = {
  x: PIC.x + PIC.w * DOOR_FRAC.x,
  sill: PIC.y + PIC.h * DOOR_FRAC.sill,
  w: PIC.w * DOOR_FRAC.w,
  h: PIC.h * DOOR_FRAC.h,
};
/** How far the painted door slides out to the left when it opens. */
export const SLIDE = 21;
const NIGHT = ['rgba(22,32,72,.7)', 'rgba(22,32,72,.6)'];
const HAZE = 'rgb(207,226,246)';
const GLINT = 0.05; // below this scale the plane is only a glint
const HAZY = 0.7; // below this scale a haze lies over it
const TILT = 0.09;
// Frame points: the tail's end (the trail leaves from there), the beacon, the wing's strobe.
const TAIL = { x: 560, y: 62 };
const BEACON = { x: 300, y: 71 };
const STROBE = { x: 399, y: 152 };

/** Where the plane is at `plane` (0 … 1) of its approach to the ladder at lx: the door's point
 * (x, y) in the world and the scale s. */
export function planeAt(lx, plane) {
  const s = planeScale(plane);
  const fx = lx + SKY.far.dx;
  const fy = SKY_TOP + SKY.far.dy;
  const dx = lx + SKY.doorRight;
  return { x: fx + (dx - fx) * s, y: fy + (SKY_TOP - fy) * s, s, far: { x: fx, y: fy } };
}

/** The world rectangle of the door in the plane standing at the ladder lx. */
export function doorRectAt(lx) {
  const x = lx + SKY.doorRight;
  return { x0: x - DOOR.w / 2, x1: x + DOOR.w / 2, y0: SKY_TOP - DOOR.h, y1: SKY_TOP };
}

// Copies of a picture: itself, its night copy and its haze, made once per picture.
const COPIES = new Map();
function tinted(src, col) {
  const cv = makeCanvas(src.width || src.naturalWidth, src.height || src.naturalHeight);
  const g = cv.getContext('2d');
  g.drawImage(src, 0, 0, cv.width, cv.height);
  g.globalCompositeOperation = 'source-atop';
  g.fillStyle = col;
  g.fillRect(0, 0, cv.width, cv.height);
  return cv;
}
function copiesOf(src, i) {
  let k = COPIES.get(src);
  if (!k) {
    k = { pic: src, night: tinted(src, NIGHT[i]), haze: i === 0 ? tinted(src, HAZE) : null };
    COPIES.set(src, k);
  }
  return k;
}

// The two states' pictures: the photographs once both have loaded, else the painted plane.
let painted = null;
function states() {
  const ims = PLANE_PICS.map((p) => realLayer(p));
  if (ims.every(ready)) return ims.map((im, i) => ({ ...copiesOf(im, i), frame: PIC }));
  painted ||= [0, 1].map((open) => paintPlane(open, { PLW, PLH, DOOR, SLIDE }));
  return painted.map((cv, i) => ({ ...copiesOf(cv, i), frame: { x: 0, y: 0, w: PLW, h: PLH } }));
}

/** Starts the photographs loading (the box was hit). */
export function requestPlane() {
  for (const p of PLANE_PICS) realLayer(p);
}

function blit(c, im, f, alpha) {
  if (alpha <= 0.003) return;
  c.globalAlpha = Math.min(1, alpha);
  c.drawImage(im, f.x, f.y, f.w, f.h);
}

// A bright point with blinking red and white lights, far off.
function glint(c, x, y, clock) {
  glow(c, x, y, 5, 'rgba(255,255,255,0.55)');
  c.fillStyle = '#ffffff';
  c.fillRect(x - 0.5, y - 0.5, 1, 1);
  if (Math.floor(clock * 1.6) % 2 === 0) {
    c.fillStyle = '#ff4040';
    c.fillRect(x - 1.8, y - 0.4, 0.9, 0.9);
  }
  if (clock % 1.1 < 0.08) glow(c, x + 1.5, y, 3, 'rgba(255,255,255,0.95)');
}

function trail(c, from, to, a) {
  if (a <= 0.01) return;
  const g = c.createLinearGradient(from.x, from.y, to.x, to.y);
  g.addColorStop(0, `rgba(255,255,255,${a.toFixed(3)})`);
  g.addColorStop(1, 'rgba(255,255,255,0)');
  c.strokeStyle = g;
  c.lineWidth = 0.8;
  c.beginPath();
  c.moveTo(from.x, from.y);
  c.lineTo(to.x, to.y);
  c.stroke();
}

// The beacon on top blinks red; the wing's strobe flashes white twice a second and a half.
function lights(c, clock) {
  if (clock % 1 < 0.5) glow(c, BEACON.x, BEACON.y, 6, 'rgba(255,40,40,0.9)');
  const st = clock % 1.5;
  if (st < 0.06 || (st > 0.16 && st < 0.22)) glow(c, STROBE.x, STROBE.y, 8, 'rgba(255,255,255,1)');
}

/** The plane of the running cloud ladder (world space), behind the ladder. */
export function drawPlane(c, run, clock) {
  if (run.plane <= 0) return;
  const at = planeAt(run.lx, run.plane);
  if (at.s < GLINT) {
    glint(c, at.x, at.y, clock);
    return;
  }
  const [shut, open] = states();
  const na = world.LV ? skyNow(world.LV).na : 0;
  const arrived = run.plane >= 1;
  const alpha = Math.min(1, 0.35 + 1.6 * at.s);
  const tilt = TILT * (1 - smooth01(run.plane));
  c.save();
  c.translate(at.x, at.y);
  c.rotate(tilt);
  c.scale(at.s, at.s);
  c.translate(-DOOR.x, -DOOR.sill);
  blit(c, shut.pic, shut.frame, alpha);
  blit(c, shut.night, shut.frame, alpha * na);
  if (run.door > 0) {
    blit(c, open.pic, open.frame, alpha * run.door);
    blit(c, open.night, open.frame, alpha * run.door * na);
  }
  if (at.s < HAZY) blit(c, shut.haze, shut.frame, (1 - at.s / HAZY) * 0.85 * (1 - na));
  c.globalAlpha = alpha;
  lights(c, clock);
  c.restore();
  if (!arrived) {
    const a = 0.5 * Math.min(1, (1 - run.plane) * 5);
    const tx = at.x + (TAIL.x - DOOR.x) * at.s;
    const ty = at.y + (TAIL.y - DOOR.sill) * at.s;
    trail(c, { x: tx, y: ty }, at.far, a);
  }
  if (run.door > 0) glow(c, at.x, SKY_TOP - 3, 22, 'rgba(255,200,120,0.55)', run.door);
}
