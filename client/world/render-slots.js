// Layers of the level frame that belong to features not written yet. Each slot draws nothing;
// the painted backdrops, the boss's lava and outro, the street features, the rooms' scenes, the
// player's glow and the dance show's front layer fill them in.

/** Slot: the painted backdrop over the plain sky (screen space). */
export function drawBackdrop() {}
/** Slot: right after the tiles, the boss castle's darkening (world space). */
export function drawAfterTiles() {}
/** Slot: lava, the boss outro's light and cloud, the door of 359, the ladder of 337, the family
 * house's box, gate and drone, the cloud ladder and plane, a room's big coin and scene layers. */
export function drawWorldFeatures() {}
/** Slot: the level's painted-backdrop record (tint, motes) for the atmosphere layer. */
export function backdropRecord() {
  return null;
}
/** Slot: the player's glow in dark levels (world space). */
export function drawPlayerGlow() {}
/** Slot: the dance show's front layer (world space). */
export function drawStageFront() {}
/** Slot: the full-screen fades of the turning street, the ladder, the cloud ladder, the drone. */
export function drawStreetFades() {}
/** Slot: over the HUD, the dance studio's letter zoom and the boss outro's words. */
export function drawOverHud() {}
