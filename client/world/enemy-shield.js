// A hoplite's shield: resting (and after a while standing up as a hoplite again) or sliding, when
// it breaks bricks, opens boxes and knocks out every soldier in its way.
import { getAudio } from '../shell/globals.js';
import { ENTS } from './state.js';
import { tile } from './grid.js';
import { moveX, overlap } from './physics.js';
import { breakBrick, hitBlock } from './blocks.js';
import { defeat, enemyVsPlayer, towardPlayer, ENEMY, WALK } from './enemies.js';
import { fallStep } from './enemy-walk.js';

const HOPLITE_H = 22;

// The rest is over: a hoplite again, feet where the shield lay, walking toward the player.
function standUp(e) {
  const bottom = e.y + e.h;
  Object.assign(e, { kind: 'hoplite', h: HOPLITE_H, y: bottom - HOPLITE_H, anim: 0 });
  e.vx = WALK.hoplite * towardPlayer(e);
}

// A sliding shield strikes the cell it ran into.
function strike(cell) {
  const code = tile(cell.x, cell.y);
  if (code === 'B') breakBrick(cell.x, cell.y);
  else if (code === '?' || code === 'M') hitBlock(cell.x, cell.y, false);
  else getAudio().sfx('bump');
}

export function stepShield(e, dt) {
  e.grace = Math.max(0, (e.grace || 0) - dt);
  if (e.vx === 0) {
    e.t -= dt;
    if (e.t <= 1e-9) {
      standUp(e);
      return;
    }
  }
  e.wallTile = null;
  moveShield(e, dt);
  fallStep(e, dt);
  if (!e.active) return;
  if (e.vx !== 0)
    for (const o of ENTS)
      if (o !== e && o.active && ENEMY.has(o.kind) && overlap(o, e)) defeat(o, 'shell');
  enemyVsPlayer(e);
}

function moveShield(e, dt) {
  moveX(e, e.vx * dt);
  if (!e.vx || !e.hitWall) return;
  if (e.wallTile) strike(e.wallTile);
  // Back the other way, a pixel clear of the wall.
  e.vx = -e.hitWall * Math.abs(e.vx);
  e.x -= e.hitWall;
}
