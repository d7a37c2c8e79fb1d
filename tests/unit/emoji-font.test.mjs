// The shipped emoji font: which code points of the client's texts are emoji, and that the cut
// font maps every one of them to a picture both browsers draw (COLR layers on outlines).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { fontFor } from '../../client/shell/text.js';
import { listFiles } from '../../tools/web/sync.mjs';
import { EMOJI_FONT, clientEmoji, cutEmojiFont, emojiIn } from '../../tools/web/emoji.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const PYTHON = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
const hex = (cps) => [...cps].sort((a, b) => a - b).map((cp) => cp.toString(16));

// What fonttools reads back from a font: cmap, advances, each coloured glyph's layers (with
// the number of outline points of each) and the palette's size.
const READ = `
import json, sys
from fontTools.ttLib import TTFont
f = TTFont(sys.argv[1])
glyf = f['glyf']
def points(n):
  g = glyf[n]
  return 0 if g.numberOfContours == 0 else len(g.getCoordinates(glyf)[0])
print(json.dumps({
  'cmap': {str(k): v for k, v in f.getBestCmap().items()},
  'advance': {n: f['hmtx'].metrics[n][0] for n in f.getGlyphOrder()},
  'layers': {k: [[l.name, l.colorID, points(l.name)] for l in v]
             for k, v in f['COLR'].ColorLayers.items()},
  'colours': len(f['CPAL'].palettes[0]),
  'tables': sorted(f.keys()),
  'flavor': f.flavor,
}))
`;
function readFont(file) {
  const r = spawnSync(PYTHON, ['-c', READ, file], { encoding: 'utf8' });
  assert.equal(r.status, 0, `fonttools could not read ${file}: ${r.stderr}`);
  return JSON.parse(r.stdout);
}

test('emoji are told from the signs that stay with the text fonts', () => {
  const CASES = [
    ['💺 Seats', [0x1f4ba]],
    ['⭐ 1A = you · 📄 row 6', [0x2b50, 0x1f4c4]],
    ['✈️ Take-off', [0x2708, 0xfe0f]],
    ['👁', [0x1f441]], // shown as text by default, but no text font has it
    ['⬆ שטיי אויף · ⬅ ➡ ▶ ⚙ Settings ★ ✓ ✕ ♪', []],
    ['👨‍👩‍👧', [0x1f468, 0x200d, 0x1f469, 0x1f467]],
    ['#️⃣ 5', [0x23, 0xfe0f, 0x20e3]],
    ['a‍b — אבג… ←→', []],
  ];
  for (const [text, want] of CASES) assert.deepEqual(hex(emojiIn(text)), hex(want), text);
});

test('the scan of the client finds its emoji, every pictograph beyond the Basic Plane among them', () => {
  const found = clientEmoji();
  for (const ch of ['🎮', '🔊', '🔇', '🚪', '👁', '🪜', '💺', '✨', '⭐']) {
    assert.ok(found.includes(ch.codePointAt(0)), `${ch} is in the client's texts`);
  }
  const dir = path.join(ROOT, 'client');
  for (const rel of listFiles(dir).filter((f) => f.endsWith('.js'))) {
    for (const ch of fs.readFileSync(path.join(dir, rel), 'utf8')) {
      const cp = ch.codePointAt(0);
      if (cp > 0xffff) assert.ok(found.includes(cp), `U+${hex([cp])} of ${rel} is cut in`);
    }
  }
});

function checkFont(file, cps) {
  const f = readFont(file);
  assert.equal(f.flavor, 'woff2');
  // One colour format, drawn by Chromium and Firefox alike (DOM and canvas): no PNG strike.
  assert.ok(f.tables.includes('COLR') && f.tables.includes('CPAL'));
  assert.ok(!f.tables.includes('CBDT'), 'no bitmap strike left');
  for (const cp of cps) {
    const glyph = f.cmap[cp];
    const what = `U+${hex([cp])} ${String.fromCodePoint(cp)}`;
    assert.ok(glyph, `${what} is in the cmap`);
    if (cp === 0xfe0f || cp === 0x200d) {
      if (!f.layers[glyph]) assert.equal(f.advance[glyph], 0, 'a blank selector');
      continue;
    }
    const layers = f.layers[glyph] ?? [];
    assert.ok(layers.length >= 2, `${what} is drawn in colour layers`);
    for (const [name, colour, points] of layers) {
      assert.ok(points > 0, `${what}: layer ${name} has an outline`);
      assert.ok(colour < f.colours, `${what}: layer ${name} takes a palette colour`);
    }
    assert.ok(f.advance[glyph] > 0);
  }
  const extra = Object.keys(f.cmap).filter((cp) => !cps.includes(+cp));
  assert.deepEqual(extra, [], 'nothing but the texts’ emoji');
}

test('the cut font maps every emoji of the texts to a picture, and nothing else', () => {
  const cps = clientEmoji();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-emoji-'));
  try {
    const out = path.join(dir, EMOJI_FONT);
    cutEmojiFont(cps, out);
    checkFont(out, cps);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the built tree ships that font, and the page asks for it', (t) => {
  const built = path.join(ROOT, 'build/game/fonts', EMOJI_FONT);
  const page = fs.readFileSync(path.join(ROOT, 'web/index.html'), 'utf8');
  const face = page.match(/font-family: '([^']+)';[^}]*?url\('fonts\/([^'?]+)\?v=\d+'\)/g) || [];
  assert.ok(
    face.some((f) => f.includes(EMOJI_FONT)),
    `index.html has an @font-face for fonts/${EMOJI_FONT}?v=`,
  );
  if (!fs.existsSync(built)) return t.skip('no built tree');
  checkFont(built, clientEmoji());
});

test('the emoji family comes after the text fonts and before the generic one', () => {
  for (const s of ['abc 🎮', 'אבג 🎮']) {
    const stack = fontFor(s, 10)
      .split(',')
      .map((x) => x.trim().replace(/^.*px /, ''));
    assert.deepEqual(stack.slice(-2), ['"ZT Emoji"', 'sans-serif'], s);
    assert.ok(stack.includes('Rubik'), s);
  }
});
