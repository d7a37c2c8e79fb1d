// assets/real/tex/: the tile texture atlas (six square cells a row, in the order the game names
// them) and the lava pattern of the castle level. Every cell wraps on itself.
import { canvas } from '../lib/paint.mjs';
import { writeJpeg } from '../lib/paint-save.mjs';
import { fbm, paintField, ramp } from '../lib/paint-noise.mjs';
import { TEXN, paintTexture } from './tex/textures.mjs';

export const CELL = 256;
export const ATLAS_W = CELL * 6;
export const ATLAS_H = CELL * 4;

export function drawAtlas() {
  const { c, g } = canvas(ATLAS_W, ATLAS_H);
  g.fillStyle = '#3a3a3c';
  g.fillRect(0, 0, ATLAS_W, ATLAS_H);
  TEXN.forEach((name, i) => {
    const t = canvas(CELL, CELL);
    paintTexture(t.g, name, CELL);
    g.drawImage(t.c, (i % 6) * CELL, Math.floor(i / 6) * CELL);
  });
  return c;
}

/** Molten rock: bright yellow veins between dark crusted plates, wrapping both ways. */
export function drawLava() {
  const S = 256;
  const { c, g } = canvas(S, S);
  const a = fbm(501, 3, 5);
  const b = fbm(502, 5, 3);
  const col = ramp([
    [0, '#3a0a06'],
    [0.3, '#8e1a08'],
    [0.55, '#e2480e'],
    [0.8, '#ffa61e'],
    [1, '#fff3a0'],
  ]);
  paintField(g, 0, 0, S, S, (u, v) => {
    const ridge = 1 - Math.abs(a(u, v) * 2 - 1);
    const t = Math.pow(ridge, 2.2) * 0.9 + b(u, v) * 0.25;
    return col(Math.min(1, t));
  });
  return c;
}

export async function generate({ out }) {
  await writeJpeg(drawAtlas(), out, 'real/tex/atlas.jpg', 86, { fullChroma: true });
  await writeJpeg(drawLava(), out, 'real/tex/lava.jpg', 86, { fullChroma: true });
}
