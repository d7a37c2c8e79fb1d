// The copy room's numbers and the copier's points, shared by the scene's step and its drawing.
import { TS } from '../shell/screen.js';
import { FLOOR, decoded, picWidth } from './frame.js';

export const COPY = {
  aspect: 0.82, // the copier's width / height until its picture has decoded
  crawlH: 30, // a crawling copy
  sitH: 44, // the little girl sitting on the glass
  caughtK: 0.85, // a caught copy sits this much smaller
  ninnaH: 130,
  near: 3.2 * TS, // how near Ninna the player starts the copier
  feet: 70, // ... with his feet this near the floor
  pressFor: 0.5,
  feedFor: 1.15,
  sinkFor: 0.9,
  lidFor: 0.15,
  copyFrom: 0.3, // the copying clock starts here, so the first copy comes 0.35 s in
  every: 0.65,
  lastFor: 0.9,
  popFor: 0.5,
  riseFor: 0.35,
  giveAt: 0.7,
  scanSpeed: 2.4, // glass widths per second
  traySpeed: 55,
  gravity: 420,
  reach: 12, // a copy is caught within half the player's width and this
};

export const COPY_PICS = {
  open: 'assets/real/rooms/copyroom/copier.webp',
  closed: 'assets/real/rooms/copyroom/copier_closed.webp',
  sit: 'assets/real/rooms/copyroom/baby_sit.webp',
  crawl1: 'assets/real/rooms/copyroom/baby_crawl1.webp',
  crawl2: 'assets/real/rooms/copyroom/baby_crawl2.webp',
  wave: 'assets/real/rooms/copyroom/baby_wave.webp',
  stand: 'assets/real/rooms/copyroom/ninna_stand.webp',
  press: 'assets/real/rooms/copyroom/ninna_press.webp',
  clap: 'assets/real/rooms/copyroom/ninna_clap.webp',
};

/** The copier and its points from the scene record (world pixels; floor y = 192). */
export function copierLayout(def, find = decoded) {
  const h = def.h ?? 112;
  const x = def.x * TS;
  const w = picWidth(find(COPY_PICS.open), h, COPY.aspect);
  const trayY = FLOOR - def.trayY * h;
  return {
    x,
    w,
    h,
    glassY: FLOOR - def.top * h,
    glassX: x + def.babyDx * w,
    glassW: def.glassW * w,
    tray0: x + def.trayX * w,
    tray1: x + def.trayEnd * w,
    trayY,
    btnX: x - def.btnX * w,
    btnY: FLOOR - def.btnY * h,
    ninna: def.ninna * TS,
    minX: def.minX * TS,
    maxX: def.maxX * TS,
    babies: def.babies ?? 10,
  };
}
