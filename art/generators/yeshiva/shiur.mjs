// The father's shiur: the nine subtitle lines spoken one by one, each inside its window of the
// subtitles' table, by the speech synthesizer's German voice reading a careful romanisation of
// the Yiddish (it has no Yiddish voice of its own; German comes closest). A deep, unhurried
// voice, its pace set per line so the line fits its window with room to spare, laid on the
// quiet tone of a classroom with a short reverb, mono at 64 kbit/s.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { SUBS } from '../../../client/places/yeshiva/subs.js';
import { mulberry32 } from '../../lib/rng.mjs';

export const SR = 22050;
/** Length of the recording in seconds: the last line's end and a breath after it. */
export const LENGTH = 141;
const VOICE = ['-v', 'de+m3', '-p', '28', '-a', '150'];
const BASE_RATE = 125; // words a minute before fitting
const RATES = [100, 165];
/** What is left clear at each end of a window: the reverb's tail must end inside it too. */
const LEAD = 0.2;
const TAIL = 0.55;

// One romanised line per subtitle, in the same order. [[...]] is the synthesizer's own phoneme
// spelling, for the Yiddish and Hebrew sounds German spelling cannot give (a "ch" at the start).
export const SPOKEN = [
  "Mai [[x'anUk@]]? Fregt di Gemore in Masechte Schabbes. Hajnt welen mir lernen, woss is [[x'anUk@]], un farwoss mir zinden licht.",
  "Wen di Jewonim senen arajn in Hejchel, hobn si metame gewen ale ejl. Un wen di [[xaSmo:n'a:Im]] hobn si menazeach gewen, hobn si gefunen nor ejn krigel ejl, [[farx'As@mt]] mitn [[x'OYs@m]] funem Keuen Gadol.",
  'In dem krigel is gewen genug ejl nor uf ejn tog. Is geschen a ness, un es hot gebrent acht teg.',
  "Doss jor derauf hobn di [[xax'o:mIm]] baschtimt di acht teg far jomtewdike teg, as men soll nischt fastn un nischt sogn kejn hesped.",
  "Teg fun Hallel un Hoda-a. Jeden tog fun [[x'anUk@]] sogn mir ganz Hallel, un in Al Hanissim danken mir dem Eibirschtn far di nissim woss er hot geton far unsere eltern, in jene teg, in der hajntiker zajt.",
  'Di Mizwe is zu stelen doss licht baj der tir fun heus, fun dreussn, as di menschn uf der gass sollen sen dem ness. Doss hejsst Pirssumej Nissa.',
  "Un wer es weunt eubn, stelt es in fenzter woss kukt areus uf der gass. Di Mesuse fun rechts, un doss [[x'anUk@]] licht fun links, as men soll sajn arumgeringelt mit Mizwess.",
  'Di Mizwe is Ner isch uwejsso, ejn licht far der ganzer Stub. Di Mehadrin zinden a licht far jeden ejnem. Un di Mehadrin min hamehadrin gejen zu jeden tog: ejnss, zwej, drej, biss acht.',
  "Majlin bakodesch we-ejn moridin: in keduschu gejt men nor areuf. A lichtikn un frejlechn [[x'anUk@]]!",
];

/** The line spoken at `rate` words a minute, as float samples with the silence trimmed. */
export function speak(text, rate) {
  const r = spawnSync('espeak-ng', [...VOICE, '-s', String(rate), '--stdout', text], {
    maxBuffer: 1 << 26,
  });
  if (r.status !== 0) throw new Error(`espeak-ng: ${r.stderr}`);
  const buf = r.stdout;
  // The WAV's data chunk: 16-bit mono at the synthesizer's 22050 Hz.
  let off = 12;
  while (off < buf.length - 8 && buf.toString('ascii', off, off + 4) !== 'data')
    off += 8 + buf.readUInt32LE(off + 4);
  const start = off + 8;
  const n = Math.floor((buf.length - start) / 2);
  const pcm = new Float32Array(n);
  for (let i = 0; i < n; i++) pcm[i] = buf.readInt16LE(start + i * 2) / 32768;
  let a = 0;
  let b = n;
  while (a < b && Math.abs(pcm[a]) < 0.003) a++;
  while (b > a && Math.abs(pcm[b - 1]) < 0.003) b--;
  return pcm.slice(a, b);
}

/** Each line at the pace that fits its window: [samples, rate], slower lines for long windows. */
export function fitLines() {
  return SUBS.map((s, i) => {
    const room = s.t1 - s.t0 - LEAD - TAIL;
    let rate = BASE_RATE;
    let pcm = speak(SPOKEN[i], rate);
    for (let k = 0; k < 4; k++) {
      const want = (rate * (pcm.length / SR)) / (room * 0.94);
      const next = Math.round(Math.min(RATES[1], Math.max(RATES[0], want)));
      if (next === rate && pcm.length / SR <= room) break;
      rate = next;
      pcm = speak(SPOKEN[i], rate);
      if (pcm.length / SR <= room && pcm.length / SR > room * 0.8) break;
    }
    if (pcm.length / SR > room) throw new Error(`shiur line ${i + 1} does not fit its window`);
    return { pcm, rate };
  });
}

/** A small room: four damped combs in parallel into two allpasses (about 0.4 s of tail). */
function roomVerb(x) {
  const out = new Float32Array(x.length);
  const combs = [0.0297, 0.0371, 0.0411, 0.0437].map((s) => ({
    buf: new Float32Array(Math.round(s * SR)),
    i: 0,
    g: 0.62,
    lp: 0,
  }));
  for (let n = 0; n < x.length; n++) {
    let s = 0;
    for (const c of combs) {
      const y = c.buf[c.i];
      c.lp = y * 0.55 + c.lp * 0.45; // the walls swallow the highs first
      c.buf[c.i] = x[n] + c.lp * c.g;
      c.i = (c.i + 1) % c.buf.length;
      s += y;
    }
    out[n] = s * 0.25;
  }
  for (const d of [0.005, 0.0017]) {
    const buf = new Float32Array(Math.round(d * SR));
    let i = 0;
    for (let n = 0; n < out.length; n++) {
      const y = buf[i];
      const v = out[n] + y * 0.5;
      buf[i] = v;
      out[n] = y - v * 0.5;
      i = (i + 1) % buf.length;
    }
  }
  return out;
}

/** The whole recording as float samples: the lines in their windows over the room's tone. */
export function mixShiur(lines = fitLines()) {
  const n = Math.round(LENGTH * SR);
  const dry = new Float32Array(n);
  lines.forEach(({ pcm }, i) => {
    const s0 = Math.round((SUBS[i].t0 + LEAD) * SR);
    for (let k = 0; k < pcm.length; k++) dry[s0 + k] += pcm[k] * 0.8;
  });
  const wet = roomVerb(dry);
  // Room tone: soft brown noise (air, the lights' hum, a distant street), about −54 dBFS.
  const rand = mulberry32(613);
  const mix = new Float32Array(n);
  let brown = 0;
  for (let i = 0; i < n; i++) {
    brown = brown * 0.985 + (rand() * 2 - 1) * 0.02;
    const hum = Math.sin((2 * Math.PI * 120 * i) / SR) * 0.0006;
    mix[i] = dry[i] + wet[i] * 0.22 + brown * 0.012 + hum;
  }
  return mix;
}

/** Writes shiur.mp3: mono, 64 kbit/s, at 44.1 kHz. */
export async function recordShiur(out, dir) {
  const mix = mixShiur();
  const file = path.join(out, dir, 'shiur.mp3');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const args = ['-hide_banner', '-loglevel', 'error', '-y', '-f', 'f32le', '-ar', String(SR)];
  args.push('-ac', '1', '-i', 'pipe:0', '-ar', '44100', '-c:a', 'libmp3lame', '-b:a', '64k');
  args.push('-ac', '1', '-map_metadata', '-1', '-fflags', '+bitexact', file);
  const r = spawnSync('ffmpeg', args, { input: Buffer.from(mix.buffer), maxBuffer: 1 << 28 });
  if (r.status !== 0) throw new Error(`ffmpeg: ${r.stderr}`);
}
