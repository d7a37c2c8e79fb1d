// The songs of the songs script: three traditional melodies, each in a few variants. Written in
// letter names (see notation.js); derived tunes are copies of a base moved in pitch.
import { lead, chords, transpose } from './notation.js';

// Maoz Tzur in F major: two A lines (ma-oz tzur / ti-kon beit), the B line (le-et ta-chin) and
// the C line (az eg-mor) twice, the last time with a turn into the cadence.
const MAOZ_A = 'F4:1 C4:1 F4:1 Bb4:1 A4:1 G4:1 F4:1.5 C5:.5  D5:1 G4:1 A4:.5 Bb4:.5 A4:1 G4:1 F4:3';
const MAOZ_B =
  'C5:1.5 C5:.5 D5:1 E5:1 F5:2 C5:2  F5:1 E5:1 D5:1 C5:1 C5:.5 Bb4:.5 A4:.5 Bb4:.5 G4:2';
const MAOZ_C = 'A4:1.5 Bb4:.5 C5:1.5 C5:.5 G4:1.5 A4:.5 Bb4:2  A4:1 F4:1 D5:1 C5:.5 Bb4:.5';
const MAOZ = {
  lead: lead(
    `${MAOZ_A} ${MAOZ_A} ${MAOZ_B} ${MAOZ_C} A4:1 G4:1 F4:2 ${MAOZ_C} A4:.5 Bb4:.5 G4:1 F4:2`,
  ),
  chords: chords(
    'F:2 Bb:2 F:6 C:3 F:3  F:2 Bb:2 F:6 C:3 F:3  F:2 C:2 F:4 Bb:2 C:6  F:4 C:4 F:4 C:2 F:2  F:4 C:4 F:4 C:2 F:2',
  ),
};

// Sevivon in A minor: sevivon sov sov sov, chanuka hu chag tov; chag simcha hu la'am, twice.
const SEVIVON = {
  lead: lead(
    'A4:.5 A4:.5 B4:1 C5:.5 C5:.5 B4:1 E5:.5 E5:.5 D5:.25 C5:.25 B4:.25 A4:.25 C5:.5 C5:.5 B4:1 ' +
      'A4:.5 A4:.5 B4:1 C5:.5 C5:.5 D5:1 E5:.5 E5:.5 E5:.5 E4:.5 A4:.5 A4:.5 A4:1 ' +
      'D5:.5 D5:.5 D5:.5 F5:.5 E5:.5 E5:.5 C5:.25 B4:.25 A4:.5 G#4:.5 G#4:.5 E4:.5 G#4:.5 ' +
      'A4:.75 B4:.25 C5:.25 B4:.25 A4:.5 ' +
      'D5:.5 D5:.5 D5:.5 F5:.5 E5:1 C5:.25 B4:.25 A4:.5 G#4:.5 G#4:.5 E4:.5 G#4:.5 A4:.5 A4:.5 A4:1',
  ),
  chords: chords(
    'Am:1 E:1 Am:1 E:1 Am:3 E:1  Am:1 E:1 Am:2 E:2 Am:2  Dm:2 Am:2 E:2 Am:2  Dm:2 Am:2 E:2 Am:2',
  ),
};

// A freylekhs on D in the freygish mode (D Eb F# G A Bb C): an A strain twice, then a B strain
// leaning on G minor twice; the rests are the dancers' stamps.
const FREYLEKHS = {
  lead: lead(
    'D4:.5 F#4:.5 A4:.5 F#4:.5 Bb4:.5 A4:.5 G4:.5 F#4:.5  G4:.5 Eb4:.5 G4:.5 C5:.5 Bb4:.5 A4:.5 G4:.5 r:.5 ' +
      'Bb4:.5 A4:.5 G4:.5 F#4:.5 G4:.5 A4:.5 Bb4:.5 r:.5  A4:.5 G4:.25 F#4:.25 Eb4:.5 F#4:.5 D4:1 r:1 ' +
      'D4:.5 F#4:.5 A4:.5 D5:.5 C5:.5 D5:.5 Eb5:.5 r:.5  C5:.5 Bb4:.5 C5:.5 Eb5:.5 D5:.5 C5:.5 r:.5 C5:.5 ' +
      'Bb4:.5 A4:.5 Bb4:.5 D5:.5 C5:.5 Bb4:.5 A4:.5 r:.5  F#4:.5 G4:.5 A4:.5 F#4:.5 D4:.5 r:.5 D4:.5 r:.5 ' +
      'r:.5 D5:.5 G5:.5 F#5:.5 G5:.5 A5:.5 G5:.5 r:.5  Eb5:.5 D5:.5 C5:.5 D5:.5 Eb5:.5 D5:.5 r:.5 A4:.5 ' +
      'C5:.5 Eb5:.5 D5:.5 C5:.5 Bb4:.5 C5:.5 r:.5 G4:.5  A4:.5 Bb4:.5 A4:.5 G4:.5 F#4:.5 Eb4:.5 D4:.5 r:.5 ' +
      'r:.5 D5:.5 G5:.5 F#5:.5 G5:.5 A5:.5 Bb5:.5 r:.5  G5:.5 F#5:.5 Eb5:.5 D5:.5 r:.5 Eb5:.25 D5:.25 C5:.5 D5:.5 ' +
      'C5:.5 Eb5:.5 D5:.5 C5:.5 Bb4:.5 r:.5 G4:.5 r:.5  F#4:.5 Eb4:.5 D4:.5 r:.5 D4:.5 r:.5 D4:.5 r:.5',
  ),
  chords: chords('D:4 Cm:4 Gm:4 D:4  D:4 Cm:4 Gm:4 D:4  Gm:4 D:4 Cm:4 D:4  Gm:4 D:4 Cm:4 D:4'),
};

/** The seven tunes of the songs script, by name. */
export const SONGS = {
  title: { ...MAOZ, bpm: 84, wave: 'triangle', vol: 0.2, oct: 12, soft: true },
  sky: { ...MAOZ, bpm: 132, wave: 'square', vol: 0.09, oct: 0, soft: false },
  map: { ...SEVIVON, bpm: 118, wave: 'square', vol: 0.09, oct: 0, soft: false },
  cave: { ...transpose(SEVIVON, -5), bpm: 104, wave: 'triangle', vol: 0.22, oct: 12, soft: false },
  boss: { ...transpose(SEVIVON, -2), bpm: 168, wave: 'sawtooth', vol: 0.06, oct: 0, soft: false },
  level: { ...FREYLEKHS, bpm: 140, wave: 'square', vol: 0.1, oct: 0, soft: false },
  fort: { ...transpose(FREYLEKHS, -2), bpm: 156, wave: 'square', vol: 0.1, oct: 0, soft: false },
};
