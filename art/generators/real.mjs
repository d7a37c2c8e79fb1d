// The loose pictures of assets/real/: the lava castle behind the boss level, the smoke monster
// reaching (a) and with arms raised (b), and the drone of the Florida street.
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { drawCastle, drawTempter } from './real/boss.mjs';
import { drawDrone } from './real/drone.mjs';

export async function generate({ out }) {
  await writeJpeg(drawCastle(), out, 'real/castle-lava.jpg', 84);
  await writeWebp(drawTempter('reach'), out, 'real/tempter-a.webp', 88);
  await writeWebp(drawTempter('up'), out, 'real/tempter-b.webp', 88);
  await writeWebp(drawDrone(), out, 'real/drone.webp', 90);
}
