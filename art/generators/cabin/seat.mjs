// Seat 1A from the seat itself: the suite's front wall with its large screen (dark, the game
// puts the moving map on it), the window at the left full of daylight, the side console at the
// right where the coin will rest, the leg rest and the tartan blanket's edge at the bottom.
import { canvas } from '../../lib/paint.mjs';
import { SCREEN_1A, BIG, PIC_W as W, PIC_H as H } from '../../../client/places/plane/data.js';
import {
  LEATHER,
  WOOD,
  finish,
  hgrad,
  litPanel,
  pool,
  rrect,
  shade,
  surface,
  vgrad,
} from './look.mjs';

function walls(g) {
  // The cabin beyond: warm white wall and ceiling, lit from the window.
  g.fillStyle = vgrad(g, 0, H, [
    [0, '#e6e0d5'],
    [0.5, '#c9c1b4'],
    [1, '#7f776c'],
  ]);
  g.fillRect(0, 0, W, H);
  // Bin edge and cove light across the top.
  g.beginPath();
  g.moveTo(0, 0);
  g.lineTo(W, 0);
  g.lineTo(W, 40);
  g.quadraticCurveTo(W / 2, 95, 0, 70);
  g.closePath();
  surface(
    g,
    vgrad(g, 0, 95, [
      [0, '#d8d1c6'],
      [1, '#b6ad9f'],
    ]),
    'plastic',
    0.4,
    1.5,
  );
  g.strokeStyle = 'rgba(255,248,230,0.95)';
  g.lineWidth = 4;
  g.beginPath();
  g.moveTo(0, 72);
  g.quadraticCurveTo(W / 2, 97, W, 42);
  g.stroke();
}

function windowPane(g) {
  // The side wall curves in at the left; the window in it, big because it is close.
  g.beginPath();
  g.moveTo(0, 70);
  g.quadraticCurveTo(250, 110, 300, 300);
  g.lineTo(300, 1024);
  g.lineTo(0, 1024);
  g.closePath();
  surface(
    g,
    hgrad(g, 0, 300, [
      [0, '#cfc8bc'],
      [1, '#e4ded3'],
    ]),
    'plastic',
    0.4,
    1.5,
  );
  // The bezel, then the pane: sky above a sea of cloud.
  rrect(g, 56, 170, 200, 330, 90);
  g.fillStyle = vgrad(g, 170, 500, [
    [0, '#f2eee6'],
    [1, '#d2cbbf'],
  ]);
  g.fill();
  rrect(g, 82, 200, 148, 272, 70);
  g.save();
  g.clip();
  g.fillStyle = vgrad(g, 200, 472, [
    [0, '#5d93d6'],
    [0.5, '#a9cdf0'],
    [0.62, '#eef5fc'],
    [1, '#ffffff'],
  ]);
  g.fillRect(82, 200, 148, 272);
  for (let i = 0; i < 9; i++) {
    pool(g, 90 + i * 19, 352 + (i % 3) * 12, 40, 16, 'rgba(255,255,255,1)', 0.8);
  }
  // The shade pulled a third of the way down.
  g.fillStyle = vgrad(g, 200, 290, [
    [0, '#e9e3d8'],
    [1, '#d6cfc2'],
  ]);
  g.fillRect(82, 200, 148, 86);
  g.fillStyle = 'rgba(0,0,0,0.18)';
  g.fillRect(82, 284, 148, 4);
  g.restore();
  // Daylight spilling onto the wall and into the suite.
  pool(g, 160, 380, 300, 260, 'rgba(255,248,232,1)', 0.5);
}

function frontWall(g) {
  // The suite's front wall, a deep panel in cream leather-look with a wood band.
  const [x0, y0, x1, y1] = SCREEN_1A;
  litPanel(
    g,
    [300, 110, 1010, 780, 36],
    vgrad(g, 110, 890, [
      [0, '#d7cfc1'],
      [0.6, '#b2a898'],
      [1, '#7c7366'],
    ]),
    'plastic',
    [
      [0, 'rgba(255,248,232,0.25)'],
      [0.4, 'rgba(255,248,232,0)'],
      [1, 'rgba(20,15,10,0.25)'],
    ],
    0.45,
    1.2,
  );
  // Wood band under the screen with a shelf lip.
  g.beginPath();
  g.rect(300, 610, 1010, 64);
  surface(
    g,
    vgrad(g, 610, 674, [
      [0, WOOD[0]],
      [1, WOOD[2]],
    ]),
    'leather',
    0.25,
    0.5,
  );
  g.fillStyle = 'rgba(255,236,205,0.4)';
  g.fillRect(300, 610, 1010, 3);
  // Bezel and the dark glass of the screen.
  rrect(g, x0 - 14, y0 - 14, x1 - x0 + 28, y1 - y0 + 28, 12);
  g.fillStyle = '#15171c';
  g.fill();
  g.beginPath();
  g.rect(x0, y0, x1 - x0, y1 - y0);
  g.fillStyle = vgrad(g, y0, y1, [
    [0, '#0b0e14'],
    [1, '#05070b'],
  ]);
  g.fill();
  // Its faint reflection of the window.
  g.save();
  g.clip();
  g.fillStyle = hgrad(g, x0, x0 + 260, [
    [0, 'rgba(200,215,235,0.10)'],
    [1, 'rgba(200,215,235,0)'],
  ]);
  g.fillRect(x0, y0, 260, y1 - y0);
  g.restore();
  // A headphone hook and a small remote in its dock on the wood band.
  rrect(g, 1150, 624, 110, 36, 10);
  g.fillStyle = '#23262d';
  g.fill();
  g.fillStyle = '#3e7ad8';
  g.fillRect(1166, 638, 10, 8);
  // The foot well below: darker, falling into shadow.
  rrect(g, 420, 700, 760, 330, 30);
  g.fillStyle = vgrad(g, 700, 1024, [
    [0, '#3a3530'],
    [1, '#15120f'],
  ]);
  g.fill();
  shade(g, 800, 720, 420, 60, 0.4);
  // The ottoman in the well: a navy leather pad, its top lit from the window side.
  litPanel(
    g,
    [500, 800, 600, 260, 40],
    vgrad(g, 800, 1024, [
      [0, '#34406a'],
      [0.25, LEATHER[1]],
      [1, '#10162a'],
    ]),
    'leather',
    [
      [0, 'rgba(255,244,222,0.16)'],
      [0.5, 'rgba(255,244,222,0)'],
      [1, 'rgba(0,0,0,0.25)'],
    ],
    0.5,
    0.8,
  );
  g.save();
  g.strokeStyle = 'rgba(200,180,150,0.3)';
  g.setLineDash([7, 7]);
  g.lineWidth = 2;
  g.beginPath();
  g.moveTo(530, 842);
  g.lineTo(1070, 842);
  g.stroke();
  g.setLineDash([]);
  g.restore();
}

function sideConsole(g) {
  // The console at the right: wood top at the coin's height, leather side, controls.
  const b = BIG.seat;
  g.beginPath();
  g.moveTo(1180, 700);
  g.lineTo(1536, 640);
  g.lineTo(1536, 1024);
  g.lineTo(1230, 1024);
  g.closePath();
  surface(
    g,
    vgrad(g, 640, 1024, [
      [0, '#6a6257'],
      [1, '#2e2a25'],
    ]),
    'plastic',
    0.4,
    1,
  );
  // The top surface where the coin stands, lit warm by the reading lamp.
  g.beginPath();
  g.moveTo(1190, 720);
  g.lineTo(1536, 660);
  g.lineTo(1536, b.y + 1.2 * b.r);
  g.lineTo(1215, b.y + 1.6 * b.r);
  g.closePath();
  surface(
    g,
    hgrad(g, 1190, 1536, [
      [0, WOOD[1]],
      [0.5, WOOD[0]],
      [1, WOOD[1]],
    ]),
    'leather',
    0.25,
    0.5,
  );
  g.fillStyle = 'rgba(255,238,210,0.5)';
  g.fillRect(1190, b.y + 1.6 * b.r - 3, 346, 3);
  pool(g, b.x, b.y + 0.4 * b.r, 2.4 * b.r, 1.0 * b.r, 'rgba(255,214,150,1)', 0.45);
  // Seat controls: a small lit panel of buttons.
  rrect(g, 1265, 930, 180, 70, 12);
  g.fillStyle = '#1d2026';
  g.fill();
  for (let i = 0; i < 4; i++) {
    g.fillStyle = i === 0 ? '#e8d9a8' : '#9aa3b3';
    g.beginPath();
    g.arc(1295 + i * 40, 965, 11, 0, 2 * Math.PI);
    g.fill();
  }
  // The reading lamp's arm and head.
  g.strokeStyle = '#2a2c31';
  g.lineWidth = 10;
  g.beginPath();
  g.moveTo(1500, 670);
  g.quadraticCurveTo(1490, 560, 1440, 540);
  g.stroke();
  rrect(g, 1400, 526, 60, 30, 12);
  g.fillStyle = '#2a2c31';
  g.fill();
  pool(g, 1430, 560, 60, 26, 'rgba(255,226,170,1)', 0.8);
}

function legRest(g) {
  // The leg rest's navy leather and the tartan blanket folded on it at the bottom edge.
  g.beginPath();
  g.moveTo(330, 1024);
  g.quadraticCurveTo(760, 930, 1200, 1024);
  g.closePath();
  surface(
    g,
    vgrad(g, 930, 1024, [
      [0, '#2d3956'],
      [1, '#141b2e'],
    ]),
    'leather',
    0.5,
    0.8,
  );
  g.beginPath();
  g.moveTo(520, 1024);
  g.quadraticCurveTo(700, 975, 880, 1024);
  g.closePath();
  g.fillStyle = '#20233f';
  g.fill();
  g.save();
  g.clip();
  g.strokeStyle = 'rgba(190,200,235,0.14)';
  g.lineWidth = 3;
  for (let x = 500; x < 900; x += 24) {
    g.beginPath();
    g.moveTo(x, 970);
    g.lineTo(x, 1024);
    g.stroke();
  }
  g.restore();
}

/** Paints the seat picture. */
export function paintSeat() {
  const { c, g } = canvas(W, H);
  walls(g);
  windowPane(g);
  frontWall(g);
  sideConsole(g);
  legRest(g);
  finish(c, 1702, { vignette: 0.4, grain: 6 });
  return c;
}
