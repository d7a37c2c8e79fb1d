// Right-to-left lines: every Hebrew-letter string the game draws reaches the canvas with the
// closing marks of its Yiddish part after that part's last word (the left end of the line as
// drawn), its words exactly as given.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { bidiLine, extents, startsHebrew } from '../../client/shell/text.js';

const CLIENT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../client');
const HEBREW = /[\u0590-\u05FF\uFB1D-\uFB4F]/;
const MARK = /[!?.…,:;]/;
const DIRECTION = /[\u200e\u200f]/g;

function sources(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((d) => {
    const p = path.join(dir, d.name);
    if (d.isDirectory()) return sources(p);
    return d.name.endsWith('.js') ? [p] : [];
  });
}

// Every string literal in the client holding a Hebrew letter; a template's ${...} stands as a
// number, as the counts and level numbers it mostly holds.
function drawnStrings() {
  const found = new Map();
  const literal = /'((?:[^'\\\n]|\\.)*)'|"((?:[^"\\\n]|\\.)*)"|`((?:[^`\\]|\\.)*)`/g;
  for (const file of sources(CLIENT)) {
    const text = fs.readFileSync(file, 'utf8');
    for (const m of text.matchAll(literal)) {
      const s = (m[1] ?? m[2] ?? m[3]).replace(/\$\{[^}]*\}/g, '3');
      if (HEBREW.test(s)) found.set(s, path.relative(CLIENT, file));
    }
  }
  return found;
}

const DRAWN = drawnStrings();
const parts = (s) => s.split(' · ');
const words = (s) =>
  s
    .replace(DIRECTION, '')
    .split(/\s+/)
    .map((w) => w.replace(/^[!?.…,:;]+|[!?.…,:;]+$/g, ''))
    .filter(Boolean);
const marks = (s) => [...s].filter((ch) => MARK.test(ch)).sort();

test('the lines a new player reported reach the canvas with their marks at the end', () => {
  const cases = [
    ['!געוואונען', 'געוואונען!'],
    ['!א פריילעכן חנוכה', 'א פריילעכן חנוכה!'],
    ['!דער יצר הרע איז אוועק', 'דער יצר הרע איז אוועק!'],
    ['...לאדנט', 'לאדנט...'],
    ['!אכטונג: לאווע', 'אכטונג: לאווע!'],
    ['?נאכאמאל פרובירן · Try again? (A)', 'נאכאמאל פרובירן? · Try again? (A)\u200e'],
    ['ווי צו שפילן?', 'ווי צו שפילן?'],
    ['Family · משפחה', 'Family · משפחה'],
    ['Level clear! · !געוואונען', 'Level clear! · געוואונען!\u200f'],
  ];
  for (const [given, drawn] of cases) {
    assert.equal(bidiLine(given), drawn, given);
    assert.ok(DRAWN.has(given) || given.includes('Level clear!'), `${given} is drawn by the game`);
  }
});

test('every Hebrew-letter string the game draws: marks after its Yiddish words, words kept', () => {
  assert.ok(DRAWN.size > 60, `found ${DRAWN.size} strings`);
  for (const [given, file] of DRAWN) {
    const drawn = bidiLine(given);
    const at = `${file}: ${given}`;
    assert.deepEqual(words(drawn), words(given), `words kept, in order: ${at}`);
    assert.deepEqual(marks(drawn), marks(given), `the same marks: ${at}`);
    for (const part of parts(drawn.replace(DIRECTION, ''))) {
      if (!startsHebrew(part)) continue;
      assert.doesNotMatch(part.trim(), /^[!?.…,:;]/, `no mark before the first word: ${at}`);
    }
    // A line that starts in Yiddish ends (drawn: on its left) with the marks it was given at
    // either end of its first part.
    const first = parts(given)[0].trim();
    if (startsHebrew(given) && (MARK.test(first[0]) || MARK.test(first.at(-1)))) {
      const lead = first.match(/^[!?.…,:;]+/)?.[0] ?? first.match(/[!?.…,:;]+$/)[0];
      assert.ok(parts(drawn)[0].trim().endsWith(lead), `ends with ${lead}: ${at}`);
    }
  }
});

test("a painted copy reaches at least the text's advance on the side its alignment lays it", () => {
  // A box as Firefox reports it for a mixed line: 20 px of ink where the advance is 100.
  const narrow = { actualBoundingBoxLeft: 10, actualBoundingBoxRight: 10, width: 100 };
  const wide = { actualBoundingBoxLeft: 52, actualBoundingBoxRight: 53, width: 100 };
  for (const [mt, align, dir, want] of [
    [narrow, 'center', 'ltr', [50, 50]],
    [narrow, 'center', 'rtl', [50, 50]],
    [narrow, 'left', 'rtl', [10, 100]],
    [narrow, 'right', 'ltr', [100, 10]],
    [narrow, 'start', 'ltr', [10, 100]],
    [narrow, 'start', 'rtl', [100, 10]],
    [narrow, 'end', 'rtl', [10, 100]],
    [wide, 'center', 'ltr', [52, 53]],
    [{ actualBoundingBoxLeft: -3, actualBoundingBoxRight: 40, width: 30 }, 'left', 'ltr', [0, 40]],
  ]) {
    assert.deepEqual(extents(mt, align, dir), want, `${align} ${dir}`);
  }
});
