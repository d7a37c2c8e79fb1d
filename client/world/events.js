// The world's notices to the layers above it (the meta-game, the rooms, the drawing caches): a
// module below never imports the one that cares, it emits. Calls whose order matters inside a
// step stay direct calls downward; these are for news that travels up.
//
// The notices: `scored` (n), `lifeGained`, `hurt`, `died`, `deathEnded` (the fall off the screen
// is over), `levelLoaded` ({ level, fromCheck, room }), `levelCleared` (level), `gelt` (n).

const LISTENERS = new Map();

/** Listens to a notice; returns the function that stops listening. */
export function on(name, fn) {
  if (!LISTENERS.has(name)) LISTENERS.set(name, []);
  LISTENERS.get(name).push(fn);
  return () => off(name, fn);
}

export function off(name, fn) {
  const list = LISTENERS.get(name);
  const i = list ? list.indexOf(fn) : -1;
  if (i >= 0) list.splice(i, 1);
}

/** Tells every listener, in the order they listened. One that throws is logged and the rest
 * still hear it: a broken listener must not stop the step. */
export function emit(name, data) {
  const list = LISTENERS.get(name);
  if (!list) return;
  for (const fn of list.slice()) {
    try {
      fn(data);
    } catch (e) {
      console.error(e);
    }
  }
}

/** Tests: forgets every listener of one notice, or of all. */
export function resetEvents(name) {
  if (name) LISTENERS.delete(name);
  else LISTENERS.clear();
}
