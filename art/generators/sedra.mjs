// assets/real/rooms/sedra/: Zevvo on his chair by the lake in four poses (learning, his bare hand
// up, his skullcap up, kitchen tongs up) and the little table with his book and his tea.
import { writeWebp } from '../lib/paint-save.mjs';
import { ZEVVO_POSES, drawTable, drawZevvo } from './sedra/zevvo.mjs';

const DIR = 'real/rooms/sedra';

export async function generate({ out }) {
  await Promise.all([
    ...ZEVVO_POSES.map((name) => writeWebp(drawZevvo(name), out, `${DIR}/seat_${name}.webp`, 90)),
    writeWebp(drawTable(), out, `${DIR}/table.webp`, 90),
  ]);
}
