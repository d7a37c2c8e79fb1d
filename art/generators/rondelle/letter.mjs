// The letter from the girls' school, big enough to read when the game zooms in on it: a folded
// sheet with the school's letterhead, a few lines in Yiddish with the English under them, the
// principal's signature and the school's stamp. Also the letter's own hand and shoe.
import { canvas, ellipse, fonts, lin, rad, rr } from '../../lib/paint.mjs';
import { grain } from '../../lib/paint-noise.mjs';
import { STUDIO_ART } from '../../../client/rooms/scene-art.js';

const LETTER_H = 1480;
const LETTER_W = Math.round(LETTER_H * STUDIO_ART.letterAspect);

const INK = '#1f2a5a';
const RED = '#a8242a';

const YI = [
  'טייערע געלקא,',
  'די הפסקה איז שוין פארביי!',
  'די מיידלעך דארפן גלייך',
  'צוריקקומען אין קלאס.',
  'א הארציקן דאנק פארן',
  'שיינעם טאנצן.',
];
const EN = [
  'Dear Gelka,',
  'recess is over! The girls must come',
  'back to class right away.',
  'Thank you so much for the lovely dancing.',
];

// Hebrew lines fall back to the Latin face for their punctuation.
function say(g, s, x, y, font, col, align = 'center') {
  const f = fonts();
  g.font = font.replace(`"${f.hebrew}"`, `"${f.hebrew}", "${f.latin}"`);
  g.fillStyle = col;
  g.textBaseline = 'alphabetic';
  const heb = /[\u0590-\u05FF]/.test(s);
  g.direction = heb ? 'rtl' : 'ltr';
  g.textAlign = align;
  g.fillText(s, x, y);
}

// The school's emblem: an open book under a little flame, in a ring.
function emblem(g, x, y, r) {
  g.strokeStyle = INK;
  g.lineWidth = 6;
  g.beginPath();
  g.arc(x, y, r, 0, Math.PI * 2);
  g.stroke();
  g.fillStyle = INK;
  for (const s of [-1, 1]) {
    g.beginPath();
    g.moveTo(x, y + r * 0.45);
    g.quadraticCurveTo(x + s * r * 0.35, y + r * 0.25, x + s * r * 0.62, y + r * 0.38);
    g.lineTo(x + s * r * 0.62, y - r * 0.05);
    g.quadraticCurveTo(x + s * r * 0.35, y - r * 0.15, x, y + r * 0.05);
    g.closePath();
    g.fill();
  }
  g.fillStyle = '#e9a81c';
  g.beginPath();
  g.moveTo(x, y - r * 0.72);
  g.quadraticCurveTo(x + r * 0.22, y - r * 0.35, x, y - r * 0.18);
  g.quadraticCurveTo(x - r * 0.22, y - r * 0.35, x, y - r * 0.72);
  g.fill();
}

function stamp(g, x, y, r, f) {
  g.save();
  g.translate(x, y);
  g.rotate(-0.22);
  g.globalAlpha = 0.72;
  g.strokeStyle = RED;
  g.lineWidth = 7;
  g.beginPath();
  g.arc(0, 0, r, 0, Math.PI * 2);
  g.stroke();
  g.lineWidth = 3;
  g.beginPath();
  g.arc(0, 0, r * 0.78, 0, Math.PI * 2);
  g.stroke();
  say(g, 'בית יעקב', 0, 12, `44px "${f.hebrew}"`, RED);
  g.restore();
}

/** The letter, LETTER_W × LETTER_H, filling its picture (the game draws its shadow). */
export function drawLetter() {
  const f = fonts();
  const { c, g } = canvas(LETTER_W, LETTER_H);
  const W = LETTER_W;
  g.fillStyle = lin(g, 0, 0, W, LETTER_H, [
    [0, '#fffaf0'],
    [1, '#f1e6cf'],
  ]);
  g.fillRect(0, 0, W, LETTER_H);
  grain(g, 0, 0, W, LETTER_H, 71, 7);
  // Where it was folded in three.
  for (const y of [LETTER_H / 3, (2 * LETTER_H) / 3]) {
    g.fillStyle = lin(g, 0, y - 14, 0, y + 14, [
      [0, 'rgba(120,90,50,0)'],
      [0.5, 'rgba(120,90,50,0.16)'],
      [0.52, 'rgba(255,255,255,0.5)'],
      [1, 'rgba(255,255,255,0)'],
    ]);
    g.fillRect(0, y - 14, W, 28);
  }
  // Letterhead.
  const m = 90;
  emblem(g, W - m - 70, 150, 64);
  say(g, 'ב״ה', m, 90, `40px "${f.hebrew}"`, INK, 'left');
  say(g, 'בית יעקב', W / 2 - 30, 170, `120px "${f.hebrew}"`, INK);
  say(g, 'שולע פאר מיידלעך', W / 2 - 30, 240, `54px "${f.hebrew}"`, RED);
  g.fillStyle = INK;
  g.fillRect(m, 282, W - 2 * m, 6);
  g.fillRect(m, 294, W - 2 * m, 2);
  // The Yiddish, right to left from the right margin.
  let y = 400;
  YI.forEach((s, i) => {
    say(g, s, W - m, y, `${i ? 64 : 70}px "${f.hebrew}"`, '#1a1a24', 'right');
    y += i ? 92 : 110;
  });
  say(g, 'מיט כבוד,', W - m, y + 20, `58px "${f.hebrew}"`, '#1a1a24', 'right');
  say(g, 'די מנהלת', W - m, y + 100, `64px "${f.hebrew}"`, INK, 'right');
  // A signature's flourish under it.
  g.strokeStyle = INK;
  g.lineWidth = 5;
  g.lineCap = 'round';
  g.beginPath();
  g.moveTo(W - m - 330, y + 150);
  g.bezierCurveTo(W - m - 260, y + 90, W - m - 220, y + 200, W - m - 160, y + 140);
  g.bezierCurveTo(W - m - 110, y + 100, W - m - 80, y + 170, W - m, y + 130);
  g.stroke();
  stamp(g, m + 150, y + 70, 110, f);
  // The English, smaller, under a thin rule.
  y += 250;
  g.fillStyle = 'rgba(31,42,90,0.35)';
  g.fillRect(m, y - 50, W - 2 * m, 2);
  EN.forEach((s) => {
    say(g, s, m, y, `500 42px "${f.plain}"`, '#2e2e3c', 'left');
    y += 56;
  });
  say(g, '— The Principal', W - m, y + 6, `italic 500 42px "${f.plain}"`, '#2e2e3c', 'right');
  // A thin border and slightly darker edges, as paper is.
  g.fillStyle = rad(g, W / 2, LETTER_H / 2, W * 0.4, W * 1.1, [
    [0, 'rgba(120,90,50,0)'],
    [1, 'rgba(120,90,50,0.18)'],
  ]);
  g.fillRect(0, 0, W, LETTER_H);
  g.strokeStyle = 'rgba(90,70,40,0.5)';
  g.lineWidth = 4;
  g.strokeRect(2, 2, W - 4, LETTER_H - 4);
  return c;
}

/** The letter's hand, pointing right from the wrist at the middle of its left edge. */
export function drawHand() {
  const S = 160;
  const { c, g } = canvas(S, S);
  const skin = '#f0c3a2';
  const ink = '#5a3424';
  g.lineJoin = 'round';
  g.lineCap = 'round';
  const finger = (y, len, w, ang) => {
    g.save();
    g.translate(72, y);
    g.rotate(ang);
    g.fillStyle = skin;
    g.strokeStyle = ink;
    g.lineWidth = 6;
    rr(g, -6, -w / 2, len, w, w / 2);
    g.fill();
    g.stroke();
    g.restore();
  };
  finger(56, 74, 22, -0.18);
  finger(74, 80, 22, -0.04);
  finger(92, 76, 22, 0.08);
  finger(108, 62, 20, 0.2);
  // The palm over the fingers' roots, and the thumb.
  g.fillStyle = skin;
  g.strokeStyle = ink;
  g.lineWidth = 6;
  g.beginPath();
  ellipse(g, 58, 82, 40, 36);
  g.fill();
  g.stroke();
  g.save();
  g.translate(62, 52);
  g.rotate(-0.9);
  rr(g, -4, -12, 52, 24, 12);
  g.fill();
  g.stroke();
  g.restore();
  g.fillStyle = skin;
  g.fillRect(4, 64, 30, 36);
  g.strokeStyle = ink;
  g.beginPath();
  g.moveTo(6, 64);
  g.lineTo(30, 60);
  g.moveTo(6, 100);
  g.lineTo(30, 106);
  g.stroke();
  g.fillStyle = 'rgba(255,255,255,0.35)';
  g.beginPath();
  ellipse(g, 50, 70, 14, 8, -0.4);
  g.fill();
  return c;
}

/** A black shoe seen from the side, its toe to the right, its sole on the bottom edge. */
export function drawShoe() {
  const W = 240;
  const H = 120;
  const { c, g } = canvas(W, H);
  g.lineJoin = 'round';
  const outline = () => {
    g.beginPath();
    g.moveTo(16, 98);
    g.lineTo(16, 50);
    g.quadraticCurveTo(20, 30, 60, 34);
    g.lineTo(110, 40);
    g.quadraticCurveTo(150, 44, 190, 62);
    g.quadraticCurveTo(232, 74, 226, 98);
    g.closePath();
  };
  outline();
  g.fillStyle = lin(g, 0, 30, 0, 100, [
    [0, '#3a3a44'],
    [0.5, '#17171c'],
    [1, '#0a0a0e'],
  ]);
  g.fill();
  g.strokeStyle = '#000';
  g.lineWidth = 6;
  g.stroke();
  // Sole and heel.
  g.fillStyle = '#2a2420';
  g.fillRect(12, 98, 218, 16);
  g.fillRect(12, 92, 44, 22);
  // The opening at the ankle, the laces, the shine.
  g.fillStyle = '#000';
  g.beginPath();
  ellipse(g, 46, 38, 28, 8, 0.06);
  g.fill();
  g.strokeStyle = '#9a9aa6';
  g.lineWidth = 4;
  for (let i = 0; i < 3; i++) {
    g.beginPath();
    g.moveTo(88 + i * 16, 44 + i * 3);
    g.lineTo(100 + i * 16, 58 + i * 3);
    g.stroke();
  }
  g.fillStyle = 'rgba(255,255,255,0.45)';
  g.beginPath();
  ellipse(g, 180, 66, 26, 7, 0.32);
  g.fill();
  return c;
}
