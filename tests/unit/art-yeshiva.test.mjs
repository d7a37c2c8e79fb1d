// The classroom's content as built into build/game/assets/yeshiva: the students' cut-outs at
// the aspects the scene places them at, the room's pictures, the father's looping film on green,
// and the lesson whose speech falls inside its subtitles' windows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { FIG, TOTTY } from '../../client/places/yeshiva/data.js';
import { SUBS } from '../../client/places/yeshiva/subs.js';

const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');
const DIR = path.join(ASSETS, 'yeshiva');
const file = (f) => path.join(DIR, f);

async function pixels(f) {
  const { data, info } = await sharp(file(f))
    .ensureAlpha()
    .raw()
    .toBuffer({ resolveWithObject: true });
  const at = (x, y) => data.subarray((y * info.width + x) * 4, (y * info.width + x) * 4 + 4);
  return { data, W: info.width, H: info.height, at };
}

/** How many pixels of row y (or column x) are opaque. */
const solidRow = (p, y) => {
  let n = 0;
  for (let x = 0; x < p.W; x++) if (p.at(x, y)[3] > 128) n++;
  return n;
};

test('every student picture: its aspect, a sensible height, see-through round the figure', async () => {
  for (const fig of FIG) {
    const p = await pixels(fig.file);
    const asleep = fig.flag === 'asleep';
    assert.ok(
      Math.abs(p.W / p.H - fig.ar) <= 0.5 / p.H,
      `${fig.file}: ${p.W}x${p.H} for ${fig.ar}`,
    );
    assert.ok(p.H >= (asleep ? 400 : 700) && p.H <= 1000, `${fig.file}: height ${p.H}`);
    for (const [x, y] of [
      [0, 0],
      [p.W - 1, 0],
    ])
      assert.equal(p.at(x, y)[3], 0, `${fig.file}: the top corners are clear`);
    assert.equal(solidRow(p, 0), 0, `${fig.file}: nothing touches the top edge`);
    // Seated pictures are cut at the table top (the body goes on across the bottom edge);
    // standing ones stand on it with their shoes only.
    const bottom = solidRow(p, p.H - 1) / p.W;
    if (fig.kind === 'stand')
      assert.ok(bottom > 0.05 && bottom < 0.6, `${fig.file}: feet ${bottom}`);
    else assert.ok(bottom > (asleep ? 0.2 : 0.45), `${fig.file}: cut at the table (${bottom})`);
  }
});

// [file, width / height, see-through corners]; the student pictures are above.
const PICTURES = [
  ['totty.webp', 2 / 3, true],
  ['floor.jpg', 1, false],
  ['wall.jpg', 1, false],
  ['wood.jpg', 1, false],
  ['shelf.jpg', null, false],
  ['view.jpg', 16 / 10.6, false],
  ['ceiltile.webp', 1, false],
  ['troffer.webp', 0.58 / 1.18, false],
  ['whiteboard.webp', 2, false],
  ['coats.webp', 1.85 / 1.32, true],
  ['clock.webp', 1, true],
  ['notebook.webp', 0.26 / 0.33, false],
  ['gemara.webp', 0.58 / 0.37, false],
  ['sefer.webp', 0.17 / 0.245, false],
];

test('the room pictures: their proportions, phone-sized, cut-outs clear at the corners', async () => {
  for (const [f, ar, clear] of PICTURES) {
    const p = await pixels(f);
    if (ar) assert.ok(Math.abs(p.W / p.H - ar) < 0.01 * ar, `${f}: ${p.W}x${p.H}, aspect ${ar}`);
    assert.ok(Math.max(p.W, p.H) >= 320 && Math.max(p.W, p.H) <= 1400, `${f}: ${p.W}x${p.H}`);
    assert.ok(fs.statSync(file(f)).size < 400_000, `${f}: small enough for a phone`);
    const corner = p.at(0, 0)[3];
    assert.equal(corner === 0, clear, `${f}: corner alpha ${corner}`);
  }
  const still = await pixels('totty.webp');
  assert.deepEqual([still.W, still.H], [TOTTY.stillW, TOTTY.stillH]);
});

test('the repeating surfaces join their own edges', async () => {
  for (const f of ['floor.jpg', 'wall.jpg', 'wood.jpg']) {
    const p = await pixels(f);
    // Across the seam (last column to first, last row to first) the picture changes no more
    // than between two neighbouring columns or rows inside it.
    const diff = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);
    const across = (pick, n) => {
      let s = 0;
      for (let i = 0; i < n; i++) s += diff(...pick(i));
      return s / n;
    };
    const seamX = across((y) => [p.at(p.W - 1, y), p.at(0, y)], p.H);
    const innerX = across((y) => [p.at(p.W / 2 - 1, y), p.at(p.W / 2, y)], p.H);
    const seamY = across((x) => [p.at(x, p.H - 1), p.at(x, 0)], p.W);
    const innerY = across((x) => [p.at(x, p.H / 2 - 1), p.at(x, p.H / 2)], p.W);
    assert.ok(seamX < innerX * 2 + 6, `${f}: seam across x ${seamX} vs ${innerX}`);
    assert.ok(seamY < innerY * 2 + 6, `${f}: seam across y ${seamY} vs ${innerY}`);
  }
});

function probe(f) {
  const out = execFileSync('ffprobe', [
    '-v',
    'error',
    '-show_entries',
    'stream=codec_type,codec_name,profile,level,width,height,pix_fmt,channels,bit_rate:format=duration,bit_rate',
    '-of',
    'json',
    file(f),
  ]);
  return JSON.parse(out);
}

test('the teacher film: H.264 Main 3.0 and VP9, 540x810, 20 s, silent, index first', () => {
  for (const [f, codec] of [
    ['totty.mp4', 'h264'],
    ['totty.webm', 'vp9'],
  ]) {
    const info = probe(f);
    const video = info.streams.filter((s) => s.codec_type === 'video');
    assert.equal(video.length, 1, f);
    assert.equal(info.streams.length, 1, `${f}: no sound track`);
    const v = video[0];
    assert.equal(v.codec_name, codec);
    assert.deepEqual([v.width, v.height], [TOTTY.filmW, TOTTY.filmH]);
    assert.equal(v.pix_fmt, 'yuv420p');
    assert.ok(Math.abs(Number(info.format.duration) - TOTTY.filmSecs) < 0.1, `${f}: duration`);
    if (codec === 'h264') {
      assert.equal(v.profile, 'Main');
      assert.equal(v.level, 30);
    }
  }
  const mp4 = fs.readFileSync(file('totty.mp4'));
  assert.ok(mp4.indexOf('moov') < mp4.indexOf('mdat'), 'the index comes before the data');
});

/** The film's frames at n times, decoded small, as RGB bytes. */
function frames(f, times, W = 54, H = 81) {
  return times.map((t) =>
    execFileSync(
      'ffmpeg',
      ['-v', 'error', '-ss', String(t), '-i', file(f), '-frames:v', '1'].concat([
        '-vf',
        `scale=${W}:${H}:flags=area`,
        '-f',
        'rawvideo',
        '-pix_fmt',
        'rgb24',
        'pipe:1',
      ]),
      { maxBuffer: 1 << 24 },
    ),
  );
}

test('the film keys cleanly and loops: green round him, no half-green fringe, last frame to first', () => {
  const full = execFileSync(
    'ffmpeg',
    ['-v', 'error', '-i', file('totty.mp4'), '-frames:v', '1'].concat([
      '-f',
      'rawvideo',
      '-pix_fmt',
      'rgb24',
      'pipe:1',
    ]),
    { maxBuffer: 1 << 24 },
  );
  const { filmW: W, filmH: H } = TOTTY;
  let key = 0;
  let fringe = 0;
  let him = 0;
  for (let i = 0; i < W * H; i++) {
    const [r, g, b] = full.subarray(i * 3, i * 3 + 3);
    // The classroom's keyer: greenness g − max(r, b), see-through above 0.22, solid below 0.08.
    const green = (g - Math.max(r, b)) / 255;
    if (green > 0.22) key++;
    else if (green > 0.08) fringe++;
    else him++;
  }
  assert.ok(key > W * H * 0.3 && him > W * H * 0.2, `green ${key}, figure ${him}`);
  assert.ok(fringe < W * H * 0.01, `half-keyed pixels ${fringe} of ${W * H}`);
  const [first, mid, last] = frames('totty.mp4', [0, 10, TOTTY.filmSecs - 1 / 12]);
  const d = (a, b) => a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0) / a.length;
  assert.ok(
    d(last, first) < d(mid, first) / 2 + 0.5,
    `loop seam ${d(last, first)} vs ${d(mid, first)}`,
  );
});

test('the shiur: mono, 64 kbit/s, about 141 s', () => {
  const info = probe('shiur.mp3');
  const a = info.streams.find((s) => s.codec_type === 'audio');
  assert.equal(a.codec_name, 'mp3');
  assert.equal(a.channels, 1);
  assert.equal(Number(a.bit_rate), 64000);
  assert.ok(Math.abs(Number(info.format.duration) - 141) < 1, `duration ${info.format.duration}`);
});

test('the shiur speaks inside each subtitle window and is quiet, not silent, between them', () => {
  const SR = 8000;
  const pcm = execFileSync(
    'ffmpeg',
    [
      '-v',
      'error',
      '-i',
      file('shiur.mp3'),
      '-ac',
      '1',
      '-ar',
      String(SR),
      '-f',
      's16le',
      'pipe:1',
    ],
    { maxBuffer: 1 << 26 },
  );
  const n = pcm.length / 2;
  const hop = SR / 20; // 50 ms
  const db = [];
  for (let s = 0; s + hop <= n; s += hop) {
    let e = 0;
    for (let i = s; i < s + hop; i++) e += (pcm.readInt16LE(i * 2) / 32768) ** 2;
    db.push(10 * Math.log10(e / hop + 1e-12));
  }
  const span = (t0, t1) => db.slice(Math.ceil(t0 * 20), Math.floor(t1 * 20));
  const VOICED = -36;
  SUBS.forEach(({ t0, t1 }, i) => {
    const w = span(t0, t1);
    const voiced = w.filter((v) => v > VOICED).length / w.length;
    assert.ok(voiced > 0.45, `line ${i + 1}: voiced ${voiced.toFixed(2)} of its window`);
  });
  const gaps = [[0, SUBS[0].t0]];
  for (let i = 0; i + 1 < SUBS.length; i++) gaps.push([SUBS[i].t1, SUBS[i + 1].t0]);
  gaps.push([SUBS.at(-1).t1, n / SR]);
  for (const [a, b] of gaps) {
    const g = span(a, b);
    assert.ok(g.length > 0);
    const loud = Math.max(...g);
    assert.ok(loud < VOICED - 6, `gap ${a}-${b} s: ${loud.toFixed(1)} dB`);
    assert.ok(Math.min(...g) > -90, `gap ${a}-${b} s: the room's tone, not digital silence`);
  }
});

test('the nine subtitle lines: in order, in Hebrew letters, at their times', () => {
  const TIMES = [
    [0.3, 12.73],
    [13.33, 30.18],
    [30.78, 43.22],
    [43.82, 55.05],
    [55.65, 77.04],
    [77.64, 92.25],
    [92.85, 111.21],
    [111.81, 129.94],
    [130.54, 140.02],
  ];
  assert.deepEqual(
    SUBS.map((s) => [s.t0, s.t1]),
    TIMES,
  );
  for (const [i, s] of SUBS.entries()) {
    assert.match(s.yi, /^[\u0590-\u05FF][\u0590-\u05FF\s,.:?!־'"-]+$/u, `line ${i + 1}`);
    assert.ok(s.yi.length > 30, `line ${i + 1} says something`);
  }
  // The lesson's road: what Chanukah is, the jug, eight days, the festival, the door, the mehadrin.
  const order = ['חנוכה', 'קריגל', 'אכט טעג', 'יום־טוב', 'הלל', 'טיר', 'מזוזה', 'מהדרין'];
  let at = -1;
  for (const w of order) {
    const line = SUBS.findIndex((s, i) => i >= at && s.yi.includes(w));
    assert.ok(line >= at && line >= 0, `"${w}" comes in its turn`);
    at = line;
  }
});
