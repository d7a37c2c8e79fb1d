// The cabin's state and its steps, apart from the page: sitting and standing, the take-off after
// sitting down, the flight's frames, the coin. Each call returns what the page should do about
// it: [{ chime }, { say: message }, ...].
import { AIRLINE } from './data.js';
import { newFlight, stepFlight, takeOff } from './flight.js';
import { COIN_GONE, TAKEOFF_AFTER, coinShows, coinTakeable } from './rules.js';

// A message is lines of parts; a part in Hebrew letters runs right to left.
const rtl = (t) => ({ t, rtl: true });
const ltr = (t) => ({ t, rtl: false });

export const MESSAGES = {
  welcome: {
    lines: [
      [ltr(`${AIRLINE} · Business`)],
      [rtl('ברוך הבא! דיין פלאץ איז 1A — ביים פענסטער ✨')],
      [ltr('Welcome aboard! Your seat is 1A, by the window')],
    ],
    secs: 6,
  },
  belt: {
    lines: [[rtl('שנאל אן דעם פאס — מיר פליען!')], [ltr("Seat belt on — we're taking off!")]],
    secs: 4,
  },
  roll: { lines: [[ltr('✈️ '), rtl('מיר פארן!'), ltr(' Take-off')]], secs: 3 },
  cruise: {
    lines: [[rtl('מיר פליען קיין בריסל · 37,000 פיס')], [ltr('Cruising to Brussels')]],
    secs: 4,
  },
  coin: {
    lines: [
      [ltr('✨ '), rtl('א גרויסע גאלד־מטבע!')],
      [ltr('A big gold coin, right by your seat — tap it')],
    ],
    secs: 5,
  },
};

/** The message after taking the coin worth `value` gelt. */
export function gotMessage(value) {
  return {
    lines: [[rtl('!א גרויסע גאלד־מטבע')], [ltr(`A big gold coin! +${value} gelt`)]],
    secs: 3.5,
  };
}

/** A fresh visit: at the gate, standing, in the aft view; `got` if the coin is in the save. */
export function newCabin(got) {
  return {
    clock: 0,
    view: 'aft',
    seated: false,
    takeoffAt: -1, // the clock at which the roll starts, once sat down at the gate
    flight: newFlight(),
    coin: { got: !!got, vanish: -1, told: false },
  };
}

/** Sits down (only when standing): to the seat view; at the gate the take-off is set. */
export function sit(st) {
  if (st.seated) return [];
  st.seated = true;
  st.view = 'seat';
  if (st.flight.phase !== 'gate') return [];
  // Sitting down again before the roll: the same welcome, but the first take-off time stands.
  if (st.takeoffAt < 0) st.takeoffAt = st.clock + TAKEOFF_AFTER;
  return [{ chime: true }, { say: MESSAGES.belt }];
}

/** Stands up (only when seated), back to the aft view; the flight goes on. */
export function stand(st) {
  if (!st.seated) return [];
  st.seated = false;
  st.view = 'aft';
  return [];
}

/** The take-off now, if still at the gate. */
export function startRoll(st) {
  return takeOff(st.flight) ? [{ say: MESSAGES.roll }] : [];
}

/** Takes the coin if it can be taken now; `value` is its worth. */
export function takeCoin(st, value) {
  if (!coinTakeable(st)) return [];
  st.coin.got = true;
  st.coin.vanish = 0;
  return [{ take: true }, { chime: true }, { say: gotMessage(value) }];
}

/** One frame of dt seconds. */
export function stepCabin(st, dt) {
  const out = [];
  st.clock += dt;
  if (st.takeoffAt >= 0 && st.clock >= st.takeoffAt && st.flight.phase === 'gate')
    out.push(...startRoll(st));
  const entered = stepFlight(st.flight, dt);
  if (entered === 'climb') out.push({ chime: true });
  if (entered === 'cruise') out.push({ say: MESSAGES.cruise });
  if (st.coin.got && st.coin.vanish >= 0 && st.coin.vanish < COIN_GONE) st.coin.vanish += dt;
  if (!st.coin.told && !st.coin.got && coinShows(st)) {
    st.coin.told = true;
    out.push({ say: MESSAGES.coin });
  }
  return out;
}
