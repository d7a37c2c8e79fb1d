// Playing a recording back in node: the level loaded as the recording says, its buttons step by
// step, then nothing held until the level is finished (the walk into the gate and the count, or
// the smoke monster's end and the cloud), the player dies, or a minute passes.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { game, world } from '../../client/world/state.js';
import { begin, held, sim, status, step } from './sim.mjs';
import { parseRecording } from './recording.mjs';
import { landings, tracer } from './margins.mjs';

export const RECORDINGS = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  '../../tests/recordings',
);
const AFTER = 60 * 60; // steps allowed after the run for the level to finish
const NOTHING = held('.');

/** The recordings saved under tests/recordings: [{ file, rec }], by level. */
export function savedRecordings(dir = RECORDINGS) {
  return fs
    .readdirSync(dir)
    .filter((f) => f.endsWith('.run'))
    .map((f) => ({ file: f, rec: parseRecording(fs.readFileSync(path.join(dir, f), 'utf8')) }))
    .sort((a, b) => a.rec.level - b.rec.level);
}

/**
 * Plays rec as character `ch` (by default the first it names). `each(i)` is called after every
 * step i (from 0) for a caller that traces. Returns { goal: { kind, step } or null, cleared (the
 * step the level finished, or null), end (the last status), timeLeft (timer units when the goal
 * was reached), steps }.
 */
export function replay(rec, { ch = rec.chars[0], each } = {}) {
  begin(rec.level, { ch, seed: rec.seed, win: rec.window });
  let goal = null;
  let timeLeft = null;
  let st = status();
  const total = rec.held.length;
  for (let i = 0; i < total + AFTER; i++) {
    step(i < total ? rec.held[i] : NOTHING);
    each?.(i);
    st = status();
    if (!goal && (st === 'pole' || st === 'beaten')) {
      goal = { kind: st, step: sim.t };
      timeLeft = game.time;
    }
    if (st === 'cleared' || st === 'dead' || st === 'time' || st === 'away') break;
    // Nothing held any more and nothing to wait for: the run fell short.
    if (i >= total && !goal) break;
  }
  return {
    goal,
    cleared: st === 'cleared' ? sim.t : null,
    end: st,
    timeLeft,
    steps: sim.t,
    P: world.P,
  };
}

/**
 * Plays rec back as `ch` with a trace: replay's result, the landings on the way to the goal
 * with their margins (least first) and the tightest of them.
 */
export function prove(rec, ch) {
  const tr = tracer();
  const res = replay(rec, { ch, each: tr.each });
  const jumps = landings(tr.steps.slice(0, res.goal?.step ?? tr.steps.length));
  return { ...res, landings: jumps, tightest: jumps[0] ?? null };
}
