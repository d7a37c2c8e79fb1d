// The emoji font the page ships, so its buttons and texts draw their emoji on a system without a
// colour emoji font: the Debian colour emoji font cut to the code points the client's sources
// use, its pictures traced into colour layers (tools/web/emoji_font.py, with fonttools). Kept in
// the build cache under a stamp of the code points, the cutting script and the source font, so
// it is cut again only when one of them changes.
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { listFiles } from './sync.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.dirname(path.dirname(HERE));
const SCRIPT = path.join(HERE, 'emoji_font.py');

/** The served name of the font; web/index.html asks for it with the same ?v=. */
export const EMOJI_FONT = 'emoji-1.woff2';
export const EMOJI_SOURCE = '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf';

const VS16 = 0xfe0f;
const ZWJ = 0x200d;
const KEYCAP = 0x20e3;
const PRESENTED = /\p{Emoji_Presentation}/u;
const PICTO = /\p{Extended_Pictographic}/u;
const EMOJI = /\p{Emoji}/u;

/**
 * The code points of a text that are drawn as colour emoji: those shown as emoji by default,
 * any emoji asked for as one with U+FE0F (and that selector), the pictographs beyond the Basic
 * Plane (no text font carries them), and the joiner and keycap mark inside such sequences.
 * Signs shown as text by default (arrows, the play triangle, the gear) stay with the text fonts.
 */
export function emojiIn(text) {
  const cps = [...text].map((ch) => ch.codePointAt(0));
  const found = new Set();
  cps.forEach((cp, i) => {
    const ch = String.fromCodePoint(cp);
    const next = cps[i + 1];
    if (cp < 0x80) {
      if (next === VS16 || next === KEYCAP) found.add(cp);
    } else if (PRESENTED.test(ch) || (cp > 0xffff && PICTO.test(ch))) {
      found.add(cp);
    } else if (EMOJI.test(ch) && next === VS16) {
      found.add(cp);
    }
  });
  cps.forEach((cp, i) => {
    const joins = (j) => found.has(cps[j]) || cps[j] === VS16;
    if (cp === VS16 && found.has(cps[i - 1])) found.add(cp);
    if (cp === KEYCAP && found.has(cps[i - 1] === VS16 ? cps[i - 2] : cps[i - 1])) found.add(cp);
    if (cp === ZWJ && joins(i - 1) && found.has(cps[i + 1])) found.add(cp);
  });
  return found;
}

/** Every emoji code point in the client's sources, ascending. */
export function clientEmoji(root = ROOT) {
  const dir = path.join(root, 'client');
  const all = new Set();
  for (const rel of listFiles(dir).filter((f) => /\.(m?js|html|css)$/.test(f))) {
    for (const cp of emojiIn(fs.readFileSync(path.join(dir, rel), 'utf8'))) all.add(cp);
  }
  return [...all].sort((a, b) => a - b);
}

const PYTHON = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';

/** Cuts the font for `codepoints` into `out` (woff2); throws with the tool's words on failure. */
export function cutEmojiFont(codepoints, out, source = EMOJI_SOURCE) {
  if (!fs.existsSync(source)) {
    throw new Error(`emoji font: ${source} is missing (Debian package fonts-noto-color-emoji)`);
  }
  const hexes = codepoints.map((cp) => cp.toString(16));
  const r = spawnSync(PYTHON, [SCRIPT, source, out, ...hexes], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`emoji font: ${r.stderr || r.error || r.status}`);
}

/** The font for the client's emoji, cut again only when its stamp changed; returns its path. */
export function buildEmojiFont({ cache, log = console.log }) {
  const cps = clientEmoji();
  const h = crypto.createHash('sha256');
  h.update(cps.join(','));
  h.update(fs.readFileSync(SCRIPT));
  const st = fs.existsSync(EMOJI_SOURCE) ? fs.statSync(EMOJI_SOURCE) : null;
  h.update(st ? `${st.size}|${st.mtimeMs}` : 'none');
  const stamp = h.digest('hex');
  const dir = path.join(cache, 'emoji-font');
  const out = path.join(dir, EMOJI_FONT);
  const stampFile = path.join(dir, 'stamp');
  if (
    fs.existsSync(out) &&
    fs.existsSync(stampFile) &&
    fs.readFileSync(stampFile, 'utf8') === stamp
  )
    return out;
  const t0 = Date.now();
  fs.mkdirSync(dir, { recursive: true });
  cutEmojiFont(cps, out);
  fs.writeFileSync(stampFile, stamp);
  const secs = ((Date.now() - t0) / 1000).toFixed(1);
  log(`web: ${EMOJI_FONT}, ${cps.length} code points, ${fs.statSync(out).size} bytes, ${secs} s`);
  return out;
}
