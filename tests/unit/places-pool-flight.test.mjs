// The drone's flight over the aerial photograph: keyframes, the view on the picture, the drone's
// place and shadow, the hum's pitch, and when it may be skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FLIGHT } from '../../client/places/pool/data.js';
import {
  canSkip,
  droneOnScreen,
  droneShadow,
  flightAt,
  flightView,
  humPitch,
} from '../../client/places/pool/flight.js';

const near = (a, b, eps = 1e-9) => assert.ok(Math.abs(a - b) <= eps, `${a} ≉ ${b}`);
const FIELDS = ['cx', 'cy', 'vh', 'dx', 'dy', 'ds'];
const PW = 1600;
const PH = 2000;

test('at each keyframe the flight has exactly its values', () => {
  for (const key of FLIGHT.keys) {
    const at = flightAt(key.t);
    for (const f of FIELDS) near(at[f], key[f]);
  }
  assert.equal(FLIGHT.dur, 7.4);
});

test('between keyframes every field eases with the smooth step', () => {
  const [a, b] = FLIGHT.keys;
  // half way: the smooth step is one half; a quarter of the way: 0.15625
  for (const [share, s] of [
    [0.5, 0.5],
    [0.25, 0.15625],
  ]) {
    const at = flightAt(a.t + share * (b.t - a.t));
    for (const f of FIELDS) near(at[f], a[f] + (b[f] - a[f]) * s, 1e-12);
  }
  // outside the flight it holds its ends
  assert.deepEqual(flightAt(-1).dy, FLIGHT.keys[0].dy);
  assert.deepEqual(flightAt(2).dy, FLIGHT.keys[4].dy);
});

test('the view shows vh of the picture, never past its edges, however wide the screen', () => {
  const cases = [
    // W, H, k, the shown height expected
    [640, 360, 0, 0.3 * PH],
    [640, 360, 0.46, 0.42 * PH],
    [640, 360, 1, 0.24 * PH],
    [1200, 360, 0.46, (PW * 360) / 1200], // a very wide screen: the picture's width limits it
  ];
  for (const [W, H, k, shown] of cases) {
    const v = flightView(flightAt(k), PW, PH, W, H);
    near(H / v.scale, shown, 1e-6);
    assert.ok(v.left >= 0 && v.top >= 0, 'no edge on the top left');
    assert.ok(
      v.left + W / v.scale <= PW + 1e-6 && v.top + H / v.scale <= PH + 1e-6,
      'nor below right',
    );
  }
  // the start is held up against the picture's bottom (the street), the drone still below it
  const v0 = flightView(flightAt(0), PW, PH, 640, 360);
  near(v0.top + 360 / v0.scale, PH, 1e-6);
  assert.ok(droneOnScreen(flightAt(0), v0, PW, PH).y > 360, 'the drone comes up from below');
});

test('the flight ends with the drone over the landing spot on the deck', () => {
  const key = flightAt(1);
  const v = flightView(key, PW, PH, 640, 360);
  const d = droneOnScreen(key, v, PW, PH);
  near(v.left + d.x / v.scale, 0.64 * PW, 1e-6);
  near(v.top + d.y / v.scale, 0.15 * PH, 1e-6);
  assert.ok(d.x > 0 && d.x < 640 && d.y > 0 && d.y < 360, 'on screen');
});

test('the shadow closes in and darkens as the drone comes down; the hum sinks at the end', () => {
  assert.deepEqual(droneShadow(0), { dx: 52, dy: 104, alpha: 0.16 });
  const end = droneShadow(1);
  near(end.dx, 17);
  near(end.dy, 34);
  near(end.alpha, 0.28);
  near(humPitch(0), 182);
  near(humPitch(0.75 * FLIGHT.dur), 182 + 6 * Math.sin(1.3 * 0.75 * FLIGHT.dur));
  near(humPitch(FLIGHT.dur), 182 + 6 * Math.sin(1.3 * FLIGHT.dur) - 18);
});

test('the flight can be skipped only after 1.2 s', () => {
  assert.deepEqual([0, 1.19, 1.2, 5].map(canSkip), [false, false, true, true]);
});
