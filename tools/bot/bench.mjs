#!/usr/bin/env node
// The bot's numbers, per level: the search's cost (time, states, steps simulated), the run it
// finds (its length, the time left, the tightest jump on it), the saved run (its size, and
// whether it still finishes on the step it was recorded with), and what branching from a state
// costs by restoring a snapshot against playing the level again from its start to that state.
//
//   node tools/bot/bench.mjs [level ...] [--chars id,id]
//
// Times are wall-clock on this machine: read them side by side, as ratios, not alone.
import fs from 'node:fs';
import path from 'node:path';
import { LEVELS } from '../../client/world/levels/index.js';
import { begin, familyExtremes, restore, sim, snapshot, step } from './sim.mjs';
import { findRun } from './search.mjs';
import { RECORDINGS, prove, savedRecordings } from './replay.mjs';
import { DEFAULTS, describeLanding, levelIndex } from './find.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

function timed(fn) {
  const t0 = performance.now();
  fn();
  return performance.now() - t0;
}

// Reaching step `at` of a run: a restore of a snapshot taken there, against a load and a replay
// of the run's first `at` steps. Medians of several tries, in ms.
function branchCost(idx, ch, heldList, at) {
  const opts = { ch, seed: DEFAULTS.seed, win: DEFAULTS.window };
  const rerun = () => {
    begin(idx, opts);
    for (let i = 0; i < at; i++) step(heldList[i]);
  };
  rerun();
  const snap = snapshot({ effects: false });
  const restores = [];
  const reruns = [];
  for (let k = 0; k < 9; k++) {
    restores.push(timed(() => restore(snap)));
    reruns.push(timed(rerun));
  }
  return { restore: median(restores), rerun: median(reruns) };
}

function benchLevel(idx, chars) {
  const L = LEVELS[idx]();
  console.log(`\n${L.name} ${L.en} (${L.w} columns, ${L.time} time units)`);
  for (const ch of chars) {
    const before = { ...sim.work };
    const found = findRun(idx, { ch, seed: DEFAULTS.seed, win: DEFAULTS.window });
    const work = Object.fromEntries(Object.keys(before).map((k) => [k, sim.work[k] - before[k]]));
    const head = `  ${ch.padEnd(10)} search ${(found.ms / 1000).toFixed(2)} s`;
    const cost = `${found.expanded} expanded, ${found.nodes} kept, ${work.steps} steps simulated, ${work.snaps} snapshots, ${work.restores} restores`;
    if (!found.ok) {
      console.log(`${head}: NO RUN (${found.why}); furthest x ${found.best.x.toFixed(0)}; ${cost}`);
      continue;
    }
    const rec = {
      level: idx,
      chars: [ch],
      seed: DEFAULTS.seed,
      window: DEFAULTS.window,
      held: found.held,
    };
    const p = prove(rec, ch);
    console.log(`${head}; ${cost}`);
    console.log(
      `             run ${found.steps} steps (${(found.steps / 60).toFixed(1)} s), ${p.goal.kind} ` +
        `with ${p.timeLeft} time units left, finished at step ${p.cleared}; ${p.landings.length} landings, ` +
        `tightest ${describeLanding(p.tightest)}`,
    );
    const costs = [0.25, 0.5, 1].map((f) => {
      const at = Math.round(found.steps * f);
      const c = branchCost(idx, ch, found.held, at);
      return `step ${at}: ${c.restore.toFixed(3)} vs ${c.rerun.toFixed(1)} ms (x${(c.rerun / c.restore).toFixed(0)})`;
    });
    console.log(`             to branch, restore vs replay from the start: ${costs.join('; ')}`);
  }
  for (const { file, rec } of savedRecordings().filter((r) => r.rec.level === idx)) {
    const size = fs.statSync(path.join(RECORDINGS, file)).size;
    const lines = fs.readFileSync(path.join(RECORDINGS, file), 'utf8').trim().split('\n').length;
    const now = rec.chars.map((ch) => {
      const p = prove(rec, ch);
      const at = p.goal ? `${p.goal.kind} at ${p.goal.step}` : `fails (${p.end})`;
      return `${ch} ${at}${p.goal?.step === rec.goal.step ? '' : ' (moved)'}`;
    });
    console.log(
      `  saved ${file}: ${size} bytes, ${lines} lines, ${rec.held.length} steps; recorded ` +
        `${rec.goal.kind} at ${rec.goal.step}; now ${now.join(', ')}`,
    );
  }
}

const argv = process.argv.slice(2);
const ci = argv.indexOf('--chars');
const chars = ci >= 0 ? argv[ci + 1].split(',') : familyExtremes();
const levels = argv.filter((a, i) => !a.startsWith('--') && argv[i - 1] !== '--chars');
const list = levels.length ? levels.map(levelIndex) : LEVELS.map((_, i) => i);
const t0 = performance.now();
for (const idx of list) benchLevel(idx, chars);
console.log(`\nall done in ${((performance.now() - t0) / 1000).toFixed(1)} s`);
