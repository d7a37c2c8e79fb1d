// The sea show's layout and the fish's geometry, shared by its step and its drawing.
import { decoded, picWidth } from './frame.js';

/** The layout, world pixels. */
export const CHOMP = {
  x0: 48, // Orlina's x when the chase starts
  catchX: 1600, // where the fish catches her
  exitX: 1856, // the middle of the exit pipe
  fishH: 66, // the fish's height, mouth shut and cheeks flat
  blimH: 30, // Orlina's height
  aspect: 1.3, // the fish's width / height until its picture has decoded
  pipeTop: 160,
  waitFor: 2,
  waitMax: 8, // the show starts without its pictures after this long
  lungeFirst: 3.2,
  catchFor: 1.15,
  fullFor: 1.6,
  spitFor: 1.5,
  yayFor: 2.2,
  downFor: 0.9,
  sink: 70,
  coinFor: 1.2, // in `yay` the player fetches the big coin for at most this long
};
export const CHOMP_PICS = {
  fish: 'assets/real/rooms/chomp/fish.webp',
  open: 'assets/real/rooms/chomp/open.webp',
};

/** The fish's drawn size now: [width, height], from the picture its mouth calls for. */
export function fishSize(st, find = decoded) {
  const h = CHOMP.fishH * (1 + 0.25 * st.open + 0.12 * st.puff);
  const im = find(st.open > 0.5 ? CHOMP_PICS.open : CHOMP_PICS.fish);
  return [picWidth(im, h, CHOMP.aspect), h];
}

/** The fish's mouth point. */
export function mouthOf(st) {
  const [w, h] = fishSize(st);
  return { x: st.fx + 0.4 * w * st.face, y: st.fy - 0.05 * h };
}
