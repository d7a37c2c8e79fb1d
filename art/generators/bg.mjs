// assets/bg/: the two painted street strips the levels scroll once across (Quillan Street for
// key 1-1, Florida for key 1-2) and the family house's banner. The sky is left see-through:
// the game paints its own sky gradient behind the strips.
import { writeWebp } from '../lib/paint-save.mjs';
import { drawQuillan } from './bg/quillan.mjs';
import { drawFlorida, drawBanner } from './bg/florida.mjs';

export async function generate({ out }) {
  await writeWebp(drawQuillan(), out, 'bg/1-1/street-tall.webp', 82);
  await writeWebp(drawFlorida(), out, 'bg/1-2/street.webp', 82);
  await writeWebp(drawBanner(), out, 'bg/1-2/banner.webp', 90);
}
