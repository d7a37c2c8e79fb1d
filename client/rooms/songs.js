// The tunes of the secret rooms: copies of the main songs in softer or brighter dress, and the
// MEGA tune of its own. Added to the song table by the rooms script.
import { lead, chords } from '../audio/notation.js';

/** Room tune name -> [base tune, fields that replace the base's]. */
export const ROOM_TUNES = {
  room_cozy: ['map', { wave: 'triangle', bpm: 104, soft: true, vol: 0.14 }],
  room_night: ['sky', { wave: 'triangle', bpm: 96, soft: true, vol: 0.13 }],
  room_cellar: ['cave', { wave: 'square', bpm: 92, vol: 0.08 }],
  room_heaven: ['title', { wave: 'sine', bpm: 120, soft: true, vol: 0.16, oct: 12 }],
  room_toys: ['level', { wave: 'square', bpm: 150, vol: 0.07, oct: 12 }],
  room_royal: ['title', { wave: 'triangle', bpm: 100, soft: true, vol: 0.14 }],
  room_dance: ['level', { wave: 'triangle', bpm: 150, vol: 0.12 }],
  room_mini: ['map', { wave: 'sine', bpm: 150, soft: true, vol: 0.15, oct: 12 }],
};

// Growing huge: a fast run up the freygish scale and a tumble down, ending bare on the tonic
// (its chords stop two beats early so the last notes ring alone).
export const MEGA = {
  bpm: 172,
  wave: 'sawtooth',
  vol: 0.07,
  oct: 0,
  soft: false,
  lead: lead(
    'D4:.5 Eb4:.5 F#4:.5 G4:.5 A4:1 F#4:1  Bb4:.5 A4:.5 G4:.5 Bb4:.5 D5:2 ' +
      'A4:.5 Bb4:.5 A4:.5 G4:.5 F#4:.5 G4:.5 A4:1  G4:.5 Eb4:.5 G4:.5 C5:.5 Eb5:1 r:1 ' +
      'D5:.5 C5:.5 D5:.5 Eb5:.5 F#5:1 D5:1  Bb4:.5 D5:.5 G5:.5 F#5:.5 G5:1 r:1 ' +
      'Eb5:.5 D5:.5 C5:.5 Bb4:.5 A4:.5 G4:.5 F#4:.5 Eb4:.5  A4:1 D5:1',
  ),
  chords: chords('D:4 Gm:4 D:4 Cm:4 D:4 Gm:4 Cm:2 Gm:1 D:1'),
};

/**
 * Adds the room tunes to a song table. A copy whose base is missing is left out, so its name
 * stays without a song (silence).
 */
export function addRoomSongs(songs) {
  for (const [name, [base, fields]] of Object.entries(ROOM_TUNES)) {
    if (songs[base]) songs[name] = { ...songs[base], ...fields };
  }
  songs.mega = { ...MEGA };
  return songs;
}
