// The sukkah's picture tables come from the rooftop's own layout, so the pictures and the scene
// that lays them out read the same numbers: who sits at the table (seated height and lift), each
// seated picture's aspect and where its head sits across, the table things' aspects, and the
// regions of the hanging decorations' sheet.
export {
  DECO_META,
  DECO_SHEET,
  ITEMS_META,
  PEOPLE,
  PEOPLE_META,
} from '../../../client/places/sukkah/data.js';
