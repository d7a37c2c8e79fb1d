// The sky's far back: the gradient and a drifting layer painted together into tiles that slide
// with the layer, the next sky step painted ahead a band at a time. Real canvases
// (@napi-rs/canvas) stand in for the page's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas } from '@napi-rs/canvas';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { view } from '../../client/shell/screen.js';
import { complete, drawBase, skyBase } from '../../client/world/draw/skybase.js';

setCanvasMaker((w, h) => createCanvas(w, h));
Object.assign(view, { W: 64, H: 40 });

// Step k: a flat colour (blue level k) with a red bar at 10..20 and a green one at 60..70 of a
// repeat 100 px wide.
const stepOf = (k) => ({
  key: `s${k}`,
  period: 100,
  colors: [`rgb(0,0,${k})`, `rgb(0,0,${k})`, `rgb(0,0,${k})`],
  stops: [0, 0.5, 1],
  hPx: 40,
  spanPx: 40,
  paint(g, x0) {
    g.fillStyle = '#f00';
    g.fillRect(10 - x0, 0, 10, 40);
    g.fillStyle = '#0f0';
    g.fillRect(60 - x0, 0, 10, 40);
  },
});

const at = (g, x, y = 20) => [...g.getImageData(x, y, 1, 1).data];

test('the far back slides with its layer across the repeat and its tiles', () => {
  const st = {};
  const rec = skyBase(st, 7, 7, stepOf);
  assert.ok(complete(rec), 'the step shown is painted whole');
  const g = createCanvas(64, 40).getContext('2d');
  const cases = [
    // left edge of the repeat on screen, then [x, colour] pairs
    [
      0,
      [
        [15, [255, 0, 0, 255]],
        [30, [0, 0, 7, 255]],
        [63, [0, 255, 0, 255]],
      ],
    ],
    // the green bar straddles the first two tiles (at 60..70 of the repeat)
    [
      -55,
      [
        [5, [0, 255, 0, 255]],
        [14, [0, 255, 0, 255]],
        [30, [0, 0, 7, 255]],
        [58, [255, 0, 0, 255]],
      ],
    ],
    // a repeat begins on screen: its first tile covers the last tile's unused part
    [
      -95,
      [
        [2, [0, 0, 7, 255]],
        [20, [255, 0, 0, 255]],
        [40, [0, 0, 7, 255]],
      ],
    ],
    [
      205,
      [
        [15, [255, 0, 0, 255]],
        [65 - 64, [0, 0, 7, 255]],
      ],
    ],
  ];
  for (const [ox, checks] of cases) {
    g.fillStyle = '#fff';
    g.fillRect(0, 0, 64, 40);
    drawBase(g, rec, ox);
    for (const [x, col] of checks) assert.deepEqual(at(g, x), col, `x ${x} at offset ${ox}`);
  }
});

test('the next step is painted ahead a band a frame and swapped in; a jump is painted at once', () => {
  const st = {};
  const first = skyBase(st, 1, 2, stepOf);
  assert.equal(st.next, undefined, 'nothing painted ahead in the frame that painted the step');
  skyBase(st, 1, 2, stepOf);
  const ahead = st.next;
  assert.equal(ahead.key, 's2');
  let frames = 0;
  while (!complete(ahead)) {
    skyBase(st, 1, 2, stepOf);
    frames++;
  }
  assert.ok(frames > 4, `painted over ${frames} frames`);
  const shown = skyBase(st, 2, 3, stepOf);
  assert.equal(shown, ahead, 'the step painted ahead is the one shown');
  const g = createCanvas(64, 40).getContext('2d');
  drawBase(g, shown, 0);
  assert.deepEqual(at(g, 30), [0, 0, 2, 255]);
  assert.deepEqual(at(g, 15, 39), [255, 0, 0, 255], 'every band painted');
  const jump = skyBase(st, 9, 10, stepOf);
  assert.ok(complete(jump) && jump.key === 's9');
  drawBase(g, jump, 0);
  assert.deepEqual(at(g, 30), [0, 0, 9, 255]);
  assert.notEqual(first, jump);
});
