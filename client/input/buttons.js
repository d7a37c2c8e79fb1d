// The ten logical buttons and the state every input source writes into. Sources only set their
// own held flags (and the latch); poll() derives held/pressed/released from all of them.

export const BTNS = ['left', 'right', 'up', 'down', 'A', 'B', 'X', 'Y', 'start', 'select'];

export function blank() {
  return Object.fromEntries(BTNS.map((b) => [b, false]));
}

/** A fresh input state: one held record per source, the latch and the public records. */
export function createState() {
  return {
    keys: blank(),
    touch: blank(),
    pad: blank(),
    // A button went down since the last poll: a tap shorter than one step still counts once.
    latch: blank(),
    held: blank(),
    pressed: blank(),
    released: blank(),
    prev: blank(),
    lastSource: 'keys',
    listeners: { connect: [], disconnect: [], any: [] },
    known: {}, // controller index -> id string
    capture: null, // pending remap capture: { cb, base: { [index]: boolean[] } }
    override: null, // manual pad visibility: null, 'shown' or 'hidden'
    touchSeen: false,
  };
}

/** Calls the listeners of `ev`; one that throws is skipped. */
export function emit(s, ev, arg) {
  for (const f of s.listeners[ev] || []) {
    try {
      f(arg);
    } catch {
      /* a listener's fault is not the input's */
    }
  }
}

/** Sets a source's held flag for a button, latching a new press. */
export function press(s, source, b, down) {
  if (down && !s[source][b]) s.latch[b] = true;
  s[source][b] = down;
}

/** Derives held/pressed/released from the sources and empties the latch. */
export function combine(s) {
  let anyPressed = false;
  let padPressed = false;
  for (const b of BTNS) {
    s.prev[b] = s.held[b];
    s.held[b] = s.keys[b] || s.touch[b] || s.pad[b] || s.latch[b];
    s.latch[b] = false;
    s.pressed[b] = s.held[b] && !s.prev[b];
    s.released[b] = s.prev[b] && !s.held[b];
    if (s.pressed[b]) {
      anyPressed = true;
      if (s.pad[b]) padPressed = true;
    }
  }
  if (anyPressed && padPressed) emit(s, 'any', 'pad');
}

export function clearPressed(s) {
  for (const b of BTNS) s.pressed[b] = false;
}
