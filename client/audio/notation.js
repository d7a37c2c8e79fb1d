// Compact note spelling for the song tables: "D4:.5 F#4:1 r:.5" for a lead, "D:4 Cm:4" for
// chords (roots sit in the octave from C3, MIDI 48 to 59). Songs are written by ear in letter
// names; the sequencer only ever sees plain [pitch, beats] and [root, quality, beats] lists.

const STEP = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** MIDI number of a note name such as "F#4", "Bb3" or "C5". */
export function midiOf(name) {
  const m = /^([A-G])([#b]?)(-?\d)$/.exec(name);
  if (!m) throw new Error(`bad note ${name}`);
  const acc = m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0;
  return 12 * (Number(m[3]) + 1) + STEP[m[1]] + acc;
}

/** "D4:.5 r:1 ..." -> [[62, 0.5], [0, 1], ...]; r is a rest. */
export function lead(text) {
  return text
    .trim()
    .split(/\s+/)
    .map((tok) => {
      const [n, b] = tok.split(':');
      return [n === 'r' ? 0 : midiOf(n), Number(b)];
    });
}

/** "D:4 Cm:4" -> [[50, 'M', 4], [48, 'm', 4]]. */
export function chords(text) {
  return text
    .trim()
    .split(/\s+/)
    .map((tok) => {
      const m = /^([A-G][#b]?)(m?):([\d.]+)$/.exec(tok);
      if (!m) throw new Error(`bad chord ${tok}`);
      return [midiOf(`${m[1]}3`), m[2] ? 'm' : 'M', Number(m[3])];
    });
}

/** A song's notes and chords moved by `semis` semitones (rests stay rests). */
export function transpose(song, semis) {
  return {
    lead: song.lead.map(([p, b]) => [p ? p + semis : 0, b]),
    chords: song.chords.map(([r, q, b]) => [r + semis, q, b]),
  };
}
