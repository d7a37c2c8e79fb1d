// Pictures cut into screen-wide tiles keep only the rows a copy must blend: rows wholly clear at
// the top are dropped and rows wholly opaque at the bottom become an opaque canvas. Drawn back,
// the tiles must give exactly the picture. Real canvases (@napi-rs/canvas) stand in for the page's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { view } from '../../client/shell/screen.js';
import {
  blitTiles,
  clearRowsTop,
  cutTiles,
  gradientFill,
  opaqueFrom,
  opaqueRowsBottom,
  recycle,
  reusable,
} from '../../client/world/draw/blit.js';

setCanvasMaker((w, h) => createCanvas(w, h));

// Alpha rows (one value per row, repeated across w pixels, one pixel may differ) as RGBA data.
function rows(w, alphas, odd = {}) {
  const d = new Uint8ClampedArray(w * alphas.length * 4);
  alphas.forEach((a, r) => {
    for (let x = 0; x < w; x++) d[(r * w + x) * 4 + 3] = x === 1 && r in odd ? odd[r] : a;
  });
  return d;
}

test('rows wholly clear from the top and wholly opaque from the bottom', () => {
  const cases = [
    // alphas by row, one odd pixel per row, clear rows on top, opaque rows at the bottom
    [[0, 0, 128, 255, 255], {}, 2, 2],
    [[0, 0, 0], {}, 3, 0],
    [[255, 255, 255], {}, 0, 3],
    [[0, 0, 255, 255], { 1: 1, 3: 254 }, 1, 0],
    [[40, 255, 0, 255], {}, 0, 1],
  ];
  for (const [alphas, odd, top, bottom] of cases) {
    const d = rows(4, alphas, odd);
    assert.equal(clearRowsTop(d, 4, alphas.length), top, `${alphas} top`);
    assert.equal(opaqueRowsBottom(d, 4, alphas.length), bottom, `${alphas} bottom`);
  }
});

// A picture 2.5 tiles wide (a tile is at least 64 px): clear headroom, a translucent band with a hole, opaque below except
// for one clear pixel in the last tile's lowest row.
function picture(w, h) {
  const cv = createCanvas(w, h);
  const g = cv.getContext('2d');
  g.fillStyle = 'rgba(200,40,90,.5)';
  g.fillRect(0, 10, w, 20);
  g.clearRect(7, 15, 3, 3);
  g.fillStyle = '#2a6';
  g.fillRect(0, 30, w, h - 30);
  g.fillStyle = '#fe2';
  g.fillRect(3, 34, w - 6, 5);
  g.clearRect(w - 2, h - 1, 1, 1);
  return cv;
}

test('cut tiles keep their blended and opaque rows and draw back to the same picture', () => {
  Object.assign(view, { W: 64, H: 60 });
  const full = picture(160, 50);
  const t = cutTiles(full);
  assert.deepEqual(
    t.parts.map((p) => [p.top, p.mid, p.cv?.height ?? 0, p.opq?.height ?? 0]),
    [
      [10, 30, 20, 20],
      [10, 30, 20, 20],
      [10, 50, 40, 0], // its last row has a clear pixel, so nothing below the band is opaque
    ],
  );
  // The picture drawn at three places by `draw` and the tiles copied there: both pixel arrays.
  const places = [
    [0, 0],
    [-13, 5],
    [-110, 20],
  ];
  const drawnBoth = (tiles, x, y, draw) => {
    const [a, b] = [0, 1].map(() => createCanvas(64, 60).getContext('2d'));
    for (const g of [a, b]) {
      g.fillStyle = '#124';
      g.fillRect(0, 0, 64, 60);
    }
    draw(a);
    blitTiles(b, tiles, x, y);
    return [a, b].map((g) => g.getImageData(0, 0, 64, 60).data);
  };
  for (const [x, y] of places) {
    const [da, db] = drawnBoth(t, x, y, (a) => a.drawImage(full, x, y));
    assert.deepEqual(db, da);
  }
  // Mirrored and faded cuts draw back as the picture flipped and drawn under that alpha.
  for (const [mirror, alpha] of [
    [true, 1],
    [false, 0.5],
    [true, 0.3],
  ]) {
    const cut = cutTiles(full, false, { mirror, alpha });
    if (alpha < 1)
      assert.ok(
        cut.parts.every((p) => !p.opq && p.top === 10),
        'no opaque rows',
      );
    for (const [x, y] of places) {
      const [da, db] = drawnBoth(cut, x, y, (a) => {
        a.globalAlpha = alpha;
        if (mirror) a.setTransform(-1, 0, 0, 1, 2 * x + 160, 0);
        a.drawImage(full, x, y);
      });
      const worst = da.reduce((m, v, i) => Math.max(m, Math.abs(v - db[i])), 0);
      assert.ok(worst <= 2, `mirror ${mirror}, alpha ${alpha} at ${x},${y}: off by ${worst}`);
    }
  }
  // Over the first two tiles the picture is opaque from its row 30 down; the third has none.
  assert.equal(opaqueFrom(t, 0, 5), 35);
  assert.equal(opaqueFrom(t, -110, 5), 60);
  assert.equal(opaqueFrom(t, 3, 5), 60, 'a strip not covering the left edge');
});

test('a canvas handed back is handed out again blank and reset, and only at its size', () => {
  const a = reusable(30, 20);
  const g = a.getContext('2d');
  g.setTransform(2, 0, 0, 2, 5, 5);
  g.globalAlpha = 0.3;
  g.fillStyle = '#f00';
  g.fillRect(0, 0, 30, 20);
  recycle(a);
  assert.notEqual(reusable(31, 20), a, 'another size is a new canvas');
  const b = reusable(30, 20);
  assert.equal(b, a);
  const h = b.getContext('2d');
  assert.equal(h.globalAlpha, 1);
  assert.deepEqual(
    [...h.getImageData(0, 0, 30, 20).data].filter((v) => v !== 0),
    [],
  );
  h.fillStyle = '#0f0';
  h.fillRect(0, 0, 1, 1);
  assert.deepEqual([...h.getImageData(0, 0, 1, 1).data], [0, 255, 0, 255], 'no transform left');
  assert.notEqual(reusable(30, 20), a, 'handed out once per hand-back');
});

test('the sky gradient of each new step is painted into the canvas of the last', () => {
  Object.assign(view, { W: 64, H: 60 });
  const px = (cv, y) => [...cv.getContext('2d').getImageData(5, y, 1, 1).data];
  const a = gradientFill('sky.1', ['#000000', '#000000', '#ff0000'], [0, 0.5, 1], 60, 50);
  assert.equal(gradientFill('sky.1', ['#000000', '#000000', '#ff0000'], [0, 0.5, 1], 60, 52), a);
  assert.deepEqual(px(a, 55), [255, 0, 0, 255], 'the last colour holds below the span');
  const b = gradientFill('sky.2', ['#0000ff', '#0000ff', '#00ff00'], [0, 0.5, 1], 60, 50);
  assert.equal(b, a, 'the same canvas, repainted');
  assert.deepEqual(px(b, 0), [0, 0, 255, 255]);
  assert.deepEqual(px(b, 59), [0, 255, 0, 255]);
});

test('a turned sprite copied from its turned copy lands where a fresh draw puts it', async () => {
  const { sprite } = await import('../../client/world/draw/helpers.js');
  const { shell } = await import('../../client/shell/scenes.js');
  const { hasSpriteCopy } = await import('../../client/world/draw/blit.js');
  // A picture whose top is blue and the rest red, so a wrong turn or flip shows.
  const src = createCanvas(30, 60);
  const s = src.getContext('2d');
  s.fillStyle = '#f00';
  s.fillRect(0, 0, 30, 60);
  s.fillStyle = '#00f';
  s.fillRect(0, 0, 12, 15);
  // Where each colour sits: its weighted middle and its pixel count.
  const look = (g) => {
    const d = g.getImageData(0, 0, 160, 160).data;
    const out = {};
    for (const [ch, name] of [
      [0, 'red'],
      [2, 'blue'],
    ]) {
      let n = 0;
      let sx = 0;
      let sy = 0;
      for (let i = 0; i < d.length; i += 4) {
        const w = d[i + ch] * d[i + 3];
        if (!w) continue;
        n += w;
        sx += w * ((i / 4) % 160);
        sy += w * Math.floor(i / 4 / 160);
      }
      out[name] = { x: sx / n, y: sy / n, n: n / 255 / 255 };
    }
    return out;
  };
  for (const [rot, face] of [
    [0.08, 1],
    [-0.2, -1],
    [0.004, 1],
    [0.3, -1],
  ]) {
    shell.tNow = rot; // a new frame: one new turned copy allowed
    const draw = (fresh) => {
      const g = createCanvas(160, 160).getContext('2d');
      g.setTransform(2, 0, 0, 2, 10, 5);
      sprite(src, 35, 70, 50, face, { rot, fresh }, g);
      return look(g);
    };
    const copy = draw(false);
    const wPx = Math.round((2 * 50 * 30) / 60);
    assert.ok(hasSpriteCopy(src, wPx, 100, face < 0, Math.round(rot / 0.015) * 0.015));
    const fresh = draw(true);
    for (const k of ['red', 'blue']) {
      assert.ok(Math.abs(copy[k].x - fresh[k].x) < 1.2, `${k} x at rot ${rot}, face ${face}`);
      assert.ok(Math.abs(copy[k].y - fresh[k].y) < 1.2, `${k} y at rot ${rot}, face ${face}`);
      assert.ok(Math.abs(copy[k].n / fresh[k].n - 1) < 0.05, `${k} area at rot ${rot}`);
    }
  }
  // One new turned copy a frame; another new turn that frame is drawn afresh.
  shell.tNow = 'next';
  const g = createCanvas(160, 160).getContext('2d');
  g.setTransform(2, 0, 0, 2, 10, 5);
  sprite(src, 35, 70, 50, 1, { rot: 0.15 }, g);
  sprite(src, 35, 70, 50, 1, { rot: 0.18 }, g);
  assert.ok(hasSpriteCopy(src, 50, 100, false, Math.round(0.15 / 0.015) * 0.015));
  assert.ok(!hasSpriteCopy(src, 50, 100, false, Math.round(0.18 / 0.015) * 0.015));
});

test('the backdrop copies outlive a reload of the same level but not a new level or scale', async () => {
  const { clearArtCaches } = await import('../../client/world/art.js');
  const { tiled } = await import('../../client/world/draw/blit.js');
  Object.assign(view, { W: 64, H: 60 });
  const pic = createCanvas(40, 20);
  pic.getContext('2d').fillRect(0, 0, 40, 20);
  clearArtCaches(false, 1);
  const a = tiled(pic, 80, 40);
  clearArtCaches(false, 1);
  assert.equal(tiled(pic, 80, 40), a, 'the same level again keeps them');
  clearArtCaches(false, 2);
  const b = tiled(pic, 80, 40);
  assert.notEqual(b, a, 'another level makes them anew');
  clearArtCaches(true, 2);
  assert.notEqual(tiled(pic, 80, 40), b, 'a new scale makes them anew');
});
