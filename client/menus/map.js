// The world map: walk between the dots of World 1, see what each level still hides, and go in.
import { charAt } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { LEVEL_INFO } from '../shell/levelinfo.js';
import { SCENES, go, hit, shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { panel, txt } from '../shell/text.js';
import { BIG_IDS, bigCount, bigMissTxt, mapUnl } from '../meta/bigcoins.js';
import { newRun } from '../meta/progress.js';
import { save, writeSave } from '../meta/save.js';
import { game } from '../world/state.js';
import { NODES, drawIsland, nodeAt } from './map-island.js';
import { button, charPic, pressed, sfx, standPic } from './common.js';

export const WALK_SPEED = 2.2; // dots per second, whatever the distance
const TRACK_FADE = 0.5;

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

function header(VW, shown) {
  const L = LEVEL_INFO[shown] || { name: `1-${shown + 1}`, yi: '', en: '' };
  panel(8, 6, VW - 16, 30);
  txt(`וועלט 1 · ${L.yi}`, VW - 16, 21, 11, '#ffe27a', 'right');
  txt(`World ${L.name} · ${L.en}`, 16, 16, 8, '#fff', 'left', { weight: 600 });
  const best = save.best[shown] ? `Best ${save.best[shown]} · ` : '';
  const who = charAt(save.char).en;
  const line = `${best}${who} × ${game.lives}  ·  gelt $${save.gelt}  ·  big coins ${bigCount()}/${BIG_IDS.length}`;
  txt(line, 16, 28, 7, '#bfe3ff', 'left', { outline: false });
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
    const by = VH - 22;
    button(VW / 2 - 46, by, 92, 16, '▶ Play · שפילן', () => enterLevel(mapState.pos));
    button(8, by, 70, 16, 'Family · משפחה', () => go('select'));
    button(VW - 78, by, 70, 16, '⚙ Settings', () => go('settings', { back: 'map' }));
  },
};
