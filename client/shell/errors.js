// The page's own record of what went wrong: uncaught errors, unhandled rejections, elements whose
// file did not load, and what the game logged as an error (its guards log and go on). Kept in the
// page because not every browser driver hears the console; published as window.ZTErrors. The
// game script imports this module first, so the record starts before the rest of it runs.

const CAP = 50;
const LONGEST = 400;

const text = (v) => {
  if (v instanceof Error) {
    // The message, and where it came from when the stack says (not every engine's stack
    // repeats the message).
    const at = String(v.stack || '')
      .split('\n')
      .find((l) => /:\d+/.test(l));
    return `${v.name}: ${v.message}${at ? ` (${at.trim()})` : ''}`;
  }
  try {
    return typeof v === 'string' ? v : String(v);
  } catch {
    return '(unprintable)';
  }
};

/**
 * Starts a record on window-like `win` (its error and unhandledrejection events) and wraps
 * `con.error`. Returns { list, dropped, take() }: take() hands over the entries so far and
 * empties the list; past CAP entries only the count grows.
 */
export function recordErrors(win, con) {
  const rec = {
    list: [],
    dropped: 0,
    add(line) {
      if (rec.list.length >= CAP) rec.dropped++;
      else rec.list.push(line.length > LONGEST ? `${line.slice(0, LONGEST)}…` : line);
    },
    take() {
      const out = rec.list.splice(0);
      if (rec.dropped) out.push(`and ${rec.dropped} more`);
      rec.dropped = 0;
      return out;
    },
  };
  // Caught on the way down: an element's failed load does not bubble, a script error does.
  win.addEventListener(
    'error',
    (e) => {
      const el = e.target;
      if (el && el !== win && (el.src !== undefined || el.href !== undefined)) {
        rec.add(`could not load: ${el.currentSrc || el.src || el.href}`);
      } else {
        const where = e.filename ? ` (${e.filename}:${e.lineno})` : '';
        rec.add(`error: ${e.error ? text(e.error) : e.message}${where}`);
      }
    },
    true,
  );
  win.addEventListener('unhandledrejection', (e) => rec.add(`unhandled: ${text(e.reason)}`));
  const logError = con.error;
  con.error = (...args) => {
    rec.add(`logged: ${args.map(text).join(' ')}`);
    return logError.apply(con, args);
  };
  return rec;
}

if (typeof window !== 'undefined' && !window.ZTErrors) {
  window.ZTErrors = recordErrors(window, console);
}
