// The aft picture's room: ceiling, bins and cove light, the window walls with daylight through
// their panes, the carpet, and the bulkhead at the back with the galley's curtains, all seen
// through one pinhole camera standing in front of row 1.
import { PIC_W as W, PIC_H as H } from '../../../client/places/plane/data.js';
import { WOOD, camera, hgrad, path, pool, surface, vgrad } from './look.mjs';

const cam = camera({ cx: 745, cy: 162, f: 1000, eye: 1.77 });
const BACK_Z = 7.7;
const WALL_X = 2.1;

function shellOfRoom(g) {
  // Walls, bins and ceiling as one warm shell first.
  g.fillStyle = vgrad(g, 0, H, [
    [0, '#d9d2c6'],
    [0.3, '#cbc3b6'],
    [1, '#8e877c'],
  ]);
  g.fillRect(0, 0, W, H);
  const zs = [1.0, BACK_Z];
  // Ceiling: a lighter vault between the bins.
  path(g, [
    cam(-1.15, 2.25, zs[0]),
    cam(1.15, 2.25, zs[0]),
    cam(1.15, 2.25, BACK_Z),
    cam(-1.15, 2.25, BACK_Z),
  ]);
  surface(
    g,
    vgrad(g, -200, 130, [
      [0, '#f3efe7'],
      [1, '#e2dcd1'],
    ]),
    'plastic',
    0.4,
    2,
  );
  // Cove lights along both sides of the ceiling.
  for (const s of [-1, 1]) {
    path(g, [
      cam(1.15 * s, 2.25, zs[0]),
      cam(1.3 * s, 2.12, zs[0]),
      cam(1.3 * s, 2.12, BACK_Z),
      cam(1.15 * s, 2.25, BACK_Z),
    ]);
    g.fillStyle = '#fff6e2';
    g.fill();
  }
  // Bins: the doors slope out and down, their undersides carry the reading lights.
  for (const s of [-1, 1]) {
    path(g, [
      cam(1.3 * s, 2.12, zs[0]),
      cam(1.55 * s, 1.66, zs[0]),
      cam(1.55 * s, 1.66, BACK_Z),
      cam(1.3 * s, 2.12, BACK_Z),
    ]);
    surface(
      g,
      vgrad(g, -100, 200, [
        [0, '#e8e2d8'],
        [1, '#c9c1b4'],
      ]),
      'plastic',
      0.5,
      2,
    );
    path(g, [
      cam(1.55 * s, 1.66, zs[0]),
      cam(WALL_X * s, 1.66, zs[0]),
      cam(WALL_X * s, 1.66, BACK_Z),
      cam(1.55 * s, 1.66, BACK_Z),
    ]);
    g.fillStyle = '#8f877b';
    g.fill();
    // Door seams and handles.
    g.strokeStyle = 'rgba(80,70,60,0.45)';
    g.lineWidth = 2;
    for (let z = 1.6; z < BACK_Z; z += 1.45) {
      const a = cam(1.3 * s, 2.12, z);
      const b = cam(1.55 * s, 1.66, z);
      g.beginPath();
      g.moveTo(a[0], a[1]);
      g.lineTo(b[0], b[1]);
      g.stroke();
      const h = cam(1.5 * s, 1.74, z + 0.72);
      g.fillStyle = 'rgba(70,62,54,0.55)';
      g.fillRect(h[0] - 8 / (z * 0.5), h[1] - 2, 16 / (z * 0.5), 4);
    }
    // The lit edge where bin meets cove.
    const a = cam(1.3 * s, 2.12, zs[0]);
    const b = cam(1.3 * s, 2.12, BACK_Z);
    g.strokeStyle = 'rgba(255,250,235,0.9)';
    g.lineWidth = 3;
    g.beginPath();
    g.moveTo(a[0], a[1]);
    g.lineTo(b[0], b[1]);
    g.stroke();
    // Side walls under the bins, down to the floor.
    path(g, [
      cam(WALL_X * s, 1.66, zs[0]),
      cam(WALL_X * s, 0, zs[0]),
      cam(WALL_X * s, 0, BACK_Z),
      cam(WALL_X * s, 1.66, BACK_Z),
    ]);
    surface(
      g,
      hgrad(g, cam(WALL_X * s, 1, 1.5)[0], cam(WALL_X * s, 1, BACK_Z)[0], [
        [0, '#d8d1c4'],
        [1, '#b9b1a4'],
      ]),
      'plastic',
      0.35,
      2,
    );
  }
  // Floor: carpet, darker toward us where the seats shade it.
  path(g, [
    cam(-WALL_X, 0, 1.0),
    cam(WALL_X, 0, 1.0),
    cam(WALL_X, 0, BACK_Z),
    cam(-WALL_X, 0, BACK_Z),
  ]);
  surface(
    g,
    vgrad(g, 330, H, [
      [0, '#3c4560'],
      [1, '#1c2236'],
    ]),
    'carpet',
    0.55,
    1.5,
  );
  // A woven runner pattern in the aisles: faint diamonds.
  g.save();
  path(g, [
    cam(-WALL_X, 0, 1.0),
    cam(WALL_X, 0, 1.0),
    cam(WALL_X, 0, BACK_Z),
    cam(-WALL_X, 0, BACK_Z),
  ]);
  g.clip();
  g.strokeStyle = 'rgba(150,160,200,0.09)';
  g.lineWidth = 2;
  for (let x = -2; x <= 2; x += 0.3) {
    const a = cam(x, 0, 1.6);
    const b = cam(x + 0.6, 0, BACK_Z);
    const c = cam(x - 0.6, 0, BACK_Z);
    g.beginPath();
    g.moveTo(a[0], a[1]);
    g.lineTo(b[0], b[1]);
    g.moveTo(a[0], a[1]);
    g.lineTo(c[0], c[1]);
    g.stroke();
  }
  g.restore();
}

// A window in a side wall at depth z: the sky through a rounded pane, its frame, and the light it
// throws.
function windowAt(g, s, z) {
  const X = WALL_X * s - 0.02 * s;
  const pts = [];
  const n = 24;
  for (let i = 0; i < n; i++) {
    const a = (i / n) * 2 * Math.PI;
    const cy = Math.cos(a);
    const sy = Math.sin(a);
    // A rounded rectangle: a superellipse in the wall's plane.
    const Y = 1.21 + 0.22 * Math.sign(sy) * Math.abs(sy) ** 0.5;
    const Z = z + 0.16 * Math.sign(cy) * Math.abs(cy) ** 0.5;
    pts.push(cam(X, Y, Z));
  }
  // The bezel, a little bigger, lighter.
  const bez = pts.map(([x, y], i) => {
    const c = cam(X, 1.21, z);
    return [c[0] + (x - c[0]) * 1.35, c[1] + (y - c[1]) * 1.25, i];
  });
  path(g, bez);
  g.fillStyle = '#ece7de';
  g.fill();
  path(g, pts);
  const [, top] = cam(X, 1.43, z);
  const [, bot] = cam(X, 0.99, z);
  g.fillStyle = vgrad(g, top, bot, [
    [0, '#cfe4fb'],
    [0.55, '#f4f8fd'],
    [1, '#ffffff'],
  ]);
  g.fill();
  // The shade drawn a little way down, and a soft glow round the pane.
  g.save();
  g.clip();
  g.fillStyle = '#ddd6ca';
  g.fillRect(0, top - 40, W, (bot - top) * 0.28 + 40);
  g.restore();
  const c = cam(X, 1.2, z);
  pool(g, c[0], c[1], 120 / z, 90 / z, 'rgba(255,250,235,1)', 0.55);
}

function windows(g) {
  for (const s of [-1, 1]) for (let z = 2.4; z < BACK_Z - 0.2; z += 0.78) windowAt(g, s, z);
}

// The back of the cabin: a bulkhead with the galley's curtain in each aisle and a panel of wood.
function bulkhead(g) {
  const tl = cam(-WALL_X, 1.66, BACK_Z);
  const br = cam(WALL_X, 0, BACK_Z);
  g.fillStyle = vgrad(g, tl[1], br[1], [
    [0, '#e4ddd1'],
    [1, '#b4ab9c'],
  ]);
  g.fillRect(tl[0], cam(0, 2.25, BACK_Z)[1], br[0] - tl[0], br[1] - cam(0, 2.25, BACK_Z)[1]);
  // Wood-veneer panel in the middle with the airline's dot mark, softly lit.
  const a = cam(-0.55, 1.95, BACK_Z);
  const b = cam(0.65, 0, BACK_Z);
  g.beginPath();
  g.rect(a[0], a[1], b[0] - a[0], b[1] - a[1]);
  surface(
    g,
    vgrad(g, a[1], b[1], [
      [0, WOOD[0]],
      [1, WOOD[2]],
    ]),
    'leather',
    0.25,
    0.6,
  );
  const m = cam(0.05, 1.72, BACK_Z);
  const dots = [0.15, 0.19, 0.11, 0.17, 0.13, 0.16, 0.12, 0.18, 0.09];
  dots.forEach((r, i) => {
    g.fillStyle = i === 1 || i === 5 ? '#6ea0e8' : '#e0263f';
    g.beginPath();
    g.arc(m[0] - 13 + (i % 3) * 13, m[1] - 13 + Math.floor(i / 3) * 13, r * 30, 0, 2 * Math.PI);
    g.fill();
  });
  // Curtains in the aisles: navy folds.
  for (const [x0, x1] of [
    [-1.35, -0.6],
    [0.7, 1.4],
  ]) {
    const p = cam(x0, 2.05, BACK_Z);
    const q = cam(x1, 0, BACK_Z);
    const w = q[0] - p[0];
    g.beginPath();
    g.rect(p[0], p[1], w, q[1] - p[1]);
    const folds = hgrad(g, p[0], q[0], []);
    for (let i = 0; i <= 10; i++) folds.addColorStop(i / 10, i % 2 ? '#1a2442' : '#2c3a63');
    surface(g, folds, 'fabric', 0.5, 0.5);
    g.fillStyle = 'rgba(0,0,0,0.25)';
    g.fillRect(p[0], q[1] - 6, w, 6);
  }
}

/** Paints the room of the aft picture: walls, bins and ceiling, windows, the bulkhead. */
export function room(g) {
  shellOfRoom(g);
  windows(g);
  bulkhead(g);
}
