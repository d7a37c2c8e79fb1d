#!/usr/bin/env node
// Assembles the served tree: web/ + bundled client scripts + fonts + three.js + generated art.
//   node tools/build-web.mjs --out build/game --cache build/art-cache [--ico F] [--stamp F]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { buildArt } from '../art/index.mjs';
import { syncTree, listFiles } from './web/sync.mjs';
import { pngToIco } from './web/ico.mjs';
import { EMOJI_FONT, buildEmojiFont } from './web/emoji.mjs';

const ROOT = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const NM = path.join(ROOT, 'node_modules');

// The on-demand modules: folder under js/ -> entry in client/. The yeshiva folder also holds
// three.module.js, which every 3D module imports from there so the page has one copy.
const MODULES = {
  yeshiva: 'client/places/yeshiva/index.js',
  sukkah: 'client/places/sukkah/index.js',
  pool: 'client/places/pool/index.js',
  plane: 'client/places/plane/index.js',
  finale: 'client/finale/index.js',
};
const THREE_VERSION = '170';

// The four text font files the page names, from the font packages (the emoji font is cut from
// a Debian font: see tools/web/emoji.mjs).
const FONTS = {
  'rubik-hebrew-12.woff2': '@fontsource-variable/rubik/files/rubik-hebrew-wght-normal.woff2',
  'rubik-latin-13.woff2': '@fontsource-variable/rubik/files/rubik-latin-wght-normal.woff2',
  'suezone-hebrew-16.woff2': '@fontsource/suez-one/files/suez-one-hebrew-400-normal.woff2',
  'suezone-latin-17.woff2': '@fontsource/suez-one/files/suez-one-latin-400-normal.woff2',
};

function args() {
  const a = process.argv.slice(2);
  const get = (k, d) => (a.includes(k) ? a[a.indexOf(k) + 1] : d);
  return {
    out: path.resolve(get('--out', 'build/game')),
    cache: path.resolve(get('--cache', 'build/art-cache')),
    ico: get('--ico', null),
    stamp: get('--stamp', null),
  };
}

// `import ... from 'three'` in a place module becomes the served copy, at one address.
function threePlugin(folder) {
  const rel = folder === 'yeshiva' ? './three.module.js' : '../yeshiva/three.module.js';
  return {
    name: 'three-external',
    setup(b) {
      b.onResolve({ filter: /^three$/ }, () => ({
        path: `${rel}?v=${THREE_VERSION}`,
        external: true,
      }));
    },
  };
}

const COMMON = {
  bundle: true,
  write: false,
  target: ['es2020'],
  charset: 'utf8',
  legalComments: 'none',
  logLevel: 'warning',
};

async function bundle() {
  const files = new Map();
  const pagesDir = path.join(ROOT, 'client/pages');
  for (const name of listFiles(pagesDir).filter((f) => f.endsWith('.js') && !f.includes('/'))) {
    const r = await esbuild.build({
      ...COMMON,
      entryPoints: [path.join(pagesDir, name)],
      format: 'iife',
      outfile: `js/${name}`,
    });
    files.set(`js/${name}`, { data: Buffer.from(r.outputFiles[0].contents) });
  }
  for (const [folder, entry] of Object.entries(MODULES)) {
    if (!fs.existsSync(path.join(ROOT, entry))) continue;
    const r = await esbuild.build({
      ...COMMON,
      entryPoints: [path.join(ROOT, entry)],
      format: 'esm',
      outfile: `js/${folder}/${folder}.js`,
      plugins: [threePlugin(folder)],
    });
    files.set(`js/${folder}/${folder}.js`, { data: Buffer.from(r.outputFiles[0].contents) });
  }
  files.set('js/yeshiva/three.module.js', { src: path.join(NM, 'three/build/three.module.js') });
  return files;
}

async function main() {
  const { out, cache, ico, stamp } = args();
  const t0 = Date.now();
  const wanted = new Map();
  for (const rel of listFiles(path.join(ROOT, 'web'))) {
    wanted.set(rel, { src: path.join(ROOT, 'web', rel) });
  }
  for (const [rel, item] of await bundle()) wanted.set(rel, item);
  for (const [name, src] of Object.entries(FONTS)) {
    wanted.set(`fonts/${name}`, { src: path.join(NM, src) });
  }
  wanted.set(`fonts/${EMOJI_FONT}`, { src: buildEmojiFont({ cache }) });
  const art = await buildArt({ cache });
  for (const [rel, src] of art) wanted.set(`assets/${rel}`, { src });
  const written = syncTree(out, wanted);
  if (ico) {
    fs.mkdirSync(path.dirname(path.resolve(ico)), { recursive: true });
    const icon = wanted.get('assets/icon.png');
    fs.writeFileSync(ico, await pngToIco(fs.readFileSync(icon.src)));
  }
  if (stamp) {
    // Dated to the start of this build: a source saved while it ran is newer and rebuilds next time.
    fs.writeFileSync(stamp, '');
    fs.utimesSync(stamp, new Date(t0 - 1000), new Date(t0 - 1000));
  }
  const secs = ((Date.now() - t0) / 1000).toFixed(1);
  console.log(`web: ${wanted.size} files in ${out} (${written} written) in ${secs} s`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
