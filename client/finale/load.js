// Loading the film's pictures: every plate and cut-out and each member's front and back pictures
// together. One that fails is simply left out (null); the film waits until all have settled.
import { ASSET_V, PICS } from './timeline.js';

/** A decoded picture, or null when it cannot be had. */
export function loadPicture(src) {
  return new Promise((resolve) => {
    const im = new Image();
    im.decoding = 'async';
    im.onload = () => {
      const done = () => resolve(im.naturalWidth > 0 ? im : null);
      if (im.decode) im.decode().then(done, done);
      else done();
    };
    im.onerror = () => resolve(null);
    im.src = src;
  });
}

/**
 * Loads everything the film shows: `pics` by name, and for each member (id and height) its
 * front (`idle`) and `back` pictures with the faces version.
 */
export async function loadFilmPictures(chars, facesVersion, load = loadPicture) {
  const names = Object.keys(PICS);
  const face = (id, kind) =>
    load(
      `assets/chars/${encodeURIComponent(id)}/${kind}.webp?v=${encodeURIComponent(facesVersion)}`,
    );
  const [pics, members] = await Promise.all([
    Promise.all(names.map((n) => load(`${PICS[n]}?v=${ASSET_V}`))),
    Promise.all(chars.map((c) => Promise.all([face(c.id, 'idle'), face(c.id, 'back')]))),
  ]);
  return {
    pics: Object.fromEntries(names.map((n, i) => [n, pics[i]])),
    members: chars.map((c, i) => ({
      id: c.id,
      h: Number(c.h3) > 0 ? Number(c.h3) : 1.62,
      front: members[i][0],
      back: members[i][1],
    })),
  };
}
