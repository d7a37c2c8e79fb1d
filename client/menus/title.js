// The loading screen and the title: the menorah lighting up candle by candle, the name of the
// game, the whole family standing along the bottom, and the first menu.
import { CHARS } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { nightBackdrop, starSky } from '../shell/sky.js';
import { txt } from '../shell/text.js';
import { drawMenorahAt } from '../world/draw/helpers.js';
import { charPic, menuList, standPic } from './common.js';

const LEFT_COUNT = 12; // the first 12 stand at the left, facing right; the rest at the right

SCENES.loading = {
  draw() {
    starSky();
    txt('...לאדנט', view.VW / 2, view.VH / 2, 12, '#ffe27a');
  },
};

/** Flames lit on the title's menorah: one more every 1/1.2 s, starting over every 8 s. */
export function titleFlames(t) {
  return 1 + Math.floor((t % 8) * 1.2);
}

/** Where the parade puts character i: x and facing. */
export function paradeSpot(i, VW, n = CHARS.length) {
  const s = Math.max(20, (VW - 170) / 2 - 10);
  const sp = Math.min(28, s / 12);
  if (i < LEFT_COUNT) return { x: 12 + i * sp, face: 1 };
  return { x: VW - 12 - (n - 1 - i) * sp, face: -1 };
}

function parade(VW, VH, t) {
  CHARS.forEach((ch, i) => {
    const { x, face } = paradeSpot(i, VW);
    const feet = VH - 8 - 3 * Math.abs(Math.sin(4 * t + i));
    standPic(charPic(ch.id, 'idle'), x, feet, 30 * ch.scale + 4, face);
  });
}

const ITEMS = [
  { yi: 'שפילן', en: 'Play', act: () => go('mode') },
  { yi: 'משפחה', en: 'Pick player', act: () => go('select') },
  { yi: 'סעטינגס', en: 'Settings', act: () => go('settings', { back: 'title' }) },
];

SCENES.title = {
  enter() {
    const audio = getAudio();
    audio.stopTrack(1);
    audio.startMusic('title');
  },
  draw() {
    const { VW, VH } = view;
    const t = shell.tNow;
    starSky();
    nightBackdrop(0.55);
    const w = Math.min(0.42 * VW, 190);
    if (getCtx()) drawMenorahAt(VW / 2 - w / 2, 0.07 * VH, w, titleFlames(t));
    txt('The Vavizazu Vovi', VW / 2, 0.47 * VH - 2, 17, '#ffe27a', 'center', { outline: 4 });
    txt('of the Zaltov Family 2026', VW / 2, 0.47 * VH + 17, 11, '#fff', 'center', {
      outline: 3,
    });
    parade(VW, VH, t);
    menuList(ITEMS, VW / 2 - 75, 0.47 * VH + 30, 150, 17);
  },
};
