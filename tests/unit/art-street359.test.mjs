// The turned street as built into build/game/assets: one to one with its 55-column room (four
// picture pixels to a world pixel), see-through sky at the top, and the yeshiva's doorway dark
// exactly where the game draws the door's leaves, framed by lighter stone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import sharp from 'sharp';
import { DOORWAY, WORLD_W, WORLD_H } from '../../art/generators/street359.mjs';

const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');
const PX = 4;

test('the turned street: its size, its open sky and its doorway where the door is drawn', async () => {
  const { data, info } = await sharp(path.join(ASSETS, 'yeshiva/quillan359.webp'))
    .ensureAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  assert.deepEqual([info.width, info.height], [WORLD_W * PX, WORLD_H * PX]);
  const at = (wx, wy) => {
    const x = Math.round(wx * PX);
    const y = Math.round((wy - (192 - WORLD_H)) * PX);
    const i = (y * info.width + x) * 4;
    return { lum: (data[i] + data[i + 1] + data[i + 2]) / 3, a: data[i + 3] };
  };
  assert.equal(at(2, 192 - WORLD_H + 1).a, 0, 'the sky is left to the game');
  const mid = (DOORWAY.x0 + DOORWAY.x1) / 2;
  const inside = [
    [DOORWAY.x0 + 2, DOORWAY.y0 + 2],
    [mid, (DOORWAY.y0 + DOORWAY.y1) / 2],
    [DOORWAY.x1 - 2, DOORWAY.y1 - 2],
  ].map(([x, y]) => at(x, y));
  const frame = [
    [DOORWAY.x0 - 2, DOORWAY.y0 + 6],
    [DOORWAY.x1 + 2, DOORWAY.y0 + 6],
  ].map(([x, y]) => at(x, y));
  for (const p of inside) assert.ok(p.a === 255 && p.lum < 60, `the doorway is dark (${p.lum})`);
  for (const p of frame) assert.ok(p.lum > 120, `the stone round it is light (${p.lum})`);
});
