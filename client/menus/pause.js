// The pause menu over the frozen level: resume, restart, leave for the map (or, in Family Play,
// the title with the game kept), or the settings.
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { dim } from '../shell/sky.js';
import { panel, txt } from '../shell/text.js';
import { famPauseToTitle } from '../meta/family.js';
import { pauseToMap } from '../meta/progress.js';
import { famOn } from '../meta/save.js';
import { game, world } from '../world/state.js';
import { renderLevel } from '../world/render.js';
import { controlsHint, menuList, pressed, returnTo } from './common.js';

export const RESUME_AFTER = 0.15;

export function resume() {
  returnTo('level');
  const L = world.LV;
  if (L && L.music) getAudio().startMusic(L.music);
}

function restart() {
  game.check = null;
  if (world.P) game.carryForm = world.P.form;
  go('intro', { level: game.level });
}

/** The rows of the pause menu for the current mode. */
export function pauseItems(family = famOn()) {
  return [
    { yi: 'ווייטער', en: 'Resume', act: resume },
    { yi: 'נאכאמאל', en: 'Restart level', act: restart },
    family
      ? { yi: 'מעניו', en: 'Menu (Family Play is saved)', act: famPauseToTitle }
      : {
          yi: 'מאפע',
          en: 'World map',
          act: () => {
            pauseToMap();
            go('map');
          },
        },
    { yi: 'סעטינגס', en: 'Settings & controller', act: () => go('settings', { back: 'pause' }) },
  ];
}

/** The frozen level under a dimming veil (also behind the settings opened from here). */
export function frozenLevel(d) {
  renderLevel();
  dim(d);
}

SCENES.pause = {
  enter() {
    const audio = getAudio();
    audio.sfx('pause');
    audio.stopMusic();
  },
  draw() {
    const { VW, VH } = view;
    if (pressed().start && shell.sceneT >= RESUME_AFTER) return resume();
    frozenLevel(0.55);
    panel(VW / 2 - 100, 14, 200, 22);
    txt('פויזע · Paused', VW / 2, 25, 11, '#ffe27a');
    controlsHint(VW / 2, VH - 10);
    menuList(pauseItems(), VW / 2 - 90, 42, 180, 19, resume, { noStart: true });
  },
};
