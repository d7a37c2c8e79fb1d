// One frame of the running level, back to front. Drawing reads the simulation and never changes
// it: the shaken, pixel-rounded camera lives in a local record for this frame only.
import { view, getCtx } from '../shell/screen.js';
import { shell } from '../shell/scenes.js';
import { txt } from '../shell/text.js';
import { drawAtmosphere } from '../shell/atmosphere.js';
import { game, cam, ENTS, FX, POPS, world } from './state.js';
import { pipeBusy } from './pipes.js';
import {
  clipped,
  coveredFrom,
  drawTiles,
  drawPipes,
  drawEntity,
  drawParticle,
  drawPlayer,
} from './sketch.js';
import * as slots from './render-slots.js';

const DRAW_MARGIN = 64; // entities this close to the view are drawn
const SHAKE = 2;
const FADE_START = 0.6;
const FADE_TIME = 0.3;
const clamp01 = (v) => Math.min(1, Math.max(0, v));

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

const near = (e, eye) =>
  e.x + e.w > eye.x - DRAW_MARGIN &&
  e.x < eye.x + view.VW + DRAW_MARGIN &&
  e.y + e.h > eye.y - DRAW_MARGIN &&
  e.y < eye.y + view.VH + DRAW_MARGIN;

function pipeFade(c) {
  const p = game.pipe;
  if (!p) return;
  let a = 0;
  if (p.phase === 'in' || p.phase === 'cd') a = clamp01((p.t - FADE_START) / FADE_TIME);
  else if (p.phase === 'out') a = clamp01(1 - p.t / FADE_TIME);
  if (a <= 0) return;
  c.fillStyle = `rgba(0,0,0,${a})`;
  c.fillRect(0, 0, view.VW, view.VH);
}

export function renderLevel(c = getCtx()) {
  const L = world.LV;
  const P = world.P;
  if (!c || !L || !P) return;
  const clock = shell.tNow;
  const trip = pipeBusy();
  const eye = eyeOf();
  // The backdrop is left out under the rows of opaque tiles that span the view at its bottom
  // (the ground, mostly): a screen-sized layer costs the same per pixel whether seen or not.
  const covered = coveredFrom(L, eye, view.VW, view.VH, clock);
  if (covered < eye.y + view.VH) {
    const h = Math.round((covered - eye.y) * view.SC) / view.SC;
    clipped(c, 0, 0, view.VW, h, () => slots.drawBackdrop(c));
  } else slots.drawBackdrop(c);

  c.save();
  c.translate(-eye.x, -eye.y);
  drawTiles(c, L, eye, view.VW, view.VH, clock);
  slots.drawAfterTiles(c, eye);
  slots.drawWorldFeatures(c, eye);
  for (const e of ENTS) if (near(e, eye)) drawEntity(c, e, clock);
  if (!trip) drawPipes(c, L);
  for (const f of FX) drawParticle(c, f);
  for (const p of POPS)
    txt(p.txt, p.x, p.y, 7, p.txt === '1UP' ? '#7dff9a' : '#fff', 'center', { outline: 2 });
  c.restore();

  drawAtmosphere(c, {
    inRoom: !!L.room,
    roomMotes: L.def?.motes,
    levelName: L.name,
    backdrop: slots.backdropRecord(L),
    camX: cam.x,
  });

  c.save();
  c.translate(-eye.x, -eye.y);
  slots.drawPlayerGlow(c);
  drawPlayer(c, P);
  if (trip) drawPipes(c, L);
  slots.drawStageFront(c);
  c.restore();

  slots.drawStreetFades(c);
  pipeFade(c);
  slots.drawHud(c);
  slots.drawOverHud(c);
}
