// The boss level's lava: under its waves the texture and the glow are copied from sheets painted
// once, and must lie exactly where the texture's pattern fill lays them, at any camera place and
// time. Real canvases (@napi-rs/canvas) stand in for the page's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas, DOMMatrix } from '@napi-rs/canvas';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { view } from '../../client/shell/screen.js';
import { setImageMaker } from '../../client/world/draw/pics.js';
import { drawLava } from '../../client/world/draw/castle-lava.js';

setCanvasMaker((w, h) => createCanvas(w, h));
globalThis.DOMMatrix ??= DOMMatrix; // the page's pattern transform

// A texture with no two pixels alike in a row, so any shift shows.
const tex = createCanvas(32, 32);
{
  const g = tex.getContext('2d');
  for (let y = 0; y < 32; y++)
    for (let x = 0; x < 32; x++) {
      g.fillStyle = `rgb(${x * 8},${y * 8},${(x * 5 + y * 3) % 256})`;
      g.fillRect(x, y, 1, 1);
    }
}
tex.naturalWidth = 32;
tex.naturalHeight = 32;
tex.zOk = true;
setImageMaker(() => tex);

const SC = 2;
Object.assign(view, { SC, W: 320, H: 240, VW: 160, VH: 120 });
// Open bottom rows in columns 3..6 and 9..20.
const row = (open) => [...Array(24)].map((_, x) => (open(x) ? '.' : '#')).join('');
const L = {
  g: [...Array(12).fill(row(() => true)), ...Array(2).fill(row((x) => (x > 2 && x < 7) || x > 8))],
  w: 24,
  h: 14,
};

// The texture scaled to 40 units and laid in whole copies from where the lava's pattern puts its
// origin on the canvas: drifting with the clock, anchored to the world.
function expected(eye, clock) {
  const p = Math.round(40 * SC);
  const cv = createCanvas(p, p);
  const g = cv.getContext('2d');
  g.imageSmoothingQuality = 'high';
  g.drawImage(tex, 0, 0, p, p);
  const out = createCanvas(320, 240).getContext('2d');
  const ox = Math.round(((clock * 6) % 40) * SC) - eye.x * SC;
  const oy = Math.round(((clock * 2) % 40) * SC) - eye.y * SC;
  const from = (o) => o - Math.ceil(o / p) * p;
  for (let y = from(oy); y < 240; y += p)
    for (let x = from(ox); x < 320; x += p) out.drawImage(cv, x, y);
  return out;
}

test('the lava under its waves shows its texture where its pattern lays it', () => {
  for (const [ex, ey, clock] of [
    [0, 100, 0],
    [37.5, 103.5, 3.3],
    [100, 98, 17.25],
  ]) {
    const eye = { x: ex, y: ey };
    const g = createCanvas(320, 240).getContext('2d');
    g.setTransform(SC, 0, 0, SC, -eye.x * SC, -eye.y * SC);
    drawLava(g, L, eye, clock);
    const ref = expected(eye, clock);
    // Rows between the waves' band and the bottom of the level, inside the open columns.
    const top = Math.ceil((198 + 2.5 - eye.y) * SC) + 1;
    const bottom = Math.min(240, Math.floor((14 * 16 - eye.y) * SC));
    assert.ok(bottom - top > 10, 'rows to compare');
    let checked = 0;
    for (let x = 0; x < 320; x += 7) {
      const wx = x / SC + eye.x;
      const col = Math.floor(wx / 16);
      const open = (col > 2 && col < 7) || col > 8;
      const inside = open && wx - col * 16 > 0.5 && (col + 1) * 16 - wx > 0.5;
      if (!inside) continue;
      for (let y = top; y < bottom; y += 5) {
        const a = [...g.getImageData(x, y, 1, 1).data];
        const b = [...ref.getImageData(x, y, 1, 1).data];
        assert.deepEqual(a, b, `pixel ${x},${y} at eye ${ex},${ey}, clock ${clock}`);
        checked++;
      }
    }
    assert.ok(checked > 50, `${checked} pixels compared`);
  }
});
