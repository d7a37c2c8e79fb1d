// The next family player's card: who is out, who is up, which player of the 22 and which round.
// No timer: the player starts when ready (not in the first half second, so a late tap of the one
// before cannot start it).
import { charById } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { SCENES, go, hit, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { starSky } from '../shell/sky.js';
import { roundRect, txt } from '../shell/text.js';
import { FAM_N, famRound } from '../meta/family.js';
import { famIdOf, save } from '../meta/save.js';
import { portrait, pressed } from './common.js';

export const FAMNEXT_WAIT = 0.5;

/** The line under the names: the place in the order, the round from the second one on. */
export function famCountLine(turn) {
  const r = famRound(turn);
  const n = ((turn % FAM_N) + FAM_N) % FAM_N;
  return `Player ${n + 1} of ${FAM_N}${r > 1 ? ` · round ${r}` : ''} · 1 life`;
}

function begin() {
  if (shell.sceneT < FAMNEXT_WAIT) return;
  const d = shell.sceneData;
  go('intro', { level: d.level | 0, fromCheck: !d.first });
}

function startButton(c, cx, cy, t) {
  const k = 1 + 0.03 * Math.sin(4 * t);
  const w = 110;
  const h = 22;
  c.save();
  c.translate(cx, cy);
  c.scale(k, k);
  roundRect(c, -w / 2, -h / 2, w, h, 9);
  c.fillStyle = '#2fb84f';
  c.fill();
  c.lineWidth = 1.5;
  c.strokeStyle = '#ffe27a';
  c.stroke();
  c.restore();
  txt('▶ Start · שפילן', cx, cy, 11 * k, '#fff', 'center', { outline: 2 });
  hit(cx - w / 2, cy - h / 2, w, h, begin);
}

SCENES.famnext = {
  enter() {
    getAudio().stopMusic();
  },
  draw() {
    const p = pressed();
    if (p.A || p.start) begin();
    if (shell.scene !== 'famnext') return;
    const { VW, VH } = view;
    const c = getCtx();
    const d = shell.sceneData;
    const turn = save.fam?.turn ?? 0;
    const ch = charById(famIdOf(turn));
    if (c) {
      c.fillStyle = '#05081e';
      c.fillRect(0, 0, VW, VH);
    }
    starSky();
    if (d.out) {
      const o = charById(d.out);
      const line = `${o.en} is out · ${o.yi} איז ארויס`;
      txt(line, VW / 2, 0.06 * VH, 8, '#ff9a9a', 'center', { weight: 600 });
    }
    const head = d.first && !d.out ? 'משפחה־שפיל · Family Play' : 'יעצט · Next up';
    txt(head, VW / 2, 0.14 * VH, 11, '#ffe27a', 'center', { outline: 3 });
    const cy = 0.4 * VH;
    portrait(ch.id, VW / 2, cy, 30, '#ffd76a', 2);
    txt(ch.yi, VW / 2, cy + 30 + 12, 14, '#fff', 'center', { outline: 3 });
    txt(ch.en, VW / 2, cy + 30 + 26, 9, '#bfe3ff', 'center', { weight: 600 });
    txt(famCountLine(turn), VW / 2, cy + 30 + 38, 7, 'rgba(255,255,255,.75)', 'center', {
      weight: 500,
    });
    if (c) startButton(c, VW / 2, cy + 30 + 46 + 11, shell.tNow);
  },
};
