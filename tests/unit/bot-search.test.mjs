// The bot's parts: snapshots that give the same future as the state they copied, a search that
// finds a run where there is one and says where it got stuck where there is none, the text of a
// recording, and the margin of a landing.
import test from 'node:test';
import assert from 'node:assert/strict';
import { LEVELS } from '../../client/world/levels/index.js';
import { makeBuilder } from '../../client/world/builder.js';
import { TS } from '../../client/shell/screen.js';
import { world, ENTS, game } from '../../client/world/state.js';
import { JUMP } from '../../client/world/player-move.js';
import { begin, held, restore, sim, snapshot, status, step } from '../../tools/bot/sim.mjs';
import { expand, findRun, rootNode } from '../../tools/bot/search.mjs';
import { formatRecording, parseRecording, stretches } from '../../tools/bot/recording.mjs';
import { prove, replay, savedRecordings } from '../../tools/bot/replay.mjs';

const OPTS = { ch: 'benzobaby', seed: 7, win: [1280, 720] };
const SAVED = savedRecordings();

// Small levels after the five real ones: flat ground from column 0 with the start at column 3
// and a flag pole at column 34, and what each puts between.
function fixture(build) {
  return () => {
    const b = build(makeBuilder(40, 'hills'));
    b.e('flag', 34);
    return Object.assign(
      b,
      { name: 'fix', key: 'fix', time: 300, music: 'level' },
      {
        start: { x: 3, y: 12 },
      },
    );
  };
}
const FIX = {
  // A pit of four columns: a running jump clears it.
  pit: fixture((b) => b.g(0, 12).g(17, 39)),
  // A pit of seventeen: no jump clears it.
  chasm: fixture((b) => b.g(0, 12).g(30, 39)),
  // A stone block two cells high across columns 14-16 on flat ground.
  block: fixture((b) => b.g(0, 39).fill(14, 10, 16, 11, 'S')),
};
globalThis.ZT_LEVELS = [...LEVELS, ...Object.values(FIX)];
const fix = (name) => LEVELS.length + Object.keys(FIX).indexOf(name);

// What a step leaves behind, to compare two futures: the player's plain fields, the entities'
// boxes and the next draws of the random source are all in it.
function state() {
  const P = {};
  for (const [k, v] of Object.entries(world.P)) if (v === null || typeof v !== 'object') P[k] = v;
  const ents = ENTS.map((e) => [e.kind, e.x, e.y, e.vx, e.active, e.state ?? '']);
  return { P, ents, time: game.time, random: sim.rand.s };
}

function future(n, code) {
  const out = [];
  for (let i = 0; i < n; i++) {
    step(held(code));
    out.push(state());
  }
  return out;
}

test('a restored snapshot plays on exactly as the state it copied, again and again', () => {
  // The boss level (its falling fire draws on the random source) and the first (its lifts),
  // each taken part-way along its saved run.
  for (const [level, at] of [
    [4, 1200],
    [0, 700],
  ]) {
    const { rec } = SAVED.find((r) => r.rec.level === level);
    begin(level, { ...OPTS, seed: rec.seed, win: rec.window });
    for (let i = 0; i < at; i++) step(rec.held[i]);
    const snap = snapshot();
    const first = future(150, 'RB');
    restore(snap);
    assert.deepEqual(future(150, 'RB'), first, `level ${level}`);
    restore(snap);
    assert.deepEqual(future(150, 'RB'), first, `level ${level}, restored twice`);
  }
});

test('a branch given up inside a pipe leaves no trip behind', () => {
  // Level 1-4 has a sideways pipe whose mouth is at column 35: walking into it goes in.
  begin(3, OPTS);
  // The soldiers on the way are sent off: this is about the pipe.
  for (const e of ENTS) if (e.kind === 'soldier') e.active = false;
  const P = world.P;
  P.x = 35 * TS - P.w - 20;
  const snap = snapshot();
  let i = 0;
  while (status() === 'play' && i++ < 120) step(held('RB'));
  assert.equal(status(), 'away', 'the walk went into the pipe');
  restore(snap);
  assert.equal(status(), 'play');
  const before = P.x;
  for (let k = 0; k < 90; k++) step(held('L'));
  assert.equal(status(), 'play');
  assert.equal(world.LV.room, undefined);
  assert.ok(world.P.x < before, 'the player walks away in the level');
});

test('every state the search keeps is what its buttons make from its parent', () => {
  // Level 1-2 opens on a long stretch of open ground.
  begin(1, OPTS);
  for (let i = 0; i < 60; i++) step(held('RB'));
  const parent = rootNode();
  // The running state has moved on elsewhere when the node comes to be expanded.
  for (let i = 0; i < 40; i++) step(held('LB'));
  const { children } = expand(parent, 1, new Set());
  assert.ok(children.length >= 20, `${children.length} children`);
  for (const c of children) {
    restore(parent.snap);
    for (const h of c.keys) step(h);
    const played = state();
    restore(c.snap);
    assert.deepEqual(state(), played, c.keys.map((h) => Object.keys(h).join('+')).join(' '));
  }
});

test('the search finds a run over a pit, and the run replays to the pole', () => {
  const found = findRun(fix('pit'), OPTS);
  assert.equal(found.ok, true);
  assert.equal(found.why, 'pole');
  const res = replay({
    level: fix('pit'),
    chars: ['benzobaby'],
    seed: 7,
    window: OPTS.win,
    held: found.held,
  });
  assert.deepEqual(res.goal, { kind: 'pole', step: found.steps });
  assert.notEqual(res.cleared, null);
});

test('where no run exists the search gives up and tells how far it got', () => {
  const found = findRun(fix('chasm'), OPTS, { maxNodes: 300 });
  assert.equal(found.ok, false);
  // Furthest before the chasm, which begins at column 13.
  assert.ok(found.best.x > 8 * TS && found.best.x < 20 * TS, `got to ${found.best.x}`);
});

test('a weaker jump spares fewer pixels at the same landing', () => {
  // Run for 40 steps, then a jump held for 20 that comes down on the block.
  const rec = {
    level: fix('block'),
    chars: ['benzobaby'],
    seed: 7,
    window: OPTS.win,
    held: [
      ...Array(40).fill(held('RB')),
      ...Array(20).fill(held('RBA')),
      ...Array(30).fill(held('.')),
    ],
  };
  const onBlock = (r) => r.landings.find((j) => j.row === 10 && j.col >= 14 && j.col <= 16);
  const full = onBlock(prove(rec, 'benzobaby'));
  const { base, perSpeed } = JUMP;
  JUMP.base = base * 0.95;
  JUMP.perSpeed = perSpeed * 0.95;
  let weak;
  try {
    weak = onBlock(prove(rec, 'benzobaby'));
  } finally {
    Object.assign(JUMP, { base, perSpeed });
  }
  assert.ok(full && weak, 'both land on the block');
  assert.equal(full.how, 'edge');
  assert.ok(
    full.margin > 0 && weak.margin >= 0 && weak.margin < full.margin,
    `${full.margin} ${weak.margin}`,
  );
});

test('a recording is run-length text that reads back as it was written', () => {
  const rec = {
    note: ['a note'],
    level: 2,
    chars: ['totty', 'benzobaby'],
    seed: 11,
    window: [1280, 720],
    goal: { kind: 'pole', step: 7 },
    cleared: 9,
    held: ['RB', 'RB', 'RBA', '.', '.', '.', 'LY'].map(held),
  };
  const text = formatRecording(rec);
  assert.match(text, /^2 RB$/m);
  assert.match(text, /^3 \.$/m);
  assert.deepEqual(parseRecording(text), rec);
  assert.deepEqual(stretches(rec.held), [
    [2, 'RB'],
    [1, 'RAB'],
    [3, '.'],
    [1, 'LY'],
  ]);
});

test('a recording with a line it does not know is refused', () => {
  const head = 'level 0\nchars totty\nseed 7\nwindow 1280 720\ngoal pole 3\n';
  for (const bad of ['3 RQ', '3', '3 RB A', 'speed 4', 'x RB'])
    assert.throws(() => parseRecording(head + bad), undefined, bad);
  assert.throws(() => parseRecording('level 0\n3 RB'), /without chars/);
});
