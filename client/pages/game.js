// The game script: owns the canvas and the frame loop. Subsystem modules imported here register
// their scenes and extend ZT; boot runs once they are in, and window.ZT is published last.
import { CHARS, ZT_CHAR_H3 } from '../shell/characters.js';
import { boot } from '../shell/boot.js';
import { getRooms } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { toast } from '../shell/ui.js';
import { ZT, extendZT } from '../shell/zt.js';
import '../world/index.js';

extendZT({
  CHARS,
  LEVEL_INFO,
  toast,
  get ROOMS() {
    return getRooms().rooms;
  },
});
window.ZT_CHAR_H3 = ZT_CHAR_H3;
boot();
window.ZT = ZT;
