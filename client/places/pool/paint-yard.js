// The yard's still parts, painted once into a wide canvas (scene units times `res` pixels) that
// the frame then cuts its view from: the travertine deck seen a little from above with its
// coping, its front face, the stone courses of the waterfall wall, and the pool's tiled back.
import { YARD } from './data.js';

const { pool, fall, ground, back } = YARD;
const TRAV = ['#e9dcc4', '#e3d3b7', '#efe4cf', '#ddcbae', '#e6d8bf'];
const STONE = ['#b9ab95', '#a89a84', '#c4b69f', '#9d8f7a', '#b3a48c'];

// A small seeded random source, so the pattern is the same on every visit.
function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), a | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Travertine slabs on the deck's top, receding from the front edge to the far edge.
function deckTop(g, x0, x1, rand) {
  const rows = [back, back + 9, back + 20, back + 34, ground - 4, ground];
  for (let r = 0; r < rows.length - 2; r++) {
    const ya = rows[r];
    const yb = rows[r + 1];
    const k = (ya - back) / (ground - back);
    const sw = 34 + 46 * k;
    let x = x0 - rand() * sw;
    while (x < x1) {
      const w = sw * (0.7 + rand() * 0.6);
      g.fillStyle = TRAV[Math.floor(rand() * TRAV.length)];
      g.fillRect(x, ya, w, yb - ya);
      // pits and veins of the stone
      g.fillStyle = 'rgba(150,120,80,0.12)';
      for (let i = 0; i < 3; i++) g.fillRect(x + rand() * w, ya + rand() * (yb - ya), 2, 0.6);
      g.fillStyle = 'rgba(120,95,60,0.35)';
      g.fillRect(x, ya, 0.6, yb - ya);
      x += w;
    }
    g.fillStyle = 'rgba(120,95,60,0.3)';
    g.fillRect(x0, yb - 0.4, x1 - x0, 0.6);
  }
  // the coping along the front edge: a rounded bullnose catching the light
  const grad = g.createLinearGradient(0, ground - 4, 0, ground + 3);
  grad.addColorStop(0, '#f7efe0');
  grad.addColorStop(0.5, '#e2d3b9');
  grad.addColorStop(1, '#b8a688');
  g.fillStyle = grad;
  g.fillRect(x0, ground - 4, x1 - x0, 7);
  g.fillStyle = 'rgba(110,85,55,0.35)';
  for (let x = x0; x < x1; x += 30) g.fillRect(x, ground - 4, 0.6, 7);
  // light falling from the left: the far part a touch darker
  const shade = g.createLinearGradient(0, back, 0, ground);
  shade.addColorStop(0, 'rgba(80,60,30,0.16)');
  shade.addColorStop(1, 'rgba(80,60,30,0)');
  g.fillStyle = shade;
  g.fillRect(x0, back, x1 - x0, ground - back);
}

// The deck's front face below the walking edge: courses of cut travertine.
function deckFront(g, x0, x1, rand) {
  const top = ground + 3;
  g.fillStyle = '#cdbb9b';
  g.fillRect(x0, top, x1 - x0, 400 - top);
  for (let y = top, row = 0; y < 400; y += 26, row++) {
    let x = x0 - (row % 2) * 30;
    while (x < x1) {
      const w = 50 + rand() * 40;
      g.fillStyle = TRAV[Math.floor(rand() * TRAV.length)];
      g.globalAlpha = 0.85;
      g.fillRect(x + 0.8, y + 0.8, w - 1.6, 24.4);
      g.globalAlpha = 1;
      x += w;
    }
  }
  const grad = g.createLinearGradient(0, top, 0, 400);
  grad.addColorStop(0, 'rgba(60,40,20,0.28)');
  grad.addColorStop(0.15, 'rgba(60,40,20,0.05)');
  grad.addColorStop(1, 'rgba(40,25,10,0.35)');
  g.fillStyle = grad;
  g.fillRect(x0, top, x1 - x0, 400 - top);
}

// The waterfall wall: stone courses, a cap on top, darker where the water runs.
function waterfallWall(g, rand) {
  const { x0, x1, top } = fall;
  g.fillStyle = '#8f816c';
  g.fillRect(x0, top, x1 - x0, 400 - top);
  for (let y = top + 6, row = 0; y < 400; y += 13, row++) {
    let x = x0 - (row % 2) * 9;
    while (x < x1) {
      const w = 14 + rand() * 14;
      g.fillStyle = STONE[Math.floor(rand() * STONE.length)];
      g.beginPath();
      g.roundRect(Math.max(x0, x) + 0.7, y + 0.7, Math.min(w, x1 - Math.max(x0, x)) - 1.4, 11.6, 2);
      g.fill();
      x += w;
    }
  }
  const side = g.createLinearGradient(x0, 0, x1, 0);
  side.addColorStop(0, 'rgba(30,20,10,0.3)');
  side.addColorStop(0.3, 'rgba(30,20,10,0)');
  side.addColorStop(1, 'rgba(30,20,10,0.22)');
  g.fillStyle = side;
  g.fillRect(x0, top, x1 - x0, 400 - top);
  // the cap stone, seen a little from above
  g.fillStyle = '#d9ccb4';
  g.fillRect(x0 - 3, top - 3, x1 - x0 + 6, 4);
  g.fillStyle = '#b5a68d';
  g.fillRect(x0 - 3, top + 1, x1 - x0 + 6, 5);
}

// The pool's back wall seen through the glass: small glass tiles, darker with depth.
function poolBack(g) {
  const { x0, x1, surf, floor } = pool;
  const grad = g.createLinearGradient(0, surf, 0, floor);
  grad.addColorStop(0, '#3fb7d6');
  grad.addColorStop(1, '#14607f');
  g.fillStyle = grad;
  g.fillRect(x0, back, x1 - x0, floor - back + 6);
  g.strokeStyle = 'rgba(255,255,255,0.14)';
  g.lineWidth = 0.5;
  g.beginPath();
  for (let x = x0; x <= x1; x += 8) {
    g.moveTo(x, surf - 6);
    g.lineTo(x, floor);
  }
  for (let y = surf - 6; y <= floor; y += 8) {
    g.moveTo(x0, y);
    g.lineTo(x1, y);
  }
  g.stroke();
  // a band of darker mosaic along the waterline, and the floor's edge
  g.fillStyle = 'rgba(10,50,80,0.45)';
  g.fillRect(x0, surf - 6, x1 - x0, 8);
  g.fillStyle = '#0f4a63';
  g.fillRect(x0, floor, x1 - x0, 6);
}

/** The still yard painted at `res` pixels per unit; the canvas comes from `make(w, h)`. */
export function paintYard(make, res) {
  const cv = make(Math.ceil(YARD.w * res), Math.ceil(360 * res));
  const g = cv.getContext('2d');
  g.scale(res, res);
  const rand = seeded(7);
  poolBack(g);
  // each stretch of deck kept to its own span
  for (const [x0, x1] of [
    [0, pool.x0],
    [fall.x1, YARD.w],
  ]) {
    g.save();
    g.beginPath();
    g.rect(x0, 0, x1 - x0, 400);
    g.clip();
    deckTop(g, x0, x1, rand);
    deckFront(g, x0, x1, rand);
    g.restore();
  }
  // under the glass: the pool's floor slab
  g.fillStyle = '#6f6252';
  g.fillRect(pool.x0, pool.floor + 6, pool.x1 - pool.x0, 60);
  waterfallWall(g, rand);
  return cv;
}
