// The end of a family game: every player's gelt in turn order, the family's total and each
// household's sum.
import { charById } from '../shell/characters.js';
import { IMG, imgReady } from '../shell/assets.js';
import { getAudio } from '../shell/globals.js';
import { SCENES, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { nightBackdrop, starSky } from '../shell/sky.js';
import { fontFor, roundRect, txt } from '../shell/text.js';
import { FAM_ORDER, famEndTotals } from '../meta/family.js';
import { save } from '../meta/save.js';
import { portrait, pressed } from './common.js';

export const TOTALS_WAIT = 1.5;
const ROWS = 8;
export const HOUSEHOLDS = [
  ["Gelka's family", ['gelka', 'brock', 'lorkakvorn', 'pirla']],
  ["Haskon's family", ['haskon', 'lorkaz', 'ninnaz']],
  ["Orlina's family", ['orlina', 'tevan', 'sarnoz', 'tamsi', 'benzobaby']],
  ["Vemmy's family", ['vemmy', 'benzo']],
];

const coinsOf = (id) => save.fam?.coins?.[id] || 0;

/** The family's total and each household's sum. */
export function famSums() {
  const total = FAM_ORDER.reduce((a, id) => a + coinsOf(id), 0);
  const houses = HOUSEHOLDS.map(([name, ids]) => [name, ids.reduce((a, id) => a + coinsOf(id), 0)]);
  return { total, houses };
}

function textW(c, s, size, weight = 700) {
  c.font = fontFor(s, size, weight);
  return c.measureText(s).width;
}

// The size at which s fits in w, at most `size`.
function fit(c, s, size, w, weight = 600) {
  const m = textW(c, s, size, weight);
  return m > w ? (size * w) / m : size;
}

function cell(c, i, x, y, cw, rh) {
  const id = FAM_ORDER[i];
  const ch = charById(id);
  roundRect(c, x + 2, y + 2, cw - 4, rh - 4, 6);
  c.fillStyle = 'rgba(16,22,70,.8)';
  c.fill();
  const pr = (rh - 4) / 2;
  portrait(id, x + 4 + pr, y + rh / 2, pr);
  const money = `$${coinsOf(id)}`;
  const ms = Math.min(8, 0.46 * rh);
  const mw = textW(c, money, ms);
  const right = x + cw - 6;
  txt(money, right, y + rh / 2, ms, '#ffe27a', 'right', { outline: false });
  const icon = IMG.gelt;
  if (imgReady(icon)) c.drawImage(icon, right - mw - 10, y + rh / 2 - 4, 8, 8);
  const name = `${i + 1}. ${ch.en}`;
  const nx = x + 8 + 2 * pr;
  const room = right - mw - 12 - nx;
  const ns = fit(c, name, Math.min(7, 0.42 * rh), room);
  txt(name, nx, y + rh / 2, ns, '#fff', 'left', { outline: false, weight: 600 });
}

function houseBoxes(c, houses, VW, by) {
  const bw = Math.min(420, VW - 64) / 4;
  const bx = VW / 2 - 2 * bw;
  houses.forEach(([name, sum], k) => {
    const x = bx + k * bw;
    roundRect(c, x + 1, by, bw - 2, 15, 4);
    c.fillStyle = 'rgba(90,60,10,.85)';
    c.fill();
    c.lineWidth = 0.6;
    c.strokeStyle = '#ffe27a';
    c.stroke();
    const money = `$${sum}`;
    txt(money, x + bw - 5, by + 7.5, 7.5, '#ffe27a', 'right', { outline: false });
    const s = fit(c, name, 6.5, bw - 14 - textW(c, money, 7.5));
    txt(name, x + 5, by + 7.5, s, '#fff', 'left', { outline: false, weight: 600 });
  });
}

SCENES.famtotals = {
  enter() {
    getAudio().startMusic('title');
  },
  draw() {
    const p = pressed();
    if (shell.sceneT >= TOTALS_WAIT && (p.A || p.start)) return famEndTotals();
    const { VW, VH } = view;
    const c = getCtx();
    starSky();
    nightBackdrop(0.7);
    const { total, houses } = famSums();
    txt('געלט פון יעדן · Coins for every player', VW / 2, 10, 10, '#ffe27a', 'center', {
      outline: 3,
    });
    txt(`Family total: $${total}`, VW / 2, 22, 9, '#fff', 'center', { outline: 2 });
    const rh = Math.min(17, (VH - 65) / ROWS);
    const cw = Math.min(140, (VW - 64) / 3);
    const x0 = VW / 2 - (3 * cw) / 2;
    const top = 31;
    if (c) {
      FAM_ORDER.forEach((_, i) => {
        cell(c, i, x0 + Math.floor(i / ROWS) * cw, top + (i % ROWS) * rh, cw, rh);
      });
      houseBoxes(c, houses, VW, top + ROWS * rh + 2);
    }
    txt('Tap or press A for the menu', VW / 2, VH - 5, 6.5, 'rgba(255,255,255,.7)', 'center', {
      weight: 500,
    });
  },
  tap() {
    if (shell.sceneT >= TOTALS_WAIT) famEndTotals();
  },
};
