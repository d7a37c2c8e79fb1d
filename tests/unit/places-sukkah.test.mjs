// The rooftop sukkah's rules in node: who sits where, the table's length, the song's volume and
// cut-off, the coin's timing, the climb-down button's reach and how far a card may turn.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PEOPLE, PEOPLE_META, ROOF } from '../../client/places/sukkah/data.js';
import {
  easeTurn,
  seatSolids,
  seating,
  tableSpan,
  TURN_MAX,
  wantedTurn,
} from '../../client/places/sukkah/seating.js';
import {
  coinDue,
  easeGain,
  isInside,
  nearLadder,
  noteInside,
  parkMiller,
  songCutoff,
  songWanted,
  thirdCamOptions,
  outsideSeen,
} from '../../client/places/sukkah/rules.js';

const near = (a, b, what, eps = 1e-9) =>
  assert.ok(Math.abs(a - b) < eps, `${what}: ${a} is not ${b}`);

test('every person sits in the right seat, at the right height, lift and crop', () => {
  const at = Object.fromEntries(seating().map((s) => [s.id, s]));
  // id: x, z, face (+1 toward +x, -1 toward -x, 0 along z), picture bottom, picture height, rest turn
  const cases = {
    totty: [5.25, -8.72, 0, 0.06, 1.46, 0],
    tevan: [3.79, -7.55, 1, 0.06, 1.45, 0],
    haskon: [3.79, -5.69, 1, 0.06, 1.45, 0],
    yubi: [3.79, -3.83, 1, 0.36, 0.82, 0],
    lorkakvorn: [3.79, -3.21, 1, 0.14, 0.92, 0],
    pirla: [3.79, -2.59, 1, 0.42, 0.72, 0],
    sarnoz: [3.79, -1.97, 1, 0.53, 0.56 * 0.98, 0.6],
    mommy: [6.71, -7.55, -1, 0.06, 1.26, 0],
    orlina: [6.71, -6.93, -1, 0.06, 1.26, 0],
    tamsi: [6.71, -6.31, -1, 0.7, 0.56 * 0.88, -0.6],
    lorkaz: [6.71, -3.83, -1, 0.23, 0.8, 0],
    ninnaz: [6.71, -3.21, -1, 0.42, 0.6, 0],
    lorka: [6.71, -1.35, -1, 0.06, 0.98, 0],
    // the baby: 0.72 m behind orlina's chair, 0.34 m toward the foot, facing the door
    benzobaby: [6.71 + 0.72, -6.93 + 0.34, 0, 0.06 + 0.17, 0.6 * 0.64, 0],
  };
  for (const [id, [x, z, face, y, ph, rest]] of Object.entries(cases)) {
    const s = at[id];
    assert.ok(s, `${id} is seated`);
    near(s.x, x, `${id} x`);
    near(s.z, z, `${id} z`);
    assert.equal(s.face, face, `${id} faces`);
    near(s.y, y, `${id} stands at`);
    near(s.ph, ph, `${id} is tall`);
    near(s.rest, rest, `${id} rests turned`);
  }
  assert.equal(at.sarnoz.kind, 'child');
  assert.equal(at.benzobaby.seat, 'bouncer');
  assert.equal(at.tamsi.seat, 'high');
  // the cards carry their picture's measures: the head over the seat
  assert.deepEqual([at.tevan.aspect, at.tevan.headAt], [0.4367, 0.276]);
  assert.equal(seating().length, PEOPLE.length);
});

test("haskon's chair stays even with his picture missing; a person without measures is left out", () => {
  const meta = { ...PEOPLE_META };
  delete meta.haskon;
  const at = Object.fromEntries(seating(PEOPLE, meta).map((s) => [s.id, s]));
  assert.equal(at.haskon.kind, 'none', 'no card');
  assert.equal(at.haskon.seat, 'chair', 'the chair stays');
  // the men below him keep their seats
  near(at.quentel.z, -5.07, 'quentel');
});

test("the table's length follows the larger side; the rows' and the bouncer's rectangles", () => {
  const cases = [
    // [men, women] -> length
    [[10, 11], 7.62],
    [[2, 3], 3.6], // never shorter than 3.6
    [[12, 4], 12 * 0.62 + 0.8],
  ];
  for (const [[m, w], len] of cases) {
    const people = [
      { id: 'a', side: 'head', h: 1 },
      ...Array.from({ length: m }, (_, i) => ({ id: `m${i}`, side: 'men', h: 1 })),
      ...Array.from({ length: w }, (_, i) => ({ id: `w${i}`, side: 'women', h: 1 })),
    ];
    near(tableSpan(people).len, len, `${m} men, ${w} women`);
  }
  const span = tableSpan();
  near(span.z1, -0.68, 'the foot of the table', 1e-9);
  const want = [
    [4.1, -8.35, 6.4, -0.63],
    [4.85, -9.15, 5.65, -8.3],
    [3.39, -8.0, 4.09, -0.9],
    [6.41, -8.0, 7.11, -0.9],
    [7.15, -6.95, 7.71, -6.25],
  ];
  const got = seatSolids();
  assert.equal(got.length, want.length);
  got.forEach((r, i) => r.forEach((v, k) => near(v, want[i][k], `solid ${i}[${k}]`, 1e-9)));
});

test('a card turns toward the viewer by at most 0.95 rad, eased', () => {
  const cases = [
    // card at the origin resting toward +z; viewer at (x, z) -> wanted turn
    [[0, 5], 0],
    [[1, 1], Math.PI / 4],
    [[5, 0], TURN_MAX], // from the side: held at the limit
    [[-5, 0], -TURN_MAX],
    [[0.1, -5], TURN_MAX], // from behind: never the back turned
  ];
  for (const [[cx, cz], want] of cases) near(wantedTurn(0, 0, 0, cx, cz), want, `${cx},${cz}`);
  // A child resting 0.6 toward the table turns at most 0.95 either way of that.
  near(wantedTurn(0, 0, 0.6, -5, 0), 0.6 - TURN_MAX, 'child');
  // Eased by min(1, dt * 6): a tenth of a second goes 60 % of the way; a long frame all of it.
  near(easeTurn(0, 0.5, 0.1), 0.3, 'eased', 1e-12);
  near(easeTurn(0, 0.5, 0.5), 0.5, 'arrived', 1e-12);
});

test("the song's wanted volume and cut-off: before the first step, inside, out again, muted", () => {
  const cases = [
    // [muted, inside, firstIn] -> [gain, cut-off]
    [[false, false, null], 0],
    [[false, true, 3], 1.5],
    [[false, false, 3], 0.55],
    [[true, true, 3], 0],
    [[true, false, 3], 0],
  ];
  for (const [[muted, inside, firstIn], g] of cases) {
    assert.equal(songWanted({ muted, inside, firstIn }), g, JSON.stringify({ muted, inside }));
  }
  assert.equal(songCutoff(true), 16000);
  assert.equal(songCutoff(false), 1400);
  // The gain eases by min(1, dt * 2.2).
  near(easeGain(0, 1.5, 0.1), 1.5 * 0.22, 'eased', 1e-12);
  near(easeGain(0.2, 1.5, 1), 1.5, 'a long frame arrives');
});

test('the first step inside is noted once; the coin is due 10 s after it, also when out again', () => {
  const rec = {};
  assert.equal(noteInside(rec, false, 1), false);
  assert.equal(coinDue(rec, 100), false, 'never before a step inside');
  assert.equal(noteInside(rec, true, 4), true, 'the first step inside');
  assert.equal(noteInside(rec, true, 5), false);
  assert.equal(noteInside(rec, false, 9), false, 'stepped out again');
  assert.equal(rec.firstIn, 4);
  assert.equal(coinDue(rec, 13.9), false);
  assert.equal(coinDue(rec, 14), true, 'outside, ten seconds on');
  assert.equal(noteInside(rec, true, 20), false, 'in again: the time is kept');
  assert.equal(rec.firstIn, 4);
  // inside means strictly within the sukkah's rectangle
  assert.deepEqual(
    [isInside(3.4, 0.19), isInside(3.4, 0.2), isInside(1.95, -5), isInside(2.0, -5)],
    [true, false, false, true],
  );
});

test('the climb-down button shows at the start and not after one 1.2 m step toward the sukkah', () => {
  const { x, z } = ROOF.start;
  assert.equal(nearLadder(x, z), true, 'at the start, 0.45 m from the ladder');
  assert.equal(nearLadder(x, z - 1.2), false, 'one step on');
  assert.equal(nearLadder(x, ROOF.ladder.z - 1.6), true, 'at the edge of its reach');
});

test('the third-person camera stays under the covering inside, and over the deck outside', () => {
  const inside = thirdCamOptions(true, false, 0.06);
  assert.deepEqual(
    [inside.dist, inside.box.y1, inside.box.m, inside.box.rise, inside.riseOnHit, inside.yMin],
    [2.2, 0.06 + 2.75, 0.2, 0.6, 0, 0.56],
  );
  assert.equal(thirdCamOptions(false, true).dist, 3.2);
  assert.equal(thirdCamOptions(false, false).dist, 2.9);
  assert.equal(thirdCamOptions(false, false).box.y1, undefined, 'no ceiling outside');
});

test('the decorations draw on the Park–Miller generator seeded with 7', () => {
  const r = parkMiller(7);
  // 7 * 16807, then once more, modulo 2^31 - 1
  near(r(), 117649 / 2147483647, 'first');
  near(r(), 1977326743 / 2147483647, 'second');
  const a = parkMiller(7);
  const b = parkMiller(7);
  for (let i = 0; i < 50; i++) assert.equal(a(), b());
});

test('the railings are drawn from outside always, from inside only with the door in view', () => {
  for (const [x, z, door, want] of [
    [3.4, 2.0, false, true], // on the roof in front of the sukkah
    [0.5, -5, false, true], // beside it
    [5.2, -4, false, false], // at the table, looking in
    [5.2, -4, true, true], // at the table, the door in view
    [3.0, 0.1, false, false], // just inside the door, turned away from it
  ]) {
    assert.equal(outsideSeen(x, z, door), want, `${x},${z} door ${door}`);
  }
});
