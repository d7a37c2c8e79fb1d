// assets/real/rooms/dips/: the dip factory's machines (lever, vat, pot on its stove, roaster,
// belt, filling machine, truck), what goes into the dips, and the containers, empty and full.
import { writeWebp } from '../lib/paint-save.mjs';
import {
  drawBelt,
  drawFiller,
  drawLever,
  drawPot,
  drawRoast,
  drawTruck,
  drawVat,
} from './dips/machines.mjs';
import {
  drawCup,
  drawEggplant,
  drawGarlic,
  drawJalapeno,
  drawMayo,
  drawMushroom,
  drawOil,
  drawOnion,
  drawSalt,
  drawTomato,
} from './dips/food.mjs';
import { DIPS } from '../../client/rooms/dips-layout.js';

const PICTURES = {
  lever: drawLever,
  vat: drawVat,
  roast: drawRoast,
  belt: drawBelt,
  filler: drawFiller,
  truck: drawTruck,
  pot: drawPot,
  tomato: drawTomato,
  jalapeno: drawJalapeno,
  mushroom: drawMushroom,
  eggplant: drawEggplant,
  onion: drawOnion,
  garlic: drawGarlic,
  oil: drawOil,
  salt: drawSalt,
  mayo: drawMayo,
  cup: () => drawCup(),
  ...Object.fromEntries(DIPS.map((d) => [`cup_${d.key}`, () => drawCup(d.done)])),
};

export async function generate({ out }) {
  await Promise.all(
    Object.entries(PICTURES).map(([name, draw]) =>
      writeWebp(draw(), out, `real/rooms/dips/${name}.webp`, 90),
    ),
  );
}
