// The dip factory's packing line: the two machines with the dip stream and the capping rod, the
// belt, the truck with its stack and its lettering, the containers, Mommy with the dips she
// holds and the dips flying to her; over the player, the 1-up she gives, as four dip cups.
import { IMG, imgReady } from '../shell/assets.js';
import { txt } from '../shell/text.js';
import { sprite } from '../world/draw/helpers.js';
import { FLOOR, pic } from './frame.js';
import { DIPS, DIPS_G, DIPS_PICS, stackAt } from './dips-layout.js';

const CUP_GAP = 0.3;

/**
 * A container standing on (x, bottom), h high: the empty picture with its dip's full picture
 * shown from the bottom up to `fill`, a lid coming down from 5 px above, and the label.
 */
export function drawCup(c, x, bottom, h, dip, fill = 1, lid = 1, label = 1) {
  const empty = pic(DIPS_PICS.cup);
  const full = pic(DIPS_PICS[`cup_${DIPS[dip].key}`]);
  const ref = empty || full;
  if (!ref) return;
  const w = (h * ref.naturalWidth) / ref.naturalHeight;
  if (empty) c.drawImage(empty, x - w / 2, bottom - h, w, h);
  if (full && fill > 0) {
    c.save();
    c.beginPath();
    c.rect(x - w, bottom - h * fill, 2 * w, h * fill + 1);
    c.clip();
    c.drawImage(full, x - w / 2, bottom - h, w, h);
    c.restore();
  }
  if (label > 0) {
    const lw = w * 0.86 * label;
    const ly = bottom - h * 0.62;
    c.fillStyle = '#f6ecd2';
    c.fillRect(x - lw / 2, ly, lw, h * 0.36);
    c.fillStyle = DIPS[dip].done;
    c.fillRect(x - lw / 2, ly + h * 0.12, lw, h * 0.1);
    c.fillStyle = '#1c2f66';
    c.fillRect(x - lw * 0.35, ly + h * 0.25, lw * 0.7, 0.35);
    c.fillRect(x - lw * 0.25, ly + h * 0.31, lw * 0.5, 0.35);
  }
  if (lid > 0) {
    const y = bottom - h - 5 * (1 - lid) - 1.2;
    c.fillStyle = '#ffffff';
    c.fillRect(x - w / 2 - 0.4, y, w + 0.8, 1.5);
    c.fillStyle = 'rgba(120,130,150,0.6)';
    c.fillRect(x - w / 2 - 0.4, y + 1.2, w + 0.8, 0.3);
  }
}

function machines(c, st, lay) {
  const im = pic(DIPS_PICS.filler);
  const { w, top, pressX, pressY, nozzle } = lay.mach;
  if (im)
    for (const x of [DIPS_G.fill, DIPS_G.cap]) c.drawImage(im, x - 0.57 * w, top, w, DIPS_G.machH);
  for (const cup of st.cups) {
    if (cup.st !== 'belt') continue;
    const cupTop = cup.y - DIPS_G.cupH;
    if (cup.x === DIPS_G.fill && cup.fill < 1) {
      c.fillStyle = DIPS[cup.dip].done;
      c.fillRect(DIPS_G.fill - 0.8, nozzle, 1.6, cup.y - nozzle - cup.fill * DIPS_G.cupH);
    }
    if (cup.x === pressX && cup.label < 1) {
      // The capping rod comes down with the lid.
      const reach = cupTop - 5 * (1 - cup.lid) - 1.5 - pressY;
      c.fillStyle = '#5c6470';
      c.fillRect(pressX - 1.2, pressY, 2.4, Math.max(0, reach));
      c.fillStyle = '#8e98a6';
      c.fillRect(pressX - 3, pressY + Math.max(0, reach) - 1, 6, 1.2);
    }
  }
}

function belt(c, st, lay, time) {
  const im = pic(DIPS_PICS.belt);
  const { w, top, end } = lay.belt;
  if (im)
    for (let k = 0; k < 2; k++)
      c.drawImage(im, DIPS_G.belt0 + k * w, FLOOR - DIPS_G.beltH, w, DIPS_G.beltH);
  if (st.phase !== 'belt') return;
  // Marks on the rubber, moving with it.
  c.fillStyle = 'rgba(255,255,255,0.28)';
  const off = (38 * time) % 8;
  for (let x = DIPS_G.belt0 + 3 + off; x < end - 3; x += 8) c.fillRect(x, top + 0.5, 1.6, 1.2);
}

function truck(c, st, lay) {
  const im = pic(DIPS_PICS.truck);
  const t = lay.truck;
  if (im) c.drawImage(im, DIPS_G.truckL, t.top, t.w, DIPS_G.truckH);
  st.stack.forEach((dip, n) => {
    const p = stackAt(n, lay);
    drawCup(c, p.x, p.y, DIPS_G.cupLoadH, dip);
  });
  const mid = (t.doorR + t.boxR) / 2;
  const y = t.boxTop + (t.floor - t.boxTop) * 0.3;
  txt("MOMMY'S", mid, y, 6.5, '#c8362a', 'center', { outline: 1 });
  txt('SHABBOS DIPS', mid, y + 8, 4.4, '#1c2f66', 'center', { outline: false });
  txt('Tomato · Jalapeño · Mushroom · Eggplant', mid, y + 14, 2.3, '#3a4450', 'center', {
    outline: false,
  });
}

function mommy(c, st) {
  if (st.phase === 'wait') return;
  const frame = st.walking && Math.floor(8 * st.all) % 2 === 0 ? 'run' : 'idle';
  const im = IMG[`mommy_${st.walking ? frame : 'idle'}`];
  let bottom = FLOOR;
  let rot = 0;
  if (st.phase === 'pull') rot = -0.16 * st.face * Math.min(1, st.lever * 1.5);
  if (st.phase === 'done') bottom -= Math.abs(Math.sin(5 * st.all)) * 2;
  if (imgReady(im)) sprite(im, st.rx, bottom, 44, st.face, { rot, fresh: !!rot }, c);
  // Held in her arms, stacked upward (their middles 26 px above the floor, 7 px apart).
  const half = DIPS_G.cupLoadH / 2;
  for (let j = 0; j < st.held; j++)
    drawCup(c, st.rx + 5 * st.face, bottom - 26 - 7 * j + half, DIPS_G.cupLoadH, j);
}

/** The packing line and Mommy (world space). */
export function drawLine(c, st, lay, time) {
  machines(c, st, lay);
  belt(c, st, lay, time);
  truck(c, st, lay);
  for (const cup of st.cups)
    drawCup(c, cup.x, cup.y, DIPS_G.cupH, cup.dip, cup.fill, cup.lid, cup.label);
  mommy(c, st);
  for (const f of st.fly)
    if (!f.done && f.t >= 0) drawCup(c, f.x, f.y + DIPS_G.cupLoadH / 2, DIPS_G.cupLoadH, f.dip);
}

/** The 1-up she gives, drawn as four dip cups. */
export function dipCupsOneUp(c, e) {
  const cx = e.x + e.w / 2;
  const bottom = e.y + e.h;
  const h = 7;
  for (let j = 0; j < 4; j++) {
    const x = cx + (j % 2 ? 1 : -1) * (3.4 + CUP_GAP);
    drawCup(c, x, bottom - (j < 2 ? 0 : h - 0.5), h, j);
  }
}
