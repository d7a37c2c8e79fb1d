// The loose sprites at the top of assets/: the Greek soldiers, the items of the levels and the
// menorah of the title. All cut-outs with a transparent margin, drawn facing right.
import { saveWebp } from '../lib/save.mjs';
import { fit } from '../lib/paint.mjs';
import { drawSoldier, drawSoldierFlat } from './sprites/soldier.mjs';
import {
  drawGelt,
  drawDreidel,
  drawJug,
  drawAmphora,
  drawCrate,
  drawThorns,
} from './sprites/items.mjs';
import { drawMenorah } from './sprites/menorah.mjs';

const PICTURES = {
  'soldier1.webp': () => drawSoldier(1),
  'soldier2.webp': () => drawSoldier(-0.3),
  'soldier-flat.webp': drawSoldierFlat,
  'gelt.webp': drawGelt,
  'dreidel.webp': drawDreidel,
  'jug.webp': drawJug,
  'menorah.webp': drawMenorah,
  'amphora.webp': drawAmphora,
  'crate.webp': drawCrate,
  'thorns.webp': () => fit(drawThorns()),
};

export async function generate({ out }) {
  for (const [rel, draw] of Object.entries(PICTURES)) await saveWebp(draw(), out, rel, 90);
}
