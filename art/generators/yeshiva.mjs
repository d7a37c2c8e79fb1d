// assets/yeshiva/: everything the classroom shows and plays (its street front, quillan359.webp,
// comes from street359.mjs). The students' cut-outs at the heights and aspects the scene places
// them at, the father's still and his looping film on green, the room's surfaces and fittings,
// and the lesson's recording, spoken line by line inside its subtitles' windows.
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { FIG } from '../../client/places/yeshiva/data.js';
import { paintStudent } from './yeshiva/students.mjs';
import { ceilTile, floor, wall, wood } from './yeshiva/surfaces.mjs';
import { gemara, notebook, sefer, shelf, whiteboard } from './yeshiva/books.mjs';
import { clock, coats, troffer, view } from './yeshiva/fittings.mjs';
import { teacherStill, teacherFilm } from './yeshiva/teacher.mjs';
import { recordShiur } from './yeshiva/shiur.mjs';

const DIR = 'yeshiva';

/** The pictures other than the students': file, painter, quality. */
export const PICTURES = [
  ['floor.jpg', floor],
  ['wall.jpg', wall],
  ['wood.jpg', wood],
  ['shelf.jpg', shelf],
  ['view.jpg', view],
  ['ceiltile.webp', ceilTile],
  ['troffer.webp', troffer],
  ['whiteboard.webp', whiteboard],
  ['coats.webp', coats],
  ['clock.webp', clock],
  ['notebook.webp', notebook],
  ['gemara.webp', gemara],
  ['sefer.webp', sefer],
];

async function save(canvas, out, file) {
  const rel = `${DIR}/${file}`;
  if (file.endsWith('.jpg')) await writeJpeg(canvas, out, rel, 80);
  else await writeWebp(canvas, out, rel, 80);
}

export async function generatePictures(out) {
  for (const fig of FIG) await save(paintStudent(fig), out, fig.file);
  for (const [file, paint] of PICTURES) await save(paint(), out, file);
  await save(teacherStill(), out, 'totty.webp');
}

export async function generate({ out }) {
  await generatePictures(out);
  await teacherFilm(out, DIR);
  await recordShiur(out, DIR);
}
