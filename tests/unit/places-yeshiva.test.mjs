// The classroom's rules in node: the seats and who sits where, the students' facing and
// mirroring, the teacher's turn, the door, the coin's time, the stage's eye height and the
// subtitles by the recording's clock.
import test from 'node:test';
import assert from 'node:assert/strict';
import { FIG, SEATS, SOLIDS, TEACHER } from '../../client/places/yeshiva/data.js';
import { SUBS } from '../../client/places/yeshiva/subs.js';
import {
  clockHands,
  coinDue,
  eyeAt,
  mirrored,
  placeStudents,
  subtitle,
  subAt,
  tableThings,
  teacherYaw,
  throughDoor,
} from '../../client/places/yeshiva/rules.js';

const close = (a, b, eps = 1e-9) => Math.abs(a - b) < eps;
const R = 0.26;
const free = (x, z) =>
  !SOLIDS.some(([x0, z0, x1, z1]) => x > x0 - R && x < x1 + R && z > z0 - R && z < z1 + R);

test('24 seats in three rows of eight; each picture sits once, sd2b and sd3b twice', () => {
  assert.equal(SEATS.length, 24);
  const rows = SEATS.map((s) => s.row);
  assert.deepEqual(
    [rows.slice(0, 8), rows.slice(8, 16), rows.slice(16)].map((r) => new Set(r)),
    [new Set(['left']), new Set(['back']), new Set(['right'])],
  );
  // Seats spaced as laid out: the left row from the front, the back row from the left.
  assert.ok(close(SEATS[7].z, -2.3 + 0.66 * 7) && SEATS[7].x === -3.1);
  assert.ok(close(SEATS[15].x, -2.45 + 0.7 * 7) && SEATS[15].z === 3.3);
  assert.ok(SEATS[16].x === 3.1 && close(SEATS[16].z, -2.3));
  const count = {};
  for (const s of SEATS) count[s.file] = (count[s.file] || 0) + 1;
  const twice = Object.keys(count).filter((f) => count[f] === 2);
  assert.deepEqual(twice.sort(), ['lk-sd2b.webp', 'lk-sd3b.webp']);
  assert.deepEqual(
    SEATS.filter((s) => twice.includes(s.file)).map((s) => s.n),
    [2, 4, 22, 23],
  );
  // Every picture but the one standing at the bookcase has a seat; every seat a known picture.
  const files = new Set(FIG.map((f) => f.file));
  assert.ok(SEATS.every((s) => files.has(s.file)));
  assert.deepEqual(
    [...files].filter((f) => !count[f]),
    ['lk-st1d.webp'],
  );
  // Which picture sits where, a few by hand.
  const at = (n) => SEATS[n].file;
  assert.deepEqual(
    [at(0), at(3), at(11), at(14), at(15), at(20)],
    ['lk-sd1a.webp', 'lk-st1a.webp', 'lk-bk2b.webp', 'ch-c1.webp', 'lk-st1c.webp', 'lk-st1b.webp'],
  );
});

test('25 students: four stand, three write, one sleeps, one holds a book', () => {
  const all = placeStudents();
  assert.equal(all.length, 25);
  const kinds = all.map((s) => s.kind);
  assert.equal(kinds.filter((k) => k === 'stand').length, 4);
  assert.equal(kinds.filter((k) => k === 'asleep').length, 1);
  assert.equal(all.filter((s) => s.fig.flag === 'writes').length, 3);
  assert.equal(all.filter((s) => s.fig.flag === 'sefer').length, 1);
  // A seated picture's bottom is the table top, the sleeper's a little below, standing on the floor.
  for (const s of all) {
    const want = { seat: 0.76, asleep: 0.76 - 0.03 * 0.307, stand: 0 }[s.kind];
    assert.ok(close(s.y, want), `${s.n} ${s.kind}`);
  }
  // Seated scale 0.97 + ((37 n) mod 6) / 100; standing ones 0.42 m behind the seat.
  const s5 = all[5];
  assert.ok(close(s5.scale, 0.97 + ((37 * 5) % 6) / 100));
  const s3 = all[3];
  assert.ok(close(s3.x, -3.1 - 0.42) && close(s3.z, SEATS[3].z));
  const s15 = all[15];
  assert.ok(close(s15.z, 3.3 + 0.42));
});

test('students face the middle or the teacher; every one is mirrored to look toward him', () => {
  const all = placeStudents();
  const byN = (n) => all[n];
  // Left row faces +x turned toward the back; right row -x; the back row the front.
  assert.ok(close(byN(0).a, Math.PI / 2 - 0.08));
  assert.ok(close(byN(16).a, -Math.PI / 2 + 0.08));
  assert.ok(close(byN(8).a, Math.PI));
  // The back-row picture that looks straight out faces the teacher exactly; the sleeper does not.
  const f = byN(11);
  assert.ok(close(f.a, Math.atan2(TEACHER.x - f.x, TEACHER.z - f.z)));
  assert.ok(close(byN(14).a, Math.PI));
  // Mirroring: a picture looking right is flipped when the teacher is on its left side, a
  // picture looking left when he is on its right side; one looking out never.
  const cases = [
    // gaze, a, x, z, mirrored
    ['R', Math.PI / 2 - 0.08, -3.1, 0, false], // left row: the stage is on the picture's right
    ['R', -Math.PI / 2 + 0.08, 3.1, 0, true], // right row: on its left
    ['L', Math.PI, -2.45, 3.3, false], // back row, left of the middle: the teacher is to its left
    ['L', Math.PI, 2.45, 3.3, true],
    ['F', Math.PI, 2.45, 3.3, false],
  ];
  for (const [gaze, a, x, z, want] of cases) {
    // The rule from first principles: the picture's right-hand side is (cos a, -sin a).
    const s = Math.cos(a) * (TEACHER.x - x) - Math.sin(a) * (TEACHER.z - z);
    assert.equal(gaze === 'F' ? false : gaze === 'R' ? s < 0 : s > 0, want, `${gaze} ${x},${z}`);
    assert.equal(mirrored(gaze, a, x, z), want, `${gaze} ${x},${z}`);
  }
  // And every placed picture ends up looking toward the teacher: its look direction (its right
  // side, or its left when flipped, or L the other way round) has a positive part toward him.
  for (const s of all) {
    if (s.fig.gaze === 'F') continue;
    const rx = Math.cos(s.a);
    const rz = -Math.sin(s.a);
    const sign = (s.fig.gaze === 'R' ? 1 : -1) * (s.mirror ? -1 : 1);
    const toT = rx * (TEACHER.x - s.x) + rz * (TEACHER.z - s.z);
    assert.ok(sign * toT > 0, `student ${s.n} looks away`);
  }
});

test('the teacher turns after the camera, at most 0.5 rad either way', () => {
  const cases = [
    // camera x, z, wanted turn
    [0, 1, 0],
    [1, 1, Math.atan2(1, 5.45)],
    [-1, -1, Math.atan2(-1, 3.45)],
    [-2, -1, -0.5], // atan2 would give -0.525
    [3.2, -3.5, 0.5], // far to the side, by the door
    [-2.1, 2.3, Math.atan2(-2.1, 6.75)], // the far side of the U: within the limit
    [-3.3, -3.2, -0.5],
  ];
  for (const [x, z, want] of cases) assert.ok(close(teacherYaw(x, z), want), `${x},${z}`);
});

test('the door lets out only one who walks into it, facing it', () => {
  const E = -Math.PI / 2; // yaw facing +x
  const cases = [
    // x, z, walk input, yaw, leaves
    [3.29, -3.15, 1, E, true],
    [3.2, -3.3, 0.5, E + 0.85, true],
    [3.2, -3.15, 1, E + 0.95, false], // turned too far
    [3.2, -3.15, 1, E - 0.95, false],
    [3.29, -3.15, -1, Math.PI / 2, false], // backwards into it (facing -x)
    [3.29, -3.15, -1, E, false], // facing it but stepping back
    [3.29, -3.15, 0.15, E, false], // hardly pushing
    [3.29, -3.15, 0, E, false],
    [3.29, -3.15, 1, Math.PI, false], // walking along the wall toward the back
    [3.29, -3.15, 1, 0, false], // walking along the wall toward the front
    [3.0, -3.15, 1, E, false], // 0.5 m away
    [3.29, -2.75, 1, E, false], // past it along the wall
    [3.29, -3.15, 1, E + 2 * Math.PI, true], // a heading wound once round
  ];
  for (const [x, z, f, yaw, want] of cases) {
    assert.equal(throughDoor(x, z, f, yaw), want, `${x},${z} f${f} yaw${yaw.toFixed(2)}`);
  }
  // The door point can be reached: walking east along z -3.15 stops at the wall, within reach.
  assert.ok(free(3.29, -3.15) && !free(3.3, -3.15));
});

test('the big coin is made once, after 20 s of place time', () => {
  const cases = [
    [0, false, false],
    [19.99, false, false],
    [20, false, false],
    [20.01, false, true],
    [60, false, true],
    [60, true, false],
  ];
  for (const [t, made, want] of cases) assert.equal(coinDue(t, made), want, `${t} ${made}`);
});

test('the eye rises 0.28 m on the stage only', () => {
  assert.equal(eyeAt(0, 1), 1.6);
  assert.ok(close(eyeAt(0, -4), 1.88));
  assert.ok(close(eyeAt(1.6, -3.6), 1.88));
  assert.equal(eyeAt(1.7, -4), 1.6);
  assert.equal(eyeAt(0, -3.5), 1.6);
});

test('subtitles follow the recording: lines linger 0.4 s, wrap round, switch off, stay in range', () => {
  assert.equal(SUBS.length, 9);
  const dur = 141;
  const at = (t, over = {}) =>
    subtitle(SUBS, {
      on: true,
      playing: true,
      now: 100 + t,
      startAt: 100,
      duration: dur,
      dist: 3,
      ...over,
    });
  const cases = [
    // recording time, line index (-1 none), opacity
    [0.1, -1, 0],
    [0.3, 0, 1],
    [20, 1, 1],
    [30.18, 1, 1],
    [30.57, 1, 1], // line 2 still up 0.39 s past its end
    [30.59, -1, 0], // gone 0.4 s after
    [30.78, 2, 1], // line 3 0.2 s later
    [140.4, 8, 1],
    [140.5, -1, 0],
    [dur + 0.1, -1, 0], // round again: the start's silence
    [dur + 0.5, 0, 1], // and line 1
    [3 * dur + 20, 1, 1],
  ];
  for (const [t, idx, op] of cases) assert.deepEqual(at(t), { idx, opacity: op }, `t ${t}`);
  assert.equal(subAt(SUBS, 12.73 + 0.4), 0);
  // Off hides the line at once; on again shows the current one.
  assert.deepEqual(at(20, { on: false }), { idx: -1, opacity: 0 });
  assert.deepEqual(at(20, { on: true }), { idx: 1, opacity: 1 });
  // Not playing or not decoded: nothing.
  assert.deepEqual(at(20, { playing: false }), { idx: -1, opacity: 0 });
  assert.deepEqual(at(20, { duration: 0 }), { idx: -1, opacity: 0 });
  // Beyond 9 m of the teacher's mouth the line hides.
  assert.equal(at(20, { dist: 8.99 }).opacity, 1);
  assert.equal(at(20, { dist: 9.01 }).opacity, 0);
});

test('things on the tables: one volume or notebook each, none for the one holding a book', () => {
  const things = tableThings();
  const of = (n, type) => things.filter((t) => t.n === n && t.type === type);
  // The one holding a book (seat 6) gets no volume; writers a notebook in front and a pen.
  assert.equal(of(6, 'gemara').length, 0);
  for (const n of [1, 10, 18]) {
    assert.equal(of(n, 'notebook').length, 1, `writer ${n}`);
    assert.equal(of(n, 'pen').length, 1);
  }
  // Closed books at multiples of 3, bottles at 1 mod 4, extra notebooks at 2 mod 5 unless writing.
  const seats = (type) => [...new Set(things.filter((t) => t.type === type).map((t) => t.n))];
  assert.deepEqual(seats('sefer'), [0, 3, 6, 9, 12, 15, 18, 21]);
  assert.deepEqual(seats('bottle'), [1, 5, 9, 13, 17, 21]);
  assert.deepEqual(
    seats('notebook').sort((a, b) => a - b),
    [1, 2, 7, 10, 12, 17, 18, 22],
  );
  // Everything lies on the table tops, not in the walkway or behind them.
  const tops = [
    [-3.0, -2.6, -2.4, 2.65],
    [2.4, -2.6, 3.0, 2.65],
    [-3.0, 2.65, 3.0, 3.2],
  ];
  for (const t of things) {
    const on = tops.some(
      ([x0, z0, x1, z1]) => t.x > x0 && t.x < x1 && t.z > z0 - 0.1 && t.z < z1 + 0.1,
    );
    assert.ok(on, `${t.type} of seat ${t.n} at ${t.x.toFixed(2)},${t.z.toFixed(2)}`);
  }
});

test('the clock hands turn clockwise from twelve with the local time', () => {
  const q = Math.PI / 2;
  assert.deepEqual(clockHands(0, 0, 0), { hour: 0, min: 0, sec: 0 });
  const h = clockHands(15, 0, 0);
  assert.ok(close(h.hour, q) && h.min === 0);
  const h2 = clockHands(9, 30, 45);
  assert.ok(close(h2.sec, 3 * q) && close(h2.min, (30.75 / 60) * 4 * q));
  assert.ok(close(h2.hour, ((9.5 + 45 / 3600) / 12) * 4 * q));
});

test('the film: MP4 unless only WebM plays; the room reverb dies away over 0.9 s', async () => {
  const { filmFile } = await import('../../client/places/yeshiva/teacher.js');
  const { roomImpulse } = await import('../../client/places/yeshiva/lesson.js');
  const cases = [
    // mp4 plays, webm plays, file
    [true, true, 'totty.mp4'],
    [true, false, 'totty.mp4'],
    [false, true, 'totty.webm'],
    [false, false, 'totty.mp4'],
  ];
  for (const [mp4, webm, want] of cases) {
    const can = (t) =>
      (t.includes('avc1.4D401E') ? mp4 : t.includes('vp9') ? webm : false) ? 'probably' : '';
    assert.equal(filmFile(can), want, `${mp4} ${webm}`);
  }
  // A fake context's buffer: two channels of 0.9 s, noise within [-1, 1] shrinking to silence.
  const ctx = {
    sampleRate: 1000,
    createBuffer: (n, len) => {
      const ch = Array.from({ length: n }, () => new Float32Array(len));
      return { numberOfChannels: n, length: len, getChannelData: (c) => ch[c] };
    },
  };
  const buf = roomImpulse(ctx, () => 1);
  assert.deepEqual([buf.numberOfChannels, buf.length], [2, 900]);
  const d = buf.getChannelData(1);
  assert.ok(close(d[0], 1) && close(d[450], Math.pow(0.5, 3.2), 1e-6) && d[899] < 1e-6);
});
