import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SONGS } from '../../client/audio/songs.js';
import { addRoomSongs, ROOM_TUNES } from '../../client/rooms/songs.js';

const ALL = addRoomSongs({ ...SONGS });
const sum = (list, i) => list.reduce((s, x) => s + x[i], 0);

// name: notes, rests, beats, chords, chord beats, bpm, wave, vol, oct, soft
const TABLE = {
  title: [76, 0, 80, 25, 80, 84, 'triangle', 0.2, 12, true],
  sky: [76, 0, 80, 25, 80, 132, 'square', 0.09, 0, false],
  map: [61, 0, 32, 19, 32, 118, 'square', 0.09, 0, false],
  cave: [61, 0, 32, 19, 32, 104, 'triangle', 0.22, 12, false],
  boss: [61, 0, 32, 19, 32, 168, 'sawtooth', 0.06, 0, false],
  level: [128, 21, 64, 16, 64, 140, 'square', 0.1, 0, false],
  fort: [128, 21, 64, 16, 64, 156, 'square', 0.1, 0, false],
  room_cozy: [61, 0, 32, 19, 32, 104, 'triangle', 0.14, 0, true],
  room_night: [76, 0, 80, 25, 80, 96, 'triangle', 0.13, 0, true],
  room_cellar: [61, 0, 32, 19, 32, 92, 'square', 0.08, 12, false],
  room_heaven: [76, 0, 80, 25, 80, 120, 'sine', 0.16, 12, true],
  room_toys: [128, 21, 64, 16, 64, 150, 'square', 0.07, 12, false],
  room_royal: [76, 0, 80, 25, 80, 100, 'triangle', 0.14, 12, true],
  room_dance: [128, 21, 64, 16, 64, 150, 'triangle', 0.12, 0, false],
  room_mini: [61, 0, 32, 19, 32, 150, 'sine', 0.15, 12, true],
  mega: [46, 2, 30, 9, 28, 172, 'sawtooth', 0.07, 0, false],
};

test('every song has the counts and settings of its table row', () => {
  assert.deepEqual(Object.keys(ALL).sort(), Object.keys(TABLE).sort());
  for (const [name, row] of Object.entries(TABLE)) {
    const s = ALL[name];
    const got = [
      s.lead.length,
      s.lead.filter(([p]) => p === 0).length,
      sum(s.lead, 1),
      s.chords.length,
      sum(s.chords, 2),
      s.bpm,
      s.wave ?? 'square',
      s.vol ?? 0.1,
      s.oct ?? 0,
      !!s.soft,
    ];
    assert.deepEqual(got, row, name);
  }
});

test('the songs begin as written', () => {
  const F = 53;
  assert.deepEqual(ALL.title.lead.slice(0, 8), [
    [65, 1],
    [60, 1],
    [65, 1],
    [70, 1],
    [69, 1],
    [67, 1],
    [65, 1.5],
    [72, 0.5],
  ]);
  assert.deepEqual(ALL.title.chords.slice(0, 3), [
    [F, 'M', 2],
    [F + 5, 'M', 2],
    [F, 'M', 6],
  ]);
  assert.deepEqual(ALL.map.lead.slice(0, 6), [
    [69, 0.5],
    [69, 0.5],
    [71, 1],
    [72, 0.5],
    [72, 0.5],
    [71, 1],
  ]);
  assert.deepEqual(
    ALL.map.chords.slice(0, 3).map(([r, q, b]) => [r % 12, q, b]),
    [
      [9, 'm', 1],
      [4, 'M', 1],
      [9, 'm', 1],
    ],
  );
  assert.deepEqual(
    ALL.level.lead.slice(0, 6),
    [62, 66, 69, 66, 70, 69].map((p) => [p, 0.5]),
  );
  assert.deepEqual(
    ALL.level.chords.slice(0, 3).map(([r, q, b]) => [r % 12, q, b]),
    [
      [2, 'M', 4],
      [0, 'm', 4],
      [7, 'm', 4],
    ],
  );
  assert.deepEqual(ALL.mega.lead.slice(0, 5), [
    [62, 0.5],
    [63, 0.5],
    [66, 0.5],
    [67, 0.5],
    [69, 1],
  ]);
  assert.deepEqual(
    ALL.mega.chords.slice(0, 2).map(([r, q, b]) => [r % 12, q, b]),
    [
      [2, 'M', 4],
      [7, 'm', 4],
    ],
  );
});

test('the freylekhs and mega keep to D freygish; Sevivon to A minor with its raised seventh', () => {
  const FREYGISH = new Set([2, 3, 6, 7, 9, 10, 0]);
  for (const name of ['level', 'mega']) {
    for (const [p] of ALL[name].lead) if (p) assert.ok(FREYGISH.has(p % 12), `${name} ${p}`);
  }
  const A_MINOR = new Set([9, 11, 0, 2, 4, 5, 7, 8]);
  for (const [p] of ALL.map.lead) assert.ok(A_MINOR.has(p % 12), `map ${p}`);
  const F_MAJOR = new Set([5, 7, 9, 10, 0, 2, 4]);
  for (const [p] of ALL.title.lead) assert.ok(F_MAJOR.has(p % 12), `title ${p}`);
});

test('derived songs are their base moved in pitch, chords too', () => {
  const cases = [
    ['sky', 'title', 0],
    ['cave', 'map', -5],
    ['boss', 'map', -2],
    ['fort', 'level', -2],
  ];
  for (const [name, base, by] of cases) {
    const s = ALL[name];
    const b = ALL[base];
    assert.deepEqual(
      s.lead,
      b.lead.map(([p, n]) => [p ? p + by : 0, n]),
      name,
    );
    assert.deepEqual(
      s.chords,
      b.chords.map(([r, q, n]) => [r + by, q, n]),
      name,
    );
  }
});

test('room tunes copy their base; a missing base leaves the name without a song', () => {
  for (const [name, [base]] of Object.entries(ROOM_TUNES)) {
    assert.equal(ALL[name].lead, ALL[base].lead, name);
  }
  const partial = addRoomSongs({ title: SONGS.title });
  assert.ok(partial.room_heaven && partial.room_royal && partial.mega);
  assert.equal(partial.room_cozy, undefined);
  assert.equal(partial.room_toys, undefined);
});
