// Makes a directory hold exactly a wanted set of files, touching only what changed, so that a
// rebuild of the served tree (and the pack made from it) stays cheap when media are large.
import fs from 'node:fs';
import path from 'node:path';

function sameFile(src, dst) {
  try {
    const a = fs.statSync(src);
    const b = fs.statSync(dst);
    return a.size === b.size && Math.abs(a.mtimeMs - b.mtimeMs) < 2;
  } catch {
    return false;
  }
}

/**
 * wanted: Map of relative path -> { src } (a file to copy) or { data } (a Buffer or string).
 * Returns the number of files written.
 */
export function syncTree(outDir, wanted) {
  let written = 0;
  for (const [rel, item] of wanted) {
    const dst = path.join(outDir, rel);
    fs.mkdirSync(path.dirname(dst), { recursive: true });
    if (item.src) {
      if (sameFile(item.src, dst)) continue;
      fs.copyFileSync(item.src, dst);
      const st = fs.statSync(item.src);
      fs.utimesSync(dst, st.atime, st.mtime);
    } else {
      const data = Buffer.isBuffer(item.data) ? item.data : Buffer.from(item.data);
      try {
        if (fs.readFileSync(dst).equals(data)) continue;
      } catch {
        /* missing: write it */
      }
      fs.writeFileSync(dst, data);
    }
    written++;
  }
  removeUnwanted(outDir, '', wanted);
  return written;
}

function removeUnwanted(root, rel, wanted) {
  const dir = path.join(root, rel);
  if (!fs.existsSync(dir)) return false;
  let kept = false;
  for (const ent of fs.readdirSync(dir, { withFileTypes: true })) {
    const r = rel ? `${rel}/${ent.name}` : ent.name;
    if (ent.isDirectory()) {
      if (removeUnwanted(root, r, wanted)) kept = true;
      else fs.rmSync(path.join(root, r), { recursive: true, force: true });
    } else if (wanted.has(r)) {
      kept = true;
    } else {
      fs.rmSync(path.join(root, r), { force: true });
    }
  }
  return kept;
}

/** Every file under dir, as relative paths with forward slashes, sorted. */
export function listFiles(dir, rel = '') {
  const abs = path.join(dir, rel);
  if (!fs.existsSync(abs)) return [];
  const out = [];
  for (const ent of fs.readdirSync(abs, { withFileTypes: true })) {
    const r = rel ? `${rel}/${ent.name}` : ent.name;
    if (ent.isDirectory()) out.push(...listFiles(dir, r));
    else out.push(r);
  }
  return out.sort();
}
