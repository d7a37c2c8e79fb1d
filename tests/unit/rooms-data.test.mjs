// The rooms table: titles, themes, tunes, widths and back walls of every reachable room; the tiles
// each room is built with; which level pipe leads where; which rooms are dark.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { makeBuilder } from '../../client/world/builder.js';
import { LEVELS } from '../../client/world/levels/index.js';
import { ROOMS, ROOM_THEMES } from '../../client/rooms/data.js';
import { isDark, themeOf } from '../../client/world/draw/themes.js';
import { moteKind } from '../../client/shell/atmosphere.js';

// As the page scripts leave them for the game script.
globalThis.ZT_BUILDER = makeBuilder;
globalThis.ZT_LEVELS = LEVELS;
globalThis.ZT_ROOM_THEMES = ROOM_THEMES;
globalThis.ZT_ROOMS = ROOMS;

const OURS = Symbol('a Yiddish title of our own wording');
const PIC = (f) => `assets/real/rooms/${f}`;
const HEBREW = /^[\u0590-\u05ff0-9 ·־'׳]+$/;
const SCENE_KEYS = [
  'hostess',
  'king',
  'copier',
  'band',
  'dance',
  'sedra',
  'gallery',
  'paint',
  'dips',
  'chomp',
  'stage',
  'swings',
  'film',
];

// id, English title, Yiddish title.
const TITLES = [
  ['toystore', 'The Toy Store', 'די שפילצייג קראם'],
  ['throne', 'King Yubi', OURS],
  ['copyroom', "Ninna's Copy Room", OURS],
  ['simcha', "Benzo Yarik's Simcha", OURS],
  ['rondelle', "Gelka's Rondelle", OURS],
  ['chomp', 'Orlina and the Giant Chomp Fish', OURS],
  ['sedra', "Zevvo's Mavir Sedra", OURS],
  ['paint', "Vemmy's Purple Paint Shop", OURS],
  ['swings', 'The Swings', 'די שאקלען'],
  ['dips', "Mommy's Shabbos Dip Factory", ''],
  ['hgallery', "Haskon's Picture Gallery", OURS],
  ['dancestage', 'Lorka Kvorn & Pirla: The Dance Show', ''],
  ['sarnofilm', 'Sarno & Brock Almer Boxing', OURS],
  ['yeshiva359', '359 Quillan St · Ohrvald Yeshiva', OURS],
];

// id, theme, tune, width, back wall (picture, or the street's), scene record, motes.
const TABLE = [
  ['toystore', 'toystore', 'room_toys', 44, PIC('toystore.jpg'), 'hostess', 'gold'],
  ['throne', 'throne', 'room_royal', 44, PIC('throne.jpg'), 'king', 'gold'],
  ['copyroom', 'copyroom', 'room_cozy', 44, PIC('copyroom.jpg'), 'copier', 'dust'],
  ['simcha', 'simcha', 'none', 44, PIC('simcha.jpg'), 'band', 'gold'],
  ['rondelle', 'rondelle', 'none', 42, PIC('rondelle.jpg'), 'dance', 'dust'],
  ['chomp', 'chomp', 'none', 120, PIC('chomp.jpg'), 'chomp', 'snow'],
  ['sedra', 'sedra', 'none', 40, PIC('sedra_lake.jpg'), 'sedra', 'dust'],
  ['paint', 'paint', 'none', 40, PIC('paint.jpg'), 'paint', 'dust'],
  ['swings', 'dancestage', 'none', 40, PIC('swings-bg.jpg'), 'swings', 'dust'],
  ['dips', 'dips', 'none', 52, PIC('dips.jpg'), 'dips', 'dust'],
  ['hgallery', 'gallery', 'none', 40, PIC('gallery.jpg'), 'gallery', 'dust'],
  ['dancestage', 'dancestage', 'room_dance', 40, PIC('dancestage2.jpg'), 'stage', 'dust'],
  ['sarnofilm', 'dancestage', 'none', 40, undefined, 'film', 'dust'],
  ['yeshiva359', 'street359', 'level', 55, 'assets/yeshiva/quillan359.webp', null, 'dust'],
];
const PIPE_ROOMS = TABLE.filter((r) => r[5]).map(([id]) => id);

// Tiles beyond the frame, as rows of [code, x, row, item].
const FURNITURE = {
  toystore: [
    ...shelf(14, 9, 5),
    ...shelf(20, 6, 5),
    ...shelf(26, 9, 5),
    ...shelf(31, 6, 4),
    ['?', 22, 2, 'grow'],
    ['B', 34, 9],
    ['B', 35, 9],
    ['?', 36, 9, 'fire'],
  ],
  throne: [
    ...shelf(7, 9, 4),
    ...shelf(11, 6, 4),
    ...shelf(29, 9, 4),
    ...shelf(33, 6, 4),
    ['?', 13, 2, 'grow'],
    ['?', 35, 2, '1up'],
    ['B', 28, 5],
    ['B', 29, 5],
    ['?', 30, 5, 'fire'],
  ],
  copyroom: [
    ...shelf(6, 9, 4),
    ...shelf(29, 9, 4),
    ...shelf(9, 6, 3),
    ...shelf(33, 6, 3),
    ['?', 11, 2, 'grow'],
    ['B', 33, 2],
    ['B', 34, 2],
    ['?', 35, 2, 'fire'],
  ],
  yeshiva359: [['F', 27, 8], ...coinRow(9, 9, 3), ...coinRow(44, 9, 3)],
};

// Level key, pipe direction, column, top row, width, room.
const LEADS = [
  ['1-3', 'up', 15, 10, 2, 'sedra'],
  ['1-3', 'up', 55, 10, 1, 'paint'],
  ['1-3', 'up', 97, 8, 2, 'swings'],
  ['1-4', 'up', 61, 10, 2, 'dips'],
  ['1-4', 'left', 164, 10, 2, 'hgallery'],
  ['1-2', 'up', 37, 10, 2, 'simcha'],
  ['1-2', 'up', 116, 11, 2, 'rondelle'],
  ['1-2', 'left', 128, 10, 2, 'chomp'],
  ['1-1', 'left', 35, 10, 2, 'toystore'],
  ['1-1', 'up', 59, 10, 2, 'throne'],
  ['1-1', 'up', 136, 10, 2, 'copyroom'],
  ['1-5', 'up', 14, 10, 2, 'dancestage'],
  ['1-5', 'up', 17, 10, 2, 'sarnofilm'],
];

const DARK = ['throne', 'simcha', 'rondelle', 'dancestage', 'chomp'];

function shelf(x, y, n) {
  return Array.from({ length: n }, (_, i) => ['=', x + i, y]);
}

function coinRow(x, y, n) {
  return Array.from({ length: n }, (_, i) => ['o', x + i, y]);
}

// The cells of a built room that are not air, not ground and not pipe, with their box items.
function furniture(b) {
  const out = [];
  b.rows.forEach((row, y) =>
    row.forEach((c, x) => {
      if ('.#P'.includes(c)) return;
      const item = b.items[`${x},${y}`];
      out.push(item ? [c, x, y, item] : [c, x, y]);
    }),
  );
  return out;
}

const byPlace = (a, b) => a[2] - b[2] || a[1] - b[1];

test('every reachable room: titles', () => {
  assert.deepEqual(Object.keys(ROOMS).sort(), TITLES.map(([id]) => id).sort());
  for (const [id, en, yi] of TITLES) {
    assert.equal(ROOMS[id].en, en, id);
    if (yi === OURS) assert.match(ROOMS[id].yi, HEBREW, id);
    else assert.equal(ROOMS[id].yi, yi, id);
  }
});

test('every reachable room: theme, tune, width, back wall, scene record and motes', () => {
  assert.deepEqual(Object.keys(ROOMS).sort(), TABLE.map(([id]) => id).sort());
  for (const [id, theme, music, w, wall, scene, motes] of TABLE) {
    const def = ROOMS[id];
    assert.ok(ROOM_THEMES[theme], `${id}: its theme is published`);
    assert.deepEqual([def.theme, def.music, def.build().w], [theme, music, w], id);
    assert.equal(def.bgImage ?? def.street?.src, wall, id);
    assert.deepEqual(
      SCENE_KEYS.filter((k) => k in def),
      scene ? [scene] : [],
      id,
    );
    assert.equal(moteKind({ inRoom: true, roomMotes: def.motes }), motes, id);
  }
});

test('pipe rooms: the frame, and only the listed furniture beyond it; no small coins', () => {
  for (const id of PIPE_ROOMS) {
    const b = ROOMS[id].build();
    const { w } = b;
    assert.equal(b.theme, ROOMS[id].theme);
    for (const y of [12, 13]) assert.equal(b.rows[y].join(''), '#'.repeat(w), `${id} row ${y}`);
    // The entry pipe leads nowhere; the exit pipe carries the exit flag.
    const pipes = b.pipes.map((p) => [p.x, p.y, p.w, p.h, p.dir, p.id ?? '', !!p.exit, p.to]);
    assert.deepEqual(
      pipes,
      [
        [2, 10, 2, 2, 'up', 'in', false, undefined],
        [w - 5, 10, 2, 2, 'up', '', true, undefined],
      ],
      id,
    );
    for (const p of b.pipes)
      for (const y of [10, 11]) assert.equal(b.rows[y].slice(p.x, p.x + 2).join(''), 'PP', id);
    const cells = furniture(b);
    assert.deepEqual(cells.sort(byPlace), [...(FURNITURE[id] || [])].sort(byPlace), id);
    assert.ok(!cells.some(([c, , , item]) => c === 'o' || item === 'coin'), id);
  }
});

test('the turned street: ground across, the turn-around box, two coin rows, no pipes', () => {
  const b = ROOMS.yeshiva359.build();
  for (const y of [12, 13]) assert.equal(b.rows[y].join(''), '#'.repeat(55));
  assert.deepEqual(b.pipes, []);
  assert.deepEqual(furniture(b).sort(byPlace), [...FURNITURE.yeshiva359].sort(byPlace));
  const { x0, x1, y0, y1 } = ROOMS.yeshiva359.door;
  assert.ok(x0 < x1 && x1 <= b.w * 16 && y0 < y1 && y1 <= 192, 'the door stands in the street');
});

test('which level pipe leads to which room', () => {
  const found = LEVELS.flatMap((f) => {
    const L = f();
    return L.pipes.filter((p) => p.to).map((p) => [L.key, p.dir, p.x, p.y, p.w, p.to]);
  });
  assert.deepEqual(found, LEADS);
  assert.deepEqual(found.map((r) => r[5]).sort(), [...PIPE_ROOMS].sort(), 'each pipe room once');
  // The turned street is reached by the turn-around box of Quillan Street.
  assert.equal(LEVELS.find((f) => f().key === '1-1')().rows[8][70], 'F');
});

test('room themes join the game theme table; the dark ones get the player glow', () => {
  for (const [id, theme] of TABLE) {
    const L = { room: id, theme };
    assert.equal(themeOf(L).id, theme, id);
    assert.equal(themeOf(L).flatTop, true, id);
    assert.equal(isDark(L), DARK.includes(theme), id);
  }
});
