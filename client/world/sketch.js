// Plain code-drawn pictures that have no painted art of their own yet (the pipes), and the
// names the level frame imports, forwarded to the drawing modules in draw/.
import { TS } from '../shell/screen.js';

export { themeOf } from './draw/themes.js';
export { coveredFrom, drawTiles } from './draw/tiles.js';
export { clipped } from './draw/blit.js';
export { drawEntity } from './draw/ents.js';
export { drawParticle, drawPop } from './draw/fx.js';
export { drawPlayer } from './draw/player.js';

const COMMON = { pipe: ['#3fae4a', '#1f6e2a', '#8ee08f'] };

function pipeRect(c, x, y, w, h) {
  const [mid, dark, light] = COMMON.pipe;
  c.fillStyle = dark;
  c.fillRect(x, y, w, h);
  c.fillStyle = mid;
  c.fillRect(x + 1, y + 1, w - 2, h - 2);
  c.fillStyle = light;
  c.fillRect(x + 3, y + 1, 2, h - 2);
}

/** Pipes from their records: an upright body under a wider rim, or a sideways one with a riser. */
export function drawPipes(c, L) {
  for (const p of L.pipes) {
    if (p.broken) continue;
    const x = p.x * TS;
    const y = p.y * TS;
    if (p.dir === 'up') {
      pipeRect(c, x + 1, y + 6, p.w * TS - 2, p.h * TS - 6);
      pipeRect(c, x - 1, y, p.w * TS + 2, 7);
    } else {
      const r = p.riser;
      pipeRect(c, r.x * TS + 1, r.y * TS, 2 * TS - 2, r.h * TS);
      pipeRect(c, x + 6, y + 1, p.w * TS - 6, 2 * TS - 2);
      pipeRect(c, x, y - 1, 7, 2 * TS + 2);
    }
  }
}
