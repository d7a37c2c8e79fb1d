// "Cheep, hungry": the giant fish's greedy suck, about 1.3 s. A little squeaky "cheep!" of
// appetite, a long wet in-drawn slurp that climbs as the mouth narrows, a gargle of water, and
// a fat gulp with bubbles trailing after.
import { SR, biquad, dcBlock, normalize } from '../../lib/dsp.mjs';

export const CHEEP_SECONDS = 1.3;

/** Renders the sound; returns [mono]. */
export function cheepHungry(rand) {
  const len = Math.round(CHEEP_SECONDS * SR);
  const out = new Float32Array(len);
  const at = (t) => Math.round(t * SR);

  // the cheep: two quick upward chirps of a small throat
  for (const [t0, f0, f1, d] of [
    [0.0, 900, 1700, 0.07],
    [0.09, 1100, 2100, 0.09],
  ]) {
    let ph = 0;
    const n = at(d);
    for (let i = 0; i < n; i++) {
      const u = i / n;
      ph += (f0 * Math.pow(f1 / f0, u)) / SR;
      const env = Math.sin(Math.PI * Math.min(1, u * 1.3)) ** 2;
      const s = Math.sin(2 * Math.PI * ph) + 0.3 * Math.sin(4 * Math.PI * ph);
      out[at(t0) + i] += 0.35 * env * s;
    }
  }

  // the slurp: noise through a narrowing resonance, swelling, with a wet flutter
  const s0 = at(0.18);
  const n = at(0.85);
  const slurp = new Float32Array(n);
  for (let i = 0; i < n; i++) slurp[i] = rand() * 2 - 1;
  const bands = [
    [700, 2600, 5, 1],
    [1500, 4200, 7, 0.5],
  ];
  const mixed = new Float32Array(n);
  for (const [fa, fb, q, g] of bands) {
    // a resonance that moves: filter in short blocks with the centre stepping upward
    const block = 256;
    for (let b = 0; b < n; b += block) {
      const u = b / n;
      const seg = slurp.slice(Math.max(0, b - 512), Math.min(n, b + block));
      biquad(seg, 'bandpass', fa * Math.pow(fb / fa, u * u), q);
      const off = b - Math.max(0, b - 512);
      for (let i = 0; i < block && b + i < n; i++) mixed[b + i] += g * seg[off + i];
    }
  }
  for (let i = 0; i < n; i++) {
    const u = i / n;
    const swell = Math.pow(Math.sin(Math.PI * Math.min(1, u * 1.15) * 0.5), 1.2);
    const fall = u > 0.85 ? (1 - u) / 0.15 : 1;
    const flutter = 0.65 + 0.35 * Math.sin(2 * Math.PI * (18 + 14 * u) * (i / SR));
    out[s0 + i] += 7 * mixed[i] * swell * fall * flutter;
  }

  // a gargle under the slurp: a low buzzing voice wobbling like water in the throat
  let ph = 0;
  for (let i = 0; i < n; i++) {
    const u = i / n;
    const f = 95 + 60 * u + 12 * Math.sin(2 * Math.PI * 11 * (i / SR));
    ph += f / SR;
    const saw = 2 * (ph % 1) - 1;
    const env = Math.sin(Math.PI * u) * 0.2;
    out[s0 + i] += env * saw;
  }

  // the gulp: a dropping thump with a wet click, then bubbles rising away
  const g0 = at(1.02);
  const gn = at(0.2);
  let gp = 0;
  for (let i = 0; i < gn && g0 + i < len; i++) {
    const u = i / gn;
    gp += (320 * Math.pow(80 / 320, u)) / SR;
    out[g0 + i] += 0.75 * Math.exp(-u * 4) * Math.sin(2 * Math.PI * gp);
  }
  for (let i = 0; i < at(0.008); i++) out[g0 + i] += 0.5 * (rand() * 2 - 1) * (1 - i / at(0.008));
  for (let k = 0; k < 4; k++) {
    const t0 = 1.1 + 0.045 * k + rand() * 0.02;
    const f = 380 + rand() * 300;
    const bn = at(0.04);
    let bp = 0;
    for (let i = 0; i < bn && at(t0) + i < len; i++) {
      const u = i / bn;
      bp += (f * (1 + 1.8 * u)) / SR;
      out[at(t0) + i] += 0.18 * Math.sin(Math.PI * u) * Math.sin(2 * Math.PI * bp);
    }
  }

  biquad(out, 'highpass', 60, 0.7);
  // let the very end fade so the clip stops without a click
  const tail = at(0.03);
  for (let i = 0; i < tail; i++) out[len - 1 - i] *= i / tail;
  const chans = [out];
  dcBlock(chans);
  // played at 1.6 into the effects gain, this lands near the loudest synthesized effects
  normalize(chans, 0.6);
  return chans;
}
