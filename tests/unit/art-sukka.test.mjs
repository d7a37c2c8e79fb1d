// The rooftop sukkah's pictures and song as built into build/game/assets/sukka: the seated family
// at their aspects with the head where the scene puts it over the seat, the decorations' sheet
// with its regions, and the song's loop joining itself.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { SEATED } from '../../art/generators/sukka.mjs';
import { PEOPLE_META, DECO_META, ITEMS_META } from '../../art/generators/sukka/meta.mjs';
import { PERSON_H } from '../../art/generators/sukka/people.mjs';
import { SONG_SECONDS } from '../../art/generators/sukka/song.mjs';

const DIR = path.join(path.resolve(process.env.ZT_ASSETS || 'build/game/assets'), 'sukka');

async function pixels(file) {
  const { data, info } = await sharp(path.join(DIR, file))
    .ensureAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  const alpha = (x, y) => data[(y * info.width + x) * 4 + 3];
  return { info, alpha };
}

test('a seated picture for everyone at the table but haskon, none for him', () => {
  const ids = SEATED.map((p) => p.id).sort();
  assert.deepEqual(
    ids,
    Object.keys(PEOPLE_META)
      .filter((id) => id !== 'haskon')
      .sort(),
  );
  assert.equal(fs.existsSync(path.join(DIR, 'people/haskon.webp')), false);
});

for (const p of SEATED) {
  test(`${p.id}: aspect, transparent corners, the head at its fraction across`, async () => {
    const { aspect, head } = PEOPLE_META[p.id];
    const { info, alpha } = await pixels(`people/${p.id}.webp`);
    assert.equal(info.height, PERSON_H);
    assert.ok(Math.abs(info.width / info.height - aspect) < 0.0015, `${info.width}x${info.height}`);
    const [w, h] = [info.width, info.height];
    for (const [x, y] of [
      [0, 0],
      [w - 1, 0],
      [0, h - 1],
      [w - 1, h - 1],
    ])
      assert.equal(alpha(x, y), 0, `corner ${x},${y}`);
    // The head: the middle of the opaque span a little under the top of the figure (below a
    // hat's brim), within the head's width of its fraction. A figure whose head would not fit
    // its picture's width is drawn smaller, so its top may sit a little lower.
    const solidRow = (y) => [...Array(w).keys()].some((x) => alpha(x, y) > 128);
    let top = 0;
    while (top < h && !solidRow(top)) top++;
    let bottom = h - 1;
    while (bottom > 0 && !solidRow(bottom)) bottom--;
    assert.ok(top < h * 0.32, `the head near the top (${top})`);
    assert.ok(bottom >= h - 8, `the feet on the bottom (${bottom})`);
    const row = Math.round(top + (bottom - top) * 0.13);
    const xs = [...Array(w).keys()].filter((x) => alpha(x, row) > 128);
    const mid = (xs[0] + xs[xs.length - 1]) / 2 / w;
    assert.ok(Math.abs(mid - head) < 0.09, `head at ${mid.toFixed(3)}, wanted ${head}`);
  });
}

test('the decorations: each region holds its picture, the gaps between them are clear', async () => {
  const { info, alpha } = await pixels('deco.webp');
  assert.deepEqual([info.width, info.height], [2048, 1536]);
  const inside = new Uint8Array(2048 * 1536);
  for (const [name, [x0, y0, w, h]] of Object.entries(DECO_META)) {
    let solid = 0;
    for (let y = y0; y < y0 + h; y += 4)
      for (let x = x0; x < x0 + w; x += 4) if (alpha(x, y) > 200) solid++;
    assert.ok(solid > (w * h) / 16 / 20, `${name} holds a picture (${solid})`);
    // Its middle column is where it hangs: opaque somewhere in the lower half.
    let hangs = false;
    for (let y = y0 + h / 2; y < y0 + h; y++)
      if (alpha(Math.round(x0 + w / 2), Math.round(y)) > 200) hangs = true;
    assert.ok(hangs, `${name} hangs in its region`);
    for (let y = y0; y < y0 + h; y++) for (let x = x0; x < x0 + w; x++) inside[y * 2048 + x] = 1;
  }
  let stray = 0;
  for (let y = 0; y < 1536; y += 2)
    for (let x = 0; x < 2048; x += 2) if (!inside[y * 2048 + x] && alpha(x, y) > 8) stray++;
  assert.equal(stray, 0, 'nothing drawn outside the regions');
});

test('the table things and ornaments: cut-outs at their aspects, about 512 px long', async () => {
  for (const [name, aspect] of Object.entries(ITEMS_META)) {
    const { info, alpha } = await pixels(`${name}.webp`);
    assert.equal(Math.max(info.width, info.height), 512, name);
    assert.ok(
      Math.abs(info.width / info.height / aspect - 1) < 0.005,
      `${name} ${info.width}x${info.height}`,
    );
    assert.equal(alpha(0, 0), 0, `${name}: its corner is clear`);
    let solid = 0;
    for (let y = 0; y < info.height; y += 2) {
      for (let x = 0; x < info.width; x += 2) if (alpha(x, y) > 128) solid++;
    }
    const cover = solid / ((info.width * info.height) / 4);
    assert.ok(cover > 0.05 && cover < 0.95, `${name}: a cut-out (${cover.toFixed(2)} covered)`);
  }
});

async function rgb(file) {
  const { data, info } = await sharp(path.join(DIR, file))
    .removeAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  const at = (x, y) => [0, 1, 2].map((k) => data[(y * info.width + x) * 3 + k]);
  return { info, at };
}

test('the city: two 180-degree halves that join at both edges, sky over the horizon', async () => {
  const w = await rgb('sky-w.webp');
  const e = await rgb('sky-e.webp');
  assert.deepEqual([w.info.width, w.info.height], [4096, 1024]);
  assert.deepEqual([e.info.width, e.info.height], [4096, 1024]);
  // Across each join the columns on either side are alike, as much as neighbouring columns
  // inside a picture are.
  const diff = (a, xa, b, xb) => {
    let s = 0;
    for (let y = 0; y < 1024; y += 2) {
      const p = a.at(xa, y);
      const q = b.at(xb, y);
      s += Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]);
    }
    return s / 512;
  };
  const inside = (diff(w, 2000, w, 2001) + diff(e, 2000, e, 2001)) / 2;
  assert.ok(diff(w, 4095, e, 0) < inside * 3 + 6, `west into east ${diff(w, 4095, e, 0)}`);
  assert.ok(diff(e, 4095, w, 0) < inside * 3 + 6, `east into west ${diff(e, 4095, w, 0)}`);
  // High up it is blue sky in both; at the horizon the west is warmer than the east.
  for (const p of [w, e]) {
    const [r, , b] = p.at(1000, 40);
    assert.ok(b > r + 40, `blue sky above (${r}, ${b})`);
  }
  const warm = (p) => {
    let s = 0;
    for (let x = 0; x < 4096; x += 16) {
      const [r, , b] = p.at(x, Math.round(0.69 * 1024) - 60);
      s += r - b;
    }
    return s;
  };
  assert.ok(warm(w) > warm(e), 'the low sun warms the west');
});

test('the surfaces: pavers repeat, the covering has gaps, wall, rug and photographs', async () => {
  const pav = await pixels('roof-pavers.webp');
  assert.equal(pav.info.width, pav.info.height);
  const sch = await pixels('schach.webp');
  let clear = 0;
  let n = 0;
  for (let y = 0; y < sch.info.height; y += 3)
    for (let x = 0; x < sch.info.width; x += 3, n++) if (sch.alpha(x, y) < 115) clear++;
  assert.ok(clear / n > 0.08 && clear / n < 0.4, `gaps in the mat: ${(clear / n).toFixed(2)}`);
  // The pavers' joints lie on the tile's edges, so the repeat closes them: the rows at the top
  // and the bottom edge are dark like a joint, the middle of a paver lighter.
  const p = await rgb('roof-pavers.webp');
  const S = p.info.width;
  const lum = (x, y) => p.at(x, y).reduce((a, b) => a + b, 0) / 3;
  for (const y of [0, S - 1])
    assert.ok(lum(S / 8, y) < lum(S / 8, S / 8) - 30, `joint at row ${y}`);
  for (const [file, size] of [
    ['wall.jpg', [1024, 1024]],
    ['kosel.jpg', [1024, 768]],
    ['yerush.jpg', [1024, 768]],
  ]) {
    const { info } = await rgb(file);
    assert.deepEqual([info.width, info.height], size, file);
  }
  const r = await rgb('rug.jpg');
  assert.ok(r.info.width > 2 * r.info.height, 'the rug is long, for under the table');
});

function decode(file) {
  const r = spawnSync(
    'ffmpeg',
    ['-v', 'error', '-i', file, '-f', 'f32le', '-acodec', 'pcm_f32le', '-'],
    { maxBuffer: 1 << 30 },
  );
  assert.equal(r.status, 0, String(r.stderr));
  return new Float32Array(r.stdout.buffer, r.stdout.byteOffset, r.stdout.length / 4);
}

test('the song: stereo, its length, and its end running into its start', () => {
  const file = path.join(DIR, 'vesamachta.mp3');
  const probe = spawnSync('ffprobe', [
    '-v',
    'error',
    '-show_entries',
    'stream=channels,sample_rate',
    '-of',
    'csv=p=0',
    file,
  ]);
  const [rate, channels] = String(probe.stdout).trim().split(',').map(Number);
  assert.deepEqual([rate, channels], [44100, 2]);
  const pcm = decode(file);
  const frames = pcm.length / 2;
  // The decoder gives back exactly the loop (the encoder's delay and padding are trimmed).
  assert.equal(frames, Math.round(SONG_SECONDS * rate));
  const rms = (from, to) => {
    let q = 0;
    for (let i = from; i < to; i++) q += pcm[2 * i] ** 2 + pcm[2 * i + 1] ** 2;
    return Math.sqrt(q / (2 * (to - from)));
  };
  const win = Math.round(0.05 * rate);
  const head = rms(0, win);
  const tail = rms(frames - win, frames);
  const whole = rms(0, frames);
  assert.ok(head > whole * 0.1 && tail > whole * 0.1, `no silence at the ends (${head}, ${tail})`);
  assert.ok(Math.max(head, tail) / Math.min(head, tail) < 3, `levels at the join ${head} ${tail}`);
  // The last samples lead into the first: the step across the join is like any other step.
  const steps = [];
  for (let i = 1; i < frames; i += 97) steps.push(Math.abs(pcm[2 * i] - pcm[2 * i - 2]));
  steps.sort((a, b) => a - b);
  const typical = steps[Math.floor(steps.length * 0.99)];
  for (let c = 0; c < 2; c++) {
    const jump = Math.abs(pcm[c] - pcm[2 * (frames - 1) + c]);
    assert.ok(
      jump <= typical * 1.5,
      `channel ${c}: the join steps ${jump}, most steps under ${typical}`,
    );
  }
});
