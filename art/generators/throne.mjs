// assets/real/rooms/throne/: King Yubi's hall. The throne, Yubi on it waiting and sipping, the
// footman carrying the glass and bowing, and the glass of cola alone for its flight.
import { writeWebp } from '../lib/paint-save.mjs';
import { drawGlass, drawThrone } from './throne/props.mjs';
import { drawHelper, drawKing } from './throne/people.mjs';

const DIR = 'real/rooms/throne';

export async function generate({ out }) {
  await Promise.all([
    writeWebp(drawThrone(), out, `${DIR}/throne.webp`, 90),
    writeWebp(drawKing(false), out, `${DIR}/yubi_king.webp`, 90),
    writeWebp(drawKing(true), out, `${DIR}/yubi_cup.webp`, 90),
    writeWebp(drawHelper(false), out, `${DIR}/helper_carry.webp`, 90),
    writeWebp(drawHelper(true), out, `${DIR}/helper_bow.webp`, 90),
    writeWebp(drawGlass(), out, `${DIR}/coke_glass.webp`, 90),
  ]);
}
