// The closing film's pictures in assets/real/: the four plates (the hills, Jerusalem at sunset,
// the House up close, the gates), 1920 × 1080, and the cut-outs laid over them: a wisp of cloud,
// the cloud the family stands in, the empty mountain top and the House from afar.
import { writeJpeg, writeWebp } from '../lib/paint-save.mjs';
import { drawHills } from './finale/hills.mjs';
import { drawJerusalem } from './finale/jlm.mjs';
import { drawHouseFar } from './finale/house.mjs';
import { drawTemple } from './finale/temple.mjs';
import { drawGate } from './finale/gate.mjs';
import { drawCloud, drawWisp } from './finale/clouds.mjs';

export async function generate({ out }) {
  // Each picture is encoded while the next is painted.
  const pending = [];
  const jlm = drawJerusalem();
  pending.push(writeJpeg(jlm.plate, out, 'real/jlm.jpg', 86));
  pending.push(writeWebp(jlm.empty, out, 'real/jlm_e.webp', 90));
  pending.push(writeJpeg(drawHills(), out, 'real/hills.jpg', 86));
  pending.push(writeJpeg(drawTemple(), out, 'real/temple2.jpg', 86));
  pending.push(writeJpeg(drawGate(), out, 'real/gate.jpg', 86));
  pending.push(writeWebp(drawCloud(), out, 'real/cloud.webp', 90));
  pending.push(writeWebp(drawWisp(), out, 'real/wisp.webp', 88));
  pending.push(writeWebp(drawHouseFar(), out, 'real/house.webp', 90));
  await Promise.all(pending);
}
