// assets/real/rooms/chomp/: the giant fish of the sea room, mouth shut and mouth wide open.
import { writeWebp } from '../lib/paint-save.mjs';
import { drawFish } from './chomp/fish.mjs';

export async function generate({ out }) {
  await Promise.all([
    writeWebp(drawFish(false), out, 'real/rooms/chomp/fish.webp', 90),
    writeWebp(drawFish(true), out, 'real/rooms/chomp/open.webp', 90),
  ]);
}
