// Game over in Single Player: the run ends; a tap goes back to the map at once, a button only
// after a moment, so the jump that was being mashed does not skip the screen.
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { starSky } from '../shell/sky.js';
import { txt } from '../shell/text.js';
import { endRun } from '../meta/progress.js';
import { pressed } from './common.js';

export const GAMEOVER_KEYS_AFTER = 0.8;

SCENES.gameover = {
  enter() {
    getAudio().stopMusic();
    endRun();
  },
  draw() {
    const p = pressed();
    if (shell.sceneT >= GAMEOVER_KEYS_AFTER && (p.A || p.start)) return go('map');
    const { VW, VH } = view;
    starSky();
    txt('שפיל איבער', VW / 2, 0.38 * VH, 20, '#ff8a8a');
    txt('Game Over', VW / 2, 0.38 * VH + 22, 11);
    txt('?נאכאמאל פרובירן · Try again? (A)', VW / 2, 0.7 * VH, 9, '#ffe27a');
  },
  tap() {
    go('map');
  },
};
