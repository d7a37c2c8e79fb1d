#!/usr/bin/env node
// Cost of one level step on each level over 60 simulated seconds, in node.
//   node tools/bench-level.mjs [seconds]
// The player is carried across the level at running speed so the camera, the checkpoints and the
// signs all do their work; the figures are per call of levelStep, in microseconds.
import { performance } from 'node:perf_hooks';
import { LEVELS } from '../client/world/levels/index.js';
import { view } from '../client/shell/screen.js';
import { world, game } from '../client/world/state.js';
import { loadLevel } from '../client/world/loader.js';
import { levelStep, IDLE } from '../client/world/step.js';
// As in the game, the shell's rules take over when a death's fall ends (the level restarts).
import '../client/meta/progress.js';

const STEP = 1 / 60;
const RUN = 152;
const seconds = Number(process.argv[2]) || 60;
globalThis.ZT_LEVELS = LEVELS;
Object.assign(view, { VW: 341, VH: 192 });

const pct = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];

console.log(`levelStep over ${seconds} simulated s per level (${seconds * 60} steps)`);
console.log('level  key  median µs   p99 µs');
for (let idx = 0; idx < LEVELS.length; idx++) {
  game.check = null;
  const L = loadLevel(idx);
  const end = L.w * 16 - 32;
  const times = [];
  for (let i = 0; i < seconds * 60; i++) {
    const P = world.P;
    P.x = Math.min(end, P.x + RUN * STEP);
    P.vx = RUN;
    game.time = 300; // keep the clock from ending the run
    const t0 = performance.now();
    levelStep(STEP, IDLE);
    times.push((performance.now() - t0) * 1000);
  }
  times.sort((a, b) => a - b);
  const f = (v) => v.toFixed(2).padStart(9);
  console.log(`${L.name}    ${L.key}${f(pct(times, 0.5))}${f(pct(times, 0.99))}`);
}
