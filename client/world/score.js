// The score and extra lives: what every kind of reward adds to the run.
import { getAudio } from '../shell/globals.js';
import { game, world } from './state.js';
import { pop } from './effects.js';
import { emit } from './events.js';

export const MAX_LIVES = 99;

/** One more life (at most 99), except on a replay visit of a room. */
export function oneUp(x, y) {
  if (world.LV?.replay) return;
  game.lives = Math.min(MAX_LIVES, game.lives + 1);
  getAudio().sfx('oneup');
  pop(x, y, '1UP');
  emit('lifeGained');
}

/** Adds to the score; with a position the number floats up there. */
export function addScore(n, at) {
  game.score += n;
  if (at) pop(at.x, at.y, String(n));
  emit('scored', n);
}
