// Choosing a player: the family on two rows of cards, households framed together, and a panel
// naming the chosen one and the ability they bring.
import { CHARS, SEL_PAIRS, SEL_ROWS } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { SCENES, go, hit, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { nightBackdrop, starSky } from '../shell/sky.js';
import { fontFor, panel, roundRect, txt } from '../shell/text.js';
import { famLeave } from '../meta/family.js';
import { famOn, save, syncWho, writeSave } from '../meta/save.js';
import { cardX, gridLayout, gridMove, gridSpot } from './select-grid.js';
import { charPic, pressed, sfx, standPic } from './common.js';

const st = { spot: { r: 0, c: 0 } };
const selected = () => SEL_ROWS[st.spot.r][st.spot.c];

function confirm() {
  if (famOn()) famLeave();
  save.char = selected();
  save.charChosen = true;
  writeSave();
  syncWho();
  sfx('select');
  go('map');
}

function frames(c, L, VW) {
  for (const group of SEL_PAIRS) {
    const r = SEL_ROWS.findIndex((row) => group.every((i) => row.includes(i)));
    if (r < 0) continue;
    const row = SEL_ROWS[r];
    const cols = group.map((i) => row.indexOf(i));
    const x0 = cardX(L, VW, Math.min(...cols), row.length) - 1.5;
    const x1 = cardX(L, VW, Math.max(...cols), row.length) + L.cw + 1.5;
    roundRect(c, x0, L.rowTop(r) - 1.5, x1 - x0, L.ch + 3, 7);
    c.fillStyle = 'rgba(255,215,106,.10)';
    c.fill();
    c.lineWidth = 1;
    c.strokeStyle = 'rgba(255,215,106,.45)';
    c.stroke();
  }
}

const widthAt6 = (c, s) => {
  c.font = fontFor(s, 6);
  return c.measureText(s).width;
};

// The name under a card: one line, or two when one would be too small (the picture then gives
// way by 4). Lines are [text, height above the bottom, size].
function nameFit(c, ch, cw) {
  const f = Math.min(6, (6 * (cw - 2)) / widthAt6(c, ch.yi));
  const words = ch.yi.split(' ');
  if (f < 5 && words.length > 1) {
    const a = words[0];
    const b = words.slice(1).join(' ');
    const wide = Math.max(widthAt6(c, a), widthAt6(c, b));
    const s = Math.max(4, Math.min(5.4, (6 * (cw - 2)) / wide));
    return {
      lift: 4,
      lines: [
        [a, 9.2, s],
        [b, 3.6, s],
      ],
    };
  }
  return { lift: 0, lines: [[ch.yi, 4, Math.max(4, f)]] };
}

function card(c, L, idx, x, y, on, t) {
  const ch = CHARS[idx];
  roundRect(c, x, y, L.cw, L.ch, 5);
  c.fillStyle = on ? 'rgba(255,215,106,.28)' : 'rgba(16,22,70,.72)';
  c.fill();
  c.lineWidth = on ? 2 : 1;
  c.strokeStyle = on ? '#ffd76a' : 'rgba(255,255,255,.18)';
  c.stroke();
  const bottom = y + L.ch;
  const { lift, lines } = nameFit(c, ch, L.cw);
  let h = (L.ch - 14) * (0.88 + 0.12 * ch.scale) * (ch.ds !== undefined ? 0.5 + 0.5 * ch.ds : 1);
  h -= lift;
  const bob = on ? 2 * Math.abs(Math.sin(8 * t)) : 0;
  const im = charPic(ch.id, on ? 'run' : 'idle');
  standPic(im, x + L.cw / 2, bottom - 10 - lift - bob, h, 1, L.cw - 4);
  const col = on ? '#ffe27a' : '#fff';
  for (const [s, up, size] of lines)
    txt(s, x + L.cw / 2, bottom - up, size, col, 'center', { outline: 2 });
  hit(x, y, L.cw, L.ch, () => {
    if (on) return confirm();
    st.spot = gridSpot(idx);
    sfx('click');
  });
}

function infoPanel(L, VW, VH) {
  const ch = CHARS[selected()];
  const top = L.rowTop(1) + L.ch + 5;
  const pw = Math.min(250, VW - 100);
  const h = VH - 5 - top;
  const x = VW / 2 - (pw + 6 + 74) / 2;
  panel(x, top, pw, h);
  txt(ch.yi, x + pw - 8, top + 11, 11, '#ffe27a', 'right');
  txt(ch.en, x + 8, top + 11, 9, '#fff', 'left');
  txt(ch.abYi, x + pw - 8, top + h - 8, 8, '#bfe3ff', 'right', { outline: false });
  txt(`★ ${ch.abEn}`, x + 8, top + h - 8, 7, '#bfe3ff', 'left', { weight: 500 });
  const c = getCtx();
  const gx = x + pw + 6;
  roundRect(c, gx, top, 74, h, 8);
  c.fillStyle = '#ffd76a';
  c.fill();
  txt('✓ גיי · GO', gx + 37, top + h / 2, 9, '#1a1f4d', 'center', { outline: false });
  hit(gx, top, 74, h, confirm);
}

SCENES.select = {
  enter() {
    st.spot = gridSpot(save.char);
    getAudio().startMusic('title');
  },
  draw() {
    const { VW, VH } = view;
    const c = getCtx();
    const p = pressed();
    for (const dir of ['left', 'right', 'up', 'down']) {
      if (!p[dir]) continue;
      st.spot = gridMove(st.spot, dir);
      sfx('click');
    }
    if (p.A || p.start) return confirm();
    if (p.B) return go('title');
    starSky();
    nightBackdrop(0.6);
    txt('קלייבט אויס א שפילער', VW / 2, 11, 11, '#ffe27a');
    txt('Choose your player', VW / 2, 23, 7, '#fff', 'center', { weight: 500 });
    if (!c) return;
    const L = gridLayout(VW, VH);
    frames(c, L, VW);
    SEL_ROWS.forEach((row, r) =>
      row.forEach((idx, col) => {
        const on = r === st.spot.r && col === st.spot.c;
        card(c, L, idx, cardX(L, VW, col, row.length), L.rowTop(r), on, shell.tNow);
      }),
    );
    infoPanel(L, VW, VH);
  },
};
