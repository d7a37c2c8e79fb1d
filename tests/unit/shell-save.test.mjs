import test from 'node:test';
import assert from 'node:assert/strict';
import { boot } from './shell-save-kit.mjs';
import { CHARS } from '../../client/shell/characters.js';
import {
  save,
  saveDefaults,
  mergeStored,
  writeSave,
  markCoin,
  coinsTaken,
} from '../../client/meta/save.js';
import { famBegin, famLeave } from '../../client/meta/family.js';
import { newRun, storeLives, endRun, finishLevel } from '../../client/meta/progress.js';
import { shell } from '../../client/shell/scenes.js';
import { game, who } from '../../client/world/state.js';

const idx = (id) => CHARS.findIndex((c) => c.id === id);

test('a first start writes the default record with order2 set and nothing else', () => {
  const st = boot();
  assert.equal(st.writes, 1);
  assert.deepEqual(st.stored(), { ...saveDefaults(), order2: true });
});

test('an old record moves to the reordered World 1 once', () => {
  const old = {
    unlocked: 4,
    done: { 0: true, 1: true, 7: true },
    best: { 2: 900, 4: 50 },
    lastNode: 0,
    gelt: 12,
  };
  const st = boot(JSON.stringify(old));
  assert.deepEqual(save.done, { 3: true, 2: true });
  assert.deepEqual(save.best, { 0: 900, 4: 50 });
  assert.equal(save.lastNode, 3, 'old 0 is new 3, within unlocked - 1');
  assert.equal(save.gelt, 12);
  assert.equal(st.stored().order2, true);
  // Reloading what was written moves nothing again.
  boot(st.items.get('zt2_save'));
  assert.deepEqual(save.done, { 3: true, 2: true });
  assert.equal(save.lastNode, 3);
});

test('the migrated map position stays within the open levels', () => {
  const cases = [
    [{ lastNode: 0, unlocked: 1 }, 0],
    [{ lastNode: 0, unlocked: 0 }, 0],
    [{ lastNode: 1, unlocked: 5 }, 2],
    [{ lastNode: 9, unlocked: 5 }, undefined],
  ];
  for (const [rec, want] of cases) {
    boot(JSON.stringify({ done: { 0: true }, ...rec }));
    assert.equal(save.lastNode, want, JSON.stringify(rec));
  }
});

test('an unreadable record leaves the defaults and the next write replaces it', () => {
  for (const text of ['{not json', '[1,2]', '"text"', 'null']) {
    const st = boot(text);
    assert.deepEqual({ ...save }, { ...saveDefaults(), order2: true }, text);
    assert.deepEqual(st.stored(), { ...saveDefaults(), order2: true }, text);
  }
});

test('fields of the wrong kind fall back to their defaults, others are kept', () => {
  boot(JSON.stringify({ order2: true, done: null, sc: 'x', char: 3, lives: 2 }));
  assert.deepEqual(save.done, {});
  assert.deepEqual(save.sc, {});
  assert.equal(save.char, 3);
  assert.equal(save.lives, 2);
});

// Every scalar field of the record with values of the wrong kind or out of range, and the
// edges it keeps. `want` undefined: the field has no default and stays absent.
const last = CHARS.length - 1;
const SCALAR_CASES = [
  ['lives', ['abc', -2, 0, 100, 2.5, null, true, [3], { n: 3 }, '3'], 5, [1, 99]],
  ['score', ['x', -1, 1.5, 1e12, null, false, [10]], 0, [0, 123456]],
  ['gelt', ['x', -5, 0.5, 1e12, null, {}], 0, [0, 77]],
  ['unlocked', ['2', 0, 6, -1, 1.5, null], 1, [1, 5]],
  ['char', ['kesho', -1, last + 1, 2.5, null, true], 0, [0, last]],
  ['form', ['1', -1, 4, 0.5, null, true], undefined, [0, 3]],
  ['lastNode', ['2', -1, 5, 1.5, null, false], undefined, [0, 4]],
  ['single', ['x', -1, last + 1, 1.5, null], undefined, [0, last]],
  ['charChosen', ['yes', 1, 0, null, {}], undefined, [true, false]],
  ['order2', ['yes', 1, null, []], undefined, [true]],
];

test('every scalar field of a stored record of the wrong kind or range falls back', () => {
  for (const [field, bad, want, good] of SCALAR_CASES) {
    for (const v of bad) {
      const other = field === 'score' ? 'gelt' : 'score';
      const rec = mergeStored(JSON.stringify({ [other]: 3, [field]: v }));
      assert.equal(rec[field], want, `${field}: ${JSON.stringify(v)}`);
      if (want === undefined) assert.equal(field in rec, false, `${field} dropped`);
      assert.equal(rec[other], 3, 'the other fields are kept');
    }
    for (const v of good) {
      const rec = mergeStored(JSON.stringify({ [field]: v }));
      assert.equal(rec[field], v, `${field} keeps ${JSON.stringify(v)}`);
    }
  }
});

test('a damaged record loads sound: a run counts lives and score as numbers', () => {
  const damaged = [
    { lives: 'abc', gelt: 'x' },
    { lives: -3, score: 'lots', form: 'fire' },
    { lives: 1e9, score: -10, gelt: [5], char: 'totty', unlocked: 'all' },
  ];
  for (const rec of damaged) {
    boot(JSON.stringify({ order2: true, ...rec }));
    assert.equal(newRun(), true);
    for (const n of [game.lives, game.score, game.carryForm, save.gelt, save.char])
      assert.ok(Number.isInteger(n) && n >= 0, `${JSON.stringify(rec)}: ${n}`);
    assert.ok(game.lives >= 1 && game.lives <= 99, JSON.stringify(rec));
  }
});

test('nested records keep only entries of the right kind; a damaged family game is repaired', () => {
  boot(
    JSON.stringify({
      order2: true,
      done: { 0: true, 1: 'yes', 2: 1 },
      best: { 0: 500, 1: 'x', 2: -4 },
      big: { pool: 1, plane: 'x' },
      sc: { '1-1': { '3,4': 1 }, '1-2': 'x' },
      fam: { on: 'yes', turn: -1, level: 9, score: 'x', coins: { totty: 4, mommy: 'x' }, sc: 3 },
    }),
  );
  assert.deepEqual(save.done, { 0: true });
  assert.deepEqual(save.best, { 0: 500 });
  assert.deepEqual(save.big, { pool: 1 });
  assert.deepEqual(save.sc, { '1-1': { '3,4': 1 } });
  assert.deepEqual(save.fam, { turn: 0, level: 0, score: 0, coins: { totty: 4 }, big: {}, sc: {} });
  for (const text of ['{"fam":[1]}', '{"fam":"x"}', '{"fam":null}']) {
    boot(text);
    assert.equal('fam' in save, false, text);
  }
});

test('a stored "__proto__" field is data, never the record\'s prototype', () => {
  boot('{"order2":true,"__proto__":{"lives":"abc"},"best":{"__proto__":{"x":1}}}');
  assert.equal(Object.getPrototypeOf(save), Object.prototype);
  assert.equal(Object.getPrototypeOf(save.best), Object.prototype);
  assert.equal(save.lives, 5);
});

test('storage refusing every call: defaults, play goes on in memory, nothing thrown', () => {
  const st = boot('{"gelt":40}', { refuse: true });
  assert.equal(save.gelt, 0);
  save.gelt = 7;
  assert.doesNotThrow(() => writeSave());
  markCoin('1-3', 4, 5);
  assert.deepEqual(coinsTaken('1-3'), { '4,5': 1 });
  assert.equal(save.gelt, 7);
  assert.equal(st.writes, 0);
});

test('a character outside the roster plays as totty', () => {
  boot(JSON.stringify({ order2: true, char: 99 }));
  assert.equal(who.ch.id, 'totty');
});

test('a new run takes the saved lives, score and form; lucky brings two more', () => {
  const cases = [
    [{ lives: 3, score: 700, form: 2, char: 0 }, [3, 700, 2]],
    [{ lives: 0, char: 0 }, [5, 0, 0]],
    [{ lives: 3, char: idx('lorka') }, [5, 0, 0]],
  ];
  for (const [rec, [lives, score, form]] of cases) {
    boot(JSON.stringify({ order2: true, ...rec }));
    assert.equal(newRun(), true);
    assert.deepEqual([game.lives, game.score, game.carryForm, game.gelt], [lives, score, form, 0]);
    assert.equal(newRun(), false, 'a run under way is not started again');
  }
});

test('lives after a death and the game over are written at once', () => {
  const st = boot();
  storeLives(2);
  assert.equal(st.stored().lives, 2);
  Object.assign(save, { score: 900, form: 1 });
  game.started = true;
  endRun();
  assert.deepEqual([st.stored().score, st.stored().form, game.started], [0, 0, false]);
});

test('a finished level: done, best, carried values; unlocked only with all its big coins', () => {
  const st = boot();
  Object.assign(game, { level: 1, score: 4200, lives: 4 });
  finishLevel(1);
  const rec = st.stored();
  assert.deepEqual([rec.done, rec.best, rec.lives, rec.score], [{ 1: true }, { 1: 4200 }, 4, 4200]);
  assert.equal(rec.unlocked, 1, 'level 1 hides big coins still');
  assert.deepEqual([shell.scene, shell.sceneData], ['map', { cleared: 1 }]);
  // A lower score keeps the best; all coins of the level taken raises the open count.
  for (const id of ['dips', 'hgallery', 'plane']) save.big[id] = 1;
  game.score = 100;
  finishLevel(1);
  assert.deepEqual([st.stored().best[1], st.stored().unlocked], [4200, 3]);
});

test('Single Player after a paused Family Play restores the player; the game goes on later', () => {
  boot(JSON.stringify({ order2: true, char: idx('kesho') }));
  famBegin(true);
  assert.equal(save.char, idx('totty'));
  assert.equal(who.family, true);
  save.fam.turn = 3;
  save.char = idx('gelka');
  famLeave();
  assert.equal(save.char, idx('kesho'));
  assert.equal(who.family, false);
  assert.equal(who.ch.id, 'kesho');
  famBegin(false);
  assert.equal(save.fam.turn, 3);
  assert.equal(save.char, idx('gelka'));
  assert.equal(save.single, idx('kesho'), 'continuing does not forget the single player');
});
