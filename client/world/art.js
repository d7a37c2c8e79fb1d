// The level's pictures. Not written yet: these slots do nothing, and the tiles are code-drawn.

/** Slot: clears the tile and backdrop picture caches (on every load). */
export function clearArtCaches() {}

/** Slot: requests level idx's art now and the next level's 2.5 s later. */
export function requestLevelArt() {}
