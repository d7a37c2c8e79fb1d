// The build's own tools: tree syncing, the Windows icon container, and art caching.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import sharp from 'sharp';
import { buildArt, moduleInputs } from '../../art/index.mjs';
import { pngToIco } from '../../tools/web/ico.mjs';
import { listFiles, syncTree } from '../../tools/web/sync.mjs';

const tmp = () => fs.mkdtempSync(path.join(os.tmpdir(), 'zt-unit-'));

test('syncTree writes what changed and removes what is no longer wanted', () => {
  const src = tmp();
  const out = tmp();
  fs.writeFileSync(path.join(src, 'a.bin'), 'AAAA');
  fs.mkdirSync(path.join(out, 'old/deeper'), { recursive: true });
  fs.writeFileSync(path.join(out, 'old/deeper/stale.txt'), 'x');
  fs.writeFileSync(path.join(out, 'keep.txt'), 'same');

  const wanted = new Map([
    ['dir/a.bin', { src: path.join(src, 'a.bin') }],
    ['keep.txt', { data: 'same' }],
    ['gen.js', { data: Buffer.from('1') }],
  ]);
  assert.equal(syncTree(out, wanted), 2, 'keep.txt was already right');
  assert.deepEqual(listFiles(out), ['dir/a.bin', 'gen.js', 'keep.txt']);
  assert.equal(fs.existsSync(path.join(out, 'old')), false, 'emptied folders go too');
  assert.equal(syncTree(out, wanted), 0, 'a second sync writes nothing');

  fs.writeFileSync(path.join(src, 'a.bin'), 'BBBBB');
  assert.equal(syncTree(out, wanted), 1);
  assert.equal(fs.readFileSync(path.join(out, 'dir/a.bin'), 'utf8'), 'BBBBB');
});

test('pngToIco writes a directory whose entries point at decodable PNGs', async () => {
  const png = await sharp({
    create: { width: 64, height: 64, channels: 4, background: '#ffd76a' },
  })
    .png()
    .toBuffer();
  const ico = await pngToIco(png, [256, 32, 16]);
  assert.equal(ico.readUInt16LE(2), 1);
  assert.equal(ico.readUInt16LE(4), 3);
  const sizes = [];
  for (let i = 0; i < 3; i++) {
    const e = 6 + 16 * i;
    const len = ico.readUInt32LE(e + 8);
    const off = ico.readUInt32LE(e + 12);
    assert.ok(off + len <= ico.length);
    const meta = await sharp(ico.subarray(off, off + len)).metadata();
    sizes.push([ico.readUInt8(e), meta.width]);
  }
  assert.deepEqual(sizes, [
    [0, 256],
    [32, 32],
    [16, 16],
  ]);
});

test('art generators are skipped when unchanged, and an override wins', async () => {
  const cache = tmp();
  const logs = [];
  const log = (m) => logs.push(m);
  const first = await buildArt({ cache, only: ['icon'], log });
  assert.equal(logs.length, 1);
  assert.equal(first.get('icon.png'), path.join(cache, 'icon/icon.png'));
  const meta = await sharp(first.get('icon.png')).metadata();
  assert.deepEqual([meta.width, meta.height, meta.format], [512, 512, 'png']);
  await buildArt({ cache, only: ['icon'], log });
  assert.equal(logs.length, 1, 'second run regenerated nothing');
  fs.writeFileSync(path.join(cache, 'icon.stamp'), 'changed');
  await buildArt({ cache, only: ['icon'], log });
  assert.equal(logs.length, 2, 'a changed stamp regenerates');

  const overrides = tmp();
  fs.writeFileSync(path.join(overrides, 'icon.png'), 'a real photo');
  const withOverride = await buildArt({ cache, only: ['icon'], log, overrides });
  assert.equal(withOverride.get('icon.png'), path.join(overrides, 'icon.png'));
});

test('an art stamp follows the imports of its generator, across lines and folders', () => {
  const dir = tmp();
  fs.mkdirSync(path.join(dir, 'gen/helpers'), { recursive: true });
  fs.mkdirSync(path.join(dir, 'data'));
  fs.writeFileSync(
    path.join(dir, 'gen/a.mjs'),
    "import {\n  b,\n} from './helpers/b.mjs';\nimport fs from 'node:fs';\nexport { c } from '../data/c.js';\n",
  );
  fs.writeFileSync(path.join(dir, 'gen/helpers/b.mjs'), "import './b.mjs';\nimport '../a.mjs';\n");
  fs.writeFileSync(path.join(dir, 'data/c.js'), 'export const c = 1;\n');
  fs.writeFileSync(path.join(dir, 'data/unused.js'), '');
  const got = [...moduleInputs(path.join(dir, 'gen/a.mjs'))].map((f) => path.relative(dir, f));
  assert.deepEqual(got.sort(), ['data/c.js', 'gen/a.mjs', 'gen/helpers/b.mjs']);
});
