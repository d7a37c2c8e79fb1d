// The shared picture cache: one image object per path, requested with the version query, drawn
// only once decoded. Rooms and places use the same cache.
import { REAL_V } from '../../shell/assets.js';
import { getLevels, getRooms } from '../../shell/globals.js';
import { TURNED } from '../street/flip.js';
import { REAL_BG, recordPictures, CASTLE_PICS } from './realbg.js';

const CACHE = new Map();
let makeImage = () => new Image();

/** Replaces the image factory (tests). */
export function setImageMaker(fn) {
  makeImage = fn;
}

/** The address a path is requested at: the pictures' version appended. */
export function versioned(src) {
  return `${src}${src.includes('?') ? '&' : '?'}v=${REAL_V}`;
}

/** The one image object for a path, created (and requested) on first use. */
export function realLayer(src) {
  let im = CACHE.get(src);
  if (!im) {
    im = makeImage();
    im.decoding = 'async';
    im.src = versioned(src);
    CACHE.set(src, im);
    if (im.decode) {
      im.decode().then(
        () => (im.zOk = im.naturalWidth > 0),
        () => (im.zOk = false),
      );
    }
  }
  return im;
}

/** The image object of a path if it was ever requested, else null (asks for nothing). */
export function cachedLayer(src) {
  return CACHE.get(src) ?? null;
}

/** True once the picture has decoded with a nonzero width. */
export function ready(im) {
  return !!im && im.zOk === true && im.naturalWidth > 0;
}

/** k clamped to [0, 1], eased: k²(3 − 2k). */
export function smooth01(k) {
  const t = Math.min(1, Math.max(0, k));
  return t * t * (3 - 2 * t);
}

const LEVEL_SEEN = new Map();

// A level's key, theme and room ids, learnt by building it once.
function levelFacts(idx) {
  if (LEVEL_SEEN.has(idx)) return LEVEL_SEEN.get(idx);
  const fn = getLevels().levels[idx];
  if (!fn) return null;
  const b = fn();
  const facts = {
    key: b.key ?? b.name,
    theme: b.theme,
    // The rooms its pipes lead to, and the turned street where a turn-around box stands.
    rooms: b.pipes.map((p) => p.to).filter(Boolean),
  };
  if (b.rows.some((r) => r.includes('F'))) facts.rooms.push(TURNED);
  LEVEL_SEEN.set(idx, facts);
  return facts;
}

// The pictures of each room scene, by its record's key (the scenes register their tables).
const SCENE_PICS = new Map();

/** A room scene's picture table, requested with its room's back wall. */
export function addScenePictures(key, list) {
  SCENE_PICS.set(key, list);
}

/** Every picture a room needs: its street strip, its back wall and its scene's pictures. */
export function roomPictures(def) {
  if (!def) return [];
  const out = [];
  if (def.street?.src) out.push(def.street.src);
  else if (typeof def.street === 'string') out.push(def.street);
  if (def.bgImage) out.push(def.bgImage);
  for (const [key, list] of SCENE_PICS) if (def[key] !== undefined) out.push(...list);
  return out;
}

// The pictures level idx's own backdrop is drawn from (not its rooms').
function backdropPictures(f) {
  const pics = recordPictures(REAL_BG[f.key] || REAL_BG[f.theme]);
  if (f.key === '1-5') pics.push(...Object.values(CASTLE_PICS));
  return pics;
}

/** Requests level idx's backdrop pictures and those of the rooms its pipes lead to. */
export function preloadLevelArt(idx) {
  try {
    const f = levelFacts(idx);
    if (!f) return;
    const pics = backdropPictures(f);
    const rooms = getRooms().rooms;
    for (const id of f.rooms) pics.push(...roomPictures(rooms[id]));
    for (const p of pics) realLayer(p);
  } catch {
    /* a level that cannot be built just loads its art later */
  }
}

// Decoded, or failed for good (its fallback is drawn then). Without decode() there is no word
// of either, and nothing to wait for.
const settled = (im) => im.zOk !== undefined || typeof im.decode !== 'function';

/**
 * Whether every picture of level idx's backdrop has been decoded or has failed, requesting any
 * not yet asked for: the level card waits for this, so a level's first frame is its real look.
 */
export function levelArtSettled(idx) {
  try {
    const f = levelFacts(idx);
    return !f || backdropPictures(f).every((p) => settled(realLayer(p)));
  } catch {
    return true;
  }
}
