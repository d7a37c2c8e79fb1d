// The game script: owns the canvas and the frame loop. Subsystem modules imported here register
// their scenes and extend ZT; the save is read before boot, and window.ZT is published last.
// The error record comes first, so it hears everything after it.
import '../shell/errors.js';
import { CHARS, ZT_CHAR_H3 } from '../shell/characters.js';
import { boot } from '../shell/boot.js';
import { getRooms } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { toast } from '../shell/ui.js';
import { ZT, extendZT } from '../shell/zt.js';
import { go } from '../shell/scenes.js';
import { loadSave, save } from '../meta/save.js';
import { FAM_ORDER, famBegin } from '../meta/family.js';
import { finishLevel } from '../meta/progress.js';
import { ZT_BIG } from '../meta/bigcoins.js';
import { drawCoin2D } from '../shell/coin2d.js';
import { die } from '../world/player-life.js';
import { finaleLink } from '../shell/finale-link.js';
import { startFinale } from '../places/finale.js';
import '../world/index.js';
import '../rooms/index.js';
import '../places/open.js';
import '../menus/index.js';

// The level end, the page query and ZT open the closing film through this one starter.
finaleLink.start = startFinale;

extendZT({
  CHARS,
  startFinale,
  LEVEL_INFO,
  toast,
  get ROOMS() {
    return getRooms().rooms;
  },
  get save() {
    return save;
  },
  fam: {
    begin: famBegin,
    order: FAM_ORDER,
    die: () => die(false),
    totals: () => go('famtotals'),
    finish: () => finishLevel(),
  },
});
window.ZT_CHAR_H3 = ZT_CHAR_H3;
window.ZT_BIG = ZT_BIG;
window.ZT_COIN2D = drawCoin2D;
loadSave();
boot();
window.ZT = ZT;
