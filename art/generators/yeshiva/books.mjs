// Books and writing of the classroom: the bookcases' spines, an open Talmud volume, a closed
// sefer's cover, a student's notebook and the whiteboard's outline of the sugya.
import { createCanvas } from '@napi-rs/canvas';
import { fonts, lin } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

const LETTERS = 'אבגדהוזחטיכלמנסעפצקרשתךםןףץ';
const FINAL = { כ: 'ך', מ: 'ם', נ: 'ן', פ: 'ף', צ: 'ץ' };

/** A pseudo-word of Hebrew letters, finals at the end as in print. */
function word(r, min = 2, max = 6) {
  const n = min + Math.floor(r() * (max - min + 1));
  let s = '';
  for (let i = 0; i < n; i++) s += LETTERS[Math.floor(r() * 22)];
  const last = s[s.length - 1];
  return FINAL[last] ? s.slice(0, -1) + FINAL[last] : s;
}

/** Justified lines of pseudo-text, right to left, filling the box [x0, y0, x1, y1]. */
function textBlock(g, r, [x0, y0, x1, y1], size, color, lead = 1.32) {
  const f = fonts();
  g.font = `${size}px "${f.hebrew}", "${f.latin}"`;
  g.fillStyle = color;
  g.textBaseline = 'alphabetic';
  g.textAlign = 'left';
  for (let y = y0 + size; y <= y1; y += size * lead) {
    // Words from the right edge leftward; the gaps share what is left over.
    const words = [];
    let w = 0;
    const gap = size * 0.35;
    for (;;) {
      const s = word(r);
      const sw = g.measureText(s).width;
      if (w + sw + (words.length ? gap : 0) > x1 - x0) break;
      words.push([s, sw]);
      w += sw + (words.length > 1 ? gap : 0);
    }
    const extra = words.length > 1 ? (x1 - x0 - w) / (words.length - 1) : 0;
    let x = x1;
    for (const [s, sw] of words) {
      g.fillText(s, x - sw, y);
      x -= sw + gap + extra;
    }
  }
}

/** Two facing pages of a tractate: the Gemara in the middle, Rashi inside, Tosafos outside. */
export function gemara(W = 1024, H = 653) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(2100);
  const f = fonts();
  g.fillStyle = '#f1e7cf';
  g.fillRect(0, 0, W, H);
  const half = W / 2;
  for (const side of [0, 1]) {
    const px0 = side ? half : 0;
    const m = W * 0.035;
    const inner = side ? px0 + m * 0.8 : half - m * 0.8;
    const outer = side ? W - m : m;
    const [l, rr] = side ? [inner, outer] : [outer, inner];
    const top = H * 0.1;
    const bot = H - H * 0.06;
    // Running head: the tractate, the chapter and the folio.
    g.fillStyle = '#2a2118';
    g.font = `${H * 0.03}px "${f.hebrew}", "${f.latin}"`;
    g.textAlign = 'center';
    g.direction = 'rtl';
    g.fillText(side ? 'שבת' : 'במה מדליקין', (l + rr) / 2, H * 0.06);
    g.fillText(side ? 'כא:' : 'כא.', side ? rr - 18 : l + 18, H * 0.06);
    g.direction = 'ltr';
    // The middle column of Gemara, with the commentaries' columns either side; near the bottom
    // the commentaries wrap under it, as on the printed page.
    const w = rr - l;
    const mid0 = l + w * 0.3;
    const mid1 = l + w * 0.7;
    const gemBot = top + (bot - top) * 0.66;
    const gap = w * 0.025;
    // The big opening word of the passage.
    g.font = `${H * 0.045}px "${f.hebrew}", "${f.latin}"`;
    g.textAlign = 'center';
    g.fillStyle = '#1a140e';
    g.fillText(side ? 'מאי' : 'ת"ר', (mid0 + mid1) / 2, top + H * 0.04);
    textBlock(g, r, [mid0, top + H * 0.055, mid1, gemBot], H * 0.021, '#1e1812');
    const [innerCol, outerCol] = side
      ? [
          [l, mid0 - gap],
          [mid1 + gap, rr],
        ]
      : [
          [mid1 + gap, rr],
          [l, mid0 - gap],
        ];
    textBlock(g, r, [innerCol[0], top, innerCol[1], gemBot], H * 0.0155, '#3a3026', 1.25);
    textBlock(g, r, [outerCol[0], top, outerCol[1], gemBot], H * 0.0155, '#3a3026', 1.25);
    textBlock(g, r, [l, gemBot + gap, rr, bot], H * 0.0155, '#3a3026', 1.25);
    // Thin rules round the Gemara block.
    g.strokeStyle = 'rgba(40,30,20,0.35)';
    g.lineWidth = 1;
    g.strokeRect(mid0 - gap / 2, top - 4, mid1 - mid0 + gap, gemBot - top + 8);
  }
  // Paper: warm age, the gutter's shadow and the pages curving up from it.
  g.fillStyle = lin(g, 0, 0, W, 0, [
    [0, 'rgba(120,90,40,0.22)'],
    [0.06, 'rgba(120,90,40,0)'],
    [0.44, 'rgba(80,60,30,0.05)'],
    [0.495, 'rgba(60,40,20,0.45)'],
    [0.5, 'rgba(40,25,10,0.6)'],
    [0.505, 'rgba(60,40,20,0.45)'],
    [0.56, 'rgba(80,60,30,0.05)'],
    [0.94, 'rgba(120,90,40,0)'],
    [1, 'rgba(120,90,40,0.22)'],
  ]);
  g.fillRect(0, 0, W, H);
  return c;
}

/** A closed sefer's front cover: dark leather, a tooled gold frame and the title in gold. */
export function sefer(W = 360, H = 519) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(77);
  g.fillStyle = lin(g, 0, 0, W, H, [
    [0, '#4a1a1c'],
    [1, '#2a0c0e'],
  ]);
  g.fillRect(0, 0, W, H);
  // Grain of the leather.
  for (let i = 0; i < 1600; i++) {
    g.fillStyle = `rgba(${r() < 0.5 ? '0,0,0' : '255,220,200'},${0.03 + r() * 0.04})`;
    g.fillRect(r() * W, r() * H, 1 + r() * 3, 1 + r() * 2);
  }
  // Spine edge and the gold frame.
  g.fillStyle = 'rgba(0,0,0,0.35)';
  g.fillRect(W - 26, 0, 26, H);
  const gold = lin(g, 0, 0, W, H, [
    [0, '#f3d27a'],
    [0.5, '#c9972e'],
    [1, '#f0c860'],
  ]);
  g.strokeStyle = gold;
  g.lineWidth = 5;
  g.strokeRect(24, 24, W - 74, H - 48);
  g.lineWidth = 2;
  g.strokeRect(36, 36, W - 98, H - 72);
  const f = fonts();
  g.fillStyle = gold;
  g.textAlign = 'center';
  g.direction = 'rtl';
  g.font = `${W * 0.15}px "${f.hebrew}", "${f.latin}"`;
  g.fillText('תלמוד', (W - 26) / 2, H * 0.36);
  g.fillText('בבלי', (W - 26) / 2, H * 0.49);
  g.font = `${W * 0.1}px "${f.hebrew}", "${f.latin}"`;
  g.fillText('מסכת שבת', (W - 26) / 2, H * 0.68);
  // Wear on the corners.
  g.fillStyle = lin(g, 0, 0, W, H, [
    [0, 'rgba(255,230,200,0.12)'],
    [0.5, 'rgba(0,0,0,0)'],
    [1, 'rgba(0,0,0,0.25)'],
  ]);
  g.fillRect(0, 0, W, H);
  return c;
}

/** A lined notebook page, half written in a student's blue hand, the spiral along its top. */
export function notebook(W = 410, H = 520) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(515);
  const f = fonts();
  g.fillStyle = '#fbfaf4';
  g.fillRect(0, 0, W, H);
  g.strokeStyle = 'rgba(90,140,210,0.5)';
  g.lineWidth = 1.5;
  for (let y = 70; y < H - 10; y += 22) {
    g.beginPath();
    g.moveTo(0, y);
    g.lineTo(W, y);
    g.stroke();
  }
  g.strokeStyle = 'rgba(220,80,90,0.6)';
  g.beginPath();
  g.moveTo(W - 40, 40);
  g.lineTo(W - 40, H);
  g.stroke();
  // Handwriting: pseudo-words, slanted a little, on the first lines.
  g.fillStyle = '#1f3a9a';
  g.font = `17px "${f.hebrew}", "${f.latin}"`;
  g.textAlign = 'left';
  g.font = `19px "${f.hebrew}", "${f.latin}"`;
  g.fillText('חנוכה - שבת כא:', W - 190, 62);
  g.font = `16px "${f.hebrew}", "${f.latin}"`;
  for (let line = 0; line < 11; line++) {
    let x = W - 48;
    const y = 88 + line * 22;
    const end = 20 + r() * 90;
    while (x > end) {
      const s = word(r, 2, 5);
      const w = g.measureText(s).width;
      if (x - w < end) break;
      g.save();
      g.translate(x - w, y);
      g.rotate((r() - 0.5) * 0.04);
      g.fillText(s, 0, 0);
      g.restore();
      x -= w + 7 + r() * 4;
    }
  }
  // The spiral's holes and rings along the top.
  for (let x = 16; x < W - 8; x += 20) {
    g.fillStyle = '#3a3a40';
    g.beginPath();
    g.arc(x, 16, 4, 0, Math.PI * 2);
    g.fill();
    g.strokeStyle = '#a8acb4';
    g.lineWidth = 3;
    g.beginPath();
    g.ellipse(x, 10, 4, 9, 0, Math.PI * 0.9, Math.PI * 2.1);
    g.stroke();
  }
  return c;
}

/** The whiteboard: the outline of the sugya in marker, in three colours. */
export function whiteboard(W = 1024, H = 512) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(2121);
  const f = fonts();
  g.fillStyle = lin(g, 0, 0, W, H, [
    [0, '#fdfdfb'],
    [0.6, '#f2f3f1'],
    [1, '#e9eae8'],
  ]);
  g.fillRect(0, 0, W, H);
  // Ghosts of old writing not quite wiped away.
  g.globalAlpha = 0.04;
  g.fillStyle = '#405070';
  g.font = `34px "${f.hebrew}", "${f.latin}"`;
  for (let i = 0; i < 7; i++) g.fillText(word(r, 3, 6), r() * W * 0.8, 60 + r() * (H - 80));
  g.globalAlpha = 1;
  const write = (s, x, y, size, color, rot = 0) => {
    g.save();
    g.translate(x, y);
    g.rotate(rot);
    g.font = `${size}px "${f.hebrew}", "${f.latin}"`;
    g.direction = 'rtl';
    g.textAlign = 'right';
    g.fillStyle = color;
    g.fillText(s, 0, 0);
    g.restore();
  };
  const blue = '#1d3f9e';
  const red = '#c02a2a';
  const black = '#202226';
  write('מאי חנוכה? — שבת כא:', W - 40, 66, 46, blue, -0.01);
  g.strokeStyle = blue;
  g.lineWidth = 3;
  g.beginPath();
  g.moveTo(W - 40, 80);
  g.quadraticCurveTo(W - 250, 88, W - 470, 78);
  g.stroke();
  const lines = [
    ['א. פך אחד של שמן — חתום בחותמו של כהן גדול', black],
    ['ב. לא היה בו אלא להדליק יום אחד', black],
    ['ג. נעשה בו נס — הדליקו ממנו שמונה ימים', red],
    ['ד. לשנה אחרת קבעום ימים טובים בהלל והודאה', black],
    ['ה. נר חנוכה — על פתח ביתו מבחוץ (פרסומי ניסא)', blue],
    ['ו. נר איש וביתו · מהדרין · מהדרין מן המהדרין', black],
  ];
  lines.forEach(([s, col], i) =>
    write(s, W - 60 - (i % 2) * 8, 136 + i * 56, 31, col, (r() - 0.5) * 0.012),
  );
  // An arrow from the oil to the eight days, and a ring round the count.
  g.strokeStyle = red;
  g.lineWidth = 3.5;
  g.beginPath();
  g.ellipse(150, 290, 70, 38, -0.05, 0, Math.PI * 2);
  g.stroke();
  write('8', 168, 306, 46, red);
  g.beginPath();
  g.moveTo(240, 286);
  g.lineTo(300, 256);
  g.moveTo(240, 286);
  g.lineTo(256, 268);
  g.moveTo(240, 286);
  g.lineTo(262, 292);
  g.stroke();
  // The eraser's marks near the bottom edge.
  g.fillStyle = 'rgba(120,130,150,0.07)';
  g.fillRect(60, H - 70, 260, 36);
  return c;
}

const SPINES = ['#5a1416', '#1c2a4a', '#231d1a', '#3b2414', '#16302a', '#6a1e1a', '#2a2a33'];

/** The bookcase's front: five shelves of seforim, spines out, in the room's afternoon light. */
export function shelf(W = 800, H = 1024) {
  const c = createCanvas(W, H);
  const g = c.getContext('2d');
  const r = mulberry32(3333);
  const f = fonts();
  const side = 34;
  const board = 26;
  const rows = 5;
  const gapH = (H - board * (rows + 1)) / rows;
  g.fillStyle = '#2a1a10';
  g.fillRect(0, 0, W, H);
  for (let i = 0; i < rows; i++) {
    const y0 = board + i * (gapH + board);
    const y1 = y0 + gapH;
    // The back of the case, dark, lit a little from above.
    g.fillStyle = lin(g, 0, y0, 0, y1, [
      [0, '#1a100a'],
      [1, '#3a2618'],
    ]);
    g.fillRect(side, y0, W - side * 2, gapH);
    let x = side + 2;
    while (x < W - side - 12) {
      const set = r() < 0.65; // a set of matching volumes, or a single book
      const n = set ? 3 + Math.floor(r() * 6) : 1;
      const col = SPINES[Math.floor(r() * SPINES.length)];
      const bw = 22 + r() * 18;
      const bh = gapH * (0.78 + r() * 0.17);
      for (let k = 0; k < n && x + bw < W - side - 2; k++) {
        const h = set ? bh : gapH * (0.62 + r() * 0.3);
        const yTop = y1 - h;
        g.fillStyle = lin(g, x, 0, x + bw, 0, [
          [0, 'rgba(0,0,0,0.55)'],
          [0.15, col],
          [0.45, shade(col, 1.5)],
          [0.85, col],
          [1, 'rgba(0,0,0,0.6)'],
        ]);
        g.fillRect(x, yTop, bw, h);
        // Gold bands and a title panel, as on bound seforim.
        g.fillStyle = 'rgba(226,184,96,0.85)';
        for (const t of [0.07, 0.12, 0.88, 0.93]) g.fillRect(x + 2, yTop + h * t, bw - 4, 2);
        if (bw > 24) {
          g.save();
          g.translate(x + bw / 2, yTop + h * 0.3);
          g.rotate(-Math.PI / 2);
          g.font = `${Math.min(16, bw * 0.52)}px "${f.hebrew}", "${f.latin}"`;
          g.textAlign = 'center';
          g.direction = 'rtl';
          g.fillText(word(r, 3, 5), 0, bw * 0.18);
          g.restore();
        }
        x += bw + (r() < 0.15 ? 4 : 1);
      }
      if (r() < 0.12) x += 10 + r() * 30;
    }
    // Shadow under the shelf above, falling on the tops of the books.
    g.fillStyle = lin(g, 0, y0, 0, y0 + 40, [
      [0, 'rgba(0,0,0,0.55)'],
      [1, 'rgba(0,0,0,0)'],
    ]);
    g.fillRect(side, y0, W - side * 2, 40);
  }
  // Shelves and sides in the case's wood.
  const woodFill = (x, y, w, h, vertical) => {
    g.fillStyle = lin(g, x, y, vertical ? x + w : x, vertical ? y : y + h, [
      [0, '#6a4428'],
      [0.5, '#8a5a34'],
      [1, '#4a2e1a'],
    ]);
    g.fillRect(x, y, w, h);
  };
  for (let i = 0; i <= rows; i++) woodFill(0, i * (gapH + board), W, board, false);
  woodFill(0, 0, side, H, true);
  woodFill(W - side, 0, side, H, true);
  // Soft light from the windows on the left.
  g.fillStyle = lin(g, 0, 0, W, 0, [
    [0, 'rgba(255,236,200,0.12)'],
    [1, 'rgba(0,0,0,0.12)'],
  ]);
  g.fillRect(0, 0, W, H);
  return c;
}

function shade(hex, k) {
  const n = parseInt(hex.slice(1), 16);
  const ch = [(n >> 16) & 255, (n >> 8) & 255, n & 255].map((v) =>
    Math.min(255, Math.round(v * k)),
  );
  return `rgb(${ch.join(',')})`;
}
