// assets/real/rooms/: the painted back walls of the secret rooms, and Benzo's pictures for the
// simcha's band stage (playing the keyboard and singing, and cheering).
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { drawToystore, drawPaint } from './rooms/shops.mjs';
import { drawCopyroom, drawDips } from './rooms/works.mjs';
import { drawThrone, drawGallery } from './rooms/halls.mjs';
import { drawSimcha } from './rooms/simcha.mjs';
import { drawRondelle, drawDancestage } from './rooms/stage.mjs';
import { drawSedraLake, drawSwings } from './rooms/outdoors.mjs';
import { drawChomp } from './rooms/sea.mjs';
import { BENZO_POSES, drawBenzo } from './rooms/benzo.mjs';

// File, painter and width; every wall is 1024 high. The swings and the dance stage are shown
// whole at an aspect of exactly 1.5; the long rooms are wider so they repeat less often.
const WALLS = [
  ['toystore.jpg', drawToystore, 1792],
  ['paint.jpg', drawPaint, 1536],
  ['copyroom.jpg', drawCopyroom, 1792],
  ['dips.jpg', drawDips, 1792],
  ['throne.jpg', drawThrone, 1536],
  ['simcha.jpg', drawSimcha, 1792],
  ['gallery.jpg', drawGallery, 1792],
  ['rondelle.jpg', drawRondelle, 1536],
  ['dancestage2.jpg', drawDancestage, 1536],
  ['sedra_lake.jpg', drawSedraLake, 1536],
  ['swings-bg.jpg', drawSwings, 1536],
  ['chomp.jpg', drawChomp, 1536],
];

export async function generate({ out }) {
  // Each picture is encoded while the next is painted; at most two wait, to bound the memory.
  const pending = [];
  const put = async (job) => {
    pending.push(job);
    if (pending.length > 2) await pending.shift();
  };
  for (const [file, paint, w] of WALLS)
    await put(writeJpeg(paint(w), out, `real/rooms/${file}`, 84));
  for (const pose of BENZO_POSES) {
    await put(writeWebp(drawBenzo(pose), out, `real/rooms/simcha/benzo_${pose}.webp`, 90));
  }
  await Promise.all(pending);
}
