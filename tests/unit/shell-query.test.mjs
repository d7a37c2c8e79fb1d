// The page address: where the game starts and the arena start. A switch counts by its presence
// (`?finale` is `?finale=1`); the start time keeps its number.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { arenaStart, startFromQuery, switchOn } from '../../client/shell/query.js';

const TITLE = { scene: 'title' };
const BOSS = { scene: 'intro', data: { level: 4 } };
const film = (tapToStart, t = 0) => ({ finale: { tapToStart, t } });

test('where the game starts, from the address', () => {
  const table = [
    ['', TITLE],
    ['?', TITLE],
    ['?level=2', TITLE],
    ['?boss=1', BOSS],
    ['?boss', BOSS],
    ['?boss=', BOSS],
    ['?boss=0', BOSS],
    ['?finale=1', film(true)],
    ['?finale', film(true)],
    ['?finale=', film(true)],
    ['?finale=0', film(true)],
    ['?finale=1&auto=1&t=30', film(false, 30)],
    ['?finale&auto&t=30', film(false, 30)],
    ['?finale&auto=0', film(false)],
    ['?auto&t=12.5', TITLE],
    ['?finale&t', film(true)],
    ['?finale&t=', film(true)],
    ['?finale=1&t=soon', film(true)],
    ['?finale&t=-2', film(true, -2)],
    ['?boss=1&finale=1', BOSS],
    ['?finale&boss', BOSS],
    ['finale&auto', film(false)],
  ];
  for (const [q, want] of table) assert.deepEqual(startFromQuery(q, 5), want, q);
});

test('the arena start: given alone or as 1; any other value keeps it off', () => {
  const table = [
    ['', false],
    ['?arena', true],
    ['?arena=', true],
    ['?arena=1', true],
    ['?boss&arena', true],
    ['?arena=0', false],
    ['?arena=yes', false],
    ['?arenas=1', false],
  ];
  for (const [q, want] of table) assert.equal(arenaStart(q), want, q);
});

test('a switch with its own values: present and empty counts, others as it says', () => {
  const two = (v) => v === '2';
  const table = [
    ['?x', 'x', true],
    ['?x=2', 'x', true],
    ['?x=3', 'x', false],
    ['?y=2', 'x', false],
    [null, 'x', false],
  ];
  for (const [q, name, want] of table) assert.equal(switchOn(q, name, two), want, `${q}`);
});
