// The loading screen and the title. The title stays small for now: the name in both languages
// over the night sky, and a prompt once there is a next scene to go to.
import { getAudio, getInput } from './globals.js';
import { SCENES, go, shell } from './scenes.js';
import { view } from './screen.js';
import { nightBackdrop, starSky } from './sky.js';
import { txt } from './text.js';

const NEXT = 'mode';

SCENES.loading = {
  draw() {
    starSky();
    txt('...לאדנט', view.VW / 2, view.VH / 2, 12, '#ffe27a');
  },
};

function leaveTitle() {
  if (!SCENES[NEXT]) return;
  getAudio().sfx('select');
  go(NEXT);
}

SCENES.title = {
  enter() {
    getAudio().stopTrack(1);
    getAudio().startMusic('title');
  },
  draw() {
    const { VW, VH } = view;
    starSky();
    nightBackdrop(0.55);
    txt('משפחה זאלטאוו · חנוכה 2026', VW / 2, 0.3 * VH, 13, '#fff', 'center', { outline: 3 });
    txt('The Vavizazu Vovi', VW / 2, 0.47 * VH - 2, 17, '#ffe27a', 'center', { outline: 4 });
    txt('of the Zaltov Family 2026', VW / 2, 0.47 * VH + 17, 11, '#fff', 'center', {
      outline: 3,
    });
    if (!SCENES[NEXT]) return;
    const p = getInput()?.pressed;
    if (p && (p.A || p.start)) {
      leaveTitle();
      return;
    }
    const a = 0.45 + 0.45 * Math.abs(Math.sin(2.5 * shell.tNow));
    txt('דריקט א קנעפל', VW / 2, 0.74 * VH, 9, '#ffe27a', 'center', { alpha: a });
    txt('Press Enter or A · tap to play', VW / 2, 0.74 * VH + 13, 7, '#fff', 'center', {
      alpha: a,
      weight: 500,
    });
  },
  tap() {
    leaveTitle();
  },
};
