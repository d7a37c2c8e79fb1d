// Row 6's middle pair from the aisle behind them: two suites side by side, their high backs in
// front of us, and in each front wall a screen (lit; the game tapes paper over both).
import { canvas } from '../../lib/paint.mjs';
import { PAPER_SCREENS } from '../../../client/places/plane/data.js';
import { finish, hgrad, pool, rrect, shade, surface, vgrad } from './look.mjs';

export const W = 1536;
export const H = 1024;
const WOOD = ['#7a5236', '#5a3a24', '#3c2617'];

function cabin(g) {
  g.fillStyle = vgrad(g, 0, H, [
    [0, '#ddd6ca'],
    [0.45, '#c2b9ab'],
    [1, '#5d564d'],
  ]);
  g.fillRect(0, 0, W, H);
  // Ceiling and bins slanting off to the right.
  g.beginPath();
  g.moveTo(0, 0);
  g.lineTo(W, 0);
  g.lineTo(W, 120);
  g.lineTo(0, 60);
  g.closePath();
  surface(
    g,
    vgrad(g, 0, 120, [
      [0, '#efe9df'],
      [1, '#d2cabd'],
    ]),
    'plastic',
    0.4,
    1.5,
  );
  g.strokeStyle = 'rgba(255,248,230,0.9)';
  g.lineWidth = 4;
  g.beginPath();
  g.moveTo(0, 62);
  g.lineTo(W, 122);
  g.stroke();
  // A window far to the left, bright.
  rrect(g, 60, 210, 90, 150, 40);
  g.fillStyle = '#ece6dc';
  g.fill();
  rrect(g, 74, 226, 62, 118, 28);
  g.fillStyle = vgrad(g, 226, 344, [
    [0, '#8fbbe9'],
    [1, '#ffffff'],
  ]);
  g.fill();
  pool(g, 105, 290, 180, 150, 'rgba(255,248,232,1)', 0.45);
  // The carpet of the aisle at the bottom right.
  g.beginPath();
  g.moveTo(1080, 1024);
  g.lineTo(1536, 700);
  g.lineTo(1536, 1024);
  g.closePath();
  surface(
    g,
    vgrad(g, 700, 1024, [
      [0, '#3c4560'],
      [1, '#1c2236'],
    ]),
    'carpet',
    0.55,
    1.5,
  );
}

// A suite's front wall with its screen: cream panel, wood band, dark bezel and a lit screen.
function frontWall(g, [x0, y0, x1, y1], pad) {
  const px0 = x0 - pad * 1.1;
  const px1 = x1 + pad * 1.1;
  rrect(g, px0, y0 - pad, px1 - px0, (y1 - y0) * 2.6, 24);
  surface(
    g,
    vgrad(g, y0 - pad, y1 + (y1 - y0) * 1.6, [
      [0, '#d9d1c3'],
      [1, '#8e8577'],
    ]),
    'plastic',
    0.45,
    1.2,
  );
  g.beginPath();
  g.rect(px0, y1 + pad * 0.6, px1 - px0, pad * 0.7);
  surface(
    g,
    vgrad(g, y1, y1 + pad, [
      [0, WOOD[0]],
      [1, WOOD[2]],
    ]),
    'leather',
    0.25,
    0.5,
  );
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
    (x1 - x0) * 0.7,
    (y1 - y0) * 0.7,
    'rgba(120,170,255,1)',
    0.3,
  );
}

// A suite's high back seen from behind: a cream shell with a navy headrest panel.
function seatBack(g, x0, x1, top, lean) {
  const w = x1 - x0;
  shade(g, (x0 + x1) / 2, H - 10, w * 0.7, 40, 0.5);
  g.beginPath();
  g.moveTo(x0 + lean, top + 30);
  g.quadraticCurveTo(x0 + lean, top, x0 + lean + 30, top);
  g.lineTo(x1 - 30, top);
  g.quadraticCurveTo(x1, top, x1, top + 30);
  g.lineTo(x1 + 10, H + 10);
  g.lineTo(x0 - 10, H + 10);
  g.closePath();
  surface(
    g,
    vgrad(g, top, H, [
      [0, '#d9d1c3'],
      [0.3, '#b8ae9f'],
      [1, '#6b6357'],
    ]),
    'plastic',
    0.45,
    1,
  );
  g.save();
  g.clip();
  g.fillStyle = hgrad(g, x0, x1, [
    [0, 'rgba(255,248,232,0.3)'],
    [0.3, 'rgba(255,248,232,0)'],
    [1, 'rgba(20,15,10,0.3)'],
  ]);
  g.fillRect(x0 - 10, top, w + 20, H - top);
  g.restore();
  // The navy leather panel on the back and a small coat hook.
  rrect(g, x0 + w * 0.18 + lean * 0.5, top + 40, w * 0.64, 210, 26);
  surface(
    g,
    vgrad(g, top + 40, top + 250, [
      [0, '#2d3956'],
      [1, '#172038'],
    ]),
    'leather',
    0.5,
    0.8,
  );
  g.fillStyle = '#b9a57a';
  g.beginPath();
  g.arc((x0 + x1) / 2 + lean * 0.5, top + 290, 8, 0, 2 * Math.PI);
  g.fill();
}

/** Paints the pair picture. */
export function paintPair() {
  const { c, g } = canvas(W, H);
  cabin(g);
  const [left, right] = PAPER_SCREENS.map((s) => s.rect);
  frontWall(g, right, 50);
  frontWall(g, left, 64);
  // The divider between the two suites, wood and frosted glass.
  rrect(g, 690, 330, 40, 420, 10);
  surface(
    g,
    vgrad(g, 330, 750, [
      [0, WOOD[0]],
      [1, WOOD[2]],
    ]),
    'leather',
    0.25,
    0.5,
  );
  seatBack(g, 800, 1060, 480, 10);
  seatBack(g, 340, 660, 510, -10);
  finish(c, 1703, { vignette: 0.4, grain: 6 });
  return c;
}
