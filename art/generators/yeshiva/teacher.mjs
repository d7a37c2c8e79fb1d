// The father at his lectern, from the waist up: the still (a cut-out) and the 20-second film of
// him talking, gesturing and nodding on pure green for the classroom's keyer. Every motion is
// periodic in the film's length, so its last frame leads into its first.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createCanvas } from '@napi-rs/canvas';
import { paintPerson } from '../cast/person.mjs';
import { LOOKS } from '../chars/looks.mjs';
import { finish } from '../chars/figure.mjs';
import { TOTTY } from '../../../client/places/yeshiva/data.js';

export const FPS = 12;
const LOOK = LOOKS.totty;
const TAU = Math.PI * 2;
// The part of the standing figure the card shows, in height units: the hat's top to the waist.
const TOP = 0.005;
const BOTTOM = 0.56;

/** A wave with `k` whole cycles in the film's length: what loops the film cleanly. */
const wave = (t, k, ph = 0) => Math.sin((TAU * k * t) / TOTTY.filmSecs + ph);

/** His posture at time t (seconds into the loop); the still is t = 0 with the mouth shut. */
export function teacherPose(t, still = false) {
  // Talking: syllables about four a second, in phrases that rise and fall.
  const phrase = 0.5 + 0.5 * wave(t, 7, 0.6);
  const syl = 0.5 + 0.5 * wave(t, 83) * wave(t, 31, 1.1);
  const talk = still ? 0 : phrase * syl;
  const mouth = talk > 0.42 ? 'open' : talk > 0.16 ? 'sip' : undefined;
  // The teaching hand: the elbow by his side, the forearm up, beating with the words and now
  // and then lifted higher.
  const beat = wave(t, 11) * 0.05 + wave(t, 4, 0.7) * 0.06;
  const raise = 0.5 + 0.5 * wave(t, 2, 0.3);
  const near = {
    up: -0.12 - raise * 0.22 + beat * 0.4,
    lo: -(Math.PI - 0.18) + beat - raise * 0.12,
  };
  // The other hand rests on the lectern, and twice a loop comes up beside him to explain.
  const open = Math.max(0, wave(t, 2, 2.2)) ** 2;
  const other = [0.1 + open * 0.035, 0.5 - open * 0.17];
  // A nod every few seconds, and a gentle sway of the body.
  const nod = Math.max(0, wave(t, 5, 0.4)) ** 6 * 0.09;
  return {
    view: 'front',
    turn: 0.12 + wave(t, 1, 0.5) * 0.1,
    lean: wave(t, 2, 1.4) * 0.015,
    tilt: -0.02 + nod + wave(t, 3, 2) * 0.02,
    mouth,
    arms: [near, { hand: other, bend: 1 }],
    legs: [
      { th: 0, sh: 0 },
      { th: 0, sh: 0 },
    ],
  };
}

/**
 * Paints him W × H (2:3): the hat near the top, the waist at the bottom edge. With `green`, on
 * #00ff00 with hard edges (no pixel is half green, so the keyer leaves no fringe).
 */
export function paintTeacher(t, W, H, { green = false, still = false } = {}) {
  const hp = H / (BOTTOM - TOP);
  const lw = 1.3 / hp + 0.0032;
  const fig = createCanvas(W, H);
  const g = fig.getContext('2d');
  g.translate(W * 0.565, -TOP * hp);
  g.scale(hp, hp);
  paintPerson(g, LOOK, teacherPose(t, still), lw);
  const fin = finish(fig, Math.max(1, hp * 0.003));
  if (!green) return fin;
  const px = fin.getContext('2d').getImageData(0, 0, W, H);
  const d = px.data;
  for (let i = 0; i < d.length; i += 4) {
    if (d[i + 3] >= 128) {
      // An edge pixel takes the figure's own colour whole (image data is not premultiplied),
      // and nothing of him may be greener than red or blue, out of the keyer's reach.
      d[i + 1] = Math.min(d[i + 1], Math.max(d[i], d[i + 2]));
    } else {
      d[i] = 0;
      d[i + 1] = 255;
      d[i + 2] = 0;
    }
    d[i + 3] = 255;
  }
  const out = createCanvas(W, H);
  out.getContext('2d').putImageData(px, 0, 0);
  return out;
}

/** The still: 640 × 960, transparent, mouth shut, hand raised. */
export function teacherStill() {
  return paintTeacher(0, TOTTY.stillW, TOTTY.stillH, { still: true });
}

/**
 * The film, H.264 (Main, level 3.0) in mp4 with its index first, and VP9 in webm, both silent,
 * from one pass of painted frames into one ffmpeg.
 */
export async function teacherFilm(out, dir) {
  const { filmW: W, filmH: H, filmSecs } = TOTTY;
  const frames = filmSecs * FPS;
  const mp4 = path.join(out, dir, TOTTY.films.mp4);
  const webm = path.join(out, dir, TOTTY.films.webm);
  fs.mkdirSync(path.dirname(mp4), { recursive: true });
  const args = ['-hide_banner', '-loglevel', 'error', '-y'];
  args.push('-f', 'rawvideo', '-pix_fmt', 'rgba', '-s', `${W}x${H}`, '-r', String(FPS));
  args.push('-i', 'pipe:0', '-an', '-map_metadata', '-1', '-fflags', '+bitexact');
  args.push('-map', '0:v', '-c:v', 'libx264', '-preset', 'fast', '-crf', '24');
  args.push('-profile:v', 'main', '-level:v', '3.0', '-pix_fmt', 'yuv420p');
  args.push('-g', String(FPS * 2), '-threads', '1', '-x264-params', 'threads=1');
  args.push('-flags:v', '+bitexact', '-movflags', '+faststart', mp4);
  args.push('-map', '0:v', '-an', '-c:v', 'libvpx-vp9', '-b:v', '0', '-crf', '36');
  args.push('-deadline', 'realtime', '-cpu-used', '8', '-row-mt', '0', '-threads', '1');
  args.push('-pix_fmt', 'yuv420p', '-g', String(FPS * 2), webm);
  const ff = spawn('ffmpeg', args, { stdio: ['pipe', 'ignore', 'pipe'] });
  let err = '';
  ff.stderr.on('data', (d) => (err += d));
  const done = new Promise((resolve, reject) => {
    ff.on('error', reject);
    ff.on('close', (code) => (code === 0 ? resolve() : reject(new Error(`ffmpeg: ${err}`))));
  });
  for (let i = 0; i < frames; i++) {
    const c = paintTeacher(i / FPS, W, H, { green: true });
    const { data } = c.getContext('2d').getImageData(0, 0, W, H);
    const chunk = Buffer.from(data.buffer, data.byteOffset, data.byteLength);
    if (!ff.stdin.write(chunk)) await new Promise((r) => ff.stdin.once('drain', r));
  }
  ff.stdin.end();
  await done;
}
