// Controllers: standard mapping, sticks, the hat of non-standard pads, remapping capture.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createInput } from '../../client/input/index.js';
import { hatDirs } from '../../client/input/pads.js';

const memStore = () => {
  const m = new Map();
  return { getItem: (k) => (m.has(k) ? m.get(k) : null), setItem: (k, v) => m.set(k, v), m };
};

function fakePad({ index = 0, id = 'Test pad', mapping = 'standard', axes = 4 } = {}) {
  return {
    index,
    id,
    mapping,
    connected: true,
    axes: new Array(axes).fill(0),
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
  };
}

function rig() {
  const pads = [];
  const storage = memStore();
  const inp = createInput({ storage, getPads: () => pads });
  const held = () => inp.BTNS.filter((b) => inp.held[b]);
  return { pads, storage, inp, held };
}

test('first sight of a controller emits connect once; its buttons map through DEFAULT_PAD', () => {
  const { pads, inp, held } = rig();
  const ids = [];
  inp.on('connect', (id) => ids.push(id));
  const gp = fakePad();
  pads.push(gp);
  inp.poll();
  inp.poll();
  assert.deepEqual(ids, ['Test pad']);
  assert.deepEqual(inp.connectedPads(), ['Test pad']);
  const cases = [
    [1, ['A']],
    [0, ['B']],
    [3, ['X']],
    [2, ['Y']],
    [9, ['start']],
    [8, ['select']],
    [6, ['B']],
    [12, ['up']],
    [15, ['right']],
  ];
  for (const [i, want] of cases) {
    gp.buttons[i] = { pressed: false, value: 0.8 }; // an analogue value over 0.5 counts
    inp.poll();
    assert.deepEqual(held(), want, `button ${i}`);
    gp.buttons[i] = { pressed: false, value: 0.3 };
    inp.poll();
    assert.deepEqual(held(), [], `button ${i} at 0.3`);
  }
  assert.equal(inp.lastSource, 'pad');
});

test('the first stick moves past 0.45 in each direction', () => {
  const { pads, inp, held } = rig();
  const gp = fakePad();
  pads.push(gp);
  const cases = [
    [[-0.5, 0], ['left']],
    [[0.44, 0], []],
    [
      [0.46, 0.6],
      ['right', 'down'],
    ],
    [[0, -0.9], ['up']],
  ];
  for (const [axes, want] of cases) {
    gp.axes[0] = axes[0];
    gp.axes[1] = axes[1];
    inp.poll();
    assert.deepEqual(held(), want, String(axes));
  }
});

test('hat positions of a non-standard pad', () => {
  const table = [
    [-1, ['up']],
    [-1 + 1 / 3.5, ['up', 'right']],
    [-1 + 2 / 3.5, ['right']],
    [-1 + 3 / 3.5, ['down', 'right']],
    [-1 + 4 / 3.5, ['down']],
    [-1 + 5 / 3.5, ['down', 'left']],
    [-1 + 6 / 3.5, ['left']],
    [1, ['up', 'left']],
    [0.02, []], // within 0.05 of the middle
    [1.2857, []], // neutral reports beyond 1.01
  ];
  for (const [h, want] of table) assert.deepEqual(hatDirs(h).sort(), want.sort(), `hat ${h}`);

  const { pads, inp, held } = rig();
  const gp = fakePad({ mapping: '', axes: 10 });
  pads.push(gp);
  gp.axes[9] = -1 + 2 / 3.5;
  inp.poll();
  assert.deepEqual(held(), ['right']);
  const std = fakePad({ index: 1, axes: 10 }); // a standard pad's axis 9 is not a hat
  pads.splice(0, 1, std);
  std.axes[9] = -1;
  inp.poll();
  assert.deepEqual(held(), []);
});

test('controllers are ORed together', () => {
  const { pads, inp, held } = rig();
  const a = fakePad({ index: 0 });
  const b = fakePad({ index: 2, id: 'Second' });
  pads.push(a, b);
  a.buttons[1].pressed = true;
  b.buttons[14].pressed = true;
  inp.poll();
  assert.deepEqual(held(), ['left', 'A']);
  assert.deepEqual(inp.connectedPads(), ['Test pad', 'Second']);
});

test('after setPadButton for B the shoulders and triggers still act as B', () => {
  const { pads, inp, held, storage } = rig();
  const gp = fakePad();
  pads.push(gp);
  inp.setPadButton('B', 3);
  assert.deepEqual(JSON.parse(storage.m.get('zt2_padmap')).B, [3]);
  for (const i of [4, 5, 6, 7, 3]) {
    gp.buttons[i].pressed = true;
    inp.poll();
    assert.ok(held().includes('B'), `button ${i}`);
    gp.buttons[i].pressed = false;
  }
  gp.buttons[0].pressed = true; // the old B button went to X, which had 3
  inp.poll();
  assert.deepEqual(held(), ['X']);
});

test('a button taken from another action swaps: no button is left on two actions', () => {
  // [action, button, the lists that change from DEFAULT_PAD]
  const cases = [
    ['B', 3, { B: [3], X: [0] }],
    ['A', 2, { A: [2], Y: [1] }],
    ['start', 8, { start: [8], select: [9] }],
    ['X', 6, { X: [6], run: [4, 5, 7, 3] }],
    ['B', 5, { B: [5] }],
    ['A', 1, {}],
    ['Y', 10, { Y: [10] }],
  ];
  for (const [action, idx, changed] of cases) {
    const { inp, storage } = rig();
    inp.setPadButton(action, idx);
    const want = { ...inp.DEFAULT_PAD, ...changed };
    assert.deepEqual({ ...inp.padMap }, want, `${action} = ${idx}`);
    assert.deepEqual(JSON.parse(storage.m.get('zt2_padmap')), want, 'stored');
    const owners = new Map();
    for (const [a, list] of Object.entries(inp.padMap)) {
      for (const i of list) {
        const had = owners.get(i);
        assert.ok(!had || [had, a].sort().join() === 'B,run', `button ${i} on ${had} and ${a}`);
        owners.set(i, a);
      }
    }
  }
});

test('setPadMap copies deeply and keeps the same record', () => {
  const { inp, storage } = rig();
  const live = inp.padMap;
  const preset = inp.XBOX_PAD;
  inp.setPadMap(preset);
  assert.equal(inp.padMap, live);
  assert.deepEqual(live, preset);
  live.run.push(11);
  assert.deepEqual(preset.run, [4, 5, 6, 7], 'the preset is untouched');
  assert.deepEqual(JSON.parse(storage.m.get('zt2_padmap')).A, [0]);
});

test('a capture ignores a button held before it, takes the next new one, and gives no input', () => {
  const { pads, inp, held } = rig();
  const gp = fakePad();
  pads.push(gp);
  gp.buttons[1].pressed = true; // held since before the capture
  inp.poll();
  const got = [];
  inp.captureNext((i) => got.push(i));
  inp.poll();
  inp.poll();
  assert.deepEqual(got, []);
  assert.deepEqual(held(), [], 'no controller input while capturing');
  gp.buttons[5].pressed = true;
  inp.poll();
  assert.deepEqual(got, [5]);
  assert.deepEqual(held(), [], 'the capturing poll gives nothing either');
  inp.poll();
  assert.deepEqual(held(), ['A', 'B'], 'normal input afterwards');
});

test('cancelCapture drops a pending capture', () => {
  const { pads, inp } = rig();
  const gp = fakePad();
  pads.push(gp);
  const got = [];
  inp.captureNext((i) => got.push(i));
  inp.poll();
  inp.cancelCapture();
  gp.buttons[2].pressed = true;
  inp.poll();
  assert.deepEqual(got, []);
  assert.equal(inp.held.Y, true);
});

test('a controller query that throws counts as no controllers', () => {
  const inp = createInput({
    storage: memStore(),
    getPads: () => {
      throw new Error('denied');
    },
  });
  inp.keyDown('KeyC');
  inp.poll();
  assert.equal(inp.held.X, true);
});

test('browser connect and disconnect events', () => {
  const { inp } = rig();
  const log = [];
  inp.on('connect', (id) => log.push(['connect', id]));
  inp.on('disconnect', (id) => log.push(['disconnect', id]));
  inp.toggleKeys();
  inp.padConnected({ index: 3, id: 'Browser pad' });
  assert.equal(inp.lastSource, 'pad');
  inp.padDisconnected({ index: 3, id: 'Browser pad' });
  assert.deepEqual(log, [
    ['connect', 'Browser pad'],
    ['disconnect', 'Browser pad'],
  ]);
  assert.deepEqual(inp.connectedPads(), []);
});
