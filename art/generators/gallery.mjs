// assets/real/rooms/gallery/: Haskon at his desk (working, and proud) and his 24 drawings for the
// gallery wall, in hanging order.
import { writeWebp } from '../lib/paint-save.mjs';
import { drawDesk } from './gallery/desk.mjs';
import { DRAWING_COUNT, drawDrawing } from './gallery/drawings.mjs';

const DIR = 'real/rooms/gallery';

export async function generate({ out }) {
  const jobs = [
    writeWebp(drawDesk(false), out, `${DIR}/desk.webp`, 90),
    writeWebp(drawDesk(true), out, `${DIR}/desk_proud.webp`, 90),
  ];
  for (let i = 0; i < DRAWING_COUNT; i++) {
    const name = `p${String(i + 1).padStart(2, '0')}.webp`;
    jobs.push(writeWebp(drawDrawing(i), out, `${DIR}/${name}`, 86));
  }
  await Promise.all(jobs);
}
