// The saved runs guard the levels and the movement: each level's run, played back in node, still
// reaches its pole (or beats the boss) and finishes the level within its time, for the tallest
// and the shortest of the family; and a jump made 10 % weaker breaks at least one of them. The
// runs are found again by `node tools/bot/find.mjs <level> --save`, never here.
import test from 'node:test';
import assert from 'node:assert/strict';
import { LEVELS } from '../../client/world/levels/index.js';
import { JUMP } from '../../client/world/player-move.js';
import { BOSS_LEVEL, familyExtremes } from '../../tools/bot/sim.mjs';
import { replay, savedRecordings } from '../../tools/bot/replay.mjs';

const SAVED = savedRecordings();
const [TALLEST, SHORTEST] = familyExtremes();

// A run is good when it reaches its goal with time left and the level then finishes.
const finishes = (rec, res) =>
  res.goal?.kind === (rec.level === BOSS_LEVEL ? 'beaten' : 'pole') &&
  res.timeLeft > 0 &&
  res.cleared !== null;

test('every level has a saved run for the tallest and the shortest of the family', () => {
  assert.notEqual(TALLEST, SHORTEST);
  for (let i = 0; i < LEVELS.length; i++)
    for (const ch of [TALLEST, SHORTEST])
      assert.ok(
        SAVED.some(({ rec }) => rec.level === i && rec.chars.includes(ch)),
        `no run of level ${LEVELS[i]().name} for ${ch}`,
      );
});

for (const { file, rec } of SAVED)
  for (const ch of rec.chars)
    test(`${file} played back as ${ch} finishes the level in time`, () => {
      const res = replay(rec, { ch });
      assert.ok(
        finishes(rec, res),
        `${file} as ${ch}: ${res.goal ? `${res.goal.kind} at ${res.goal.step}` : 'no goal'}, ` +
          `ended ${res.end} at step ${res.steps} at x ${res.P.x.toFixed(1)}, y ${res.P.y.toFixed(1)}` +
          ` (recorded: ${rec.goal.kind} at ${rec.goal.step}); if the level or the movement changed` +
          ` on purpose, find the run again with node tools/bot/find.mjs ${rec.level} --save`,
      );
      assert.equal(res.P.form === 0 || res.P.form === 1, true, 'no item taken on the way');
    });

test('a jump 10 % weaker than the game has breaks at least one saved run', () => {
  const { base, perSpeed } = JUMP;
  const broken = [];
  JUMP.base = base * 0.9;
  JUMP.perSpeed = perSpeed * 0.9;
  try {
    for (const { file, rec } of SAVED) if (!finishes(rec, replay(rec))) broken.push(file);
  } finally {
    Object.assign(JUMP, { base, perSpeed });
  }
  assert.ok(broken.length >= 1, 'every run still finishes with weaker jumps');
  // And with the jump as it is, the first of them finishes again.
  const again = SAVED.find(({ file }) => file === broken[0]).rec;
  assert.ok(finishes(again, replay(again)));
});
