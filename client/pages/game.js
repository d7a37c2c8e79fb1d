// The game script: owns the canvas and the frame loop. Subsystem modules imported here register
// their scenes and extend ZT; window.ZT is published last.
import { ZT } from '../shell/zt.js';

window.ZT = ZT;
