// Saved runs as small text files: a few header lines saying where and how the run was made, then
// the buttons held, one line per stretch of equal steps ("20 RB" is twenty steps of right and
// run). Lines from '#' on are comments. A header line is a name and its values:
//
//   level 0                  the level's index in the order of play
//   chars totty benzobaby    the characters the run is proven for (Family Play: no ability)
//   seed 7                   the seed of the simulation's random source
//   window 1280 720          the window in CSS pixels at ratio 1 (the screen's width in the
//                            level follows from it, and with it which soldiers wake when)
//   goal pole 1441           what the run reaches (pole or beaten) and on which step
//   cleared 1702             the step the level is finished, nothing held after the run
import { codeOf, held } from './sim.mjs';

const HEADER = ['level', 'chars', 'seed', 'window', 'goal', 'cleared'];

/**
 * A recording record: { level, chars, seed, window: [w, h], goal: { kind, step }, cleared,
 * held: one held record per step, note: the comment lines at the top }.
 */
export function parseRecording(text) {
  const rec = { note: [], held: [] };
  for (const [i, raw] of text.split('\n').entries()) {
    const line = raw.replace(/#.*/, '').trim();
    if (raw.startsWith('#') && !rec.held.length && rec.level === undefined)
      rec.note.push(raw.slice(1).trim());
    if (!line) continue;
    const [head, ...rest] = line.split(/\s+/);
    const bad = (why) => new Error(`line ${i + 1}: ${why}: ${raw}`);
    if (/^\d+$/.test(head)) {
      if (rest.length !== 1) throw bad('a stretch is a count and one set of buttons');
      const h = held(rest[0]);
      for (let n = Number(head); n > 0; n--) rec.held.push(h);
      continue;
    }
    if (!HEADER.includes(head)) throw bad('unknown line');
    if (head === 'chars') rec.chars = rest;
    else if (head === 'window') rec.window = rest.map(Number);
    else if (head === 'goal') rec.goal = { kind: rest[0], step: Number(rest[1]) };
    else rec[head] = Number(rest[0]);
  }
  for (const k of ['level', 'chars', 'seed', 'window', 'goal'])
    if (rec[k] === undefined) throw new Error(`recording without ${k}`);
  return rec;
}

/** The text of a recording record (see parseRecording). */
export function formatRecording(rec) {
  const lines = rec.note.map((n) => `# ${n}`);
  lines.push(`level ${rec.level}`, `chars ${rec.chars.join(' ')}`, `seed ${rec.seed}`);
  lines.push(`window ${rec.window.join(' ')}`, `goal ${rec.goal.kind} ${rec.goal.step}`);
  if (rec.cleared !== undefined) lines.push(`cleared ${rec.cleared}`);
  for (const [n, code] of stretches(rec.held)) lines.push(`${n} ${code}`);
  return `${lines.join('\n')}\n`;
}

/** Run-length stretches of held records: [[count, code], ...]. */
export function stretches(heldList) {
  const out = [];
  for (const h of heldList) {
    const code = codeOf(h);
    const last = out.at(-1);
    if (last && last[1] === code) last[0]++;
    else out.push([1, code]);
  }
  return out;
}
