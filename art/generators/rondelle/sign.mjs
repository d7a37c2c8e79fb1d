// The studio's sign: the studio's name in neon tubes on a dark board, in Yiddish over English,
// with a ballet shoe and stars. Lit and unlit are painted from one layout, so the game can lay
// strips of the unlit one over the lit one as Gelka turns it off.
import { canvas, fonts, rad, rr } from '../../lib/paint.mjs';

const SIGN_W = 1024;
const SIGN_H = 400;

const YI = 'געלקאס ראנדעל';
const EN = "Gelka's Rondelle";
const PINK = '#ff5a8c';
const BLUE = '#5aa8ff';
const GOLD = '#ffd76a';

// A neon stroke: a wide soft glow when lit, then the tube, then its hot core; unlit, dull glass.
function tube(g, lit, col, width, draw) {
  g.save();
  g.lineJoin = 'round';
  g.lineCap = 'round';
  if (lit) {
    g.shadowColor = col;
    g.shadowBlur = 26;
    g.strokeStyle = col;
    g.lineWidth = width * 1.6;
    g.globalAlpha = 0.55;
    draw('stroke');
    g.globalAlpha = 1;
    g.shadowBlur = 10;
    g.lineWidth = width;
    draw('stroke');
    g.shadowBlur = 0;
    g.strokeStyle = 'rgba(255,255,255,0.9)';
    g.lineWidth = width * 0.35;
    draw('stroke');
  } else {
    g.strokeStyle = '#4a4450';
    g.lineWidth = width;
    draw('stroke');
    g.strokeStyle = 'rgba(200,190,210,0.35)';
    g.lineWidth = width * 0.3;
    draw('stroke');
  }
  g.restore();
}

function text(g, lit, s, x, y, font, col, width) {
  g.font = font;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.direction = /[\u0590-\u05FF]/.test(s) ? 'rtl' : 'ltr';
  tube(g, lit, col, width, () => g.strokeText(s, x, y));
}

function path(g, lit, col, width, pts) {
  tube(g, lit, col, width, () => {
    g.beginPath();
    pts.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
    g.stroke();
  });
}

function star(g, lit, x, y, r) {
  const pts = [];
  for (let i = 0; i <= 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const k = i % 2 ? 0.45 : 1;
    pts.push([x + Math.cos(a) * r * k, y + Math.sin(a) * r * k]);
  }
  path(g, lit, GOLD, 5, pts);
}

// A ballet slipper with its ribbon, in one tube.
function slipper(g, lit, x, y, s) {
  tube(g, lit, PINK, 6, () => {
    g.beginPath();
    g.moveTo(x - s, y + s * 0.2);
    g.quadraticCurveTo(x - s * 1.05, y - s * 0.45, x - s * 0.3, y - s * 0.4);
    g.quadraticCurveTo(x + s * 0.4, y - s * 0.35, x + s, y + s * 0.05);
    g.quadraticCurveTo(x + s * 1.1, y + s * 0.45, x + s * 0.2, y + s * 0.45);
    g.quadraticCurveTo(x - s * 0.7, y + s * 0.55, x - s, y + s * 0.2);
    g.moveTo(x - s * 0.2, y - s * 0.38);
    g.quadraticCurveTo(x - s * 0.1, y - s * 1.2, x + s * 0.5, y - s * 1.3);
    g.moveTo(x - s * 0.2, y - s * 0.38);
    g.quadraticCurveTo(x - s * 0.6, y - s * 1.1, x - s * 0.2, y - s * 1.45);
    g.stroke();
  });
}

/** The sign, lit or not, SIGN_W × SIGN_H with clear margins round the board. */
export function drawSign(lit) {
  const f = fonts();
  const { c, g } = canvas(SIGN_W, SIGN_H);
  const [x0, y0, w, h] = [40, 36, SIGN_W - 80, SIGN_H - 72];
  // The board: dark lacquer with a bevel, hung on two little chains' worth of bolts.
  g.save();
  g.shadowColor = 'rgba(0,0,0,0.55)';
  g.shadowBlur = 18;
  g.shadowOffsetY = 8;
  g.fillStyle = '#1b1422';
  rr(g, x0, y0, w, h, 34);
  g.fill();
  g.restore();
  g.fillStyle = rad(g, SIGN_W / 2, SIGN_H * 0.3, 40, w * 0.7, [
    [0, lit ? '#3a2244' : '#2a2030'],
    [1, '#130e18'],
  ]);
  rr(g, x0 + 8, y0 + 8, w - 16, h - 16, 28);
  g.fill();
  g.strokeStyle = lit ? '#7a4a7a' : '#463a4c';
  g.lineWidth = 4;
  rr(g, x0 + 14, y0 + 14, w - 28, h - 28, 24);
  g.stroke();
  for (const bx of [x0 + 34, x0 + w - 34])
    for (const by of [y0 + 34, y0 + h - 34]) {
      g.fillStyle = '#8a8090';
      g.beginPath();
      g.arc(bx, by, 7, 0, Math.PI * 2);
      g.fill();
    }
  text(g, lit, YI, SIGN_W / 2 + 50, y0 + 108, `104px "${f.hebrew}"`, PINK, 7);
  text(g, lit, EN, SIGN_W / 2 + 70, y0 + 236, `80px "${f.latin}"`, BLUE, 6);
  slipper(g, lit, x0 + 112, y0 + 228, 42);
  star(g, lit, x0 + 78, y0 + 82, 22);
  star(g, lit, x0 + w - 52, y0 + 270, 16);
  star(g, lit, x0 + w - 50, y0 + 64, 13);
  return c;
}
