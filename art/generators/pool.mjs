// assets/pool/: the aerial photograph the drone flies over (aerial.webp) and the wide picture
// behind the pool yard (yardreal.webp), whose bottom edge is the far edge of the deck.
import { writeWebp } from '../lib/paint-save.mjs';
import { paintAerial } from './pool/aerial.mjs';
import { paintYardBack } from './pool/yardreal.mjs';

export async function generate({ out }) {
  await writeWebp(paintAerial(), out, 'pool/aerial.webp', 84);
  await writeWebp(paintYardBack(), out, 'pool/yardreal.webp', 84);
}
