// The men's song at the table: a panner 42 % of the way down the table, a low-pass filter that
// muffles it through the walls, and a gain whose wanted volume follows the first step inside.
import { TABLE } from './data.js';
import { easeGain, songCutoff, songWanted } from './rules.js';
import { tableSpan } from './seating.js';

export const SONG_AT = { y: 1.3, along: 0.42, ref: 2.4, rolloff: 1.1, max: 40 };

/** Where the song comes from. */
export function songPoint(span = tableSpan()) {
  return { x: TABLE.x, y: SONG_AT.y, z: span.z0 + span.len * SONG_AT.along };
}

/** The chain: source -> panner -> low-pass -> gain -> out; the analyser taps the filter. */
export function songGraph(ctx, out, S) {
  const panner = ctx.createPanner();
  panner.panningModel = 'HRTF';
  panner.distanceModel = 'inverse';
  panner.refDistance = SONG_AT.ref;
  panner.rolloffFactor = SONG_AT.rolloff;
  panner.maxDistance = SONG_AT.max;
  const at = songPoint();
  if (panner.positionX) {
    panner.positionX.value = at.x;
    panner.positionY.value = at.y;
    panner.positionZ.value = at.z;
  } else panner.setPosition(at.x, at.y, at.z);
  const filter = ctx.createBiquadFilter();
  filter.type = 'lowpass';
  filter.frequency.value = songCutoff(false);
  const gain = ctx.createGain();
  gain.gain.value = 0;
  panner.connect(filter);
  filter.connect(gain);
  gain.connect(out);
  S.place.song = { gain, filter, g: 0 };
  return { input: panner, tap: filter, nodes: [panner, filter, gain] };
}

/** Per frame: the gain eases toward its wanted volume; the cut-off follows inside or out. */
export function songTick(S, dt) {
  const song = S.place.song;
  if (!song) return;
  const want = songWanted({
    muted: !!S.opts.muted,
    inside: !!S.place.inside,
    firstIn: S.place.firstIn,
  });
  song.g = easeGain(song.g, want, dt);
  song.gain.gain.value = song.g;
  const hz = songCutoff(!!S.place.inside);
  if (song.hz !== hz) {
    song.hz = hz;
    song.filter.frequency.value = hz;
  }
}
