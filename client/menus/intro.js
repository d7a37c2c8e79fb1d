// The level card: world number and title, the player and the lives, and what big coins are still
// hidden when Family Play sends a player back for them. It cannot be skipped in its first 0.4 s.
import { charAt } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { txt } from '../shell/text.js';
import { bigLvlIds, bigLvlTaken, bigMissTxt } from '../meta/bigcoins.js';
import { save, syncWho } from '../meta/save.js';
import { game } from '../world/state.js';
import { loadLevel } from '../world/loader.js';
import { levelArtSettled, requestLevelArt } from '../world/art.js';
import { charPic, pressed, standPic } from './common.js';

export const INTRO_TIME = 1.6;
export const INTRO_TIME_BIG = 4;
export const INTRO_SKIP_AFTER = 0.4;
// The card stays until the level's backdrop pictures are decoded (so its first frame is its real
// look, not the stand-ins drawn while they arrive), but never longer than this.
export const INTRO_ART_WAIT = 10;

/** Whether the card is done (its time is up, or it was skipped) and only waits for pictures. */
export const introState = { due: false };

function start(d) {
  syncWho();
  loadLevel(d.level | 0, !!d.fromCheck);
  go('level');
}

SCENES.intro = {
  enter(d) {
    getAudio().stopMusic();
    if (!d.fromCheck) game.check = null;
    introState.due = false;
    requestLevelArt(d.level | 0);
  },
  draw() {
    const d = shell.sceneData;
    const t = shell.sceneT;
    const p = pressed();
    if (
      t >= (d.bigNeed ? INTRO_TIME_BIG : INTRO_TIME) ||
      (t >= INTRO_SKIP_AFTER && (p.A || p.start))
    )
      introState.due = true;
    if (introState.due && (levelArtSettled(d.level | 0) || t >= INTRO_ART_WAIT)) return start(d);
    const { VW, VH } = view;
    const c = getCtx();
    if (c) {
      c.fillStyle = '#05081e';
      c.fillRect(0, 0, VW, VH);
    }
    const i = d.level | 0;
    const L = LEVEL_INFO[i] || { name: `1-${i + 1}`, yi: '', en: '' };
    const y = 0.3 * VH;
    txt(`וועלט ${L.name}`, VW / 2, y, 12, '#ffe27a');
    txt(L.yi, VW / 2, y + 20, 15);
    txt(L.en, VW / 2, y + 38, 9, '#bfe3ff', 'center', { weight: 500 });
    standPic(charPic(charAt(save.char).id, 'idle'), VW / 2 - 14, 0.78 * VH, 30);
    txt(`× ${game.lives}`, VW / 2 + 4, 0.78 * VH - 13, 12, '#fff', 'left');
    if (!d.bigNeed) return;
    const n = bigLvlIds(i).length;
    const line = `Big coins ${bigLvlTaken(i)}/${n} · find them all to go on`;
    txt(line, VW / 2, y + 54, 8, '#ffd700', 'center', { weight: 700 });
    txt(`Still hidden: ${bigMissTxt(i)}`, VW / 2, y + 66, 7, '#fff', 'center', { weight: 500 });
  },
};
