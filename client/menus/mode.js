// How to play: Single Player, or Family Play (new, or continued when a game is under way).
import { charById } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { nightBackdrop, starSky } from '../shell/sky.js';
import { txt } from '../shell/text.js';
import { famBegin, famCanContinue, famLeave } from '../meta/family.js';
import { famIdOf, famOn, save } from '../meta/save.js';
import { menuList } from './common.js';

function single() {
  if (famOn()) famLeave();
  go(save.charChosen ? 'map' : 'select');
}

/** The rows of the mode menu, by whether a family game can be continued. */
export function modeItems(canContinue = famCanContinue()) {
  const rows = [{ yi: 'איין שפילער', en: 'Single Player', act: single }];
  if (canContinue) {
    rows.push({
      yi: 'משפחה־שפיל ווייטער',
      en: 'Family Play: continue',
      act: () => famBegin(false),
    });
    rows.push({ yi: 'נייע משפחה־שפיל', en: 'New Family Play', act: () => famBegin(true) });
  } else {
    rows.push({ yi: 'משפחה־שפיל', en: 'Family Play', act: () => famBegin(true) });
  }
  rows.push({ yi: 'צוריק', en: 'Back', act: () => go('title') });
  return rows;
}

SCENES.mode = {
  enter() {
    shell.menuSel = 0;
    getAudio().startMusic('title');
  },
  draw() {
    const { VW, VH } = view;
    starSky();
    nightBackdrop(0.6);
    txt('ווי צו שפילן?', VW / 2, 0.12 * VH, 15, '#ffe27a', 'center', { outline: 3 });
    txt('Choose how to play', VW / 2, 0.12 * VH + 15, 8, '#fff', 'center', { weight: 500 });
    const can = famCanContinue();
    const items = modeItems(can);
    const y = 0.3 * VH;
    const rh = 20;
    if (menuList(items, VW / 2 - 100, y, 200, rh, () => go('title'))) return;
    const below = y + (items.length - 1) * rh + (rh - 4) + 6;
    const note =
      'Single: pick a player, 5 lives · Family: everyone in turn, 1 life each, no game over';
    txt(note, VW / 2, below, 6.5, 'rgba(255,255,255,.8)', 'center', { weight: 500 });
    if (can) {
      const f = save.fam;
      const lv = LEVEL_INFO[f.level]?.en ?? '';
      const who = charById(famIdOf(f.turn)).en;
      txt(`Saved: ${lv} · now ${who}`, VW / 2, below + 10, 6.5, '#bfe3ff', 'center', {
        weight: 500,
      });
    }
  },
};
