/* global ZT */
// The HUD steps aside in the real page: a box that answers a hit under the top bar fades the
// panel over it to a third, in the throne hall, the copy room and the toy store and once in 1-1,
// on the game's steps (drawn again without a step it stays as it was). Screenshots of each go to
// build/screens/.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import {
  frames,
  holdUntil,
  openGameForFile,
  picturesSettled,
  shot,
  standAtPipe,
  stepUntil,
  steps,
} from './harness.mjs';

const game = openGameForFile();

// The HUD as the game lays it out: the lives, coins and score boxes, and the level's short name
// centred between the last two.
const hudSpans = (VW) => [
  [8, 74],
  [78, 132],
  [VW - 120, VW - 8],
  [(VW + 12) / 2 - 12, (VW + 12) / 2 + 12],
];

// A box that answers a hit under the top bar: in three rooms and once in 1-1. Each case puts
// the player where the camera brings a box under a panel (at a 1280 x 720 window).
const HUD_CASES = [
  // On arrival the throne hall's grow box (column 13, row 2) is under the score.
  { name: 'throne', pipe: [3, 59], box: [13, 2], panel: 'score' },
  // The copy room's (column 11) comes under the lives.
  { name: 'copyroom', pipe: [3, 136], box: [11, 2], panel: 'lives', stand: 259 },
  // The toy store's (column 22) comes under the coins a few steps in.
  { name: 'toystore', pipe: [3, 35], box: [22, 2], panel: 'coins', stand: 371 },
  // 1-1: from the end of the ground at column 98 the star box (column 109) is under the score,
  // and the two boxes at row 4 under the MEGA bar's place (it shows only while MEGA lasts).
  { name: '1-1', level: 0, box: [109, 2], panel: 'score', also: ['mega'], stand: 1553, feet: 160 },
];

// The mean luminance of a screen rectangle (virtual px) in a screenshot.
async function luminance(p, r) {
  const k = await p.evaluate(() => ZT.view.SC / ZT.view.DPR);
  const clip = { x: r.x0 * k, y: r.y0 * k, width: (r.x1 - r.x0) * k, height: (r.y1 - r.y0) * k };
  const im = await loadImage(await p.screenshot({ clip }));
  const g = createCanvas(im.width, im.height).getContext('2d');
  g.drawImage(im, 0, 0);
  const d = g.getImageData(0, 0, im.width, im.height).data;
  let sum = 0;
  for (let i = 0; i < d.length; i += 4) sum += 0.3 * d[i] + 0.59 * d[i + 1] + 0.11 * d[i + 2];
  return sum / (d.length / 4);
}

test('the HUD fades a panel over a box that can be hit, in the rooms and in 1-1', async () => {
  const p = game.page;
  for (const c of HUD_CASES) {
    if (c.pipe) {
      const dir = await standAtPipe(p, ...c.pipe);
      await holdUntil(p, dir === 'up' ? 'down' : 'right', 'ZT.LV.room');
      await stepUntil(p, '!ZT.travel.pipe');
    } else
      await p.evaluate((i) => {
        ZT.hold(true, 5);
        ZT.loadLevel(i);
        ZT.go('level');
        for (const e of ZT.ENTS) if (e.kind !== 'flag') e.active = false;
      }, c.level);
    if (c.stand)
      await p.evaluate(
        ({ x, feet }) =>
          Object.assign(ZT.P, { x, y: feet - ZT.P.h, vx: 0, vy: 0, face: 1, onGround: true }),
        { x: c.stand, feet: c.feet ?? 192 },
      );
    await steps(p, 90);
    await picturesSettled(p);
    const at = await p.evaluate(
      ({ box: [bx, by] }) => ({
        k: { ...ZT.hud.k },
        VW: ZT.view.VW,
        box: { x0: bx * 16 - ZT.cam.x, y0: by * 16 - ZT.cam.y },
      }),
      c,
    );
    const faded = Object.keys(at.k).filter((n) => at.k[n] === 1);
    assert.deepEqual(faded, [c.panel, ...(c.also || [])], `${c.name}: ${JSON.stringify(at)}`);
    await shot(p, `hud-${c.name}`);
    // Where the panel lies over the box.
    const spans = { lives: 0, coins: 1, score: 2, name: 3 };
    const [a0, a1] = hudSpans(at.VW)[spans[c.panel]];
    const r = {
      x0: Math.max(a0, at.box.x0),
      x1: Math.min(a1, at.box.x0 + 16),
      y0: Math.max(4, at.box.y0),
      y1: Math.min(24, at.box.y0 + 16),
    };
    assert.ok(r.x1 - r.x0 >= 2 && r.y1 - r.y0 >= 2, `${c.name}: over the box ${JSON.stringify(r)}`);
    const low = await luminance(p, r);
    // The panel made whole again by hand: drawing without steps leaves it so.
    await p.evaluate((n) => (ZT.hud.k[n] = 0), c.panel);
    await frames(p, 3);
    assert.equal(await p.evaluate((n) => ZT.hud.k[n], c.panel), 0, 'no step, no fade');
    const full = await luminance(p, r);
    assert.ok(low - full > 8, `${c.name}: the box shows through (${low} vs ${full})`);
    // Nine steps fade it half way, nine more all the way (as the next frame draws it).
    const fadeAfter = async (n) => {
      await steps(p, n);
      await frames(p, 2);
      return p.evaluate((name) => ZT.hud.k[name], c.panel);
    };
    assert.ok(Math.abs((await fadeAfter(9)) - 0.5) < 0.01);
    assert.equal(await fadeAfter(9), 1);
  }
  assert.deepEqual(game.errors, []);
});
