// After the last level the closing film starts: the game's music stops, the black waiting scene
// takes the canvas, the film's module is loaded on first use (and kept), and it is opened with
// the game's audio and the family's heights. A module that fails to load or to open leads
// straight to the ending scene. The game script registers this as the shell's finale starter.
import { getAudio } from '../shell/globals.js';
import { go } from '../shell/scenes.js';
import { CHARS, DEFAULT_H3 } from '../shell/characters.js';
import { wakeAudio } from '../shell/ui.js';

export const FINALE_VERSION = 9;
const CLOUD = 'cloud';
const TRACK_FADE = 1.5;

/** The seam that loads the film's module (tests replace it). The address is put together at
 * run time so the bundler leaves the on-demand module alone (a template would become a glob);
 * it resolves against the game script, js/game.js. */
export const finaleIO = {
  module: null, // the loading (then loaded) module, kept for later
  load(dir = 'finale') {
    const url = ['.', dir, `${dir}.js?v=${FINALE_VERSION}`].join('/');
    return import(url);
  },
};

/** The options the film is opened with. */
export function finaleOptions(opts = {}) {
  const audio = getAudio();
  const owner = audio.track === CLOUD || !!opts.ownerMusic;
  return {
    audioCtx: audio.ctx,
    out: audio.master,
    muted: audio.muted === true,
    facesVersion: globalThis.ZT_FACES_VERSION || 1,
    t: Number(opts.t) || 0,
    tapToStart: !!opts.tapToStart,
    ownerMusic: owner,
    onReplay: owner ? () => getAudio().playTrack(CLOUD) : undefined,
    chars: CHARS.map((c) => ({ id: c.id, h3: c.h3 ?? DEFAULT_H3 })),
    onEnd() {
      getAudio().stopTrack(TRACK_FADE);
      go('ending');
    },
  };
}

function failed(e) {
  console.error(e);
  go('ending');
}

/** Starts the closing film (the level end after the last level, the page query, ZT). */
export function startFinale(opts = {}) {
  const audio = getAudio();
  audio.stopMusic();
  go('finale');
  wakeAudio();
  // The options are taken now, while the cloud song still counts as the current track.
  const o = finaleOptions(opts);
  finaleIO.module ??= finaleIO.load();
  return Promise.resolve(finaleIO.module)
    .then((m) => m.openFinale(o))
    .catch((e) => {
      finaleIO.module = null;
      failed(e);
    });
}
