// assets/sukka/: the rooftop sukkah's pictures and its song. The family seated at the table
// (people/), the hanging decorations' sheet, the table things and ornaments, the city's two
// half-panoramas, the roof's and the sukkah's surfaces, two framed photographs, and the men's
// festival song, looping.
import path from 'node:path';
import { writeMp3 } from '../lib/dsp.mjs';
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { mulberry32, seedOf } from '../lib/rng.mjs';
import { PEOPLE, PEOPLE_META } from './sukka/meta.mjs';
import { drawDeco } from './sukka/deco.mjs';
import { ITEMS } from './sukka/items.mjs';
import { seatedPicture } from './sukka/people.mjs';
import { kosel, yerush } from './sukka/photos.mjs';
import { drawSkies } from './sukka/sky.mjs';
import { linenWall, roofPavers, rug, schach } from './sukka/surfaces.mjs';
import { vesamachta } from './sukka/song.mjs';

const DIR = 'sukka';

/** Everyone with a seated picture; haskon's chair stays empty, so he has none. */
export const SEATED = PEOPLE.filter((p) => PEOPLE_META[p.id] && p.id !== 'haskon');

export async function generate({ out }) {
  const jobs = [writeWebp(drawDeco(), out, `${DIR}/deco.webp`, 82)];
  for (const [name, draw] of Object.entries(ITEMS)) {
    jobs.push(writeWebp(draw(), out, `${DIR}/${name}.webp`, 82));
  }
  jobs.push(writeWebp(roofPavers(), out, `${DIR}/roof-pavers.webp`, 80));
  jobs.push(writeWebp(schach(), out, `${DIR}/schach.webp`, 80));
  jobs.push(writeJpeg(linenWall(), out, `${DIR}/wall.jpg`, 80));
  jobs.push(writeJpeg(rug(), out, `${DIR}/rug.jpg`, 80));
  jobs.push(writeJpeg(kosel(), out, `${DIR}/kosel.jpg`, 80));
  jobs.push(writeJpeg(yerush(), out, `${DIR}/yerush.jpg`, 80));
  const { west, east } = drawSkies();
  jobs.push(writeWebp(west, out, `${DIR}/sky-w.webp`, 80));
  jobs.push(writeWebp(east, out, `${DIR}/sky-e.webp`, 80));
  for (const p of SEATED) {
    const { canvas } = seatedPicture(p.id, p, PEOPLE_META[p.id]);
    jobs.push(writeWebp(canvas, out, `${DIR}/people/${p.id}.webp`, 82));
  }
  await Promise.all(jobs);
  // 128 kbit/s stereo; the encoder's delay and padding are recorded in the file's header, so a
  // decoder gives back exactly the loop's samples.
  const song = vesamachta(mulberry32(seedOf('vesamachta')));
  writeMp3(path.join(out, DIR, 'vesamachta.mp3'), song, 128);
}
