// The family's pictures: for each of the 23 characters, assets/chars/<id>/ holds the standing,
// running and jumping pictures (facing right), the picture from behind (for the 3D places) and a
// square head-and-shoulders portrait. All are painted by code from one table of looks
// (chars/looks.mjs) by one figure painter, so everyone shares the game's style.
import { saveWebp } from '../lib/save.mjs';
import { POSES, renderPortrait, renderPoses } from './chars/figure.mjs';
import { IDS, LOOKS } from './chars/looks.mjs';

export async function generate({ out }) {
  const jobs = [];
  for (const id of IDS) {
    const look = LOOKS[id];
    const pics = renderPoses(look);
    for (const pose of POSES) jobs.push(saveWebp(pics[pose], out, `chars/${id}/${pose}.webp`, 90));
    jobs.push(saveWebp(renderPortrait(look), out, `chars/${id}/portrait.webp`, 90));
  }
  await Promise.all(jobs);
}
