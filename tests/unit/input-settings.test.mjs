// Stored touch settings and controller mapping: good data is used, anything else leaves defaults.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createInput } from '../../client/input/index.js';
import { DEFAULT_PAD, TOUCH_DEFAULTS } from '../../client/input/settings.js';

const storeWith = (items) => {
  const m = new Map(Object.entries(items));
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, v), m };
};

test('stored settings and mapping are read', () => {
  const inp = createInput({
    storage: storeWith({
      zt2_touch: JSON.stringify({ swap: true, size: 1.2, show: 'on' }),
      zt2_padmap: JSON.stringify({ A: [0], B: [2] }),
    }),
  });
  assert.deepEqual(inp.cfg, { swap: true, size: 1.2, opacity: 0.45, show: 'on' });
  assert.deepEqual(inp.padMap.A, [0]);
  assert.deepEqual(inp.padMap.B, [2]);
  assert.deepEqual(inp.padMap.run, [4, 5, 6, 7], 'missing actions keep their defaults');
});

test('unreadable or wrongly shaped stored values leave the defaults', () => {
  const bad = [
    '{not json',
    'null',
    '42',
    '"text"',
    '[1,2]',
    JSON.stringify({ B: [5] }), // a mapping without A is not used
    JSON.stringify({ A: 'one' }),
    JSON.stringify({ A: [-1] }),
  ];
  for (const v of bad) {
    const inp = createInput({ storage: storeWith({ zt2_touch: v, zt2_padmap: v }) });
    assert.deepEqual(inp.cfg, TOUCH_DEFAULTS, v);
    assert.deepEqual(inp.padMap, DEFAULT_PAD, v);
  }
  const odd = createInput({
    storage: storeWith({ zt2_touch: JSON.stringify({ size: 'huge', show: 'maybe', swap: 1 }) }),
  });
  assert.deepEqual(odd.cfg, TOUCH_DEFAULTS, 'fields of the wrong type are ignored');
});

test('storage that throws on every call changes nothing visible', () => {
  const hostile = {
    getItem() {
      throw new Error('SecurityError');
    },
    setItem() {
      throw new Error('QuotaExceededError');
    },
  };
  const inp = createInput({ storage: hostile });
  assert.deepEqual(inp.cfg, TOUCH_DEFAULTS);
  inp.cfg.size = 0.8;
  inp.saveCfg();
  inp.setPadButton('A', 0);
  inp.setPadMap(inp.XBOX_PAD);
  assert.equal(inp.cfg.size, 0.8, 'the change holds for this page');
  assert.deepEqual(inp.padMap.A, [0]);
  inp.keyDown('KeyZ');
  inp.poll();
  assert.equal(inp.pressed.A, true);
});

test('changes are written under their keys', () => {
  const st = storeWith({});
  const inp = createInput({ storage: st });
  inp.cfg.opacity = 0.75;
  inp.saveCfg();
  inp.setPadButton('Y', 10);
  assert.equal(JSON.parse(st.m.get('zt2_touch')).opacity, 0.75);
  assert.deepEqual(JSON.parse(st.m.get('zt2_padmap')).Y, [10]);
});
