// The pictures every scene may draw, loaded once at boot. A picture that fails to load still
// settles, stays in the table without a size, and is never drawn.
import { CHARS } from './characters.js';

export const REAL_V = 19;

const FIXED = [
  ['soldier1', 'soldier1.webp'],
  ['soldier2', 'soldier2.webp'],
  ['soldierFlat', 'soldier-flat.webp'],
  ['gelt', 'gelt.webp'],
  ['dreidel', 'dreidel.webp'],
  ['jug', 'jug.webp'],
  ['menorah', 'menorah.webp'],
  ['amphora', 'amphora.webp'],
  ['crate', 'crate.webp'],
  ['thorns', 'thorns.webp'],
  ['bgNight', 'bg-night.jpg'],
  ['bgCity', 'bg-city.webp'],
  ['texAtlas', 'real/tex/atlas.jpg?v=2'],
  ['megajar', 'real/spr/megajar.webp'],
  ['minijar', 'real/spr/minijar.webp'],
  ['donut', 'real/spr/donut.webp'],
  ['latke', 'real/spr/latke.webp'],
  ['cookie', 'real/spr/cookie.webp'],
  ['lamp', 'real/spr/lamp.webp'],
  ['shieldImg', 'real/spr/shield.webp'],
  ['toilet1', 'real/spr/toilet1.webp?v=t1'],
  ['toilet2', 'real/spr/toilet2.webp?v=t1'],
  ['toiletFlat', 'real/spr/toilet-flat.webp?v=t1'],
  ['toiletLid', 'real/spr/toilet-lid.webp?v=t1'],
  ['toiletFly1', 'real/spr/toilet-fly1.webp?v=t1'],
  ['toiletFly2', 'real/spr/toilet-fly2.webp?v=t1'],
];
const POSES = ['idle', 'run', 'jump', 'portrait'];

/** key -> address under the page; character pictures carry the faces version. */
export function imageTable(facesVersion = globalThis.ZT_FACES_VERSION) {
  const fv = encodeURIComponent(facesVersion || 1);
  const table = {};
  for (const [k, p] of FIXED) table[k] = `assets/${p}`;
  for (const c of CHARS) {
    for (const pose of POSES)
      table[`${c.id}_${pose}`] = `assets/chars/${c.id}/${pose}.webp?v=${fv}`;
  }
  for (const k of Object.keys(table)) {
    if (!table[k].includes('?')) table[k] += `?v=r${REAL_V}`;
  }
  return table;
}

/** The loaded picture objects by key. */
export const IMG = {};
export const imgLoad = { pending: 0, settled: false };

/** True once a picture has decoded with a size; every drawer checks this. */
export function imgReady(im) {
  return !!im && im.naturalWidth > 0;
}

/**
 * Starts every picture at once; `done` runs once when the last one has loaded or failed.
 * `makeImage` is the seam for tests.
 */
export function loadImages({ table = imageTable(), makeImage = () => new Image(), done } = {}) {
  const keys = Object.keys(table);
  imgLoad.pending = keys.length;
  imgLoad.settled = false;
  const settle = () => {
    imgLoad.pending--;
    if (imgLoad.pending === 0 && !imgLoad.settled) {
      imgLoad.settled = true;
      if (done) done();
    }
  };
  for (const k of keys) {
    const im = makeImage();
    let once = false;
    const fin = () => {
      if (once) return;
      once = true;
      settle();
    };
    im.onload = fin;
    im.onerror = fin;
    im.decoding = 'async';
    IMG[k] = im;
    im.src = table[k];
  }
  if (keys.length === 0) {
    imgLoad.settled = true;
    if (done) done();
  }
}
