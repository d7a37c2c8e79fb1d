// The game's side of opening a place: the music stops, the place's waiting scene takes the
// canvas, the module is loaded on first use (and kept) and opened with the game's audio; a
// module that fails to load or throws while opening is logged and left at once.
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { toast, wakeAudio } from '../shell/ui.js';
import { who } from '../world/state.js';
import { placeLink } from '../world/placelink.js';

/** Each place: its module's folder beside the game script, version, opener and waiting scene. */
export const PLACES = {
  roof: { dir: 'sukkah', version: 39, opener: 'openRoof', scene: 'roof' },
  pool: { dir: 'pool', version: 20, opener: 'openPool', scene: 'pool', extra: { mode: 'drone' } },
  classroom: { dir: 'yeshiva', version: 15, opener: 'openClass', scene: 'classroom' },
  plane: { dir: 'plane', version: 17, opener: 'openPlane', scene: 'plane' },
};

const NOT_OPEN = 'עס איז נאך פארמאכט · Not open yet';
// An opener that throws is most often a browser without what the place needs (no WebGL).
const CANNOT_SHOW = 'דא קען מען עס נישט ווייזן · This browser cannot show this place';

/** The loading seam (tests replace `load`). The address is put together at run time so the
 * bundler leaves the on-demand modules alone; it resolves against js/game.js. */
export const placeIO = {
  modules: {},
  load(dir, version) {
    return import(['.', dir, `${dir}.js?v=${version}`].join('/'));
  },
};

/** The options a place is opened with. */
export function placeOptions(place, onExit) {
  const p = PLACES[place];
  const audio = getAudio();
  return {
    audioCtx: audio.ctx,
    out: audio.master,
    muted: !!audio.muted,
    char: who.ch?.id,
    version: p.version,
    onExit,
    ...(p.extra || {}),
  };
}

/** Opens a place; `leave` is called when it closes, or at once if it cannot open. */
export async function openPlace(place, leave) {
  const p = PLACES[place];
  const audio = getAudio();
  audio.stopMusic();
  if (SCENES[p.scene]) go(p.scene);
  wakeAudio();
  // The level comes back only from the waiting scene: a leave after the player went elsewhere
  // (the pause menu's exit) does nothing.
  const back = () => {
    if (shell.scene === p.scene || !SCENES[p.scene]) leave();
  };
  let mod;
  try {
    placeIO.modules[place] ||= placeIO.load(p.dir, p.version);
    mod = await placeIO.modules[place];
  } catch (e) {
    // Not kept: the next visit tries the load again. The player is told, not left wondering.
    delete placeIO.modules[place];
    console.warn(`the ${place} could not load`, e);
    toast(NOT_OPEN);
    back();
    return;
  }
  try {
    mod[p.opener](placeOptions(place, back));
  } catch (e) {
    console.error(`the ${place} could not open`, e);
    toast(CANNOT_SHOW);
    back();
  }
}

placeLink.open = (place, leave) => {
  openPlace(place, leave);
};
