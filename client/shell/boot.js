// Page boot, in order: size the canvas, build the touch pad, wire the buttons, read the levels,
// show the loading scene and start the loop, load the pictures, then listen for hiding and
// gestures. When the pictures have settled the game starts where the address says.
import { IMG, imgLoad, loadImages } from './assets.js';
import { getInput } from './globals.js';
import { LEVEL_INFO, collectLevelInfo } from './levelinfo.js';
import { startLoop } from './loop.js';
import { startFromQuery } from './query.js';
import { SCENES, bindPad, go, shell, tapAt } from './scenes.js';
import { bindCanvas, resize, view } from './screen.js';
import { makeSprites } from './sprites.js';
import { wireAudioUnlock, wireButtons, wireHide, wakeAudio, wirePadToasts } from './ui.js';
import { ZT, extendZT } from './zt.js';

function afterPictures(win) {
  try {
    makeSprites();
  } catch (e) {
    console.error(e);
  }
  const start = startFromQuery(win.location.search, LEVEL_INFO.length);
  if (start.finale && typeof ZT.startFinale === 'function') ZT.startFinale(start.finale);
  else if (start.scene && SCENES[start.scene]) go(start.scene, start.data);
  else go('title');
}

function wireCanvas(cv) {
  cv.addEventListener('pointerdown', (e) => {
    wakeAudio();
    tapAt((e.clientX * view.DPR) / view.SC, (e.clientY * view.DPR) / view.SC);
  });
}

export function boot(win = window, doc = document) {
  const cv = doc.getElementById('cv');
  bindCanvas(cv);
  bindPad(doc.getElementById('pad'));
  win.addEventListener('resize', () => resize(win));
  resize(win);
  // The page marks itself as a touch device so the rotate notice can show in portrait.
  if ('ontouchstart' in win || win.navigator.maxTouchPoints > 0) {
    doc.documentElement.classList.add('touch');
  }
  getInput()?.buildOverlay();
  wireButtons(doc);
  wirePadToasts();
  collectLevelInfo();
  go('loading');
  startLoop();
  wireCanvas(cv);
  loadImages({ done: () => afterPictures(win) });
  wireHide(doc);
  wireAudioUnlock(win);
}

extendZT({
  get IMG() {
    return IMG;
  },
  get imgPending() {
    return imgLoad.pending;
  },
  get shell() {
    return shell;
  },
  get view() {
    return view;
  },
});
