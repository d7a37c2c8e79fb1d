import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  CHARS,
  SEL_PAIRS,
  SEL_ROWS,
  ZT_CHAR_H3,
  abilityInEffect,
  charAt,
  charH3,
  charById,
} from '../../client/shell/characters.js';

test('the roster keeps its save-data order and every row is complete', () => {
  assert.equal(CHARS.length, 23);
  assert.deepEqual(
    [0, 16, 22].map((i) => CHARS[i].id),
    ['totty', 'mommy', 'benzobaby'],
  );
  for (const c of CHARS) {
    assert.match(c.yi, /[\u05d0-\u05ea]/, `${c.id} has a Yiddish name`);
    assert.ok(c.ab && c.abEn && c.abYi && c.scale > 0, c.id);
  }
  assert.equal(new Set(CHARS.map((c) => c.id)).size, 23);
});

test('the select layout places every character exactly once, groups within one row', () => {
  assert.deepEqual(
    SEL_ROWS.flat().sort((a, b) => a - b),
    CHARS.map((_, i) => i),
  );
  for (const group of SEL_PAIRS) {
    const rows = new Set(group.map((i) => SEL_ROWS.findIndex((r) => r.includes(i))));
    assert.equal(rows.size, 1, `group ${group} sits in one row`);
  }
});

test('lookups outside the roster fall back to totty', () => {
  for (const bad of [-1, 23, 1.5, '3', null, undefined, NaN]) assert.equal(charAt(bad).id, 'totty');
  assert.equal(charById('nobody').id, 'totty');
  assert.equal(charAt(15).id, 'pirla');
});

test('3D heights exist only for the small ones; the rest stand 1.62 m', () => {
  assert.deepEqual(Object.keys(ZT_CHAR_H3).sort(), [
    'benzobaby',
    'lorkakvorn',
    'lorkaz',
    'ninnaz',
    'pirla',
    'sarnoz',
    'tamsi',
    'yubi',
  ]);
  assert.equal(charH3('totty'), 1.62);
  assert.equal(charH3('benzobaby'), 0.62);
});

test('no ability acts in Family Play', () => {
  assert.equal(abilityInEffect(charById('orlina'), false), 'float');
  assert.equal(abilityInEffect(charById('orlina'), true), '');
  assert.equal(abilityInEffect(charById('lorka'), true), '');
});
