// The level's pictures: the caches of tile pictures and painted backdrop layers, emptied on
// every load and on every resize (the scale changes), and the art requests ahead of play.
import { onResize } from '../shell/screen.js';
import { extendZT } from '../shell/zt.js';
import { atlasReady } from './draw/atlas.js';
import { drawn } from './draw/backdrop.js';
import { clearTileCache } from './draw/tiles.js';
import { clearLayerCache } from './draw/layers.js';
import { clearCastleCache } from './draw/castle.js';
import { clearRoomCache } from './draw/roombg.js';
import { preloadLevelArt } from './draw/pics.js';
import { clearScaled } from './draw/blit.js';

const NEXT_LEVEL_DELAY = 2500;

/** Empties the tile and backdrop picture caches (level loads and sizing; `resized` also the
 * sprite copies, which are made for one scale). */
export function clearArtCaches(resized = false) {
  clearTileCache();
  clearLayerCache();
  clearCastleCache();
  clearRoomCache();
  clearScaled(resized);
}

onResize(() => clearArtCaches(true));

// What the drawing chose, for tests: the last backdrop and whether the atlas is in use.
extendZT({
  get art() {
    return { bg: drawn.bg, atlas: atlasReady() };
  },
});

/** Requests level idx's art now and the next level's 2.5 s later. */
export function requestLevelArt(idx) {
  preloadLevelArt(idx);
  setTimeout(() => preloadLevelArt(idx + 1), NEXT_LEVEL_DELAY);
}
