// The films' content against the game: the boxing loop's hits are where and when the game shows
// its bursts, its length is the game's loop, the intro's cues are the game's moments; and the
// padding that gives the dance film its exact size leaves a well-formed mp4 box at the end; the
// boxing loop as built comes in MP4 and in WebM alike (for browsers that play no H.264).
import test from 'node:test';
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { HITS, LOOP } from '../../art/generators/film/fight.mjs';
import { INTRO, WIN } from '../../art/generators/film.mjs';
import { padMp4 } from '../../art/generators/film/encode.mjs';
import { FIGHT } from '../../client/rooms/film.js';
import { ROOMS } from '../../client/rooms/data.js';

const ASSETS = path.resolve(process.env.ZT_ASSETS || 'build/game/assets');

test('the loop and the intro are timed as the game expects them', () => {
  assert.equal(LOOP, FIGHT.loop);
  assert.deepEqual(
    HITS.map((h) => [h.t, h.at]),
    FIGHT.hits.map((h) => [h.t, h.at]),
  );
  assert.deepEqual(
    Object.entries(INTRO).filter(([k]) => k !== 'end'),
    FIGHT.intro.filter(([k]) => k !== 'play'),
  );
  assert.equal(INTRO.end, Object.fromEntries(FIGHT.intro).play);
  assert.equal(WIN.name, FIGHT.card);
  assert.ok(WIN.end < FIGHT.out, 'the fanfare is over before the film closes');
});

test('padding an mp4 to an exact size: one free box at the end, or a refusal', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-pad-'));
  const file = path.join(dir, 'f.mp4');
  const body = Buffer.from('0000001866747970', 'hex');
  for (const [size, ok] of [
    [body.length, true],
    [body.length + 8, true],
    [body.length + 5000, true],
    [body.length + 3, false],
    [body.length - 1, false],
  ]) {
    fs.writeFileSync(file, body);
    if (!ok) {
      assert.throws(() => padMp4(file, size), `${size}`);
      continue;
    }
    padMp4(file, size);
    const out = fs.readFileSync(file);
    assert.equal(out.length, size);
    if (size > body.length) {
      const box = out.subarray(body.length);
      assert.deepEqual([box.readUInt32BE(0), box.toString('ascii', 4, 8)], [box.length, 'free']);
    }
  }
  fs.rmSync(dir, { recursive: true, force: true });
});

test('the boxing loop as built: H.264 with AAC in MP4 and VP9 with Opus in WebM, the same film', () => {
  const film = ROOMS.sarnofilm.film;
  const probe = (url) => {
    const out = execFileSync('ffprobe', [
      ...['-v', 'error', '-of', 'json'],
      ...['-show_entries', 'stream=codec_type,codec_name,width,height:format=duration'],
      path.join(ASSETS, '..', url.replace(/\?.*$/, '')),
    ]);
    const info = JSON.parse(out);
    const v = info.streams.find((s) => s.codec_type === 'video');
    const a = info.streams.find((s) => s.codec_type === 'audio');
    return {
      codecs: [v.codec_name, a.codec_name],
      size: [v.width, v.height],
      s: +info.format.duration,
    };
  };
  const mp4 = probe(film.src);
  const webm = probe(film.webm);
  assert.deepEqual(
    [mp4.codecs, webm.codecs],
    [
      ['h264', 'aac'],
      ['vp9', 'opus'],
    ],
  );
  assert.deepEqual(webm.size, mp4.size);
  for (const f of [mp4, webm]) assert.ok(Math.abs(f.s - LOOP) < 0.1, `${f.codecs}: ${f.s} s`);
});
