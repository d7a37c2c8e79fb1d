// The HUD steps aside: a panel over the player, a box that answers a hit, or a room's big coin
// fades to a third and comes back when clear, eased over 0.3 s of the game's steps (drawing
// alone, however often, moves nothing). The rooms with boxes high on the wall, and level 1-1.
import test from 'node:test';
import assert from 'node:assert/strict';
import { STEP, boot, enterRoom, steps } from './rooms-kit.mjs';
import { start } from './world-player-kit.mjs';
import { view } from '../../client/shell/screen.js';
import { shell } from '../../client/shell/scenes.js';
import { cam, world } from '../../client/world/state.js';
import { bigShow } from '../../client/rooms/bigcoin.js';
import { HUD_FADE, hudAlphas, hudFade } from '../../client/world/draw/hud-fade.js';

const near = (a, b) => Math.abs(a - b) < 1e-6;

// The panels drawn below full opacity after a whole fade on the game's clock.
function settled() {
  hudFade.at = null;
  hudFade.k = {};
  const a = hudAlphas(shell.tNow);
  for (const [name, v] of Object.entries(a))
    assert.ok(near(v, 1) || near(v, HUD_FADE.low), `${name} at ${v}`);
  return Object.keys(a)
    .filter((n) => a[n] < 1)
    .sort();
}

// Where: a room entered by its pipe or a level loaded; the camera; the player's screen spot.
const enter = (room) => () => (boot(), enterRoom(room));
const level = (i) => () => (boot(), start(i));
const CASES = [
  // the throne hall on arrival: the grow box at column 13, row 2 under the score
  ['throne, arrival', enter('throne'), { x: 0, y: 32 }, null, ['score']],
  // the copy room's grow box at column 11 brought under the lives box
  ['copy room', enter('copyroom'), { x: 146, y: 32 }, null, ['lives']],
  // the toy store's grow box at column 22 under the coins box
  ['toy store', enter('toystore'), { x: 252, y: 32 }, null, ['coins']],
  // 1-1's star box at column 109 under the score, its two boxes at row 4 under the MEGA bar
  ['level 1-1', level(0), { x: 1494, y: 32 }, { x: 200, y: 150 }, ['mega', 'score']],
  // nothing under the bar: the throne hall's camera at its top shows the boxes below the bar
  ['throne, camera high', enter('throne'), { x: 0, y: 0 }, null, []],
  // the player jumping under the lives box, his legs under the MEGA bar below it
  ['player', enter('throne'), { x: 0, y: 0 }, { x: 30, y: 6 }, ['lives', 'mega']],
  // ... and under the coins box, his head only
  ['player, head', enter('throne'), { x: 0, y: 0 }, { x: 100, y: 2 }, ['coins']],
];

test('a panel fades over a box, over the player; the others stay', () => {
  for (const [what, go, eye, player, want] of CASES) {
    go();
    Object.assign(view, { VW: 320, VH: 192 });
    Object.assign(cam, eye);
    const P = world.P;
    if (player) Object.assign(P, { x: cam.x + player.x, y: cam.y + player.y });
    assert.deepEqual(settled(), want, what);
  }
});

test("a room's big coin under a panel fades it once the coin shows", () => {
  boot();
  enterRoom('throne');
  Object.assign(view, { VW: 320, VH: 192 });
  // The coin's centre at (592, 118.4): the camera low enough that it is under the score.
  Object.assign(cam, { x: 332, y: 100 });
  assert.deepEqual(settled(), [], 'before the coin shows');
  bigShow();
  assert.deepEqual(settled(), ['score']);
});

test("the fade eases over 0.3 s of the game's steps; drawing without steps moves nothing", () => {
  boot();
  enterRoom('throne');
  Object.assign(view, { VW: 320, VH: 192 });
  assert.deepEqual(settled(), ['score']);
  hudFade.k.score = 0;
  const alpha = () => hudAlphas().score;
  assert.equal(alpha(), 1);
  steps(9);
  const half = alpha();
  assert.ok(near(half, 1 - (1 - HUD_FADE.low) / 2), `half way at ${half}`);
  for (let i = 0; i < 50; i++) assert.equal(alpha(), half, 'drawn again, no step');
  steps(9);
  assert.ok(near(alpha(), HUD_FADE.low));
  // The camera raised: the box is clear of the bar and the score comes back as the game runs.
  const back = [];
  for (let i = 1; i <= 18; i++) {
    cam.y = 0;
    back.push(hudAlphas(shell.tNow + i * STEP).score);
  }
  assert.ok(
    back.every((a, i) => i === 0 || a > back[i - 1]),
    'rising step by step',
  );
  assert.ok(back[8] < 1 && near(back[17], 1), `${back[8]} then ${back[17]}`);
});
