// The picture table, the settle counter and the derived sprites.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { IMG, imageTable, imgLoad, imgReady, loadImages } from '../../client/shell/assets.js';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { CHARS } from '../../client/shell/characters.js';
import {
  SPR,
  blueTone,
  bluePlume,
  goldTone,
  makeSprites,
  recolor,
} from '../../client/shell/sprites.js';

test('the picture table: 118 entries, each with its version', () => {
  const t = imageTable('lh-1123');
  assert.equal(CHARS.length, 23);
  assert.equal(Object.keys(t).length, 118);
  assert.equal(t.soldierFlat, 'assets/soldier-flat.webp?v=r19');
  assert.equal(t.bgNight, 'assets/bg-night.jpg?v=r19');
  assert.equal(t.texAtlas, 'assets/real/tex/atlas.jpg?v=2');
  assert.equal(t.shieldImg, 'assets/real/spr/shield.webp?v=r19');
  assert.equal(t.toiletFly2, 'assets/real/spr/toilet-fly2.webp?v=t1');
  assert.equal(t.totty_portrait, 'assets/chars/totty/portrait.webp?v=lh-1123');
  assert.equal(imageTable(undefined).orlina_run, 'assets/chars/orlina/run.webp?v=1');
  for (const [k, src] of Object.entries(t)) assert.match(src, /\?v=[\w-]+$/, k);
});

function fakeImage(fail) {
  return function make() {
    const im = { naturalWidth: 0, naturalHeight: 0 };
    Object.defineProperty(im, 'src', {
      set(v) {
        im._src = v;
        queueMicrotask(() => {
          if (fail(v)) im.onerror();
          else {
            im.naturalWidth = 4;
            im.naturalHeight = 2;
            im.onload();
          }
        });
      },
    });
    return im;
  };
}

test('failed pictures settle the counter like loaded ones; completion runs once', async () => {
  let done = 0;
  const finished = new Promise((resolve) =>
    loadImages({
      table: { a: 'a.webp', b: 'missing.webp', c: 'c.webp' },
      makeImage: fakeImage((src) => src.includes('missing')),
      done: () => {
        done++;
        resolve();
      },
    }),
  );
  assert.equal(imgLoad.pending, 3);
  await finished;
  await new Promise((r) => setTimeout(r, 5));
  assert.equal(done, 1);
  assert.equal(imgLoad.pending, 0);
  assert.equal(imgReady(IMG.a), true);
  assert.equal(imgReady(IMG.b), false, 'a failed picture stays without a size');
});

test('pixel recolouring', () => {
  const px = (fn, rgba) => {
    const d = [...rgba];
    fn(d, 0);
    return d.map((v) => Math.round(v));
  };
  assert.deepEqual(px(bluePlume, [200, 50, 40, 255]), [24, 85, 200, 255]);
  assert.deepEqual(px(bluePlume, [200, 120, 40, 255]), [200, 120, 40, 255], 'not red enough');
  assert.deepEqual(px(goldTone, [100, 100, 100, 255]), [195, 145, 35, 255]);
  assert.deepEqual(px(blueTone, [200, 200, 200, 255]), [90, 210, 255, 255]);
});

function fakeCanvas({ readable }) {
  return (w, h) => {
    const pixels = new Uint8ClampedArray(w * h * 4);
    const g = {
      drawImage(im) {
        pixels.set(im.pixels.slice(0, pixels.length));
      },
      getImageData() {
        if (!readable) throw new Error('tainted');
        return { data: new Uint8ClampedArray(pixels) };
      },
      putImageData(d) {
        pixels.set(d.data);
      },
    };
    return { width: w, height: h, pixels, getContext: () => g };
  };
}

test('recolour changes visible pixels only, and falls back to the copy when unreadable', () => {
  const im = { naturalWidth: 2, naturalHeight: 1, pixels: [200, 50, 40, 255, 200, 50, 40, 0] };
  setCanvasMaker(fakeCanvas({ readable: true }));
  const c = recolor(im, bluePlume);
  assert.deepEqual([...c.pixels], [24, 85, 200, 255, 200, 50, 40, 0]);
  setCanvasMaker(fakeCanvas({ readable: false }));
  const plain = recolor(im, bluePlume);
  assert.deepEqual([...plain.pixels], im.pixels);
  const none = recolor({ naturalWidth: 0, naturalHeight: 0 }, bluePlume);
  assert.deepEqual([none.width, none.height], [1, 1]);
});

test('jugs: the jar pictures when loaded, else the recoloured oil jug', () => {
  setCanvasMaker(fakeCanvas({ readable: true }));
  const jug = { naturalWidth: 1, naturalHeight: 1, pixels: [100, 100, 100, 255] };
  Object.assign(IMG, {
    soldier1: jug,
    soldier2: jug,
    jug,
    megajar: { naturalWidth: 5, naturalHeight: 5 },
    minijar: { naturalWidth: 0 },
  });
  makeSprites();
  assert.equal(SPR.goldJug, IMG.megajar);
  assert.deepEqual([...SPR.blueJug.pixels], [45, 120, 190, 255]);
});
