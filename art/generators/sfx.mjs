// The recorded sound effects (assets/sfx/): sounds that are richer as a recording than as a
// synthesizer recipe. Synthesized here and encoded to mp3.
import path from 'node:path';
import { mulberry32, seedOf } from '../lib/rng.mjs';
import { writeMp3 } from '../lib/dsp.mjs';
import { cheepHungry } from './sfx/cheep.mjs';

export async function generate({ out }) {
  writeMp3(path.join(out, 'sfx/cheep-hungry.mp3'), cheepHungry(mulberry32(seedOf('cheep'))), 96);
}
