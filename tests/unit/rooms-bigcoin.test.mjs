// A room's big coin is drawn over everything of the room's world: the scenes' layers (the
// gallery's full wall of frames stands right where its coin appears) and their front layers.
// Drawn in the frame's order into a real canvas (@napi-rs/canvas), the coin's disc must read gold.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { boot, enterRoom, sceneState, secondsUntil, undecodeAll } from './rooms-kit.mjs';
import { setCanvasMaker } from '../../client/shell/canvas.js';
import { drawSlot } from '../../client/world/draw/registry.js';
import { bigAt, bigShow } from '../../client/rooms/bigcoin.js';
import { world } from '../../client/world/state.js';

setCanvasMaker((w, h) => createCanvas(w, h));

// The room's world-space layers as the level frame draws them (the player between the two is
// left out: he stands elsewhere); the share of gold pixels within 10 px of the coin's centre.
function goldAtCoin() {
  const at = bigAt();
  const cv = createCanvas(world.LV.w * 16, 224);
  const c = cv.getContext('2d');
  c.fillStyle = '#5a7ad0';
  c.fillRect(0, 0, cv.width, cv.height);
  const eye = { x: 0, y: 0 };
  drawSlot('world', c, eye);
  drawSlot('front', c, eye);
  const R = 10;
  const d = c.getImageData(at.x - R, at.y - R, 2 * R, 2 * R).data;
  let gold = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] > 150 && d[i] - d[i + 2] > 40) gold++;
  return gold / (d.length / 4);
}

test("the gallery's coin shows in front of the full wall of frames", () => {
  undecodeAll();
  boot();
  enterRoom('hgallery');
  secondsUntil(() => world.LV.bigReady);
  assert.equal(sceneState('gallery').hung.length, 24, 'every frame hangs');
  const share = goldAtCoin();
  assert.ok(share > 0.5, `gold share ${share.toFixed(2)}`);
});

test("every room's coin is drawn over its scene as the room is entered", () => {
  for (const room of ['sedra', 'paint', 'hgallery', 'rondelle', 'toystore', 'throne']) {
    undecodeAll();
    boot();
    enterRoom(room);
    bigShow();
    const share = goldAtCoin();
    assert.ok(share > 0.5, `${room}: gold share ${share.toFixed(2)}`);
  }
});
