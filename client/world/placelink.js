// Where a street sequence hands the screen to a place (the rooftop, the pool, the classroom, the
// cabin). The places' caller fills `open`; until then, and wherever it is absent (the node tests),
// a place is treated as one that failed to open: it is left at once.

/** @type {{ open: (place: string, leave: () => void) => void }} */
export const placeLink = { open: (_place, leave) => leave() };

// The place being opened, so its leave acts once and only for it.
let pending = null;

/**
 * Opens `place`; `back` puts the player back in the street. Returns the leave function the
 * place calls: the first call runs `back`, later ones do nothing.
 */
export function enterPlace(place, back) {
  const token = {};
  pending = token;
  const leave = () => {
    if (pending !== token) return;
    pending = null;
    back();
  };
  placeLink.open(place, leave);
  return leave;
}

/** Whether a place is open (opened and not yet left). */
export function placeOpen() {
  return pending !== null;
}
