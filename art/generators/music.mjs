// The recorded tracks (assets/music/): the choir-and-strings piece that carries the family up to
// Jerusalem, and the evening playground ambience of the swings room. Synthesized sample by
// sample (see music/) and encoded to mp3.
import path from 'node:path';
import { mulberry32, seedOf } from '../lib/rng.mjs';
import { writeMp3 } from '../lib/dsp.mjs';
import { cloudRise } from './music/cloud.mjs';
import { playgroundEvening } from './music/playground.mjs';

export async function generate({ out }) {
  const rise = cloudRise(mulberry32(seedOf('cloud-rise')));
  writeMp3(path.join(out, 'music/cloud-rise.mp3'), rise, 160);
  const evening = playgroundEvening(mulberry32(seedOf('playground-evening')));
  writeMp3(path.join(out, 'music/playground-evening.mp3'), evening, 128);
}
