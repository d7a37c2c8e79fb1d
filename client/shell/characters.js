// The Zaltov family roster. Save data keeps the chosen player as an index into CHARS, so rows are
// only ever added at the end.

// Columns: id, en, yi, ab, abEn, abYi, scale, h3, ds (h3 and ds only where they differ).
const ROSTER = [
  ['totty', 'Totty', 'טאטי', 'pound', 'Super ground-pound', 'שטארקער שטאמפ', 1.0],
  ['orlina', 'Orlina', 'ארלינא', 'float', 'Floats longer', 'שוועבט לענגער', 0.96],
  ['vemmy', 'Vemmy', 'וועמי', 'fast', 'Runs faster', 'לויפט שנעלער', 0.95],
  ['gelka', 'Gelka', 'געלקא', 'jump', 'Jumps higher', 'שפרינגט העכער', 0.95],
  ['kesho', 'Kesho', 'קעשא', 'spin', 'Double spin', 'צוויי מאל דרייען', 0.9],
  ['ninna', 'Ninna', 'נינא', 'magnet', 'Gelt magnet', 'געלט־מאגנעט', 0.88],
  ['lorka', 'Lorka', 'לארקא', 'lucky', '2 extra lives', '2 עקסטרא לעבנס', 0.84],
  ['haskon', 'Haskon', 'האסקאן', 'guard', 'Free shield every level', 'א שוץ יעדע לעוועל', 1.0],
  ['ulma', 'Ulma Devra', 'אולמא דעווראַ', 'double', 'Double jump', 'טאפל שפרונג', 0.96],
  ['benzo', 'Benzo Yarik', 'בענזא יאריק', 'big', 'Always starts big', 'הייבט אן גרויס', 1.0],
  ['tevan', 'Tevan', 'טעוואן', 'mega', 'Mega lasts 2x longer', 'מעגא דויערט צוויי מאל', 1.0],
  [
    'brock',
    'Brock Almer',
    'בראק אלמער',
    'bounce',
    'Super bounce on soldiers',
    'שפרינגט הויך פון זעלנער',
    1.0,
  ],
  ['quentel', 'Quentel Ambro', 'קווענטעל אמברא', 'gelt2', 'Double gelt', 'טאפל געלט', 0.97],
  ['darvo', 'Darvo', 'דארווא', 'star', 'Starts with star power', 'שטערן־כוח ביים אנהייב', 0.97],
  [
    'lorkakvorn',
    'Lorka Kvorn',
    'לארקא קווארן',
    'calm',
    'Soldiers walk slower',
    'זעלנער גייען פאמעלעך',
    0.8,
    1.15,
    0.9,
  ],
  [
    'pirla',
    'Pirla',
    'פירלא',
    'giggle',
    '3 gelt for every soldier',
    '3 געלט פאר יעדן זעלנער',
    0.62,
    0.86,
    0.78,
  ],
  [
    'mommy',
    'Mommy',
    'מאמי',
    'catch',
    'Mommy catches you once a level',
    'מאמי כאפט דיך ביים פאלן',
    0.96,
  ],
  [
    'lorkaz',
    'Lorka Zaltov',
    'לארקא זאלטאוו',
    'boxes',
    '3 gelt from every ? box',
    '3 געלט פון יעדן ? קעסטל',
    0.76,
    1.0,
    0.85,
  ],
  [
    'ninnaz',
    'Ninna Zaltov',
    'נינא זאלטאוו',
    'crawl',
    'Crawls (hold down + walk)',
    'קריכט אונטער אלעס',
    0.62,
    0.8,
    0.74,
  ],
  [
    'yubi',
    'Yubi',
    'יובי',
    'clock',
    '+100 seconds every level',
    '100 סעקונדעס עקסטרא',
    0.62,
    0.9,
    0.76,
  ],
  ['sarnoz', 'Sarno Zibko', 'סארנא זיבקא', 'fast', 'Runs faster', 'לויפט שנעלער', 0.64, 0.95, 0.78],
  ['tamsi', 'Tamsi', 'טאמסי', 'jump', 'Jumps higher', 'שפרינגט העכער', 0.6, 0.88, 0.75],
  [
    'benzobaby',
    'Benzo',
    'בענזא',
    'crawl',
    'Crawls (hold down + walk)',
    'קריכט אונטער אלעס',
    0.5,
    0.62,
    0.66,
  ],
];

export const CHARS = ROSTER.map(([id, en, yi, ab, abEn, abYi, scale, h3, ds]) => ({
  id,
  en,
  yi,
  ab,
  abEn,
  abYi,
  scale,
  ...(h3 !== undefined ? { h3 } : {}),
  ...(ds !== undefined ? { ds } : {}),
}));

export const DEFAULT_H3 = 1.62;

// The select screen's two rows of cards and the groups that share one frame (roster indices).
export const SEL_ROWS = [
  [0, 16, 3, 11, 14, 15, 7, 8, 17, 18],
  [1, 10, 20, 21, 22, 2, 9, 13, 12, 4, 5, 6, 19],
];
export const SEL_PAIRS = [
  [0, 16],
  [3, 11, 14, 15],
  [7, 8, 17, 18],
  [1, 10, 20, 21, 22],
  [2, 9],
];

/** Heights in the 3D places, only for the characters that have one. */
export const ZT_CHAR_H3 = Object.fromEntries(
  CHARS.filter((c) => c.h3 !== undefined).map((c) => [c.id, c.h3]),
);

const BY_ID = new Map(CHARS.map((c) => [c.id, c]));

/** A roster row by save-data index; anything outside the roster is totty. */
export function charAt(index) {
  return Number.isInteger(index) && index >= 0 && index < CHARS.length ? CHARS[index] : CHARS[0];
}

/** A roster row by id; an unknown id is totty. */
export function charById(id) {
  return BY_ID.get(id) || CHARS[0];
}

export function charH3(id) {
  return ZT_CHAR_H3[id] ?? DEFAULT_H3;
}

/** The ability in effect: the character's own in Single Player, none at all in Family Play. */
export function abilityInEffect(ch, familyPlay) {
  return familyPlay || !ch ? '' : ch.ab;
}
