// The giant chomp fish, facing right: a round purple-blue grouper with orange fins, a cream
// belly, a big greedy eye and a wide grin. Two pictures of one size and one body: the mouth shut,
// and the mouth wide open (a dark throat ringed with teeth), its middle at the same point, 0.9 of
// the width across and 0.45 of the height down, where the game puts the fish's mouth.
import {
  canvas,
  ellipse,
  inkFill,
  lightPass,
  lin,
  outline,
  rad,
  smoothPoly,
} from '../../lib/paint.mjs';
import { mulberry32, seedOf } from '../../lib/rng.mjs';

export const FISH_W = 416;
export const FISH_H = 320;
/** The mouth's middle, as fractions of the picture. */
export const MOUTH = [0.9, 0.45];

const INK = '#2a1a2c';
const BODY = '#5b62c9';
const BELLY = '#f4e3b8';
const FIN = '#ff9440';
const LINE = 5;

function tail(g) {
  smoothPoly(g, [
    [118, 150],
    [70, 96],
    [22, 46],
    [40, 128],
    [30, 160],
    [40, 196],
    [20, 270],
    [72, 222],
    [120, 176],
  ]);
  inkFill(g, [16, 40, 110, 236], FIN, { line: LINE, ink: INK, light: 0.45 });
  g.strokeStyle = 'rgba(150,50,10,0.45)';
  g.lineWidth = 3;
  for (const [x, y] of [
    [38, 70],
    [42, 120],
    [44, 200],
    [38, 248],
  ]) {
    g.beginPath();
    g.moveTo(112, 162);
    g.quadraticCurveTo((112 + x) / 2, (162 + y) / 2 + 6, x, y);
    g.stroke();
  }
}

function dorsal(g) {
  smoothPoly(g, [
    [150, 80],
    [170, 28],
    [214, 14],
    [262, 22],
    [300, 52],
    [292, 76],
  ]);
  inkFill(g, [150, 14, 150, 70], FIN, { line: LINE, ink: INK });
  g.strokeStyle = 'rgba(150,50,10,0.45)';
  g.lineWidth = 3;
  for (const x of [180, 210, 240, 268]) {
    g.beginPath();
    g.moveTo(x, 74);
    g.lineTo(x + 6, 30);
    g.stroke();
  }
}

function ventral(g) {
  smoothPoly(g, [
    [178, 262],
    [160, 300],
    [196, 312],
    [236, 300],
    [246, 268],
  ]);
  inkFill(g, [160, 262, 90, 50], FIN, { line: LINE, ink: INK });
}

// The body without the jaw: from the tail's root to the snout.
function bodyPath(g, open) {
  const jaw = open
    ? [
        [396, 60],
        [404, 70],
        [330, 146],
        [404, 226],
        [394, 240],
      ]
    : [
        [406, 120],
        [410, 150],
        [398, 182],
      ];
  smoothPoly(g, [
    [116, 160],
    [132, 104],
    [178, 66],
    [250, 46],
    [322, 54],
    [372, 78],
    ...jaw,
    [360, 238],
    [300, 272],
    [226, 282],
    [160, 258],
    [126, 214],
  ]);
}

function body(g, open) {
  bodyPath(g, open);
  g.fillStyle = BODY;
  g.fill();
  g.save();
  g.clip();
  // The cream belly, darker scales along the back, spots and a light from the upper left.
  g.fillStyle = BELLY;
  ellipse(g, 262, 262, 150, 62);
  g.fill();
  g.fillStyle = lin(g, 0, 40, 0, 200, [
    [0, 'rgba(30,20,80,0.35)'],
    [1, 'rgba(30,20,80,0)'],
  ]);
  g.fillRect(100, 40, 320, 160);
  const r = mulberry32(seedOf('chomp-spots'));
  g.fillStyle = 'rgba(40,30,120,0.35)';
  for (let i = 0; i < 16; i++) {
    ellipse(g, 150 + r() * 170, 90 + r() * 90, 5 + r() * 7, 4 + r() * 5);
    g.fill();
  }
  g.strokeStyle = 'rgba(255,255,255,0.16)';
  g.lineWidth = 2.5;
  for (let i = 0; i < 6; i++) {
    g.beginPath();
    g.arc(160 + i * 28, 150, 40, -0.9, 0.9);
    g.stroke();
  }
  g.fillStyle = rad(g, 220, 90, 10, 200, [
    [0, 'rgba(255,250,230,0.32)'],
    [1, 'rgba(255,250,230,0)'],
  ]);
  g.fillRect(100, 40, 320, 250);
  g.restore();
  bodyPath(g, open);
  g.lineWidth = LINE;
  g.strokeStyle = INK;
  g.lineJoin = 'round';
  g.stroke();
  // The gill's curve.
  g.beginPath();
  g.moveTo(268, 92);
  g.quadraticCurveTo(238, 160, 262, 226);
  g.lineWidth = 4;
  g.stroke();
}

function pectoral(g) {
  smoothPoly(g, [
    [248, 176],
    [214, 200],
    [196, 236],
    [232, 228],
    [262, 204],
  ]);
  inkFill(g, [196, 176, 66, 60], FIN, { line: 4, ink: INK });
}

function eye(g, open) {
  const [x, y, r] = open ? [318, 84, 30] : [322, 92, 26];
  ellipse(g, x, y, r, r * 1.05);
  inkFill(g, [x - r, y - r, 2 * r, 2 * r], '#fffdf4', { line: 4.5, ink: INK, dark: 0.15 });
  ellipse(g, x + r * 0.32, y + r * 0.08, r * 0.5, r * 0.56);
  g.fillStyle = '#1a1024';
  g.fill();
  g.fillStyle = '#ffffff';
  ellipse(g, x + r * 0.18, y - r * 0.2, r * 0.17, r * 0.17);
  g.fill();
  // A greedy brow.
  g.strokeStyle = INK;
  g.lineWidth = 6;
  g.lineCap = 'round';
  g.beginPath();
  g.moveTo(x - r * 1.05, y - r * (open ? 1.3 : 1.05));
  g.quadraticCurveTo(x, y - r * 1.55, x + r * 1.0, y - r * (open ? 0.95 : 1.2));
  g.stroke();
}

function grin(g) {
  // Thick lips meeting at the mouth point, a curl of grin back toward the cheek, two teeth.
  const [mx, my] = [MOUTH[0] * FISH_W, MOUTH[1] * FISH_H];
  g.lineCap = 'round';
  g.strokeStyle = INK;
  g.lineWidth = 7;
  g.beginPath();
  g.moveTo(mx + 30, my + 2);
  g.quadraticCurveTo(mx - 20, my + 24, mx - 74, my + 4);
  g.stroke();
  g.lineWidth = 4;
  g.beginPath();
  g.moveTo(mx - 74, my + 4);
  g.quadraticCurveTo(mx - 84, my - 4, mx - 80, my - 12);
  g.stroke();
  for (const x of [mx - 14, mx + 10]) {
    g.beginPath();
    g.moveTo(x - 7, my + 16 - (x - mx) * 0.2);
    g.lineTo(x + 7, my + 13 - (x - mx) * 0.2);
    g.lineTo(x, my + 30 - (x - mx) * 0.2);
    g.closePath();
    g.fillStyle = '#fffdf0';
    g.fill();
    g.lineWidth = 3;
    g.stroke();
  }
}

function throat(g) {
  // The open mouth: a wedge between the jaws, the dark throat at its back, a tongue, and teeth
  // along both jaws; its middle is the mouth point.
  const top = [
    [398, 70],
    [364, 106],
    [334, 144],
  ];
  const bottom = [
    [334, 150],
    [364, 188],
    [398, 224],
  ];
  const cavity = [...top, ...bottom, [404, 200], [408, 147], [404, 94]];
  smoothPoly(g, cavity);
  g.fillStyle = rad(g, 352, 147, 4, 80, [
    [0, '#16050a'],
    [0.45, '#4a0e18'],
    [1, '#9a2c3c'],
  ]);
  g.fill();
  g.save();
  g.clip();
  g.fillStyle = '#d8506a';
  ellipse(g, 384, 206, 34, 16, -0.5);
  g.fill();
  g.fillStyle = 'rgba(255,190,200,0.25)';
  ellipse(g, 392, 120, 10, 26);
  g.fill();
  g.restore();
  smoothPoly(g, cavity);
  g.lineWidth = 6;
  g.strokeStyle = INK;
  g.lineJoin = 'round';
  g.stroke();
  const teeth = (pts, dir) => {
    for (let i = 0; i < pts.length - 1; i++) {
      const [x0, y0] = pts[i];
      const [x1, y1] = pts[i + 1];
      for (const k of [0.25, 0.75]) {
        const x = x0 + (x1 - x0) * k;
        const y = y0 + (y1 - y0) * k;
        // Each tooth stands on the jaw and points across the mouth.
        const nx = dir * -(y1 - y0);
        const ny = dir * (x1 - x0);
        const n = Math.hypot(nx, ny);
        const tx = (x1 - x0) / Math.hypot(x1 - x0, y1 - y0);
        const ty = (y1 - y0) / Math.hypot(x1 - x0, y1 - y0);
        g.beginPath();
        g.moveTo(x - tx * 7, y - ty * 7);
        g.lineTo(x + tx * 7, y + ty * 7);
        g.lineTo(x + (nx / n) * 15, y + (ny / n) * 15);
        g.closePath();
        g.fillStyle = '#fffdf0';
        g.fill();
        g.lineWidth = 2.5;
        g.strokeStyle = INK;
        g.stroke();
      }
    }
  };
  teeth(top, -1);
  teeth(bottom, -1);
}

/** The fish, mouth shut (`open` false) or wide open. */
export function drawFish(open) {
  const { c, g } = canvas(FISH_W, FISH_H);
  tail(g);
  dorsal(g);
  ventral(g);
  body(g, open);
  pectoral(g);
  if (open) throat(g);
  else grin(g);
  eye(g, open);
  return lightPass(outline(c, 3, INK), { light: 0.1, dark: 0.14 });
}
