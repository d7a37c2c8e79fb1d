// The films' content against the game: the boxing loop's hits are where and when the game shows
// its bursts, its length is the game's loop, the intro's cues are the game's moments; and the
// padding that gives the dance film its exact size leaves a well-formed mp4 box at the end.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { HITS, LOOP } from '../../art/generators/film/fight.mjs';
import { INTRO, WIN } from '../../art/generators/film.mjs';
import { padMp4 } from '../../art/generators/film/encode.mjs';
import { FIGHT } from '../../client/rooms/film.js';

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
