// What a finished level writes and where the game goes next, in each mode, played through the
// real pole of each flag level.
import test from 'node:test';
import assert from 'node:assert/strict';
import * as kit from './world-flag-kit.mjs';
import { game, ENTS, world } from '../../client/world/state.js';
import { shell } from '../../client/shell/scenes.js';
import { save } from '../../client/meta/save.js';
import { famBegin } from '../../client/meta/family.js';
import { BIG_BY_KEY } from '../../client/meta/bigcoins.js';
import { LEVEL_INFO } from '../../client/shell/levelinfo.js';
import { finaleIO } from '../../client/places/finale.js';
import { levelDone } from '../../client/world/flag.js';
import { setForm } from '../../client/world/player.js';

const FLAG_LEVELS = [0, 1, 2, 3];
const { opened } = kit;

const keyOf = (i) => LEVEL_INFO[i].key;

// Level i played from just before its pole to the end of the count, with `time` units left.
function finish(i, { family = false, form = 1, time = 20, score = 1000 } = {}) {
  kit.start(i, { family, ch: family ? 'totty' : 'vemmy' });
  kit.runState({ score });
  const P = world.P;
  // Checkpoints passed on the way (one would make a small player big).
  for (const e of ENTS) if (e.kind === 'check') e.taken = true;
  setForm(form);
  const pole = ENTS.find((e) => e.kind === 'flag');
  kit.standAt(kit.clearBefore(pole));
  game.time = time;
  game.check = 777;
  const run = kit.driver();
  kit.stepUntil(run, () => P.flag, ['right']);
  kit.stepUntil(run, () => game.cleared, [], 2000);
  return { run, P };
}

const takeAll = (owner, i) => {
  owner.big = owner.big || {};
  for (const id of BIG_BY_KEY[keyOf(i)]) owner.big[id] = 1;
};

test('Single Player: each flag level is marked done, best kept, run saved, then the map', () => {
  for (const i of FLAG_LEVELS) {
    const st = kit.boot();
    save.best[i] = 999999;
    finish(i, { time: 20, score: 1000 });
    const rec = st.stored();
    const score = 1000 + 100 + 20 * 50; // the run, a pole grabbed from the ground, the time
    assert.equal(rec.done[i], true, `level ${i}`);
    assert.equal(rec.best[i], 999999, 'a higher best stays');
    assert.equal(rec.score, score);
    assert.equal(rec.lives, 5);
    assert.equal(rec.form, 1);
    assert.equal(rec.unlocked, 1, 'big coins missing: nothing more opens');
    assert.equal(game.carryForm, 1);
    assert.equal(game.check, null);
    assert.equal(shell.scene, 'map');
    assert.deepEqual(shell.sceneData, { cleared: i });
  }
});

test('Single Player: a new best is written, and with all its big coins the next level opens', () => {
  const st = kit.boot();
  takeAll(save, 1);
  finish(1, { score: 0, time: 0, form: 0 });
  const rec = st.stored();
  assert.equal(rec.best[1], 100);
  assert.equal(rec.unlocked, 3);
  assert.equal(rec.form, 0);
});

test('Family Play: a big coin missing plays the same level again with the same member', () => {
  for (const i of FLAG_LEVELS) {
    const st = kit.boot();
    famBegin(true);
    save.fam.level = i;
    save.fam.turn = 3;
    save.char = 3;
    finish(i, { family: true, score: 400, time: 8 });
    const rec = st.stored();
    assert.equal(rec.fam.level, i, `level ${i}`);
    assert.equal(rec.fam.turn, 3, 'the same member plays on');
    assert.equal(rec.fam.score, 400 + 100 + 8 * 50);
    assert.equal(rec.done[i], undefined, 'the Single Player record is untouched');
    assert.equal(shell.scene, 'intro');
    assert.deepEqual(shell.sceneData, { level: i, bigNeed: true });
    assert.equal(game.check, null, 'again from the level start');
  }
});

test('Family Play: with every big coin found the next level card follows, never the map', () => {
  for (const i of FLAG_LEVELS) {
    const st = kit.boot();
    famBegin(true);
    takeAll(save.fam, i);
    save.fam.level = i;
    finish(i, { family: true, form: 2 });
    assert.equal(st.stored().fam.level, i + 1, `level ${i}`);
    assert.equal(game.carryForm, 2);
    assert.equal(shell.scene, 'intro');
    assert.deepEqual(shell.sceneData, { level: i + 1 });
  }
});

// The last level ends through the boss outro; its finish is the same call.
function finishLast() {
  kit.start(4);
  kit.runState({ score: 5000 });
  game.level = 4;
  opened.length = 0;
  levelDone();
}

test('after the last level the film starts in either mode; the map is not shown', async () => {
  const st = kit.boot();
  finishLast();
  assert.equal(shell.scene, 'finale');
  await new Promise((r) => setImmediate(r));
  assert.equal(opened.length, 1);
  assert.equal(opened[0].chars.length, 23);
  assert.equal(st.stored().done[4], true);

  const st2 = kit.boot();
  famBegin(true);
  takeAll(save.fam, 4);
  finishLast();
  assert.equal(st2.stored().fam.done, true);
  assert.equal(shell.scene, 'finale');
});

test('Family Play on the last level with a big coin missing plays it again, no film', () => {
  const st = kit.boot();
  famBegin(true);
  finishLast();
  assert.equal(st.stored().fam.done, false);
  assert.equal(shell.scene, 'intro');
  assert.deepEqual(shell.sceneData, { level: 4, bigNeed: true });
});

test('a film module that fails to load leads straight to the ending', async () => {
  const load = finaleIO.load;
  finaleIO.module = null;
  finaleIO.load = async () => {
    throw new Error('no film here');
  };
  const err = console.error;
  console.error = () => {};
  try {
    kit.boot();
    finishLast();
    assert.equal(shell.scene, 'finale');
    await new Promise((r) => setImmediate(r));
    assert.equal(shell.scene, 'ending');
  } finally {
    finaleIO.load = load;
    finaleIO.module = null;
    console.error = err;
  }
});
