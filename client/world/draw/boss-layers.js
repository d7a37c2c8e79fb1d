// The boss level's layers in the frame: the castle's darkening after the tiles, the lava and
// the falling fire, the outro's light and cloud, and the outro's words over the HUD.
import { shell } from '../../shell/scenes.js';
import { world } from '../state.js';
import { yhOutro } from '../boss-outro.js';
import { registerDraw } from './registry.js';
import { castleTint } from './castle.js';
import { drawLava, drawFallingFire } from './castle-lava.js';
import { drawYhOutro, drawYhOverlay } from './boss-outro.js';

const bossLevel = (L) => !!L && !L.room && L.name === '1-5';

registerDraw('afterTiles', 'castle', (c, eye) => {
  if (bossLevel(world.LV)) castleTint(c, eye);
});

registerDraw('world', 'lava', (c, eye) => {
  const L = world.LV;
  if (!bossLevel(L)) return;
  drawLava(c, L, eye, shell.tNow);
  drawFallingFire(c, L.lava, shell.tNow);
  if (yhOutro.run) drawYhOutro(c, eye);
});

registerDraw('overHud', 'outro', (c) => {
  if (yhOutro.run && bossLevel(world.LV)) drawYhOverlay(c);
});
