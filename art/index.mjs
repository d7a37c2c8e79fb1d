// Runs the content generators. Each module in art/generators/ makes one asset folder (or a few
// loose files) into a cache directory of its own; a stamp of the module's source, the shared
// helpers and the locked package versions lets an unchanged generator be skipped.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { listFiles } from '../tools/web/sync.mjs';

const ART = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.dirname(ART);

function hashFiles(files) {
  const h = crypto.createHash('sha256');
  for (const f of files) {
    h.update(path.relative(ROOT, f));
    h.update(fs.readFileSync(f));
  }
  return h.digest('hex');
}

// A generator's own module and every module it imports by relative path, followed through: a
// change to any of them (a shared painting helper, a data table of the game's) restamps it.
const IMPORT = /(?:import|export)\s[^'"]*?from\s*['"](\.[^'"]+)['"]|import\s*['"](\.[^'"]+)['"]/g;

export function moduleInputs(entry, seen = new Set()) {
  if (seen.has(entry)) return seen;
  seen.add(entry);
  for (const m of fs.readFileSync(entry, 'utf8').matchAll(IMPORT)) {
    const dep = path.resolve(path.dirname(entry), m[1] || m[2]);
    if (fs.existsSync(dep)) moduleInputs(dep, seen);
  }
  return seen;
}

/** Names of the generators, from the files in art/generators/. */
export function generatorNames() {
  return listFiles(path.join(ART, 'generators'))
    .filter((f) => f.endsWith('.mjs') && !f.includes('/'))
    .map((f) => f.slice(0, -4));
}

/**
 * Brings every generator's cache up to date. Returns a Map of path under assets/ -> absolute
 * source file, with art/overrides/ applied last so a real file wins over a generated one.
 */
export async function buildArt({
  cache,
  only = null,
  log = console.log,
  overrides = path.join(ART, 'overrides'),
}) {
  const lock = path.join(ROOT, 'package-lock.json');
  const files = new Map();
  for (const name of generatorNames()) {
    if (only && !only.includes(name)) continue;
    const src = path.join(ART, 'generators', `${name}.mjs`);
    const inputs = [...moduleInputs(src)].sort();
    if (fs.existsSync(lock)) inputs.push(lock);
    const stamp = hashFiles(inputs);
    const dir = path.join(cache, name);
    const stampFile = path.join(cache, `${name}.stamp`);
    const fresh = fs.existsSync(stampFile) && fs.readFileSync(stampFile, 'utf8') === stamp;
    if (!fresh) {
      const t0 = Date.now();
      fs.rmSync(dir, { recursive: true, force: true });
      fs.mkdirSync(dir, { recursive: true });
      const mod = await import(pathToFileURL(src).href);
      await mod.generate({ out: dir, name });
      fs.writeFileSync(stampFile, stamp);
      log(`art: ${name} generated in ${((Date.now() - t0) / 1000).toFixed(1)} s`);
    }
    for (const rel of listFiles(dir)) files.set(rel, path.join(dir, rel));
  }
  for (const rel of listFiles(overrides)) {
    if (rel.endsWith('README.md')) continue;
    files.set(rel, path.join(overrides, rel));
  }
  return files;
}
