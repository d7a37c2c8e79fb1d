// The cabin's visit in node: sitting down starts the take-off once, standing keeps the flight
// going, and the coin waits for the cruise with the player seated.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  MESSAGES,
  newCabin,
  sit,
  stand,
  stepCabin,
  takeCoin,
} from '../../client/places/plane/state.js';

// Frames of 1/60 s for `secs`; the page's orders collected.
function run(st, secs) {
  const out = [];
  for (let t = 0; t < secs - 1e-9; t += 1 / 60) out.push(...stepCabin(st, 1 / 60));
  return out;
}
const said = (out) => out.filter((o) => o.say).map((o) => o.say);

test('sitting at the gate: the chime, the belt message, and 3.5 s later the roll', () => {
  const st = newCabin(false);
  run(st, 2);
  assert.equal(st.flight.phase, 'gate');
  const now = sit(st);
  assert.deepEqual(now, [{ chime: true }, { say: MESSAGES.belt }]);
  assert.deepEqual([st.seated, st.view], [true, 'seat']);
  assert.deepEqual(sit(st), [], 'already seated');
  run(st, 3.4);
  assert.equal(st.flight.phase, 'gate');
  const out = run(st, 0.2);
  assert.equal(st.flight.phase, 'roll');
  assert.deepEqual(said(out), [MESSAGES.roll]);
  // The chime again as the wheels leave the ground.
  const up = run(st, 11.6);
  assert.equal(st.flight.phase, 'climb');
  assert.ok(up.some((o) => o.chime));
});

test('standing up in the climb keeps the flight; sitting again starts nothing new', () => {
  const st = newCabin(false);
  sit(st);
  run(st, 3.6 + 11.6 + 10);
  assert.equal(st.flight.phase, 'climb');
  stand(st);
  assert.deepEqual([st.seated, st.view], [false, 'aft']);
  const alt = st.flight.alt;
  run(st, 5);
  assert.ok(st.flight.alt > alt, 'still climbing');
  assert.deepEqual(sit(st), [], 'no chime, no belt message');
  assert.equal(st.flight.phase, 'climb');
});

test('up and down again at the gate: the belt message again, the roll still 3.5 s after the first', () => {
  const st = newCabin(false);
  sit(st);
  run(st, 1);
  stand(st);
  run(st, 1);
  assert.deepEqual(sit(st), [{ chime: true }, { say: MESSAGES.belt }]);
  run(st, 1.4);
  assert.equal(st.flight.phase, 'gate');
  run(st, 0.2);
  assert.equal(st.flight.phase, 'roll', 'at 3.5 s from the first sit');
  stand(st);
  assert.deepEqual(sit(st), [], 'once rolling, sitting starts nothing');
});

test('the coin waits for the player to be seated in the cruise, then is told once and taken', () => {
  const st = newCabin(false);
  sit(st);
  run(st, 3.6 + 11.6 + 70.1);
  assert.equal(st.flight.phase, 'cruise');
  stand(st);
  assert.deepEqual(takeCoin(st, 5), [], 'not while standing');
  const standing = run(st, 3);
  assert.ok(!said(standing).includes(MESSAGES.coin));
  sit(st);
  st.view = 'pair';
  assert.deepEqual(takeCoin(st, 5), [], 'not in the pair view');
  st.view = 'seat';
  const shown = run(st, 1 / 60);
  assert.deepEqual(said(shown), [MESSAGES.coin]);
  assert.deepEqual(said(run(st, 1)), [], 'told once');
  const took = takeCoin(st, 5);
  assert.equal(took[0].take, true);
  assert.match(took[2].say.lines[1][0].t, /\+5 gelt$/);
  assert.deepEqual(takeCoin(st, 5), [], 'once');
  run(st, 1);
  assert.ok(st.coin.vanish >= 0.9, 'gone after 0.9 s');
});

test('before the cruise the coin cannot be taken; a coin in the save never shows', () => {
  const st = newCabin(false);
  sit(st);
  run(st, 3.6 + 11.6 + 60);
  assert.equal(st.flight.phase, 'climb');
  assert.deepEqual(takeCoin(st, 5), []);
  const saved = newCabin(true);
  sit(saved);
  const out = run(saved, 3.6 + 11.6 + 75);
  assert.equal(saved.flight.phase, 'cruise');
  assert.ok(!said(out).includes(MESSAGES.coin));
  assert.deepEqual(takeCoin(saved, 5), []);
});
