// The level's pictures: the caches of tile pictures and painted backdrop layers, emptied on
// every load and on every resize (the scale changes), and the art requests ahead of play. The
// drawing side hears of a load through the level-loaded notice.
import { onResize } from '../shell/screen.js';
import { extendZT } from '../shell/zt.js';
import { on } from './events.js';
import { world } from './state.js';
import { skyNow } from './draw/skycycle.js';
import { atlasReady } from './draw/atlas.js';
import { drawn } from './draw/backdrop.js';
import { clearTileCache } from './draw/tiles.js';
import { clearLayerCache } from './draw/layers.js';
import { clearCastleCache } from './draw/castle.js';
import { levelArtSettled, preloadLevelArt } from './draw/pics.js';
import { clearScaled } from './draw/blit.js';

const NEXT_LEVEL_DELAY = 2500;

let lastLevel = null;

/**
 * Empties the tile and backdrop picture caches (level loads and sizing). The screen-sized copies
 * of the backdrop pictures are kept when the same level loads again (a life lost, a restart):
 * making them again costs a software canvas a tenth of a second each. A new scale (`resized`)
 * also empties the sprite copies, which are made for one scale.
 */
export function clearArtCaches(resized = false, level = null) {
  clearTileCache();
  clearLayerCache();
  clearCastleCache();
  if (resized || level !== lastLevel) clearScaled(resized);
  if (!resized) lastLevel = level;
}

onResize(() => clearArtCaches(true, lastLevel));
on('levelLoaded', ({ level }) => {
  clearArtCaches(false, level);
  requestLevelArt(level);
});

// What the drawing chose, for tests: the last backdrop and whether the atlas is in use.
extendZT({
  get art() {
    const L = world.LV;
    return { bg: drawn.bg, atlas: atlasReady(), sky: L ? skyNow(L) : null };
  },
});

export { levelArtSettled };

/** Requests level idx's art now and the next level's 2.5 s later. */
export function requestLevelArt(idx) {
  preloadLevelArt(idx);
  setTimeout(() => preloadLevelArt(idx + 1), NEXT_LEVEL_DELAY);
}
