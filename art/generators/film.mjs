// The films (assets/film/) and the boxing broadcast's recordings (assets/sfx/box-*.mp3): the
// boxing loop of Sarno and Brock Almer (also in WebM, for browsers without H.264) with its still,
// Sarno's dance, the announcer's intro with its bells, the punch and the winner's fanfare. Frames
// are painted with the characters' own painter and encoded with ffmpeg; voices from espeak-ng.
import path from 'node:path';
import { mulberry32, seedOf } from '../lib/rng.mjs';
import { writeMp3, normalize } from '../lib/dsp.mjs';
import { saveJpeg } from '../lib/save.mjs';
import { fightFilm, HITS, LOOP } from './film/fight.mjs';
import { danceFilm, danceMusic, DANCE_SECONDS } from './film/dance.mjs';
import { encodeFilm, padMp4 } from './film/encode.mjs';
import {
  track,
  place,
  crowd,
  bell,
  thump,
  drumRoll,
  crash,
  brass,
  speak,
  fadeOut,
} from './film/sounds.mjs';

const FPS = 24;
/** The size the launcher's byte-range test names for the dance film. */
export const DANCE_BYTES = 9426159;
/** The intro's cues (s): they match the game's red card, blue card, ROUND 1, BOX! and play. */
export const INTRO = { red: 3.67, blue: 6.04, round: 9.22, box: 10.38, end: 10.5 };
/** The winner's name is said when the game's card springs in. */
export const WIN = { name: 3.5, end: 8.6 };

/** The loop's own sound: the crowd, a soft thump and a cheer at each hit. */
function fightSound(rand) {
  const cheers = HITS.map((h) => ({ t: h.t + 0.05, len: 1.4, amt: 1.6 }));
  const out = crowd(rand, LOOP, { cheers, level: 0.3, loop: true });
  for (const h of HITS) place(out, thump(rand), h.t, 0, 0.35);
  normalize(out, 0.7);
  return out;
}

function introSound(rand) {
  const out = crowd(rand, INTRO.end, {
    cheers: [
      { t: INTRO.red + 0.3, len: 1.8, amt: 2 },
      { t: INTRO.blue + 0.4, len: 1.9, amt: 2.2 },
      { t: INTRO.round + 0.3, len: 1.3, amt: 1.4 },
    ],
    level: 0.22,
  });
  for (const t of [0.08, 0.42, 0.76]) place(out, bell(rand), t, 0, 0.5);
  place(out, drumRoll(rand, 1.25), 7.9, 0, 0.35);
  place(out, crash(rand), INTRO.round, 0.2, 0.25);
  place(out, bell(rand, { ring: 0.6 }), INTRO.box - 0.02, 0, 0.55);
  speak(out, [
    ['Ladies and gentlemen!', 1.2, { speed: 155 }],
    ['In the red corner', 2.45, { speed: 165 }],
    ['Sarno!', INTRO.red, { speed: 110, pitch: 55 }],
    ['And in the blue corner', 4.75, { speed: 165 }],
    ['Brock Almer!', INTRO.blue, { speed: 120, pitch: 55 }],
    ['Round one!', INTRO.round, { speed: 140, pitch: 50 }],
    ['Box!', INTRO.box - 0.06, { speed: 200, pitch: 60 }],
  ]);
  normalize(out, 0.89);
  fadeOut(out, 0.05);
  return out;
}

function winSound(rand) {
  const out = crowd(rand, WIN.end, {
    cheers: [{ t: WIN.name + 0.2, len: 4.5, amt: 2.6 }],
    level: 0.22,
  });
  place(out, drumRoll(rand, WIN.name - 0.3), 0.25, 0, 0.35);
  place(out, crash(rand, 3), WIN.name, 0.2, 0.3);
  speak(out, [
    ['And the winner is', 0.7, { speed: 150 }],
    ['Brock Almer!', WIN.name, { speed: 120, pitch: 55 }],
  ]);
  // A fanfare from the name on: up the major chord and held.
  brass(
    out,
    rand,
    [
      [67, 0.55, 0.25],
      [72, 0.8, 0.25],
      [76, 1.05, 0.25],
      [79, 1.3, 1.6],
      [72, 1.3, 1.6],
      [76, 1.3, 1.6],
      [74, 3.0, 0.3],
      [77, 3.0, 0.3],
      [76, 3.35, 1.4],
      [79, 3.35, 1.4],
      [84, 3.35, 1.4],
    ],
    WIN.name,
    0.12,
  );
  normalize(out, 0.89);
  fadeOut(out, 0.4);
  return out;
}

export async function generate({ out }) {
  const rand = (name) => mulberry32(seedOf(name));
  const box = fightFilm(576, 384);
  const still = fightFilm(1152, 768);
  await saveJpeg(still.paint(0), out, 'film/sarno-box2-hold.jpg', 86);
  const jobs = [
    encodeFilm(path.join(out, 'film/sarno-box2.mp4'), {
      webm: path.join(out, 'film/sarno-box2.webm'),
      W: 576,
      H: 384,
      fps: FPS,
      frames: LOOP * FPS,
      paint: (i) => box.paint(i / FPS),
      chans: fightSound(rand('box-loop')),
    }),
  ];
  writeMp3(path.join(out, 'sfx/box-intro.mp3'), introSound(rand('box-intro')), 128);
  writeMp3(path.join(out, 'sfx/box-win.mp3'), winSound(rand('box-win')), 128);
  const punch = track(0.45);
  place(punch, thump(rand('box-punch'), { deep: 1.1 }), 0, 0, 1);
  normalize(punch, 0.89);
  writeMp3(path.join(out, 'sfx/box-punch.mp3'), punch, 128);
  const dance = danceFilm(480, 320);
  const danceFile = path.join(out, 'film/sarno-dance.mp4');
  jobs.push(
    encodeFilm(danceFile, {
      W: 480,
      H: 320,
      fps: FPS,
      frames: DANCE_SECONDS * FPS,
      paint: (i) => dance.paint(i / FPS),
      chans: danceMusic(rand('dance')),
    }).then(() => padMp4(danceFile, DANCE_BYTES)),
  );
  await Promise.all(jobs);
}
