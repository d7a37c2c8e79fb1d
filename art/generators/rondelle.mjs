// assets/real/rooms/rondelle/: Gelka's dance studio. The studio's sign lit and unlit, the school's
// letter (big enough to read close up) with its hand and shoe, Gelka teaching, sad and reaching
// up to the sign, and her five pupils dancing.
import { writeWebp } from '../lib/paint-save.mjs';
import { GELKA_NAMES, GIRL_COUNT, drawGelka, drawGirl } from './rondelle/people.mjs';
import { drawSign } from './rondelle/sign.mjs';
import { drawHand, drawLetter, drawShoe } from './rondelle/letter.mjs';

const DIR = 'real/rooms/rondelle';

export async function generate({ out }) {
  const jobs = [
    writeWebp(drawSign(true), out, `${DIR}/sign_on.webp`, 90),
    writeWebp(drawSign(false), out, `${DIR}/sign_off.webp`, 90),
    writeWebp(drawLetter(), out, `${DIR}/letter_hd.webp`, 88),
    writeWebp(drawHand(), out, `${DIR}/hand.webp`, 90),
    writeWebp(drawShoe(), out, `${DIR}/shoe.webp`, 90),
  ];
  for (const name of GELKA_NAMES)
    jobs.push(writeWebp(drawGelka(name), out, `${DIR}/gelka_${name}.webp`, 90));
  for (let i = 0; i < GIRL_COUNT; i++)
    jobs.push(writeWebp(drawGirl(i), out, `${DIR}/girl${i}.webp`, 90));
  await Promise.all(jobs);
}
