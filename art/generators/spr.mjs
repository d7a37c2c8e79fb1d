// assets/real/spr/: the power-up pictures, the shield and the six toilet pictures. Cut-outs with
// a transparent margin, drawn facing right.
import { saveWebp } from '../lib/save.mjs';
import { fit } from '../lib/paint.mjs';
import {
  drawMegajar,
  drawMinijar,
  drawDonut,
  drawLatke,
  drawCookie,
  drawLamp,
  drawShield,
} from './spr/food.mjs';
import { drawToilet, drawToiletFly, drawToiletFlat, drawToiletLid } from './spr/toilet.mjs';

const PICTURES = {
  'megajar.webp': () => fit(drawMegajar()),
  'minijar.webp': () => fit(drawMinijar()),
  'donut.webp': () => fit(drawDonut()),
  'latke.webp': drawLatke,
  'cookie.webp': () => fit(drawCookie()),
  'lamp.webp': drawLamp,
  'shield.webp': drawShield,
  'toilet1.webp': () => fit(drawToilet(1)),
  'toilet2.webp': () => fit(drawToilet(-1)),
  'toilet-fly1.webp': () => drawToiletFly(true),
  'toilet-fly2.webp': () => drawToiletFly(false),
  'toilet-flat.webp': () => fit(drawToiletFlat()),
  'toilet-lid.webp': drawToiletLid,
};

export async function generate({ out }) {
  for (const [name, draw] of Object.entries(PICTURES)) {
    await saveWebp(draw(), out, `real/spr/${name}`, 90);
  }
}
