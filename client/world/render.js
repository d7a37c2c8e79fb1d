// One frame of the running level, back to front. Drawing reads the simulation and never changes
// it: the shaken, pixel-rounded camera lives in a local record for this frame only.
import { view, getCtx } from '../shell/screen.js';
import { shell } from '../shell/scenes.js';
import { drawAtmosphere } from '../shell/atmosphere.js';
import { cam, ENTS, FX, POPS, world } from './state.js';
import { travel } from './pipes.js';
import { drawPipes, drawPipeHints, drawPipeFade } from './draw/pipes.js';
import { nearView } from './camera.js';
import { coveredFrom, drawTiles } from './draw/tiles.js';
import { clipped } from './draw/blit.js';
import { drawEntity } from './draw/ents.js';
import { drawParticle, drawPop } from './draw/fx.js';
import { drawPlayer } from './draw/player.js';
import { drawBG } from './draw/backdrop.js';
import { REAL_BG_FOR } from './draw/realbg.js';
import { playerGlow } from './draw/player.js';
import { drawHUD } from './draw/hud.js';
import { drawSlot } from './draw/registry.js';
import './draw/feature-layers.js';
import './art.js';

const DRAW_MARGIN = 64; // entities this close to the view are drawn
const SHAKE = 2;

// The camera for this frame: shaken while cam.shake lasts, rounded to whole canvas pixels.
function eyeOf() {
  let x = cam.x;
  let y = cam.y;
  if (cam.shake > 0) {
    x += Math.random() * 2 * SHAKE - SHAKE;
    y += Math.random() * 2 * SHAKE - SHAKE;
  }
  return { x: Math.round(x * view.SC) / view.SC, y: Math.round(y * view.SC) / view.SC };
}

export function renderLevel(c = getCtx()) {
  const L = world.LV;
  const P = world.P;
  if (!c || !L || !P) return;
  const clock = shell.tNow;
  // In a pipe (a scene's own descent too) the pipes are drawn over the player.
  const trip = !!travel.pipe;
  const eye = eyeOf();
  // The backdrop is left out under the rows of opaque tiles that span the view at its bottom
  // (the ground, mostly): a screen-sized layer costs the same per pixel whether seen or not.
  const covered = coveredFrom(L, eye, view.VW, view.VH, clock);
  if (covered < eye.y + view.VH) {
    const h = Math.round((covered - eye.y) * view.SC) / view.SC;
    clipped(c, 0, 0, view.VW, h, () => drawBG(c, eye));
  } else drawBG(c, eye);

  c.save();
  c.translate(-eye.x, -eye.y);
  drawTiles(c, L, eye, view.VW, view.VH, clock);
  drawSlot('afterTiles', c, eye);
  drawSlot('world', c, eye);
  for (const e of ENTS) if (nearView(e, DRAW_MARGIN)) drawEntity(c, e, clock);
  if (!trip) drawPipes(c, L, eye);
  drawPipeHints(c, L);
  for (const f of FX) drawParticle(c, f);
  for (const p of POPS) drawPop(p);
  c.restore();

  drawAtmosphere(c, {
    inRoom: !!L.room,
    roomMotes: L.def?.motes,
    levelName: L.name,
    backdrop: REAL_BG_FOR(L),
    camX: cam.x,
  });

  c.save();
  c.translate(-eye.x, -eye.y);
  playerGlow(c);
  drawPlayer(c, P);
  if (trip) drawPipes(c, L, eye);
  drawSlot('front', c, eye);
  c.restore();

  drawSlot('fades', c, eye);
  drawPipeFade(c);
  drawHUD(c);
  drawSlot('overHud', c, eye);
}
