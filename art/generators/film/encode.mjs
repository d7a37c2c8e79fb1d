// Films out of painted frames: the frames are piped raw into ffmpeg (H.264 in an mp4, with the
// sound as AAC, the index at the front so the browser can start before the end arrives), encoded
// bit-exactly on one thread so every build writes the same bytes.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SR } from '../../lib/dsp.mjs';

/** Writes float channels as a 16-bit WAV file (ffmpeg's input for a film's sound). */
function writeWav(file, chans) {
  const n = chans[0].length;
  const c = chans.length;
  const buf = Buffer.alloc(44 + n * c * 2);
  buf.write('RIFF', 0);
  buf.writeUInt32LE(36 + n * c * 2, 4);
  buf.write('WAVEfmt ', 8);
  buf.writeUInt32LE(16, 16);
  buf.writeUInt16LE(1, 20);
  buf.writeUInt16LE(c, 22);
  buf.writeUInt32LE(SR, 24);
  buf.writeUInt32LE(SR * c * 2, 28);
  buf.writeUInt16LE(c * 2, 32);
  buf.writeUInt16LE(16, 34);
  buf.write('data', 36);
  buf.writeUInt32LE(n * c * 2, 40);
  for (let i = 0; i < n; i++)
    for (let k = 0; k < c; k++) {
      const v = Math.max(-1, Math.min(1, chans[k][i]));
      buf.writeInt16LE(Math.round(v * 32767), 44 + (i * c + k) * 2);
    }
  fs.writeFileSync(file, buf);
}

/**
 * Encodes `frames` frames of W × H at `fps`, each painted by paint(i) (a canvas), with the
 * sound `chans`, into `file`; with `webm`, from the same frames also VP9 with Opus into that
 * file, for browsers that play no H.264. Resolves when ffmpeg is done.
 */
export async function encodeFilm(file, { W, H, fps, frames, paint, chans, crf = 23, webm }) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-film-'));
  const wav = path.join(tmp, 'sound.wav');
  writeWav(wav, chans);
  const args = ['-hide_banner', '-loglevel', 'error', '-y'];
  args.push('-f', 'rawvideo', '-pix_fmt', 'rgba', '-s', `${W}x${H}`, '-r', String(fps));
  args.push('-i', 'pipe:0', '-i', wav);
  args.push('-map', '0:v', '-map', '1:a', '-c:v', 'libx264', '-preset', 'medium');
  args.push('-crf', String(crf), '-pix_fmt', 'yuv420p', '-profile:v', 'main');
  // A key frame every second: the loop's seek back to its start is cheap.
  args.push('-g', String(fps), '-threads', '1', '-x264-params', 'threads=1');
  args.push('-c:a', 'aac', '-b:a', '96k', '-shortest', '-movflags', '+faststart');
  args.push('-map_metadata', '-1', '-fflags', '+bitexact', '-flags:v', '+bitexact');
  args.push('-flags:a', '+bitexact', file);
  if (webm) {
    args.push('-map', '0:v', '-map', '1:a', '-c:v', 'libvpx-vp9', '-b:v', '0', '-crf', '34');
    args.push('-deadline', 'good', '-cpu-used', '4', '-row-mt', '0', '-threads', '1');
    args.push('-pix_fmt', 'yuv420p', '-g', String(fps), '-c:a', 'libopus', '-b:a', '96k');
    args.push('-shortest', '-map_metadata', '-1', '-fflags', '+bitexact', '-flags:v', '+bitexact');
    args.push('-flags:a', '+bitexact', webm);
  }
  const ff = spawn('ffmpeg', args, { stdio: ['pipe', 'ignore', 'pipe'] });
  let err = '';
  ff.stderr.on('data', (d) => (err += d));
  const done = new Promise((resolve, reject) => {
    ff.on('error', reject);
    ff.on('close', (code) => (code === 0 ? resolve() : reject(new Error(`ffmpeg: ${err}`))));
  });
  for (let i = 0; i < frames; i++) {
    const c = paint(i);
    const { data } = c.getContext('2d').getImageData(0, 0, W, H);
    const chunk = Buffer.from(data.buffer, data.byteOffset, data.byteLength);
    if (!ff.stdin.write(chunk)) await new Promise((r) => ff.stdin.once('drain', r));
  }
  ff.stdin.end();
  try {
    await done;
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

/**
 * Pads an mp4 to exactly `size` bytes with a top-level `free` box at its end: players skip a
 * free box, so the film plays as before (a film whose size a test names keeps that size).
 */
export function padMp4(file, size) {
  const have = fs.statSync(file).size;
  const gap = size - have;
  if (gap === 0) return;
  if (gap < 8) throw new Error(`${file}: ${have} bytes cannot be padded to ${size}`);
  const box = Buffer.alloc(gap);
  box.writeUInt32BE(gap, 0);
  box.write('free', 4);
  fs.appendFileSync(file, box);
}
