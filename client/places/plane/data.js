// The cabin's tables: who sits where, the three pictures and where the code puts people, pages
// and the coin in them, and the route flown. Picture coordinates are pixels of the 1536 x 1024
// pictures.

export const AIRLINE = 'Zaltov Air';
export const COIN_ID = 'plane';
export const PIC_W = 1536;
export const PIC_H = 1024;

/** Seat letters: A by the left window, D and G the middle pair, K by the right window. */
export const LETTERS = ['A', 'D', 'G', 'K'];

/** Six rows by character id; null where row 6 has no window seats. */
export const PLAN = [
  ['yubi', 'totty', 'mommy', 'lorka'],
  ['lorkakvorn', 'gelka', 'brock', 'pirla'],
  ['lorkaz', 'haskon', 'ulma', 'ninnaz'],
  ['sarnoz', 'orlina', 'tevan', 'tamsi'],
  ['ninna', 'vemmy', 'benzo', 'kesho'],
  [null, 'darvo', 'quentel', null],
];

/** The mark put in the player's seat instead of an id. */
export const PLAYER = '@player';
/** The seat given to the player, and the child who sits on a grown-up's lap. */
export const PLAYER_SEAT = { row: 0, col: 0 };
export const LAP = { benzobaby: 'orlina' };
/** The pair whose screens are papered over, and their names in the caption of their view. */
export const PAPER = ['darvo', 'quentel'];
export const PAIR_NAMES = 'דארווא · קווענטעל אמברא';

export const ROUTE = {
  from: { code: 'JFK', en: 'New York', yi: 'ניו יארק', lat: 40.64, lon: -73.78 },
  to: { code: 'BRU', en: 'Brussels', yi: 'בריסל', lat: 50.9, lon: 4.48 },
};
export const EARTH_KM = 6371;
export const KM_TO_MI = 0.621371;

/** The views in slide order, their pictures, the coin's spot and the vertical focus. */
export const VIEWS = ['aft', 'seat', 'pair'];
export const VIEW_PICS = {
  aft: 'assets/plane/cabin-aft.webp',
  seat: 'assets/plane/cabin-seat.webp',
  pair: 'assets/plane/cabin-pair.webp',
};
export const BIG = {
  aft: { x: 372, y: 870, r: 46 },
  seat: { x: 1430, y: 790, r: 60 },
};
export const FOCUS = { aft: 0.42, seat: 0.36, pair: 0.33 };

const seat = (x, hip, H, clips, edge = null) => ({ x, hip, H, clips, edge });
/** Rows 1 to 4 as seen in the `aft` picture, keyed by row index and letter. */
export const SEATS = {
  '0A': seat(
    192,
    610,
    528,
    [
      [0, 0, 340, 505],
      [0, 0, 222, 1024],
    ],
    700,
  ),
  '0D': seat(
    617,
    640,
    592,
    [
      [430, 0, 708, 540],
      [505, 0, 708, 1024],
    ],
    720,
  ),
  '0G': seat(
    895,
    640,
    592,
    [
      [790, 0, 1080, 540],
      [790, 0, 990, 1024],
    ],
    720,
  ),
  '0K': seat(
    1308,
    600,
    544,
    [
      [1130, 0, 1536, 500],
      [1278, 0, 1536, 1024],
    ],
    690,
  ),
  '1A': seat(365, 465, 352, [
    [290, 0, 410, 345],
    [370, 0, 408, 520],
  ]),
  '1D': seat(665, 477, 352, [[580, 0, 730, 352]]),
  '1G': seat(848, 477, 352, [[775, 0, 925, 350]]),
  '1K': seat(1105, 458, 336, [
    [1050, 0, 1180, 335],
    [1050, 0, 1128, 540],
  ]),
  '2A': seat(470, 409, 288, [[420, 0, 525, 305]]),
  '2D': seat(685, 395, 256, [[630, 0, 740, 298]]),
  '2G': seat(820, 395, 256, [[765, 0, 875, 298]]),
  '2K': seat(1020, 409, 288, [[965, 0, 1075, 300]]),
  '3A': seat(522, 355, 208, [[490, 0, 560, 268]]),
  '3D': seat(700, 342, 192, [[650, 0, 750, 265]]),
  '3G': seat(805, 342, 192, [[755, 0, 855, 265]]),
  '3K': seat(970, 355, 208, [[935, 0, 1005, 268]]),
};
/** The rows the `aft` picture shows. */
export const AFT_ROWS = 4;

/** The 1A screen in the `seat` picture; the two papered screens in the `pair` picture. */
export const SCREEN_1A = [456, 179, 1101, 558];
export const PAPER_SCREENS = [
  { rect: [388, 270, 634, 431], turn: -0.015 },
  { rect: [752, 258, 945, 400], turn: 0.02 },
];
/** Where a tap in the `aft` picture sits the player down. */
export const SIT_AREA = [20, 330, 360, 800];

/** The player's seat's ring and label in the `aft` picture. */
export const RING = { dx: -10, y: 650, w: 105, h: 48, labelY: 560 };

/** The cut of a standing picture: the hips and the knees, as fractions of its height. */
export const CUT = { hip: 0.54, knee: 0.765 };
export const ADULT_H3 = 1.62;

/** The page screens: their size, how often they are redrawn and how long each page stays. */
export const PAGE_W = 640;
export const PAGE_H = 360;
export const PAGE_REDRAW = 0.5;
export const PAGE_HOLD = 12;
