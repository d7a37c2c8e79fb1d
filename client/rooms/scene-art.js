// Points on the pictures of the studio, lake deck, gallery, paint shop and throne hall scenes, as
// fractions of each picture (x from its left edge, y from its top). The scenes place their
// figures and props by them, and the painters in art/ paint the pictures to match, so this
// table is the one place they meet. Aspects (width / height) hold until a picture has decoded.

/** The studio: the sign, the letter walking on its own legs, its hand and shoe. */
export const STUDIO_ART = {
  signAspect: 2.56,
  letterAspect: 0.74,
  handAspect: 1,
  shoeAspect: 2,
  gelkaAspect: 0.62,
  girlAspect: 0.6,
};

/** The lake deck's seated poses: chair leg, floor line, size factor and the tip he holds up. */
export const SEDRA_POSES = {
  learn: { leg: 0.021, floor: 0.996, size: 1, tip: null },
  ouch: { leg: 0.021, floor: 0.996, size: 1, tip: [0.906, 0.075] },
  yarm: { leg: 0.021, floor: 0.997, size: 1.04, tip: [0.9, 0.046] },
  tongs: { leg: 0.02, floor: 0.996, size: 1.09, tip: [0.975, 0.01] },
};
export const SEDRA_ART = { aspect: 0.63, tableAspect: 1.15 };

/** The gallery desk (both pictures cut alike). */
export const GALLERY_DESK = { leg: 0.047, floor: 0.995, screen: [0.796, 0.287], aspect: 0.58 };

/** The paint machine's red button. */
export const PAINT_MACHINE = { button: [0.62, 0.307], aspect: 0.65 };

/** The painting robot: its spray gun's tip and its base's middle; 4 strokes a coat, 2 coats. */
export const PAINT_ROBOT = {
  h: 50,
  aspect: 0.9,
  tip: [0.035, 0.2],
  base: 0.72,
  beyond: 12,
  strokes: 4,
  coats: 2,
  stroke: 0.5,
};

/**
 * The throne hall: the seat below the throne's top, the king's size, how far his feet hang
 * below the seat and where his hands are (fractions of his height), the footman's hands
 * (left of him and above the floor, fractions of his height) and how low he bows.
 */
export const THRONE_ART = {
  throneAspect: 0.72,
  seat: 0.555,
  king: 0.5,
  kingAspect: 0.78,
  below: 0.32,
  hands: 0.42,
  helperH: 62,
  helperAspect: 0.5,
  carry: [0.12, 0.73],
  bow: 0.98,
  glassAspect: 0.6,
};
