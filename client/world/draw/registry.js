// The level frame's named layers that features draw into. The frame draws the tiles, the
// entities, the player and the HUD itself and walks these slots at their places:
//   backdrop   screen space, first: the first drawer that answers draws the whole backdrop
//   afterTiles world space, right after the tiles
//   world      world space, before the entities (lava, the outro's cloud, a room's coin)
//   front      world space, over the player (a stage's front)
//   fades      screen space, over the world (full-screen fades of a sequence)
//   overHud    screen space, over the HUD (big words, a letter's zoom)

const SLOTS = {
  backdrop: [],
  afterTiles: [],
  world: [],
  front: [],
  fades: [],
  overHud: [],
};

/**
 * Registers a drawer in a slot, ordered by `order` (lower first); the same id replaces.
 * A backdrop drawer returns the name of what it drew, or a falsy value to pass.
 * @param {keyof SLOTS} slot
 * @param {string} id
 * @param {(c: CanvasRenderingContext2D, eye: { x: number, y: number }) => unknown} draw
 */
export function registerDraw(slot, id, draw, order = 0) {
  const list = SLOTS[slot];
  if (!list) throw new Error(`no draw slot ${slot}`);
  const i = list.findIndex((d) => d.id === id);
  if (i >= 0) list.splice(i, 1);
  list.push({ id, draw, order });
  list.sort((a, b) => a.order - b.order);
}

/** Draws every drawer of a slot, in order. */
export function drawSlot(slot, c, eye) {
  for (const d of SLOTS[slot]) d.draw(c, eye);
}

/** The first backdrop drawer that draws, by what it drew; null when none did. */
export function drawBackdropSlot(c, eye) {
  for (const d of SLOTS.backdrop) {
    const drew = d.draw(c, eye);
    if (drew) return drew;
  }
  return null;
}
