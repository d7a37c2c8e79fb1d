// Tile codes of the level grid. A grid is 14 rows of single-character codes; one tile is 16 px.

export const ROWS = 14;
export const GROUND_ROW = 12;

// code: [what it is, stops bodies from every side, a MEGA player smashes it]
export const TILES = {
  '.': ['air', false, false],
  '#': ['ground', true, false],
  B: ['brick', true, true],
  '?': ['question box', true, true],
  U: ['used box', true, true],
  S: ['stone block', true, true],
  C: ['column', true, true],
  M: ['coin brick', true, true],
  P: ['pipe body', true, true],
  K: ['bookshelf', true, true],
  J: ['bouncy toy block', true, true],
  F: ['turn-around box', true, false],
  L: ['ladder box', true, false],
  Q: ['cloud-ladder box', true, false],
  D: ['drone box', true, false],
  H: ['hidden box', false, true],
  o: ['small coin', false, false],
  l: ['snack', false, false],
  '=': ['one-way platform', false, false],
  '^': ['spikes', false, false],
};

const codesWhere = (col) =>
  new Set(
    Object.entries(TILES)
      .filter(([, row]) => row[col])
      .map(([c]) => c),
  );

export const SOLID = codesWhere(1);
export const MEGA_BREAK = codesWhere(2);

/** The cell key used by box items and coin-brick counters: "x,y". */
export const cellKey = (x, y) => `${x},${y}`;
