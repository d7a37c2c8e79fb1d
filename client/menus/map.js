// The world map: walk between the dots of World 1, see what each level still hides, and go in.
import { charAt } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { SCENES, go, hit, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { panel, textWidth, txt } from '../shell/text.js';
import { cornerBoxes } from '../shell/ui.js';
import { BIG_IDS, bigCount, bigMissTxt, mapUnl } from '../meta/bigcoins.js';
import { newRun } from '../meta/progress.js';
import { save, writeSave } from '../meta/save.js';
import { game } from '../world/state.js';
import { NODES, drawIsland, nodeAt } from './map-island.js';
import { button, charPic, pressed, sfx, standPic } from './common.js';

export const WALK_SPEED = 2.2; // dots per second, whatever the distance
const TRACK_FADE = 0.5;
// How far below its dot a dot's lowest line (its coins) reaches, its outline included.
const DOT_LABELS_DOWN = 36;

/** The map's state: the dot the figure stands on and the walk under way. */
export const mapState = { pos: 0, walk: null };

const clampPos = (i, unl) => Math.max(0, Math.min(i | 0, unl - 1));

export function startWalk(to) {
  const from = mapState.pos;
  if (to === from && !mapState.walk) return;
  mapState.walk = { from, to, p: 0 };
}

/** Advances a walk by dt; it takes 1/2.2 s per dot passed. Returns true when it ended now. */
export function walkStep(dt) {
  const w = mapState.walk;
  if (!w) return false;
  w.p += (WALK_SPEED * dt) / Math.max(1, Math.abs(w.to - w.from));
  if (w.p < 1) return false;
  mapState.pos = w.to;
  mapState.walk = null;
  save.lastNode = w.to;
  writeSave();
  return true;
}

function enterLevel(i) {
  if (i >= mapUnl()) return;
  sfx('select');
  save.lastNode = i;
  writeSave();
  go('intro', { level: i });
}

function figure(t) {
  const id = charAt(save.char).id;
  const w = mapState.walk;
  if (w) {
    const a = nodeAt(w.from);
    const b = nodeAt(w.to);
    const x = a.x + (b.x - a.x) * w.p;
    const y = a.y + (b.y - a.y) * w.p;
    const bob = 2 * Math.abs(Math.sin(12 * t));
    standPic(charPic(id, 'run'), x, y - 3 - bob, 26, b.x < a.x ? -1 : 1);
    return;
  }
  const d = nodeAt(mapState.pos);
  standPic(charPic(id, 'idle'), d.x, d.y - 3 - Math.abs(Math.sin(3 * t)), 26);
}

const TITLE_Y = 21;
const TITLE_SIZE = 11;
const TITLE_MIN = 7;
const TITLE_GAP = 8;

// Where the Yiddish title may end on the right: the panel's inner edge, or before a corner
// button standing on its line (a phone's short screen brings the sound button down onto it).
function titleRight(VW) {
  let right = VW - 16;
  const top = TITLE_Y - TITLE_SIZE / 2;
  const bottom = TITLE_Y + TITLE_SIZE / 2;
  for (const b of cornerBoxes())
    if (b.y < bottom && b.y + b.h > top && b.x < right) right = Math.max(VW / 2, b.x - 3);
  return right;
}

/**
 * The Yiddish title's size: the largest that ends short of every English line sharing its
 * height (given as [text, y, size, weight]), so a long title shrinks rather than run into the
 * English. Small, it stands between the two lines and only the upper one bounds it.
 */
function titleSize(c, yi, right, ...lines) {
  for (let z = TITLE_SIZE; z > TITLE_MIN; z -= 0.5) {
    const near = lines.filter(([, y, h]) => Math.abs(y - TITLE_Y) < (z + h) / 2);
    const left = 16 + Math.max(0, ...near.map(([s, , h, w]) => textWidth(c, s, h, w))) + TITLE_GAP;
    if (textWidth(c, yi, z) <= right - left) return z;
  }
  return TITLE_MIN;
}

function header(VW, shown) {
  const L = LEVEL_INFO[shown] || { name: `1-${shown + 1}`, yi: '', en: '' };
  panel(8, 6, VW - 16, 30);
  const en = `World ${L.name} · ${L.en}`;
  const best = save.best[shown] ? `Best ${save.best[shown]} · ` : '';
  const who = charAt(save.char).en;
  const line = `${best}${who} × ${game.lives}  ·  gelt $${save.gelt}  ·  big coins ${bigCount()}/${BIG_IDS.length}`;
  txt(en, 16, 16, 8, '#fff', 'left', { weight: 600 });
  txt(line, 16, 28, 7, '#bfe3ff', 'left', { outline: false });
  const yi = `וועלט 1 · ${L.yi}`;
  const right = titleRight(VW);
  const c = getCtx();
  const size = c ? titleSize(c, yi, right, [en, 16, 8, 600], [line, 28, 7, 700]) : TITLE_SIZE;
  txt(yi, right, TITLE_Y, size, '#ffe27a', 'right');
  const miss = bigMissTxt(shown);
  if (!miss) return;
  panel(8, 40, VW - 16, 15);
  txt(`Still hidden here: ${miss}`, VW / 2, 47.5, 6.5, '#ffe27a', 'center', { weight: 600 });
}

function dotTaps(unl) {
  NODES.forEach((_, i) => {
    const d = nodeAt(i);
    hit(d.x - 12, d.y - 12, 24, 30, () => {
      if (i >= unl || mapState.walk) return;
      if (i === mapState.pos) enterLevel(i);
      else startWalk(i);
    });
  });
}

function keys(unl) {
  const p = pressed();
  if (mapState.walk) return false;
  if (p.right && mapState.pos + 1 < unl) {
    sfx('click');
    startWalk(mapState.pos + 1);
  } else if (p.left && mapState.pos > 0) {
    sfx('click');
    startWalk(mapState.pos - 1);
  } else if (p.A || p.start) {
    enterLevel(mapState.pos);
    return true;
  } else if (p.B) {
    go('select');
    return true;
  } else if (p.select || p.Y) {
    go('settings', { back: 'map' });
    return true;
  }
  return false;
}

SCENES.map = {
  enter(data) {
    const audio = getAudio();
    if (audio.track === 'playground') audio.stopTrack(TRACK_FADE);
    audio.startMusic('map');
    const unl = mapUnl();
    const cleared = Number.isInteger(data.cleared) ? data.cleared : null;
    mapState.walk = null;
    mapState.pos = clampPos(cleared ?? save.lastNode ?? 0, unl);
    if (cleared !== null)
      mapState.walk = { from: mapState.pos, to: clampPos(cleared + 1, unl), p: 0 };
    newRun();
  },
  draw(dt) {
    const { VW, VH } = view;
    const unl = mapUnl();
    walkStep(dt);
    if (keys(unl)) return;
    drawIsland(unl);
    figure(shell.tNow);
    dotTaps(unl);
    header(VW, mapState.walk ? mapState.walk.to : mapState.pos);
    // The bottom row sits low enough to clear the coin line under the first dot (which the
    // Family button covered): the least below its described VH - 22 that does.
    const by = Math.max(VH - 22, nodeAt(0).y + DOT_LABELS_DOWN);
    button(VW / 2 - 46, by, 92, 16, '▶ Play · שפילן', () => enterLevel(mapState.pos));
    button(8, by, 70, 16, 'Family · משפחה', () => go('select'));
    button(VW - 78, by, 70, 16, '⚙ Settings', () => go('settings', { back: 'map' }));
  },
};
