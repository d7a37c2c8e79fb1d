// assets/sukka/: the rooftop sukkah's pictures and its song. The family seated at the table
// (people/), the hanging decorations' sheet, the table things and ornaments, the city's two
// half-panoramas, the roof's and the sukkah's surfaces, two framed photographs, and the men's
// festival song, looping.
import { writeWebp } from '../lib/paint-save.mjs';
import { PEOPLE, PEOPLE_META } from './sukka/meta.mjs';
import { seatedPicture } from './sukka/people.mjs';

const DIR = 'sukka';

/** Everyone with a seated picture; haskon's chair stays empty, so he has none. */
export const SEATED = PEOPLE.filter((p) => PEOPLE_META[p.id] && p.id !== 'haskon');

export async function generate({ out }) {
  const jobs = [];
  for (const p of SEATED) {
    const { canvas } = seatedPicture(p.id, p, PEOPLE_META[p.id]);
    jobs.push(writeWebp(canvas, out, `${DIR}/people/${p.id}.webp`, 82));
  }
  await Promise.all(jobs);
}
