// Row 6's middle pair from the aisle behind them: the backs of row 5's suites ahead with a screen
// in each (lit; the game tapes paper over both), the wood divider between them, the pair's own
// high seat backs in front of us hiding Darvo and Quentel, the window wall at the left and the
// aisle running on at the right.
import { canvas } from '../../lib/paint.mjs';
import { PAPER_SCREENS, PIC_W as W, PIC_H as H } from '../../../client/places/plane/data.js';
import {
  SHELL,
  WOOD,
  finish,
  hgrad,
  litPanel,
  pool,
  rrect,
  shade,
  shellFill,
  surface,
  vgrad,
} from './look.mjs';

function cabin(g) {
  g.fillStyle = vgrad(g, 0, H, [
    [0, '#ddd6ca'],
    [0.45, '#c2b9ab'],
    [1, '#5d564d'],
  ]);
  g.fillRect(0, 0, W, H);
  // Ceiling, the cove light and the bins' undersides running off to the right.
  g.beginPath();
  g.moveTo(0, 0);
  g.lineTo(W, 0);
  g.lineTo(W, 96);
  g.lineTo(0, 64);
  g.closePath();
  surface(
    g,
    vgrad(g, 0, 100, [
      [0, '#f1ece3'],
      [1, '#d6cec1'],
    ]),
    'plastic',
    0.4,
    1.5,
  );
  g.strokeStyle = 'rgba(255,248,230,0.95)';
  g.lineWidth = 5;
  g.beginPath();
  g.moveTo(0, 66);
  g.lineTo(W, 98);
  g.stroke();
  pool(g, 760, 60, 760, 90, 'rgba(255,250,235,1)', 0.35);
  // The window wall at the left, curving in under the bins.
  g.beginPath();
  g.moveTo(0, 64);
  g.lineTo(230, 90);
  g.quadraticCurveTo(250, 300, 240, 1024);
  g.lineTo(0, 1024);
  g.closePath();
  surface(
    g,
    hgrad(g, 0, 240, [
      [0, '#c9c2b6'],
      [1, '#e3ddd2'],
    ]),
    'plastic',
    0.4,
    1.5,
  );
  for (const [x, y, s] of [
    [70, 250, 1],
    [190, 232, 0.62],
  ]) {
    rrect(g, x - 48 * s, y - 80 * s, 96 * s, 160 * s, 42 * s);
    g.fillStyle = '#ece6dc';
    g.fill();
    rrect(g, x - 33 * s, y - 64 * s, 66 * s, 128 * s, 30 * s);
    g.fillStyle = vgrad(g, y - 64 * s, y + 64 * s, [
      [0, '#7fb0e6'],
      [0.6, '#e8f2fc'],
      [1, '#ffffff'],
    ]);
    g.fill();
    pool(g, x, y, 190 * s, 170 * s, 'rgba(255,248,232,1)', 0.45);
  }
  // The aisle's carpet and, across it, the far window wall.
  g.beginPath();
  g.moveTo(1040, 1024);
  g.lineTo(1180, 640);
  g.lineTo(1536, 620);
  g.lineTo(1536, 1024);
  g.closePath();
  surface(
    g,
    vgrad(g, 620, 1024, [
      [0, '#5a6380'],
      [0.4, '#39425d'],
      [1, '#171c2c'],
    ]),
    'carpet',
    0.55,
    1.5,
  );
  // The runner's stripes running away down the aisle, and the windows' light lying on it.
  g.save();
  g.clip();
  g.strokeStyle = 'rgba(170,180,215,0.12)';
  g.lineWidth = 3;
  for (let k = -6; k <= 10; k++) {
    g.beginPath();
    g.moveTo(1300 + k * 60, 1024);
    g.lineTo(1340 + k * 14, 625);
    g.stroke();
  }
  g.restore();
  pool(g, 1420, 700, 220, 70, 'rgba(255,246,225,1)', 0.22);
  shade(g, 1150, 1000, 260, 90, 0.45);
  g.beginPath();
  g.moveTo(1360, 98);
  g.lineTo(1536, 100);
  g.lineTo(1536, 620);
  g.lineTo(1360, 600);
  g.closePath();
  surface(
    g,
    hgrad(g, 1360, 1536, [
      [0, '#cdc5b8'],
      [1, '#b3ab9e'],
    ]),
    'plastic',
    0.4,
    1.5,
  );
  rrect(g, 1430, 230, 52, 90, 24);
  g.fillStyle = '#ebe5db';
  g.fill();
  rrect(g, 1439, 240, 34, 70, 16);
  g.fillStyle = vgrad(g, 240, 310, [
    [0, '#8fbbe9'],
    [1, '#ffffff'],
  ]);
  g.fill();
  // A far suite beyond the aisle (row 5K's back), cream with a navy panel.
  rrect(g, 1190, 300, 170, 330, 22);
  surface(
    g,
    vgrad(g, 300, 630, [
      [0, SHELL[0]],
      [1, SHELL[2]],
    ]),
    'plastic',
    0.45,
    1,
  );
  rrect(g, 1220, 330, 110, 120, 14);
  surface(
    g,
    vgrad(g, 330, 450, [
      [0, '#2d3956'],
      [1, '#172038'],
    ]),
    'leather',
    0.5,
    0.8,
  );
  shade(g, 1275, 640, 130, 18, 0.5);
}

// Row 5's suite backs ahead of the pair: one cream wall holding both screens, with a wood shelf
// under each and the divider between them.
function frontWall(g) {
  const [L, R] = PAPER_SCREENS.map((s) => s.rect);
  litPanel(
    g,
    [262, 150, 880, 620, 30],
    vgrad(g, 150, 770, [
      [0, SHELL[0]],
      [0.55, SHELL[1]],
      [1, SHELL[2]],
    ]),
    'plastic',
    [
      [0, 'rgba(255,248,232,0.3)'],
      [0.45, 'rgba(255,248,232,0)'],
      [1, 'rgba(20,15,10,0.3)'],
    ],
    0.45,
    1.2,
  );
  g.fillStyle = 'rgba(255,252,244,0.7)';
  g.fillRect(292, 150, 820, 4);
  for (const [x0, y0, x1, y1] of [L, R]) {
    const pad = (y1 - y0) * 0.32;
    // Wood shelf below the screen.
    g.beginPath();
    g.rect(x0 - pad, y1 + pad * 0.8, x1 - x0 + 2 * pad, pad * 0.8);
    surface(
      g,
      vgrad(g, y1 + pad * 0.8, y1 + pad * 1.6, [
        [0, WOOD[0]],
        [1, WOOD[2]],
      ]),
      'leather',
      0.25,
      0.5,
    );
    g.fillStyle = 'rgba(255,236,205,0.4)';
    g.fillRect(x0 - pad, y1 + pad * 0.8, x1 - x0 + 2 * pad, 2);
    // Bezel and the lit screen.
    rrect(g, x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, 8);
    g.fillStyle = '#15171c';
    g.fill();
    g.beginPath();
    g.rect(x0, y0, x1 - x0, y1 - y0);
    g.fillStyle = vgrad(g, y0, y1, [
      [0, '#2f64b8'],
      [1, '#123066'],
    ]);
    g.fill();
    pool(
      g,
      (x0 + x1) / 2,
      (y0 + y1) / 2,
      (x1 - x0) * 0.8,
      (y1 - y0) * 0.8,
      'rgba(120,170,255,1)',
      0.25,
    );
  }
  // The divider between the two suites: wood below, frosted glass above.
  rrect(g, 676, 300, 44, 470, 10);
  surface(
    g,
    vgrad(g, 300, 770, [
      [0, WOOD[0]],
      [1, WOOD[2]],
    ]),
    'leather',
    0.25,
    0.5,
  );
  rrect(g, 680, 180, 36, 128, 8);
  g.fillStyle = 'rgba(240,243,246,0.55)';
  g.fill();
}

// A suite's high back seen from behind: a cream shell with a navy leather panel and a coat hook.
function seatBack(g, x0, x1, top, lean) {
  const w = x1 - x0;
  shade(g, (x0 + x1) / 2, H - 10, w * 0.7, 40, 0.5);
  g.beginPath();
  g.moveTo(x0 + lean, top + 40);
  g.quadraticCurveTo(x0 + lean, top, x0 + lean + 40, top);
  g.lineTo(x1 - 40, top);
  g.quadraticCurveTo(x1, top, x1, top + 40);
  g.lineTo(x1 + 14, H + 10);
  g.lineTo(x0 - 14, H + 10);
  g.closePath();
  shellFill(g, top, H, 0.3);
  g.save();
  g.clip();
  g.fillStyle = hgrad(g, x0, x1, [
    [0, 'rgba(255,248,232,0.32)'],
    [0.3, 'rgba(255,248,232,0)'],
    [1, 'rgba(20,15,10,0.32)'],
  ]);
  g.fillRect(x0 - 14, top, w + 28, H - top);
  g.fillStyle = 'rgba(255,252,244,0.75)';
  g.fillRect(x0 + 30, top + 1, w - 60, 3);
  g.restore();
  rrect(g, x0 + w * 0.16 + lean * 0.5, top + 46, w * 0.68, 230, 28);
  surface(
    g,
    vgrad(g, top + 46, top + 276, [
      [0, '#2d3956'],
      [1, '#172038'],
    ]),
    'leather',
    0.5,
    0.8,
  );
  // Stitching round the panel.
  g.strokeStyle = 'rgba(200,180,150,0.35)';
  g.setLineDash([6, 6]);
  g.lineWidth = 1.5;
  rrect(g, x0 + w * 0.16 + lean * 0.5 + 10, top + 56, w * 0.68 - 20, 210, 22);
  g.stroke();
  g.setLineDash([]);
  g.fillStyle = '#b9a57a';
  g.beginPath();
  g.arc((x0 + x1) / 2 + lean * 0.5, top + 310, 8, 0, 2 * Math.PI);
  g.fill();
}

/** Paints the pair picture. */
export function paintPair() {
  const { c, g } = canvas(W, H);
  cabin(g);
  frontWall(g);
  seatBack(g, 790, 1070, 500, 10);
  seatBack(g, 330, 660, 530, -10);
  finish(c, 1703, { vignette: 0.4, grain: 6 });
  return c;
}
