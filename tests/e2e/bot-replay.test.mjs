/* global ZT */
// A saved bot run played in the real page with the keyboard: the shortest of the family in
// Family Play through level 1-1, the page's real-time stepping held and the level stepped by hand
// between key events. Every step must leave the player exactly as the same run leaves it in node,
// the pole grabbed on the recorded step and the level finished on the same step as in node.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { frames, openGameForFile, shot } from './harness.mjs';
import { KEYMAP } from '../../client/input/keyboard.js';
import { computeView } from '../../client/shell/screen.js';
import { familyExtremes, held } from '../../tools/bot/sim.mjs';
import { stretches } from '../../tools/bot/recording.mjs';
import { replay, savedRecordings } from '../../tools/bot/replay.mjs';
import { game, world } from '../../client/world/state.js';

const { rec } = savedRecordings().find((r) => r.file === '1-1.run');
const CH = familyExtremes()[1];
const browserGame = openGameForFile({ width: rec.window[0], height: rec.window[1] });

// The player's plain fields (numbers, flags, strings), the timer and the level's end.
function plainOf(P, game) {
  const out = { time: game.time, cleared: game.cleared };
  for (const [k, v] of Object.entries(P)) if (v === null || typeof v !== 'object') out[k] = v;
  delete out.onLandTiles;
  return out;
}

test('a saved run plays in the page step for step as in node, to the pole and the level end', async () => {
  assert.ok(rec.chars.includes(CH));
  // In node: the run and then nothing held until the level is finished.
  const want = [];
  const res = replay(rec, { ch: CH, each: () => want.push(plainOf(world.P, game)) });
  assert.equal(res.goal.kind, 'pole');
  assert.notEqual(res.cleared, null);

  const page = browserGame.page;
  const setUp = await page.evaluate(
    ({ ch, level, seed }) => {
      // Family Play with this member's turn: no ability, the body everyone has.
      ZT.save.fam = { turn: ZT.fam.order.indexOf(ch), level, coins: {}, big: {}, score: 0, sc: {} };
      ZT.fam.begin(false);
      ZT.hold(true, seed);
      ZT.loadLevel(level);
      ZT.go('level');
      return { id: ZT.P.ch.id, name: ZT.LV.name, VW: ZT.view.VW, VH: ZT.view.VH };
    },
    { ch: CH, level: rec.level, seed: rec.seed },
  );
  const view = computeView(rec.window[0], rec.window[1], 1);
  assert.deepEqual(setUp, { id: CH, name: '1-1', VW: view.VW, VH: view.VH });

  // The run's stretches, then nothing held up to the step the level finished in node.
  const parts = stretches(rec.held);
  parts.push([res.cleared - rec.held.length, '.']);
  const down = new Set();
  const got = [];
  for (const [n, code] of parts) {
    const buttons = Object.keys(held(code));
    for (const b of [...down])
      if (!buttons.includes(b)) {
        await page.keyboard.up(KEYMAP[b][0]);
        down.delete(b);
      }
    for (const b of buttons)
      if (!down.has(b)) {
        await page.keyboard.down(KEYMAP[b][0]);
        down.add(b);
      }
    const from = got.length;
    got.push(
      ...(await page.evaluate((count) => {
        const steps = [];
        for (let k = 0; k < count; k++) {
          ZT.step(1);
          const out = { time: ZT.game.time, cleared: ZT.game.cleared };
          for (const [key, v] of Object.entries(ZT.P))
            if (v === null || typeof v !== 'object') out[key] = v;
          delete out.onLandTiles;
          steps.push(out);
        }
        return steps;
      }, n)),
    );
    assert.deepEqual(
      got.slice(from),
      want.slice(from, got.length),
      `steps ${from + 1}-${got.length}`,
    );
    // Pictures at the run's last step (on the pole) and at the level's end.
    if (got.length === rec.held.length || got.length === res.cleared) {
      await frames(page, 2);
      await shot(page, `bot-replay-${got.length === res.cleared ? 'end' : 'pole'}`);
    }
  }
  for (const b of down) await page.keyboard.up(KEYMAP[b][0]);

  // The pole on the recorded step, the level finished on the last one.
  assert.equal(got.findIndex((p) => p.flag > 0) + 1, rec.goal.step);
  assert.equal(got.findIndex((p) => p.cleared) + 1, res.cleared);
  await page.evaluate(() => ZT.hold(false));
  assert.deepEqual(browserGame.errors, []);
});
