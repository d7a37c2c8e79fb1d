// Where the level end and the query hand over to the closing film. The film's module registers
// its starter here when it is written; until then the game goes straight on to the ending.
import { go } from './scenes.js';

export const finaleLink = { start: null };

export function startFinale(opts = {}) {
  if (typeof finaleLink.start === 'function') return finaleLink.start(opts);
  return go('ending');
}
