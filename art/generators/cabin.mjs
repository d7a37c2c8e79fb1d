// assets/plane/cabin-*.webp: the three pictures of the business cabin the plane place switches
// between (aft from row 1, seat 1A with its screen, the papered pair of row 6), 1536 x 1024,
// empty seats and dark screens where the game puts the family and the pages.
import { writeWebp } from '../lib/paint-save.mjs';
import { paintAft } from './cabin/aft.mjs';
import { paintSeat } from './cabin/seat.mjs';
import { paintPair } from './cabin/pair.mjs';

export const CABIN_FILES = {
  'plane/cabin-aft.webp': paintAft,
  'plane/cabin-seat.webp': paintSeat,
  'plane/cabin-pair.webp': paintPair,
};

export async function generate({ out }) {
  for (const [rel, paint] of Object.entries(CABIN_FILES)) await writeWebp(paint(), out, rel, 86);
}
