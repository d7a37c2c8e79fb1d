// The cabin's rules in node: who sits where, the slides, the flight clock, the route and the
// controls.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PLAN, PLAYER, SEATS, VIEWS } from '../../client/places/plane/data.js';
import { aftOrder, cabinIds, seatMapRows, seatPlan } from '../../client/places/plane/seats.js';
import {
  FLIGHT,
  ROUTE_KM,
  flightData,
  greatCircle,
  hm,
  newFlight,
  routePoints,
  stepFlight,
  takeOff,
} from '../../client/places/plane/flight.js';
import {
  actAction,
  coinShows,
  cover,
  gesture,
  keyAction,
  padActions,
  slide,
  tapAction,
  toPicture,
} from '../../client/places/plane/rules.js';
import { padEdges } from '../../client/places/host.js';

const where = (plan, id) => {
  for (let r = 0; r < plan.length; r++) {
    const c = plan[r].indexOf(id);
    if (c >= 0) return `${r + 1}${'ADGK'[c]}`;
  }
  return null;
};

test('the player sits in 1A; his own seat goes to yubi, or nothing moves', () => {
  const cases = [
    // char, where yubi ends up, seats that changed besides 1A
    ['yubi', null, []],
    ['haskon', '3D', ['3D']],
    ['ninnaz', '3K', ['3K']],
    ['quentel', '6G', ['6G']],
    ['benzobaby', null, []],
    ['nobody', null, []],
  ];
  for (const [char, yubi, changed] of cases) {
    const plan = seatPlan(char);
    assert.equal(plan[0][0], PLAYER, char);
    assert.equal(where(plan, yubi === null ? 'yubi' : 'yubi'), yubi, `${char}: yubi`);
    assert.equal(where(plan, char), null, `${char} is not seated twice`);
    const diff = [];
    plan.forEach((row, r) =>
      row.forEach((id, c) => {
        if ((r || c) && id !== PLAN[r][c]) diff.push(`${r + 1}${'ADGK'[c]}`);
      }),
    );
    assert.deepEqual(diff, changed, char);
  }
  // The table itself is left as it was.
  assert.equal(PLAN[0][0], 'yubi');
  assert.equal(PLAN[2][1], 'haskon');
});

test('the cabin holds the whole family but the player; the baby rides on orlina', () => {
  const ids = cabinIds(seatPlan('totty'), 'totty');
  assert.equal(ids.length, 22);
  assert.ok(!ids.includes('totty') && ids.includes('yubi') && ids.includes('benzobaby'));
  // As the baby himself: in 1A, nobody on the lap, yubi not aboard.
  const baby = cabinIds(seatPlan('benzobaby'), 'benzobaby');
  assert.ok(!baby.includes('benzobaby') && !baby.includes('yubi'));
  assert.equal(baby.length, 21);
});

test('the aft picture is drawn from the back row forward, the baby after orlina on her seat', () => {
  const order = aftOrder(seatPlan('totty'), 'totty');
  assert.equal(order.length, 17);
  assert.deepEqual(
    order.slice(0, 5).map((o) => [o.key, o.id, !!o.lap]),
    [
      ['3A', 'sarnoz', false],
      ['3D', 'orlina', false],
      ['3D', 'benzobaby', true],
      ['3G', 'tevan', false],
      ['3K', 'tamsi', false],
    ],
  );
  const last = order.slice(-4);
  assert.deepEqual(
    last.map((o) => [o.key, o.id]),
    [
      ['0A', PLAYER],
      ['0D', 'yubi'],
      ['0G', 'mommy'],
      ['0K', 'lorka'],
    ],
  );
  assert.ok(last[0].player);
  assert.equal(last[0].seat, SEATS['0A']);
});

test('the seat map marks the player with his own face and the papered pair', () => {
  const rows = seatMapRows(seatPlan('darvo'), 'darvo');
  assert.deepEqual(rows[0][0], { id: 'darvo', player: true, paper: false });
  assert.deepEqual(rows[5], [null, { id: 'yubi', player: false, paper: false }, rows[5][2], null]);
  assert.deepEqual(rows[5][2], { id: 'quentel', player: false, paper: true });
  assert.equal(rows.flat().filter(Boolean).length, 22);
});

test('the views slide in order and wrap both ways', () => {
  assert.deepEqual(VIEWS, ['aft', 'seat', 'pair']);
  const table = [
    ['aft', 1, 'seat'],
    ['seat', 1, 'pair'],
    ['pair', 1, 'aft'],
    ['aft', -1, 'pair'],
    ['pair', -1, 'seat'],
  ];
  for (const [from, dir, to] of table) assert.equal(slide(from, dir), to, `${from} ${dir}`);
});

test('the picture covers the window, cropped by the view focus', () => {
  // A wide window: full width, the overflow cut 42 % above for the aft view.
  const wide = cover('aft', 1920, 900);
  assert.equal(wide.s, 1.25);
  assert.equal(wide.x, 0);
  assert.ok(Math.abs(wide.y - (900 - 1280) * 0.42) < 1e-9);
  // A tall window: full height, centred sideways.
  const tall = cover('seat', 800, 1024);
  assert.equal(tall.s, 1);
  assert.equal(tall.x, (800 - 1536) / 2);
  assert.equal(tall.y, 0);
  const p = toPicture(wide, 1920 / 2, 450);
  assert.ok(Math.abs(p.x - 768) < 1e-9 && Math.abs(p.y - (450 - wide.y) / 1.25) < 1e-9);
});

// Runs the flight in frames of dt for `secs`, returning the phases entered.
function fly(f, secs, dt = 1 / 60) {
  const seen = [];
  for (let t = 0; t < secs - 1e-9; t += dt) {
    const p = stepFlight(f, dt);
    if (p) seen.push(p);
  }
  return seen;
}

// Runs the flight until it enters `phase`; returns the seconds that took.
function until(f, phase, dt = 1 / 60) {
  let t = 0;
  while (stepFlight(f, dt) !== phase) {
    t += dt;
    assert.ok(t < 200, `never reached ${phase}`);
  }
  return t + dt;
}

test('the flight rolls, climbs for 70 s and cruises at 37,000 ft, never landing', () => {
  const f = newFlight();
  fly(f, 5);
  assert.deepEqual([f.phase, f.spd], ['gate', 0], 'nothing happens at the gate');
  assert.ok(takeOff(f));
  assert.equal(takeOff(f), false, 'only once');
  fly(f, 5);
  assert.equal(f.phase, 'roll');
  assert.ok(Math.abs(f.spd - 150) < 1);
  // The roll lasts 11.5 s (to the frame) at 290 km/h at most.
  const rolled = 5 + until(f, 'climb');
  assert.ok(Math.abs(rolled - 11.5) < 0.02, `rolled ${rolled} s`);
  assert.equal(f.spd, 290);
  fly(f, 35 - f.t);
  const k = 35 / 70;
  assert.ok(Math.abs(f.alt - 37000 * (1 - (1 - k) ** 1.6)) < 20, `half way: ${f.alt}`);
  assert.ok(Math.abs(f.spd - (290 + 615 * (35 / 60))) < 1);
  assert.ok(Math.abs(f.prog - 0.0008 * 35) < 1e-4);
  const climbed = 35 + until(f, 'cruise');
  assert.ok(Math.abs(climbed - 70) < 0.02, `climbed ${climbed} s`);
  assert.equal(f.alt, 37000);
  assert.equal(f.spd, 905);
  const p0 = f.prog;
  fly(f, 10);
  assert.ok(Math.abs(f.prog - p0 - 0.012) < 1e-4);
  // A very long cruise stops short of Brussels.
  fly(f, 1000, 0.05);
  assert.equal(f.prog, FLIGHT.progTop);
  assert.equal(f.phase, 'cruise');
});

test('a long frame counts as 0.05 s at most', () => {
  const f = newFlight();
  takeOff(f);
  stepFlight(f, 2);
  assert.equal(f.t, 0.05);
});

test('the screen figures at the gate, in the climb and in the cruise', () => {
  const date = new Date('2026-12-15T14:05:00Z');
  const gate = flightData(newFlight(), date);
  assert.deepEqual(gate, {
    alt: 0,
    kmh: 0,
    mph: 0,
    km: 5885,
    mi: 3657,
    toGo: '7h 25m',
    temp: 9,
    local: '15:05',
  });
  const climb = flightData({ phase: 'climb', t: 30, alt: 24113.4, spd: 597.5, prog: 0.1 }, date);
  assert.equal(climb.alt, 24110);
  assert.equal(climb.mph, 371);
  assert.equal(climb.temp, Math.round(15 - 0.00198 * 24110));
  assert.equal(climb.km, Math.round(ROUTE_KM * 0.9));
  const cruise = flightData({ phase: 'cruise', t: 9, alt: 37000, spd: 905, prog: 0.5 }, date);
  assert.equal(cruise.temp, -58);
  assert.equal(cruise.mph, 562);
  assert.equal(cruise.toGo, hm((ROUTE_KM / 2 / 905) * 60 + 18));
  assert.equal(cruise.toGo, '3h 33m');
});

test('the route: about 5885 km on the great circle, bowing north of both ends', () => {
  assert.ok(Math.abs(ROUTE_KM - 5885) < 1);
  assert.ok(Math.abs(ROUTE_KM * 0.621371 - 3657) < 1);
  const pts = routePoints(60);
  assert.equal(pts.length, 61);
  assert.deepEqual(
    [pts[0], pts[60]].map((p) => [+p.lat.toFixed(6), +p.lon.toFixed(6)]),
    [
      [40.64, -73.78],
      [50.9, 4.48],
    ],
  );
  // Each segment is one sixtieth of the way; the middle lies well north of both ends.
  const hav = (a, b) => {
    const r = Math.PI / 180;
    const h =
      Math.sin(((b.lat - a.lat) * r) / 2) ** 2 +
      Math.cos(a.lat * r) * Math.cos(b.lat * r) * Math.sin(((b.lon - a.lon) * r) / 2) ** 2;
    return 2 * 6371 * Math.asin(Math.sqrt(h));
  };
  for (let i = 0; i < 60; i++) assert.ok(Math.abs(hav(pts[i], pts[i + 1]) - ROUTE_KM / 60) < 0.01);
  const mid = greatCircle(0.5);
  assert.ok(mid.lat > 52 && mid.lat < 54, `middle at ${mid.lat}`);
  assert.ok(mid.lon > -42 && mid.lon < -38, `middle at ${mid.lon}`);
});

test('the coin shows only seated, in the cruise after 1.5 s, in a view with a spot', () => {
  const st = (o) => ({
    view: 'seat',
    seated: true,
    flight: { phase: 'cruise', t: 2 },
    coin: { got: false, vanish: -1 },
    ...o,
  });
  const table = [
    [{}, true],
    [{ view: 'aft' }, true],
    [{ view: 'pair' }, false],
    [{ seated: false }, false],
    [{ flight: { phase: 'cruise', t: 1.4 } }, false],
    [{ flight: { phase: 'climb', t: 60 } }, false],
    [{ coin: { got: true, vanish: -1 } }, false],
    [{ coin: { got: true, vanish: 0.3 } }, true],
  ];
  for (const [o, shows] of table) assert.equal(coinShows(st(o)), shows, JSON.stringify(o));
  // A tap at the coin takes it; outside 1.8 radii it does not; the key takes it before standing.
  assert.equal(tapAction(st({}), { x: 1430 + 100, y: 790 }, 0), 'coin');
  assert.equal(tapAction(st({}), { x: 1430 + 110, y: 790 }, 0), null);
  assert.equal(actAction(st({})), 'coin');
  assert.equal(actAction(st({ view: 'pair' })), 'stand');
  assert.equal(actAction(st({ seated: false })), 'sit');
});

test('a tap on the own seat in the aft view sits down; a swipe is never a tap', () => {
  const standing = { view: 'aft', seated: false, flight: { phase: 'gate', t: 0 }, coin: {} };
  assert.equal(tapAction(standing, { x: 190, y: 600 }, 0), 'sit');
  assert.equal(tapAction(standing, { x: 600, y: 600 }, 0), null);
  assert.equal(tapAction({ ...standing, view: 'seat' }, { x: 190, y: 600 }, 0), null);
  assert.equal(tapAction({ ...standing, seated: true }, { x: 190, y: 600 }, 0), null);
  assert.deepEqual([-51, -50, 0, 50, 51].map(gesture), ['next', 'tap', 'tap', 'tap', 'prev']);
});

test('keys and controller buttons', () => {
  const keys = [
    ['Escape', false, 'close'],
    ['ArrowLeft', false, 'prev'],
    ['KeyD', false, 'next'],
    ['KeyD', true, null],
    ['Space', false, 'act'],
    ['KeyX', false, 'act'],
    ['KeyM', false, 'map'],
    ['KeyZ', false, null],
  ];
  for (const [code, rep, want] of keys) assert.equal(keyAction(code, rep), want, code);
  // The controllers as the host hands them on: press edges since the last step.
  const was = new Map();
  const edges = new Map();
  const pad = (x, held = []) =>
    padEdges(
      [{ index: 0, axes: [x, 0], buttons: Array.from({ length: 17 }, (_, k) => held.includes(k)) }],
      edges,
    );
  // First sight of a pad (its button still held from the game) only records.
  assert.deepEqual(padActions(pad(0, [0]), was), []);
  assert.deepEqual(padActions(pad(0.9, [0]), was), ['next'], 'a button held on is no press');
  assert.deepEqual(padActions(pad(0.95), was), [], 'once per push');
  assert.deepEqual(padActions(pad(-0.7, [0]), was), ['prev', 'act']);
  assert.deepEqual(padActions(pad(-0.7, [0, 8]), was), [], "close is the host's, act once");
  assert.deepEqual(padActions(pad(0.3, [0]), was), []);
  assert.deepEqual(padActions(pad(0.3), was), []);
  assert.deepEqual(padActions(pad(0.3, [0]), was), ['act'], 'pressed again');
});
