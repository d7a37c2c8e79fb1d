#!/usr/bin/env node
// Finds a run through a level and proves it for the characters named: the search plays as the
// first, then the run is played back from the start for each one, and must finish the level
// within its time. With --save the run is written to tests/recordings/<level's name>.run (one
// file per level; a character the shared run fails for gets a run of its own, <name>-<id>.run).
//
//   node tools/bot/find.mjs <level> [character ...] [--seed n] [--window WxH] [--save]
//
// <level> is an index in the order of play (0-4) or a shown name (1-1 ... 1-5). Without
// characters: the tallest and the shortest of the family.
import fs from 'node:fs';
import path from 'node:path';
import { LEVELS } from '../../client/world/levels/index.js';
import { familyExtremes } from './sim.mjs';
import { findRun } from './search.mjs';
import { formatRecording } from './recording.mjs';
import { RECORDINGS, prove } from './replay.mjs';

export const DEFAULTS = { seed: 7, window: [1280, 720] };

/** A level index from an index or a shown name. */
export function levelIndex(arg) {
  if (/^\d+$/.test(arg)) return Number(arg);
  const i = LEVELS.findIndex((f) => f().name === arg);
  if (i < 0) throw new Error(`no level ${arg}`);
  return i;
}

/** Searches level idx as chars[0] and proves the run for every one of chars. */
export function findAndProve(idx, chars, { seed, window, knobs } = DEFAULTS) {
  const found = findRun(idx, { ch: chars[0], seed, win: window }, knobs);
  const L = LEVELS[idx]();
  const rec = {
    note: [`${L.name} ${L.en}: a run found by tools/bot/find.mjs`],
    level: idx,
    chars,
    seed,
    window,
    goal: null,
    held: found.held,
  };
  const proofs = found.ok ? chars.map((ch) => ({ ch, ...prove(rec, ch) })) : [];
  if (proofs.length) {
    rec.goal = proofs[0].goal;
    rec.cleared = proofs[0].cleared;
  }
  return { found, rec, proofs, name: L.name, time: L.time };
}

const px = (n) => `${n.toFixed(1)} px`;

/** A line about a landing: how much it spared and where. */
export function describeLanding(j) {
  if (!j) return 'no landing to judge';
  const on = j.lift !== null ? `lift ${j.lift}` : `row ${j.row}`;
  return `${px(j.margin)} (${j.how}, step ${j.step}, column ${j.col}, ${on})`;
}

function report({ found, proofs, name }) {
  console.log(
    `${name}: search ${found.ok ? 'found a run' : `gave up (${found.why})`} in ` +
      `${(found.ms / 1000).toFixed(2)} s, ${found.expanded} states expanded, ${found.nodes} kept`,
  );
  if (!found.ok)
    console.log(`  got furthest at x ${found.best.x.toFixed(0)}, y ${found.best.y.toFixed(0)}`);
  for (const p of proofs) {
    const how =
      p.cleared !== null
        ? `${p.goal.kind} at step ${p.goal.step}, finished at ${p.cleared}`
        : `failed (${p.end})`;
    console.log(
      `  ${p.ch}: ${how}, ${p.timeLeft ?? 0} time units left; tightest jump ${describeLanding(p.tightest)}`,
    );
  }
}

function save(rec, file) {
  fs.mkdirSync(RECORDINGS, { recursive: true });
  fs.writeFileSync(file, formatRecording(rec));
  console.log(`  saved ${path.relative(process.cwd(), file)} (${fs.statSync(file).size} bytes)`);
}

function main(argv) {
  const args = argv.filter(
    (a, i) => !a.startsWith('--') && !argv[i - 1]?.match(/^--(seed|window)$/),
  );
  const flag = (name) => {
    const i = argv.indexOf(`--${name}`);
    return i >= 0 ? argv[i + 1] : undefined;
  };
  if (!args.length) {
    console.log(
      'usage: node tools/bot/find.mjs <level> [character ...] [--seed n] [--window WxH] [--save]',
    );
    process.exit(2);
  }
  const idx = levelIndex(args[0]);
  const chars = args.length > 1 ? args.slice(1) : familyExtremes();
  const seed = Number(flag('seed') ?? DEFAULTS.seed);
  const window = (flag('window') ?? DEFAULTS.window.join('x')).split('x').map(Number);
  const first = findAndProve(idx, chars, { seed, window });
  report(first);
  if (!first.found.ok) process.exit(1);
  const proven = first.proofs.filter((p) => p.cleared !== null).map((p) => p.ch);
  const saving = argv.includes('--save');
  if (proven.length && saving)
    save({ ...first.rec, chars: proven }, path.join(RECORDINGS, `${first.name}.run`));
  // A character the shared run fails for gets a search of its own.
  let good = true;
  for (const ch of chars.filter((c) => !proven.includes(c))) {
    const own = findAndProve(idx, [ch], { seed, window });
    report(own);
    const ok = own.proofs[0]?.cleared != null;
    good &&= ok;
    if (ok && saving) save(own.rec, path.join(RECORDINGS, `${own.name}-${ch}.run`));
  }
  if (!good) process.exit(1);
}

if (import.meta.url === `file://${process.argv[1]}`) main(process.argv.slice(2));
