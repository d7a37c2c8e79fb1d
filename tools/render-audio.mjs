#!/usr/bin/env node
// Renders every song and every sound effect of the game's synthesizer to WAV files, so a person
// can listen to them all quickly: build/audio-render/songs/<name>.wav, effects/<name>.wav and
// two reels (songs-reel.wav: a few seconds of each song; effects-reel.wav: every effect in a row).
// The real synth code runs in headless Chromium on an OfflineAudioContext; the sequencer's timer
// is driven from the offline clock so songs play exactly as they would live.
//   node tools/render-audio.mjs [--seconds 12] [--out build/audio-render]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import * as esbuild from 'esbuild';
import { chromium } from 'playwright-core';

const ROOT = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
export const RATE = 44100;

// The page-side lab: the audio module over seams bound to an OfflineAudioContext.
const LAB = `
import { createAudio, EFFECTS } from './client/audio/index.js';
import { SONGS } from './client/audio/songs.js';
import { addRoomSongs } from './client/rooms/songs.js';

const songs = addRoomSongs({ ...SONGS });

function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), a | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Renders a song and/or an effect for 'seconds'; returns the mono samples.
async function render({ seconds, song, effect, rate = ${RATE}, speed = 1 }) {
  const ctx = new OfflineAudioContext(1, Math.ceil(seconds * rate), rate);
  let timers = [];
  let id = 0;
  const env = {
    makeContext: () => ctx,
    storage: { get: () => null, set() {} },
    fetchBytes: () => Promise.reject(new Error('no files in the lab')),
    setTimer: (fn, ms) => {
      timers.push({ id: ++id, fn, due: ctx.currentTime + ms / 1000 });
      return id;
    },
    clearTimer: (tid) => {
      timers = timers.filter((t) => t.id !== tid);
    },
    random: seeded(7),
    log: console,
  };
  const audio = createAudio(env, () => songs);
  audio.ensure();
  audio.setSpeed(speed);
  if (song) audio.startMusic(song);
  if (effect) audio.sfx(effect);
  const step = 0.02;
  for (let t = step; t < seconds; t += step) {
    ctx.suspend(t).then(() => {
      const due = timers.filter((x) => x.due <= ctx.currentTime + 1e-9);
      timers = timers.filter((x) => !due.includes(x));
      due.forEach((x) => x.fn());
      ctx.resume();
    });
  }
  const buf = await ctx.startRendering();
  return buf.getChannelData(0);
}

function stats(d) {
  let peak = 0, sum = 0, mean = 0;
  for (const x of d) {
    peak = Math.max(peak, Math.abs(x));
    sum += x * x;
    mean += x;
  }
  return { peak, rms: Math.sqrt(sum / d.length), dc: mean / d.length };
}

// Samples as base64 16-bit PCM, to carry out of the page cheaply.
function pcm16(d) {
  const out = new Int16Array(d.length);
  for (let i = 0; i < d.length; i++) out[i] = Math.max(-32768, Math.min(32767, Math.round(d[i] * 32767)));
  const bytes = new Uint8Array(out.buffer);
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

window.ZTAudioLab = {
  songNames: Object.keys(songs),
  effectNames: Object.keys(EFFECTS),
  async measure(opts) {
    return stats(await render(opts));
  },
  async pcm(opts) {
    const d = await render(opts);
    return { ...stats(d), pcm: pcm16(d) };
  },
};
`;

/** The lab as a classic script, bundled from the real client modules. */
export async function labSource() {
  const r = await esbuild.build({
    stdin: { contents: LAB, resolveDir: ROOT, sourcefile: 'audio-lab.js' },
    bundle: true,
    write: false,
    format: 'iife',
    target: ['es2020'],
    logLevel: 'warning',
  });
  return r.outputFiles[0].text;
}

/** A 16-bit mono WAV file around little-endian PCM bytes. */
export function wav(pcm, rate = RATE) {
  const h = Buffer.alloc(44);
  h.write('RIFF', 0);
  h.writeUInt32LE(36 + pcm.length, 4);
  h.write('WAVEfmt ', 8);
  h.writeUInt32LE(16, 16);
  h.writeUInt16LE(1, 20);
  h.writeUInt16LE(1, 22);
  h.writeUInt32LE(rate, 24);
  h.writeUInt32LE(rate * 2, 28);
  h.writeUInt16LE(2, 32);
  h.writeUInt16LE(16, 34);
  h.write('data', 36);
  h.writeUInt32LE(pcm.length, 40);
  return Buffer.concat([h, pcm]);
}

async function main() {
  const a = process.argv.slice(2);
  const opt = (k, d) => (a.includes(k) ? a[a.indexOf(k) + 1] : d);
  const seconds = Number(opt('--seconds', 12));
  const out = path.resolve(opt('--out', path.join(ROOT, 'build/audio-render')));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-audio-render-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  try {
    const page = browser.pages()[0] || (await browser.newPage());
    await page.addScriptTag({ content: await labSource() });
    const names = await page.evaluate(() => ({
      songs: window.ZTAudioLab.songNames,
      effects: window.ZTAudioLab.effectNames,
    }));
    const reels = { songs: [], effects: [] };
    const gap = Buffer.alloc(Math.round(0.35 * RATE) * 2);
    const row = (kind, name, r) =>
      console.log(
        `${kind.padEnd(7)} ${name.padEnd(12)} peak ${r.peak.toFixed(3)}  rms ${r.rms.toFixed(4)}  dc ${r.dc.toExponential(1)}`,
      );
    for (const [kind, list, secs] of [
      ['songs', names.songs, seconds],
      ['effects', names.effects, 3.6],
    ]) {
      fs.mkdirSync(path.join(out, kind), { recursive: true });
      for (const name of list) {
        const o =
          kind === 'songs' ? { song: name, seconds: secs } : { effect: name, seconds: secs };
        const r = await page.evaluate((x) => window.ZTAudioLab.pcm(x), o);
        const pcm = Buffer.from(r.pcm, 'base64');
        fs.writeFileSync(path.join(out, kind, `${name}.wav`), wav(pcm));
        row(kind, name, r);
        if (kind === 'songs') reels.songs.push(pcm.subarray(0, 4 * RATE * 2), gap);
        else reels.effects.push(trimSilence(pcm), gap);
      }
    }
    fs.writeFileSync(path.join(out, 'songs-reel.wav'), wav(Buffer.concat(reels.songs)));
    fs.writeFileSync(path.join(out, 'effects-reel.wav'), wav(Buffer.concat(reels.effects)));
    console.log(`wrote ${out}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// An effect's PCM without its silent tail (below -60 dB), for the reel.
function trimSilence(pcm) {
  let end = pcm.length / 2;
  while (end > 0 && Math.abs(pcm.readInt16LE((end - 1) * 2)) < 33) end--;
  return pcm.subarray(0, Math.min(pcm.length, (end + Math.round(0.05 * RATE)) * 2));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  main().catch((e) => {
    console.error(e);
    process.exit(1);
  });
}
