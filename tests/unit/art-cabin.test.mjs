// The cabin pictures as built into build/game/assets: their size, the empty seats and the lit
// shell edges where the game seats the family and cuts the rows behind, the aisle under the
// coin, the dark 1A screen the map is drawn into, and the lit pair of screens under the paper.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import sharp from 'sharp';
import {
  BIG,
  PAPER_SCREENS,
  PIC_H,
  PIC_W,
  SCREEN_1A,
  SEATS,
} from '../../client/places/plane/data.js';

const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');

async function picture(name) {
  const { data, info } = await sharp(path.join(ASSETS, `plane/cabin-${name}.webp`))
    .removeAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  // The mean colour of a small square round (x, y).
  const at = (x, y, r = 3) => {
    const sum = [0, 0, 0];
    let n = 0;
    for (let j = -r; j <= r; j++)
      for (let i = -r; i <= r; i++) {
        const k = ((Math.round(y) + j) * info.width + Math.round(x) + i) * 3;
        for (let c = 0; c < 3; c++) sum[c] += data[k + c];
        n++;
      }
    const [R, G, B] = sum.map((v) => v / n);
    return { R, G, B, lum: (R + G + B) / 3 };
  };
  return { info, at };
}

test('all three pictures are 1536 x 1024', async () => {
  for (const name of ['aft', 'seat', 'pair']) {
    const { info } = await picture(name);
    assert.deepEqual([info.width, info.height], [PIC_W, PIC_H], name);
  }
});

test('aft: each seat empty and upholstered at its hip, the row in front lit just below each cut', async () => {
  const { at } = await picture('aft');
  for (const [key, s] of Object.entries(SEATS)) {
    const [x0, , x1, y1] = s.clips[0];
    // The seat's own navy leather: above the hip in row 1; in the rows behind, the top of the
    // backrest just above the cut.
    const back =
      key[0] === '0' ? at(s.x, s.hip - 0.08 * (s.H / 1.62), 2) : at((x0 + x1) / 2, y1 - 7, 2);
    assert.ok(back.lum < 95 && back.B > back.R, `${key} backrest ${JSON.stringify(back)}`);
    if (key[0] === '0') continue;
    // Where the person behind is cut, the shell of the seat in front starts: light and warm.
    // (Measured where no other clip rectangle of the seat reaches lower.)
    const xs = [];
    for (let x = x0 + 5; x <= x1 - 5; x += 5)
      if (!s.clips.some(([a, , b, y]) => y > y1 + 7 && x >= a - 4 && x <= b + 4)) xs.push(x);
    const shell = at(xs[xs.length >> 1], y1 + 5, 1);
    assert.ok(
      shell.lum > 120 && shell.R >= shell.B,
      `${key} shell below its cut ${JSON.stringify(shell)}`,
    );
  }
  // The coin floats over the aisle's carpet: dark and blue.
  const aisle = at(BIG.aft.x, BIG.aft.y, 6);
  assert.ok(aisle.lum < 80 && aisle.B > aisle.R, `aisle ${JSON.stringify(aisle)}`);
});

test('seat: the 1A screen is dark glass in a dark bezel on a light wall; the coin rests on wood', async () => {
  const { at } = await picture('seat');
  const [x0, y0, x1, y1] = SCREEN_1A;
  for (const [x, y] of [
    [x0 + 6, y0 + 6],
    [(x0 + x1) / 2, (y0 + y1) / 2],
    [x1 - 6, y1 - 6],
  ])
    assert.ok(at(x, y, 2).lum < 45, `screen at ${x},${y}`);
  assert.ok(at(x0 - 6, (y0 + y1) / 2, 1).lum < 40, 'bezel');
  assert.ok(at(x0 - 60, (y0 + y1) / 2).lum > 120, 'the wall round it');
  const wood = at(BIG.seat.x, BIG.seat.y + 20, 6);
  assert.ok(wood.R > wood.B + 30, `console top ${JSON.stringify(wood)}`);
});

test('pair: both screens lit blue where the paper goes, framed by a dark bezel', async () => {
  const { at } = await picture('pair');
  for (const { rect } of PAPER_SCREENS) {
    const [x0, y0, x1, y1] = rect;
    const mid = at((x0 + x1) / 2, (y0 + y1) / 2, 4);
    assert.ok(mid.B > mid.R + 60, `screen ${JSON.stringify(mid)}`);
    assert.ok(at(x0 - 5, (y0 + y1) / 2, 1).lum < 45, 'bezel');
  }
});
