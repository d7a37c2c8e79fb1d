import test from 'node:test';
import assert from 'node:assert/strict';
import { boot } from './shell-save-kit.mjs';
import { CHARS } from '../../client/shell/characters.js';
import { save, famCoin, payGelt } from '../../client/meta/save.js';
import {
  FAM_ORDER,
  famBegin,
  famCanContinue,
  famEndTotals,
  famIdx,
  famOut,
  famPauseToTitle,
} from '../../client/meta/family.js';
import { finishLevel } from '../../client/meta/progress.js';
import { bigTake, mapUnl } from '../../client/meta/bigcoins.js';
import { famCountLine } from '../../client/menus/famnext.js';
import { shell } from '../../client/shell/scenes.js';
import { game, world, who } from '../../client/world/state.js';

const idOf = (i) => CHARS[i].id;

test('the turn order: 22 players, ulma out, wrapping both ways', () => {
  assert.equal(FAM_ORDER.length, 22);
  assert.ok(!FAM_ORDER.includes('ulma'));
  assert.deepEqual(
    [0, 1, 21, 22, 23, -1].map((t) => idOf(famIdx(t))),
    ['totty', 'mommy', 'benzobaby', 'totty', 'mommy', 'benzobaby'],
  );
});

test('a fresh Family Play: first card, one life, no abilities, the family score', () => {
  boot();
  game.check = 300;
  famBegin(true);
  assert.deepEqual(save.fam, {
    turn: 0,
    level: 0,
    coins: {},
    big: {},
    score: 0,
    sc: {},
    on: true,
    done: false,
  });
  assert.deepEqual([game.started, game.lives, game.score, game.check], [true, 1, 0, null]);
  assert.equal(who.family, true);
  assert.deepEqual([shell.scene, shell.sceneData], ['famnext', { level: 0, first: true }]);
});

test('the 22nd lost life hands the turn back to totty, in round 2', () => {
  boot();
  famBegin(true);
  game.level = 2;
  game.check = 512;
  const outs = [];
  for (let i = 0; i < 22; i++) {
    game.score = 100 * (i + 1);
    assert.equal(famOut(), true);
    outs.push(shell.sceneData.out);
  }
  assert.deepEqual(outs, FAM_ORDER);
  assert.equal(save.fam.turn, 22);
  assert.equal(idOf(save.char), 'totty');
  assert.deepEqual([game.lives, save.fam.score, game.check], [1, 2200, 512]);
  assert.deepEqual(shell.sceneData, { level: 2, out: 'benzobaby' });
  assert.equal(famCountLine(22), 'Player 1 of 22 · round 2 · 1 life');
  assert.equal(famCountLine(5), 'Player 6 of 22 · 1 life');
});

test('finishing a level with a big coin missing replays it with the same player', () => {
  boot();
  famBegin(true);
  famOut();
  famOut();
  const player = save.char;
  game.level = 0;
  world.P = { form: 2 };
  finishLevel(0);
  assert.deepEqual([shell.scene, shell.sceneData], ['intro', { level: 0, bigNeed: true }]);
  assert.deepEqual([save.char, save.fam.turn, save.fam.level], [player, 2, 0]);
  assert.equal(game.carryForm, 2);
  // With its three coins taken the same player goes straight on to the next card.
  for (const id of ['sedra', 'paint', 'swings']) bigTake(id);
  finishLevel(0);
  assert.deepEqual([shell.scene, shell.sceneData], ['intro', { level: 1 }]);
  assert.deepEqual([save.char, save.fam.level], [player, 1]);
});

test('the last level finished with all its coins ends the game and the totals close it', () => {
  boot();
  famBegin(true);
  for (const id of ['dancestage', 'sarnofilm']) bigTake(id);
  game.level = 4;
  finishLevel(4);
  assert.equal(save.fam.done, true);
  assert.equal(famCanContinue(), false);
  famEndTotals();
  assert.equal(save.fam.on, false);
  assert.deepEqual(save.fam.last, { totty: 10 });
  assert.equal(shell.scene, 'title');
});

test('a game can be continued once it has gone past its start and is not done', () => {
  boot();
  assert.equal(famCanContinue(), false, 'no game');
  famBegin(true);
  assert.equal(famCanContinue(), false, 'turn 0, level 0');
  famOut();
  assert.equal(famCanContinue(), true);
  famPauseToTitle();
  assert.equal(save.fam.on, true, 'the pause menu keeps Family Play on');
  assert.equal(shell.scene, 'title');
});

test('gelt taken in Family Play raises the Single Player total and the player on turn', () => {
  boot(JSON.stringify({ order2: true, gelt: 30 }));
  famBegin(true);
  payGelt(1);
  payGelt(1);
  famOut();
  payGelt(1);
  bigTake('pool');
  assert.equal(save.gelt, 38);
  assert.deepEqual(save.fam.coins, { totty: 2, mommy: 6 });
  famCoin(3);
  assert.equal(save.fam.coins.mommy, 9, 'famCoin pays only the family player');
  save.fam.on = false;
  famCoin(3);
  assert.equal(save.fam.coins.mommy, 9, 'nothing outside Family Play');
});

test('the Family Play lock: a level opens once the big coins before it are taken', () => {
  boot(JSON.stringify({ order2: true, unlocked: 4, big: { sedra: 1, paint: 1, swings: 1 } }));
  assert.equal(mapUnl(), 5, 'Single Player: all five open');
  famBegin(true);
  assert.equal(mapUnl(), 1, 'the Single Player coins do not count');
  for (const id of ['sedra', 'paint', 'swings']) bigTake(id);
  assert.equal(mapUnl(), 2);
  for (const id of ['dips', 'hgallery', 'plane', 'simcha', 'rondelle', 'chomp', 'pool'])
    bigTake(id);
  assert.equal(mapUnl(), 4, 'no further than the saved count');
});
