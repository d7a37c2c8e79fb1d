// assets/real/rooms/copyroom/: the copy room's photocopier (lid open and shut), Ninna standing,
// pressing its green button and clapping, and her little sister sitting, waving and crawling.
// The people are painted with the family's rig so they look as in their character pictures.
import { writeWebp } from '../lib/paint-save.mjs';
import { COPIER, COPIER_H, COPIER_W, drawCopier } from './copyroom/copier.mjs';
import { renderPeople } from './copyroom/person.mjs';
import {
  BABY_LOW,
  NINNA,
  babyCrawl,
  babySit,
  babyWave,
  ninnaClap,
  ninnaPress,
  ninnaStand,
} from './copyroom/poses.mjs';

// The room's layout (world pixels): Ninna's middle and drawn height, the copier's middle and
// height. Her hand lands on the button drawn from these.
const ROOM = { ninna: 17.2 * 16, ninnaH: 130, copier: 22 * 16, copierH: 112 };
const NINNA_HP = 470;

/** Ninna's three pictures, her reaching hand on the copier's button. */
function ninnaPictures() {
  const w = (ROOM.copierH * COPIER_W) / COPIER_H;
  const bx = ROOM.copier + COPIER.btnX * w - ROOM.ninna; // from her middle, world px
  const by = ROOM.copierH * COPIER.btnY; // above the floor
  // The first pass fixes the frame (the reaching hand does not change its height); the second
  // puts the hand where the button falls in that frame.
  const guess = renderPeople(NINNA, [ninnaPress([0.4, 0.45])], { hp: NINNA_HP });
  const k = guess.H / ROOM.ninnaH; // picture px per world px
  const [x0, y0] = guess.toPx([0, 0]);
  const target = [(guess.W / 2 + bx * k - x0) / NINNA_HP, (guess.H - by * k - y0) / NINNA_HP];
  const hand = [target[0] - 0.02, target[1] + 0.004];
  return renderPeople(NINNA, [ninnaStand(), ninnaPress(hand), ninnaClap()], { hp: NINNA_HP }).pics;
}

export async function generate({ out }) {
  const dir = 'real/rooms/copyroom';
  const [stand, press, clap] = ninnaPictures();
  const [sit, wave] = renderPeople(BABY_LOW, [babySit(), babyWave()], { hp: 300 }).pics;
  const [crawl1, crawl2] = renderPeople(BABY_LOW, [babyCrawl(0), babyCrawl(1)], { hp: 230 }).pics;
  const pictures = {
    copier: drawCopier(true),
    copier_closed: drawCopier(false),
    ninna_stand: stand,
    ninna_press: press,
    ninna_clap: clap,
    baby_sit: sit,
    baby_wave: wave,
    baby_crawl1: crawl1,
    baby_crawl2: crawl2,
  };
  await Promise.all(
    Object.entries(pictures).map(([name, pic]) => writeWebp(pic, out, `${dir}/${name}.webp`, 90)),
  );
}
